/*
 * Checks the activity hub, the boss list, the info tip and the enemy panel at two levels. The
 * first tests call rule functions directly with tables of inputs and expected results, with no
 * screen built. The later ones open the real screens through a fixture, tap their buttons, run
 * frames and read labels, active flags and log lines back from the object tree. Both levels share
 * process-wide state: the clock override, the save data and the battle singleton. A test therefore
 * sets what it depends on before opening a screen, and the clock and battle values are put back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "UiFixture.h"
#include "battle/BUnitbase.h"
#include "battle/Battlelogic.h"
#include "battle/EAttID.h"
#include "core/resources/FilePath.h"
#include "data/save/BossData.h"
#include "data/save/GameClock.h"
#include "data/text/Language.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "screens/main/ActivityUI.h"
#include "screens/main/BossListUI.h"
#include "screens/main/InfoTipUI.h"
#include "screens/main/MainScriptCommands.h"
#include "screens/main/MainUI.h"
#include "screens/main/MonsterTipUI.h"
#include "ui/UIBehaviourBase.h"
#include "screens/main/EnemyInfoRules.h"
#include "screens/main/ActivityRules.h"
#include "screens/main/BossListRules.h"

namespace {

// A fixed present for the tests that depend on time. Stamps are written as offsets from it, so the
// expected seconds are exact and do not depend on how long a test takes.
constexpr int kNow = 500000000;

// ---- rules without the game --------------------------------------------------------------

TEST(ActivityRules, TheNextBossPictureNeverRepeatsTheCurrentOne) {
  struct Case {
    int current, draw, next;
  };
  // A draw that differs from the current picture is taken as it is (1 with draw 3 gives 3). A draw
  // equal to it moves on by one and wraps after the fourth, so 2 with draw 2 gives 3 and 4 with
  // draw 4 gives 1.
  const Case cases[] = {{4, 4, 1}, {2, 2, 3}, {1, 1, 2}, {1, 3, 3}, {3, 1, 1}, {4, 2, 2}};
  for (const Case& c : cases) EXPECT_EQ(ActivityRules::NextPicture(c.current, c.draw), c.next) << c.current << " " << c.draw;
}

TEST(BossListRules, TheAttemptsRefillByTheStoredStamp) {
  struct Case {
    const char* what;
    int times, stampAgo;  // the stamp as seconds before now (negative: after now)
    bool stampIsZero;
    std::string count;
    int stampAfterAgo;  // the stamp afterwards as seconds before now
    bool stampAfterZero, refilling;
    int secondsLeft;
  };
  // A period is 600 s and the stock holds six. A stamp 1000 s old pays one attempt and moves
  // forward by 600 s, so the remaining 400 s still count and 200 s are left. At 5 attempts, 1300 s
  // would pay two, but one fills the stock and the stamp becomes 0. A stamp in the future is set
  // to now, which starts a whole period again.
  const Case cases[] = {
      {"one period and 400 s", 3, 1000, false, "4/6", 400, false, true, 200},
      {"the stock fills", 5, 1300, false, "6/6", 0, true, false, 500},
      {"full with no clock", 6, 0, true, "6/6", 0, true, false, 600},
      {"the clock went back", 2, -300, false, "2/6", 0, false, true, 600},
      {"within the period", 0, 599, false, "0/6", 599, false, true, 1},
      {"exactly one period", 0, 600, false, "1/6", 0, false, true, 600},
  };
  GameClock::SetNow(kNow);
  for (const Case& c : cases) {
    // Local copies, because the call updates the stamp in place and the checks below read it
    // afterwards.
    int times = c.times;
    int stamp = c.stampIsZero ? 0 : kNow - c.stampAgo;
    const BossListRules::Attempts shown = BossListRules::RefillAttempts(times, stamp);
    EXPECT_EQ(shown.count, c.count) << c.what;
    EXPECT_EQ(stamp, c.stampAfterZero ? 0 : kNow - c.stampAfterAgo) << c.what;
    EXPECT_EQ(shown.refilling, c.refilling) << c.what;
    // With a full stock there is no countdown to show, so the secondsLeft values of those two
    // cases are not compared.
    if (c.refilling) {
      EXPECT_EQ(shown.secondsLeft, c.secondsLeft) << c.what;
    }
  }
  // These plain tests have no tear-down, so the override is removed here. The checks above are
  // EXPECTs, which do not leave the test early, so a failed one still reaches this line.
  GameClock::SetNow(std::nullopt);
}

TEST(BossListRules, ARowShowsItsLevelRewardsCoolDownAndLock) {
  GameClock::SetNow(kNow);
  const std::array<int, 6> diamonds = {100, 150, 200, 250, 300, 400};
  const std::array<int, 6> cards = {1, 2, 3, 4, 5, 6};
  // The arguments are the id, the base level and the index into the reward tables. Index 0 gives
  // x100 and x1 below, and the two kills set next raise the shown level from 10 to 20.
  BossData boss(1101, 10, 0);
  boss.killNum = 2;
  // The pause after a kill lasts 1800 s. With 5 s left the row still reports the remaining time,
  // but coolingDown is already false; at 10 s it is true.
  boss.killTime = kNow - 1795;  // 5 s of the pause left
  boss.HP = 100;
  BossListRules::Row row = BossListRules::RowFor(boss, true, diamonds, cards);
  EXPECT_EQ(row.levelText, "Lv.20");
  EXPECT_EQ(row.diamonds, "x100");
  EXPECT_EQ(row.cards, "x1");
  EXPECT_EQ(row.picture, "b1");
  EXPECT_EQ(row.coolDown, 5);
  EXPECT_FALSE(row.coolingDown);
  EXPECT_FALSE(row.locked);

  boss.killTime = kNow - 1790;  // 10 s left: the countdown shows
  row = BossListRules::RowFor(boss, true, diamonds, cards);
  EXPECT_TRUE(row.coolingDown);
  EXPECT_EQ(row.coolDown, 10);
  row = BossListRules::RowFor(boss, false, diamonds, cards);  // a locked boss shows only its lock
  EXPECT_TRUE(row.locked);
  EXPECT_FALSE(row.coolingDown);

  // The tables have six entries, so index 9 must be caught before the lookup. The row then shows
  // zero rewards instead of reading past the arrays.
  BossData damaged(1000, 60, 9);  // an index outside the reward tables
  row = BossListRules::RowFor(damaged, true, diamonds, cards);
  EXPECT_EQ(row.diamonds, "x0");
  EXPECT_EQ(row.cards, "x0");
  GameClock::SetNow(std::nullopt);
}

// The maximum L x (L + 60) x (L + 61) + 1000 leaves the int range from about level 1270; the
// battle's boss then has the int range's largest maximum, and its bar on the list is read
// against that same maximum (a boss at full hit points shows a full bar), always within 0..1.
TEST(BossListRules, TheHitPointBarHoldsForEveryLevel) {
  const long long intMax = std::numeric_limits<int>::max();
  struct Case {
    long long hp, level;
    double share;
  };
  // At level 1 the maximum is 1 x 61 x 62 + 1000 = 4782, the divisor of the first case. At level
  // 2000 the product is about 8.5 billion, so the maximum is held at intMax and half of that reads
  // 0.5. Level -100 gives -156000 + 1000, a negative maximum, and the share is 0.
  const Case cases[] = {
      {1000, 1, 1000.0 / 4782},
      {4782, 1, 1},
      {intMax, 2000, 1},
      {intMax / 2, 2000, 0.5},
      {intMax, intMax + 5 * intMax, 1},
      {1000, intMax + 5 * intMax, 1000.0 / intMax},
      {-5, 10, 0},
      {1000, -100, 0},  // a damaged level whose formula is negative
      {intMax, 1, 1},   // more than the maximum
  };
  for (const Case& c : cases) {
    const float share = BossData::HitPointShare(c.hp, c.level);
    EXPECT_TRUE(std::isfinite(share));
    EXPECT_NEAR(share, c.share, 1e-6) << c.hp << " at level " << c.level;
    // The battle's boss of that level: its maximum is the one the bar is read against.
    if (c.level >= 0 && c.level <= std::numeric_limits<int>::max() && c.hp >= 0 && c.hp <= intMax) {
      // The condition above keeps both casts within int. Four of the nine cases, those with a
      // negative value or a level beyond int, are therefore checked through HitPointShare alone.
      BossData boss(2001, static_cast<int>(c.level), 0);
      boss.HP = static_cast<int>(c.hp);
      EXPECT_FLOAT_EQ(boss.GetHossHpBarValue(), share) << c.hp << " at level " << c.level;
      // The reward tables may be empty here because only the bar is compared.
      EXPECT_FLOAT_EQ(BossListRules::RowFor(boss, true, {}, {}).bar, share);
    }
  }
}

TEST(InfoTipRules, EveryHundredOfTheArenaTipReadsHundredAndFifty) {
  // The replacement works on the characters and not on whole numbers: each "100" becomes "150"
  // wherever it stands, which is why "1000" reads "1500".
  const std::pair<std::string, std::string> cases[] = {
      {"通关100层, 每100层一个Boss", "通关150层, 每150层一个Boss"},
      {"no number here", "no number here"},
      {"100", "150"},
      {"1000", "1500"},
      {"", ""},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(InfoTipUI::ArenaText(text), shown) << text;
}

TEST(MonsterTipRules, SkillGroupsAndTheLevelLine) {
  EXPECT_EQ(EnemyInfoRules::GroupFor(0), EnemyInfoRules::SkillGroup::None);
  EXPECT_EQ(EnemyInfoRules::GroupFor(1), EnemyInfoRules::SkillGroup::One);
  EXPECT_EQ(EnemyInfoRules::GroupFor(2), EnemyInfoRules::SkillGroup::Two);
  // Two is the largest group, so three skills use the same one as two.
  EXPECT_EQ(EnemyInfoRules::GroupFor(3), EnemyInfoRules::SkillGroup::Two);
  EXPECT_EQ(EnemyInfoRules::LevelText(true, 12), "Boss");
  EXPECT_EQ(EnemyInfoRules::LevelText(false, 12), "Lv.12");
  // 1500 keeps its digits and gets a separator, while 25000 is shortened to thousands with one
  // decimal.
  EXPECT_EQ(EnemyInfoRules::HitPointText(1500, 25000), "1,500/25.0K");
}

// ---- the screens on the booted game ------------------------------------------------------

class ActivityScreensTest : public UiFixture {
 public:
  void SetUp() override {
    // Written before the base set-up so that the value is already there when that set-up runs.
    engine::PlayerPrefs::SetInt("tapshiming", 100);
    UiFixture::SetUp();
  }
  void TearDown() override {
    // The clock, the chosen boss and the map number outlive a test. They are put back here, which
    // also happens after a failed ASSERT has ended the test early.
    GameClock::SetNow(std::nullopt);
    Battlelogic::Instance().KongjianBossData.reset();
    Battlelogic::Instance().mapID = 1;
  }
  engine::GameObject* Built(const std::string& screen) {
    // A screen may take several frames to appear. The wait ends after 20 frames, so a screen that
    // does not come gives null instead of a hang, and the extra step gives a new screen one more
    // frame before its nodes are read.
    for (int i = 0; i < 20 && Screen(screen) == nullptr; ++i) bed.step();
    bed.step();
    return Screen(screen);
  }
  engine::GameObject* Below(const std::string& screen, const std::string& path) {
    engine::GameObject* root = Screen(screen);
    engine::Transform* child = root != nullptr ? root->GetTransform()->Find(path) : nullptr;
    // Null when the screen or the path is missing. Tests that call straight through the result
    // rely on the path being there.
    return child != nullptr ? child->GetGameObject() : nullptr;
  }
  std::string Text(const std::string& screen, const std::string& path) {
    engine::GameObject* go = Below(screen, path);
    auto* label = go != nullptr ? go->GetComponent<engine::ui::Label>() : nullptr;
    // The marker keeps a missing node or label apart from a label whose text is empty.
    return label != nullptr ? label->Text() : "(none)";
  }
  std::string LastToast() {
    engine::GameObject* layer = Tip("PopWordUI");
    std::string text;
    if (layer == nullptr) return text;
    for (auto& child : layer->GetTransform()->Children()) {
      if (child->Name() != "word_item(Clone)") continue;
      // Each match overwrites the one before, so the last toast in child order is returned, or an
      // empty string when there is none.
      if (auto* label = child->GetComponentInChildren<engine::ui::Label>(true)) text = label->Text();
    }
    return text;
  }
  // A failed ASSERT returns from this helper but not from the test that called it, which then runs
  // on with the old progress.
  void Party(int stage, int heroes) { ASSERT_EQ(MainScriptCommands::SetProgress(stage, heroes), ""); }
  // A screen asked for a moment ago may still be loading, so one pending request counts as well as
  // a built screen.
  bool Requested(const std::string& screen) { return Screen(screen) != nullptr || Pending(screen) == 1; }
};

TEST_F(ActivityScreensTest, TheEntriesOpenByTheirUnlockRules) {
  const std::string stage1 = Language::GetLanguage(Language::tongguanfuben1kaiqi);
  const std::string stage2 = Language::GetLanguage(Language::tongguanfuben2kaiqi);
  const std::string stage3 = Language::tongguanfuben3kaiqi;
  const std::string party = Language::GetLanguage(Language::duiwurenshubuzu6ren);
  // If two of these texts were equal, the table below could not tell which rule had refused.
  ASSERT_NE(stage1, stage2);
  ASSERT_NE(stage1, party);
  struct Case {
    int stage, heroes;
    std::array<std::string, 4> refusals;  // arena, boss, slime, trial; "" opens
  };
  // The stage rule comes before the party rule: stage 1 with one hero still gives the stage texts.
  // Once the stage is enough, fewer than four heroes gives the party text. The arena opens from
  // stage 2 and the boss list from stage 3, while the other two are still closed at stage 3 and
  // open at 5.
  const Case cases[] = {
      {3, 4, {"", "", stage3, stage3}},
      {1, 6, {stage1, stage2, stage3, stage3}},
      {1, 1, {stage1, stage2, stage3, stage3}},
      {2, 4, {"", stage2, stage3, stage3}},
      {5, 3, {party, party, party, party}},
      {5, 4, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    for (int entry = 1; entry <= 4; ++entry) {
      const auto refusal = ActivityRules::Refusal(entry, c.stage, c.heroes);
      EXPECT_EQ(refusal.value_or(""), c.refusals[static_cast<size_t>(entry - 1)])
          << "stage " << c.stage << ", " << c.heroes << " heroes, entry " << entry;
    }
  }
  // A number outside the four entries is not refused, even at stage 1 with no heroes.
  EXPECT_FALSE(ActivityRules::Refusal(7, 1, 0).has_value());
}

TEST_F(ActivityScreensTest, ThePageSelectsRefusesAndOpensTheBossList) {
  // At this progress the boss list opens but the third entry is refused, so one party covers both
  // outcomes.
  Party(3, 4);
  ActivityUI& hub = ActivityUI::Instance();
  hub.Show();
  ASSERT_NE(Built("ActivityUI"), nullptr);
  EXPECT_EQ(hub.selectIndex, 1);
  EXPECT_EQ(Text("ActivityUI", "info/item1/num"),
            Language::GetLanguage(Language::zuigaojilu) + ":" + std::to_string(GameData::Instance().JingjiChangNum));
  // The selection is shown by moving one marker under the chosen item, so its parent tells which
  // item is selected.
  EXPECT_EQ(hub.selectTrans.Get()->Parent()->GetGameObject()->Name(), "item1");

  ASSERT_TRUE(bed.tap(std::string(kLayer) + "ActivityUI/info/item3"));
  EXPECT_EQ(hub.selectIndex, 3);
  EXPECT_EQ(hub.selectTrans.Get()->Parent()->GetGameObject()->Name(), "item3");
  EXPECT_FALSE(Requested("ShilaimuListUI"));  // a selection alone opens nothing
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "ActivityUI/info/play/Button"));
  bed.step();
  EXPECT_EQ(LastToast(), Language::tongguanfuben3kaiqi);
  EXPECT_FALSE(Requested("ShilaimuListUI"));
  EXPECT_EQ(hub.selectIndex, 3);  // the selection stays

  ASSERT_TRUE(bed.tap(std::string(kLayer) + "ActivityUI/info/item2"));
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "ActivityUI/info/play/Button"));
  EXPECT_NE(Built("BossListUI"), nullptr);

  hub.Hide();
  // Hiding switches the screen off but keeps its object, and the next Show switches it on again.
  EXPECT_FALSE(Screen("ActivityUI")->ActiveSelf());
  hub.Show();
  EXPECT_TRUE(Screen("ActivityUI")->ActiveSelf());
}

TEST_F(ActivityScreensTest, TheBossPictureChangesEveryThreeSecondsToAnotherBoss) {
  ActivityUI& hub = ActivityUI::Instance();
  hub.Show();
  ASSERT_NE(Built("ActivityUI"), nullptr);
  auto picture = [&](const char* path) { return Below("ActivityUI", path)->GetComponent<engine::ui::Sprite>()->spriteName; };
  EXPECT_EQ(picture("info/item2/s1"), "boss" + std::to_string(hub.kongjianindex));
  for (int change = 0; change < 12; ++change) {
    const int shown = hub.kongjianindex;
    // The change comes at 3 s: 2.9 s is too early and 0.2 s more passes it. Every round overshoots
    // by 0.1 s, so the timer has to start again from zero; if the excess were carried over, a
    // later round would change within its first 2.9 s.
    hub.Step(2.9f);
    EXPECT_EQ(hub.kongjianindex, shown);
    hub.Step(0.2f);
    EXPECT_NE(hub.kongjianindex, shown);
    // After a change s1 holds the picture that was showing and s2 the new one.
    EXPECT_EQ(picture("info/item2/s1"), "boss" + std::to_string(shown));
    EXPECT_EQ(picture("info/item2/s2"), "boss" + std::to_string(hub.kongjianindex));
  }
}

TEST_F(ActivityScreensTest, TheArenaLaunchSavesFadesAndStartsMapOneHundred) {
  Party(3, 4);
  ActivityUI& hub = ActivityUI::Instance();
  hub.Show();
  ASSERT_NE(Built("ActivityUI"), nullptr);
  // No item is tapped first, because the arena is selected when the page opens.
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "ActivityUI/info/play/Button"));
  EXPECT_TRUE(std::filesystem::exists(FilePath::GetDataFilePath(GameData::FileName)));
  EXPECT_NE(Tip("ChangeDayEffectUI"), nullptr);
  EXPECT_TRUE(MainUI::Instance().IsBuilt());  // not before 0.4 s
  // The one launch of every mode: a second start while this one is under way is refused.
  bed.run(0.2f);
  // 0.2 s in, the first launch is still waiting out its 0.4 s. The direct call bypasses the
  // button, so the refusal has to come from the launch itself.
  hub.GotoJingjichang();
  EXPECT_EQ(bed.log().Count("BattleLaunch: a launch is under way; map 100 refused"), 1);
  bed.run(0.5f);
  // The refusal line has other words after the colon and is not counted here. A count of one shows
  // that the refused start was not kept for later.
  EXPECT_EQ(bed.log().Count("BattleLaunch: map 100"), 1);
  EXPECT_EQ(Battlelogic::Instance().mapID, 100);
  EXPECT_FALSE(MainUI::Instance().IsBuilt());
  EXPECT_EQ(ScreenCount("ActivityUI"), 0);
  EXPECT_TRUE(Requested("BattleUI"));
}

TEST_F(ActivityScreensTest, TheBossListShowsItsOwnRowsAndTheAttempts) {
  GameClock::SetNow(kNow);
  GameData& data = GameData::Instance();
  // Three attempts and a stamp 1000 s old: opening the list pays one, hence "4/6" below, and
  // writes the stamp back to the save as 400 s ago.
  data.BossTimes = 3;
  data.BossTimesAddTime = kNow - 1000;
  // Another screen with an active "info/item" is open: the list takes its own template. (A bare
  // object tree: a real screen's own set-up may hide its template.)
  engine::GameObject* other = engine::GameObject::Create("CardUI", bed.find("/UIRoot_uipkg/Camera/UIParent")->GetTransform());
  engine::GameObject* otherInfo = engine::GameObject::Create("info", other->GetTransform());
  engine::GameObject* otherItem = engine::GameObject::Create("item", otherInfo->GetTransform());
  // The other template gets exactly one child, so the child count of 1 checked below shows that
  // the list put nothing into it.
  engine::GameObject::Create("name", otherItem->GetTransform())->AddComponent<engine::ui::Label>();
  BossListUI::Instance().Open();
  ASSERT_NE(Built("BossListUI"), nullptr);

  engine::GameObject* grid = Below("BossListUI", "info/ScrollView/Grid");
  // There is one row per boss in the save, and each row node is named by its boss id, which is how
  // the paths below find it.
  ASSERT_EQ(grid->GetTransform()->ChildCount(), static_cast<int>(data.BossList.size()));
  EXPECT_EQ(grid->GetTransform()->Children()[0]->Name(), "1101");
  EXPECT_NE(grid->GetTransform()->Find("1101/Sprite1/Button"), nullptr);
  EXPECT_FALSE(Below("BossListUI", "info/item")->ActiveSelf());
  EXPECT_TRUE(Below("CardUI", "info/item")->ActiveSelf());  // the other screen's node is left alone
  EXPECT_EQ(Below("CardUI", "info/item")->GetTransform()->ChildCount(), 1);

  EXPECT_EQ(Text("BossListUI", "info/time/num"), "4/6");
  EXPECT_EQ(data.BossTimesAddTime, kNow - 400);
  EXPECT_TRUE(Below("BossListUI", "info/time/times")->ActiveSelf());
  EXPECT_TRUE(Below("BossListUI", "info/time/timetip")->ActiveSelf());
  EXPECT_EQ(Text("BossListUI", "info/ScrollView/Grid/1101/level"), "Lv.10");
  EXPECT_TRUE(Below("BossListUI", "info/ScrollView/Grid/1102/lock")->ActiveSelf());
  EXPECT_FALSE(Below("BossListUI", "info/ScrollView/Grid/1102/Sprite1")->ActiveSelf());
  EXPECT_FALSE(Below("BossListUI", "info/ScrollView/Grid/1102/funcbar")->ActiveSelf());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ActivityScreensTest, TheFightButtonRefusesWithoutAttemptsAndElseLaunchesTheBoss) {
  Party(3, 4);  // the hub opens the list for a party of four on a save past map 2
  GameData& data = GameData::Instance();
  GameClock::SetNow(kNow);
  data.BossTimes = 0;
  // 10 s is far below the refill period, so opening the list leaves the attempts at zero.
  data.BossTimesAddTime = kNow - 10;
  BossListUI::Instance().Open();
  ASSERT_NE(Built("BossListUI"), nullptr);
  const std::string fight = std::string(kLayer) + "BossListUI/info/ScrollView/Grid/1101/Sprite1/Button";
  ASSERT_TRUE(bed.tap(fight));
  bed.step();
  EXPECT_EQ(LastToast(), Language::GetLanguage(Language::cishubuzu));
  // Runs past the 0.4 s launch delay, so a launch started in spite of the toast would show in the
  // next two checks.
  bed.run(0.5f);
  EXPECT_EQ(Battlelogic::Instance().KongjianBossData, nullptr);
  EXPECT_TRUE(MainUI::Instance().IsBuilt());

  // The list stays open and is not refreshed. The tap must therefore check the attempts in the
  // save and not the number on screen.
  data.BossTimes = 3;
  ASSERT_TRUE(bed.tap(fight));
  ASSERT_NE(Battlelogic::Instance().KongjianBossData, nullptr);
  EXPECT_EQ(Battlelogic::Instance().KongjianBossData->ID, 1101);
  bed.run(1.0f);  // the launch after 0.4 s, then the list's fade-out
  EXPECT_EQ(Battlelogic::Instance().mapID, 200);
  EXPECT_FALSE(MainUI::Instance().IsBuilt());
  EXPECT_EQ(ScreenCount("BossListUI"), 0);
  EXPECT_TRUE(Requested("BattleUI"));
  EXPECT_EQ(data.BossTimes, 3);  // the result spends the attempt, not the launch
}

TEST_F(ActivityScreensTest, TheInfoTipShowsItsTextAndClosesOnTheBackdrop) {
  InfoTipUI::Instance().Open(1);
  ASSERT_NE(Built("InfoTipUI"), nullptr);
  EXPECT_TRUE(Below("InfoTipUI", "info/des1")->ActiveSelf());
  EXPECT_FALSE(Below("InfoTipUI", "info/des2")->ActiveSelf());
  EXPECT_EQ(Text("InfoTipUI", "info/des1"), InfoTipUI::ArenaText(Language::GetLanguage(10120)));
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "InfoTipUI/bg"));
  // The backdrop goes off with the tap, while the screen itself is removed later, within the 0.6 s
  // run below.
  EXPECT_FALSE(Below("InfoTipUI", "bg")->ActiveSelf());
  bed.run(0.6f);
  EXPECT_EQ(ScreenCount("InfoTipUI"), 0);

  InfoTipUI::Instance().Open(3);  // an unknown tip: empty, and it still closes
  ASSERT_NE(Built("InfoTipUI"), nullptr);
  EXPECT_FALSE(Below("InfoTipUI", "info/des1")->ActiveSelf());
  EXPECT_FALSE(Below("InfoTipUI", "info/des2")->ActiveSelf());
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "InfoTipUI/bg"));
  bed.run(0.6f);
  EXPECT_EQ(ScreenCount("InfoTipUI"), 0);
}

TEST_F(ActivityScreensTest, TheEnemyPanelFollowsItsEnemyAndOutlivesIt) {
  auto boss = std::make_shared<BUnitbase>();
  boss->baseAtt[EAID_MaxHP] = 25000;
  boss->baseAtt[EAID_Attack] = 120;
  boss->SetHP(1500);
  boss->bBoss = true;
  boss->Level = 9;
  MonsterTipUI::Instance().Open(boss);
  ASSERT_NE(Built("MonsterTipUI"), nullptr);
  EXPECT_EQ(Text("MonsterTipUI", "info/att/1"), "1,500/25.0K");
  EXPECT_EQ(Text("MonsterTipUI", "info/att/2"), "120");
  EXPECT_EQ(Text("MonsterTipUI", "info/name/level"), "Boss");
  EXPECT_TRUE(Below("MonsterTipUI", "info/funcbar/boss")->ActiveSelf());
  EXPECT_FLOAT_EQ(Below("MonsterTipUI", "info/name")->GetComponent<engine::ui::Label>()->color.g, 0);
  EXPECT_FALSE(Below("MonsterTipUI", "info/skill")->ActiveSelf());  // no skills: neither group
  EXPECT_FALSE(Below("MonsterTipUI", "info/skill1")->ActiveSelf());

  boss->SetHP(0);
  // The open panel reads its enemy again as frames pass, so the new hit points show without
  // another Open. At zero it drops its update callback and stops following.
  bed.step(2);
  auto* bar = Below("MonsterTipUI", "info/funcbar")->GetComponent<engine::ui::Slider>();
  EXPECT_FLOAT_EQ(bar->Value(), 0);
  EXPECT_EQ(Text("MonsterTipUI", "info/att/1"), "0/25.0K");
  EXPECT_FALSE(static_cast<bool>(Screen("MonsterTipUI")->GetComponent<UIBehaviourBase>()->UpdateAction));

  auto normal = std::make_shared<BUnitbase>();
  normal->baseAtt[EAID_MaxHP] = 100;
  normal->SetHP(100);
  normal->Level = 4;
  MonsterTipUI::Instance().CloseUI();
  // Lets the first panel finish closing, so that the checks below read the one opened for the
  // second enemy.
  bed.run(0.6f);
  MonsterTipUI::Instance().Open(normal);
  ASSERT_NE(Built("MonsterTipUI"), nullptr);
  EXPECT_EQ(Text("MonsterTipUI", "info/name/level"), "Lv.4");
  normal.reset();  // the battle released it
  // This enemy still had all its hit points, so the panel had not stopped following it by the zero
  // rule. The frames after the release must pass without an error in the log.
  bed.step(3);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
