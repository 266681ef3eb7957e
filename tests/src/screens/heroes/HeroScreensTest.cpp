/*
 * Drives the hero screens of a booted game the way a player would, tapping objects by path, and
 * checks both the labels shown and the player's save data. A path starts with the screen's name,
 * and the fixture's helpers split it there to find the object. Tests change the shared GameData
 * first, open the screen next and let frames run until it is built, because a screen takes its
 * numbers from that state. Rank-up, training and the videos are reached from the detail screen,
 * which has to show their result afterwards. Waiting times matter: fades, slides and the click
 * guard run on the test bed's clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/InputDriver.h"
#include "ServicesFixture.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/save/HeroRules.h"
#include "data/text/Language.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Typewriter.h"
#include "screens/heroes/HeroInfoUI.h"
#include "screens/heroes/HeroListUI.h"
#include "screens/heroes/HeroTalentUI.h"
#include "screens/heroes/HeroTipUI.h"
#include "screens/heroes/HeroTrainUI.h"
#include "screens/heroes/HeroUpUI.h"
#include "services/ServiceComponents.h"

namespace {

// The booted game with the services behind the gate started (a returning player), a new game's
// player state (hero 1 owned, in the party and its leader) and the shipped tables.
class HeroScreensTest : public ServicesFixture {
 public:
  void SetUp() override {
    // Stored before the base set-up runs, so whatever that set-up starts already finds the value.
    engine::PlayerPrefs::SetInt("tapshiming", 100);
    ServicesFixture::SetUp();
  }

  GameData& data() { return GameData::Instance(); }
  // Expected values are computed from this table record instead of being written out, so the tests
  // hold when the hero tables are tuned.
  std::shared_ptr<HeroConfig> Config(int id) { return DataManager::Instance().GetHeroData(id); }

  // Steps up to 20 frames until the screen exists, then one more so that its first frame has run.
  // The screen is looked up again at the end, and null comes back if it did not appear, so callers
  // assert on the result.
  engine::GameObject* Built(const std::string& screen) {
    for (int i = 0; i < 20 && Screen(screen) == nullptr; ++i) bed.step();
    bed.step();
    return Screen(screen);
  }
  engine::GameObject* At(const std::string& path) {
    // Splits at the first slash: "HeroInfoUI/info/title" gives the screen "HeroInfoUI" and the
    // path "info/title" below it. The path must hold a slash, as otherwise the screen's own name
    // would be searched for below the screen.
    const size_t slash = path.find('/');
    engine::GameObject* screen = Screen(path.substr(0, slash));
    engine::Transform* found = screen != nullptr ? screen->GetTransform()->Find(path.substr(slash + 1)) : nullptr;
    return found != nullptr ? found->GetGameObject() : nullptr;
  }
  // A missing object or label reads as "(none)", which keeps it apart from a label that exists and
  // is empty; several tests expect exactly "".
  std::string Text(const std::string& path) {
    engine::GameObject* go = At(path);
    auto* label = go != nullptr ? go->GetComponent<engine::ui::Label>() : nullptr;
    return label != nullptr ? label->Text() : "(none)";
  }
  engine::Color TextColor(const std::string& path) {
    engine::GameObject* go = At(path);
    auto* label = go != nullptr ? go->GetComponent<engine::ui::Label>() : nullptr;
    // Channels of -1 equal no colour a test expects, so a comparison with white fails when the
    // label is missing.
    return label != nullptr ? label->color : engine::Color{-1, -1, -1, -1};
  }
  // Reads the object's own flag, not its parents', and counts a missing object as inactive.
  bool Active(const std::string& path) {
    engine::GameObject* go = At(path);
    return go != nullptr && go->ActiveSelf();
  }
  bool Tap(const std::string& path) {
    const std::string full = std::string(kLayer) + path;
    if (engine::GameObject* target = bed.find(full)) {
      // Asks first why the pointer could not reach the target and reports that reason as a
      // non-fatal failure. The tap is still sent, and its result alone decides what is returned.
      const std::string why = engine::ui::InputDriver::Unreachable(*target);
      if (!why.empty()) ADD_FAILURE() << path << ": " << why;
    }
    return bed.tap(full);
  }
  // Taps and lets the button's click guard pass.
  void TapAndSettle(const std::string& path) {
    // A failed assertion leaves this helper but not the calling test, which runs on with the
    // failure recorded. The helper returns void because ASSERT macros need that.
    ASSERT_TRUE(Tap(path)) << path;
    bed.run(0.5);
  }
  void SetGold(int gold) {
    // Spends the whole balance before adding, so the result is exactly the amount asked for: with
    // 1000 in hand, SetGold(7000) ends at 7000 and not at 8000.
    data().UseGold(data().GetGold());
    data().AddGold(gold);
  }
  void SetStones(int stones) {
    // Takes away the whole present count, then adds the wanted one. For zero stones the second
    // step is left out, so AddItem is not called with a count of 0.
    data().ChangeItemNum(HeroRules::kStoneItem, data().GetItemNum(HeroRules::kStoneItem));
    if (stones > 0) data().AddItem(HeroRules::kStoneItem, stones);
  }
  // Returns the live record from the save, so a later change through the pointer is what the
  // screens show. The lookup has to follow AddHero, since its result is used without a null check.
  std::shared_ptr<HeroData> Own(int id, int level) {
    data().AddHero(id);
    auto hero = data().GetHeroData(id);
    hero->Level = level;
    return hero;
  }
  bool Toasted(const std::string& text) {
    const std::vector<std::string> toasts = ToastTexts();
    // Compares whole texts, so a toast that merely contains the wanted words does not count.
    return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
  }
  void OpenInfo(int id) {
    // Also used while the detail screen is already up: Built then finds it at once and the screen
    // is set up for the new hero.
    HeroInfoUI::Instance().Open(id);
    ASSERT_NE(Built("HeroInfoUI"), nullptr);
    bed.run(kSlideIn);  // its buttons slide in from below the screen
  }
  // Seconds to wait before tapping in a screen whose buttons slide in; an earlier tap would aim at
  // a button still on its way.
  static constexpr float kSlideIn = 0.5f;
};

// ---- the detail screen ---------------------------------------------------------------------

TEST_F(HeroScreensTest, AHeroNotOwnedShowsItsBaseValuesAndOnlyHeroEightOffersTheVideos) {
  // A new game owns hero 1 alone, so hero 2 shows the plain table values, with no rank or training
  // added.
  OpenInfo(2);
  const auto config = Config(2);
  EXPECT_EQ(Text("HeroInfoUI/info/title"), config->Name);
  EXPECT_EQ(Text("HeroInfoUI/info/hero/att/1"), std::to_string(config->Att_value[0]));
  EXPECT_EQ(Text("HeroInfoUI/info/hero/att/2"), std::to_string(config->Att_value[1]));
  EXPECT_EQ(Text("HeroInfoUI/info/hero/att/3"), std::to_string(config->Att_value[2]));
  EXPECT_EQ(Text("HeroInfoUI/info/attLabel"), "");
  // These entries lead to the videos, the rank-up and the training. The last two need an owned
  // hero, and the videos are offered for hero 8.
  for (const char* entry : {"Sprite4", "Sprite6", "Sprite7"}) {
    EXPECT_FALSE(Active(std::string("HeroInfoUI/B/info/") + entry)) << entry;
  }
  EXPECT_FALSE(Active("HeroInfoUI/info/btnGrid"));
  for (int i = 0; i < 5; ++i) {
    const std::string label = "HeroInfoUI/info/skill/skill/" + std::to_string(i) + "/Label";
    // For a hero not owned, all five skill names are listed in white, while an owned hero leaves
    // the names of unlearned skills empty.
    EXPECT_EQ(Text(label), DataManager::Instance().GetSkillConfig(config->Skill_list[static_cast<size_t>(i)])->Name);
    EXPECT_EQ(TextColor(label), (engine::Color{1, 1, 1, 1}));
  }
  // Opened again while shown, for hero 8: set up for it at once.
  HeroInfoUI::Instance().Open(HeroRules::kHero8);
  bed.step();
  EXPECT_EQ(Text("HeroInfoUI/info/title"), Config(HeroRules::kHero8)->Name);
  EXPECT_TRUE(Active("HeroInfoUI/B/info/Sprite4"));
  EXPECT_EQ(Text("HeroInfoUI/B/info/Sprite4/Button/Label"), "观看视频获得(0/3)");
  // The second Open reused the screen on show instead of stacking another one on it.
  EXPECT_EQ(ScreenCount("HeroInfoUI"), 1);
}

TEST_F(HeroScreensTest, AnOwnedHeroShowsItsRankTrainingAndLearnedSkills) {
  auto hero = data().GetHeroData(1);
  hero->Level = 3;
  hero->TrainData = {310, 0, 0, 0, 0};  // over the maximum: shown once, then lowered
  OpenInfo(1);
  const auto config = Config(1);
  EXPECT_EQ(Text("HeroInfoUI/info/hero/profession/info"), Language::GetLanguage(Language::profession[4]) + "Ⅲ");
  // Rank 1 is the base value, so rank 3 adds two steps of Level_att. The training part is still
  // the 310 stored before opening, although the next check finds the record lowered to 300: the
  // number is taken before the limit is applied.
  EXPECT_EQ(Text("HeroInfoUI/info/hero/att/1"), std::to_string(config->Att_value[0] + 2 * config->Level_att[0] + 310));
  EXPECT_EQ(hero->TrainData[0], 300);
  EXPECT_TRUE(Active("HeroInfoUI/B/info/Sprite6"));
  EXPECT_TRUE(Active("HeroInfoUI/B/info/Sprite7"));
  EXPECT_FALSE(Active("HeroInfoUI/B/info/Sprite4"));
  EXPECT_NE(Text("HeroInfoUI/info/skill/skill/2/Label"), "");  // learned at rank 3
  EXPECT_EQ(Text("HeroInfoUI/info/skill/skill/3/Label"), "");  // not yet
  // A skill at index i is learned at rank i + 1. Index 3 is thus still locked at rank 3, and its
  // info panel names rank Ⅳ as the one that teaches it.
  ASSERT_TRUE(Tap("HeroInfoUI/info/skill/skill/3"));
  bed.step();
  EXPECT_TRUE(Active("HeroInfoUI/skillinfo"));
  EXPECT_EQ(Text("HeroInfoUI/skillinfo/info/tip"),
            Language::GetLanguage(Language::yingxiong) + "Ⅳ " + Language::GetLanguage(Language::xuexi));
}

TEST_F(HeroScreensTest, ThePartyButtonsFollowTheHerosPlaceInTheParty) {
  struct Case {
    const char* name;
    int hero;
    bool inParty, leader;
  };
  const Case cases[] = {
      {"the leader: no leader button, remove disabled", 1, true, true},
      {"a party member: both buttons", 3, true, false},
      {"outside the party: no buttons", 4, false, false},
  };
  Own(3, 1);
  Own(4, 1);
  // Hero 1 is in slot 1 and still leads from the new game, hero 3 follows in slot 2, and hero 4 is
  // owned but left out.
  data().TeamIdList = {0, 1, 3, 0, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenInfo(c.hero);
    EXPECT_EQ(Active("HeroInfoUI/info/btnGrid"), c.inParty);
    // Outside the party the whole button grid is hidden, so its two buttons are looked at for
    // party members alone.
    if (c.inParty) {
      EXPECT_EQ(Active("HeroInfoUI/info/btnGrid/leader"), !c.leader);
      // The leader's remove button is disabled rather than hidden: the lead has to pass to another
      // hero before this one can leave.
      EXPECT_EQ(At("HeroInfoUI/info/btnGrid/remove")->GetComponent<engine::ui::Button>()->isEnabled, !c.leader);
    }
  }
  OpenInfo(3);
  TapAndSettle("HeroInfoUI/info/btnGrid/leader");
  EXPECT_EQ(data().TeamLeaderID, 3);
  // Choosing the leader also closes the detail screen, and this lets it fade out.
  bed.run(1);
  EXPECT_EQ(Screen("HeroInfoUI"), nullptr);
  // Hero 3 leads by now, which is what makes hero 1's remove button usable. The two halves cannot
  // change places.
  OpenInfo(1);
  TapAndSettle("HeroInfoUI/info/btnGrid/remove");
  // Slot 1 becomes 0 and hero 3 stays in slot 2; the party does not close up.
  EXPECT_EQ(data().TeamIdList, (std::array<int, 6>{0, 0, 3, 0, 0, 0}));
}

TEST_F(HeroScreensTest, OpenedAgainWhileItFadesOutTheScreenIsMadeAnewForTheNewHero) {
  OpenInfo(1);
  HeroInfoUI::Instance().Close(nullptr);
  // Three frames are too few for the fade to end, so the next Open meets a screen that is closing
  // but still there. The assertion below makes sure of that.
  bed.step(3);  // fading out
  ASSERT_NE(Screen("HeroInfoUI"), nullptr);
  HeroInfoUI::Instance().Open(2);
  // Long enough for the old fade to finish, for the new screen to be built and for its buttons to
  // slide in.
  bed.run(1.5);
  ASSERT_EQ(ScreenCount("HeroInfoUI"), 1);
  EXPECT_TRUE(Screen("HeroInfoUI")->ActiveSelf());
  EXPECT_EQ(Text("HeroInfoUI/info/title"), Config(2)->Name);
  EXPECT_EQ(HeroInfoUI::Instance().heroID, 2);
  // What it shows and what its buttons act on are hero 2: not owned, no training entry.
  EXPECT_FALSE(Active("HeroInfoUI/B/info/Sprite7"));
  EXPECT_FALSE(Active("HeroInfoUI/info/btnGrid"));
  ASSERT_TRUE(Tap("HeroInfoUI/B/info/Sprite2/Button"));  // its close works: a live screen
  bed.run(1);
  EXPECT_EQ(Screen("HeroInfoUI"), nullptr);
  // The old and the new screen have both given back their hold on the package; a reference left by
  // either would keep the count above 0.
  EXPECT_EQ(Refs("HeroInfoUI_uipkg"), 0);
}

TEST_F(HeroScreensTest, AHeroRecordThatDoesNotExistOpensNothing) {
  const int errors = Errors();
  HeroInfoUI::Instance().Open(999);
  bed.run(0.5);
  EXPECT_EQ(Screen("HeroInfoUI"), nullptr);
  // Measured against the count taken before the call, so errors logged during start-up do not
  // matter: the failed opening logs exactly one.
  EXPECT_EQ(Errors(), errors + 1);
}

// ---- rank-up -----------------------------------------------------------------------------

TEST_F(HeroScreensTest, ARankUpWithExactlyWhatItCostsReachesTheTopRank) {
  auto hero = data().GetHeroData(1);
  hero->Level = 4;
  // Stones and gold equal the cost of the step from rank 4 to 5, so a check that wanted more than
  // the price would refuse here.
  SetStones(200);
  SetGold(7000);
  const auto config = Config(1);
  OpenInfo(1);
  ASSERT_TRUE(Tap("HeroInfoUI/B/info/Sprite6/Button"));
  ASSERT_NE(Built("HeroUpUI"), nullptr);
  EXPECT_EQ(Text("HeroUpUI/info/use/Label"), "[ffffff]200[ffffff]/200");
  EXPECT_EQ(Text("HeroUpUI/info/use/m/Label"), "7000");
  // Rank 4 is the base plus three steps. The preview beside it adds one more, for rank 5.
  const int hp = config->Att_value[0] + 3 * config->Level_att[0];
  EXPECT_EQ(Text("HeroUpUI/info/att/1"), std::to_string(hp));
  EXPECT_EQ(Text("HeroUpUI/info/att/1/num"), std::to_string(hp + config->Level_att[0]));
  // The skill previewed is the one the next rank teaches: rank 5 is index 4.
  EXPECT_EQ(Text("HeroUpUI/info/skill/name"), DataManager::Instance().GetSkillConfig(config->Skill_list[4])->Name);
  const std::string profession = Language::GetLanguage(Language::profession[4]);
  EXPECT_EQ(Text("HeroUpUI/info/profession/1"), profession + "Ⅳ");
  EXPECT_EQ(Text("HeroUpUI/info/profession/2"), profession + "Ⅴ");
  // Plain Tap is used so that the payment and the new rank are checked right after the tap, before
  // the screen has faded out.
  ASSERT_TRUE(Tap("HeroUpUI/B/info/Sprite4/Button"));
  EXPECT_EQ(hero->Level, 5);
  EXPECT_EQ(data().GetGold(), 0);
  EXPECT_EQ(data().GetItemNum(HeroRules::kStoneItem), 0);
  bed.run(1);
  EXPECT_EQ(Screen("HeroUpUI"), nullptr);
  // The detail screen below was open all along and must have been refreshed by the rank-up,
  // without being opened again.
  EXPECT_EQ(Text("HeroInfoUI/info/hero/profession/info"), profession + "Ⅴ");
  EXPECT_FALSE(Active("HeroInfoUI/B/info/Sprite6"));  // no rank-up past the top
  EXPECT_EQ(Text("HeroInfoUI/info/hero/att/1"), std::to_string(hp + config->Level_att[0]));
}

TEST_F(HeroScreensTest, AtTheTopRankTheRankUpScreenShowsNoNextSkillAndRefuses) {
  auto hero = data().GetHeroData(1);
  hero->Level = 5;
  // Far more than any cost in these tests, so the refusal can come from the rank alone.
  SetStones(999);
  SetGold(99999);
  // Opened directly, because the detail screen hides its rank-up entry at the top rank.
  HeroUpUI::Instance().Open(1);
  ASSERT_NE(Built("HeroUpUI"), nullptr);
  EXPECT_EQ(Text("HeroUpUI/info/skill/name"), "");
  // With no rank above Ⅴ, the profession stands without a rank sign.
  EXPECT_EQ(Text("HeroUpUI/info/profession/2"), Language::GetLanguage(Language::profession[4]));
  TapAndSettle("HeroUpUI/B/info/Sprite4/Button");
  EXPECT_TRUE(Toasted(Language::GetLanguage(Language::yidazuigaodengji)));
  EXPECT_EQ(hero->Level, 5);
  EXPECT_EQ(data().GetGold(), 99999);
  EXPECT_EQ(data().GetItemNum(HeroRules::kStoneItem), 999);
  EXPECT_NE(Screen("HeroUpUI"), nullptr);
}

TEST_F(HeroScreensTest, ShortagesAreRefusedWithTheStoneMessageFirst) {
  struct Case {
    int stones, gold;
    int text;
  };
  // With nothing in hand the stone message appears, so stones are checked before gold. 49 stones
  // still fail there; 50 pass, and then 999 gold is too little.
  const Case cases[] = {{0, 0, Language::jingshibuzu}, {49, 5000, Language::jingshibuzu}, {50, 999, Language::jinbibuzu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stones) + " stones, " + std::to_string(c.gold) + " gold");
    SetStones(c.stones);
    SetGold(c.gold);
    HeroUpUI::Instance().Open(1);
    ASSERT_NE(Built("HeroUpUI"), nullptr);
    TapAndSettle("HeroUpUI/B/info/Sprite4/Button");
    EXPECT_TRUE(Toasted(Language::GetLanguage(c.text)));
    EXPECT_EQ(data().GetHeroData(1)->Level, 1);
    EXPECT_EQ(data().GetGold(), c.gold);
    EXPECT_EQ(data().GetItemNum(HeroRules::kStoneItem), c.stones);
    // Closes the screen and lets it go, so the next round builds a new one with its own amounts.
    HeroUpUI::Instance().CloseUI();
    bed.run(1);
  }
}

// ---- training ----------------------------------------------------------------------------

TEST_F(HeroScreensTest, TrainingRowsShowCountsAndPricesAndTakeOnePointPerTap) {
  auto hero = data().GetHeroData(1);
  // Row n on the screen stands for TrainData[n - 1]. Row 5 starts at its limit of 8, and 150 gold
  // pays for row 1 at 100 but not for row 3 at 3000.
  hero->TrainData = {0, 0, 0, 0, 8};
  SetGold(150);
  OpenInfo(1);
  // Read before training, as the last check expects this number to have grown by one.
  const std::string hpBefore = Text("HeroInfoUI/info/hero/att/1");
  ASSERT_TRUE(Tap("HeroInfoUI/B/info/Sprite7/Button"));
  ASSERT_NE(Built("HeroTrainUI"), nullptr);
  EXPECT_EQ(Text("HeroTrainUI/info/Grid/1"), "0/300");
  EXPECT_EQ(Text("HeroTrainUI/info/Grid/1/Button/Label"), "100");
  EXPECT_EQ(TextColor("HeroTrainUI/info/Grid/1/Button/Label"), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(Text("HeroTrainUI/info/Grid/3/Button/Label"), "3000");
  EXPECT_NE(TextColor("HeroTrainUI/info/Grid/3/Button/Label"), (engine::Color{1, 1, 1, 1}));  // red: too dear
  EXPECT_EQ(Text("HeroTrainUI/info/Grid/5"), "8/8");
  EXPECT_FALSE(Active("HeroTrainUI/info/Grid/5/Button"));  // at its maximum
  TapAndSettle("HeroTrainUI/info/Grid/3/Button");
  EXPECT_TRUE(Toasted(Language::GetLanguage(Language::jinbibuzu)));
  EXPECT_EQ(hero->TrainData[2], 0);
  TapAndSettle("HeroTrainUI/info/Grid/1/Button");
  EXPECT_EQ(hero->TrainData[0], 1);
  // 150 less the price of 100 leaves 50. The single point raises the next price from 100 to 105,
  // which the row shows at once.
  EXPECT_EQ(data().GetGold(), 50);
  EXPECT_EQ(Text("HeroTrainUI/info/Grid/1"), "1/300");
  EXPECT_EQ(Text("HeroTrainUI/info/Grid/1/Button/Label"), "105");
  EXPECT_TRUE(Active("HeroTrainUI/info/effect"));
  ASSERT_TRUE(Tap("HeroTrainUI/B/info/Sprite2/Button"));
  bed.run(1);
  EXPECT_EQ(Screen("HeroTrainUI"), nullptr);
  // Closing the training screen has refreshed the detail screen below it: one trained point is one
  // point of the attribute.
  EXPECT_EQ(Text("HeroInfoUI/info/hero/att/1"), std::to_string(std::stoi(hpBefore) + 1));
}

// ---- hero 8 for videos -------------------------------------------------------------------

TEST_F(HeroScreensTest, ThreeWatchedVideosGrantHeroEightCountingOnTheEntry) {
  ServiceComponents::Attach();
  bed.step();
  ads->ready = true;
  const std::string file = FilePath::GetDataFilePath(GameData::FileName);
  std::error_code ec;
  // With the old save gone, a file found later can only have been written during this test. The
  // overload taking an error code does not throw if there is none to remove.
  std::filesystem::remove(file, ec);
  OpenInfo(HeroRules::kHero8);
  for (int video = 1; video <= 3; ++video) {
    SCOPED_TRACE("video " + std::to_string(video));
    TapAndSettle("HeroInfoUI/B/info/Sprite4/Button");
    // Plays the part of a video watched to its end; the count moves on this reward, one per round.
    ads->RaiseReward(kPlacement);
    bed.step(2);
    EXPECT_EQ(data().Hero8MovieNum, video);
    // After videos 1 and 2 the entry reads (1/3) and (2/3), the hero is not owned and nothing is
    // saved. The third grants hero 8 and writes the save.
    if (video < 3) {
      EXPECT_EQ(Text("HeroInfoUI/B/info/Sprite4/Button/Label"), "观看视频获得(" + std::to_string(video) + "/3)");
      EXPECT_FALSE(data().BHaveHero(HeroRules::kHero8));
      EXPECT_FALSE(FileUtils::FileExists(file));
    }
  }
  EXPECT_TRUE(data().BHaveHero(HeroRules::kHero8));
  EXPECT_TRUE(FileUtils::FileExists(file));
  bed.run(1);
  EXPECT_EQ(Screen("HeroInfoUI"), nullptr);  // closed by the grant
}

// ---- the hero list -----------------------------------------------------------------------

TEST_F(HeroScreensTest, TheHeroListBuildsNoItemsAndFadesOutOnClose) {
  HeroListUI::Instance().Open();
  ASSERT_NE(Built("HeroListUI"), nullptr);
  bed.run(kSlideIn);
  // The grid stays empty, so UnLockHero finds no item for hero 3 and has to cope with that, both
  // here and after the screen is gone.
  EXPECT_EQ(At("HeroListUI/info/ScrollView/Grid")->GetTransform()->Children().size(), 0u);
  HeroListUI::Instance().UnLockHero(3);  // no such item: nothing
  ASSERT_TRUE(Tap("HeroListUI/B/info/Sprite2/Button"));
  bed.run(0.1);
  // At 0.1 s the fade is still running; by 0.4 s in total the screen has been removed.
  EXPECT_NE(Screen("HeroListUI"), nullptr);
  bed.run(0.3);
  EXPECT_EQ(Screen("HeroListUI"), nullptr);
  HeroListUI::Instance().UnLockHero(3);  // not built: nothing
}

// ---- the tip pop-up and the talent shell ---------------------------------------------------

TEST_F(HeroScreensTest, TheTipPopUpTypesTheHerosDescriptionAndItsBackdropClosesIt) {
  HeroTipUI::Instance().Open(2);
  ASSERT_NE(Built("HeroTipUI"), nullptr);
  EXPECT_EQ(Text("HeroTipUI/title"), Config(2)->Name);
  ASSERT_NE(At("HeroTipUI/desc")->GetComponent<engine::ui::Typewriter>(), nullptr);
  // The text appears bit by bit, so comparing it sooner could meet a part of the description.
  bed.run(2);  // typed out in full
  EXPECT_EQ(Text("HeroTipUI/desc"), Config(2)->Desc);
  ASSERT_TRUE(Tap("HeroTipUI/bg"));
  bed.run(1);
  EXPECT_EQ(Screen("HeroTipUI"), nullptr);
}

TEST_F(HeroScreensTest, TheTalentShellFadesOutAndClosesAFifthOfASecondAfterItsClose) {
  HeroTalentUI::Instance().Open(1);
  ASSERT_NE(Built("HeroTalentUI"), nullptr);
  HeroTalentUI::Instance().Close(nullptr);
  bed.run(0.1);
  EXPECT_NE(Screen("HeroTalentUI"), nullptr);
  // At 0.1 s the screen still stands; 0.3 s in total is past the fifth of a second after which it
  // goes.
  bed.run(0.2);
  EXPECT_EQ(Screen("HeroTalentUI"), nullptr);
}

}  // namespace
