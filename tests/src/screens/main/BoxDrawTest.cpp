/*
 * Opens the game's boxes under fixed random seeds and checks which cards, heroes and diamonds come
 * out, then what an opening costs and how its rewards reach the player. A test sets up the owned
 * heroes and flags, seeds the generator, and makes a BoxDraw over the fixture's item table and
 * player data. The generator is shared by the whole program, so it must be seeded right before the
 * draw under test: any roll in between shifts the rest. Rules with a chance in them are swept over
 * hundreds of seeds, with counters to prove that each branch was really met.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "ShopFixture.h"
#include "data/config/ItemPools.h"
#include "screens/main/BoxDraw.h"

namespace shoptest {
namespace {

// The first seed from 1 on whose first roll of 0-100 is `roll`.
int SeedForFirstRoll(int roll) {
  // The search uses up the roll it finds, so the caller must set the returned seed again before
  // drawing. If none fits, the failure is recorded and 1 is returned, so the test carries on but
  // can't pass.
  for (int seed = 1; seed < 100000; ++seed) {
    BattleFuncion::SetRandomSeed(seed);
    if (BattleFuncion::GetRandomPCT() == roll) return seed;
  }
  ADD_FAILURE() << "no seed starts with " << roll;
  return 1;
}

class BoxDrawTest : public ShopTest {
 protected:
  // Every call makes a new BoxDraw. What one draw remembers, such as the one-time card, is lost
  // unless the test keeps the object.
  BoxDraw Draws() { return BoxDraw(items(), data()); }
  bool Better(int id) { return Draws().IsBetter(id); }
  // Reward type 1 is a hero, 2 a card and 3 diamonds. The cards keep their order, which the tests
  // on second, fifth and sixth cards rely on.
  std::vector<int> Cards(const std::vector<RewardItem>& rewards) {
    std::vector<int> cards;
    for (const RewardItem& r : rewards) {
      if (r.type == 2) cards.push_back(r.id);
    }
    return cards;
  }
  int Count(const std::vector<RewardItem>& rewards, int type) {
    return static_cast<int>(std::count_if(rewards.begin(), rewards.end(), [type](const RewardItem& r) { return r.type == type; }));
  }
  // Runs `draw` under seeds 1 to `seeds`, each on a fresh copy of the state.
  void ForSeeds(int seeds, const std::function<void(int seed)>& draw) {
    // The state is copied when this is called, so owned heroes and counters must be set before it.
    // A failed ASSERT inside `draw` ends just that seed; the others still run.
    const std::string saved = data().SaveBytes();
    for (int seed = 1; seed <= seeds; ++seed) {
      data().LoadBytes({reinterpret_cast<const uint8_t*>(saved.data()), saved.size()});
      // The mark for the one-time card is kept in PlayerPrefs, not in the save bytes, so restoring
      // the player data doesn't clear it.
      engine::PlayerPrefs::DeleteKey(BoxDraw::kOneTimePref);
      BattleFuncion::SetRandomSeed(seed);
      draw(seed);
    }
  }
};

TEST_F(BoxDrawTest, TheRareDrawPicksItsPoolByTheRoll) {
  // Single-card pools, so the roll alone decides.
  ItemConfigTable table;
  table.Data = {Item(1, 3, 1), Item(5, 3, 3), Item(40, 4, 1), Item(88, 5, 1)};
  Put(ETXT_NAME::ItemConfig, table);
  // The rolls sit on both sides of each border: 0 to 69 gives card 5, 70 to 87 card 40, and 88 to
  // 100 card 88. That is 70, 18 and 13 chances in 101.
  const std::map<int, int> byRoll = {{0, 5}, {69, 5}, {70, 40}, {87, 40}, {88, 88}, {100, 88}};
  for (const auto& [roll, card] : byRoll) {
    BattleFuncion::SetRandomSeed(SeedForFirstRoll(roll));
    EXPECT_EQ(Draws().GetCard(2), card) << "roll " << roll;
    // Any type other than 1 is the rare draw.
    BattleFuncion::SetRandomSeed(SeedForFirstRoll(roll));
    EXPECT_EQ(Draws().GetCard(7), card) << "roll " << roll;
  }
  // The mixed draw: below 20 a rare draw (whose roll follows), else the common card.
  for (const auto& [roll, rare] : std::map<int, bool>{{0, true}, {19, true}, {20, false}, {100, false}}) {
    BattleFuncion::SetRandomSeed(SeedForFirstRoll(roll));
    const int card = Draws().GetCard();
    // A rare draw can give 5, 40 or 88 here but never 1, so card 1 alone tells the two branches
    // apart.
    EXPECT_EQ(card == 1, !rare) << "roll " << roll << " gave " << card;
  }
}

TEST_F(BoxDrawTest, DrawsStayInTheirPools) {
  const std::vector<int> common = ItemPools::Collect(ItemPools::Pool::Common, items());
  EXPECT_EQ(common, (std::vector<int>{1, 2, 3, 4}));
  std::set<int> seenCommon, seenRare;
  // Enough seeds to meet every card of both pools; with too few, the set comparisons at the end
  // would fail on a card that simply never came up.
  for (int seed = 1; seed <= 2000; ++seed) {
    BattleFuncion::SetRandomSeed(seed);
    BoxDraw draws = Draws();
    const int c = draws.GetCard(1);
    EXPECT_NE(std::find(common.begin(), common.end(), c), common.end()) << c;
    seenCommon.insert(c);
    const int r = draws.GetCard(2);
    EXPECT_TRUE(Better(r)) << r;
    seenRare.insert(r);
  }
  EXPECT_EQ(seenCommon, (std::set<int>{1, 2, 3, 4}));  // uniform over all of them
  // Equal sets prove both directions: nothing from outside the pool was drawn and nothing in it is
  // unreachable.
  EXPECT_EQ(seenRare, (std::set<int>{5, 6, 7, 8, 87, 40, 41, 88, 95, 99}));
}

TEST_F(BoxDrawTest, LowAndBetterCards) {
  // Id 1000 is in neither the common pool nor the rare one, and still counts as better.
  const std::map<int, bool> better = {{1, false}, {3, false}, {5, true}, {40, true}, {88, true}, {1000, true}};
  for (const auto& [id, expected] : better) EXPECT_EQ(Better(id), expected) << id;
}

TEST_F(BoxDrawTest, AnEmptyPoolGivesNothingAndNeverDrawsOutOfRange) {
  ItemConfigTable table;
  table.Data = {Item(1, 3, 1), Item(88, 5, 1)};  // no rare equipment, no slot card
  Put(ETXT_NAME::ItemConfig, table);
  // Clears what loading the table may have logged, so the counts below belong to the draws.
  bed.log().Clear();
  int nothing = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    BattleFuncion::SetRandomSeed(seed);
    const int card = Draws().GetCard(2);
    // With two of the three rare pools empty, rolls 0 to 87 give 0 and only 88 to 100 give card
    // 88.
    EXPECT_TRUE(card == 0 || card == 88) << card;
    nothing += card == 0;
  }
  EXPECT_GT(nothing, 0);
  // This message would mean that a random index from 0 to -1 was asked for, so the empty pool has
  // to be caught before the roll.
  EXPECT_EQ(bed.log().Count("GetRandom max <0 -1"), 0);
  EXPECT_GT(bed.log().CountAtLevel(engine::LogLevel::Error), 0);  // the empty pool is logged
  // A box whose draws come out empty still opens: it holds the rest.
  BattleFuncion::SetRandomSeed(3);
  // A draw that gives 0 must be left out of the box, never added as a card with id 0. Other reward
  // types pass as 1.
  for (const RewardItem& r : Draws().Draw({BoxDraw::kBox3, true, false})) EXPECT_GT(r.type == 2 ? r.id : 1, 0);
}

TEST_F(BoxDrawTest, HeroDrawsNeverGiveHeroEightOrAnOwnedHero) {
  struct Case {
    const char* name;
    std::vector<int> owned;
  };
  const Case cases[] = {
      {"a new game", {1}},
      {"four heroes without 12 and 13", {1, 2, 3, 4}},
      {"seven heroes with 12, without 15 and 16", {1, 2, 3, 4, 5, 6, 12}},
      {"six heroes with 13 and 15", {1, 2, 3, 13, 15, 20}},
      {"one hero left", {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
  };
  for (const Case& c : cases) {
    Own(c.owned);
    const BoxDraw::HeroChoice choice = Draws().HeroChoices();
    // Over every hero id: a draw chooses from exactly the heroes not owned, never hero 8, and the
    // favoured pair holds only heroes not owned.
    std::vector<int> drawable;
    for (int id = 1; id <= GameData::AllHeroNum; ++id) {
      if (id != 8 && !data().BHaveHero(id)) drawable.push_back(id);
    }
    // The comparison includes the order: candidates run upwards by id, and the seeded picks in the
    // bias test index into that list.
    EXPECT_EQ(choice.candidates, drawable) << c.name;
    for (int id : choice.favoured) EXPECT_FALSE(id == 8 || data().BHaveHero(id)) << c.name << " " << id;
  }
  // Every drawable hero owned: nothing, logged.
  Own({1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
  EXPECT_TRUE(Draws().HeroChoices().candidates.empty());
  bed.log().Clear();
  EXPECT_EQ(Draws().GetHeroID(), 0);
  EXPECT_GT(bed.log().CountAtLevel(engine::LogLevel::Error), 0);
}

TEST_F(BoxDrawTest, TheHeroBiasWithFourToSevenHeroes) {
  struct Case {
    const char* name;
    std::vector<int> owned;
    std::vector<int> favoured;  // empty: no bias
  };
  // The bias holds from four to seven heroes. Owning 12 rules out the pair 12 and 13 and moves the
  // bias to 15 and 16; owning 13 and 16 breaks both pairs and leaves none.
  const Case cases[] = {
      {"three heroes", {1, 2, 3}, {}},
      {"four heroes", {1, 2, 3, 4}, {12, 13}},
      {"seven heroes, 12 owned", {1, 2, 3, 4, 5, 6, 12}, {15, 16}},
      {"seven heroes, 13 and 16 owned", {1, 2, 3, 4, 5, 13, 16}, {}},
      {"eight heroes", {1, 2, 3, 4, 5, 6, 7, 9}, {}},
  };
  for (const Case& c : cases) {
    Own(c.owned);
    const BoxDraw::HeroChoice choice = Draws().HeroChoices();
    EXPECT_EQ(choice.favoured, c.favoured) << c.name;
    // Each draw, under seeds that give every roll: the pick among the candidates, unless the bias
    // roll of 39 or less (40 in 101) gives one of the pair.
    const int n = static_cast<int>(choice.candidates.size());
    std::set<int> rolls;
    for (int seed = 1; seed <= 1000; ++seed) {
      BattleFuncion::SetRandomSeed(seed);
      // The test replays the rolls in the order GetHeroID takes them: first the candidate, then
      // the bias roll, then the pick from the pair. The candidate's roll is used up even when the
      // bias replaces it, so a changed order breaks these expectations.
      int expected = choice.candidates[static_cast<size_t>(BattleFuncion::GetRandom(0, n - 1))];
      if (!c.favoured.empty()) {
        const int roll = BattleFuncion::GetRandomPCT();
        rolls.insert(roll);
        if (roll <= 39) expected = c.favoured[static_cast<size_t>(BattleFuncion::GetRandom(0, 1))];
      }
      // Rewinds the generator, so GetHeroID sees the same numbers as the replay above.
      BattleFuncion::SetRandomSeed(seed);
      ASSERT_EQ(Draws().GetHeroID(), expected) << c.name << " seed " << seed;
    }
    if (!c.favoured.empty()) {
      // All 101 rolls were met, so 39 and 40, on either side of the border, were both tried.
      EXPECT_EQ(rolls.size(), 101u) << c.name << ": every roll of 0-100 was tried";
    }
  }
}

TEST_F(BoxDrawTest, TheDiamondBoxGivesAHeroByTheHeroCount) {
  struct Case {
    const char* name;
    std::vector<int> owned;
    int withHero;  // of 200 seeds: -1 every one, 0 none, else some but not all
  };
  const Case cases[] = {
      {"six heroes", {1, 2, 3, 4, 5, 6}, -1},
      {"seven heroes", {1, 2, 3, 4, 5, 6, 7}, 1},
      {"all but hero 8", {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 0},
  };
  for (const Case& c : cases) {
    Own(c.owned);
    int heroes = 0;
    // Each seed starts with the row's own heroes, because the state is restored every time.
    ForSeeds(200, [&](int seed) {
      const std::vector<RewardItem> rewards = Draws().Draw({BoxDraw::kBox3, false, true});
      EXPECT_EQ(Count(rewards, 3), 0) << c.name;  // no diamonds
      // A hero takes the place of several cards: the box then holds 4 rewards with the hero first,
      // and otherwise 6 cards.
      if (Count(rewards, 1) == 1) {
        ++heroes;
        EXPECT_EQ(rewards.size(), 4u) << c.name << " seed " << seed;
        EXPECT_EQ(rewards[0].type, 1);
        EXPECT_FALSE(Better(rewards[1].id));  // a common draw
        EXPECT_FALSE(Better(rewards[3].id));
      } else {
        EXPECT_EQ(Cards(rewards).size(), 6u) << c.name << " seed " << seed;
      }
    });
    if (c.withHero < 0) {
      EXPECT_EQ(heroes, 200) << c.name;
    } else if (c.withHero == 0) {
      EXPECT_EQ(heroes, 0) << c.name;
    } else {
      // About 139 of 200 are expected (200 * 70 / 101), so the bounds leave wide room for chance.
      EXPECT_TRUE(heroes > 100 && heroes < 200) << c.name << " " << heroes;  // 70 in 101
    }
  }
}

TEST_F(BoxDrawTest, TheDiamondBoxPityPutsARareCardSecond) {
  // With every drawable hero owned no hero can come out, so each seed gives the six-card form that
  // these rules are about.
  Own({1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
  int pity = 0, fewBetter = 0;
  ForSeeds(600, [&](int seed) {
    bed.log().Clear();
    const std::vector<int> cards = Cards(Draws().Draw({BoxDraw::kBox3, false, true}));
    ASSERT_EQ(cards.size(), 6u);
    // The log line is the only sign of which branch ran. The log is cleared for each seed, so a
    // count of 1 belongs to this draw.
    if (bed.log().Count("钻石 再保底") == 1) {
      ++pity;
      // Second card, rare card, third, fourth, fifth: only the inserted and the sixth are better.
      for (int i = 0; i < 6; ++i) EXPECT_EQ(Better(cards[static_cast<size_t>(i)]), i == 1 || i == 5) << "seed " << seed << " card " << i;
    } else {
      const int better = static_cast<int>(std::count_if(cards.begin(), cards.begin() + 5, [this](int id) { return Better(id); }));
      // Without the pity line, at least one of the first five cards was better already.
      EXPECT_GE(better, 1) << "seed " << seed;
      // Fewer than two better among the five: the sixth is a rare draw.
      if (better < 2) {
        ++fewBetter;
        EXPECT_TRUE(Better(cards[5])) << "seed " << seed;
      }
    }
  });
  // Both rules must have come up among the 600 seeds; otherwise the checks inside them would pass
  // without having run.
  EXPECT_GT(pity, 0);
  EXPECT_GT(fewBetter, 0);
}

TEST_F(BoxDrawTest, TheGoldBox) {
  struct Case {
    const char* name;
    bool paid;
    int opened;  // goldboxOpenTimes before
    int heroes;  // heroes owned
    int diamonds;
  };
  // The first opening promises a hero only below 18 owned. The paid variant pays 15 diamonds in
  // place of 30.
  const Case cases[] = {
      {"first opening", false, 0, 1, 30},
      {"first opening, paid variant", true, 0, 17, 15},
      {"first opening, 18 heroes", false, 0, 18, 30},
      {"a later opening", false, 1, 1, 30},
  };
  for (const Case& c : cases) {
    // The flag is static and outlives a row, so each row sets it; the last one leaves it false.
    GameData::bPay = c.paid;
    std::vector<int> owned;
    for (int id = 1; static_cast<int>(owned.size()) < c.heroes; ++id) {
      // Hero 8 is skipped, so 18 heroes are ids 1 to 7 and 9 to 19.
      if (id != 8) owned.push_back(id);
    }
    Own(owned);
    data().goldboxOpenTimes = c.opened;
    int heroes = 0, allLow = 0;
    ForSeeds(300, [&](int seed) {
      const std::vector<RewardItem> rewards = Draws().Draw({BoxDraw::kBox3, true, false});
      // The counter goes from 0 to 1 and then stays: a later opening that starts at 1 doesn't make
      // it 2.
      EXPECT_EQ(data().goldboxOpenTimes, 1) << c.name;
      ASSERT_FALSE(rewards.empty());
      EXPECT_EQ(rewards.back().type, 3) << c.name;
      EXPECT_EQ(rewards.back().num, c.diamonds) << c.name;
      if (Count(rewards, 1) == 1) {
        ++heroes;
        EXPECT_EQ(rewards.size(), 4u);  // hero, common, mixed, diamonds
        EXPECT_FALSE(Better(rewards[1].id));
      } else {
        const std::vector<int> cards = Cards(rewards);
        ASSERT_EQ(cards.size(), 5u) << c.name << " seed " << seed;
        // If none of the first four cards is better, the fifth has to be a rare draw.
        if (std::none_of(cards.begin(), cards.begin() + 4, [this](int id) { return Better(id); })) {
          ++allLow;
          EXPECT_TRUE(Better(cards[4])) << c.name << " seed " << seed;  // a rare draw
        }
      }
    });
    if (c.opened == 0 && c.heroes < 18) {
      EXPECT_EQ(heroes, 300) << c.name;  // the first opening always holds a hero
    } else if (c.heroes >= 18) {
      EXPECT_EQ(heroes, 0) << c.name;
    } else {
      // About 65 of 300 are expected (300 * 22 / 101).
      EXPECT_TRUE(heroes > 30 && heroes < 100) << c.name << " " << heroes;  // 22 in 101
      EXPECT_GT(allLow, 0) << c.name;
    }
  }
}

TEST_F(BoxDrawTest, TheSilverBoxGivesCardEightySevenOnce) {
  int bothLow = 0;
  std::string saved;
  ForSeeds(400, [&](int seed) {
    // One object is kept for the whole seed, since it remembers whether this draw gave the
    // one-time card, and the marking below depends on that.
    BoxDraw draw = Draws();
    const std::vector<RewardItem> first = draw.Draw({BoxDraw::kBox2, true, false});
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first.back().type, 3);
    EXPECT_EQ(first.back().num, 2);
    // Two low cards in front are the condition for card 87 in third place.
    const bool low = !Better(first[0].id) && !Better(first[1].id);
    EXPECT_EQ(draw.OneTimeCardDrawn(), low) << seed;
    // The draw itself never marks the card as given: that waits for the saved grant.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BoxDraw::kOneTimePref), 0) << seed;
    // Called for every seed, also when the card wasn't drawn; the mark must then stay at 0.
    draw.MarkOneTimeCardGiven();
    if (!low) {
      EXPECT_EQ(engine::PlayerPrefs::GetInt(BoxDraw::kOneTimePref), 0) << seed;
      // Leaves only this seed; the sweep goes on.
      return;
    }
    ++bothLow;
    EXPECT_EQ(first[2].id, BoxDraw::kOneTimeCard) << seed;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BoxDraw::kOneTimePref), 10);
    // The same rolls again, with the card given: a rare draw in its place.
    BattleFuncion::SetRandomSeed(seed);
    const std::vector<RewardItem> again = Draws().Draw({BoxDraw::kBox2, true, false});
    EXPECT_EQ(again[0].id, first[0].id);
    // Card 87 is also in the rare pool and may come again by chance, so the check asks for a
    // better card and not for a different one.
    EXPECT_TRUE(Better(again[2].id)) << seed;
  });
  EXPECT_GT(bothLow, 0);
}

TEST_F(BoxDrawTest, TheBronzeBoxAndTheExtraDrawOfPartyCardNinetyNine) {
  ForSeeds(50, [&](int) {
    const std::vector<RewardItem> rewards = Draws().Draw({BoxDraw::kBox1, false, false});
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_FALSE(Better(rewards[1].id));  // the common draw
  });
  struct Case {
    BoxDraw::Mode mode;
    size_t plain;
  };
  // Owning all drawable heroes keeps heroes out of the boxes, so each box has a fixed number of
  // rewards.
  Own({1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
  const Case cases[] = {{{BoxDraw::kBox1, false, false}, 2}, {{BoxDraw::kBox2, true, false}, 4},
                        {{BoxDraw::kBox3, false, false}, 6}, {{BoxDraw::kBox3, false, true}, 6}};
  for (const Case& c : cases) {
    // Takes off the cards 99 that the row before put on.
    data().TeamEquipCardUIDs = {};
    // Marks the gold box as already opened, so no row falls under the first-opening rule.
    data().goldboxOpenTimes = 1;
    BattleFuncion::SetRandomSeed(9);
    EXPECT_EQ(Draws().Draw(c.mode).size(), c.plain) << c.mode.boxid;
    // Two cards 99 worn: one more draw, appended last.
    data().AddItem(99, 1);
    data().AddItem(99, 1);
    // The two cards just added are the last in the list. They go into slots 1 and 3 with empty
    // slots around them, so the search can't depend on the first slot.
    data().TeamEquipCardUIDs = {0, data().CardList[data().CardList.size() - 2]->UID, 0, data().CardList.back()->UID, 0};
    // The plain draw and this one start with the same seed and an unmarked one-time card, so the
    // worn cards are the only difference.
    engine::PlayerPrefs::DeleteKey(BoxDraw::kOneTimePref);
    BattleFuncion::SetRandomSeed(9);
    const std::vector<RewardItem> extra = Draws().Draw(c.mode);
    ASSERT_EQ(extra.size(), c.plain + 1) << c.mode.boxid;
    // The extra card comes last, even behind the silver box's diamonds.
    EXPECT_EQ(extra.back().type, 2);
  }
}

TEST_F(BoxDrawTest, PaymentAndGrant) {
  data().AddDiamond(350);
  BoxDraw::Pay(data(), {BoxDraw::kBox3, false, true});
  // The box costs 300 diamonds: 350 - 300 = 50. Paying again with 50 left stops at 0 and doesn't
  // go negative.
  EXPECT_EQ(data().GetDiamond(), 50);
  BoxDraw::Pay(data(), {BoxDraw::kBox3, false, true});  // the screen checks no balance
  EXPECT_EQ(data().GetDiamond(), 0);

  EXPECT_EQ(data().GetMovieBoxCDTime(1), 0);
  BoxDraw::Pay(data(), {BoxDraw::kBox2, true, false});
  EXPECT_EQ(data().GetMovieBoxCDTime(1), 1200);
  // The silver and gold boxes have separate cooldowns, 1200 and 1800, and paying for one leaves
  // the other alone.
  EXPECT_EQ(data().GetMovieBoxCDTime(2), 0);
  BoxDraw::Pay(data(), {BoxDraw::kBox3, true, false});
  EXPECT_EQ(data().GetMovieBoxCDTime(2), 1800);

  data().AddItem(1004, 2);
  const int boxes = data().GetItemNum(1001);
  // With neither flag set, the price is one item 1001 and one item 1004, and no diamonds.
  BoxDraw::Pay(data(), {BoxDraw::kBox2, false, false});
  EXPECT_EQ(data().GetItemNum(1001), boxes - 1);
  EXPECT_EQ(data().GetItemNum(1004), 1);

  BoxDraw::Grant(data(), {RewardItem(1, 12), RewardItem(2, 5), RewardItem(2, 5), RewardItem(3, 0, 30)});
  EXPECT_TRUE(data().BHaveHero(12));
  // Two rewards with the same card make two entries in the list; they aren't merged into one.
  EXPECT_EQ(std::count_if(data().CardList.begin(), data().CardList.end(), [](const auto& c) { return c->ID == 5; }), 2);
  EXPECT_EQ(data().GetDiamond(), 30);
}

}  // namespace
}  // namespace shoptest
