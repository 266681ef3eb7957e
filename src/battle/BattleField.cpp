/*
 * Answers a unit's questions about its battle when no controller overrides them, and keeps the
 * pointer to the field in force. Current returns the field given to SetCurrent or else one static
 * default object, so callers always get a usable reference. The pointer does not own its field;
 * the destructor clears it if it still points at the dying object.
 */
#include "battle/BattleField.h"

#include "battle/BUnitbase.h"

namespace {
BattleField g_defaultField;
BattleField* g_currentField = nullptr;
}  // namespace

BattleField::~BattleField() {
  if (g_currentField == this) g_currentField = nullptr;
}

int BattleField::HeroAtt(int) const { return 0; }
int BattleField::EnemyAtt(int) const { return 0; }
std::optional<BattleField::HeldPerk> BattleField::GetBattleSkillItem(int) const { return std::nullopt; }
int BattleField::MapID() const { return 1; }
engine::Vector3 BattleField::CenterPosition() const { return {}; }
std::shared_ptr<BUnitbase> BattleField::ChooseFriend(BUnitbase&) { return nullptr; }
void BattleField::PlaySkillBack(BUnitbase&) {}
void BattleField::ShakeEffect(float, int) {}
void BattleField::UpdateHeroAtt(BUnitbase&) {}
void BattleField::UpdateHeroInfo(BUnitbase&) {}
std::vector<std::shared_ptr<BUnitbase>> BattleField::GetSkillTarget(BUnitbase& player, ETargetType type) {
  // Without side lists the only target known is the caster itself, and only while alive. The lock
  // yields nothing for a unit not held by a shared_ptr, and the list is then empty.
  if (type == ETarget_self && !player.BDie()) {
    if (auto self = player.weak_from_this().lock()) return {self};
  }
  return {};
}
std::shared_ptr<BUnitbase> BattleField::GetHeroMinHp(BUnitbase&) { return nullptr; }
std::vector<std::shared_ptr<BUnitbase>> BattleField::OwnSideList(BUnitbase&) { return {}; }
engine::Transform* BattleField::BattleRoot() { return nullptr; }
void BattleField::AddGoldNum(int) {}
void BattleField::AddGutouNum(int) {}
void BattleField::AddUseItemNum(int, int) {}
void BattleField::AddPickup(PickupKind kind, engine::Vector3, int num, int) {
  switch (kind) {
    case PickupKind::Gold: return AddGoldNum(num);
    case PickupKind::Gutou: return AddGutouNum(num);
    case PickupKind::Xueping:
    case PickupKind::Moping:
    case PickupKind::Fuhuoshi:
      // The subtraction turns the kind into a counter index: Xueping gives 0, and Moping and
      // Fuhuoshi must follow it directly in the enum to give 1 and 2.
      if (num > 0) AddUseItemNum(static_cast<int>(kind) - static_cast<int>(PickupKind::Xueping), num);
      return;
  }
}

BattleField& BattleField::Current() { return g_currentField != nullptr ? *g_currentField : g_defaultField; }

void BattleField::SetCurrent(BattleField* field) { g_currentField = field; }
