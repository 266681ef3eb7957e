#include <gtest/gtest.h>

#include <string>

#include "ScriptPlay.h"

namespace {

TEST(MenuScreensScript, SixTutorialTapsGiveTheirDiamondsAndASaveThatLoadsBackWhole) {
  const ScriptRun run = PlayScript("menu_tutorial.txt", kAgreementSettings);
  EXPECT_TRUE(run.passed) << run.output;
}

TEST(MenuScreensScript, TheSwitchesStoreTheirPreferencesAndBackToTitleSaves) {
  const ScriptRun run = PlayScript("menu_settings.txt", kAgreementSettings);
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_TRUE(Has(run, "PanelManager CreatePanel name=LoginUI")) << run.output;
}

TEST(MenuScreensScript, AnAchievementClaimGrantsOnceAndSavesOnCloseOnlyAfterAClaim) {
  const ScriptRun run = PlayScript("menu_achievements.txt", kAgreementSettings);
  EXPECT_TRUE(run.passed) << run.output;
}

TEST(MenuScreensScript, ShortAndDamagedSlotFilesShowAsEmptySlotsAndAreLogged) {
  const ScriptRun run = PlayScript("menu_slots.txt", kAgreementSettings, "", {"LoadGameUI: slot 1 cannot be read",
                                                                     "LoadGameUI: slot 3 cannot be read"});
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_TRUE(Has(run, "LoadGameUI: slot 1 cannot be read")) << run.output;
  EXPECT_TRUE(Has(run, "LoadGameUI: slot 3 cannot be read")) << run.output;
  EXPECT_FALSE(Has(run, "LoadGameUI: slot 2 cannot be read")) << run.output;
}

// Every screen opened the way its flow opens it (over the screens it is opened from): each of its
// enabled buttons lies on the screen, is not covered and answers a tap at its centre. Among them
// the party screen created from the save slots, the message box over a dialog, the dialogs over
// the battle and the battle loaded from a slot with the stage map beneath it.
TEST(ScreenSweepScript, EveryScreenOfEveryFlowHasItsButtonsWithinReach) {
  const ScriptRun run = PlayScript("screen_sweep.txt", kAgreementSettings);
  EXPECT_TRUE(run.passed) << run.output;
}

}  // namespace
