/*
 * Splits loot into pieces and shows each piece as an object on the battle screen. The static Add
 * functions go to the current BattleField and not to Instance, so loot is counted even when no
 * manager exists. Show is the display half: it receives piece ids and a start point, and each
 * object finds its flight through its id.
 */
#include "battle/BattleGoldFlyManager.h"

#include "battle/BattleField.h"
#include "battle/GlodFlyBehaviour.h"

using engine::GameObject;
using engine::Vector3;

void BattleGoldFlyManager::Awake() { Instance = this; }

// Integer division leaves the remainder to the last piece: 10 in 3 gives 3, 3, 4, and 2 in 3 gives
// 0, 0, 2. For n = 1 or num of 0 or less, a is not below num and one piece carries it all.
std::vector<int> BattleGoldFlyManager::SplitPieces(int num, int n) {
  std::vector<int> pieces;
  if (n < 1) n = 1;
  const int a = num / n;
  if (a >= num) return {num};
  for (int i = 0; i < n; ++i) pieces.push_back(i == n - 1 ? num - a * (n - 1) : a);
  return pieces;
}

// With shownum 0, 20 gives 6 coins, 6 gives 2 raised to 3, and 33 or more gives 10. The minimum
// also applies to a requested shownum.
int BattleGoldFlyManager::GoldPieceCount(int num, int shownum) {
  int n = shownum >= 1 ? shownum : (num < 33 ? num / 3 : 10);
  return n < 3 ? 3 : n;
}

int BattleGoldFlyManager::GutouPieceCount(int num, int shownum) {
  int n = shownum >= 1 ? shownum : (num < 33 ? num / 3 : 10);
  return n < 1 ? 1 : n;
}

std::vector<int> BattleGoldFlyManager::Pieces(PickupKind kind, int num, int shownum) {
  switch (kind) {
    case PickupKind::Gold: return SplitPieces(num, GoldPieceCount(num, shownum));
    case PickupKind::Gutou: return SplitPieces(num, GutouPieceCount(num, shownum));
    // A negative num must be caught before the cast, which would turn it into a huge size.
    default: return std::vector<int>(num > 0 ? static_cast<size_t>(num) : 0u, 1);
  }
}

void BattleGoldFlyManager::Show(PickupKind kind, const std::vector<int>& ids, Vector3 from) {
  GameObject* templ = nullptr;
  switch (kind) {
    case PickupKind::Gold: templ = golditem.Get(); break;
    case PickupKind::Gutou: templ = gutouItem.Get(); break;
    case PickupKind::Xueping: templ = xuepingitem.Get(); break;
    case PickupKind::Moping: templ = mopingitem.Get(); break;
    case PickupKind::Fuhuoshi: templ = fuhuoshiitem.Get(); break;
  }
  engine::Transform* under = parent.Get();
  for (int id : ids) {
    // Without a template (a bare manager) a piece is a plain object; it still follows its flight.
    GameObject* obj = templ != nullptr ? GameObject::Instantiate(*templ, under) : GameObject::Create("pickup", under);
    if (templ != nullptr) obj->SetName(templ->Name());
    // Activates the copy explicitly, so a template kept inactive still gives visible pieces.
    obj->SetActive(true);
    obj->GetTransform()->SetLocalScale(Vector3::One());
    obj->GetTransform()->SetLocalPosition(from);
    auto* fly = obj->AddComponent<GlodFlyBehaviour>();
    // The id is stored after AddComponent returns, so nothing that runs inside that call can use
    // it.
    fly->pieceId = id;
  }
}

void BattleGoldFlyManager::AddGold(Vector3 startPosition, int num, int shownum) {
  BattleField::Current().AddPickup(PickupKind::Gold, startPosition, num, shownum);
}

void BattleGoldFlyManager::AddGutou(Vector3 startPosition, int num, int shownum) {
  BattleField::Current().AddPickup(PickupKind::Gutou, startPosition, num, shownum);
}

void BattleGoldFlyManager::AddXueping(Vector3 startPosition, int num) {
  BattleField::Current().AddPickup(PickupKind::Xueping, startPosition, num, 0);
}

void BattleGoldFlyManager::Addmoping(Vector3 startPosition, int num) {
  BattleField::Current().AddPickup(PickupKind::Moping, startPosition, num, 0);
}

void BattleGoldFlyManager::Addfuhuoshi(Vector3 startPosition, int num) {
  BattleField::Current().AddPickup(PickupKind::Fuhuoshi, startPosition, num, 0);
}
