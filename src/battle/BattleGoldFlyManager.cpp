#include "battle/BattleGoldFlyManager.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleField.h"
#include "battle/GlodFlyBehaviour.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// The sum of the local positions of the objects on one path under the battle screen root
// ("top", "top/m1", "top/m1/Sprite" ...); a missing object adds nothing.
Vector3 HudTarget(const std::vector<std::string>& paths) {
  Vector3 sum;
  Transform* root = BattleField::Current().BattleRoot();
  if (root == nullptr) return sum;
  for (const std::string& path : paths) {
    if (Transform* t = root->Find(path)) sum = sum + t->LocalPosition();
  }
  return sum;
}

}  // namespace

void BattleGoldFlyManager::Awake() { Instance = this; }

std::vector<int> BattleGoldFlyManager::SplitPieces(int num, int n) {
  std::vector<int> pieces;
  if (n < 1) n = 1;
  const int a = num / n;
  if (a >= num) return {num};
  for (int i = 0; i < n; ++i) pieces.push_back(i == n - 1 ? num - a * (n - 1) : a);
  return pieces;
}

int BattleGoldFlyManager::GoldPieceCount(int num, int shownum) {
  int n = shownum >= 1 ? shownum : (num < 33 ? num / 3 : 10);
  return n < 3 ? 3 : n;
}

int BattleGoldFlyManager::GutouPieceCount(int num, int shownum) {
  int n = shownum >= 1 ? shownum : (num < 33 ? num / 3 : 10);
  return n < 1 ? 1 : n;
}

MersenneTwister& BattleGoldFlyManager::ScatterRandom() {
  static MersenneTwister generator(20240601u);
  return generator;
}

Vector3 BattleGoldFlyManager::ScatterOffset(float radius) {
  // A point of the disc: uniform angle, radius by the square root of a uniform draw.
  const double u = ScatterRandom().rand(0u, 1000000u) / 1000000.0;
  const double v = ScatterRandom().rand(0u, 1000000u) / 1000000.0;
  const double r = radius * std::sqrt(u);
  const double angle = v * 2.0 * 3.14159265358979323846;
  return {static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)), 0.0f};
}

void BattleGoldFlyManager::Spawn(Kind kind, Vector3 startPosition, const std::vector<int>& pieces) {
  GameObject* templ = nullptr;
  std::vector<std::string> target;
  void (BattleGoldFlyManager::*back)(GlodFlyBehaviour*) = nullptr;
  switch (kind) {
    case Kind::Gold:
      templ = golditem.Get();
      target = {"top", "top/m1", "top/m1/Sprite"};
      back = &BattleGoldFlyManager::GoldFlyBack;
      break;
    case Kind::Gutou:
      templ = gutouItem.Get();
      target = {"top", "top/m2", "top/m2/Sprite"};
      back = &BattleGoldFlyManager::GutouFlyBack;
      break;
    case Kind::Xueping:
      templ = xuepingitem.Get();
      target = {"info2", "info2/itemGrid", "info2/itemGrid/0"};
      back = &BattleGoldFlyManager::xuepingback;
      break;
    case Kind::Moping:
      templ = mopingitem.Get();
      target = {"info2", "info2/itemGrid", "info2/itemGrid/1"};
      back = &BattleGoldFlyManager::mopingback;
      break;
    case Kind::Fuhuoshi:
      templ = fuhuoshiitem.Get();
      target = {"info2", "info2/itemGrid", "info2/itemGrid/2"};
      back = &BattleGoldFlyManager::fuhuoshiback;
      break;
  }
  const Vector3 end2 = HudTarget(target);
  Transform* under = parent.Get();
  engine::Ref<BattleGoldFlyManager> self = this;
  for (int amount : pieces) {
    // Without a template (a bare manager) a piece is a plain object: it still flies and credits.
    GameObject* obj = templ != nullptr ? GameObject::Instantiate(*templ, under) : GameObject::Create("pickup", under);
    obj->SetActive(true);
    obj->GetTransform()->SetLocalScale(Vector3::One());
    obj->GetTransform()->SetPosition(startPosition);
    auto* fly = obj->AddComponent<GlodFlyBehaviour>();
    fly->End2pos = end2;
    fly->num = amount;
    fly->FlyBack = [self, back](GlodFlyBehaviour* item) {
      if (BattleGoldFlyManager* m = self.Get()) (m->*back)(item);
    };
  }
}

void BattleGoldFlyManager::AddGold(Vector3 startPosition, int num, int shownum) {
  Spawn(Kind::Gold, startPosition, SplitPieces(num, GoldPieceCount(num, shownum)));
}

void BattleGoldFlyManager::AddGutou(Vector3 startPosition, int num, int shownum) {
  Spawn(Kind::Gutou, startPosition, SplitPieces(num, GutouPieceCount(num, shownum)));
}

void BattleGoldFlyManager::AddXueping(Vector3 startPosition, int num) {
  Spawn(Kind::Xueping, startPosition, std::vector<int>(num > 0 ? num : 0, 1));
}

void BattleGoldFlyManager::Addmoping(Vector3 startPosition, int num) {
  Spawn(Kind::Moping, startPosition, std::vector<int>(num > 0 ? num : 0, 1));
}

void BattleGoldFlyManager::Addfuhuoshi(Vector3 startPosition, int num) {
  Spawn(Kind::Fuhuoshi, startPosition, std::vector<int>(num > 0 ? num : 0, 1));
}

void BattleGoldFlyManager::Gold(Vector3 startPosition, int num, int shownum) {
  if (BattleGoldFlyManager* m = Instance.Get()) {
    m->AddGold(startPosition, num, shownum);
  } else {
    BattleField::Current().AddGoldNum(num);
  }
}

void BattleGoldFlyManager::Gutou(Vector3 startPosition, int num, int shownum) {
  if (BattleGoldFlyManager* m = Instance.Get()) {
    m->AddGutou(startPosition, num, shownum);
  } else {
    BattleField::Current().AddGutouNum(num);
  }
}

void BattleGoldFlyManager::Xueping(Vector3 startPosition, int num) {
  if (BattleGoldFlyManager* m = Instance.Get()) {
    m->AddXueping(startPosition, num);
  } else if (num > 0) {
    BattleField::Current().AddUseItemNum(0, num);
  }
}

void BattleGoldFlyManager::Moping(Vector3 startPosition, int num) {
  if (BattleGoldFlyManager* m = Instance.Get()) {
    m->Addmoping(startPosition, num);
  } else if (num > 0) {
    BattleField::Current().AddUseItemNum(1, num);
  }
}

void BattleGoldFlyManager::Fuhuoshi(Vector3 startPosition, int num) {
  if (BattleGoldFlyManager* m = Instance.Get()) {
    m->Addfuhuoshi(startPosition, num);
  } else if (num > 0) {
    BattleField::Current().AddUseItemNum(2, num);
  }
}

void BattleGoldFlyManager::GoldFlyBack(GlodFlyBehaviour* item) { BattleField::Current().AddGoldNum(item->num); }
void BattleGoldFlyManager::GutouFlyBack(GlodFlyBehaviour* item) { BattleField::Current().AddGutouNum(item->num); }
void BattleGoldFlyManager::xuepingback(GlodFlyBehaviour* /*item*/) { BattleField::Current().AddUseItemNum(0, 1); }
void BattleGoldFlyManager::mopingback(GlodFlyBehaviour* /*item*/) { BattleField::Current().AddUseItemNum(1, 1); }
void BattleGoldFlyManager::fuhuoshiback(GlodFlyBehaviour* /*item*/) { BattleField::Current().AddUseItemNum(2, 1); }
