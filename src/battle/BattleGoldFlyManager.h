#pragma once

#include <vector>

#include "battle/PickupFlights.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// The battle screen's pickups: loot is shown where it was won, scatters, waits, flies to its
// counter on the head-up display and is credited to the run only on arrival, once per piece. The
// flights themselves belong to the run (PickupFlights, stepped by the battle controller, so a run
// without screens credits in the same frames); this behaviour on the battle screen asset, which
// supplies the five templates and the parent, shows each piece as a copy of its template that
// follows it (GlodFlyBehaviour).
class BattleGoldFlyManager : public engine::Behaviour {
 public:
  // The manager that woke most recently; the run shows its pieces only through it.
  static inline engine::Ref<BattleGoldFlyManager> Instance;

  engine::Ref<engine::GameObject> golditem;
  engine::Ref<engine::GameObject> gutouItem;
  engine::Ref<engine::GameObject> xuepingitem;
  engine::Ref<engine::GameObject> mopingitem;
  engine::Ref<engine::GameObject> fuhuoshiitem;
  engine::Ref<engine::Transform> parent;

  // The entries every caller uses (the source's position in the battle root's space, shownum 0):
  // gold worth num in shownum coins (0: num / 3 below 33, else 10, at least 3), bones the same
  // with at least one piece, num health potions, mana potions or revive stones worth 1 each. The
  // running battle (BattleField::Current) flies them; a field without flights credits at once.
  static void AddGold(engine::Vector3 startPosition, int num, int shownum);
  static void AddGutou(engine::Vector3 startPosition, int num, int shownum);
  static void AddXueping(engine::Vector3 startPosition, int num);
  static void Addmoping(engine::Vector3 startPosition, int num);
  static void Addfuhuoshi(engine::Vector3 startPosition, int num);

  // The pieces of a kind's amount: every coin or bone carries num / n and the last the remainder
  // too, so the run gains num (one piece of num when num / n is num or more, as for 0 or less);
  // consumables are num pieces of 1.
  static std::vector<int> Pieces(PickupKind kind, int num, int shownum);
  static std::vector<int> SplitPieces(int num, int n);
  // The piece counts the two currencies use for num and shownum.
  static int GoldPieceCount(int num, int shownum);
  static int GutouPieceCount(int num, int shownum);

  // Shows the run's pieces `ids` of that kind, starting at `from`: a copy of the kind's template
  // under `parent` for each.
  void Show(PickupKind kind, const std::vector<int>& ids, engine::Vector3 from);

 protected:
  void Awake() override;
};
