#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "data/config/GameConfig_types.h"
#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// A hero's read-only card from the collection book (EUILogicType 53): the record's level-1 base
// values, party skill, five skills, profession and model with its configured weapons, the same
// for an owned hero as for a missing one.
class HeroCardInfoUI : public UIScreen<HeroCardInfoUI, EUILogicType::HeroCardInfoUI> {
 public:
  static constexpr std::string_view kPanel = "B/info";
  static constexpr std::string_view kClose = "B/info/Sprite2/Button";
  static constexpr std::string_view kAtt1 = "info/hero/att/1";
  static constexpr std::string_view kAtt2 = "info/hero/att/2";
  static constexpr std::string_view kAtt3 = "info/hero/att/3";
  static constexpr std::string_view kTitle = "info/title";
  static constexpr std::string_view kTeamSkill = "info/skill/teamskill/desc";
  static constexpr std::string_view kModel = "info/hero/model/heromodel";
  static constexpr std::string_view kSkills = "info/skill/skill";  // + "/" + 0 to 4 + "/icon" ...
  static constexpr std::string_view kSkill0 = "info/skill/skill/0";
  static constexpr std::string_view kSkill4 = "info/skill/skill/4";
  static constexpr std::string_view kSkill4Icon = "info/skill/skill/4/icon";
  static constexpr std::string_view kSkill4Name = "info/skill/skill/4/name";
  static constexpr std::string_view kSkill4Type = "info/skill/skill/4/type";
  static constexpr std::string_view kSkill4Desc = "info/skill/skill/4/desc";
  static constexpr std::string_view kProfession = "info/hero/profession/info";
  static constexpr std::array kWidgets = {kPanel,      kClose,      kAtt1,       kAtt2,       kAtt3,
                                          kTitle,      kTeamSkill,  kModel,      kSkill0,     kSkill4,
                                          kSkill4Icon, kSkill4Name, kSkill4Type, kSkill4Desc, kProfession};
  static constexpr float kSlideSeconds = 0.3f;

  int heroID = 0;
  std::shared_ptr<HeroConfig> heroconfig;

  using UILogicBase::Open;
  void Open(int id);
  void Awake(UIBehaviourBase* ui) override;
  void initSkill();
  // The record's weapons on the model: "weapon1/Sprite" gets W1_str, "weapon2/Sprite" W2_str or
  // is hidden when that is empty.
  static void InitNotHaveHero(engine::GameObject* model, const HeroConfig& config);
  // The party skill line: its name and description, or "技能 空 id=" and the id without a record.
  static std::string TeamSkillText(int skillId);
};
