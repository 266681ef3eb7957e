/*
 * Runs one skill of a unit from the readiness check to the hand-back. OnPlay pays the mana,
 * restarts timeline and cooldown, picks the targets and fires the reactions to a cast; Update then
 * plays the record's entries through SkillEffect and calls OnEnd once MaxTime is reached.
 * currentPlayTime and currentIndex are the shared timeline state: OnPlay zeroes both, and After
 * and At move the index as Update does. Targets chosen in OnPlay are reused by entries that ask
 * for the same target type. A missing record leaves a skill that plays through without entries.
 */
#include "battle/skills/SkillBase.h"

#include <string>

#include "battle/BUnitbase.h"
#include "battle/BattleField.h"
#include "battle/base/BattleFuncion.h"
#include "battle/BattleGoldFlyManager.h"
#include "battle/EAttID.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/EBuffType.h"
#include "battle/skills/ESkillType.h"
#include "battle/skills/SkillView.h"
#include "data/config/DataManager.h"
#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

const char* const kHealEffect = "HealOne_effectpkg";

// Element k of an entry list, or nothing when the list is too short.
bool Element(const std::vector<int32_t>& list, int k, int& out) {
  if (k < 0 || k >= static_cast<int>(list.size())) return false;
  out = list[static_cast<size_t>(k)];
  return true;
}

// A hit without attacker and skill (perk and status reactions of the cast).
DamageResult PlainHit(int damage) {
  DamageResult r;
  r.Type = EDamageType::Normal;
  r.Damage = damage;
  return r;
}

}  // namespace

SkillBase::SkillBase(int id, BUnitbase* _player) {
  CDMax = 1;
  castTargetType = ETarget_enemy_one;
  MaxTime = 1.0f;
  player = _player;
  SkillID = id;
  skillConfig = DataManager::Instance().GetSkillConfig(id);
  currentPlayTime = 0;
  if (skillConfig) {
    castTargetType = static_cast<ETargetType>(skillConfig->Cast_target_type);
    // A new skill starts on full cooldown, so with Cd 3 it cannot be cast until currentCD has
    // fallen to 0; Cd 0 is ready at once.
    CDMax = currentCD = skillConfig->Cd;
    // The record is shared: from here on every positive mana cost is 25 for everyone.
    if (skillConfig->Mp > 0) skillConfig->__set_Mp(25);
  }
}

int SkillBase::GetUseMpNum() {
  const int mp = skillConfig ? skillConfig->Mp : 0;
  // The attribute is a percentage and the result is cut, not rounded: cost 25 with 10 percent off
  // is 22.5, so 22.
  const float f = static_cast<float>(mp) * (1.0f - static_cast<float>(player->GetAtt(EAID_mpuse_decpct)) * 0.01f);
  return static_cast<int>(f);
}

bool SkillBase::BMpCould() {
  if (bnormalskill || player->unitType == EUnitType::Monster) return true;
  return player->MP() >= GetUseMpNum();
}

bool SkillBase::CanPlay() { return currentCD <= 0 && BMpCould(); }

void SkillBase::OnPlay() {
  // Lets OnEnd notice that a new cast began while it was handing back.
  ++castSerial_;
  BattleField& field = BattleField::Current();
  BuffManager& buffs = *player->buffManager;
  // 1. Mana.
  if (skillConfig && skillConfig->Mp > 0) player->DecMp(GetUseMpNum());
  // 2. The timeline and the cooldown.
  currentPlayTime = 0;
  currentIndex = 0;
  currentCD = CDMax;
  bPlay = true;
  // 3. Basic-attack shield for a friend.
  if (bnormalskill && buffs.BHaveBuffType(BuffType_playskill_addhudun)) {
    auto buff = buffs.FirstBuffOfType(BuffType_playskill_addhudun);
    const int id = (buff && buff->buffConfig) ? buff->buffConfig->Value1 : 0;
    if (auto u = field.ChooseFriend(*player)) u->buffManager->AddBuff(id, player, false);
  }
  // 4. The animator state.
  player->PlayAni(GetAniName());
  // 5. The cast's targets.
  TargetList = field.GetSkillTarget(*player, castTargetType);
  // 6. Perk hooks.
  const auto targets = TargetList.Lock();
  // An empty target list counts as no monster, which guards the uses of front below.
  const bool firstIsMonster = !targets.empty() && targets.front()->unitType == EUnitType::Monster;
  if (player->unitType == EUnitType::Hero) {
    if (auto perk = field.GetBattleSkillItem(EBST_jiangdi_enemy_attack)) {
      if (firstIsMonster && BattleFuncion::GetRandomPCT() < perk->Type0) {
        targets.front()->TempAddAttack -= perk->Level * perk->Value0;
      }
    }
    if (auto perk = field.GetBattleSkillItem(EBST_heroaction_decallhp)) {
      if (firstIsMonster) {
        auto first = targets.front();
        // The caster is hit first, then the target; the shared pointer keeps the target object
        // alive in between.
        player->DecHp(PlainHit(perk->Level * perk->Value0), true, "");
        first->DecHp(PlainHit(perk->Level * perk->Value1), true, "");
      }
    }
  } else if (player->unitType == EUnitType::Monster) {
    if (auto perk = field.GetBattleSkillItem(EBST_enemyplayskill_adddamage)) {
      player->DecHp(PlainHit(perk->Level * perk->Value0), true, "");
    }
  }
  // 7. Mana to a friend.
  if (buffs.BHaveBuffType(BuffType_action_addfrient_mp)) {
    if (auto u = field.ChooseFriend(*player)) u->IncMP(10, player);
  }
  // 8. Unstable magic.
  if (buffs.BHaveBuffType(BuffType_buwendingmofa) && firstIsMonster) {
    auto first = targets.front();
    if (BattleFuncion::GetRandomPCT() < 40) {
      player->DecHp(PlainHit(25), true, "");
    } else {
      first->DecHp(PlainHit(50), true, "");
    }
  }
  // 9. Growth.
  if (buffs.BHaveBuffType(BuffType_youtang) && BattleFuncion::GetRandomPCT() <= 9) {
    if (auto hero = GameData::Instance().GetHeroData(player->ID)) {
      int quality = 0;
      for (int slot = 0; slot < 3; ++slot) {
        const int uid = hero->EquipCardUID[static_cast<size_t>(slot)];
        if (uid <= 0) continue;
        auto card = GameData::Instance().GetItemData(uid);
        if (card && card->Config && card->Config->Type == 3) quality += card->Config->Quality;
      }
      // Only cards of type 3 were added up: qualities 3, 3 and 2 total 8 and give 1 point, while
      // 3, 3 and 3 total 9 and give 3.
      const int n = quality <= 8 ? 1 : 3;
      player->ChangAttByID(EAID_MaxHP, n);
      player->ChangAttByID(EAID_Attack, n);
      const std::string plus = "+" + std::to_string(n);
      player->AddHeadText(Language::GetLanguage(Language::attName[1]) + plus +
                          Language::GetLanguage(Language::attName[3]) + plus);
    }
  }
  // 10. The casting hero is drawn above the others until the end.
  if (player->unitType == EUnitType::Hero && !player->bjiubing && !bnormalskill) {
    SkillView::Current().SetSortingOrder(*player, 2);
  }
}

void SkillBase::OnEnd() {
  const unsigned serial = castSerial_;
  BUnitbase* caster = player;
  SkillView::Current().Step(*caster, SkillID, "end");
  caster->PlaySkillBack(this);
  // The hand-back may have started a new cast of this skill: it is the new cast's state now.
  if (serial != castSerial_) return;
  bPlay = false;
  // The order is lowered only if no other skill has become current, because that skill may have
  // raised it for itself.
  if (caster->unitType == EUnitType::Hero && !caster->bjiubing &&
      (caster->currentskill == nullptr || caster->currentskill.get() == this)) {
    SkillView::Current().SetSortingOrder(*caster, 0);
  }
}

void SkillBase::AdvanceTime() { currentPlayTime += engine::Time::DeltaTime(); }

// Fires step n once, strictly after t: the index must have reached n and then moves on, so steps
// have to be checked in ascending order from 0.
bool SkillBase::After(int n, float t) {
  if (currentIndex != n || !(currentPlayTime > t)) return false;
  ++currentIndex;
  return true;
}

// Like After, but a time exactly equal to t already fires.
bool SkillBase::At(int n, float t) {
  if (currentIndex != n || !(currentPlayTime >= t)) return false;
  ++currentIndex;
  return true;
}

// Ignores currentIndex, so steps not yet fired do not hold back the end.
bool SkillBase::EndAt(float t) {
  if (!(currentPlayTime >= t)) return false;
  OnEnd();
  return true;
}

// Applies both entries in the same call; a record with one entry is fine, as SkillEffect returns
// on an index past the list.
void SkillBase::Entries01() {
  SkillEffect(0);
  SkillEffect(1);
}

void SkillBase::Update() {
  if (!bPlay) return;
  AdvanceTime();
  if (currentPlayTime > 0.2f && skillConfig) {
    const auto& kinds = skillConfig->Skill_type;
    bool pending = false;
    // An entry of kind 0 does not stop the ones behind it. Kinds 1, 0, 3 take three frames once
    // 0.2 seconds have passed: entry 0, an idle turn, then entry 2.
    for (size_t k = static_cast<size_t>(currentIndex < 0 ? 0 : currentIndex); k < kinds.size(); ++k) {
      if (kinds[k] >= 1) {
        pending = true;
        break;
      }
    }
    if (pending) {
      SkillEffect(currentIndex);
      ++currentIndex;
    }
  }
  // Checked after the entries, so an entry played in the last frame still runs before the
  // hand-back.
  if (MaxTime <= currentPlayTime) OnEnd();
}

bool SkillBase::bTargetCanuse(const std::vector<std::shared_ptr<BUnitbase>>& l) {
  for (const auto& u : l) {
    if (u && !u->BDie()) return true;
  }
  return false;
}

// Prefers the units picked at cast time while at least one lives, so that the entries strike the
// same targets; otherwise, or for another type, the field chooses anew at this moment.
std::vector<std::shared_ptr<BUnitbase>> SkillBase::GetTarget(ETargetType ttype) {
  if (ttype == castTargetType) {
    auto cast = TargetList.Lock();
    if (bTargetCanuse(cast)) return cast;
  }
  return BattleField::Current().GetSkillTarget(*player, ttype);
}

// Returns the damage as computed before DecHp, so a caller that heals by it uses the computed
// figure rather than the hit points lost.
DamageResult SkillBase::HitUnit(BUnitbase* t, int p, const std::string& hitEffect) {
  DamageResult r = GetDamage(t, p);
  SkillView::Current().Step(*player, SkillID, "hit u" + std::to_string(t->ID) + " " + std::to_string(p));
  t->DecHp(r, true, hitEffect);
  return r;
}

void SkillBase::SkillEffect(int index) {
  if (!skillConfig) return;
  const SkillConfig& c = *skillConfig;
  int kind = 0, ttype = 0, value1 = 0, value2 = 0, value3 = 0;
  if (!Element(c.Skill_type, index, kind)) return;
  SkillView::Current().Step(*player, SkillID, "entry " + std::to_string(index));
  // Returns before the value lists are read, so kinds that do nothing here need no values and log
  // no error.
  if (kind <= ESkillType_Null || kind == ESkillType_fuhou || kind >= ESkillType_AddAtt_Self) return;
  // A record whose entry lists are shorter than its kinds cannot say what the entry does.
  if (!Element(c.Skill_target_list, index, ttype) || !Element(c.Skill_value1, index, value1) ||
      !Element(c.Skill_value2, index, value2) || !Element(c.Skill_value3, index, value3)) {
    engine::Log::Error("skill " + std::to_string(SkillID) + " entry " + std::to_string(index) +
                       " has no values; skipped");
    return;
  }
  BattleField& field = BattleField::Current();
  switch (kind) {
    case ESkillType_Damage:
      for (const auto& t : GetTarget(static_cast<ETargetType>(ttype))) HitUnit(t.get(), value1);
      break;
    case ESkillType_Heal: {
      // value1 is a percentage of the caster's attack: attack 33 with 150 gives 49.5, cut to 49.
      const int amount = static_cast<int>(static_cast<float>(player->Attack() * value1) * 0.01f);
      for (const auto& t : GetTarget(static_cast<ETargetType>(ttype))) t->IncHp(amount, player, true, kHealEffect);
      break;
    }
    case ESkillType_adbuff: {
      int pct = 0;
      if (!Element(c.Skill_target_pct, index, pct)) {
        engine::Log::Error("skill " + std::to_string(SkillID) + " entry " + std::to_string(index) +
                           " has no chance; skipped");
        return;
      }
      for (const auto& t : GetTarget(static_cast<ETargetType>(ttype))) {
        // Each target gets its own roll; value1 is the effect id.
        if (pct >= BattleFuncion::GetRandomPCT()) t->buffManager->AddBuff(value1, player, false);
      }
      break;
    }
    case ESkillType_damageAndHeal:
      for (const auto& t : GetTarget(static_cast<ETargetType>(ttype))) {
        const DamageResult r = HitUnit(t.get(), value1);
        player->IncHp(r.Damage, player, true, kHealEffect);
      }
      break;
    case ESkillType_Healminhpfirend:
      if (auto u = field.GetHeroMinHp(*player)) {
        u->IncHp(static_cast<int>(static_cast<float>(player->Attack() * value1) * 0.01f), player, true, kHealEffect);
      }
      break;
    case ESkillType_randomdamage_boss_big:
      for (const auto& t : GetTarget(static_cast<ETargetType>(ttype))) {
        int m = BattleFuncion::GetRandom(value1, value2);
        // The boss value replaces the roll, elites included, and map 400 overrides both. A
        // multiplier of 3 reaches HitUnit as 300.
        if (t->bBoss) m = value3;
        if (field.MapID() == 400) m = BattleFuncion::GetRandom(1, 3);
        HitUnit(t.get(), m * 100);
      }
      break;
    case ESkillType_randomGold: {
      const auto targets = GetTarget(static_cast<ETargetType>(ttype));
      if (!targets.empty() && BattleFuncion::GetRandomPCT() < 60 && field.MapID() != 400) {
        const int level = targets.front()->Level;
        // One drop per entry whatever the number of targets; a first target of level 4 draws with
        // bounds 8 and 20.
        const int n = BattleFuncion::GetRandom(2 * level, 5 * level);
        BattleGoldFlyManager::AddGold(targets.front()->Position(), n, 0);
      }
      break;
    }
    case ESkillType_Damage_ifzhongdu_big:
      for (const auto& t : GetTarget(static_cast<ETargetType>(ttype))) {
        // Read before the hit, and effect 113 goes on after it, so the entry's own effect cannot
        // raise the hit it came with.
        const int p = t->buffManager->BHaveBuffType(BuffType_zhongdu) ? value2 : value1;
        HitUnit(t.get(), p);
        t->buffManager->AddBuff(113, player, false);
      }
      break;
    default:
      break;
  }
}
