/*
 * Checks trial and slime-hunt rules twice: first as plain functions fed with tables of cases, then
 * through the real screens driven by simulated frames and taps. The screen tests open a screen
 * through its Instance(), step the fixture's bed until it is built, then compare the objects and
 * labels found by path with the data singletons. Those singletons and the game clock are shared
 * state, so a test sets the values it depends on before opening its screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "UiFixture.h"
#include "battle/Battlelogic.h"
#include "data/config/DataManager.h"
#include "data/save/BossData.h"
#include "data/save/GameClock.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "data/save/ShiLianData.h"
#include "data/text/Language.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Label.h"
#include "screens/heroes/HeroItemViews.h"
#include "screens/heroes/ShiLianHeroInfoUI.h"
#include "screens/heroes/ShiLianUI.h"
#include "screens/heroes/ShilaimuListUI.h"
#include "ui/AttemptsView.h"
#include "screens/heroes/SlimeHuntRules.h"
#include "screens/heroes/TrialRules.h"

namespace {

// Pinned time for the refill cases. It is far above every stampAgo, so a computed stamp cannot
// come out as 0, the value that means no refill is running.
constexpr int kNow = 500000000;

// ---- rules without the game --------------------------------------------------------------

TEST(TrialRules, TheLayerCarriesTheMaxMarkFromSixtyOn) {
  // 59 and 60 sit on either side of the switch; 100 shows that the real number is still printed
  // above it.
  const std::pair<int, std::string> cases[] = {
      {1, "层数:1"}, {59, "层数:59"}, {60, "层数:60(Max)"}, {100, "层数:100(Max)"}};
  for (const auto& [layer, text] : cases) EXPECT_EQ(TrialRules::LayerText(layer), text) << layer;
  EXPECT_EQ(TrialRules::TeamSkillText(0), "--");
}

TEST(SlimeListRules, ARowShowsItsLevelRewardAndLock) {
  // Level 3 with two kills gives 3 + 5 x 2 = 13 in every row, while the reward grows with the
  // index: index 2 gives (2 + 1) x 10000 = 30000.
  BossData record(600, 3, 0);
  record.killNum = 2;
  struct Case {
    int index, openIndex;
    std::string name, reward;
    bool locked;
  };
  // A row is locked only when its index is above openIndex, so 2 against 2 is open and 3 against 2
  // is locked.
  const Case cases[] = {
      {0, 0, "史莱姆Ⅰ", "x10000", false},
      {2, 2, "史莱姆Ⅲ", "x30000", false},
      {3, 2, "史莱姆Ⅳ", "x40000", true},
      {4, 2, "史莱姆Ⅴ", "x50000", true},
  };
  for (const Case& c : cases) {
    const SlimeHuntRules::Row row = SlimeHuntRules::RowFor(record, c.index, c.openIndex);
    EXPECT_EQ(row.name, c.name) << c.index;
    EXPECT_EQ(row.levelText, "Lv.13") << c.index;  // level + 5 x kills
    EXPECT_EQ(row.reward, c.reward) << c.index;
    EXPECT_EQ(row.locked, c.locked) << c.index;
  }
}

TEST(SlimeListRules, TheAttemptsRefillFromTheStoredStamp) {
  struct Case {
    const char* what;
    int times, stampAgo;
    std::string count;
    std::optional<int> stampAfterAgo;  // nothing: the stamp is 0
    bool refilling;
    int secondsLeft;
  };
  // Each full 600 s adds one attempt and the remainder carries over: 1250 s adds two, moves the
  // stamp to 50 s ago and leaves 600 - 50 = 550 s. Reaching six clears the stamp. A stamp in the
  // future adds nothing and is moved to now, so a whole period remains.
  const Case cases[] = {
      {"five and 1000 s: full, no clock", 5, 1000, "6/6", std::nullopt, false, 0},
      {"two and 1250 s: four, 550 s left", 2, 1250, "4/6", 50, true, 550},
      {"none within the period", 0, 10, "0/6", 10, true, 590},
      {"the clock set back", 3, -500, "3/6", 0, true, 600},
  };
  GameClock::SetNow(kNow);
  for (const Case& c : cases) {
    // Refill changes both arguments in place, so the cases work on local copies; the new stamp is
    // checked below.
    int times = c.times;
    int stamp = kNow - c.stampAgo;
    const AttemptsView::Attempts shown = AttemptsView::Refill(times, stamp);
    EXPECT_EQ(shown.count, c.count) << c.what;
    EXPECT_EQ(stamp, c.stampAfterAgo ? kNow - *c.stampAfterAgo : 0) << c.what;
    EXPECT_EQ(shown.refilling, c.refilling) << c.what;
    if (c.refilling) {
      EXPECT_EQ(shown.secondsLeft, c.secondsLeft) << c.what;
    }
  }
  // EXPECT failures do not leave the function, so the pinned clock is released even when a case
  // fails.
  GameClock::SetNow(std::nullopt);
}

// ---- the screens on the booted game ------------------------------------------------------

class TrialScreensTest : public UiFixture {
 public:
  void SetUp() override {
    engine::PlayerPrefs::SetInt("tapshiming", 100);  // a returning player: no agreement dialog
    UiFixture::SetUp();
  }
  void TearDown() override {
    GameClock::SetNow(std::nullopt);
    Battlelogic::Instance().ShilaimuData.reset();
    Battlelogic::Instance().mapID = 1;
  }
  // Steps at most 20 frames until the screen exists, then runs 0.3 s more for it to settle. The
  // second lookup means null is returned if it never came or has gone again.
  engine::GameObject* Built(const std::string& screen) {
    for (int i = 0; i < 20 && Screen(screen) == nullptr; ++i) bed.step();
    bed.run(0.3f);
    return Screen(screen);
  }
  engine::GameObject* Below(const std::string& screen, const std::string& path) {
    engine::GameObject* root = Screen(screen);
    engine::Transform* found = root != nullptr ? root->GetTransform()->Find(path) : nullptr;
    return found != nullptr ? found->GetGameObject() : nullptr;
  }
  // A missing object or label gives "(none)", so a wrong path cannot pass for an empty text.
  std::string Text(engine::GameObject* go) {
    auto* label = go != nullptr ? go->GetComponent<engine::ui::Label>() : nullptr;
    return label != nullptr ? label->Text() : "(none)";
  }
  // The live items and models a trial position holds.
  int Items(int position) {
    engine::GameObject* slot = Below("ShiLianUI", "info/teamGrid/" + std::to_string(position));
    int count = 0;
    if (slot == nullptr) return 0;
    // A destroyed child can still be listed under its parent, so it is left out; otherwise a
    // rebuilt slot could count both old and new item.
    for (auto& child : slot->GetTransform()->Children()) count += !child->IsDestroyed() && child->Name() == "hero";
    return count;
  }
  int Models(int position) {
    engine::GameObject* holder =
        HeroItemViews::LiveAt(Below("ShiLianUI", "info/teamGrid/" + std::to_string(position)), "hero/model");
    int count = 0;
    if (holder == nullptr) return 0;
    for (auto& child : holder->GetTransform()->Children()) count += !child->IsDestroyed();
    return count;
  }
  // Taps advance frames through the same bed as the tests, so input and screens share one
  // timeline.
  engine::ui::InputDriver driver{[this] { bed.step(); }};
};

TEST_F(TrialScreensTest, AnOpponentOrStartButtonIsFoundByItsHolderOrRow) {
  using engine::GameObject;
  GameObject* grid = GameObject::Create("teamGrid");
  GameObject* slot = GameObject::Create("4", grid->GetTransform());
  GameObject* item = GameObject::Create("hero", slot->GetTransform());
  // The position is the parent's name read as a number: the item hangs under "4". The grid has no
  // parent, hence -1.
  EXPECT_EQ(TrialRules::PositionOf(item), 4);
  EXPECT_EQ(TrialRules::PositionOf(slot), -1);  // "teamGrid" is no position
  EXPECT_EQ(TrialRules::PositionOf(grid), -1);
  EXPECT_EQ(TrialRules::PositionOf(nullptr), -1);

  GameObject* row = GameObject::Create("3");
  GameObject* button = GameObject::Create("Button", GameObject::Create("Sprite1", row->GetTransform())->GetTransform());
  GameObject* other = GameObject::Create("7");
  GameObject* farButton = GameObject::Create("Button", GameObject::Create("Sprite1", other->GetTransform())->GetTransform());
  // Here the number is two levels up: Button, Sprite1, then the row "3". Valid levels are 0 to 4,
  // so "7" is refused.
  EXPECT_EQ(SlimeHuntRules::LevelOf(button), 3);
  EXPECT_EQ(SlimeHuntRules::LevelOf(farButton), -1);  // only five levels
  EXPECT_EQ(SlimeHuntRules::LevelOf(row), -1);
  for (GameObject* go : {grid, row, other}) engine::Destroy(go);
}

// The re-roll used to leave the old opponents on screen: a tap opened the new hero at that place
// and the battle fought an unseen party. The list now follows the state at once.
TEST_F(TrialScreensTest, TheRerollRebuildsTheListAndATapOpensTheOpponentShown) {
  ShiLianUI::Instance().Open();
  ASSERT_NE(Built("ShiLianUI"), nullptr);
  ShiLianData& trial = ShiLianData::Instance();
  // A copy, not a reference: it keeps the old opponents alive, so a new one cannot reuse an old
  // address and make the pointer comparison below misleading.
  const auto before = trial.Herodatas;
  ShiLianUI::Instance().Reroll();
  bed.run(0.5f);
  ASSERT_NE(trial.Herodatas[0], before[0]);
  for (int p = 0; p < ShiLianData::kHeroCount; ++p) {
    const auto& hero = trial.Herodatas[static_cast<size_t>(p)];
    ASSERT_TRUE(hero);
    EXPECT_EQ(Items(p), 1) << p;
    EXPECT_EQ(Models(p), 1) << p;  // the old item's model went with it
    engine::GameObject* item = HeroItemViews::LiveAt(Below("ShiLianUI", "info/teamGrid/" + std::to_string(p)), "hero");
    EXPECT_EQ(Text(HeroItemViews::LiveAt(item, "name")), TrialRules::HeroLine(*hero)) << p;
    // The mark follows the hero's ID, not the position.
    EXPECT_EQ(HeroItemViews::LiveAt(item, "leader")->ActiveSelf(), hero->ID == trial.TeamLaderId) << p;
  }
  EXPECT_EQ(Text(Below("ShiLianUI", "info/teamskill/desc")), TrialRules::TeamSkillText(trial.TeamLaderId));

  ASSERT_TRUE(driver.Tap(HeroItemViews::LiveAt(Below("ShiLianUI", "info/teamGrid/2"), "hero")));
  ASSERT_NE(Built("ShiLianHeroInfoUI"), nullptr);
  // Compares pointers: the detail must hold the very record in the list, not an equal copy.
  EXPECT_EQ(ShiLianHeroInfoUI::Instance().hdata, trial.Herodatas[2]);
  EXPECT_EQ(Text(Below("ShiLianHeroInfoUI", "info/title")), trial.Herodatas[2]->heroConfig->Name);
  EXPECT_EQ(Errors(), 0);
}

// An opponent's detail counts its training as stored, above the row's maximum too, and leaves the
// record alone; its cards come from the trial's list.
TEST_F(TrialScreensTest, TheOpponentsAttributesCountTrainingUncappedAndTrialCards) {
  ShiLianData& trial = ShiLianData::Instance();
  std::shared_ptr<HeroData> hero = trial.Herodatas[0];
  ASSERT_TRUE(hero && hero->heroConfig);
  // Works on a copy, so clearing training and cards leaves the trial's own opponent as it was.
  HeroData bare = *hero;
  bare.TrainData = {};
  bare.EquipCardUID = {};
  const HeroRules::AttArray plain = ShiLianHeroInfoUI::TrialAtt(*hero->heroConfig, bare);
  bare.TrainData = {HeroRules::transMax[0] + 100, 0, 0, 0, 0};
  const HeroRules::AttArray trained = ShiLianHeroInfoUI::TrialAtt(*hero->heroConfig, bare);
  // Training entry 0 feeds attribute 1 one for one. With a cap the difference would stop at
  // transMax[0], 100 short.
  EXPECT_EQ(trained[1] - plain[1], HeroRules::transMax[0] + 100);
  EXPECT_EQ(bare.TrainData[0], HeroRules::transMax[0] + 100);

  // A trial card in slot 0 changes the sum; the same UID names no card of the player.
  auto card = std::make_shared<CardData>(1);
  card->UID = 9001;
  trial.EquipsList.push_back(card);
  // Training is cleared again so that any difference from plain comes from the card alone.
  bare.TrainData = {};
  bare.EquipCardUID = {9001, 0, 0, 0, 0};
  // Rules out the player's own items as the source of the change.
  EXPECT_FALSE(GameData::Instance().GetItemData(9001));
  EXPECT_NE(ShiLianHeroInfoUI::TrialAtt(*hero->heroConfig, bare), plain);
}

TEST_F(TrialScreensTest, WithoutAttemptsAHuntIsRefusedAndLockedLevelsHaveNoStart) {
  GameData& data = GameData::Instance();
  data.ShilaimuOpenIndex = 2;
  data.ShilaimuTimes = 0;
  // Stamping the present keeps the elapsed time under one period, so no attempt is refilled while
  // the test runs and the count stays at 0/6.
  data.ShilaimuTimesAddTime = GameClock::Now();
  ShilaimuListUI::Instance().Open();
  ASSERT_NE(Built("ShilaimuListUI"), nullptr);
  for (int level = 0; level < SlimeHuntRules::kLevels; ++level) {
    const std::string row = "info/ScrollView/Grid/" + std::to_string(level);
    EXPECT_EQ(Below("ShilaimuListUI", row + "/lock")->ActiveSelf(), level > 2) << level;
    EXPECT_EQ(Below("ShilaimuListUI", row + "/Sprite1")->ActiveSelf(), level <= 2) << level;
  }
  EXPECT_EQ(Text(Below("ShilaimuListUI", "info/time/num")), "0/6");
  EXPECT_TRUE(Below("ShilaimuListUI", "info/time/times")->ActiveSelf());

  // Level 0 is unlocked and has its button, so the refusal comes from the missing attempts and not
  // from a lock.
  ASSERT_TRUE(driver.Tap(Below("ShilaimuListUI", "info/ScrollView/Grid/0/Sprite1/Button")));
  // Gives a battle time to appear if the tap had wrongly started one.
  bed.run(1.0f);
  EXPECT_FALSE(Battlelogic::Instance().ShilaimuData);
  EXPECT_NE(Screen("ShilaimuListUI"), nullptr);
  EXPECT_EQ(Screen("BattleUI"), nullptr);
  EXPECT_EQ(data.ShilaimuTimes, 0);  // nothing is taken here
}

}  // namespace
