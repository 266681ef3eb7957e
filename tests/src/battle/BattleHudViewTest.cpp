// The head-up display as the controller decides it: what reaches the display (a recording view
// here, the battle screen's widgets in the screen suite), and that nothing of it needs a screen.
#include "battle/BattleHudView.h"
#include "tests/src/battle/ControllerFixture.h"
#include "tests/src/battle/Falls.h"

namespace {

using namespace battletest;

class HudControl : public Controller {
 protected:
  void SetUp() override {
    Controller::SetUp();
    root_ = engine::GameObject::Create("BattleUI");
  }
  void TearDown() override {
    Logic().ClearBattle();
    Controller::TearDown();
  }
  // Launches map with a party of heroes 1 and 2 (2 leads) and attaches the recording display.
  void LaunchShown(int map) {
    Party({{1, 1}, {2, 1}});
    GameData::Instance().TeamLeaderID = 2;
    Launch(map);
    hud_ = std::make_shared<RecordingBattleHudView>();
    Logic().AttachScreen(root_->GetTransform(), hud_);
  }
  // The buttons of hero 1's panel (slot 0) as the display names them.
  engine::GameObject* Button(const std::string& name) {
    engine::GameObject* button = engine::GameObject::Create(name);
    hud_->buttons.emplace_back(button, 0);
    return button;
  }
  BUnitbase& First() { return *Logic().GetMyhero(0); }
  // A monster's hit of `damage` on hero 1.
  void HitFirst(int damage) {
    DamageResult hit;
    hit.Damage = damage;
    hit.AttackUnit = At(1)->shared_from_this();
    First().DecHp(hit, true, "");
  }

  engine::GameObject* root_ = nullptr;
  std::shared_ptr<RecordingBattleHudView> hud_;
};

TEST_F(HudControl, EachModeLaunchesItsLayoutPanelsAndCounts) {
  struct Row {
    int map;
    const char* launch;
    const char* panelEnd;  // the leader marker and the potion buttons of slot 1
    int items;
  };
  for (const Row& r : {Row{1, "launch - counters items", " leader potions", 2},
                       Row{100, "launch otherfield counters items", " leader potions", 2},
                       Row{200, "launch otherfield - items", " leader potions", 2},
                       Row{400, "launch otherfield counters -", " leader -", 0}}) {
    SCOPED_TRACE(r.map);
    LaunchShown(r.map);
    ASSERT_FALSE(hud_->Lines().empty());
    EXPECT_EQ(hud_->Lines().front(), r.launch);
    const auto panels = hud_->LinesStartingWith("panel ");
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0].rfind("panel 0 ·", 0), 0u) << panels[0];
    EXPECT_TRUE(panels[0].ends_with(std::string(" -") + (r.map == 400 ? " -" : " potions"))) << panels[0];
    EXPECT_TRUE(panels[1].ends_with(r.panelEnd)) << panels[1];
    const std::string hp = std::to_string(First().HP()) + "/" + std::to_string(First().MaxHp());
    EXPECT_EQ(hud_->Last("bars 0 ").rfind("bars 0 1 " + hp + " ", 0), 0u) << hud_->Last("bars 0 ");
    EXPECT_EQ(hud_->Last("items 2 "), "items 2 " + std::to_string(r.items));
    EXPECT_EQ(hud_->Last("counters "), "counters 0 0");
    EXPECT_EQ(hud_->Last("speed "), "speed " + Language::GetLanguage(Language::sudu) + "x1");
    Logic().ClearBattle();
  }
}

TEST_F(HudControl, PanelButtonsReachTheirHeroThroughTheDisplaysSlots) {
  LaunchShown(1);
  Frames(20);  // past the launch: the buttons act
  engine::GameObject* hp = Button("HP");
  engine::GameObject* revive = Button("fuhuo");
  HitFirst(First().MaxHp() / 2);
  ASSERT_EQ(First().HP(), First().MaxHp() - First().MaxHp() / 2);
  Logic().HPItemClick(engine::GameObject::Create("stranger"));  // no panel's button: nothing
  EXPECT_EQ(Logic().GetUseItemNum(0), 2);
  Logic().HPItemClick(hp);
  EXPECT_EQ(Logic().GetUseItemNum(0), 1);
  EXPECT_EQ(hud_->Last("items 0 "), "items 0 1");
  EXPECT_NE(hud_->Last("bars 0 ").find(" " + std::to_string(First().HP()) + "/"), std::string::npos) << hud_->Last("bars 0 ");

  // A fallen hero: one second after its fall its panel turns to the revive button; without
  // stones a red toast.
  Logic().AddUseItemNum(2, -Logic().GetUseItemNum(2));
  ASSERT_TRUE(FellByHit(First(), At(1)->shared_from_this()));
  Frames(32);
  EXPECT_EQ(hud_->LinesStartingWith("buttons 0"), std::vector<std::string>{}) << "the countdown runs";
  Frames(1);
  EXPECT_EQ(hud_->Last("buttons 0"), "buttons 0 revive");
  Logic().FuhuoItemClick(revive);
  EXPECT_EQ(hud_->Last("toast "), "toast red " + Language::GetLanguage(Language::fuhuoshibuzu));
  Logic().AddUseItemNum(2, 1);
  Logic().FuhuoItemClick(revive);
  EXPECT_EQ(First().HP(), First().MaxHp());
  EXPECT_EQ(hud_->Last("buttons 0"), "buttons 0 potions");

  // The switch's label and its toast when it turns on.
  Logic().SetAuto(nullptr);
  EXPECT_EQ(hud_->Last("auto "), "auto " + Language::GetLanguage(Language::Auto) + " " + Language::GetLanguage(Language::kai));
  EXPECT_EQ(hud_->Last("toast "), "toast green " + Language::GetLanguage(Language::zidongtip));
  Logic().autoUseHPitem = false;
}

// A revival during a fallen hero's countdown (the revival skill's, which takes any fallen friend:
// the revive button only comes after it) does not call the countdown off: when it ends the hero
// is set back to 0 and its panel offers the revive button.
TEST_F(HudControl, ARevivalDuringTheCountdownIsUndoneWhenItEnds) {
  LaunchShown(1);
  Frames(20);
  ASSERT_TRUE(FellByHit(First(), At(1)->shared_from_this()));
  Frames(10);
  auto* hero = dynamic_cast<BHero*>(&First());
  ASSERT_NE(hero, nullptr);
  hero->ReviveHero(1.0f);
  EXPECT_EQ(First().HP(), First().MaxHp());
  EXPECT_EQ(hud_->Last("buttons 0"), "buttons 0 potions");
  Frames(30);
  EXPECT_EQ(First().HP(), 0) << "set back to 0";
  EXPECT_EQ(First().AIState, EAIState_null);
  EXPECT_EQ(hud_->Last("buttons 0"), "buttons 0 revive");
}

TEST_F(HudControl, TheFocusMarkerLeavesAStandingMonsterOnly) {
  LaunchShown(1);
  ASSERT_NE(At(1), nullptr);
  ASSERT_NE(At(4), nullptr);
  Logic().SetJIHuoEnemy(At(1)->shared_from_this());
  Logic().SetJIHuoEnemy(At(1)->shared_from_this());  // again: nothing
  Logic().SetJIHuoEnemy(At(4)->shared_from_this());
  ASSERT_TRUE(FellByHit(*At(4), First().shared_from_this()));
  Logic().SetJIHuoEnemy(At(2)->shared_from_this());
  EXPECT_EQ(hud_->LinesStartingWith("focus "), (std::vector<std::string>{"focus - 1", "focus 1 4", "focus - 2"}));
}

TEST_F(HudControl, AClearedBattleShowsNothingMoreAndARunNeedsNoDisplay) {
  LaunchShown(1);
  Logic().ClearBattle();
  hud_->Clear();
  Logic().AddGoldNum(5);
  Logic().ShakeEffect(0.3f, 10);
  EXPECT_TRUE(hud_->Lines().empty());
  EXPECT_EQ(Logic().GetGoldNum(), 5);
  // A run without any display plays its rounds and counts as ever.
  Launch(1);
  Frames(32 * 5);
  EXPECT_GT(Logic().RoundNum, 0);
  EXPECT_TRUE(hud_->Lines().empty());
}

}  // namespace
