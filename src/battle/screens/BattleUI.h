#pragma once

#include <array>
#include <string>
#include <string_view>

#include "battle/EBattleState.h"
#include "battle/screens/BattleUnitViews.h"
#include "ui/UIScreen.h"

// The battle screen (EUILogicType 13), inside which every battle run plays. Its set-up starts
// the run on Battlelogic::mapID and its per-frame action drives the controller; the head-up
// display on it belongs to the controller (Battlelogic's display operations), which writes it
// through the SceneBattleHudView the set-up installs.
//
// To start a battle: set Battlelogic::Instance().mapID (and the mode's record, such as
// KongjianBossData), then BattleUI::Instance().Open(); or OpenMap(mapID) for both. The set-up
// installs the controller's screen hook (Battlelogic::openScreen): the run's hand-overs open
// "SelectSkillUI", "ShopUI", "FuhuoUI" and "BattleResultUI" through the screen manager. A screen
// whose template is not shipped yet, or every one but the result while defaultChoices is set,
// takes the choice a run without screens takes: the perk offer its first draw, the event shop
// closed at once, the revive offer refused. The result screen's continue calls CloseBattle.
class BattleUI : public UIScreen<BattleUI, EUILogicType::BattleUI> {
 public:
  // Widget paths below the screen root.
  static constexpr std::string_view kField = "c";
  static constexpr std::string_view kCenter = "c/center";
  static constexpr std::string_view kHeroPositions = "c/info/posl";
  static constexpr std::string_view kHeroPosition0 = "c/info/posl/0";
  static constexpr std::string_view kHeroPosition1 = "c/info/posl/1";
  static constexpr std::string_view kHeroPosition2 = "c/info/posl/2";
  static constexpr std::string_view kHeroPosition3 = "c/info/posl/3";
  static constexpr std::string_view kHeroPosition4 = "c/info/posl/4";
  static constexpr std::string_view kHeroPosition5 = "c/info/posl/5";
  static constexpr std::string_view kEnemyPositions = "c/info/posr";
  static constexpr std::string_view kBossPosition = "c/info/posr/-1";
  static constexpr std::string_view kEnemyPosition0 = "c/info/posr/0";
  static constexpr std::string_view kEnemyPosition1 = "c/info/posr/1";
  static constexpr std::string_view kEnemyPosition2 = "c/info/posr/2";
  static constexpr std::string_view kEnemyPosition3 = "c/info/posr/3";
  static constexpr std::string_view kEnemyPosition4 = "c/info/posr/4";
  static constexpr std::string_view kEnemyPosition5 = "c/info/posr/5";
  static constexpr std::string_view kEnemyRow = "c/enemypos";
  static constexpr std::string_view kJiubing0 = "c/info/jiubing/0";
  static constexpr std::string_view kJiubing1 = "c/info/jiubing/1";
  static constexpr std::string_view kTip = "c/info/tip";
  static constexpr std::string_view kTipLabel = "c/info/tip/Label";
  static constexpr std::string_view kStartEffect = "c/info/starteffect";
  static constexpr std::string_view kBackground = "c/info/Texture";
  static constexpr std::string_view kFocusMarker = "c/info/jihuo";
  static constexpr std::string_view kTombstone = "c/info/dieitem";
  static constexpr std::string_view kRound = "top/round";
  static constexpr std::string_view kGold = "top/m1";
  static constexpr std::string_view kGoldLabel = "top/m1/Label";
  static constexpr std::string_view kGoldIcon = "top/m1/Sprite";
  static constexpr std::string_view kBones = "top/m2";
  static constexpr std::string_view kBonesLabel = "top/m2/Label";
  static constexpr std::string_view kBonesIcon = "top/m2/Sprite";
  static constexpr std::string_view kStageBar = "top/bar";
  static constexpr std::string_view kStageBarFill = "top/bar/bar";
  static constexpr std::string_view kStageBarMark = "top/bar/bar2";
  static constexpr std::string_view kStageBarLabel = "top/bar/bar2/Label";
  static constexpr std::string_view kSlimeBar = "top/shilaimu";
  static constexpr std::string_view kSlimeLabel = "top/shilaimu/Label";
  static constexpr std::string_view kSlimeFill = "top/shilaimu/bg/Sprite";
  static constexpr std::string_view kRageLabel = "top/kongjianLabel";
  static constexpr std::string_view kPause = "top/pause";
  static constexpr std::string_view kSpeed = "info2/Button";
  static constexpr std::string_view kSpeedLabel = "info2/Button/Label";
  static constexpr std::string_view kAuto = "info2/Button1";
  static constexpr std::string_view kAutoLabel = "info2/Button1/Label";
  static constexpr std::string_view kItemGrid = "info2/itemGrid";
  static constexpr std::string_view kHpPotions = "info2/itemGrid/0/Label";
  static constexpr std::string_view kMpPotions = "info2/itemGrid/1/Label";
  static constexpr std::string_view kReviveStones = "info2/itemGrid/2/Label";
  static constexpr std::string_view kPanelTemplate = "info2/heroitem";
  static constexpr std::string_view kPanelName = "info2/heroitem/Panel/name";
  static constexpr std::string_view kPanelLeader = "info2/heroitem/Panel/leader";
  static constexpr std::string_view kPanelHp = "info2/heroitem/bar";
  static constexpr std::string_view kPanelHpLabel = "info2/heroitem/bar/num";
  static constexpr std::string_view kPanelMp = "info2/heroitem/bar1";
  static constexpr std::string_view kPanelMpLabel = "info2/heroitem/bar1/num";
  static constexpr std::string_view kPanelAttack = "info2/heroitem/att";
  static constexpr std::string_view kPanelHpPotion = "info2/heroitem/HP";
  static constexpr std::string_view kPanelMpPotion = "info2/heroitem/MP";
  static constexpr std::string_view kPanelReviveStone = "info2/heroitem/fuhuo";
  static constexpr std::string_view kPanelModel = "info2/heroitem/hero/model";
  static constexpr std::string_view kPanelGrid = "info2/ScrollView/Grid";
  static constexpr std::string_view kChest = "box";
  static constexpr std::string_view kChestBox = "box/box";
  static constexpr std::string_view kChestLabel = "box/Label";
  static constexpr std::array kWidgets = {
      kField,          kCenter,         kHeroPositions,  kHeroPosition0,   kHeroPosition1,  kHeroPosition2,
      kHeroPosition3,  kHeroPosition4,  kHeroPosition5,  kEnemyPositions,  kBossPosition,   kEnemyPosition0,
      kEnemyPosition1, kEnemyPosition2, kEnemyPosition3, kEnemyPosition4,  kEnemyPosition5, kEnemyRow,
      kJiubing0,       kJiubing1,       kTip,            kTipLabel,        kStartEffect,    kBackground,
      kFocusMarker,    kTombstone,      kRound,          kGold,            kGoldLabel,      kGoldIcon,
      kBones,          kBonesLabel,     kBonesIcon,      kStageBar,        kStageBarFill,   kStageBarMark,
      kStageBarLabel,  kSlimeBar,       kSlimeLabel,     kSlimeFill,       kRageLabel,      kPause,
      kSpeed,          kSpeedLabel,     kAuto,           kAutoLabel,       kItemGrid,       kHpPotions,
      kMpPotions,      kReviveStones,   kPanelTemplate,  kPanelName,       kPanelLeader,    kPanelHp,
      kPanelHpLabel,   kPanelMp,        kPanelMpLabel,   kPanelAttack,     kPanelHpPotion,  kPanelMpPotion,
      kPanelReviveStone, kPanelModel,   kPanelGrid,      kChest,           kChestBox,       kChestLabel};

  // Every run hand-over but the result takes the default of a run without screens (for
  // comparisons with headless runs); off by default.
  bool defaultChoices = false;

  using UILogicBase::Open;
  // Sets Battlelogic::mapID and opens the screen.
  void OpenMap(int mapID);
  // The set-up: the pause button, the per-frame action, the screen hook, then
  // Battlelogic::InitBattle and the head-up display (Battlelogic::AttachScreen with a
  // SceneBattleHudView).
  void Awake(UIBehaviourBase* ui) override;
  // The per-frame action: Battlelogic::Update.
  void Update();
  // Ends the run (Battlelogic::ClearBattle), drops the screen hook and closes the screen.
  void CloseBattle();
  // The controller's screen hook (see the class comment).
  void OpenBattleScreen(const std::string& name);
  // The chest's label after a roll of OpenBox: the heal or the mana it gave, else nothing.
  static std::string ChestText(int roll);

 private:
  // The phase tip (over the side that attacks, out of view otherwise) and the start banner.
  void ShowPhase(EBattleState state);
  void ShowStartBanner();
  // The stage bar and the slime bar for the run's stage and kill count.
  void ShowStage();
  // The elite's chest as the run holds it; a tap opens it.
  void ShowChest();
  void OpenChest();

  BattleUnitViews views_;
  int lastState_ = 0;
  int shownStage_ = -1;
  int shownKills_ = -1;
};
