/*
 * Checks the menu screens around the main screen: tutorial, settings, title menu, achievements and
 * save slots. Text, wrapping and tier rules are tested as plain functions first; the fixtures then
 * boot the game, open a screen, tap objects by path and read labels, preferences and files.
 * Screens are built and closed over several frames, so a test waits before it looks. Saving is
 * observed through the disk: a test removes the save file and later asks whether it has come back.
 * Slot tests write their own files and delete them afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/resources/AudioPlayerInfo.h"
#include "core/resources/AudioTools.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/save/MapData.h"
#include "data/save/TeamData.h"
#include "data/text/Language.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/CurrencyFlyer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "screens/main/ChengJiuUI.h"
#include "screens/main/GameSetUI.h"
#include "screens/main/LoadGameUI.h"
#include "screens/main/LoginUI.h"
#include "screens/main/MainUI.h"
#include "screens/main/MenuWidgets.h"
#include "screens/main/TeachUI.h"
#include "screens/main/TitleMenuRules.h"
#include "screens/main/TutorialRules.h"
#include "screens/main/SettingsRules.h"
#include "screens/main/AchievementRules.h"
#include "screens/main/SaveSlotRules.h"

namespace {

// ---- rules without the game --------------------------------------------------------------

TEST(TeachRules, EachPageHasItsTitleAndText) {
  // Taken from the language table like the title under test, so the expectation holds in whichever
  // language is active.
  const std::string title = Language::GetLanguage(Language::jiaocheng);
  struct Case {
    int index;
    std::string title, page;
  };
  // Pages are indexed from 0 but numbered from 1 in the title: index 4 reads [5/6].
  const Case cases[] = {
      {0, title + "[1/6]", "欢迎来到[[u]Quessel[-]]"},
      {4, title + "[5/6]", "开发者特赠送900钻石，快去商店开宝箱获取英雄吧"},
      {5, title + "[6/6]", "祝君游戏愉快^_^"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TutorialRules::TitleText(c.index), c.title) << c.index;
    EXPECT_EQ(TutorialRules::PageText(c.index), c.page) << c.index;
  }
  // An index outside 0 to 5 gives an empty text instead of reading past the pages.
  EXPECT_EQ(TutorialRules::PageText(6), "");
  EXPECT_EQ(TutorialRules::PageText(-1), "");
}

TEST(GameSetRules, SwitchLabelsAndTipArrowsWrap) {
  // A switch is off for exactly "0". Anything else reads as on, including the empty string of a
  // preference that was never stored.
  EXPECT_EQ(SettingsRules::SwitchTextId("0"), Language::guangbi);
  for (const char* stored : {"1", "", "off", "00"}) EXPECT_EQ(SettingsRules::SwitchTextId(stored), Language::kaiqi) << stored;
  struct Case {
    int index, count, next, previous;
  };
  // With 11 tips the last index is 10, so next goes from 10 to 0 and previous from 0 to 10. An
  // index outside the list is not wrapped by arithmetic: -4 and 40 both give 0 for next and 10 for
  // previous. An empty list gives 0 both ways.
  const Case cases[] = {
      {10, 11, 0, 9}, {0, 11, 1, 10}, {5, 11, 6, 4}, {0, 1, 0, 0}, {3, 0, 0, 0}, {-4, 11, 0, 10}, {40, 11, 0, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsRules::NextTip(c.index, c.count), c.next) << c.index << " of " << c.count;
    EXPECT_EQ(SettingsRules::PreviousTip(c.index, c.count), c.previous) << c.index << " of " << c.count;
  }
}

TEST(LoginRules, TheHeroPictureRedrawsOnlyTwelveAndFifteen) {
  // Each row holds the first pick, the second pick and the result. The second is used when the
  // first is 12 or 15 and is not checked again, so 12 then 15 stays 15. A second pick of 12 after
  // 17 is ignored.
  const int cases[][3] = {{1, 7, 1}, {12, 7, 7}, {15, 3, 3}, {12, 15, 15}, {15, 12, 12}, {17, 12, 17}};
  for (const auto& c : cases) EXPECT_EQ(TitleMenuRules::HeroPicture(c[0], c[1]), c[2]) << c[0] << " then " << c[1];
}

ChengjiuConfig Achievement(std::vector<int32_t> need, std::vector<int32_t> diamonds) {
  ChengjiuConfig config;
  config.Id = 1;
  // Both placeholders receive the same number, the target of the current tier.
  config.Desc = "累计战斗%s场, %s";
  config.Neednum = std::move(need);
  config.Diamondnum = std::move(diamonds);
  return config;
}

TEST(ChengJiuRules, ARowShowsItsTierTargetRewardStarsAndMarker) {
  // Three tiers and a closing 0: a target of 0 marks the end of the achievement.
  const ChengjiuConfig battles = Achievement({10, 50, 200, 0}, {20, 50, 100, 0});
  struct Case {
    const char* what;
    int counter, claimed;
    std::string desc, progress, reward;
    float bar;
    int stars;  // claimed stars shown
    bool claimable, complete;
  };
  // The claim count picks the tier. With counter 12 and one claim the target is 50, the bar 12 /
  // 50 = 0.24, and nothing can be claimed; with no claim the target is 10, the bar stops at 1 and
  // the marker shows. A claim count of 7 is treated like 3, and a negative counter gives an empty
  // bar, though its text keeps the -3.
  const Case cases[] = {
      {"the first tier reached", 12, 0, "累计战斗10场, 10", "12/10", "奖励：x20", 1.0f, 0, true, false},
      {"the second tier under way", 12, 1, "累计战斗50场, 50", "12/50", "奖励：x50", 12.0f / 50, 1, false, false},
      {"the third tier exactly reached", 200, 2, "累计战斗200场, 200", "200/200", "奖励：x100", 1.0f, 2, true, false},
      {"every tier claimed", 500, 3, "累计战斗0场, 0", "500/0", "奖励：x0", 1.0f, 3, false, true},
      {"a damaged claim count", 5, 7, "累计战斗0场, 0", "5/0", "奖励：x0", 1.0f, 3, false, true},
      {"a negative counter", -3, 0, "累计战斗10场, 10", "-3/10", "奖励：x20", 0.0f, 0, false, false},
  };
  for (const Case& c : cases) {
    const AchievementRules::Row row = AchievementRules::RowFor(battles, c.counter, c.claimed);
    EXPECT_EQ(row.desc, c.desc) << c.what;
    EXPECT_EQ(row.progress, c.progress) << c.what;
    EXPECT_EQ(row.reward, c.reward) << c.what;
    // A finished row has the target 0, and a plain division such as 500 / 0 would put infinity
    // into the slider.
    EXPECT_TRUE(std::isfinite(row.bar)) << c.what;
    EXPECT_FLOAT_EQ(row.bar, c.bar) << c.what;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(row.stars[static_cast<size_t>(k)], k < c.stars ? "c42" : "c41") << c.what << " star " << k;
    }
    EXPECT_EQ(row.claimable, c.claimable) << c.what;
    EXPECT_EQ(row.complete, c.complete) << c.what;
  }
}

// A list shorter than four entries (a damaged table) reads as complete past its end instead of
// reading outside it.
TEST(ChengJiuRules, AShortListEndsTheAchievement) {
  // One target and no rewards at all: tier 0 has a target but its reward reads as 0, and tier 1 is
  // already past the end.
  const ChengjiuConfig shortList = Achievement({10}, {});
  EXPECT_EQ(AchievementRules::Need(shortList, 0), 10);
  EXPECT_EQ(AchievementRules::Reward(shortList, 0), 0);
  const AchievementRules::Row row = AchievementRules::RowFor(shortList, 30, 1);
  EXPECT_TRUE(row.complete);
  EXPECT_FALSE(row.claimable);
  EXPECT_TRUE(std::isfinite(row.bar));
}

TEST(MenuRules, AFlightDrawsAtMostThirtyIcons) {
  // Zero and negative amounts draw nothing, and anything above 30 draws 30, so a large reward does
  // not flood the screen with icons.
  const int cases[][2] = {{0, 0}, {-5, 0}, {1, 1}, {30, 30}, {31, 30}, {5000, 30}};
  for (const auto& c : cases) EXPECT_EQ(MenuWidgets::FlownIcons(c[0]), c[1]) << c[0];
}

TEST(LoadGameRules, SlotLabels) {
  EXPECT_EQ(SaveSlotRules::FilledLabel(2, 5), "存档2:地牢5");
  EXPECT_EQ(SaveSlotRules::EmptyLabel(4), "存档4:空");
}

// ---- the screens on the booted game ------------------------------------------------------

class MenuScreensTest : public UiFixture {
 public:
  void SetUp() override {
    // Written before the boot so that the agreement does not open over the screens under test. The
    // tutorial has its own progress value and still opens in a new game.
    engine::PlayerPrefs::SetInt("tapshiming", 100);
    UiFixture::SetUp();
  }
  // A static flag outlives the test, so it is put back for the next one.
  void TearDown() override { GameData::bPay = false; }
  // Waits up to 20 steps for the screen and gives it one more after it appears. The result is null
  // if it never comes, so callers assert on it.
  engine::GameObject* Built(const std::string& screen) {
    for (int i = 0; i < 20 && Screen(screen) == nullptr; ++i) bed.step();
    bed.step();
    return Screen(screen);
  }
  engine::GameObject* Below(const std::string& screen, const std::string& path) {
    return MenuWidgets::Child(Screen(screen), path);
  }
  std::string Text(const std::string& screen, const std::string& path) {
    engine::GameObject* go = Below(screen, path);
    auto* label = go != nullptr ? go->GetComponent<engine::ui::Label>() : nullptr;
    return label != nullptr ? label->Text() : "(none)";
  }
  // Looks at the whole chain of parents, so an object under a hidden parent counts as hidden. A
  // missing object reads as hidden too; keep the paths in such checks in step with the screen.
  bool Active(const std::string& screen, const std::string& path) {
    engine::GameObject* go = Below(screen, path);
    return go != nullptr && go->ActiveInHierarchy();
  }
  bool Tap(const std::string& screen, const std::string& path) { return bed.tap(std::string(kLayer) + screen + "/" + path); }
  static std::string SavePath() { return FilePath::GetDataFilePath(GameData::FileName); }
  static void RemoveSave() {
    // The error code overload keeps a file that is not there from throwing.
    std::error_code ec;
    std::filesystem::remove(SavePath(), ec);
  }
  static bool Saved() { return FileUtils::FileExists(SavePath()); }
  // Counts 32 steps to the second and adds one for the fraction that the cast cuts off: 0.2 s is
  // 6.4, cut to 6, and runs 7 steps.
  void Seconds(float s) { bed.step(static_cast<int>(s * 32) + 1); }
};

TEST_F(MenuScreensTest, SixTapsFinishTheTutorialOnceWithItsDiamondsAndSave) {
  ASSERT_NE(Built("TeachUI"), nullptr);  // a new game: the main screen opened it
  GameData& data = GameData::Instance();
  const int diamonds = data.GetDiamond();
  EXPECT_EQ(Text("TeachUI", "info/titleLabel"), TutorialRules::TitleText(0));
  // The title is there at once, but the page text follows a little later.
  Seconds(0.2f);
  EXPECT_EQ(Text("TeachUI", "info/Label"), TutorialRules::PageText(0));
  // From here on Saved() is true only if the tutorial writes the file again.
  RemoveSave();
  for (int tap = 1; tap <= 5; ++tap) {
    ASSERT_TRUE(Tap("TeachUI", "B/info/Sprite1/Button")) << tap;
    // The button goes away after each of these taps and is back within 0.9 s, so quick double taps
    // cannot skip a page.
    EXPECT_FALSE(Active("TeachUI", "B/info/Sprite1")) << "the next button pauses after tap " << tap;
    Seconds(0.2f);
    EXPECT_EQ(Text("TeachUI", "info/titleLabel"), TutorialRules::TitleText(tap));
    EXPECT_EQ(Text("TeachUI", "info/Label"), TutorialRules::PageText(tap));
    Seconds(0.7f);
    EXPECT_TRUE(Active("TeachUI", "B/info/Sprite1")) << tap;
  }
  // Paging alone neither pays nor saves; both belong to the sixth tap.
  EXPECT_EQ(data.GetDiamond(), diamonds);
  EXPECT_FALSE(Saved());
  ASSERT_TRUE(Tap("TeachUI", "B/info/Sprite1/Button"));
  EXPECT_EQ(data.GetDiamond(), diamonds + TeachUI::kDiamonds);
  EXPECT_EQ(data.TeachIndex, TeachUI::kFinished);
  ASSERT_TRUE(Saved());
  TeachUI::Instance().Next(nullptr);  // a late tap during the fade-out grants nothing more
  EXPECT_EQ(data.GetDiamond(), diamonds + TeachUI::kDiamonds);
  Seconds(1);
  EXPECT_EQ(Screen("TeachUI"), nullptr);

  // Cleared in memory so that the finished value checked below has to come from the file.
  data.TeachIndex = 0;
  data.Load();
  EXPECT_EQ(data.TeachIndex, TeachUI::kFinished);
  EXPECT_EQ(data.GetDiamond(), diamonds + TeachUI::kDiamonds);
  MainUI::Instance().CloseUI();
  Seconds(1);
  MainUI::Instance().Open();
  Seconds(1);
  EXPECT_TRUE(MainUI::Instance().IsBuilt());
  EXPECT_EQ(Screen("TeachUI"), nullptr);  // finished: never opened again
}

TEST_F(MenuScreensTest, TheSwitchesStoreTheirPreferencesAndTheSoundFollows) {
  // Nothing is stored yet, so the two switches below must read as on by default.
  ASSERT_EQ(engine::PlayerPrefs::GetString("Music"), "");
  GameSetUI::Instance().Open();
  ASSERT_NE(Built("GameSetUI"), nullptr);
  const std::string on = Language::GetLanguage(Language::kaiqi), off = Language::GetLanguage(Language::guangbi);
  // If both words were the same, the label checks below would prove nothing.
  ASSERT_NE(on, off);
  EXPECT_EQ(Text("GameSetUI", "setting/1/Labels"), on);
  EXPECT_EQ(Text("GameSetUI", "setting/2/Labels"), on);
  EXPECT_EQ(Text("GameSetUI", "setting/1/Label"), Language::GetLanguage(Language::yinyue));
  EXPECT_EQ(Text("GameSetUI", "setting/titleLabel"), Language::GetLanguage(Language::youxishezhi));
  EXPECT_TRUE(Active("GameSetUI", "setting/qq"));  // simplified Chinese

  ASSERT_TRUE(Tap("GameSetUI", "setting/1"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("Music"), "0");
  EXPECT_EQ(Text("GameSetUI", "setting/1/Labels"), off);
  // The mute check goes through the live music player, which has to exist before it is
  // dereferenced.
  ASSERT_TRUE(AudioTools::m_MusicPlayer && AudioTools::m_MusicPlayer->audioSource);
  // Music is silenced by muting its source, while the sound switch below clears a static flag;
  // both take effect within the tap.
  EXPECT_TRUE(AudioTools::m_MusicPlayer->audioSource->Mute());
  ASSERT_TRUE(Tap("GameSetUI", "setting/1"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("Music"), "1");
  EXPECT_EQ(Text("GameSetUI", "setting/1/Labels"), on);
  EXPECT_FALSE(AudioTools::m_MusicPlayer->audioSource->Mute());

  ASSERT_TRUE(Tap("GameSetUI", "setting/2"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("Sound"), "0");
  EXPECT_FALSE(AudioTools::BSoundOpen);
  EXPECT_EQ(Text("GameSetUI", "setting/2/Labels"), off);
  ASSERT_TRUE(Tap("GameSetUI", "setting/2"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("Sound"), "1");
  EXPECT_TRUE(AudioTools::BSoundOpen);

  // The tip arrows wrap at both ends.
  GameSetUI& settings = GameSetUI::Instance();
  // Set to the last of the 11 tips, so that one tap to the right has to wrap.
  settings.tipindex = 10;
  ASSERT_TRUE(Tap("GameSetUI", "top/tip/Buttonr"));
  Seconds(0.2f);
  EXPECT_EQ(settings.tipindex, 0);
  EXPECT_EQ(Text("GameSetUI", "top/tip/info"), Language::GetLanguage(Language::tipinfos[0]));
  ASSERT_TRUE(Tap("GameSetUI", "top/tip/Buttonl"));
  Seconds(0.2f);
  EXPECT_EQ(settings.tipindex, 10);
  EXPECT_EQ(Text("GameSetUI", "top/tip/info"), Language::GetLanguage(Language::tipinfos[10]));

  // The free variant's language button does nothing.
  ASSERT_TRUE(Tap("GameSetUI", "setting/3"));
  bed.step(2);
  // Not open and not pending: a request alone might not have produced a screen after two steps.
  EXPECT_EQ(Screen("LanguageUI"), nullptr);
  EXPECT_EQ(Pending("LanguageUI"), 0);
  ASSERT_TRUE(bed.tapAt({20, 20}));  // the backdrop, outside the panel
  Seconds(1);
  EXPECT_EQ(Screen("GameSetUI"), nullptr);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(MenuScreensTest, BackToTitleSavesClosesTheMainScreenAndShowsTheTitleMenu) {
  // Changes the balance, so the title menu can show this number only if it was saved or kept
  // correctly.
  GameData::Instance().AddDiamond(77);
  const int diamonds = GameData::Instance().GetDiamond();
  GameSetUI::Instance().Open();
  ASSERT_NE(Built("GameSetUI"), nullptr);
  RemoveSave();
  ASSERT_TRUE(Tap("GameSetUI", "setting/4"));
  // The save happens in the tap itself, ahead of the delayed switch, because the title menu loads
  // the file again; switching first would lose the 77 diamonds.
  EXPECT_TRUE(Saved());
  EXPECT_TRUE(MainUI::Instance().IsBuilt());  // the switch waits 0.3 s
  Seconds(1.5f);
  EXPECT_FALSE(MainUI::Instance().IsBuilt());
  EXPECT_EQ(Screen("GameSetUI"), nullptr);
  ASSERT_NE(Screen("LoginUI"), nullptr);
  EXPECT_TRUE(Active("LoginUI", "Grid"));
  EXPECT_TRUE(Active("LoginUI", "mask"));
  EXPECT_EQ(Text("LoginUI", "TR/Panel/Button/Label"), std::to_string(diamonds));
  EXPECT_EQ(GameData::Instance().GetDiamond(), diamonds);  // the load read what was just saved
  // The title menu's counter listens to changes as well, so no reopening is needed.
  GameData::Instance().AddDiamond(3);
  EXPECT_EQ(Text("LoginUI", "TR/Panel/Button/Label"), std::to_string(diamonds + 3));
  EXPECT_FALSE(LoginUI::Instance().bfirstopen);
}

TEST_F(MenuScreensTest, AClaimPaysOnceMovesTheTierAndSavesOnCloseOnlyAfterAClaim) {
  GameData& data = GameData::Instance();
  data.ChengjiuData[1] = 12;  // targets 10, 50, 200; rewards 20, 50, 100
  RemoveSave();
  ChengJiuUI::Instance().Open();
  ASSERT_NE(Built("ChengJiuUI"), nullptr);
  // A row is named after its achievement's id, the same number that indexes ChengjiuData and
  // ChengjiuStar.
  const std::string row = "info/ScrollView/Grid/1/";
  // The item that serves as the pattern for the rows must not show up as a row itself.
  EXPECT_FALSE(Active("ChengJiuUI", "info/item"));
  EXPECT_EQ(Text("ChengJiuUI", row + "progressbar/Label"), "12/10");
  EXPECT_TRUE(Active("ChengJiuUI", row + "effect"));
  EXPECT_EQ(Text("ChengJiuUI", row + "jiangli"), "奖励：x20");
  ChengJiuUI::Instance().CloseUI();  // no claim: no save
  Seconds(1);
  EXPECT_FALSE(Saved());

  ChengJiuUI::Instance().Open();
  ASSERT_NE(Built("ChengJiuUI"), nullptr);
  // Read again after reopening, so the difference below is the claim's reward alone.
  const int diamonds = data.GetDiamond();
  ASSERT_TRUE(Tap("ChengJiuUI", row + "bg"));
  EXPECT_EQ(data.GetDiamond(), diamonds + 20);
  EXPECT_EQ(data.ChengjiuStar[1], 1);
  // The row is redrawn at once for the next tier: the counter stays 12 and the target goes from 10
  // to 50, so the marker disappears and one star fills.
  EXPECT_EQ(Text("ChengJiuUI", row + "progressbar/Label"), "12/50");
  EXPECT_FALSE(Active("ChengJiuUI", row + "effect"));
  EXPECT_EQ(Below("ChengJiuUI", row + "star0")->GetComponent<engine::ui::Sprite>()->spriteName, "c42");
  EXPECT_EQ(Below("ChengJiuUI", row + "star1")->GetComponent<engine::ui::Sprite>()->spriteName, "c41");
  EXPECT_NEAR(Below("ChengJiuUI", row + "progressbar")->GetComponent<engine::ui::Slider>()->Value(), 12.0f / 50, 1e-6);
  auto* flyer = Screen("ChengJiuUI")->GetComponent<engine::ui::CurrencyFlyer>();
  ASSERT_NE(flyer, nullptr);
  EXPECT_EQ(flyer->LiveCount(), 10);  // the claimed target's count of icons
  ASSERT_TRUE(Tap("ChengJiuUI", row + "bg"));  // 12 of 50: nothing
  EXPECT_EQ(data.GetDiamond(), diamonds + 20);
  EXPECT_FALSE(Saved());  // saved when the screen goes, not at the claim
  ASSERT_TRUE(Tap("ChengJiuUI", "B/info/Sprite2/Button"));
  Seconds(1);
  EXPECT_EQ(Screen("ChengJiuUI"), nullptr);
  EXPECT_TRUE(Saved());
  // The flag that a claim sets is cleared by the save, so the next visit without a claim writes
  // nothing.
  EXPECT_FALSE(ChengJiuUI::Instance().bsave);
}

// A counter past every target: each tap claims one tier, the flights stay capped, and the last
// claim leaves the done label alone on the row.
TEST_F(MenuScreensTest, ClaimingEveryTierEndsOnTheDoneLabel) {
  GameData& data = GameData::Instance();
  // Already beyond the last target, so each claim makes the next tier claimable straight away.
  data.ChengjiuData[2] = 6000;  // targets 100, 1000, 5000
  ChengJiuUI::Instance().Open();
  ASSERT_NE(Built("ChengJiuUI"), nullptr);
  const std::string row = "info/ScrollView/Grid/2/";
  const int diamonds = data.GetDiamond();
  for (int tier = 1; tier <= 3; ++tier) {
    ASSERT_TRUE(Tap("ChengJiuUI", row + "bg")) << tier;
    EXPECT_EQ(data.ChengjiuStar[2], tier);
    // The marker remains after the first and second claim and goes with the third.
    EXPECT_EQ(Active("ChengJiuUI", row + "effect"), tier < 3) << tier;
  }
  EXPECT_EQ(data.GetDiamond(), diamonds + 20 + 50 + 100);
  // The claimed targets are 100, 1000 and 5000; without the cap the flights would draw thousands
  // of icons.
  EXPECT_LE(Screen("ChengJiuUI")->GetComponent<engine::ui::CurrencyFlyer>()->LiveCount(), MenuWidgets::kMaxFlownIcons);
  EXPECT_TRUE(Active("ChengJiuUI", row + "getLabel"));
  for (const char* hidden : {"desc", "progressbar", "jiangli"}) EXPECT_FALSE(Active("ChengJiuUI", row + hidden)) << hidden;
  // The target is now 0 and 6000 is above it, so comparing counter and target would allow another
  // claim. The row's completeness has to stop it.
  ASSERT_TRUE(Tap("ChengJiuUI", row + "bg"));
  EXPECT_EQ(data.ChengjiuStar[2], 3);
  EXPECT_EQ(data.GetDiamond(), diamonds + 170);
}

// Adds save slots 1 to 4 as real files to the menu fixture, with helpers to write good and broken
// ones.
class SlotScreenTest : public MenuScreensTest {
 public:
  static std::string SlotPath(int slot) { return FilePath::GetDataFilePath(TeamData::FileName + std::to_string(slot)); }
  // A readable slot file of map `map` and its bytes.
  static std::string WriteSlot(int slot, int map) {
    TeamData& team = TeamData::Instance();
    // The team index decides which slot file Save writes, so it is set first; the map is taken
    // from MapData at the time of saving. Both singletons keep these values afterwards.
    team.TeamIndex = slot;
    team.init({1, 2});
    MapData::Instance().mapID = map;
    team.Save();
    // Read in binary mode, so the bytes can be cut or changed and written back without any
    // translation.
    std::ifstream in(SlotPath(slot), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void WriteBytes(int slot, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the screen reads it.
    std::ofstream(SlotPath(slot), std::ios::binary | std::ios::trunc) << bytes;
  }
  void TearDown() override {
    // Slot files outlive the test, and one left behind would turn an empty row of a later test
    // into a filled one.
    for (int slot = 1; slot <= 4; ++slot) {
      std::error_code ec;
      std::filesystem::remove(SlotPath(slot), ec);
    }
    MenuScreensTest::TearDown();
  }
  void OpenSlots() {
    LoadGameUI::Instance().Open();
    ASSERT_NE(Built("LoadGameUI"), nullptr);
  }
  std::string Row(int slot, const std::string& path) { return "info/Grid/" + std::to_string(slot) + "/" + path; }
};

TEST_F(SlotScreenTest, NoSlotFilesGiveFourCreateRowsAndNoDeleteMode) {
  OpenSlots();
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(Text("LoadGameUI", Row(slot, "Label")), SaveSlotRules::EmptyLabel(slot));
    EXPECT_EQ(Text("LoadGameUI", Row(slot, "Sprite1/Button/Label")), Language::chuangjian);
    // An empty slot has a single button, placed in the middle of the row at x 0.
    const engine::Vector3 at = Below("LoadGameUI", Row(slot, "Sprite1"))->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, -47);
    EXPECT_FALSE(Active("LoadGameUI", Row(slot, "Sprite2")));
    EXPECT_FALSE(Active("LoadGameUI", Row(slot, "Grid")));
  }
  // Without any slot file there is nothing to delete, so the button for delete mode is hidden.
  EXPECT_FALSE(Active("LoadGameUI", "B/info/Sprite1"));
  ASSERT_TRUE(Tap("LoadGameUI", Row(1, "Sprite1/Button")));  // create: the party screen
  bed.step(2);
  EXPECT_EQ(LoadGameUI::Instance().SelectTeamIndex, 1);
  EXPECT_TRUE(Screen("TeamUI") != nullptr || Pending("TeamUI") == 1);
  // Choosing an empty slot selects it and asks for the party screen; no file is written yet.
  EXPECT_FALSE(std::filesystem::exists(SlotPath(1)));
  EXPECT_EQ(Errors(), 0);
}

// Whole, short and damaged slot files: the whole one is a slot with its map; the others show as
// empty rows (logged), their files kept for the player.
TEST_F(SlotScreenTest, AShortOrDamagedSlotFileShowsAsEmptyAndIsKept) {
  const std::string whole = WriteSlot(2, 5);
  // Six bytes short, so a reader runs out of data before the end of the file.
  WriteBytes(1, whole.substr(0, whole.size() - 6));
  std::string damaged = whole;
  damaged[8] = '\x7f';  // the hero count: far more records than the file holds
  WriteBytes(3, damaged);
  // WriteSlot left the map at 5. Resetting it makes sure that the 5 in the label of slot 2 comes
  // from the file.
  MapData::Instance().mapID = 1;
  OpenSlots();
  EXPECT_EQ(Text("LoadGameUI", Row(2, "Label")), SaveSlotRules::FilledLabel(2, 5));
  EXPECT_TRUE(Active("LoadGameUI", Row(2, "Sprite1")));
  EXPECT_FALSE(Active("LoadGameUI", Row(2, "Sprite2")));
  // Slot 4 has no file at all and looks the same as the two unreadable ones; the log below is what
  // tells them apart.
  for (int slot : {1, 3, 4}) {
    EXPECT_EQ(Text("LoadGameUI", Row(slot, "Label")), SaveSlotRules::EmptyLabel(slot)) << slot;
    EXPECT_EQ(Text("LoadGameUI", Row(slot, "Sprite1/Button/Label")), Language::chuangjian) << slot;
  }
  EXPECT_EQ(bed.log().Count("LoadGameUI: slot 1 cannot be read"), 1);
  EXPECT_EQ(bed.log().Count("LoadGameUI: slot 3 cannot be read"), 1);
  EXPECT_TRUE(std::filesystem::exists(SlotPath(1)));
  EXPECT_TRUE(std::filesystem::exists(SlotPath(3)));
  // One readable slot is enough to offer delete mode.
  EXPECT_TRUE(Active("LoadGameUI", "B/info/Sprite1"));
}

TEST_F(SlotScreenTest, DeleteModeDeletesAfterTheConfirmationAndResetsWithNoFileLeft) {
  WriteSlot(2, 5);
  OpenSlots();
  ASSERT_TRUE(Tap("LoadGameUI", "B/info/Sprite1/Button"));
  EXPECT_TRUE(LoadGameUI::Instance().deleteState);
  EXPECT_EQ(Text("LoadGameUI", "B/info/Sprite1/Button/Label"), LoadGameUI::kCancelDeleteText);
  // Delete mode swaps the buttons of a filled row: the delete button takes the place of the load
  // button.
  EXPECT_TRUE(Active("LoadGameUI", Row(2, "Sprite2")));
  EXPECT_FALSE(Active("LoadGameUI", Row(2, "Sprite1")));

  ASSERT_TRUE(Tap("LoadGameUI", Row(2, "Sprite2/Button")));
  ASSERT_NE(Built("MessageBoxUI"), nullptr);
  ASSERT_TRUE(Tap("MessageBoxUI", "ButtonCancle/Button"));  // cancel: nothing changes
  bed.step(2);
  EXPECT_TRUE(std::filesystem::exists(SlotPath(2)));
  // Gives the first message box time to go. Otherwise Built could find the old box and the
  // confirming tap would land on it.
  Seconds(1);
  ASSERT_TRUE(Tap("LoadGameUI", Row(2, "Sprite2/Button")));
  ASSERT_NE(Built("MessageBoxUI"), nullptr);
  ASSERT_TRUE(Tap("MessageBoxUI", "ButtonConfim/Button"));
  bed.step(2);
  // The file goes only after the confirmation, and the row turns into an empty one without
  // reopening the screen.
  EXPECT_FALSE(std::filesystem::exists(SlotPath(2)));
  EXPECT_EQ(Text("LoadGameUI", Row(2, "Label")), SaveSlotRules::EmptyLabel(2));
  EXPECT_EQ(Text("LoadGameUI", Row(2, "Sprite1/Button/Label")), Language::chuangjian);
  EXPECT_TRUE(LoadGameUI::Instance().deleteState);  // the mode stays
  EXPECT_EQ(Text("LoadGameUI", "B/info/Sprite1/Button/Label"), LoadGameUI::kCancelDeleteText);
  Seconds(1);
  // The button is still there although the last slot is gone; without it the player could not
  // leave delete mode.
  ASSERT_TRUE(Tap("LoadGameUI", "B/info/Sprite1/Button"));  // no file left: only the reset
  EXPECT_FALSE(LoadGameUI::Instance().deleteState);
  EXPECT_EQ(Text("LoadGameUI", "B/info/Sprite1/Button/Label"), LoadGameUI::kDeleteText);
}

TEST_F(SlotScreenTest, LoadingASlotOpensTheMainScreenAndABattleOnTheCurrentMap) {
  WriteSlot(3, 9);
  LoginUI::Instance().bfirstopen = false;
  LoginUI::Instance().Open();
  ASSERT_NE(Built("LoginUI"), nullptr);
  // Closed here, so that a built main screen further down can only be the one that loading opens.
  MainUI::Instance().CloseUI();
  OpenSlots();
  // The main save is removed so that a save made during the launch would be noticed at the end.
  RemoveSave();
  ASSERT_TRUE(Tap("LoadGameUI", Row(3, "Sprite1/Button")));
  EXPECT_EQ(LoadGameUI::Instance().SelectTeamIndex, 3);
  EXPECT_EQ(MapData::Instance().mapID, 9);
  Seconds(0.3f);
  // The switch is delayed: the main screen is still closed about 0.3 s after the tap and must be
  // built some 0.5 s later.
  EXPECT_FALSE(MainUI::Instance().IsBuilt());
  Seconds(0.5f);
  EXPECT_TRUE(MainUI::Instance().IsBuilt());
  EXPECT_TRUE(Screen("BattleUI") != nullptr || Pending("BattleUI") == 1);
  Seconds(1);
  // The slot list and the title menu both have to close, or they would stay over the battle.
  EXPECT_EQ(Screen("LoadGameUI"), nullptr);
  EXPECT_EQ(Screen("LoginUI"), nullptr);
  EXPECT_FALSE(Saved());  // the launch does not save first
}

}  // namespace
