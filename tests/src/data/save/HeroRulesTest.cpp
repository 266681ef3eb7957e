/*
 * Checks the hero rules against small configuration tables whose numbers can be added up by hand.
 * SetUp writes heroes, skills, items and texts; the tests then equip cards, compute attributes,
 * buy ranks and training, and count the videos for hero 8. The rules work on the shared player
 * record: equipped cards are found by UID in its card list, stones are a stack in that list, and
 * gold comes from its balance. Loops therefore empty the cards or the gold before each round.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/save/HeroRules.h"
#include "data/text/Language.h"

namespace savetest {
namespace {

// The three lists run in parallel: entry i of kinds decides whether the entry counts, ids names
// the attribute it feeds and values holds the amount.
SkillConfig Skill(int id, int castType, std::vector<int32_t> kinds, std::vector<int32_t> ids, std::vector<int32_t> values) {
  SkillConfig skill;
  skill.__set_Id(id);
  skill.__set_Name("skill" + std::to_string(id));
  skill.__set_Cast_type(castType);
  skill.__set_Skill_type(kinds);
  skill.__set_Skill_value1(ids);
  skill.__set_Skill_value2(values);
  return skill;
}

// A card has two attribute sets, each a list of attribute ids with a parallel list of amounts;
// starlimit decides which set is used.
ItemConfig Card(int id, int type, int quality, std::vector<int32_t> kinds, std::vector<int32_t> values, int starlimit = 0,
                std::vector<int32_t> kinds2 = {}, std::vector<int32_t> values2 = {}) {
  ItemConfig item = Item(id, type, quality, 1);
  item.__set_Att_type(kinds);
  item.__set_Att_value(values);
  item.__set_Starlimit(starlimit);
  item.__set_Att_type2(kinds2);
  item.__set_Att_value2(values2);
  return item;
}

class HeroRulesTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // Hero 1 (profession type 1) and hero 2 (type 2) share the skill list 10 to 14; hero 3 has
    // only two skills. Base 100/50/20, gains 10/5/2 per rank.
    HeroConfigTable heroes;
    for (int id = 1; id <= 3; ++id) {
      HeroConfig hero = Hero(id, id, id);
      hero.__set_Skill_list(id == 3 ? std::vector<int32_t>{10, 11} : std::vector<int32_t>{10, 11, 12, 13, 14});
      heroes.Data.push_back(hero);
    }
    // Hero 8 needs a record of its own so that the grant tested at the end adds a configured hero.
    HeroConfig eight = Hero(HeroRules::kHero8, 2, 2);
    eight.__set_Skill_list({10, 11, 12, 13, 14});
    heroes.Data.push_back(eight);
    Put(ETXT_NAME::HeroConfig, heroes);

    SkillConfigTable skills;
    skills.Data.push_back(Skill(10, 1, {100}, {3}, {500}));              // active: never counted
    skills.Data.push_back(Skill(11, 2, {100}, {4}, {7}));                // miss +7
    skills.Data.push_back(Skill(12, 2, {102}, {5}, {3}));                // crit +3, profession 1 only
    skills.Data.push_back(Skill(13, 2, {101, 7}, {8, 8}, {9, 50}));      // damage +9%; kind 7 adds nothing
    skills.Data.push_back(Skill(14, 2, {100, 100}, {40, -1}, {5, 5}));  // ids outside the array
    Put(ETXT_NAME::SkillConfig, skills);

    ItemConfigTable items;
    // A star limit of 0 means that the second set is not used at all, not that it is reached with
    // no stars; its 100 would show up in the results at once.
    items.Data.push_back(Card(501, 3, 2, {3}, {5}, 0, {3}, {100}));    // first set always
    items.Data.push_back(Card(502, 3, 1, {1}, {20}, 3, {6}, {4}));     // second set from 3 stars
    items.Data.push_back(Card(503, 4, 3, {9, 0, 10}, {2, 99, 3}));     // slot card: its stars count nothing
    items.Data.push_back(Card(504, 3, 1, {1}, {1}, 4, {1}, {1000}));   // second set from 4 stars
    items.Data.push_back(Item(HeroRules::kStoneItem, 2, 0, 0));
    Put(ETXT_NAME::ItemConfig, items);

    LanguageConfigTable texts;
    for (auto [id, text] : std::vector<std::pair<int, std::string>>{
             {2044, "精炼石不足"}, {2048, "购买该英雄"}, {2065, "闪避"}, {2066, "暴击"}, {2069, "伤害加成"}, {10099, "观看视频获得"}}) {
      LanguageConfig row;
      row.__set_Id(id);
      row.__set_Cn(text);
      texts.Data.push_back(row);
    }
    Put(ETXT_NAME::LanguageConfig, texts);
    // The texts fill just the Cn column, and with this type the labels are expected to come from
    // it.
    Language::Type = 1;
    data().cardUIDIndex = 1;  // UID 0 would read as an empty slot
  }

  // A card of the player's in a slot of `hero`.
  void Equip(HeroData& hero, int slot, int itemId, int level) {
    // A card is appended as an entry of its own, so the last entry is the one just added. The slot
    // stores its UID, so the entry has to stay in the player's list until the attributes are
    // computed.
    data().AddItem(itemId, 1);
    std::shared_ptr<CardData> card = data().CardList.back();
    card->Level = level;
    hero.EquipCardUID[static_cast<size_t>(slot)] = card->UID;
  }

  // A null hero stands for one the player does not own. With cap set, training counts above the
  // maximum are lowered in the record passed in.
  HeroRules::AttArray Att(int heroId, HeroData* hero, bool cap = true) {
    return HeroRules::GetAtt(*DataManager::Instance().GetHeroData(heroId), hero, HeroRules::PlayerCards(), cap);
  }
};

// ---- the attribute formula ------------------------------------------------------------------

TEST_F(HeroRulesTest, TheFormulaAddsBaseRanksPassivesTrainingAndCards) {
  struct CardIn {
    int slot, item, level;
  };
  struct Case {
    const char* name;
    int hero;
    bool owned;
    int level;
    std::array<int, 5> training;
    std::vector<CardIn> cards;
    // Keyed by attribute id: 1 to 3 are the main attributes, 4 is miss, 5 crit and 8 damage.
    std::map<size_t, int> expected;  // every other slot is 0
  };
  // Base values grow by one gain per rank above 1: rank 5 gives 100 + 4 * 10 = 140. Training rows
  // 4 and 5 cross over, so 10 points in the fourth feed attribute 5 and 8 in the fifth feed
  // attribute 4. Stars are the summed quality of the type 3 cards: 501 and 502 bring 2 + 1 = 3, so
  // 502 at level 3 gives 4 * 3 = 12 of attribute 6 instead of its first set. Adding 504 makes four
  // stars, and its second set at level 2 gives 1000 * 2.
  const Case cases[] = {
      {"not owned: level 1 base, nothing else", 1, false, 0, {}, {}, {{1, 100}, {2, 50}, {3, 20}}},
      {"owned rank 1: the first skill is never a counted passive", 1, true, 1, {}, {}, {{1, 100}, {2, 50}, {3, 20}}},
      {"rank 2 learns the passive at position 1", 2, true, 2, {}, {}, {{1, 110}, {2, 55}, {3, 22}, {4, 7}}},
      {"rank 3, profession 1: the profession passive counts", 1, true, 3, {}, {}, {{1, 120}, {2, 60}, {3, 24}, {4, 7}, {5, 3}}},
      {"rank 3, profession 2: it does not", 2, true, 3, {}, {}, {{1, 120}, {2, 60}, {3, 24}, {4, 7}}},
      {"rank 5: every passive; ids outside the array add nothing", 1, true, 5, {}, {},
       {{1, 140}, {2, 70}, {3, 28}, {4, 7}, {5, 3}, {8, 9}}},
      {"rank 5 with a two-skill list stops at its end", 3, true, 5, {}, {}, {{1, 140}, {2, 70}, {3, 28}, {4, 7}}},
      {"training at the maxima: rows 4 and 5 feed crit and miss", 2, true, 1, {300, 100, 20, 10, 8}, {},
       {{1, 400}, {2, 150}, {3, 40}, {4, 8}, {5, 10}}},
      {"a card whose star limit is 0 gives its first set times its level", 2, true, 1, {}, {{0, 501, 2}},
       {{1, 100}, {2, 50}, {3, 30}}},
      {"below its star limit a card gives its first set", 2, true, 1, {}, {{0, 502, 3}}, {{1, 160}, {2, 50}, {3, 20}}},
      {"at its star limit only its second set", 2, true, 1, {}, {{0, 501, 1}, {1, 502, 3}},
       {{1, 100}, {2, 50}, {3, 25}, {6, 12}}},
      {"slot cards add their entries, skip type 0 and bring no stars", 2, true, 1, {}, {{0, 502, 1}, {3, 503, 2}},
       {{1, 120}, {2, 50}, {3, 20}, {9, 4}, {10, 6}}},
      {"four stars switch the four-star card too", 2, true, 1, {}, {{0, 501, 1}, {1, 502, 1}, {2, 504, 2}},
       {{1, 2100}, {2, 50}, {3, 25}, {6, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the cards of the case before; UIDs go on counting, so an old one cannot match a new
    // card.
    data().CardList.clear();
    HeroData hero(c.hero);
    hero.Level = c.level;
    hero.TrainData = c.training;
    for (const CardIn& card : c.cards) Equip(hero, card.slot, card.item, card.level);
    const HeroRules::AttArray att = Att(c.hero, c.owned ? &hero : nullptr);
    // Walks the whole array, so an amount added to an attribute the case does not name fails as
    // well.
    for (size_t id = 0; id < att.size(); ++id) {
      const auto want = c.expected.find(id);
      EXPECT_EQ(att[id], want == c.expected.end() ? 0 : want->second) << "attribute " << id;
    }
  }
}

TEST_F(HeroRulesTest, OverMaximumTrainingIsLoweredInTheRecordAfterItWasCounted) {
  HeroData hero(2);
  // Rows 1, 3 and 5 are over their maxima by 5, 1 and 1; rows 2 and 4 sit exactly on theirs and
  // must stay.
  hero.TrainData = {305, 100, 21, 10, 9};
  HeroRules::AttArray att = Att(2, &hero);
  // The first call still counts the stored 305: 100 + 305 = 405. It then lowers the record, so the
  // second call gives 400.
  EXPECT_EQ(att[1], 405);
  EXPECT_EQ(att[3], 41);
  EXPECT_EQ(att[4], 9);
  EXPECT_EQ(hero.TrainData, (std::array<int, 5>{300, 100, 20, 10, 8}));
  att = Att(2, &hero);
  EXPECT_EQ(att[1], 400);
  // The trial's heroes keep their counts as stored.
  hero.TrainData = {600, 0, 0, 0, 0};
  // Without the cap all 600 points count, 100 + 600 = 700, and the record is not written to.
  EXPECT_EQ(Att(2, &hero, false)[1], 700);
  EXPECT_EQ(hero.TrainData[0], 600);
}

TEST_F(HeroRulesTest, DamagedRecordsCountNothingAndNeverOverflow) {
  HeroData hero(2);
  hero.EquipCardUID = {77, -3, 0, 0, 12345};  // UIDs that name no owned card
  hero.TrainData = {2147483647, 0, 0, 0, 0};
  // At this rank the gains alone exceed the int range, and the training count comes on top. The
  // rank also runs far past the five skills, so the walk has to end with the list.
  hero.Level = 2147483647;
  const HeroRules::AttArray att = Att(2, &hero);
  EXPECT_EQ(att[1], 2147483647);  // held at the int range
  // The 7 comes from passive 11 alone: the last slot's UID finds no card and the fifth training
  // row is 0.
  EXPECT_EQ(att[4], 7 + 0);
  HeroData empty(2);
  std::shared_ptr<HeroConfig> config = DataManager::Instance().GetHeroData(2);
  // Cleared on a copy, because the pointer leads to a record that others may share. With the lists
  // empty each lookup must stop at the size it finds, and the result is all zeros.
  HeroConfig bare = *config;
  bare.Att_value.clear();
  bare.Level_att.clear();
  bare.Skill_list.clear();
  EXPECT_EQ(HeroRules::GetAtt(bare, &empty, HeroRules::PlayerCards(), true), HeroRules::AttArray{});
}

TEST_F(HeroRulesTest, TheAttributeLineListsPositiveShownIdsWithTheirSuffixes) {
  HeroRules::AttArray att{};
  EXPECT_EQ(HeroRules::AttLine(att), "");
  att[1] = 500;   // main attributes are not in the line
  att[4] = 7;
  att[5] = -2;    // not positive
  att[8] = 9;
  att[22] = 40;   // never listed
  att[29] = 40;
  att[31] = 3;    // no name
  // Entries come in id order, each followed by two spaces, the last one included; the percent sign
  // belongs to damage and not to miss.
  EXPECT_EQ(HeroRules::AttLine(att), "闪避:+7  伤害加成:+9%  ");
}

TEST_F(HeroRulesTest, SkillsAreLookedUpInsideTheList) {
  const HeroConfig& config = *DataManager::Instance().GetHeroData(1);
  EXPECT_EQ(HeroRules::SkillAt(config, 0), 10);
  EXPECT_EQ(HeroRules::SkillAt(config, 4), 14);
  EXPECT_EQ(HeroRules::SkillAt(config, 5), 0);  // what the top rank would teach next
  EXPECT_EQ(HeroRules::SkillAt(config, -1), 0);
}

// ---- rank-up ------------------------------------------------------------------------------

TEST_F(HeroRulesTest, RankUpCostsStonesAndGoldByRankAndStopsAtTheTop) {
  // Stones cost 50 per rank, and gold starts at 1000 and rises by 2000 per rank: rank 3 takes 150
  // and 5000, which leaves 10 of 160 stones and 1 of 5001 gold. The top rank is checked first,
  // then stones, then gold, and a refusal takes nothing.
  struct Case {
    int level, stones, gold;
    HeroRules::RankUpResult result;
    int levelAfter, stonesAfter, goldAfter;
  };
  const Case cases[] = {
      {1, 50, 1000, HeroRules::RankUpResult::Done, 2, 0, 0},  // exact amounts leave nothing
      {2, 100, 3000, HeroRules::RankUpResult::Done, 3, 0, 0},
      {3, 160, 5001, HeroRules::RankUpResult::Done, 4, 10, 1},
      {4, 200, 7000, HeroRules::RankUpResult::Done, 5, 0, 0},
      {2, 99, 0, HeroRules::RankUpResult::Stones, 2, 99, 0},  // stones are checked before gold
      {2, 0, 0, HeroRules::RankUpResult::Stones, 2, 0, 0},
      {4, 200, 6999, HeroRules::RankUpResult::Gold, 4, 200, 6999},
      {5, 999, 99999, HeroRules::RankUpResult::TopRank, 5, 999, 99999},
      {9, 999, 99999, HeroRules::RankUpResult::TopRank, 9, 999, 99999},  // a damaged rank
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rank " + std::to_string(c.level) + " with " + std::to_string(c.stones) + " stones");
    data().CardList.clear();
    // Spends the whole balance, since gold left over from the round before would add to this
    // one's.
    data().UseGold(data().GetGold());
    data().AddGold(c.gold);
    // Skipped for 0, because AddItem with a count of 0 would still make an entry of 1.
    if (c.stones > 0) data().AddItem(HeroRules::kStoneItem, c.stones);
    HeroData hero(1);
    hero.Level = c.level;
    EXPECT_EQ(HeroRules::RankUp(data(), hero), c.result);
    EXPECT_EQ(hero.Level, c.levelAfter);
    EXPECT_EQ(data().GetItemNum(HeroRules::kStoneItem), c.stonesAfter);
    EXPECT_EQ(data().GetGold(), c.goldAfter);
    if (c.stonesAfter == 0) {
      EXPECT_TRUE(data().CardList.empty());  // the spent stack is gone
    }
  }
  EXPECT_EQ(HeroRules::RankUpStones(0), 50);  // a rank below 1 costs as rank 1
  EXPECT_EQ(HeroRules::RankUpGold(-4), 1000);
}

// ---- training -----------------------------------------------------------------------------

TEST_F(HeroRulesTest, TrainingPricesRiseByPointUpToEachRowsMaximum) {
  // Prices rise by a fixed step per point already bought. Row 0 starts at 100 with a step of 5, so
  // its 300th point costs 100 + 5 * 299 = 1595; row 2 ends at 3000 + 200 * 19 = 6800.
  struct Row {
    int index, first, second, last;
  };
  const Row rows[] = {{0, 100, 105, 1595}, {1, 300, 310, 1290}, {2, 3000, 3200, 6800}, {3, 3000, 3500, 7500}, {4, 3000, 3500, 6500}};
  for (const Row& row : rows) {
    SCOPED_TRACE("row " + std::to_string(row.index));
    HeroData hero(1);
    data().UseGold(data().GetGold());
    // Far more than a full row costs, so that the maximum and not the gold ends the training; all
    // of row 0 comes to 254250.
    data().AddGold(2000000000);
    long long spent = 0;
    std::vector<int> prices;
    for (int point = 0; point < HeroRules::transMax[static_cast<size_t>(row.index)]; ++point) {
      // Read before Train, which raises the count and with it the price.
      prices.push_back(HeroRules::TrainPrice(hero, row.index));
      spent += prices.back();
      ASSERT_EQ(HeroRules::Train(data(), hero, row.index), HeroRules::TrainResult::Done);
    }
    EXPECT_EQ(prices.front(), row.first);
    EXPECT_EQ(prices[1], row.second);
    EXPECT_EQ(prices.back(), row.last);
    EXPECT_EQ(hero.TrainData[static_cast<size_t>(row.index)], HeroRules::transMax[static_cast<size_t>(row.index)]);
    EXPECT_EQ(data().GetGold(), 2000000000 - spent);
    // The gold would cover another point, so AtMax is the reason for the refusal, and the balance
    // must not move.
    EXPECT_EQ(HeroRules::Train(data(), hero, row.index), HeroRules::TrainResult::AtMax);  // refused silently
    EXPECT_EQ(data().GetGold(), 2000000000 - spent);
  }
}

TEST_F(HeroRulesTest, TrainingChecksGoldFirstAndRefusesUnknownRows) {
  HeroData hero(1);
  data().UseGold(data().GetGold());
  // One less than the first point's price of 100.
  data().AddGold(99);
  EXPECT_EQ(HeroRules::Train(data(), hero, 0), HeroRules::TrainResult::Gold);
  hero.TrainData[0] = 300;
  // At 300 points the price works out at 1600, above the 99 held, so the lack of gold is reported
  // although the row is full.
  EXPECT_EQ(HeroRules::Train(data(), hero, 0), HeroRules::TrainResult::Gold);  // gold before the maximum
  // The row has to be checked before it is used as an index, since 5 and -1 lie outside TrainData.
  EXPECT_EQ(HeroRules::Train(data(), hero, 5), HeroRules::TrainResult::BadRow);
  EXPECT_EQ(HeroRules::Train(data(), hero, -1), HeroRules::TrainResult::BadRow);
  EXPECT_EQ(data().GetGold(), 99);
  hero.TrainData[1] = -40;  // a damaged count prices as 0 points
  EXPECT_EQ(HeroRules::TrainPrice(hero, 1), 300);
  hero.TrainData[2] = 2147483647;
  // 200 per point on this count exceeds the int range; the price is held at the maximum instead of
  // wrapping to a low or negative one.
  EXPECT_EQ(HeroRules::TrainPrice(hero, 2), 2147483647);
}

// ---- hero 8 for videos --------------------------------------------------------------------

TEST_F(HeroRulesTest, TheThirdVideoMakesHeroEightDueAndTheGrantIsMadeOnce) {
  // The save file's presence shows which step writes it: the video calls leave it absent and the
  // grant creates it.
  const std::string file = FilePath::GetDataFilePath(GameData::FileName);
  EXPECT_EQ(HeroRules::Hero8Label(0, false), "观看视频获得(0/3)");
  EXPECT_EQ(HeroRules::Hero8Label(0, true), "购买该英雄");
  // Returns true just when the hero becomes due. The first two calls raise the count to 2 and
  // report nothing yet.
  EXPECT_FALSE(HeroRules::Hero8VideoWatched(data()));
  EXPECT_FALSE(HeroRules::Hero8VideoWatched(data()));
  EXPECT_EQ(data().Hero8MovieNum, 2);
  EXPECT_FALSE(data().BHaveHero(HeroRules::kHero8));
  EXPECT_FALSE(FileUtils::FileExists(file));  // the counts wait for the next save point
  EXPECT_TRUE(HeroRules::Hero8VideoWatched(data()));
  EXPECT_FALSE(data().BHaveHero(HeroRules::kHero8));  // due: the shop's grant makes it
  EXPECT_FALSE(FileUtils::FileExists(file));
  // The grant adds the hero, sets bBuyHero and saves in one step; the second call finds the hero
  // owned and returns false.
  EXPECT_TRUE(HeroRules::GrantHero8(data()));
  EXPECT_TRUE(data().BHaveHero(HeroRules::kHero8));
  EXPECT_TRUE(data().bBuyHero);  // the shop no longer offers it
  EXPECT_TRUE(FileUtils::FileExists(file));
  EXPECT_FALSE(HeroRules::GrantHero8(data()));
  const size_t heroes = data().HeroDataList.size();
  // The call still counts the video, which is why the label below reads 4 of 3, but the hero is
  // not due a second time.
  EXPECT_FALSE(HeroRules::Hero8VideoWatched(data()));  // owned: nothing more
  EXPECT_EQ(data().HeroDataList.size(), heroes);
  EXPECT_EQ(HeroRules::Hero8Label(data().Hero8MovieNum, false), "观看视频获得(4/3)");
}

}  // namespace
}  // namespace savetest
