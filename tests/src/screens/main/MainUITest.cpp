/*
 * Checks the main screen in two layers: the functions of MainScreenRules run against tables of
 * cases, then fixtures drive the built screen with taps and frame steps. The screen comes up while
 * the fixture is being set up, so stored preferences have to be in place before that. Screens
 * appear and go over several frames, which is why the helpers step the bed until a screen is there
 * or gone. Battle data, preferences and the age-check kit live outside the screen: they choose
 * what a build opens with, and tests set them before a rebuild.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "battle/Battlelogic.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screens/main/MainUI.h"
#include "screens/main/XieyiUI.h"
#include "sdk/AgeCheckKit.h"
#include "services/AdMediationManager.h"
#include "services/AnalyticsBridge.h"
#include "ui/UILogicManager.h"
#include "screens/main/MainScreenRules.h"

namespace {

// ---- rules ------------------------------------------------------------------------------

TEST(MainUIRules, TheTabBarLaysOutAroundTheChosenTab) {
  struct Case {
    int chosen;
    std::array<float, 5> x;
  };
  // The chosen tab is 198 wide and the others 138, so the bar spans 4 * 138 + 198 = 750, from -375
  // to 375. The x values are centres: neighbours of normal width lie 138 apart, and next to the
  // chosen tab the distance is 69 + 99 = 168. With tab 1 chosen, its centre is -375 + 99 = -276
  // and the next one is -276 + 168 = -108.
  const Case cases[] = {
      {1, {-276, -108, 30, 168, 306}},
      {2, {-306, -138, 30, 168, 306}},
      {3, {-306, -168, 0, 168, 306}},
      {4, {-306, -168, -30, 138, 306}},
      {5, {-306, -168, -30, 108, 276}},
  };
  for (const Case& c : cases) {
    const auto bar = MainScreenRules::TabBarLayout(c.chosen);
    for (int n = 1; n <= 5; ++n) {
      // Tabs count from 1, as their object names do, while the layout array counts from 0.
      const MainScreenRules::TabLook& look = bar[static_cast<size_t>(n - 1)];
      SCOPED_TRACE("chosen " + std::to_string(c.chosen) + ", tab " + std::to_string(n));
      EXPECT_FLOAT_EQ(look.x, c.x[static_cast<size_t>(n - 1)]);
      const bool chosen = n == c.chosen;
      EXPECT_EQ(look.width, chosen ? 198 : 138);
      EXPECT_EQ(look.buttonHeight, chosen ? 90 : 80);
      EXPECT_EQ(look.labelShown, chosen);
      EXPECT_FLOAT_EQ(look.iconY, chosen ? 72 : 42);
      EXPECT_EQ(look.buttonSprite, chosen ? "c10" : "c1");
      EXPECT_EQ(look.tabSprite, chosen ? "c24" : "c15");
    }
  }
}

TEST(MainUIRules, TheStartTabFollowsTheLastBattle) {
  using List = MainScreenRules::StartList;
  struct Case {
    const char* what;
    bool boss, slime;
    int map;
    int tab;
    List list;
    // Set when the build has to put the battle map back to 1; in the table that is the trial
    // alone.
    bool reset;
  };
  // The order of precedence is boss data, slime data, then the map number. With both kinds of data
  // and map 400 the boss list wins, and the trial's map reset is dropped with it. Map 200 without
  // boss data is not enough for tab 5 and falls back to the stage map.
  const Case cases[] = {
      {"start-up", false, false, 1, 3, List::StageMap, false},
      {"an adventure map", false, false, 7, 3, List::StageMap, false},
      {"the arena", false, false, 100, 3, List::StageMap, false},
      {"a boss challenge", true, false, 200, 5, List::BossList, false},
      {"a slime hunt", false, true, 300, 5, List::SlimeList, false},
      {"a trial", false, false, 400, 5, List::Trial, true},
      {"boss data wins over slime data", true, true, 400, 5, List::BossList, false},
      {"map 200 without its boss", false, false, 200, 3, List::StageMap, false},
  };
  for (const Case& c : cases) {
    const MainScreenRules::StartTab start = MainScreenRules::ChooseStartTab(c.boss, c.slime, c.map);
    EXPECT_EQ(start.tab, c.tab) << c.what;
    EXPECT_EQ(start.list, c.list) << c.what;
    EXPECT_EQ(start.resetMap, c.reset) << c.what;
  }
}

TEST(MainUIRules, TheGateStepAndTheKitOutcomes) {
  using Gate = MainScreenRules::GateStep;
  // Just the exact values 0 and 1 have a step of their own. Other stored numbers, negative ones
  // and the kit code 9002 included, attach the services without asking or starting the kit.
  const std::pair<int, Gate> gates[] = {{0, Gate::AskAgreement},   {1, Gate::StartKitAndAttach},
                                        {100, Gate::AttachOnly},    {2, Gate::AttachOnly},
                                        {-1, Gate::AttachOnly},     {9002, Gate::AttachOnly}};
  for (const auto& [stored, step] : gates) EXPECT_EQ(MainScreenRules::GateFor(stored), step) << stored;

  using Kit = MainScreenRules::KitOutcome;
  // Three codes hold the player back; the rest count as a pass. The sign matters: 1050 quits,
  // -1050 passes.
  const std::pair<int, Kit> codes[] = {{9002, Kit::AskRealNameAgain}, {1050, Kit::QuitTimeLimit},
                                       {1030, Kit::QuitBlocked},      {500, Kit::Pass},
                                       {0, Kit::Pass},                {-1050, Kit::Pass}};
  for (const auto& [code, outcome] : codes) EXPECT_EQ(MainScreenRules::KitOutcomeFor(code), outcome) << code;
}

TEST(MainUIRules, TheGuideMarkerPointsAtWhatANewPlayerNeeds) {
  struct Case {
    size_t heroes;
    int party;
    int guide;
  };
  // The hero count is looked at first: {1, 1} gives marker 1 although its party is below two as
  // well. From two heroes on, a party of 0 or 1 gives marker 2, and a party of 2 ends the guide.
  const Case cases[] = {{0, 0, 1}, {1, 1, 1}, {2, 1, 2}, {2, 0, 2}, {2, 2, 0}, {9, 6, 0}};
  for (const Case& c : cases) EXPECT_EQ(MainScreenRules::GuideFor(c.heroes, c.party), c.guide) << c.heroes << " " << c.party;
}

// ---- the screen -------------------------------------------------------------------------

// A tab page that counts its Show and Hide calls.
class CountingPage : public UILogicBase {
 public:
  int shows = 0, hides = 0;
  void Show() override { ++shows; }
  void Hide() override { ++hides; }
};

class MainScreenTest : public UiFixture {
 public:
  // The kit and the battle data outlive a test. A boss left behind would make the next test's main
  // screen start on tab 5, and map 1 is the start-up case that leads to tab 3.
  void TearDown() override {
    sdk::SetAgeCheckKit(nullptr);
    Battlelogic::Instance().KongjianBossData.reset();
    Battlelogic::Instance().ShilaimuData.reset();
    Battlelogic::Instance().mapID = 1;
  }
  MainUI& main() { return MainUI::Instance(); }
  // Looks up an object by its path below the screen's root and gives null when the screen or the
  // path is missing. Callers that dereference the result at once rely on a built screen.
  engine::GameObject* Main(const std::string& path) {
    engine::GameObject* root = Screen("MainUI");
    engine::Transform* child = root != nullptr ? root->GetTransform()->Find(path) : nullptr;
    return child != nullptr ? child->GetGameObject() : nullptr;
  }
  std::string Text(const std::string& path) {
    engine::GameObject* go = Main(path);
    auto* label = go != nullptr ? go->GetComponent<engine::ui::Label>() : nullptr;
    // The marker text tells a missing object or label apart from a label that is empty.
    return label != nullptr ? label->Text() : "(none)";
  }
  // Closes the main screen and builds it afresh, as a battle's end does.
  void Rebuild() {
    main().CloseUI();
    // Closing takes some frames, so the old screen must be gone before Open; otherwise IsBuilt
    // could be answered by the screen that is on its way out. Twenty steps is the limit.
    for (int i = 0; i < 20 && ScreenCount("MainUI") > 0; ++i) bed.step();
    // A failed ASSERT returns from this helper, not from the test that called it.
    ASSERT_EQ(ScreenCount("MainUI"), 0);
    main().Open();
    for (int i = 0; i < 20 && !main().IsBuilt(); ++i) bed.step();
    ASSERT_TRUE(main().IsBuilt());
    bed.step(2);
  }
  // Open, or asked for while its screen is not made yet.
  bool Requested(const std::string& screen) {
    // Built gives up silently after 20 steps, so a screen that is still being made is then found
    // through its pending request.
    Built(screen);
    return Screen(screen) != nullptr || Pending(screen) == 1;
  }
  void Built(const std::string& screen) {
    for (int i = 0; i < 20 && Screen(screen) == nullptr; ++i) bed.step();
  }
};

// A returning player: the gate passed at an earlier start.
class ReturningPlayerTest : public MainScreenTest {
 public:
  void SetUp() override {
    // Stored before the base SetUp, because the main screen built there reads the gate. 100 is
    // neither 0 nor 1, so the services attach and the agreement stays away.
    engine::PlayerPrefs::SetInt("tapshiming", 100);
    MainScreenTest::SetUp();
  }
};

TEST_F(MainScreenTest, AFirstStartOpensTheTutorialAndTheAgreementAndStartsNothingElse) {
  Built("XieyiUI");
  EXPECT_NE(Screen("XieyiUI"), nullptr);
  Built("TeachUI");
  EXPECT_NE(Screen("TeachUI"), nullptr);
  // Showing the agreement must not move the gate. It stays at 0, so a player who leaves without
  // agreeing is asked again at the next start.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("tapshiming", 0), 0);
  engine::GameObject* appMain = engine::GameObject::Find("AppMain");
  ASSERT_NE(appMain, nullptr);
  // Neither service component may exist before the player has agreed.
  EXPECT_EQ(appMain->GetComponent<AnalyticsBridge>(), nullptr);
  EXPECT_EQ(appMain->GetComponent<AdMediationManager>(), nullptr);
  EXPECT_EQ(main().currenttab, 3);
  EXPECT_TRUE(Main("B/Grid/1/guild")->ActiveSelf());  // one hero: the shop's marker
  EXPECT_FALSE(Main("B/Grid/2/guild")->ActiveSelf());
}

// A battle launch and back to the title close the main screen: its five tab pages and the
// unfinished tutorial go with it (none stays over the field or the title menu), and the next build
// opens the tutorial again.
TEST_F(MainScreenTest, ClosingTheMainScreenClosesEveryTabPageAndTheTutorial) {
  Built("TeachUI");
  panels().ClosePanel("XieyiUI");
  bed.run(0.5);
  // The screen starts on tab 3, and a tap on the chosen tab does nothing. Leaving 3 to the end
  // makes each of the five taps a real change that shows its page.
  for (const char* tab : {"1", "2", "4", "5", "3"}) {
    ASSERT_TRUE(bed.tap(std::string(kLayer) + "MainUI/B/Grid/" + tab + "/Button")) << tab;
    bed.step(3);
  }
  for (const char* page : {"BuyUI", "TeamUI", "PlayUI", "PackageUI", "ActivityUI", "TeachUI"}) {
    ASSERT_NE(Screen(page), nullptr) << page;
  }
  main().CloseUI();
  bed.run(1);
  for (const char* page : {"MainUI", "BuyUI", "TeamUI", "PlayUI", "PackageUI", "ActivityUI", "TeachUI"}) {
    EXPECT_EQ(Screen(page), nullptr) << page;
  }
  main().Open();
  Built("TeachUI");
  EXPECT_NE(Screen("TeachUI"), nullptr);  // still unfinished: it opens with the main screen
}

TEST_F(MainScreenTest, AgreeingAttachesTheServicesAndStartsTheKitALittleLater) {
  auto kit = std::make_shared<sdk::RecordingAgeCheckKit>();
  sdk::SetAgeCheckKit(kit);
  Built("XieyiUI");
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "XieyiUI/info/btn1"));
  engine::GameObject* appMain = engine::GameObject::Find("AppMain");
  // The services attach within the tap itself, before another step runs, while the kit's start is
  // put off; that is why the list of started users is still empty here.
  EXPECT_NE(appMain->GetComponent<AnalyticsBridge>(), nullptr);
  EXPECT_TRUE(kit->startedUsers.empty());
  bed.run(0.2f);
  ASSERT_EQ(kit->startedUsers.size(), 1u);
  EXPECT_EQ(kit->startedUsers[0], engine::Application::DeviceUniqueIdentifier());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("tapshiming", 0), 1);
  EXPECT_EQ(ScreenCount("XieyiUI"), 0);

  // Report runs the screen's handler before it returns, so the second start is recorded without a
  // step in between.
  kit->Report(9002, "real name");  // asks again and stays at 1
  EXPECT_EQ(kit->startedUsers.size(), 2u);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("tapshiming", 0), 1);
  // A code without a rule of its own ends in Kit::Pass, which stores 100. GateFor(100) then skips
  // both the agreement and the kit at later starts.
  kit->Report(4711, "some other code");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("tapshiming", 0), 100);
  EXPECT_EQ(bed.log().Count("MainUI: the age-check kit's code 4711 is taken as a pass"), 1);
}

TEST_F(MainScreenTest, ARefusingKitCodeQuitsThroughItsMessageBox) {
  auto kit = std::make_shared<sdk::RecordingAgeCheckKit>();
  sdk::SetAgeCheckKit(kit);
  // Starts the check directly, without going through the agreement.
  main().StartShiming();
  kit->Report(1030, "blocked");
  Built("MessageBoxUI");
  ASSERT_NE(Screen("MessageBoxUI"), nullptr);
  EXPECT_EQ(bed.text(std::string(kLayer) + "MessageBoxUI/infoLabel"), MainUI::kBlockedMessage);
  // The message box alone does not quit; the request comes after its OK button.
  EXPECT_FALSE(engine::Application::QuitRequested());
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "MessageBoxUI/ButtonOK/Button"));
  bed.run(0.5f);
  EXPECT_TRUE(engine::Application::QuitRequested());
  // The gate stays at 1 after a refusal, so the next start runs the kit again instead of letting
  // the player in.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("tapshiming", 0), 1);
}

TEST_F(ReturningPlayerTest, LaterBuildsLeaveOnePairOfServiceComponents) {
  // The components sit on AppMain, which outlives the main screen. Attaching without looking for
  // existing ones would leave four of each after the first build and these three.
  for (int build = 0; build < 3; ++build) Rebuild();
  engine::GameObject* appMain = engine::GameObject::Find("AppMain");
  EXPECT_EQ(appMain->GetComponents<AnalyticsBridge>().size(), 1u);
  EXPECT_EQ(appMain->GetComponents<AdMediationManager>().size(), 1u);
  EXPECT_EQ(ScreenCount("XieyiUI"), 0);
}

TEST_F(ReturningPlayerTest, TheStartTabConsumesWhatTheLastBattleLeft) {
  Battlelogic& battle = Battlelogic::Instance();
  battle.KongjianBossData = GameData::Instance().GetBossData(1101);
  battle.mapID = 200;
  Rebuild();
  EXPECT_EQ(main().currenttab, 5);
  // The build clears the boss data it used. Left in place, it would win over map 400 below and the
  // trial would never be reached.
  EXPECT_EQ(battle.KongjianBossData, nullptr);
  EXPECT_TRUE(Requested("BossListUI"));

  battle.mapID = 400;
  Rebuild();
  EXPECT_EQ(main().currenttab, 5);
  // The trial leaves no data object to clear, so the map number itself is reset; at 400 each later
  // build would open the trial again.
  EXPECT_EQ(battle.mapID, 1);

  battle.mapID = 100;
  Rebuild();
  EXPECT_EQ(main().currenttab, 3);
  EXPECT_FLOAT_EQ(Main("B/Grid/3")->GetTransform()->LocalPosition().x, 0);
  EXPECT_EQ(Main("B/Grid/3/Button")->GetComponent<engine::ui::Sprite>()->spriteName, "c10");
  EXPECT_EQ(Main("B/Grid/3/Button")->GetComponent<engine::ui::Sprite>()->height, 90);
  EXPECT_EQ(Main("B/Grid/1/Button")->GetComponent<engine::ui::Sprite>()->width, 138);
}

TEST_F(ReturningPlayerTest, ATapOnTheChosenTabChangesNothing) {
  CountingPage shop;
  // The manager now points at a local object. The real page is kept and put back at the end,
  // before the local one goes out of scope.
  UILogicBase* real = UILogicManager::ReplaceForTesting(EUILogicType::BuyUI, &shop);
  Rebuild();
  EXPECT_EQ(shop.hides, 1);  // the start tab hid it
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "MainUI/B/Grid/1/Button"));
  EXPECT_EQ(shop.shows, 1);
  EXPECT_EQ(main().currenttab, 1);
  // Hidden by hand as a probe: laying out the bar shows the chosen tab's label, so a label that
  // stays hidden proves that no layout ran.
  Main("B/Grid/1/Label")->SetActive(false);
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "MainUI/B/Grid/1/Button"));
  EXPECT_EQ(shop.shows, 1);
  EXPECT_EQ(shop.hides, 1);
  EXPECT_FALSE(Main("B/Grid/1/Label")->ActiveSelf());  // not laid out again
  // The screen closes while the counting page is still registered, so its tab calls cannot reach
  // the real page halfway through.
  main().CloseUI();
  bed.step(20);
  UILogicManager::ReplaceForTesting(EUILogicType::BuyUI, real);
}

TEST_F(ReturningPlayerTest, ThePartyMarkerShowsForASmallPartyAndItsTabHidesIt) {
  GameData& data = GameData::Instance();
  data.AddHero(2);
  // A zero is an empty place, so this party has one member. With two heroes owned, GuideFor(2, 1)
  // gives marker 2.
  data.TeamIdList = {0, 1, 0, 0, 0, 0};
  Rebuild();
  EXPECT_FALSE(Main("B/Grid/1/guild")->ActiveSelf());
  EXPECT_TRUE(Main("B/Grid/2/guild")->ActiveSelf());
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "MainUI/B/Grid/2/Button"));
  EXPECT_FALSE(Main("B/Grid/2/guild")->ActiveSelf());
  data.TeamIdList = {0, 1, 2, 0, 0, 0};
  Rebuild();
  EXPECT_FALSE(Main("B/Grid/1/guild")->ActiveSelf());
  EXPECT_FALSE(Main("B/Grid/2/guild")->ActiveSelf());
}

TEST_F(MainScreenTest, TheCountersFollowEveryChangeOfTheCurrencies) {
  GameData& data = GameData::Instance();
  // Spending the whole balance first makes the amounts below exact, whatever a new game starts
  // with. The labels are read without a step in between, so the change itself has to update them.
  data.UseGold(data.GetGold());
  data.AddGold(999);
  EXPECT_EQ(Text("TR/Panel/Button1/Label"), "999");
  data.AddGold(1);
  EXPECT_EQ(Text("TR/Panel/Button1/Label"), "1,000");
  data.UseDiamond(data.GetDiamond());
  data.AddDiamond(12345);
  // 1,000 is still written out with a separator, but 12,345 is shortened to thousands with one
  // decimal: 12.345 becomes 12.3K.
  EXPECT_EQ(Text("TR/Panel/Button/Label"), "12.3K");
  data.UseBone(data.GetBone());
  data.AddBone(7);
  EXPECT_EQ(Text("TR/Panel/Button2/Label"), "7");
}

// The main screen's handlers run also while it is closed (a battle adds gold, the stage map asks
// for a guide marker, the application loses focus): they leave the destroyed screen alone.
TEST_F(MainScreenTest, TheHandlersLeaveAClosedMainScreenAlone) {
  main().CloseUI();
  for (int i = 0; i < 20 && ScreenCount("MainUI") > 0; ++i) bed.step();
  ASSERT_FALSE(main().IsBuilt());
  // Compared with the count before the calls, so errors logged earlier do not matter.
  const int errors = Errors();
  GameData::Instance().AddGold(50);
  main().UpdateMoney({});
  main().ShowGuild();
  main().Onpause();
  bed.engine().NotifyFocus(false);
  bed.step();
  EXPECT_EQ(Errors(), errors);
}

}  // namespace
