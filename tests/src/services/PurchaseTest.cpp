/*
 * Drives PurchaseManager against a scripted store simulator and checks what a purchase leaves
 * behind: the grants made, the pack counts in the keychain, the "pay" flags in PlayerPrefs and the
 * state of the waiting panel. A test describes the store in a config, passes it to Fresh, then
 * steps frames so that the store's answers can arrive. Purchases enter through OnPurchase, or a
 * test calls ProcessPurchase or PurchaseSuccess directly to leave the store out. The manager's
 * state is partly static and the panel is a singleton, so the fixture resets them between tests
 * and between the cases of one test.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "data/save/GameData.h"
#include "engine/core/PlayerPrefs.h"
#include "sdk/Keychain.h"
#include "sdk/Store.h"
#include "services/PurchaseManager.h"
#include "ui/WaitLoadingUI.h"

namespace {

using Purchase::PurchaseManager;
using Answer = sdk::StoreSimulator::Answer;

// The shop's grants, recorded; the first pack marks itself bought as the shop's does.
struct RecordingGrants : Purchase::PurchaseGrants {
  std::vector<std::string> grants;
  void BuyGemBack(int index) override { grants.push_back("gem" + std::to_string(index)); }
  void BuyHero8Back() override { grants.push_back("hero8"); }
  void BuyfirstBack() override {
    grants.push_back("first");
    // The manager skips the first pack's grant while this flag is set, so a second "pay.first" is
    // refused only because the first grant set it here.
    GameData::Instance().bBuyfirst = true;
  }
};

class PurchaseTest : public ServicesFixture {
 public:
  PurchaseTest() {
    PurchaseManager::ResetForTesting();
    PurchaseManager::StoreTimeoutSeconds = 30;
    grants = std::make_shared<RecordingGrants>();
    PurchaseManager::SetGrants(grants);
  }
  // The timeout and the grants are static and outlive the fixture; a test that lowers the timeout
  // to 1 would otherwise pass that on to the next one.
  ~PurchaseTest() override {
    PurchaseManager::ResetForTesting();
    PurchaseManager::StoreTimeoutSeconds = 30;
    sdk::SetStore(nullptr);
  }

  static sdk::StoreSimulator::Config AppleStore() {
    sdk::StoreSimulator::Config config;
    config.kind = sdk::Store::Kind::Apple;
    config.frames = 2;
    // The text for "pay.24" is ¥25, so a price worked out from the product id instead of taken
    // from the store would fail the test.
    config.prices = {{"pay.6", "¥6"}, {"pay.12", "¥12"}, {"pay.24", "¥25"}};
    return config;
  }
  // A new store and a new manager on it (the one before is taken off "AppMain").
  PurchaseManager& Fresh(sdk::StoreSimulator::Config config) {
    if (engine::GameObject* appMain = bed.find("AppMain")) {
      for (PurchaseManager* old : appMain->GetComponents<PurchaseManager>()) engine::Destroy(old);
    }
    bed.step();
    PurchaseManager::ResetForTesting();
    PurchaseManager::SetGrants(grants);
    store = sdk::StoreSimulator::Make(std::move(config));
    sdk::SetStore(store);
    // The panel is shared, so one left open by an earlier case would make Busy() true before this
    // manager has done anything.
    WaitLoadingUI::Instance().Hide();
    // Comes last because the first GetInstance starts the set-up at once, on the store installed
    // above and with no frame stepped.
    PurchaseManager* manager = PurchaseManager::GetInstance();
    EXPECT_NE(manager, nullptr);
    return *manager;
  }
  static bool Busy() { return WaitLoadingUI::Instance().bshow; }
  // Packs count from zero, so pack two is read from "BuyGem1key1"; "(none)" tells an absent entry
  // from an empty one.
  std::string Count(int pack) {
    auto read = keychain_->Get("BuyGem1key" + std::to_string(pack));
    return read.value.value_or("(none)");
  }

  std::shared_ptr<RecordingGrants> grants;
  std::shared_ptr<sdk::StoreSimulator> store;
};

TEST_F(PurchaseTest, TheStoresPricesReplaceTheDefaultsOnceItAnswers) {
  PurchaseManager& manager = Fresh(AppleStore());
  EXPECT_EQ(store->InitializeCalls(), 1);
  EXPECT_EQ(manager.products.size(), 5u);
  // Joins the three default prices into one comparison, made before a frame has passed and so
  // before the store can answer.
  EXPECT_EQ(manager.PriceStr1 + manager.PriceStr2 + manager.PriceStr3, "$1$2$4");  // a shop opened now
  bed.step(3);
  EXPECT_TRUE(PurchaseManager::isInited);
  EXPECT_EQ(manager.PriceStr1, "¥6");
  EXPECT_EQ(manager.PriceStr2, "¥12");
  EXPECT_EQ(manager.PriceStr3, "¥25");
  EXPECT_EQ(store->Restores(), 1);  // restored once, right after the set-up
  EXPECT_EQ(PurchaseManager::GetInstance(), &manager);
}

TEST_F(PurchaseTest, PackTwoBoughtThreeTimesCountsThreeInTheKeychain) {
  PurchaseManager& manager = Fresh(AppleStore());
  bed.step(3);
  for (int i = 0; i < 3; ++i) {
    manager.OnPurchase(1);
    // The panel opens inside OnPurchase itself, before the next frame.
    EXPECT_TRUE(Busy());
    bed.step(4);
    EXPECT_FALSE(Busy());
  }
  EXPECT_EQ(store->Purchases(), (std::vector<std::string>{"pay.12", "pay.12", "pay.12"}));
  EXPECT_EQ(grants->grants, (std::vector<std::string>{"gem1", "gem1", "gem1"}));
  EXPECT_EQ(Count(1), "3");
  // The flag stays 1 after three purchases; only the keychain entry holds the number.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("pay1"), 1);
  EXPECT_TRUE(bed.log().Contains("OnPurchase   1"));
  EXPECT_TRUE(bed.log().Contains("InitAndPurchase   pay.12"));
}

// The keychain's text is outside input: a count goes up by one and stops at the largest int, a
// text that is no count is kept; the diamonds are granted in every case.
TEST_F(PurchaseTest, TheKeychainCountIsReadCheckedAndSaturates) {
  struct Case {
    std::optional<std::string> before;
    std::string after;
  };
  // Spaces around a number are ignored, so " 4 " becomes 5, and an empty text counts as zero.
  // 2147483647 is a valid count that cannot rise, while 99999999999 does not fit an int and is
  // kept as it stands.
  const Case cases[] = {
      {std::nullopt, "1"}, {"", "1"},     {"2", "3"},
      {" 4 ", "5"},        {"abc", "abc"}, {"-3", "-3"},
      {"2147483647", "2147483647"},        {"99999999999", "99999999999"},
  };
  PurchaseManager& manager = Fresh(AppleStore());
  for (const Case& c : cases) {
    grants->grants.clear();
    if (c.before) {
      keychain_->Set("BuyGem1key0", *c.before);
    } else {
      keychain_->Remove("BuyGem1key0");
    }
    manager.PurchaseSuccess(0);
    EXPECT_EQ(grants->grants, std::vector<std::string>{"gem0"}) << c.before.value_or("(none)");
    EXPECT_EQ(Count(0), c.after) << c.before.value_or("(none)");
  }
  keychain_->Set("BuyGem1key2", "7");
  // With the keychain failing, the diamonds are still granted but the stored "7" must survive:
  // taking the failed read for zero would overwrite it with "1". Failing is switched off again
  // before Count reads the entry back.
  keychain_->SetFailing(true);
  grants->grants.clear();
  manager.PurchaseSuccess(2);
  EXPECT_EQ(grants->grants, std::vector<std::string>{"gem2"});
  keychain_->SetFailing(false);
  EXPECT_EQ(Count(2), "7");
  EXPECT_TRUE(bed.log().Contains("PurchaseManager: the pack count cannot be read"));
}

TEST_F(PurchaseTest, ARestoredFirstPackAfterItsGrantGrantsNothing) {
  auto config = AppleStore();
  config.restore = {"pay.first", "pay.hero"};
  GameData::Instance().bBuyfirst = true;
  // Removes an earlier flag, so the 1 checked below can only come from this restore, which sets it
  // even though nothing is granted.
  engine::PlayerPrefs::DeleteKey("pay4");
  Fresh(config);
  bed.step(8);
  EXPECT_EQ(grants->grants, std::vector<std::string>{"hero8"});  // hero 8's grant ignores an owned hero itself
  EXPECT_EQ(engine::PlayerPrefs::GetInt("pay4"), 1);
  EXPECT_TRUE(bed.log().Contains(
      "RestorePurchases continuing: True. If no further messages, no purchases available to restore."));

  GameData::Instance().bBuyfirst = false;  // not bought yet: the restore grants it once
  grants->grants.clear();
  PurchaseManager::GetInstance()->ProcessPurchase("pay.first");
  PurchaseManager::GetInstance()->ProcessPurchase("pay.first");
  EXPECT_EQ(grants->grants, std::vector<std::string>{"first"});
}

TEST_F(PurchaseTest, ASuccessfulSetUpAfterAFailedOneLetsPurchasesThrough) {
  auto config = AppleStore();
  config.init = Answer::Fail;
  PurchaseManager& manager = Fresh(config);
  bed.step(3);
  EXPECT_TRUE(manager.isInitFailed);
  EXPECT_TRUE(bed.log().Contains("IAPInitializeFailed!!!Reason：PurchasingUnavailable"));

  manager.OnPurchase(0);  // the set-up is tried again and fails again: nothing bought
  bed.step(4);
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(store->Purchases().empty());
  // One call from Fresh and one from the retry inside OnPurchase.
  EXPECT_EQ(store->InitializeCalls(), 2);

  store->SetInitAnswer(Answer::Ok);
  manager.OnPurchase(0);  // tried again, succeeds, and this very request goes through
  // Eight frames leave room for two answers in a row, the set-up's and then the purchase's, at two
  // frames each.
  bed.step(8);
  EXPECT_FALSE(manager.isInitFailed);
  EXPECT_EQ(store->Purchases(), std::vector<std::string>{"pay.6"});
  EXPECT_EQ(grants->grants, std::vector<std::string>{"gem0"});
  EXPECT_FALSE(Busy());
}

TEST_F(PurchaseTest, TheBusyPanelIsHiddenAtEveryEndOfARequest) {
  struct Case {
    const char* what;
    sdk::Store::Kind kind;
    Answer init;
    Answer purchase;
    std::vector<std::string> grants;
    // True where the store never answers, so the panel must stay up until the timeout closes it.
    bool timeOut;
  };
  const Case cases[] = {
      {"unsupported platform", sdk::Store::Kind::Unsupported, Answer::Ok, Answer::Ok, {}, false},
      {"set-up failed", sdk::Store::Kind::Apple, Answer::Fail, Answer::Ok, {}, false},
      {"purchase failed", sdk::Store::Kind::Apple, Answer::Ok, Answer::Fail, {}, false},
      {"purchase cancelled", sdk::Store::Kind::Apple, Answer::Ok, Answer::Cancel, {}, false},
      {"purchase completed", sdk::Store::Kind::Apple, Answer::Ok, Answer::Ok, {"hero8"}, false},
      {"store never answers the purchase", sdk::Store::Kind::Apple, Answer::Ok, Answer::Never, {}, true},
      {"store never answers its set-up", sdk::Store::Kind::Apple, Answer::Never, Answer::Ok, {}, true},
  };
  PurchaseManager::StoreTimeoutSeconds = 1;
  for (const Case& c : cases) {
    auto config = AppleStore();
    config.kind = c.kind;
    config.init = c.init;
    // Product index 3, requested below, is "pay.hero".
    config.outcomes = {{"pay.hero", c.purchase}};
    PurchaseManager& manager = Fresh(config);
    bed.step(3);
    // The recorder and the log are carried over from case to case; without clearing them, an
    // earlier grant or timeout line would count for this one.
    grants->grants.clear();
    bed.log().Clear();
    manager.OnPurchase(3);
    EXPECT_EQ(Busy(), c.kind == sdk::Store::Kind::Apple) << c.what;  // elsewhere it ends at once
    // Six frames are enough for a store that answers but stay below the one-second timeout, which
    // the 1.5 seconds run afterwards pass.
    bed.step(6);
    EXPECT_EQ(Busy(), c.timeOut) << c.what;  // still waiting for the store
    bed.run(1.5f);
    EXPECT_FALSE(Busy()) << c.what;
    EXPECT_EQ(grants->grants, c.grants) << c.what;
    EXPECT_EQ(bed.log().Contains("PurchaseManager: the store did not answer"), c.timeOut) << c.what;
    if (c.kind == sdk::Store::Kind::Unsupported) {
      EXPECT_TRUE(store->Purchases().empty());
    }
  }
}

TEST_F(PurchaseTest, AnUnknownProductCompletesWithoutAGrant) {
  PurchaseManager& manager = Fresh(AppleStore());
  bed.step(3);
  // Shown by hand because ProcessPurchase is called without OnPurchase; otherwise the check that
  // the panel is hidden would pass with nothing having closed it.
  WaitLoadingUI::Instance().Show();
  manager.ProcessPurchase("pay.unknown");
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(grants->grants.empty());
  // Covers the flags of all five products, "pay0" to "pay4".
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(engine::PlayerPrefs::HasKey("pay" + std::to_string(i)));
}

}  // namespace
