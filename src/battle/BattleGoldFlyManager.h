#pragma once

#include <memory>

#include "battle/base/MersenneTwister.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class GlodFlyBehaviour;

// The battle screen's pickup spawner: loot is shown where it was won, scatters, waits, flies to
// its counter on the head-up display and is credited to the run only on arrival, once per piece.
// A behaviour on the battle screen asset, which supplies the five templates and the parent.
class BattleGoldFlyManager : public engine::Behaviour {
 public:
  // The manager that woke most recently; callers reach the manager only through it.
  static inline engine::Ref<BattleGoldFlyManager> Instance;

  engine::Ref<engine::GameObject> golditem;
  engine::Ref<engine::GameObject> gutouItem;
  engine::Ref<engine::GameObject> xuepingitem;
  engine::Ref<engine::GameObject> mopingitem;
  engine::Ref<engine::GameObject> fuhuoshiitem;
  engine::Ref<engine::Transform> parent;

  // Gold worth num in shownum coins (0: the manager chooses: num / 3 below 33, else 10, at least
  // 3). Every coin carries num / n; the last carries the remainder too, so the run gains num.
  void AddGold(engine::Vector3 startPosition, int num, int shownum);
  // Bones, the same with at least one piece.
  void AddGutou(engine::Vector3 startPosition, int num, int shownum);
  // num health potions, mana potions or revive stones, each worth 1.
  void AddXueping(engine::Vector3 startPosition, int num);
  void Addmoping(engine::Vector3 startPosition, int num);
  void Addfuhuoshi(engine::Vector3 startPosition, int num);

  // Arrival handlers.
  void GoldFlyBack(GlodFlyBehaviour* item);
  void GutouFlyBack(GlodFlyBehaviour* item);
  void xuepingback(GlodFlyBehaviour* item);
  void mopingback(GlodFlyBehaviour* item);
  void fuhuoshiback(GlodFlyBehaviour* item);

  // The entry every caller uses: the current manager's AddGold / AddGutou ...; without a battle
  // screen (no manager) the amount is credited to the run at once.
  static void Gold(engine::Vector3 startPosition, int num, int shownum);
  static void Gutou(engine::Vector3 startPosition, int num, int shownum);
  static void Xueping(engine::Vector3 startPosition, int num);
  static void Moping(engine::Vector3 startPosition, int num);
  static void Fuhuoshi(engine::Vector3 startPosition, int num);

  // The pieces of a split: n pieces, each num / n, the last with the remainder (one piece of
  // num when num / n is num or more, as for 0 or less).
  static std::vector<int> SplitPieces(int num, int n);
  // The piece counts the two currencies use for num and shownum.
  static int GoldPieceCount(int num, int shownum);
  static int GutouPieceCount(int num, int shownum);

  // A uniformly random offset inside a circle of the radius in the x-y plane. The scatter is
  // decoration: it draws from a generator of its own (fixed seed), not the battle's random
  // source, so a battle's rolls are the same with or without pickups on show.
  static engine::Vector3 ScatterOffset(float radius);

 protected:
  void Awake() override;

 private:
  enum class Kind { Gold, Gutou, Xueping, Moping, Fuhuoshi };
  void Spawn(Kind kind, engine::Vector3 startPosition, const std::vector<int>& pieces);
  static MersenneTwister& ScatterRandom();
};
