/*
 * Carries out one status effect on its unit: attributes go on at construction, round ticks deal
 * damage, and the end runs its closing hits before the attributes come off. BuffBase counts the
 * rounds and calls TickBuffLogic and RemoveBuffLogic here. The constructor runs before the adder
 * is known, so work that depends on the adder sits in the tick and the end. RemoveBuffLogic undoes
 * changeAttribute(1) with one changeAttribute(-1), and removed_ keeps it from doing so twice.
 */
#include "battle/skills/Buff.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/BUnitbase.h"
#include "battle/skills/BuffManager.h"

namespace {
// Effect tokens, wrapping within the positive ints.
unsigned g_buffTokens = 0;

int NextToken() {
  // Counts from 1 to 0x7FFFFFFF and then starts again at 1, so a token is never 0 or negative.
  g_buffTokens = (g_buffTokens % 0x7FFFFFFFu) + 1;
  return static_cast<int>(g_buffTokens);
}

DamageResult BuffHit(long long damage) {
  DamageResult hit;
  hit.Type = EDamageType::Buff;
  // The parameter is a long long because the curse kill passes hit points plus one, which could
  // overflow an int; the value is capped here.
  hit.Damage = static_cast<int>(std::min<long long>(damage, std::numeric_limits<int>::max()));
  return hit;
}
}  // namespace

Buff::Buff(BUnitbase* unit, int id) : BuffBase(id), carrier(unit), token_(NextToken()) {
  addBuffLogic();
}

void Buff::TickBuffLogic() {
  if (carrier != nullptr) setAttributeHP();
}

void Buff::addBuffLogic() {
  if (carrier == nullptr) return;
  changeAttribute(1);
  if (BuffType == BuffType_bianyang) carrier->ChangeBianYang();
  addBuffEffect();
}

void Buff::addBuffEffect() {
  if (carrier == nullptr || !buffConfig || buffConfig->Effect_res.empty()) return;
  carrier->View().ShowBuffEffect(token_, buffConfig->Effect_res);
  effectShown_ = true;
}

void Buff::RemoveBuffEffect() {
  if (!effectShown_ || carrier == nullptr) return;
  effectShown_ = false;
  carrier->View().HideBuffEffect(token_);
}

void Buff::changeAttribute(int plusMinus) {
  if (carrier == nullptr || !buffConfig) return;
  const std::vector<int32_t>& ids = buffConfig->Attribute_id;
  const std::vector<int32_t>& values = buffConfig->Attribute;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] <= 0) continue;
    // An id without a matching value counts as 0.
    const int value = i < values.size() ? values[i] : 0;
    carrier->ChangAttByID(ids[i], plusMinus * value);
  }
}

void Buff::setAttributeHP() {
  if (BuffType != BuffType_liuxue && BuffType != BuffType_ranshao && BuffType != BuffType_zhongdu) {
    return;
  }
  long long base = 0;
  if (std::shared_ptr<BUnitbase> adder = Adder()) {
    base = adder->Attack();
    if (BuffType == BuffType_zhongdu && adder->buffManager->BHaveBuffType(BuffType_zhongdu_up1)) {
      base = 2LL * adder->Attack();
    }
  } else {
    base = carrier->Attack();
  }
  // Attack 35 ticks for 17; a strengthened poison starts from 70 and ticks for 35; attack 0 or 1
  // still deals 1.
  const long long damage = base < 2 ? 1 : base / 2;
  carrier->DecHp(BuffHit(damage), false, "");
}

void Buff::RemoveBuffLogic() {
  if (removed_) return;
  // Set before any hit, since DecHp can lead back here while the effect is still in the list.
  removed_ = true;
  RemoveBuffEffect();
  std::shared_ptr<BUnitbase> adder = Adder();
  if (carrier != nullptr && BuffType == BuffType_zuzhou && adder &&
      adder->buffManager->BHaveBuffType(BuffType_big_zuzou) && carrier->GetHPSliderValue() < 0.1f) {
    carrier->DecHp(BuffHit(static_cast<long long>(carrier->HP()) + 1), false, "");
  }
  if (carrier != nullptr && BuffType == BuffType_bingdong && adder &&
      adder->buffManager->BHaveBuffType(BuffType_bingdong_re_damage)) {
    carrier->DecHp(BuffHit(adder->Attack()), false, "");
  }
  if (carrier != nullptr && BuffType == BuffType_bianyang) carrier->BianYangBack();
  if (carrier != nullptr) {
    // The attributes go first: taking the effect out of the list may drop its last holder.
    changeAttribute(-1);
    carrier->buffManager->RemoveBuff(this);
  }
}

void Buff::removeBuffState() {
  if (carrier != nullptr) changeAttribute(-1);
}
