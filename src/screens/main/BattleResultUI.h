#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "screens/main/BattleSettlement.h"
#include "ui/UIScreen.h"

// The battle result screen (EUILogicType 47), opened when a run ends. Its set-up settles the run
// (BattleSettlement: every grant, from the run state the battle controller leaves behind), saves
// the player state once, then counts the earnings up and pops the reward entries up one after
// another. In the run modes a rewarded video pays the run's gold and bones a second time; the
// continue button leaves the battle for the main screen. The main screen picks its tab from the
// run the controller still holds (the boss and slime records, the trial's map id 400).
class BattleResultUI : public UIScreen<BattleResultUI, EUILogicType::BattleResultUI> {
 public:
  // Widget paths below the screen root.
  static constexpr std::string_view kTitle = "info/title";
  static constexpr std::string_view kGold = "info/m1";
  static constexpr std::string_view kGoldLabel = "info/m1/Label";
  static constexpr std::string_view kBones = "info/m2";
  static constexpr std::string_view kBonesLabel = "info/m2/Label";
  static constexpr std::string_view kProgressLabel = "info/jinduLabel";
  static constexpr std::string_view kProgressBar = "info/bar";
  static constexpr std::string_view kRecord = "info/jilu";
  static constexpr std::string_view kMovie = "info/movie";
  static constexpr std::string_view kMovieLabel = "info/movie/Label";
  static constexpr std::string_view kContinue = "info/jixu";
  static constexpr std::string_view kItem = "info/item";
  static constexpr std::string_view kItemPicture = "info/item/Sprite";
  static constexpr std::string_view kItemDiamond = "info/item/diamond";
  static constexpr std::string_view kItemGold = "info/item/gold";
  static constexpr std::string_view kItemBone = "info/item/gutou";
  static constexpr std::string_view kItemLabel = "info/item/Label";
  static constexpr std::string_view kGrid = "info/Grid";
  static constexpr std::string_view kBoss = "info/kongjian";
  static constexpr std::string_view kBossLevel = "info/kongjian/level";
  static constexpr std::string_view kBossName = "info/kongjian/name";
  static constexpr std::string_view kBossBefore = "info/kongjian/funcbar/lastv";
  static constexpr std::string_view kBossLeft = "info/kongjian/funcbar/Foreground";
  static constexpr std::string_view kBossDamage = "info/kongjian/damage";
  static constexpr std::string_view kBossKilled = "info/kongjian/jisha";
  static constexpr std::string_view kTrial = "info/shilian";
  static constexpr std::string_view kTrialLabel = "info/shilian/Label";
  static constexpr std::string_view kTrialLayer = "info/shilian/layer";
  static constexpr std::array kWidgets = {
      kTitle,     kGold,       kGoldLabel,  kBones,    kBonesLabel, kProgressLabel, kProgressBar, kRecord,
      kMovie,     kMovieLabel, kContinue,   kItem,     kItemPicture, kItemDiamond,  kItemGold,    kItemBone,
      kItemLabel, kGrid,       kBoss,       kBossLevel, kBossName,  kBossBefore,    kBossLeft,    kBossDamage,
      kBossKilled, kTrial,     kTrialLabel, kTrialLayer};
  // The text id of the video button.
  static constexpr int kMovieText = 10082;

  // The set-up: settles and saves the run, then lays the result out.
  void Awake(UIBehaviourBase* ui) override;
  // The video button: a rewarded video with ADBack as its reward.
  void ShowMovie(engine::GameObject* button);
  // The video's reward: the run's gold and bones once more (once per result), saved at once.
  // The grant is made also when the screen was closed meanwhile.
  void ADBack();
  // The continue button: back to speed 1, the fade, the run stops; 0.4 s later the result and
  // the battle screens close and the main screen opens.
  void BattleEnd(engine::GameObject* button);

  // The last settlement (for the set-up and the tests).
  const BattleSettlement& Last() const { return settlement_; }

 private:
  // The doubling of one result: paid at most once, and only its own amounts.
  struct Doubling {
    int gold = 0;
    int bones = 0;
    bool paid = false;
  };

  void ShowRunPanel();
  void ShowBossPanel();
  void ShowTrialPanel();
  // A copy of the reward template in the grid, hidden at once and shown after its wait.
  void AddEntry(const BattleSettlement::Entry& entry);
  // The template's picture and icons for an entry.
  void ShowItem(engine::GameObject* item, const BattleSettlement::Entry& entry);
  void StartCount(std::string_view label, int target, int speed);
  void Pay(const std::shared_ptr<Doubling>& doubling);
  void OnDoubled(const Doubling& doubling);

  BattleSettlement settlement_;
  std::shared_ptr<Doubling> doubling_;
  bool ending_ = false;
};
