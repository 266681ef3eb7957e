#include <gtest/gtest.h>

#include <string>

#include "ScreenFixture.h"
#include "battle/Battlelogic.h"
#include "battle/BattleLaunch.h"
#include "battle/screens/PlayUI.h"
#include "core/TimerManager.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/config/GameConfig_types.h"
#include "data/save/GameClock.h"
#include "data/text/Language.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "screens/main/ResultScriptCommands.h"
#include "battle/screens/BattleScriptCommands.h"
#include "battle/screens/BattleUI.h"
#include "battle/screens/StageMapRules.h"
#include "data/save/GameData.h"
#include "data/save/PartyRules.h"

namespace {

// ---- the rules ----------------------------------------------------------------------------

TEST(StageMapRules, RepairAndFirstShownMap) {
  struct Case {
    int stageID, repaired, shown;
  };
  const Case cases[] = {{-7, 1, 1}, {0, 1, 1}, {1, 1, 1}, {5, 5, 5}, {12, 12, 12}, {40, 40, 12}};
  for (const Case& c : cases) {
    EXPECT_EQ(StageMapRules::RepairStageID(c.stageID), c.repaired) << c.stageID;
    EXPECT_EQ(StageMapRules::FirstShownMap(c.stageID), c.shown) << c.stageID;
  }
}

TEST(StageMapRules, PicturesPagingAndStripPositions) {
  struct Case {
    int map;
    std::string sprite;
    float mapX, stripX;
  };
  const Case cases[] = {{1, "map_1", 0, 0},       {6, "map_6", 1000, -1000}, {7, "map_1", 1200, -1200},
                        {9, "map_3", 1600, -1600}, {12, "map_6", 2200, -2200}};
  for (const Case& c : cases) {
    EXPECT_EQ(StageMapRules::MapSprite(c.map), c.sprite) << c.map;
    EXPECT_FLOAT_EQ(StageMapRules::MapX(c.map), c.mapX) << c.map;
    EXPECT_FLOAT_EQ(StageMapRules::StripX(c.map), c.stripX) << c.map;
  }
  struct Page {
    int shown, step, next;
  };
  const Page pages[] = {{1, -1, 1}, {1, 1, 2}, {6, 1, 7}, {12, 1, 12}, {12, -1, 11}};
  for (const Page& p : pages) EXPECT_EQ(StageMapRules::Page(p.shown, p.step), p.next) << p.shown << " " << p.step;
}

// A map's page: play from the highest unlocked map down, the right arrow on every map but the
// last, and the progress of a cleared, the current or a locked map.
TEST(StageMapRules, APageShowsItsMapsTitleProgressPlayAndArrow) {
  SceneConfig forest;
  forest.Name = "Forest";
  forest.Stagenum = 10;
  const std::string heading = Language::GetLanguage(Language::jindu);
  struct Case {
    int shown, stageID, progressNum;
    bool play, right;
    std::string progress;
  };
  const Case cases[] = {
      {2, 3, 4, true, true, heading + "：10/10"},                   // cleared: the whole count
      {3, 3, 4, true, true, heading + "：4/10"},                    // current: the run's progress
      {4, 3, 4, false, true, "：0/10"},                             // locked: the count alone
      {StageMapRules::kMaps, StageMapRules::kMaps, 0, true, false, heading + "：0/10"},  // the last map
  };
  for (const Case& c : cases) {
    const StageMapRules::MapView view = StageMapRules::ViewFor(c.shown, c.stageID, c.progressNum, &forest);
    EXPECT_EQ(view.title, std::to_string(c.shown) + ".Forest") << c.shown;
    EXPECT_EQ(view.progress, c.progress) << c.shown;
    EXPECT_EQ(view.playShown, c.play) << c.shown;
    EXPECT_EQ(view.rightShown, c.right) << c.shown;
  }
  const StageMapRules::MapView bare = StageMapRules::ViewFor(5, 3, 0, nullptr);
  EXPECT_EQ(bare.title, "5.");
  EXPECT_EQ(bare.progress, "");
  EXPECT_FALSE(bare.playShown);
}

TEST(StageMapRules, PlayNeedsTwoPartyHeroesAndTheGiftTenSeconds) {
  EXPECT_FALSE(StageMapRules::PartyReady({0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(StageMapRules::PartyReady({0, 1, 0, 0, 0, 0}));
  EXPECT_FALSE(StageMapRules::PartyReady({-4, 1, 0, -2, 0, 0}));
  EXPECT_TRUE(StageMapRules::PartyReady({0, 1, 0, 0, 0, 9}));
  EXPECT_TRUE(StageMapRules::PartyReady({3, 1, 4, 5, 6, 7}));
  EXPECT_TRUE(StageMapRules::GiftReady(0));
  EXPECT_TRUE(StageMapRules::GiftReady(10));
  EXPECT_FALSE(StageMapRules::GiftReady(11));
}

// The party sizes every launch takes, by map: the stage map's maps two or more, the activities'
// (arena, boss challenge, slime hunt, trial) more than three. The script steps `battle` and
// `finish-run` refuse what they refuse, before they touch the run.
TEST(LaunchParty, EachMapTakesThePartySizesItsLauncherTakes) {
  struct Case {
    int map, heroes;
    bool launched;
  };
  const Case cases[] = {{1, 0, false},   {1, 1, false},   {1, 2, true},    {12, 1, false},  {12, 2, true},
                        {100, 1, false}, {100, 3, false}, {100, 4, true},  {200, 3, false}, {200, 4, true},
                        {300, 3, false}, {300, 6, true},  {400, 3, false}, {400, 4, true}};
  const auto battle = BattleScriptCommands::All().at("battle");
  const auto finish = ResultScriptCommands::All().at("finish-run");
  GameData& data = GameData::Instance();
  const auto saved = data.TeamIdList;
  for (const Case& c : cases) {
    EXPECT_EQ(PartyRules::LaunchPartyRefusal(c.map, c.heroes).empty(), c.launched) << c.map << " " << c.heroes;
    if (c.launched) continue;
    data.TeamIdList = {};
    for (int slot = 0; slot < c.heroes; ++slot) data.TeamIdList[static_cast<size_t>(slot)] = slot + 1;
    const int mapBefore = Battlelogic::Instance().mapID;
    const std::string failed = battle({std::to_string(c.map), "1"});
    EXPECT_EQ(failed, "battle: " + PartyRules::LaunchPartyRefusal(c.map, c.heroes)) << c.map << " " << c.heroes;
    EXPECT_EQ(finish({std::to_string(c.map), "win", "1", "0", "0"}), "finish-run: " + PartyRules::LaunchPartyRefusal(c.map, c.heroes))
        << c.map << " " << c.heroes;
    EXPECT_EQ(Battlelogic::Instance().mapID, mapBefore) << "a refused launch leaves the run";
    EXPECT_FALSE(Battlelogic::Instance().finished);
    EXPECT_FALSE(BattleUI::Instance().IsBuilt());
  }
  data.TeamIdList = saved;
  EXPECT_EQ(PartyRules::LaunchPartyRefusal(100, 3), "map 100 is launched with more than 3 party heroes, not 3");
}

// ---- the screen ---------------------------------------------------------------------------

class StageMapTest : public ScreenFixture {
 public:
  StageMapTest() : ScreenFixture("PlayUI") {}

  // A fresh build of the stage map on the current player data.
  void Build() {
    PlayUI& page = PlayUI::Instance();
    if (page.IsBuilt()) {
      page.CloseUI();
      bed.run(1);
    }
    page.Open();
    for (int i = 0; i < 20 && !page.IsBuilt(); ++i) bed.step();
    ASSERT_TRUE(page.IsBuilt());
    bed.run(0.5f);
  }
  bool Tap(const std::string& path) {
    const bool tapped = TapNode(path);
    bed.run(0.4f);  // past the buttons' guard and the strip's slide
    return tapped;
  }
  // The save file's bytes ("" without one); the tutorial's end wrote the first.
  static std::string SaveBytes() {
    const auto bytes = FileUtils::LoadByteFile(FilePath::GetDataFilePath(GameData::FileName));
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }
  int LogCount(const std::string& text) {
    int count = 0;
    for (const engine::LogMessage& message : bed.log().Messages()) count += message.text == text;
    return count;
  }
};

TEST_F(StageMapTest, TheStripHoldsTwelveMapsWithTheLockedOnesBlack) {
  GameData& data = GameData::Instance();
  data.StageID = 3;
  data.StageProgressNum = 4;
  Build();
  EXPECT_FALSE(Active("map/m/map"));
  engine::GameObject* strip = Node("map/m/Grid");
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->GetTransform()->ChildCount(), 12);
  for (int i = 1; i <= 12; ++i) {
    engine::GameObject* map = Node("map/m/Grid/" + std::to_string(i));
    ASSERT_NE(map, nullptr) << i;
    EXPECT_FLOAT_EQ(map->GetTransform()->LocalPosition().x, 200.0f * i - 200) << i;
    EXPECT_FLOAT_EQ(map->GetTransform()->LocalPosition().y, 0) << i;
    auto* sprite = map->GetComponent<engine::ui::Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->spriteName, StageMapRules::MapSprite(i)) << i;
    const bool locked = i > 3;
    EXPECT_EQ(sprite->color.r, locked ? 0.0f : 1.0f) << i;
  }
  EXPECT_EQ(PlayUI::Instance().currentStage, 3);
  EXPECT_FLOAT_EQ(strip->GetTransform()->LocalPosition().x, -400);
  EXPECT_EQ(Text("map/title"), "3.赤岩峡");
  EXPECT_EQ(Text("map/title/Label"), "进度：4/20");
  EXPECT_TRUE(Active("play/Button"));
  EXPECT_TRUE(Active("map/right"));
  EXPECT_TRUE(Active("map/left"));
}

TEST_F(StageMapTest, PagingShowsEachMapsProgressAndStopsAtTheEnds) {
  GameData& data = GameData::Instance();
  data.StageID = 12;
  data.StageProgressNum = 7;
  Build();
  EXPECT_EQ(Text("map/title"), "12.终焉塔");
  EXPECT_EQ(Text("map/title/Label"), "进度：7/45");
  EXPECT_FALSE(Active("map/right"));  // the last map
  Tap("map/right");
  EXPECT_EQ(PlayUI::Instance().currentStage, 12);
  Tap("map/left");
  EXPECT_EQ(Text("map/title"), "11.深渊口");
  EXPECT_EQ(Text("map/title/Label"), "进度：45/45");  // a cleared earlier map
  EXPECT_TRUE(Active("map/right"));
  EXPECT_TRUE(Active("play/Button"));
  EXPECT_NEAR(Node("map/m/Grid")->GetTransform()->LocalPosition().x, -2000, 0.5);  // slid there

  data.StageID = 1;
  data.StageProgressNum = 2;
  Build();
  Tap("map/left");  // the first map: shown, does nothing
  EXPECT_EQ(PlayUI::Instance().currentStage, 1);
  EXPECT_EQ(Text("map/title/Label"), "进度：2/10");
  Tap("map/right");
  EXPECT_EQ(Text("map/title"), "2.枯沼");
  EXPECT_EQ(Text("map/title/Label"), "：0/15");  // locked: the stage count alone
  EXPECT_FALSE(Active("play/Button"));
}

TEST_F(StageMapTest, AHighestMapBelowOneIsRepairedInThePlayerData) {
  for (int stored : {0, -3}) {
    GameData::Instance().StageID = stored;
    GameData::Instance().StageProgressNum = 0;
    Build();
    EXPECT_EQ(GameData::Instance().StageID, 1) << stored;
    EXPECT_EQ(Text("map/title"), "1.翠谷") << stored;
    EXPECT_EQ(Text("map/title/Label"), "进度：0/10") << stored;
    EXPECT_TRUE(Active("play/Button")) << stored;
  }
  // A damaged highest map beyond the last shows the last one.
  GameData::Instance().StageID = 40;
  Build();
  EXPECT_EQ(PlayUI::Instance().currentStage, 12);
  EXPECT_EQ(Text("map/title"), "12.终焉塔");
}

TEST_F(StageMapTest, OnePartyHeroGetsTheRedToastThePartyPointerAndNothingStarts) {
  GameData& data = GameData::Instance();
  data.AddHero(2);  // owned, not in the party
  data.TeamIdList = {0, 1, 0, 0, 0, 0};
  Battlelogic::Instance().mapID = 100;  // the last run was in the arena
  Build();
  const std::string saved = SaveBytes();
  ASSERT_FALSE(saved.empty());
  const int saves = LogCount("save");
  Tap("play/Button");
  const auto toasts = Toasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->Text(), "队伍至少需要2名英雄");
  EXPECT_EQ(toasts[0]->color.g, 0.0f);  // red
  EXPECT_EQ(toasts[0]->color.r, 1.0f);
  engine::GameObject* pointer = bed.find(std::string(kLayer) + "MainUI/B/Grid/2/guild");
  ASSERT_NE(pointer, nullptr);
  EXPECT_TRUE(pointer->ActiveSelf());  // the main screen points at the party tab
  bed.run(1);
  EXPECT_TRUE(SaveBytes() == saved) << "the refusal saved";
  EXPECT_EQ(LogCount("save"), saves);
  EXPECT_EQ(Tip("ChangeDayEffectUI"), nullptr);
  EXPECT_EQ(Battlelogic::Instance().mapID, 100);
  EXPECT_NE(Screen("MainUI"), nullptr);
  EXPECT_NE(Screen("PlayUI"), nullptr);
}

TEST_F(StageMapTest, TheLaunchSavesFirstThenSwitchesToTheBattleOnTheMapShown) {
  GameData& data = GameData::Instance();
  data.StageID = 3;
  data.AddHero(2);
  data.TeamIdList = {2, 1, 0, 0, 0, 0};
  Battlelogic::Instance().mapID = 100;  // the last run was in the arena
  Build();
  Tap("map/left");  // map 2: an unlocked map below the highest
  ASSERT_EQ(PlayUI::Instance().currentStage, 2);
  const std::string before = SaveBytes();
  const int saves = LogCount("save");

  ASSERT_TRUE(TapNode("play/Button"));
  // Saved before the fade, with the new party.
  EXPECT_TRUE(SaveBytes() != before) << "the launch saved nothing";
  EXPECT_TRUE(SaveBytes() == GameData::Instance().SaveBytes()) << "the save differs from the player state";
  EXPECT_TRUE(BattleLaunch::Pending());
  bed.run(0.2f);
  EXPECT_NE(Tip("ChangeDayEffectUI"), nullptr);
  EXPECT_EQ(Battlelogic::Instance().mapID, 100);
  EXPECT_NE(Screen("MainUI"), nullptr);
  // A second tap before the switch starts nothing more.
  bed.run(0.12f);
  TapNode("play/Button");
  EXPECT_EQ(LogCount("save"), saves + 1);

  bed.run(0.3f);
  EXPECT_FALSE(BattleLaunch::Pending());
  EXPECT_EQ(Battlelogic::Instance().mapID, 2);
  EXPECT_FALSE(PlayUI::Instance().IsBuilt());
  bed.run(1);
  EXPECT_EQ(Screen("MainUI"), nullptr);
  EXPECT_EQ(Screen("PlayUI"), nullptr);
  EXPECT_TRUE(panels().GetPanelState("BattleUI"));
  EXPECT_EQ(LogCount("BattleLaunch: map 2"), 1);
  EXPECT_EQ(LogCount("save"), saves + 1);

  // The save of the launch reads back whole.
  const auto bytes = FileUtils::LoadByteFile(FilePath::GetDataFilePath(GameData::FileName));
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(GameData::Instance().LoadBytes(*bytes), std::nullopt);
  EXPECT_EQ(GameData::Instance().TeamIdList[0], 2);
  EXPECT_EQ(GameData::Instance().StageID, 3);
}

TEST_F(StageMapTest, TheGiftButtonCountsDownThenTurnsReady) {
  const int now = 500000000;
  GameClock::SetNow(now);
  GameData& data = GameData::Instance();

  data.GiftTime = now - GameData::kGiftCoolDown + 5;  // 5 s left: ready
  Build();
  EXPECT_TRUE(Active("AnchorTR/Button2/light"));
  EXPECT_FALSE(Active("AnchorTR/Button2/Label"));
  EXPECT_EQ(Node("AnchorTR/Button2/Sprite")->GetComponent<engine::ui::Sprite>()->color.r, 1.0f);
  Tap("AnchorTR/Button2");
  EXPECT_TRUE(panels().GetPanelState("OpenGiftUI"));
  panels().ClosePanel("OpenGiftUI");

  data.GiftTime = now - GameData::kGiftCoolDown + 15;  // 15 s left: counting down
  Build();
  EXPECT_FALSE(Active("AnchorTR/Button2/light"));
  EXPECT_TRUE(Active("AnchorTR/Button2/Label"));
  EXPECT_EQ(Text("AnchorTR/Button2/Label"), "00:00:15");
  EXPECT_FLOAT_EQ(Node("AnchorTR/Button2/Sprite")->GetComponent<engine::ui::Sprite>()->color.r, 0.75f);
  ASSERT_TRUE(TapNode("AnchorTR/Button2"));  // too early: a blink, nothing opens
  EXPECT_TRUE(Node("AnchorTR/Button2/Label")->GetComponent<engine::ui::TweenColor>()->IsEnabled());
  bed.run(0.5f);
  EXPECT_FALSE(panels().GetPanelState("OpenGiftUI"));

  GameClock::SetNow(now + 15);
  bed.run(16);
  EXPECT_TRUE(Active("AnchorTR/Button2/light"));
  EXPECT_FALSE(Active("AnchorTR/Button2/Label"));
  GameClock::SetNow(std::nullopt);
}

TEST_F(StageMapTest, TheTabIsShownAndHiddenInPlace) {
  PlayUI& page = PlayUI::Instance();
  Build();
  page.Hide();
  bed.step();
  EXPECT_FALSE(Screen("PlayUI")->ActiveSelf());
  page.Show();
  bed.step();
  EXPECT_TRUE(Screen("PlayUI")->ActiveSelf());
  EXPECT_EQ(ScreenCount("PlayUI"), 1);
  page.CloseUI();
  bed.run(1);
  page.Show();  // not built: opened
  for (int i = 0; i < 20 && !page.IsBuilt(); ++i) bed.step();
  EXPECT_EQ(ScreenCount("PlayUI"), 1);
}

}  // namespace

namespace {

// The launch for every launcher: the launcher's hand-over runs at the switch, before the map id
// is set; without a free timer the switch is made at once rather than lost after the save.
TEST_F(StageMapTest, TheLaunchHandsOverAtTheSwitchAndSwitchesAtOnceWithoutATimer) {
  Build();
  // The arena and the slime hunt launch a party of four on a save past map 3.
  GameData& data = GameData::Instance();
  for (int hero = 1; hero <= 4; ++hero) {
    data.AddHero(hero);
    data.TeamIdList[static_cast<size_t>(hero - 1)] = hero;
  }
  data.StageID = 4;
  ASSERT_EQ(PartyRules::LaunchPartyRefusal(300, data.GetTeamHeroNum()), "");
  Battlelogic& battle = Battlelogic::Instance();
  battle.mapID = 5;
  std::vector<int> seen;
  ASSERT_TRUE(BattleLaunch::Start(PlayUI::Instance(), 100, {}, [&] { seen.push_back(battle.mapID); }));
  bed.run(0.2f);
  EXPECT_TRUE(seen.empty());
  bed.run(0.4f);
  EXPECT_EQ(seen, std::vector<int>{5});
  EXPECT_EQ(battle.mapID, 100);

  // Every timer taken: the save, the fade and the switch in one go.
  TimerManager& timers = TimerManager::Instance();
  std::vector<TimerTickCallback> fillers;
  for (int i = 0; i < TimerManager::Max; ++i) {
    fillers.push_back(TimerTickCallback::Keyed(&timers, "filler" + std::to_string(i), [](Timer*) {}));
    try {
      timers.Schedule(1000, fillers.back(), true);
    } catch (const std::exception&) {
      break;
    }
  }
  seen.clear();
  ASSERT_TRUE(BattleLaunch::Start(PlayUI::Instance(), 300, {}, [&] { seen.push_back(battle.mapID); }));
  EXPECT_EQ(seen, std::vector<int>{100});
  EXPECT_EQ(battle.mapID, 300);
  EXPECT_FALSE(BattleLaunch::Pending());
  for (const TimerTickCallback& filler : fillers) timers.Dispose(filler);
}

}  // namespace
