/*
 * Runs the main step's work after table loading by calling DataLoadBack directly, and checks its
 * branches and its failure handling. Without a save it starts a new game, and in the paid build
 * that also grants gem packs from the keychain; with a save the keychain is left alone. An error
 * during the restore ends only the restore, whereas an error in one of DataLoadBack's own steps
 * counts as a start-up failure. The log is the main witness, and since it keeps growing, tests
 * that call the code repeatedly clear it in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BootFixture.h"
#include "core/GameEventMgr.h"
#include "core/boot/GameManager.h"
#include "core/boot/GameStartLogic.h"
#include "core/KeychainCount.h"
#include "core/boot/LogicMainScene.h"
#include "core/TimerManager.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/PanelManager.h"

namespace {

// DataLoadBack run by hand once the game has booted (its timers ready, time frozen so the
// start-up component stays out of the way until the test lets time run).
class MainStepTest : public BootFixture {
 protected:
  // The step after Boot is what gets the timer service initialised, and DataLoadBack needs it to
  // schedule the closing of the loading screen. The panel is created by hand because the removed
  // component would have been the one to show it.
  void SetUp() override {
    Boot();
    bed.step();
    // The start-up component would enter the main step on its own: take it away.
    engine::Destroy(bed.find("/AppMain")->GetComponent<GameStartLogic>());
    bed.step();
    PanelManager::Instance()->CreatePanel(EUILogicType::LoadingUI);
  }
  LogicMainScene& scene() { return *LogicMainScene::MainScene(); }
  int Diamonds() { return GameData::Instance().GetDiamond(); }
  // The index in the vector becomes the key's suffix, so the first value goes to BuyGem1key0. A
  // nullptr leaves the key absent, which is a different case from storing an empty string.
  void StoreKeys(const std::vector<const char*>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
      if (values[i] != nullptr) keychain->Set("BuyGem1key" + std::to_string(i), values[i]);
    }
  }
  // Position of the first log line containing text, or -1.
  int LogIndex(const std::string& text) {
    auto messages = bed.log().Messages();
    for (size_t i = 0; i < messages.size(); ++i) {
      if (messages[i].text.find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  }
};

}  // namespace

TEST_F(MainStepTest, ANewFreeGameOpensTheScreensAndClosesLoadingHalfASecondLater) {
  keychain->SetFailing(true);  // the free build never reads it
  engine::Time::SetTimeScale(0.0f);
  scene().DataLoadBack({});
  EXPECT_TRUE(bed.log().Contains("LogicMainScene: no save, starting a new game"));
  EXPECT_TRUE(PanelManager::Instance()->GetPanelState("PopWordUI"));
  EXPECT_TRUE(PanelManager::Instance()->GetPanelState("MainUI"));
  EXPECT_FALSE(bed.log().Contains("Purchase restore"));
  engine::Time::SetTimeScale(1.0f);
  // At 1/30 s a frame this is about 15 frames. The screen is still up at that point and has to be
  // gone two frames later.
  bed.run(0.5f);
  EXPECT_TRUE(PanelManager::Instance()->GetPanelState("LoadingUI"));
  bed.step(2);
  EXPECT_FALSE(PanelManager::Instance()->GetPanelState("LoadingUI"));
  EXPECT_FALSE(MainGame::Instance().StartupFailed());
}

TEST_F(MainStepTest, RecordsAreRelabelledOnlyOutsideSimplifiedChineseAndBeforeTheSave) {
  scene().DataLoadBack({});
  EXPECT_FALSE(bed.log().Contains("relabelling the records"));
  Language::Type = 3;
  scene().DataLoadBack({});
  ASSERT_GE(LogIndex("relabelling the records"), 0);
  EXPECT_LT(LogIndex("relabelling the records"), static_cast<int>(bed.log().Messages().size()) - 1);
  // LogIndex finds the first match only, and the calls above have already logged "no save".
  // Without clearing, that older line would be compared with the new relabelling line.
  bed.log().Clear();
  scene().DataLoadBack({});
  EXPECT_LT(LogIndex("relabelling the records"), LogIndex("no save, starting a new game"));
}

TEST_F(MainStepTest, ASaveIsRestoredWithoutTouchingTheKeychain) {
  GameData::bPay = true;
  keychain->SetFailing(true);
  // The file holds only "x", so it is finding a save that selects this branch. With the paid build
  // on and the keychain failing, an attempt to read the keychain would show up as a stopped
  // restore.
  FileUtils::SaveStringFile(FilePath::GetDataFilePath(GameData::FileName), "x");
  scene().DataLoadBack({});
  EXPECT_TRUE(bed.log().Contains("LogicMainScene: save found, restoring the player's progress"));
  EXPECT_FALSE(bed.log().Contains("Purchase restore"));
  EXPECT_TRUE(PanelManager::Instance()->GetPanelState("MainUI"));
}

TEST_F(MainStepTest, ThePaidVariantRestoresGemPacksFromTheKeychain) {
  struct Row {
    std::vector<const char*> values;  // pack 0, 1, 2; nullptr: not stored
    int diamonds;
    bool stopped;
  };
  // One unit of pack 0, 1 and 2 is worth 160, 330 and 680 diamonds. An absent or empty value is
  // skipped, while an unusable one stops the restore and keeps what was already added: {"1", "2x",
  // "1"} ends at 160 and never gets to pack 2. The product must fit an int too: 3158064 * 680 is
  // 2147483520, just under the limit of 2147483647, and one unit more would exceed it.
  const std::vector<Row> rows = {
      {{"2", "", "1"}, 2 * 160 + 680, false},
      {{nullptr, "3", nullptr}, 990, false},
      {{"0", "0", "0"}, 0, false},
      {{"x", "1", "1"}, 0, true},
      {{"1", "2x", "1"}, 160, true},
      {{"-1", "1", "1"}, 0, true},
      {{"99999999999", "1", "1"}, 0, true},
      {{nullptr, nullptr, "3158064"}, 3158064 * 680, false},
      {{"1", nullptr, "3158065"}, 160, true},
      {{" 2 ", "+1", nullptr}, 2 * 160 + 330, false},
  };
  GameData::bPay = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.diamonds);
    // Each row gets a new keychain, or keys from the row before would fill its nullptr gaps. Init
    // puts the diamonds back to 0, and the log is cleared because Contains searches all of it.
    keychain = std::make_shared<sdk::MemoryKeychain>();
    sdk::SetKeychain(keychain);
    StoreKeys(row.values);
    GameData::Instance().Init();
    bed.log().Clear();
    LogicMainScene::RestorePurchases();
    EXPECT_EQ(Diamonds(), row.diamonds);
    EXPECT_EQ(bed.log().Contains("Purchase restore stopped"), row.stopped);
  }
}

TEST_F(MainStepTest, ANewPaidGameRestoresAndRaisesTheCurrencyEvent) {
  GameData::bPay = true;
  StoreKeys({"2", "", "1"});
  int raised = 0;
  int owner = 0;
  GameEventMgr::Instance().RegisterEvent(
      1100, HandlerEvent::Keyed(&owner, "money", [&raised](const std::any&) { ++raised; }));
  scene().DataLoadBack({});
  EXPECT_EQ(Diamonds(), 1000);
  // The event is raised once per granted pack, not per unit: pack 0 with its count of 2 raises it
  // once, the empty pack 1 not at all, and pack 2 once.
  EXPECT_EQ(raised, 2);
}

TEST_F(MainStepTest, AnUnreadableKeychainOrAFailingGrantEndsTheRestoreOnly) {
  GameData::bPay = true;
  keychain->SetFailing(true);
  scene().DataLoadBack({});
  EXPECT_TRUE(bed.log().Contains("Purchase restore stopped: the keychain cannot be read"));
  EXPECT_TRUE(PanelManager::Instance()->GetPanelState("MainUI"));

  keychain->SetFailing(false);
  StoreKeys({"1", "1", nullptr});
  int owner = 0;
  GameEventMgr::Instance().RegisterEvent(
      1100, HandlerEvent::Keyed(&owner, "bad", [](const std::any&) { throw std::runtime_error("label gone"); }));
  // Starts again from 0 diamonds, so the total below comes from this restore alone. Had both packs
  // been granted, it would be 160 + 330 = 490.
  GameData::Instance().Init();
  LogicMainScene::RestorePurchases();
  EXPECT_TRUE(bed.log().Contains("Purchase restore stopped: label gone"));
  EXPECT_EQ(Diamonds(), 160);  // added before the handler failed; the second pack is not read
}

TEST_F(MainStepTest, AFailingStepIsReportedByNameAndTheLoadingScreenStays) {
  // The fixture switches quitting off; here it is needed, so that the failure also leads to a quit
  // request.
  MainGame::SetQuitOnStartupFailure(true);
  ResetSingletonsForTesting();  // a timer service that was never initialised: scheduling throws
  scene().DataLoadBack({});
  EXPECT_TRUE(bed.log().Contains("LogicMainScene::DataLoadBack step 'loading screen close' failed"));
  EXPECT_TRUE(MainGame::Instance().StartupFailed());
  EXPECT_TRUE(engine::Application::QuitRequested());
  engine::Time::SetTimeScale(1.0f);
  // A full second is twice the usual delay, but the closing was never scheduled, so the screen
  // stays up.
  bed.run(1.0f);
  EXPECT_TRUE(PanelManager::Instance()->GetPanelState("LoadingUI"));
}

TEST_F(MainStepTest, AMissingTableIsAStartUpFailure) {
  // No asset roots: every table is missing. The main step notices in its first update.
  GameManager::Instance().ChangeLogicStep(Logic_Main);
  // Two frames are needed: the scene load completes at the end of the first, and the step's first
  // update comes in the second.
  bed.step(2);
  EXPECT_TRUE(MainGame::Instance().StartupFailed());
  EXPECT_NE(MainGame::Instance().StartupFailure().find("ItemConfig_txtpkg"), std::string::npos);
  EXPECT_EQ(bed.log().Count("Start-up failed: the configuration tables did not load"), 1);
  // The tables are still missing in these later updates, yet the count must stay at 1: the failure
  // is reported once, not every frame.
  bed.step(5);
  EXPECT_EQ(bed.log().Count("Start-up failed: the configuration tables did not load"), 1);
}

TEST(KeychainCount, ParsesOnlyPlainNonNegativeCounts) {
  struct Row {
    const char* text;
    std::optional<int> value;
  };
  // Surrounding white space and a single plus sign are accepted, and 2147483647 is the largest
  // value that fits. An empty text is no count here, although the purchase restore skips an empty
  // value without stopping.
  for (const Row& row : std::vector<Row>{{"0", 0},
                                        {"17", 17},
                                        {" 3\n", 3},
                                        {"+5", 5},
                                        {"2147483647", 2147483647},
                                        {"2147483648", std::nullopt},
                                        {"-1", std::nullopt},
                                        {"", std::nullopt},
                                        {"  ", std::nullopt},
                                        {"1.5", std::nullopt},
                                        {"0x10", std::nullopt},
                                        {"++1", std::nullopt},
                                        {"1 2", std::nullopt}}) {
    EXPECT_EQ(ParseKeychainCount(row.text), row.value) << '"' << row.text << '"';
  }
}
