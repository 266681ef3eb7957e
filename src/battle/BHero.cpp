/*
 * Sets up battle units of the hero kind and handles their wounds, death and revival. A constructor
 * only looks up data and config; for heroes Instance then adds skills, assembles baseAtt and fills
 * HP and MP, so it has to run before the unit fights. The assembly adds party passives, the
 * leader's skill and card bonuses to the base values. It asks OwnParty, Leader and Card for its
 * sources, and ShiLianHero overrides these to draw on the enemy list and ShiLianData. Jiubing
 * skips the assembly and uses fixed values.
 */
#include "battle/BHero.h"

#include "battle/BattleField.h"
#include "battle/BattleSkillManager.h"
#include "battle/DamageResult.h"
#include "battle/skills/EBuffType.h"
#include "battle/Battlelogic.h"
#include "battle/EAttID.h"
#include "battle/base/BattleFuncion.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/SkillManager.h"
#include "data/config/DataManager.h"
#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "data/save/ShiLianData.h"
#include "engine/core/Log.h"

namespace {
constexpr int kAdBuff = 3;
constexpr int kAddAttSelf = 100;
constexpr int kAddAttAll = 101;
constexpr int kAddAttFashi = 102;
constexpr int kCardItemType = 3;

// The config lists are read in parallel and may differ in length; a missing entry counts as 0.
int At(const std::vector<int32_t>& list, size_t i) { return i < list.size() ? list[i] : 0; }
}  // namespace

BHero::BHero(int id, engine::Vector3 position) {
  ID = id;
  unitType = EUnitType::Hero;
  startPosition = position;
  heroData = GameData::Instance().GetHeroData(id);
  heroConfig = DataManager::Instance().GetHeroData(ID);
  if (!heroConfig) {
    engine::Log::Error("hero=null" + std::to_string(id));
  } else {
    modelstr = heroConfig->Model;
  }
}

BHero::BHero(std::shared_ptr<HeroData> hdata, engine::Vector3 position) : heroData(std::move(hdata)) {
  ID = heroData ? heroData->ID : 0;
  unitType = EUnitType::Monster;
  bShilianHero = true;
  startPosition = position;
  heroConfig = DataManager::Instance().GetHeroData(ID);
  if (!heroConfig) {
    engine::Log::Error("hero=null" + std::to_string(ID));
  } else {
    modelstr = heroConfig->Model;
  }
}

void BHero::Instance() {
  const int level = heroData ? heroData->Level : 1;
  if (heroConfig) {
    const auto& skills = heroConfig->Skill_list;
    // Level limits how many skills are open: at level 3 entries 0 to 2 are considered, and of
    // those only the ones with Cast_type 1 are added. Passives are handled in initAttHero.
    for (size_t i = 0; i < skills.size() && static_cast<int>(i) < level; ++i) {
      auto record = DataManager::Instance().GetSkillConfig(skills[i]);
      if (record && record->Cast_type == 1) skillManager->AddSKill(skills[i]);
    }
  }
  skillManager->AddSKill(1000);
  // An exception stops the assembly but not the set-up: baseAtt keeps what was added so far, and
  // HP and MP are still filled.
  try {
    initAttHero();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("initAttHero: ") + error.what());
  }
  SetHP(MaxHp());
  SetMP(MaxMP());
  ChangeAI(EAIState_idle);
}

std::shared_ptr<CardData> BHero::Card(int uid) const { return GameData::Instance().GetItemData(uid); }

std::vector<std::shared_ptr<BUnitbase>> BHero::OwnParty() const { return Battlelogic::Instance().HeroList; }

std::optional<int> BHero::Leader() const {
  const int id = GameData::Instance().TeamLeaderID;
  return id > 0 ? std::optional<int>(id) : std::nullopt;
}

// Changes only this hero. A party-wide effect spreads because each hero applies the same entries
// to itself, with forThisHero telling whether the skill is its own.
void BHero::ApplyEntries(int skillId, bool forThisHero, bool leader, BUnitbase* adder) {
  auto skill = DataManager::Instance().GetSkillConfig(skillId);
  if (!skill) return;
  const auto& kinds = skill->Skill_type;
  for (size_t k = 0; k < kinds.size(); ++k) {
    const int v1 = At(skill->Skill_value1, k);
    const int v2 = At(skill->Skill_value2, k);
    switch (kinds[k]) {
      case kAdBuff: {
        const int target = At(skill->Skill_target_list, k);
        // A self buff of another member is passed over silently; targets other than these two are
        // logged and give nothing.
        if (target == ETarget_friend_all || (target == ETarget_self && forThisHero)) {
          buffManager->AddBuff(v1, adder, true);
        } else if (target != ETarget_self) {
          engine::Log::Error(leader ? "队长技能 addbuff target error skillid=" + skill->Name
                                    : "被动技能 addbuff target error skillid=" + std::to_string(skill->Id));
        }
        break;
      }
      case kAddAttSelf:
        // v1 indexes baseAtt, hence the range check, and v2 is the amount: v1 = 1 with v2 = 50
        // raises entry 1 by 50.
        if (forThisHero && v1 >= 0 && v1 < EAID_max) baseAtt[static_cast<size_t>(v1)] += v2;
        break;
      case kAddAttAll:
        if (v1 >= 0 && v1 < EAID_max) baseAtt[static_cast<size_t>(v1)] += v2;
        break;
      case kAddAttFashi:
        if (heroConfig && heroConfig->Type == 1 && v1 >= 0 && v1 < EAID_max) baseAtt[static_cast<size_t>(v1)] += v2;
        break;
      default: break;
    }
  }
}

void BHero::initAttHero() {
  // An assignment that drops earlier values, so it must come before the additions below.
  if (heroData) baseAtt = heroData->GetBaseAtt();
  // Passives of the whole own party, this hero included.
  for (const auto& member : OwnParty()) {
    auto* p = dynamic_cast<BHero*>(member.get());
    if (!p || !p->heroConfig) continue;
    const int plevel = p->heroData ? p->heroData->Level : 1;
    const auto& skills = p->heroConfig->Skill_list;
    // Entry 0 is left out: a member at level 3 contributes entries 1 and 2, provided their
    // Cast_type is 2.
    for (int j = 1; j <= plevel - 1 && j < static_cast<int>(skills.size()); ++j) {
      auto record = DataManager::Instance().GetSkillConfig(skills[static_cast<size_t>(j)]);
      if (!record || record->Cast_type != 2) continue;
      ApplyEntries(record->Id, p == this, false, p);
    }
  }
  // The leader's skill.
  if (const std::optional<int> leaderId = Leader()) {
    if (auto leaderConfig = DataManager::Instance().GetHeroData(*leaderId)) {
      ApplyEntries(leaderConfig->Team_skill, *leaderId == ID, true, this);
    }
  }
  // Cards: the star sum of the equipped cards decides which attribute set each card gives.
  if (!heroData) return;
  // Stars are summed in a pass of their own, as each card's choice below depends on the total.
  // Only cards of kCardItemType in the first three slots count, and a missing card is merely
  // skipped here.
  int stars = 0;
  for (size_t slot = 0; slot < 3; ++slot) {
    const int uid = heroData->EquipCardUID[slot];
    if (uid <= 0) continue;
    auto card = Card(uid);
    if (card && card->Config && card->Config->Type == kCardItemType) stars += card->Config->Quality;
  }
  for (size_t slot = 0; slot < heroData->EquipCardUID.size(); ++slot) {
    const int uid = heroData->EquipCardUID[slot];
    if (uid <= 0) continue;
    auto card = Card(uid);
    if (!card || !card->Config) {
      // A missing card ends the assembly: the slots after it give nothing.
      engine::Log::Error("card missing uid=" + std::to_string(uid) + " hero=" + std::to_string(ID));
      return;
    }
    const auto& config = *card->Config;
    // With qualities 2, 3 and 1 the sum is 6: a Starlimit of 6 selects the second set, 7 keeps the
    // first, and 0 keeps the first whatever the sum.
    const bool second = config.Starlimit > 0 && stars >= config.Starlimit;
    const auto& types = second ? config.Att_type2 : config.Att_type;
    const auto& values = second ? config.Att_value2 : config.Att_value;
    for (size_t i = 0; i < types.size(); ++i) {
      const int t = types[i];
      // The bonus grows with the card: level 4 and value 5 add 20. Attribute 0 is skipped here,
      // unlike in ApplyEntries.
      if (t > 0 && t < EAID_max) baseAtt[static_cast<size_t>(t)] += card->Level * At(values, i);
    }
    if (config.Buffid > 0) buffManager->AddBuff(config.Buffid, this, true);
  }
}

void BHero::OnDecHp(BUnitbase* attacker) {
  if (attacker == nullptr) return;
  auto& perks = BattleSkillManager::Instance();
  // Each perk rolls for itself: AttType0 is the threshold the roll must stay under and AttValue0
  // the strength, so level 2 with value 15 heals 30.
  if (auto p = perks.GetBattleSkillItem(EBattleSkillType_shoushang_huixue); p && BattleFuncion::GetRandomPCT() < p->AttType0()) {
    IncHp(p->Level * p->AttValue0(), nullptr, true, "");
  }
  if (auto p = perks.GetBattleSkillItem(EBattleSkillType_shoushang_fantan); p && BattleFuncion::GetRandomPCT() < p->AttType0()) {
    DamageResult hit;
    hit.Damage = p->Level * p->AttValue0();
    attacker->DecHp(hit, true, "");
  }
  if (auto p = perks.GetBattleSkillItem(EBST_shoushang_addbuff); p && BattleFuncion::GetRandomPCT() < p->AttType0()) {
    // Here AttValue0 is a buff id, so it is not multiplied by the level.
    buffManager->AddBuff(p->AttValue0(), this, false);
  }
}

void BHero::OnDie() {
  BUnitbase::OnDie();
  buffManager->RemoveCDBuff();
  // Only an endless death-heal effect is still there after the timed ones went.
  if (buffManager->FirstBuffOfType(BuffType_die_addOtherHeroHP)) {
    for (const auto& member : BattleField::Current().OwnSideList(*this)) {
      // Dead members are left out, so this heals and does not revive.
      if (member.get() != this && !member->BDie()) member->IncHp(member->MaxHp(), nullptr, true, "");
    }
  }
}

void BHero::DieRelease() {
  // The container gives way to a tombstone; the party panel offers the revive stone in place of
  // the potions.
  mubieobj = View().ShowTombstone(unitType == EUnitType::Hero ? "c" : "c/enemypos");
  if (unitType == EUnitType::Hero) Battlelogic::Instance().SetHeroDie(*this);
}

void BHero::ReviveHero(float pct) {
  if (engine::GameObject* stone = mubieobj.Get()) engine::Destroy(stone);
  mubieobj = nullptr;
  // Starting from 1 keeps the unit above zero HP even when pct is 0; with MaxHp 200 and pct 0.5 a
  // heal of 100 is then requested.
  SetHP(1);
  IncHp(static_cast<int>(static_cast<float>(MaxHp()) * pct), nullptr, true, "HealOne_effectpkg");
  View().ShowAgain();
  if (unitType == EUnitType::Hero) Battlelogic::Instance().SetHeroRevive(*this);
  IncMP(static_cast<int>(static_cast<float>(MaxHp()) * 0.5f), nullptr);
}

ShiLianHero::ShiLianHero(std::shared_ptr<HeroData> hdata, engine::Vector3 position)
    : BHero(std::move(hdata), position) {}

// The empty override keeps the BattleSkillManager perks of BHero::OnDecHp from acting for these
// units.
void ShiLianHero::OnDecHp(BUnitbase*) {}

// Reached through Instance and not from a constructor, where the call would still resolve to
// BHero's version.
std::vector<std::shared_ptr<BUnitbase>> ShiLianHero::OwnParty() const { return Battlelogic::Instance().EnemyList; }

std::optional<int> ShiLianHero::Leader() const { return ShiLianData::Instance().TeamLaderId; }

std::shared_ptr<CardData> ShiLianHero::Card(int uid) const { return ShiLianData::Instance().GetCardData(uid); }

Jiubing::Jiubing(int id, engine::Vector3 position) : HeroID(id) {
  startPosition = position;
  unitType = EUnitType::Hero;
  bjiubing = true;
  heroConfig = DataManager::Instance().GetHeroData(id);
}

void Jiubing::Instance() {
  // Only the two entries set below are non-zero: maximum HP of 300 from level 2 on, else 100, and
  // maximum MP of 10.
  baseAtt.fill(0);
  baseAtt[EAID_MaxHP] = Level >= 2 ? 300 : 100;
  baseAtt[EAID_MaxMP] = 10;
  SetHP(MaxHp());
  ChangeAI(EAIState_idle);
}

void Jiubing::OnDecHp(BUnitbase*) {
  View().PlayHitReaction(true, nullptr);
  UpdateHpBar();
}

void Jiubing::DieRelease() {
  ReleaseUnit();
  // Holds a reference so that this object outlives RemoveJiubing even if that drops the last other
  // owner; shared_from_this needs the object to be owned by a shared_ptr already.
  auto self = shared_from_this();
  Battlelogic::Instance().RemoveJiubing(this);
}
