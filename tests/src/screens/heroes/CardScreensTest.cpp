/*
 * Exercises the card rules directly and through the screens that use them: the card detail, bulk
 * decompose, the card list, the collection book and the new-card pop-up. A typical case gives the
 * player cards and a wallet, opens a screen, taps by path, and then compares both the shown texts
 * and the player's data. Cards are followed by UID, and gold, stones and cards live in the
 * GameData singleton that rules and screens share. Opening, closing and tapping need frames to run
 * before the result can be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PrefAtSave.h"
#include "ServicesFixture.h"
#include "battle/base/BattleConfig.h"
#include "data/config/DataManager.h"
#include "data/save/CardRules.h"
#include "data/save/GameData.h"
#include "data/save/ShiLianData.h"
#include "data/text/Language.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screens/heroes/CardInfoUI.h"
#include "screens/heroes/CardUI.h"
#include "screens/heroes/FenjieUI.h"
#include "screens/heroes/HeroCardInfoUI.h"
#include "screens/heroes/ShowCardUI.h"
#include "screens/heroes/TujianUI.h"

namespace {

// Item ids of the shipped table: equipment cards of quality 0 to 3, a slot card, a party card.
constexpr int kQ0 = 1, kQ1 = 19, kQ2 = 37, kQ3 = 55, kSlot = 73, kParty = 88;

// The booted game (a returning player) with a new game's state, the shipped tables, and an
// empty card list to start from.
class CardScreensTest : public ServicesFixture {
 public:
  void SetUp() override {
    // Written before the base set-up, which boots the game, so that the value is there during the
    // boot.
    engine::PlayerPrefs::SetInt("tapshiming", 100);
    ServicesFixture::SetUp();
    data().CardList.clear();
  }

  GameData& data() { return GameData::Instance(); }
  // A new card of item `id` at `level`; its UID.
  int Give(int id, int level = 1, bool equip = false) {
    // Relies on AddItem putting the new card at the end of the list.
    data().AddItem(id, 1);
    auto card = data().CardList.back();
    card->Level = level;
    // Sets the card's own flag only. A case that wants the card worn must also write its UID into
    // a hero or team slot.
    card->bEquip = equip;
    return card->UID;
  }
  void SetWallet(int gold, int stones) {
    // Spends whatever is held before adding, so the wallet ends at exactly the given amounts.
    data().UseGold(data().GetGold());
    data().AddGold(gold);
    // ChangeItemNum takes the number away, so passing the amount held brings the stones to none.
    data().ChangeItemNum(CardRules::kStoneItem, data().GetItemNum(CardRules::kStoneItem));
    // Skipped for 0, so that no stone entry is added to the card list, whose size some cases
    // check.
    if (stones > 0) data().AddItem(CardRules::kStoneItem, stones);
  }
  int Stones() { return data().GetItemNum(CardRules::kStoneItem); }

  engine::GameObject* Built(const std::string& screen) { return BuiltScreen(screen); }
  engine::GameObject* At(const std::string& path) { return ScreenAt(path); }
  std::string Text(const std::string& path) { return ScreenText(path); }
  bool Active(const std::string& path) {
    engine::GameObject* go = At(path);
    // Looks at the object's own flag, not its parents', and a path that does not exist reads the
    // same as a hidden object.
    return go != nullptr && go->ActiveSelf();
  }
  void TapAndSettle(const std::string& path) {
    // A failed assertion leaves only this helper; the calling test goes on and reports its own
    // failures as well.
    ASSERT_TRUE(bed.tap(std::string(kLayer) + path)) << path;
    // Half a second of frames lets the tap's effects, such as a closing screen, play out before
    // the next check.
    bed.run(0.5);
  }
  bool Toasted(const std::string& text) {
    const std::vector<std::string> toasts = ToastTexts();
    return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
  }
  std::vector<std::string> GridNames(const std::string& path) {
    std::vector<std::string> names;
    if (engine::GameObject* grid = At(path)) {
      for (auto& child : grid->GetTransform()->Children()) {
        // Children already marked destroyed may still hang on the grid after a rebuild, and they
        // must not be counted.
        if (!child->IsDestroyed()) names.push_back(child->Name());
      }
    }
    return names;
  }
  void OpenDetail(int uid, std::shared_ptr<HeroData> hero = nullptr) {
    // A null hero stands for opening the card from the bag.
    CardInfoUI::Instance().Open(uid, std::move(hero));
    ASSERT_NE(Built("CardInfoUI"), nullptr);
  }
};

// ---- costs and level-up rules ------------------------------------------------------------------

TEST_F(CardScreensTest, LevelUpAndDecomposeCostsFollowTypeQualityAndLevel) {
  struct Case {
    int id, level, stones, gold, decompose;
  };
  // Level-up costs are a base times the level: 15 stones and 1000 gold for quality 3, 10 and 800
  // for quality 2, 5 and 500 for quality 1, and gold alone for quality 0. So quality 2 at level 4
  // needs 4 x 10 = 40 stones and 4 x 800 = 3200 gold. Decomposing returns the base stones whatever
  // the level.
  const Case cases[] = {
      {kQ3, 1, 15, 1000, 15}, {kQ3, 2, 30, 2000, 15}, {kQ3, 3, 45, 3000, 15}, {kQ3, 4, 60, 4000, 15},
      {kQ2, 4, 40, 3200, 10}, {kQ1, 2, 10, 1000, 5},  {kQ0, 3, 0, 1500, 0},   {kSlot, 1, 15, 1000, 15},
      {kParty, 2, 30, 2000, 15},
  };
  for (const Case& c : cases) {
    CardData card(c.id);
    card.Level = c.level;
    const CardRules::Costs costs = CardRules::CostsFor(card);
    EXPECT_EQ(costs.stones, c.stones) << c.id << " L" << c.level;
    EXPECT_EQ(costs.gold, c.gold) << c.id << " L" << c.level;
    EXPECT_EQ(costs.decompose, c.decompose) << c.id << " L" << c.level;
  }
}

TEST_F(CardScreensTest, LevelUpChecksTopLevelThenStonesThenGoldAndARefusalChangesNothing) {
  using R = CardRules::LevelUpResult;
  struct Case {
    int level, gold, stones;
    R result;
  };
  // A quality-3 equipment card: level 2 costs 30 stones and 2000 gold.
  const Case cases[] = {
      {5, 0, 0, R::TopLevel},         {5, 99999, 999, R::TopLevel}, {2, 0, 0, R::Stones},
      {2, 99999, 29, R::Stones},      {2, 1999, 30, R::Gold},       {2, 2000, 30, R::Done},
  };
  for (const Case& c : cases) {
    const int uid = Give(kQ3, c.level);
    SetWallet(c.gold, c.stones);
    auto card = data().GetItemData(uid);
    // The order of the checks decides the answer: the row with neither stones nor gold reports
    // stones, and a top-level card reports its level even with an empty wallet. The rows with 29
    // stones and 1999 gold miss by one.
    EXPECT_EQ(CardRules::LevelUp(data(), *card), c.result) << c.level << " " << c.gold << " " << c.stones;
    const bool done = c.result == R::Done;
    EXPECT_EQ(card->Level, done ? c.level + 1 : c.level);
    EXPECT_EQ(data().GetGold(), done ? 0 : c.gold);
    EXPECT_EQ(Stones(), done ? 0 : c.stones);
  }
}

// ---- the detail screen -------------------------------------------------------------------------

TEST_F(CardScreensTest, TheDetailShowsTheButtonsOfTheCardsState) {
  struct Case {
    const char* name;
    int id;
    bool equipped, onHero, trial;
    bool grid, off, fenjie, up;
  };
  // The first three flags set up the card and the last four say what must be visible: the button
  // group, then unequip, decompose and level-up inside it.
  const Case cases[] = {
      {"free equipment", kQ2, false, false, false, true, false, true, true},
      {"equipped on a hero", kQ2, true, true, false, true, true, false, true},
      {"equipped party card", kParty, true, false, false, true, true, false, false},
      {"slot card from the bag", kSlot, false, false, false, true, false, true, false},
      {"trial hero's card (read-only)", kQ2, false, true, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<HeroData> hero;
    int uid = 0;
    // A trial card lives in the trial's own list and not among the player's cards. The hero's
    // bshilian flag goes with it into the screen.
    if (c.trial) {
      auto card = std::make_shared<CardData>(c.id);
      card->UID = 9001;
      card->Level = 2;
      ShiLianData::Instance().EquipsList.push_back(card);
      uid = card->UID;
      hero = std::make_shared<HeroData>();
      hero->ID = 2;
      hero->bshilian = true;
    } else {
      uid = Give(c.id, 2, c.equipped);
      if (c.onHero) {
        hero = data().GetHeroData(1);
        hero->EquipCardUID[0] = uid;
      }
    }
    OpenDetail(uid, hero);
    EXPECT_EQ(Active("CardInfoUI/info/btnGrid"), c.grid);
    // The read-only view hides the whole group, so the buttons inside it say nothing there.
    if (c.grid) {
      EXPECT_EQ(Active("CardInfoUI/info/btnGrid/off"), c.off);
      EXPECT_EQ(Active("CardInfoUI/info/btnGrid/fenjie"), c.fenjie);
      EXPECT_EQ(Active("CardInfoUI/info/btnGrid/up"), c.up);
    }
    const auto config = DataManager::Instance().GetItemConfig(c.id);
    EXPECT_EQ(Text("CardInfoUI/info/card/name"), config->Name);
    const bool equipment = config->Type == CardRules::kEquipmentCard;
    // Only equipment cards show a level.
    EXPECT_EQ(Text("CardInfoUI/info/card/up"), equipment ? "等级:2/5" : "");
    EXPECT_EQ(Active("CardInfoUI/info/card/Grid"), equipment);
    if (equipment) {
      // The cell named after the current level is lit and the next one is not.
      EXPECT_TRUE(Active("CardInfoUI/info/card/Grid/2"));
      EXPECT_FALSE(Active("CardInfoUI/info/card/Grid/3"));
    }
    if (c.grid && !equipment) {
      EXPECT_EQ(Text("CardInfoUI/info/btnGrid/fenjie/num"), "15");
      // With no level-up button beside it, the decompose button sits in the middle. For the
      // equipped party card it is hidden, but its text and place are set all the same.
      EXPECT_EQ(At("CardInfoUI/info/btnGrid/fenjie")->GetTransform()->LocalPosition().x, 0);
    }
    CardInfoUI::Instance().close(nullptr);
    bed.run(0.5);
    // The list belongs to a singleton and would carry the trial card into the next row.
    ShiLianData::Instance().EquipsList.clear();
  }
}

TEST_F(CardScreensTest, ALevelFourCardLevelsUpToTheTopAndHidesItsCosts) {
  const int uid = Give(kQ2, 4);
  SetWallet(5000, 50);
  OpenDetail(uid);
  // The cost stands before the amount held, in white when there is enough.
  EXPECT_EQ(Text("CardInfoUI/info/btnGrid/up/use/item"), "[ffffff]40[ffffff]/50");
  EXPECT_EQ(Text("CardInfoUI/info/btnGrid/up/use/gold"), "3200");
  TapAndSettle("CardInfoUI/info/btnGrid/up");
  EXPECT_EQ(data().GetItemData(uid)->Level, 5);
  // 5000 - 3200 = 1800 gold, and 50 - 40 = 10 stones.
  EXPECT_EQ(data().GetGold(), 1800);
  EXPECT_EQ(Stones(), 10);
  EXPECT_EQ(Text("CardInfoUI/info/card/up"), "等级:5/5");
  EXPECT_FALSE(Active("CardInfoUI/info/btnGrid/up/use"));
  EXPECT_EQ(Text("CardInfoUI/info/btnGrid/fenjie/num"), "10");
  // At the top: the top-level toast, nothing taken.
  TapAndSettle("CardInfoUI/info/btnGrid/up");
  EXPECT_TRUE(Toasted(Language::GetLanguage(Language::yidazuigaodengji)));
  EXPECT_EQ(data().GetGold(), 1800);
  EXPECT_NE(Screen("CardInfoUI"), nullptr);
}

TEST_F(CardScreensTest, ShortOfBothOnlyTheStoneToastShowsAndShortCostsAreRed) {
  const int uid = Give(kQ3, 1);
  SetWallet(10, 3);
  OpenDetail(uid);
  // 15 stones are needed and 3 are held, so the cost turns red while the amount held stays white.
  EXPECT_EQ(Text("CardInfoUI/info/btnGrid/up/use/item"), "[ff0000]15[ffffff]/3");
  TapAndSettle("CardInfoUI/info/btnGrid/up");
  EXPECT_TRUE(Toasted(Language::GetLanguage(Language::jingshibuzu)));
  // Gold is short too, 10 against 1000, but the check stops at the stones, so a second toast would
  // be wrong.
  EXPECT_FALSE(Toasted(Language::GetLanguage(Language::jinbibuzu)));
  EXPECT_EQ(data().GetItemData(uid)->Level, 1);
  EXPECT_EQ(Stones(), 3);
}

TEST_F(CardScreensTest, DecomposeGrantsStonesRemovesTheCardAndCloses) {
  const int uid = Give(kSlot, 1);
  SetWallet(0, 0);
  OpenDetail(uid);
  TapAndSettle("CardInfoUI/info/btnGrid/fenjie");
  EXPECT_EQ(Stones(), 15);
  EXPECT_EQ(data().GetItemData(uid), nullptr);
  EXPECT_TRUE(Toasted("精炼石+15"));
  EXPECT_EQ(Screen("CardInfoUI"), nullptr);
  // An equipped card is never decomposed, even when asked directly.
  const int worn = Give(kQ3, 1, true);
  // -1 means refused, both for a worn card and, below, for a UID the player does not have. Amounts
  // are 0 or more, so the two can't be confused.
  EXPECT_EQ(CardRules::Decompose(data(), worn), -1);
  EXPECT_NE(data().GetItemData(worn), nullptr);
  EXPECT_EQ(CardRules::Decompose(data(), 123456), -1);
}

TEST_F(CardScreensTest, UnequipClearsTheSlotThatHoldsTheCard) {
  auto hero = data().GetHeroData(1);
  const int onHero = Give(kQ1, 1, true);
  hero->EquipCardUID[1] = onHero;
  OpenDetail(onHero, hero);
  TapAndSettle("CardInfoUI/info/btnGrid/off");
  EXPECT_EQ(hero->EquipCardUID[1], 0);
  EXPECT_FALSE(data().GetItemData(onHero)->bEquip);
  EXPECT_EQ(Screen("CardInfoUI"), nullptr);

  const int party = Give(kParty, 1, true);
  data().TeamEquipCardUIDs[2] = party;
  // The result is the place that was cleared: 0 to 4 for a hero's slots, and 5 plus the index for
  // a team slot, here 5 + 2 = 7. -1 means that the card was not found there.
  EXPECT_EQ(CardRules::Unequip(data(), nullptr, party), 7);
  EXPECT_EQ(data().TeamEquipCardUIDs[2], 0);
  // Opened without its hero (from the bag), a card a hero wears leaves that hero's slot too, so
  // it is never free while worn.
  const int worn = Give(kQ2, 1, true);
  hero->EquipCardUID[0] = worn;
  EXPECT_EQ(CardRules::Unequip(data(), nullptr, worn), 0);
  EXPECT_EQ(hero->EquipCardUID[0], 0);
  EXPECT_FALSE(data().GetItemData(worn)->bEquip);
  // A hero given that does not hold it: nothing changes.
  const int elsewhere = Give(kQ2, 1, true);
  EXPECT_EQ(CardRules::Unequip(data(), hero.get(), elsewhere), -1);
  EXPECT_TRUE(data().GetItemData(elsewhere)->bEquip);
}

// ---- bulk decompose ----------------------------------------------------------------------------

TEST_F(CardScreensTest, BulkDecomposeGrantsTheChosenFreeEquipmentCards) {
  struct Case {
    CardRules::QualityChoice chosen;
    int stones;
    size_t left;
  };
  // Free cards of quality 0, 1, 2, 3, an equipped quality-1 card and a slot card.
  const Case cases[] = {
      {CardRules::kDefaultChoice, 15, 4},
      {{false, false, false, false}, 0, 6},
      {{true, true, true, true}, 30, 3},
      {{false, false, true, false}, 15, 5},
  };
  for (const Case& c : cases) {
    data().CardList.clear();
    for (int id : {kQ0, kQ1, kQ2, kQ3}) Give(id);
    Give(kQ1, 1, true);
    Give(kSlot);
    // The preview must name the same amount that the decompose then gives.
    EXPECT_EQ(CardRules::BulkStones(data().CardList, c.chosen), c.stones);
    EXPECT_EQ(CardRules::BulkDecompose(data(), c.chosen), c.stones);
    // The stones are an entry in the card list themselves, so the list grows by one when some are
    // given.
    const size_t stoneEntry = c.stones > 0 ? 1 : 0;
    EXPECT_EQ(data().CardList.size(), c.left + stoneEntry);
    EXPECT_EQ(Stones(), c.stones);
    data().ChangeItemNum(CardRules::kStoneItem, Stones());
  }
}

TEST_F(CardScreensTest, TheBulkScreenStartsWithQualitiesOneAndTwoAndFollowsItsToggles) {
  for (int id : {kQ1, kQ2, kQ3}) Give(id);
  FenjieUI::Instance().Open();
  ASSERT_NE(Built("FenjieUI"), nullptr);
  EXPECT_TRUE(Active("FenjieUI/Grid/1/Sprite"));
  EXPECT_TRUE(Active("FenjieUI/Grid/2/Sprite"));
  EXPECT_FALSE(Active("FenjieUI/Grid/3/Sprite"));
  // 5 for quality 1 and 10 for quality 2. Switching on quality 3 adds its 15.
  EXPECT_EQ(Text("FenjieUI/get/num"), "数量:15");
  TapAndSettle("FenjieUI/Grid/3");
  EXPECT_EQ(Text("FenjieUI/get/num"), "数量:30");
  TapAndSettle("FenjieUI/Grid/1");
  TapAndSettle("FenjieUI/Grid/2");
  TapAndSettle("FenjieUI/Grid/3");
  EXPECT_EQ(Text("FenjieUI/get/num"), "数量:0");
  // Nothing chosen: nothing given, no toast, and the screen closes.
  TapAndSettle("FenjieUI/ButtonConfim/Button");
  bed.run(1);
  EXPECT_EQ(Screen("FenjieUI"), nullptr);
  EXPECT_EQ(data().CardList.size(), 3u);
  EXPECT_TRUE(ToastTexts().empty());
}

// ---- the card list -----------------------------------------------------------------------------

TEST_F(CardScreensTest, TheListSortsByQualityThenCountAndKeepsTiesInTheirOrder) {
  // More ties than an unstable sort keeps in order.
  std::vector<int> tied;
  // Even steps give item 19 and odd steps 20, 22 or 24. They tie on quality and count, so only a
  // stable sort keeps their order.
  for (int i = 0; i < 24; ++i) tied.push_back(Give(i % 2 == 0 ? kQ1 : 19 + (i % 6)));
  Give(kQ3);
  data().AddItem(1003, 5);
  // Taken before opening, because the screen sorts the player's own list and not a copy for
  // display. The new order therefore reaches the save.
  const std::string before = data().SaveBytes();
  CardUI::Instance().Open();
  ASSERT_NE(Built("CardUI"), nullptr);
  const std::vector<std::string> shown = GridNames("CardUI/info/ScrollView/Grid");
  ASSERT_EQ(shown.size(), data().CardList.size());
  // Grid cells are named by UID, so this ties the shown order to the stored one.
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], std::to_string(data().CardList[i]->UID));
  EXPECT_EQ(data().CardList[0]->ID, kQ3);
  EXPECT_EQ(data().CardList[1]->ID, 1003);  // quality 1 with 5 before the single quality-1 cards
  std::vector<int> order;
  for (size_t i = 2; i < data().CardList.size(); ++i) order.push_back(data().CardList[i]->UID);
  EXPECT_EQ(order, tied);
  const std::string sorted = data().SaveBytes();
  EXPECT_NE(sorted, before);
  CardUI::Instance().CloseUI();
  bed.run(1);
  CardUI::Instance().Open();
  ASSERT_NE(Built("CardUI"), nullptr);
  // Opening again must leave the sorted list as it is, ties included, down to the save bytes.
  EXPECT_EQ(data().SaveBytes(), sorted);
  EXPECT_EQ(Text("CardUI/info/ScrollView/Grid/" + shown[1] + "/num"), "x5");
  auto* quality = At("CardUI/info/ScrollView/Grid/" + shown[0] + "/Texture/quality")->GetComponent<engine::ui::Sprite>();
  // The frame sprite is numbered one above the quality: quality 3 shows "q4".
  EXPECT_EQ(quality->spriteName, "q4");
}

TEST_F(CardScreensTest, SevenQuickTapsGiveTheHiddenRewardOnce) {
  struct Case {
    std::vector<float> gaps;  // seconds before each tap after the first
    bool reward;
  };
  // Seven taps have six gaps between them. A gap of 0.6 seconds starts the count again with that
  // tap as the first: five short gaps after it make six taps and no reward, six make seven and the
  // reward.
  const Case cases[] = {
      {{0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, true},
      {{0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, false},
      {{0.4f, 0.4f, 0.6f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, false},
      {{0.4f, 0.4f, 0.6f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, true},
  };
  for (const Case& c : cases) {
    CardRules::TapReward counter;
    float now = 10;
    int rewards = counter.Tap(now, false) ? 1 : 0;
    // The clock moves on inside the argument, so the tap sees the time after the gap.
    for (float gap : c.gaps) rewards += counter.Tap(now += gap, false) ? 1 : 0;
    EXPECT_EQ(rewards, c.reward ? 1 : 0) << c.gaps.size();
    // The second argument says that the reward was already taken, and then a tap gives nothing.
    EXPECT_FALSE(counter.Tap(now + 0.1f, true));
  }

  // On the screen: 200 diamonds once, saved at once; the next opening gives nothing.
  engine::PlayerPrefs::SetInt("cardcaidan", 0);
  const int diamonds = data().GetDiamond();
  CardUI::Instance().Open();
  ASSERT_NE(Built("CardUI"), nullptr);
  // The tap time is passed in, so the seven taps need no frames between them.
  for (int i = 0; i < 7; ++i) CardUI::Instance().CaptionTap(20 + 0.4f * static_cast<float>(i));
  EXPECT_EQ(data().GetDiamond(), diamonds + 200);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("cardcaidan"), 1);
  // This extra diamond is not saved. Loading drops it and keeps the 200, which shows that the
  // reward itself had reached the save.
  data().AddDiamond(1);
  data().Load();
  EXPECT_EQ(data().GetDiamond(), diamonds + 200);
  // Fourteen quick taps would complete two more runs if the mark did not hold them back.
  for (int i = 0; i < 14; ++i) CardUI::Instance().CaptionTap(40 + 0.4f * static_cast<float>(i));
  EXPECT_EQ(data().GetDiamond(), diamonds + 200);
}

// A stop right after the save that holds the diamonds must not find the reward marked taken
// without them: the save comes first, the mark after it.
TEST_F(CardScreensTest, TheHiddenRewardIsSavedBeforeItIsMarkedTaken) {
  engine::PlayerPrefs::SetInt("cardcaidan", 0);
  const int diamonds = data().GetDiamond();
  CardUI::Instance().Open();
  ASSERT_NE(Built("CardUI"), nullptr);
  PrefAtSave mark("cardcaidan");
  for (int i = 0; i < 7; ++i) CardUI::Instance().CaptionTap(20 + 0.4f * static_cast<float>(i));
  // One value means one save during the taps, and 0 means that the reward was not yet marked at
  // that moment.
  EXPECT_EQ(mark.Seen(), std::vector<int>{0});
  EXPECT_EQ(engine::PlayerPrefs::GetInt("cardcaidan"), 1);
  data().Load();
  EXPECT_EQ(data().GetDiamond(), diamonds + 200);
}

// ---- the collection book -----------------------------------------------------------------------

TEST_F(CardScreensTest, TheBookListsOwnedHeroesFirstThenTheMissingOnesRising) {
  data().AddHero(3);
  data().AddHero(8);
  // Hero 1 comes with the new game, so the owned ones are 1, 3 and 8; the rest follow by rising
  // id.
  std::vector<int> expected = {1, 3, 8, 2, 4, 5, 6, 7};
  for (int id = 9; id <= GameData::AllHeroNum; ++id) expected.push_back(id);
  EXPECT_EQ(CardRules::BookHeroOrder(data()), expected);

  TujianUI::Instance().Open();
  ASSERT_NE(Built("TujianUI"), nullptr);
  std::vector<std::string> names;
  for (int id : expected) names.push_back(std::to_string(id));
  EXPECT_EQ(GridNames("TujianUI/info/heroview/Grid"), names);
  // The mark is on an owned hero's cell and missing from a missing hero's.
  EXPECT_TRUE(Active("TujianUI/info/heroview/Grid/8/chuzhan"));
  EXPECT_FALSE(Active("TujianUI/info/heroview/Grid/2/chuzhan"));
  EXPECT_EQ(Text("TujianUI/info/heroview/Grid/2/name"), DataManager::Instance().GetHeroData(2)->Name);
  TapAndSettle("TujianUI/B/info/Sprite4/Button");
  // Tapping the tab again must not add a second set of cells.
  EXPECT_EQ(GridNames("TujianUI/info/heroview/Grid").size(), names.size());

  // The card tab: the slot and party cards of the table in its order; equipment cards are not in it.
  TapAndSettle("TujianUI/B/info/Sprite5/Button");
  EXPECT_FALSE(Active("TujianUI/info/heroview"));
  std::vector<std::string> cards;
  for (const ItemConfig* config : CardRules::BookCards(*DataManager::Instance().GetItemTable())) {
    // Types above the equipment type are the slot and party cards.
    EXPECT_GT(config->Type, CardRules::kEquipmentCard);
    cards.push_back(std::to_string(config->Id));
  }
  EXPECT_EQ(cards.front(), std::to_string(kSlot));
  EXPECT_EQ(GridNames("TujianUI/info/cardview/Grid"), cards);
  EXPECT_EQ(Text("TujianUI/info/cardview/Grid/" + std::to_string(kParty) + "/type"), "类型:队伍卡");
  TapAndSettle("TujianUI/B/info/Sprite5/Button");
  EXPECT_EQ(GridNames("TujianUI/info/cardview/Grid").size(), cards.size());
}

TEST_F(CardScreensTest, TheHeroCardShowsTheRecordsBaseValuesEvenForARankedOwnedHero) {
  // Raises the owned hero above the base, so values taken from the player's hero instead of the
  // record would show up as different.
  data().GetHeroData(1)->Level = 5;
  auto config = DataManager::Instance().GetHeroData(1);
  TujianUI::Instance().Open();
  ASSERT_NE(Built("TujianUI"), nullptr);
  TapAndSettle("TujianUI/info/heroview/Grid/1");
  ASSERT_NE(Built("HeroCardInfoUI"), nullptr);
  EXPECT_EQ(Text("HeroCardInfoUI/info/title"), config->Name);
  EXPECT_EQ(Text("HeroCardInfoUI/info/hero/att/1"), std::to_string(config->Att_value[0]));
  EXPECT_EQ(Text("HeroCardInfoUI/info/hero/att/3"), std::to_string(config->Att_value[2]));
  for (int i = 0; i < 5; ++i) {
    auto skill = DataManager::Instance().GetSkillConfig(config->Skill_list[static_cast<size_t>(i)]);
    const std::string row = "HeroCardInfoUI/info/skill/skill/" + std::to_string(i);
    EXPECT_EQ(Text(row + "/name"), skill->Name);
    // rfind from position 0 returns 0 only when the text starts with the given words, so the
    // cool-down number after them is left unchecked.
    EXPECT_EQ(Text(row + "/type").rfind(skill->Cast_type == 1 ? "[主动]  CD:" : "[被动]", 0), 0u);
  }
  // An id without a record gives a placeholder that names the id.
  EXPECT_EQ(HeroCardInfoUI::TeamSkillText(987654), "技能 空 id=987654");
}

// ---- the unopened card and the contract --------------------------------------------------------

TEST_F(CardScreensTest, TheCardPopUpShowsItsQualityWordAndColour) {
  // Qualities 0 and 4 have no word, which is why the quality 0 card below shows empty brackets.
  const char* words[] = {"", "普通", "稀有", "传说", ""};
  for (int q = 0; q <= 4; ++q) EXPECT_EQ(ShowCardUI::QualityWord(q), words[q]) << q;
  ShowCardUI::Instance().Open(kQ0);
  ASSERT_NE(Built("ShowCardUI"), nullptr);
  EXPECT_EQ(Text("ShowCardUI/info/card/q"), "[]");
  // The colour index is one above the quality, so quality 0 takes entry 1.
  EXPECT_EQ(At("ShowCardUI/info/card/q")->GetComponent<engine::ui::Label>()->color, BattleConfig::SkillColor[1]);
  EXPECT_EQ(Text("ShowCardUI/info/card/name"), DataManager::Instance().GetItemConfig(kQ0)->Name + ":");
  TapAndSettle("ShowCardUI/info/shouji/Button");
  bed.run(0.5);
  EXPECT_EQ(Screen("ShowCardUI"), nullptr);
}

TEST(ContractRules, TheContractTakesThirtyPercentButNeverTheLastHitPoint) {
  struct Case {
    int hp, maxHp, damage;
  };
  // The loss is 30 percent of the maximum, cut to a whole number and capped at one less than the
  // current points. With 300 of 1000 left it takes 299 instead of 300, and with 1 left it takes
  // nothing. A maximum of 3 gives 0.9, which becomes 0.
  const Case cases[] = {{1000, 1000, 300}, {300, 1000, 299}, {301, 1000, 300}, {1, 1000, 0}, {999, 3, 0}, {10, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(CardRules::ContractDamage(c.hp, c.maxHp), c.damage) << c.hp << "/" << c.maxHp;
}

}  // namespace
