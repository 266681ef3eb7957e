/*
 * Fills a hero card from configuration records alone, without reading the player's save. Open
 * stores the id and hands over to the base class; Awake then looks the record up, writes the
 * texts, fills the skill rows and requests the model, whose weapons are set in a callback.
 */
#include "screens/heroes/HeroCardInfoUI.h"

#include <string>

#include "core/resources/AudioTools.h"
#include "data/config/DataManager.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "ui/UIBehaviourBase.h"

using namespace HeroScreenWidgets;

QUESSEL_SCREEN(HeroCardInfoUI);

void HeroCardInfoUI::Open(int id) {
  AudioTools::PlaySound("ui_dianji_soundpkg", 1, 1);
  // Stored before the base Open, because Awake takes the hero to show from this field.
  heroID = id;
  UILogicBase::Open();
}

std::string HeroCardInfoUI::TeamSkillText(int skillId) {
  std::shared_ptr<SkillConfig> skill = DataManager::Instance().GetSkillConfig(skillId);
  if (!skill) return "技能 空 id=" + std::to_string(skillId);
  return skill->Name + ":" + skill->Describe;
}

void HeroCardInfoUI::InitNotHaveHero(engine::GameObject* model, const HeroConfig& config) {
  if (model == nullptr) return;
  SetSprite(Child(model, "weapon1/Sprite"), config.W1_str);
  engine::GameObject* second = Child(model, "weapon2/Sprite");
  if (config.W2_str.empty()) {
    SetActive(second, false);
  } else {
    SetSprite(second, config.W2_str);
  }
}

void HeroCardInfoUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  Fade(gameObject.Get(), 0, 1, kSlideSeconds);
  Slide(FindChild(kPanel), {0, -200, 0}, 0.15f, kSlideSeconds);
  // Wired before the record check, so a card that stays unfilled for lack of a record can still be
  // closed.
  ui->AddClick(FindChild(kClose), [this](engine::GameObject*) { CloseUI(); });
  heroconfig = DataManager::Instance().GetHeroData(heroID);
  if (!heroconfig) {
    engine::Log::Error("HeroCardInfoUI: hero " + std::to_string(heroID) + " has no record");
    return;
  }
  const HeroConfig& config = *heroconfig;
  const std::array<std::string_view, 3> att = {kAtt1, kAtt2, kAtt3};
  for (size_t k = 0; k < att.size(); ++k) {
    // A list shorter than three is padded: with two values the third label reads "0".
    SetText(FindChild(att[k]), k < config.Att_value.size() ? std::to_string(config.Att_value[k]) : "0");
  }
  SetText(FindChild(kTitle), config.Name);
  SetText(FindChild(kTeamSkill), TeamSkillText(config.Team_skill));
  std::shared_ptr<HeroConfig> shown = heroconfig;
  // The callback owns a reference to this hero's record, so it does not depend on heroconfig,
  // which a later Awake replaces.
  LoadHeroModel(ui, FindChild(kModel), config.Model,
                [shown](engine::GameObject* model) { InitNotHaveHero(model, *shown); });
  initSkill();
  SetText(FindChild(kProfession), ProfessionText(config.Type));
}

void HeroCardInfoUI::initSkill() {
  if (!heroconfig) return;
  for (int i = 0; i < 5; ++i) {
    const std::string row = std::string(kSkills) + "/" + std::to_string(i);
    const auto index = static_cast<size_t>(i);
    // A hero with fewer than five skills falls back to id 0: with three skills, rows 3 and 4 look
    // up id 0, and a row whose lookup finds no record is logged and hidden.
    const int id = index < heroconfig->Skill_list.size() ? heroconfig->Skill_list[index] : 0;
    std::shared_ptr<SkillConfig> skill = DataManager::Instance().GetSkillConfig(id);
    if (!skill) {
      engine::Log::Error("HeroCardInfoUI: skill " + std::to_string(id) + " of hero " + std::to_string(heroID) +
                         " has no record");
      SetActive(FindChild(row), false);
      continue;
    }
    // Cast_type 1 gives a green name and a cooldown, for example "CD:8" for a Cd of 8; other
    // values give a white name and the passive label alone.
    const bool active = skill->Cast_type == 1;
    SetSprite(FindChild(row + "/icon"), skill->Icon);
    SetText(FindChild(row + "/name"), skill->Name, active ? kGreen : kWhite);
    SetText(FindChild(row + "/type"), active ? "[" + Language::GetLanguage(Language::zhudong) + "]  CD:" +
                                                   std::to_string(skill->Cd)
                                             : "[" + Language::GetLanguage(Language::beidong) + "]");
    SetText(FindChild(row + "/desc"), skill->Describe);
  }
}
