#pragma once

#include <memory>
#include <string>

#include "battle/BUnitbase.h"

struct MonsterConfig;

// A monster of the enemy side: its record, its attributes by mode, its kill rewards and its
// release, which takes it out of the wave.
class Enemy : public BUnitbase {
 public:
  Enemy(int id, engine::Vector3 position);

  void OnDecHp(BUnitbase* attackunit) override;
  void OnDie() override;
  void DieRelease() override;
  void Updatekb(int round) override;

  // Skills and attributes (the scene-free part of the set-up); the unit is ready to fight.
  void Instance();
  void InitEnemyAtt();
  // The red hit flash on the model; dormant: no flow calls it.
  void ChangeMat();
  // The model asset: the shared sprite model for type 1 and below, else the record's model.
  std::string modelstr = "m_1_modelpkg";

  std::shared_ptr<MonsterConfig> monsterConfig;
  int type = 1;
};
