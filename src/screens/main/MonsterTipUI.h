#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/main/EnemyInfoRules.h"
#include "ui/UIScreen.h"

class BUnitbase;

namespace engine::ui {
class Slider;
}

// The enemy info panel (EUILogicType 24): one enemy of the running battle with its hit points,
// attack, experience and gold values, its level or a boss mark, a live hit-point bar and its
// skill slots. No flow of the game opens it. It holds its enemy weakly: an enemy released from
// the battle leaves the panel standing still.
class MonsterTipUI : public UIScreen<MonsterTipUI, EUILogicType::MonsterTipUI> {
 public:
  static constexpr std::string_view kBackdrop = "bg";
  static constexpr std::string_view kHitPoints = "info/att/1";
  static constexpr std::string_view kAttack = "info/att/2";
  static constexpr std::string_view kExperience = "info/att/4";
  static constexpr std::string_view kGold = "info/att/5";
  static constexpr std::string_view kBar = "info/funcbar";
  static constexpr std::string_view kBossMark = "info/funcbar/boss";
  static constexpr std::string_view kName = "info/name";
  static constexpr std::string_view kLevel = "info/name/level";
  static constexpr std::string_view kTwoSkills = "info/skill";
  static constexpr std::string_view kTwoSkillsFirst = "info/skill/1";
  static constexpr std::string_view kTwoSkillsSecond = "info/skill/2";
  static constexpr std::string_view kOneSkill = "info/skill1";
  static constexpr std::string_view kOneSkillSlot = "info/skill1/1";
  static constexpr std::array kWidgets = {kBackdrop, kHitPoints,     kAttack,          kExperience, kGold,
                                          kBar,      kBossMark,      kName,            kLevel,      kTwoSkills,
                                          kTwoSkillsFirst, kTwoSkillsSecond, kOneSkill, kOneSkillSlot};

  // ---- the screen ----
  using UILogicBase::Open;
  // Keeps the enemy (weakly) and opens the panel.
  void Open(const std::shared_ptr<BUnitbase>& e);
  void Awake(UIBehaviourBase* ui) override;
  // The per-frame step: the bar follows the enemy until its hit points reach 0.
  void Update();
  // Fills a skill slot; nothing to show in this version.
  void initSkill(engine::Transform* parent, int skillid);

  std::weak_ptr<BUnitbase> enemy;
  engine::Ref<engine::ui::Slider> hpbar;
};
