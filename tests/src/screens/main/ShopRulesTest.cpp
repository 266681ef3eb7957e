/*
 * Checks the rules behind the shop, key, gift, box, bag and reward screens by calling their
 * functions with plain values, without building a screen. Most tests walk a table of cases and
 * name the failing row in the message. The event shop tests at the end need the fixture's item
 * table and the random generator, which is seeded before each draw from that table so that a
 * failure can be repeated from its seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ShopFixture.h"
#include "screens/main/BuyKeyUI.h"
#include "screens/main/BuyUI.h"
#include "screens/main/GetItemPopUI.h"
#include "screens/main/OpenBoxUI.h"
#include "screens/main/OpenGiftUI.h"
#include "screens/main/PackageUI.h"
#include "screens/main/ShopUI.h"

namespace shoptest {
namespace {

TEST(ShopRows, TheRowsStandByWhatIsOffered) {
  struct Case {
    const char* name;
    bool paid, boughtFirst, heroTaken;
    bool firstPack, heroPack, gemPacks;
    float item2, item3, item4, item5, item6, item7;
  };
  const Case cases[] = {
      {"free, hero 8 offered", false, false, false, false, true, false, 537, 140, -256, 0, -702, -1085},
      {"free, hero 8 taken", false, false, true, false, false, false, 537, 140, 0, 0, -256, -639},
      {"paid, first pack offered", true, false, false, true, true, true, 83, -314, -710, -1156, -1539, -1922},
      {"paid, first pack bought, hero taken", true, true, true, false, false, true, 537, 140, 0, -256, -639, -1022},
  };
  for (const Case& c : cases) {
    const BuyUI::RowLayout rows = BuyUI::Layout(c.paid, c.boughtFirst, c.heroTaken);
    EXPECT_EQ(rows.firstPack, c.firstPack) << c.name;
    EXPECT_EQ(rows.heroPack, c.heroPack) << c.name;
    EXPECT_EQ(rows.gemPacks, c.gemPacks) << c.name;
    EXPECT_EQ(rows.item2, c.item2) << c.name;
    EXPECT_EQ(rows.item3, c.item3) << c.name;
    // Where the hero pack is hidden its position means nothing, and the table's 0 is only a
    // filler; item5 is treated the same way under gemPacks.
    if (c.heroPack) {
      EXPECT_EQ(rows.item4, c.item4) << c.name;
    }
    if (c.gemPacks) {
      EXPECT_EQ(rows.item5, c.item5) << c.name;
    }
    EXPECT_EQ(rows.item6, c.item6) << c.name;
    EXPECT_EQ(rows.item7, c.item7) << c.name;
  }
  // Taking hero 8 moves the gold and bone rows up by 446.
  EXPECT_EQ(BuyUI::Layout(false, false, true).item6 - BuyUI::Layout(false, false, false).item6, 446);
}

// The price itself is enough to pay: 300 bones buy key 1003 and 299 don't. Ten keys have a price
// table of their own, so ten of key 1003 cost 2700 and not 3000.
TEST(KeyPrices, BonesPayForAKeyFromItsPrice) {
  struct Case {
    int key, bones, count;
    bool pays;
  };
  const Case cases[] = {
      {1003, 300, 1, true},    {1003, 299, 1, false}, {1004, 1000, 1, true}, {1005, 2999, 1, false},
      {1003, 2700, 10, true},  {1005, 27000, 10, true}, {1005, 26999, 10, false},
  };
  for (const Case& c : cases) {
    const int i = BuyKeyUI::PriceIndex(c.key);
    // A key without a price gives -1, which would become a huge index in the size_t casts below,
    // so the test must stop here.
    ASSERT_GE(i, 0);
    const int price = c.count == 1 ? BuyKeyUI::key1[static_cast<size_t>(i)] : BuyKeyUI::key10[static_cast<size_t>(i)];
    EXPECT_EQ(BuyKeyUI::CanPay(c.bones, price), c.pays) << c.key << " x" << c.count << " with " << c.bones;
  }
  // 1002 and 1006 are the ids just outside the priced keys 1003 to 1005.
  EXPECT_EQ(BuyKeyUI::PriceIndex(1002), -1);
  EXPECT_EQ(BuyKeyUI::PriceIndex(1006), -1);
}

TEST(GiftRolls, EachRollGivesItsCurrency) {
  struct Case {
    int roll, gold, bones, diamonds, icons;
    const char* amount;
    const char* target;
  };
  // The rows sit on the edges of the bands: 0 to 39 gives gold, 40 to 79 bones, 80 to 100
  // diamonds. The roll of 100 is included, so the last band has 21 values against 40 in the
  // others.
  const Case cases[] = {
      {0, 1000, 0, 0, 20, "+1000", "TR/Panel/Button1"},  {39, 1000, 0, 0, 20, "+1000", "TR/Panel/Button1"},
      {40, 0, 300, 0, 20, "+300", "TR/Panel/Button2"},   {79, 0, 300, 0, 20, "+300", "TR/Panel/Button2"},
      {80, 0, 0, 20, 10, "+20", "TR/Panel/Button"},      {100, 0, 0, 20, 10, "+20", "TR/Panel/Button"},
  };
  for (const Case& c : cases) {
    const OpenGiftUI::Reward r = OpenGiftUI::RewardFor(c.roll);
    EXPECT_EQ(r.gold, c.gold) << c.roll;
    EXPECT_EQ(r.bones, c.bones) << c.roll;
    EXPECT_EQ(r.diamonds, c.diamonds) << c.roll;
    EXPECT_EQ(r.icons, c.icons) << c.roll;
    EXPECT_EQ(r.amountText, c.amount) << c.roll;
    EXPECT_EQ(r.target, c.target) << c.roll;
  }
}

TEST(BoxScreenRules, PicturesAndTheFinalGridScale) {
  EXPECT_EQ(OpenBoxUI::BoxSprite(1000, false), "box11");
  EXPECT_EQ(OpenBoxUI::BoxSprite(1002, false), "box33");
  EXPECT_EQ(OpenBoxUI::BoxSprite(1002, true), "box3open");
  // Up to four rewards keep full size, five to seven shrink step by step, and from eight on the
  // scale stays at 0.6.
  const std::pair<int, float> scales[] = {{2, 1}, {4, 1}, {5, 0.85f}, {6, 0.75f}, {7, 0.65f}, {8, 0.6f}, {12, 0.6f}};
  for (const auto& [rewards, scale] : scales) EXPECT_FLOAT_EQ(OpenBoxUI::GridScale(rewards), scale) << rewards;
}

TEST(BagRows, ABoxOpensOnlyWithItsKey) {
  struct Case {
    int i, boxes, keys;
    bool open;
    const char* sprite;
    const char* name;
  };
  // The first two rows differ only in the key, which turns "box2" into "box22". The third has
  // three keys but no box, so it stays shut: both counts must be above zero.
  const Case cases[] = {
      {2, 2, 0, false, "box2", "B:2"}, {2, 2, 1, true, "box22", "B:2"}, {1, 0, 3, false, "box1", "B:0"}, {3, 1, 1, true, "box33", "B:1"},
  };
  for (const Case& c : cases) {
    const PackageUI::BoxRow row = PackageUI::BoxRowFor(c.i, c.boxes, c.keys, "B");
    EXPECT_EQ(row.open, c.open) << c.i;
    EXPECT_EQ(row.sprite, c.sprite) << c.i;
    EXPECT_EQ(row.name, c.name) << c.i;
    EXPECT_EQ(row.keys, std::to_string(c.keys)) << c.i;
  }
}

TEST(RewardPopUp, CurrencyIconsOfTheListForm) {
  EXPECT_EQ(GetItemPopUI::IconFor(1).sprite, "jinbi");
  EXPECT_EQ(GetItemPopUI::IconFor(1).scale, 5);
  EXPECT_EQ(GetItemPopUI::IconFor(2).sprite, "zuanshi");
  EXPECT_EQ(GetItemPopUI::IconFor(3).sprite, "gutou");
  EXPECT_EQ(GetItemPopUI::IconFor(3).scale, 1);
  // A type without an icon gives an empty sprite name.
  EXPECT_EQ(GetItemPopUI::IconFor(4).sprite, "");
}

class EventShopOffers : public ShopTest {};

TEST_F(EventShopOffers, FourDistinctCandidatesAndNeverAnEvenRareEquipmentCard) {
  // Candidates of the fixture: 5, 7, 87 (quality 3, odd), 40, 41, 88, 95, 99; never 6 or 8.
  const std::set<int> candidates = {5, 7, 87, 40, 41, 88, 95, 99};
  std::set<int> seen;
  for (int seed = 1; seed <= 500; ++seed) {
    BattleFuncion::SetRandomSeed(seed);
    const std::vector<int> offers = ShopUI::DrawOffers(items());
    ASSERT_EQ(offers.size(), 4u);
    // The set drops repeats, so four offers with one card twice would leave a size of 3.
    EXPECT_EQ(std::set<int>(offers.begin(), offers.end()).size(), 4u) << "seed " << seed;
    for (int id : offers) EXPECT_EQ(candidates.count(id), 1u) << id;
    seen.insert(offers.begin(), offers.end());
  }
  // Equality also demands that each candidate turns up under some seed; the checks in the loop
  // alone would pass a draw that picks the same four cards each time.
  EXPECT_EQ(seen, candidates);
}

TEST_F(EventShopOffers, FewerThanFourCandidatesAreAllOffered) {
  struct Case {
    std::vector<ItemConfig> items;
    size_t offered;
  };
  // Card 1 falls out for its quality and card 6 for its even id, which leaves 5 and 40 in the
  // first row, 88 in the second and nothing in the third.
  const Case cases[] = {
      {{Item(1, 3, 1), Item(5, 3, 3), Item(40, 4, 1)}, 2},
      {{Item(6, 3, 3), Item(88, 5, 1)}, 1},
      {{Item(1, 3, 1), Item(6, 3, 3)}, 0},
  };
  for (const Case& c : cases) {
    bed.log().Clear();
    const std::vector<int> offers = ShopUI::DrawOffers(c.items);
    EXPECT_EQ(offers.size(), c.offered);
    EXPECT_EQ(std::set<int>(offers.begin(), offers.end()).size(), c.offered);
    // This log line would mean a random pick with an upper bound of -1, the last index of an empty
    // list; the draw has to stop before it asks for one.
    EXPECT_EQ(bed.log().Count("GetRandom max <0 -1"), 0);
  }
}

}  // namespace
}  // namespace shoptest
