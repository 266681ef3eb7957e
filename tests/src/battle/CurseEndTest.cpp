// The end of a curse (102) laid by a unit bearing kind 9 (228), with the shipped records: below
// 10% of its hit points the carrier takes a hit of its hit points + 1, whoever takes it in the
// end: the carrier itself, or the friend a transfer (224) passes it to.

#include "SkillFixture.h"
#include "battle/UnitView.h"
#include "battle/skills/EBuffType.h"

namespace skilltest {
namespace {

class CurseEndTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    ASSERT_TRUE(LoadShippedTable("BuffConfig", ETXT_NAME::BuffConfig));
    ASSERT_EQ(DataManager::Instance().GetBuffData(kCurse)->Buff_type, BuffType_zuzhou);
    ASSERT_EQ(DataManager::Instance().GetBuffData(kKillingCurse)->Buff_type, BuffType_big_zuzou);
    ASSERT_EQ(DataManager::Instance().GetBuffData(kTransfer)->Buff_type, BuffType_shanghaizhuanyi);
  }
  static constexpr int kCurse = 102;
  static constexpr int kKillingCurse = 228;
  static constexpr int kTransfer = 224;
};

TEST_F(CurseEndTest, TheCarrierOrItsTransferFriendTakesItsHitPointsPlusOne) {
  struct Row {
    const char* what;
    bool transfer;  // the carrier bears the transfer
    int roll;       // the transfer's roll (nothing drawn without the transfer)
    int carrierAfter;
    int friendLoss;
    const char* shown;  // the carrier's last floating text
  };
  const Row rows[] = {
      {"nothing in the way", false, 0, 0, 0, "text -91 DecHp"},
      {"a transfer on a roll of 9", true, 9, 90, 91, "text 转移 AddHp"},
      {"a transfer's roll of 10 passes nothing on", true, 10, 0, 0, "text -91 DecHp"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Fresh();
    ASSERT_TRUE(LoadShippedTable("LanguageConfig", ETXT_NAME::LanguageConfig));
    auto mate = Hero(3, 1000);  // the first living friend, chosen for a transfer
    auto carrier = Hero(1, 1000);
    auto adder = Enemy(2, 1000, 50);
    auto view = std::make_unique<RecordingUnitView>();
    RecordingUnitView* shown = view.get();
    carrier->SetView(std::move(view));
    Wound(*carrier, 910, adder);  // 9% of its hit points left
    ASSERT_TRUE(adder->buffManager->AddBuff(kKillingCurse, nullptr, false));
    ASSERT_TRUE(carrier->buffManager->AddBuff(kCurse, adder.get(), false));
    if (row.transfer) {
      ASSERT_TRUE(carrier->buffManager->AddBuff(kTransfer, nullptr, false));
    }
    const int rounds = DataManager::Instance().GetBuffData(kCurse)->Time;
    for (int i = 0; i < rounds; ++i) carrier->buffManager->UpdateRound();
    ASSERT_EQ(carrier->HP(), 90) << "nothing before the end";
    const uint32_t seed = SeedWithPctAt(0, row.roll);
    BattleFuncion::SetRandomSeed(static_cast<int>(seed));
    carrier->buffManager->UpdateRound();  // the curse ends
    EXPECT_FALSE(carrier->buffManager->BHaveBuffByID(kCurse));
    EXPECT_EQ(carrier->HP(), row.carrierAfter);
    EXPECT_EQ(1000 - mate->HP(), row.friendLoss);
    const auto texts = shown->LinesStartingWith("text");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), row.shown);
    EXPECT_EQ(DrawsSinceSeed(seed), row.transfer ? 1 : 0) << "the transfer's roll only";
  }
}

}  // namespace
}  // namespace skilltest
