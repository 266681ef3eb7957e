/*
 * Turns skill ids into skill objects for one unit and picks the one it would cast now. AddSKill
 * appends what MakeSkill returns, so the order of those calls is both the casting priority that
 * GetCanUseSkill scans and the choice of the skill the two front-only cooldown helpers act on. The
 * cooldown itself is the currentCD of each skill; the code here lowers or clears it and never
 * raises it.
 */
#include "battle/skills/SkillManager.h"

#include <string>

#include "battle/BUnitbase.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/EBuffType.h"
#include "battle/skills/ESkillType.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/Skill_86.h"
#include "battle/skills/Skill_69.h"
#include "battle/skills/Skill_boss_long_1100.h"
#include "battle/skills/Skill_normal.h"
#include "battle/skills/Skill_shifaduan.h"
#include "data/config/DataManager.h"
#include "engine/core/Log.h"

// Id 0 means no skill and returns before the lookup, so it leaves no log line; an id without a
// record is logged.
std::shared_ptr<SkillBase> SkillManager::MakeSkill(int id, BUnitbase* owner) {
  if (id == 0) return nullptr;
  auto config = DataManager::Instance().GetSkillConfig(id);
  if (!config) {
    engine::Log::Error("addskil config null id=" + std::to_string(id));
    return nullptr;
  }
  // The table is consulted before Cast_type, so an id listed here gets its class whatever its
  // record says. Ids that share a class still get their own id passed on.
  switch (id) {
    case 2: case 98: case 104: case 110: return std::make_shared<Skill_jiaosha_104>(id, owner);
    case 8: return std::make_shared<Skill_judun_8>(id, owner);
    case 14: return std::make_shared<Skill_jujian_14>(id, owner);
    case 20: return std::make_shared<Skill_shifaduan>(id, owner);
    case 26: return std::make_shared<Skill_nvwu_26>(id, owner);
    case 32: case 36: return std::make_shared<Skill_leishen_32>(id, owner);
    case 38: return std::make_shared<Skill_bingfashi_38>(id, owner);
    case 44: return std::make_shared<Skill_huoqiushu_44>(id, owner);
    case 50: return std::make_shared<Skill_bozang_50>(id, owner);
    case 56: return std::make_shared<Skill_toudu_56>(id, owner);
    case 62: return std::make_shared<Skill_dadi_62>(id, owner);
    case 68: case 74: return std::make_shared<Skill_74>(id, owner);
    case 69: return std::make_shared<Skill_69>(id, owner);
    case 80: return std::make_shared<Skill_gezhe_80>(id, owner);
    case 86: return std::make_shared<Skill_86>(id, owner);
    case 92: return std::make_shared<Skill_92>(id, owner);
    case 116: return std::make_shared<Skill_xixuegui_116>(id, owner);
    case 122: return std::make_shared<Skill_xiaochou_122>(id, owner);
    case 1100: return std::make_shared<Skill_boss_long_1100>(id, owner);
    case 1101: return std::make_shared<Skill_boss_shamo_1101>(id, owner);
    case 1102: return std::make_shared<Skill_boss_zhangyu_1102>(id, owner);
    case 1103: return std::make_shared<Skill_boss_shuyao_1103>(id, owner);
    case 1104: return std::make_shared<Skill_boss_bing_1104>(id, owner);
    case 1105: return std::make_shared<Skill_boss_bingdu_1105>(id, owner);
    case 1106: return std::make_shared<Skill_emo_1106>(id, owner);
    case 1107: return std::make_shared<Skill_wutouqishi_1107>(id, owner);
    case 1000:
      // The owner is tested before its fields are read; without an owner the id falls through to
      // the plain basic attack.
      if (owner != nullptr && owner->unitType == EUnitType::Monster && owner->enemyType != EEnemyType_normal) {
        return std::make_shared<EnemyElite_skill>(id, owner);
      }
      return std::make_shared<Skill_normal>(id, owner);
    default:
      break;
  }
  // An id outside the table gets the base timeline if its record is active. Other records give
  // null, which AddSKill drops.
  if (config->Cast_type == ECast_Active) return std::make_shared<SkillBase>(id, owner);
  return nullptr;
}

// Null is kept out of the list because the loops below dereference its entries without a test.
void SkillManager::AddSKill(int id) {
  if (auto skill = MakeSkill(id, player)) SkillList.push_back(std::move(skill));
}

std::shared_ptr<SkillBase> SkillManager::GetCanUseSkill() {
  // The control buffs are checked once for the whole unit, before any CanPlay, so they block the
  // basic attack too. A unit without a buff manager skips this check.
  if (player != nullptr && player->buffManager &&
      (player->buffManager->BHaveBuffType(BuffType_bingdong) || player->buffManager->BHaveBuffType(BuffType_xuanyun))) {
    return nullptr;
  }
  for (const auto& skill : SkillList) {
    if (skill->CanPlay()) return skill;
  }
  return nullptr;
}

// Counts on below zero: a cooldown of 1 is -2 after three calls.
void SkillManager::UpdateCD() {
  for (const auto& skill : SkillList) --skill->currentCD;
}

// Assumes the active skill was added first; a unit that has only a basic attack gets that one
// cleared instead.
void SkillManager::ClearActiveSkillCD() {
  if (!SkillList.empty()) SkillList.front()->currentCD = 0;
}

void SkillManager::ActiveSkillCDjian1() {
  if (!SkillList.empty()) --SkillList.front()->currentCD;
}
