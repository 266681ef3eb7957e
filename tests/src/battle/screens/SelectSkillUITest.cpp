#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "ScreenFixture.h"
#include "battle/BattleSkillManager.h"
#include "battle/Battlelogic.h"
#include "battle/base/BattleFuncion.h"
#include "battle/screens/BattleUI.h"
#include "battle/screens/SelectSkillUI.h"
#include "data/text/Language.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/UITools.h"
#include "battle/screens/PerkOfferRules.h"

namespace {

using Offers = std::array<int, 3>;

// ---- the rules ----------------------------------------------------------------------------

TEST(PerkOfferRules, TheOfferTexts) {
  EXPECT_EQ(PerkOfferRules::ReRollText(1, 3), Language::GetLanguage(Language::chongzhijineng) + "(1/3)");
  struct Case {
    int level;
    std::string held;
  };
  const Case cases[] = {{0, ""}, {-2, ""}, {1, Language::GetLanguage(Language::yixue) + ":1"},
                        {4, Language::GetLanguage(Language::yixue) + ":4"}};
  for (const Case& c : cases) EXPECT_EQ(PerkOfferRules::HeldText(c.level), c.held) << c.level;
  EXPECT_EQ(PerkOfferRules::PickedText("Fury"), Language::GetLanguage(Language::xuanzejineng) + ": [00ff00]Fury");
}

TEST(PerkOfferRules, TheReRollRowByUseModeAndStage) {
  struct Case {
    int used, allowed, map, stage;
    bool shown;
  };
  const Case cases[] = {
      {0, 2, 1, 1, true},    {1, 2, 5, 7, true},   {2, 2, 1, 3, false},   {3, 2, 1, 3, false},
      {0, 2, 1, 10, false},  // a tenth stage offers the every-tenth group without re-roll
      {0, 3, 100, 20, false}, {0, 3, 100, 21, true},
      {0, 1, 200, 10, true},  // the boss challenge counts rounds, not stages
      {1, 1, 200, 5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PerkOfferRules::ReRollShown(c.used, c.allowed, c.map, c.stage), c.shown)
        << c.used << "/" << c.allowed << " map " << c.map << " stage " << c.stage;
  }
}

TEST(PerkOfferRules, TheSlotOfAButtonsParent) {
  struct Case {
    std::string name;
    std::optional<int> slot;
  };
  const Case cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", std::nullopt}, {"-1", std::nullopt},
                        {"", std::nullopt}, {"1a", std::nullopt}, {"Button", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(PerkOfferRules::SlotOf(c.name), c.slot) << "'" << c.name << "'";
}

TEST(PerkOfferRules, ADrawThatStopsEarlyKeepsTheEarlierOffersOfTheLaterSlots) {
  struct Case {
    Offers before, drawn, after;
  };
  const Case cases[] = {
      {{0, 0, 0}, {4, 9, 2}, {4, 9, 2}},    // a full draw
      {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}},    // a first opening: the unfilled slots hold nothing
      {{5, 6, 7}, {4, 0, 0}, {4, 6, 7}},    // a re-roll that ran short: the old offers stay
      {{5, 6, 7}, {0, 0, 0}, {5, 6, 7}},
  };
  for (const Case& c : cases) EXPECT_EQ(PerkOfferRules::MergeOffers(c.before, c.drawn), c.after);
}

TEST(PerkOfferRules, PicturesAreTheNinetyNineIcons) {
  EXPECT_EQ(PerkOfferRules::PictureName(1), "a_1_iconpkg");
  EXPECT_EQ(PerkOfferRules::PictureName(99), "a_99_iconpkg");
}

// ---- the screen ---------------------------------------------------------------------------

class PerkOfferTest : public ScreenFixture {
 public:
  PerkOfferTest() : ScreenFixture("SelectSkillUI") {}

  // The offer at the end of a map-1 run's first stage: the fields as that run's launch set them.
  void SetUp() override {
    ScreenFixture::SetUp();
    Battlelogic& battle = Battlelogic::Instance();
    battle.mapID = 1;
    battle.currentStage = 1;
    battle.ShowAdTimes = 0;
    battle.ShowAdMaxTimes = 2;
  }
  // The three offers the battle without a screen draws for `seed` now.
  static Offers Expected(int seed) {
    BattleFuncion::SetRandomSeed(seed);
    const Battlelogic& battle = Battlelogic::Instance();
    return DrawSkillOffers(SelectSkillPool(battle.mapID, battle.currentStage, {0, 0, 0}));
  }
  void OpenWith(int seed) {
    BattleFuncion::SetRandomSeed(seed);
    SelectSkillUI::Instance().Open();
    for (int i = 0; i < 20 && !SelectSkillUI::Instance().IsBuilt(); ++i) bed.step();
    ASSERT_TRUE(SelectSkillUI::Instance().IsBuilt());
    bed.step();
  }
  static std::string Slot(int i, const std::string& suffix) { return "info/Grid/" + std::to_string(i) + suffix; }
  static int Levels() {
    int levels = 0;
    for (const auto& perk : BattleSkillManager::Instance().BattleSkillList) levels += perk->Level;
    return levels;
  }
  // Caps the boss challenge's perks at one level and holds all of them but `left`. The shipped
  // boss perks have no cap, so their draw never runs short; a table with caps (a field the draw
  // reads, one shipped perk has a cap of 3) is the only way to a short draw.
  static void HoldAllBossPerksBut(int left) {
    for (auto& record : DataManager::Instance().GetBattleSkillConfigTable()->Data) {
      if (record.Limitstage != 200) continue;
      record.Maxnum = 1;
      if (left-- > 0) continue;
      BattleSkillManager::Instance().AddBattleSkill(record.Id);
    }
  }
};

TEST_F(PerkOfferTest, TheScreenOffersWhatTheBattleWithoutItDrawsForTheSameSeed) {
  for (int seed : {1, 7, 31}) {
    const Offers expected = Expected(seed);
    ASSERT_TRUE(std::all_of(expected.begin(), expected.end(), [](int id) { return id > 0; }));
    OpenWith(seed);
    SelectSkillUI& offer = SelectSkillUI::Instance();
    EXPECT_EQ(offer.sid, expected) << seed;
    // A fill draws from the battle's source what the draw alone draws: the cards' pictures take
    // nothing from it.
    offer.sid = {0, 0, 0};
    BattleFuncion::SetRandomSeed(seed);
    offer.ResetSkill();
    const int afterFill = BattleFuncion::GetRandom(0, 1000000);
    Expected(seed);
    EXPECT_EQ(afterFill, BattleFuncion::GetRandom(0, 1000000)) << seed;
    for (int i = 0; i < 3; ++i) {
      const auto record = DataManager::Instance().GetBattleSkillConfig(expected[static_cast<size_t>(i)]);
      ASSERT_TRUE(record);
      EXPECT_TRUE(Active(Slot(i, ""))) << i;
      EXPECT_EQ(Text(Slot(i, "/name")), record->Name) << i;
      EXPECT_EQ(Text(Slot(i, "/desc")), UITools::GetBattleSkillDesc(record.get(), 1)) << i;
      EXPECT_EQ(Text(Slot(i, "/num")), "") << i;
      EXPECT_EQ(Text(Slot(i, "/Button/Label")), "选择") << i;
    }
    EXPECT_TRUE(Active("info/ad"));
    EXPECT_EQ(Text("info/ad/Label"), "重置天赋(0/2)");
    offer.CloseUI();
    bed.run(1);
  }
}

// The offer after the third stage, the same perk taken at the two before.
TEST_F(PerkOfferTest, AHeldPerkShowsItsLevel) {
  Battlelogic::Instance().currentStage = 3;
  const Offers expected = Expected(7);
  BattleSkillManager::Instance().AddBattleSkill(expected[1]);
  BattleSkillManager::Instance().AddBattleSkill(expected[1]);
  ASSERT_EQ(Expected(7), expected);  // the held levels leave the draw as it was
  OpenWith(7);
  EXPECT_EQ(Text(Slot(1, "/num")), "已学:2");
  EXPECT_EQ(Text(Slot(0, "/num")), "");
}

TEST_F(PerkOfferTest, ATapTakesTheOfferHandsBackAndClosesOnce) {
  const Offers expected = Expected(7);
  OpenWith(7);
  const auto record = DataManager::Instance().GetBattleSkillConfig(expected[2]);
  ASSERT_TRUE(record);
  ASSERT_NE(record->Type, EBST_addcurrentHP);  // a kept perk
  ASSERT_TRUE(TapNode(Slot(2, "/Button")));
  EXPECT_EQ(BattleSkillManager::Instance().GetBattleSkillNum(expected[2]), 1);
  EXPECT_TRUE(Battlelogic::Instance().Pending("selectback"));
  const auto toasts = ToastTexts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0], "已选择天赋: [00ff00]" + record->Name);
  // Taps while the screen shrinks take nothing more.
  bed.run(0.1f);
  SelectSkillUI::Instance().ClickItem(Node(Slot(0, "/Button")));
  EXPECT_EQ(Levels(), 1);
  EXPECT_EQ(Node("info")->GetTransform()->LocalScale().x < 1.0f, true);
  bed.run(0.5f);
  EXPECT_EQ(Screen("SelectSkillUI"), nullptr);
  EXPECT_EQ(Levels(), 1);
}

// A run that ends while the offer is up: the result opens and the offer goes, so no pick acts on
// the finished run.
TEST_F(PerkOfferTest, TheResultOfARunEndedMeanwhileClosesTheOffer) {
  OpenWith(7);
  BattleUI::Instance().OpenBattleScreen("BattleResultUI");
  bed.run(1);
  EXPECT_EQ(Screen("SelectSkillUI"), nullptr);
  EXPECT_EQ(Levels(), 0);
}

TEST_F(PerkOfferTest, AReRollDrawsThreeOthersOnceAndCountsIt) {
  OpenWith(7);
  SelectSkillUI& offer = SelectSkillUI::Instance();
  const Offers first = offer.sid;
  offer.movieBack();
  bed.step();
  EXPECT_EQ(Battlelogic::Instance().ShowAdTimes, 1);
  for (int id : offer.sid) {
    EXPECT_GT(id, 0);
    EXPECT_EQ(std::count(first.begin(), first.end(), id), 0) << id;
  }
  EXPECT_FALSE(Active("info/ad"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Text(Slot(i, "/name")), DataManager::Instance().GetBattleSkillConfig(offer.sid[static_cast<size_t>(i)])->Name);
  }
  // A reward that comes after the screen closed changes nothing.
  offer.CloseUI();
  bed.run(1);
  offer.movieBack();
  EXPECT_EQ(Battlelogic::Instance().ShowAdTimes, 1);
  // The next opening shows the row with the count.
  OpenWith(9);
  EXPECT_EQ(Text("info/ad/Label"), "重置天赋(1/2)");
}

TEST_F(PerkOfferTest, ASlotTheDrawCouldNotFillIsHiddenAndRefusesItsTap) {
  Battlelogic::Instance().mapID = 200;
  HoldAllBossPerksBut(1);  // one boss-challenge perk left to offer
  const int before = Levels();
  const int errors = Errors();
  OpenWith(3);
  SelectSkillUI& offer = SelectSkillUI::Instance();
  EXPECT_GT(offer.sid[0], 0);
  EXPECT_EQ(offer.sid[1], 0);
  EXPECT_EQ(offer.sid[2], 0);
  EXPECT_TRUE(Active(Slot(0, "")));
  EXPECT_FALSE(Active(Slot(1, "")));
  EXPECT_FALSE(Active(Slot(2, "")));
  EXPECT_GT(Errors(), errors);  // logged
  // A tap on an empty slot (its button reached all the same) is refused: no perk, no hand-back.
  offer.ClickItem(Node(Slot(1, "/Button")));
  offer.ClickItem(Node(Slot(2, "/Button")));
  bed.step();
  EXPECT_EQ(Levels(), before);
  EXPECT_FALSE(Battlelogic::Instance().Pending("selectback"));
  EXPECT_NE(Screen("SelectSkillUI"), nullptr);
  // The filled slot still takes its perk.
  ASSERT_TRUE(TapNode(Slot(0, "/Button")));
  EXPECT_EQ(Levels(), before + 1);
  EXPECT_TRUE(Battlelogic::Instance().Pending("selectback"));
}

TEST_F(PerkOfferTest, WithNothingToOfferTheRunGoesOnWithoutAPerk) {
  Battlelogic::Instance().mapID = 200;
  HoldAllBossPerksBut(0);
  const int before = Levels();
  OpenWith(3);
  EXPECT_EQ(SelectSkillUI::Instance().sid, (Offers{0, 0, 0}));
  EXPECT_TRUE(Battlelogic::Instance().Pending("selectback"));
  EXPECT_EQ(Levels(), before);
  bed.run(0.5f);
  EXPECT_EQ(Screen("SelectSkillUI"), nullptr);
}

}  // namespace
