#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "data/config/GameConfig_types.h"
#include "data/save/HeroData.h"
#include "data/save/HeroRules.h"
#include "engine/core/GameObject.h"
#include "screens/heroes/HeroInfoUI.h"
#include "ui/UIScreen.h"

// The read-only detail of one trial opponent (EUILogicType 58): the hero detail screen's look
// without any of its actions. The hero shows as owned at its own rank; its cards are the trial's
// (ShiLianData::GetCardData), its training counts count as stored (no cap, nothing written
// back). Only close, the skill slots, the skill pop-up's background and the five card slots act.
class ShiLianHeroInfoUI : public UIScreen<ShiLianHeroInfoUI, EUILogicType::ShiLianHeroInfoUI> {
 public:
  // The same shape as the hero detail screen.
  static constexpr std::string_view kPanel = HeroInfoUI::kPanel;
  static constexpr std::string_view kClose = HeroInfoUI::kClose;
  static constexpr std::string_view kTitle = HeroInfoUI::kTitle;
  static constexpr std::string_view kProfession = HeroInfoUI::kProfession;
  static constexpr std::string_view kAtt1 = HeroInfoUI::kAtt1;
  static constexpr std::string_view kAtt2 = HeroInfoUI::kAtt2;
  static constexpr std::string_view kAtt3 = HeroInfoUI::kAtt3;
  static constexpr std::string_view kAttLine = HeroInfoUI::kAttLine;
  static constexpr std::string_view kCards = HeroInfoUI::kCards;
  static constexpr std::string_view kCardItem = HeroInfoUI::kCardItem;
  static constexpr std::string_view kModelHolder = HeroInfoUI::kModelHolder;
  static constexpr std::string_view kTeamSkill = HeroInfoUI::kTeamSkill;
  static constexpr std::string_view kSkills = HeroInfoUI::kSkills;
  static constexpr std::string_view kSkillInfo = HeroInfoUI::kSkillInfo;
  static constexpr std::string_view kSkillInfoBg = HeroInfoUI::kSkillInfoBg;
  static constexpr std::string_view kSkillInfoPanel = HeroInfoUI::kSkillInfoPanel;
  static constexpr std::string_view kSkillInfoFade = HeroInfoUI::kSkillInfoFade;
  static constexpr std::string_view kSkillInfoIcon = HeroInfoUI::kSkillInfoIcon;
  static constexpr std::string_view kSkillInfoName = HeroInfoUI::kSkillInfoName;
  static constexpr std::string_view kSkillInfoType = HeroInfoUI::kSkillInfoType;
  static constexpr std::string_view kSkillInfoDesc = HeroInfoUI::kSkillInfoDesc;
  static constexpr std::string_view kSkillInfoTip = HeroInfoUI::kSkillInfoTip;
  static constexpr std::array kWidgets = {
      kPanel,
      kClose,
      kTitle,
      kProfession,
      kAtt1,
      kAtt2,
      kAtt3,
      kAttLine,
      HeroInfoUI::kCard0,
      HeroInfoUI::kCard1,
      HeroInfoUI::kCard2,
      HeroInfoUI::kCard3,
      HeroInfoUI::kCard4,
      kCardItem,
      HeroInfoUI::kCardItemSprite,
      HeroInfoUI::kCardItemBg,
      HeroInfoUI::kCardItemGrid,
      HeroInfoUI::kCardItemUp,
      kModelHolder,
      kTeamSkill,
      HeroInfoUI::kSkill0,
      HeroInfoUI::kSkill0Sprite,
      HeroInfoUI::kSkill0Label,
      HeroInfoUI::kSkill1,
      HeroInfoUI::kSkill2,
      HeroInfoUI::kSkill3,
      HeroInfoUI::kSkill4,
      kSkillInfo,
      kSkillInfoBg,
      kSkillInfoPanel,
      kSkillInfoIcon,
      kSkillInfoName,
      kSkillInfoType,
      kSkillInfoDesc,
      kSkillInfoTip,
  };

  std::shared_ptr<HeroData> hdata;
  int heroID = 0;
  std::shared_ptr<HeroConfig> heroconfig;
  engine::Ref<engine::GameObject> heroobj;

  // The attribute array of a trial hero: its own rank, its training counts as stored, its cards
  // from the trial's list.
  static HeroRules::AttArray TrialAtt(const HeroConfig& config, HeroData& hero);

  using UILogicBase::Open;
  void Open(std::shared_ptr<HeroData> hero);
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;

  HeroRules::AttArray GetAtt();
  void updateAtt();
  void UpdateEquipCard();
  void initSkill();
  void skillClick(engine::GameObject* go);
  void ShowSkillInfo(int skillid, int index);
  void CloseSkillInfo(engine::GameObject* go);
  void EquipPosClick(engine::GameObject* go);
  void Close(engine::GameObject* go);

 private:
  void openEffect();
};
