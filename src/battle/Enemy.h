#pragma once

#include <memory>

#include "battle/BUnitbase.h"

struct MonsterConfig;

// A monster of the enemy side: its record, its attributes by mode, its kill rewards and its
// release, which takes it out of the wave.
class Enemy : public BUnitbase {
 public:
  Enemy(int id, engine::Vector3 position);

  void OnDie() override;
  void DieRelease() override;
  void Updatekb(int round) override;

  // Skills and attributes (the scene-free part of the set-up); the unit is ready to fight.
  void Instance();
  void InitEnemyAtt();

  std::shared_ptr<MonsterConfig> monsterConfig;
  int type = 1;
};
