#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/boot/GameBoot.h"
#include "core/boot/MainGame.h"
#include "core/Singleton.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Application.h"
#include "engine/testing/TestBed.h"
#include "sdk/Keychain.h"

// The game booted on a fresh engine at a given step, with fresh managers, a memory keychain and
// the free build. Frames are counted from the boot: frame 1 is the first Step.
class BootFixture : public ::testing::Test {
 protected:
  explicit BootFixture(float step = 1.0f / 30.0f) : bed(step) {
    ResetSingletonsForTesting();
    Language::Type = 1;
    GameData::bPay = false;
    MainGame::SetQuitOnStartupFailure(false);
    keychain = std::make_shared<sdk::MemoryKeychain>();
    sdk::SetKeychain(keychain);
    engine::Application::SetSystemLanguage("English");
    GameBoot::RegisterComponents();
    GameBoot::RegisterScenes(bed.engine());
  }
  void TearDown() override {
    ResetSingletonsForTesting();
    GameData::bPay = false;
    sdk::SetKeychain(nullptr);
  }

  void Boot() { ASSERT_TRUE(bed.engine().Boot(GameBoot::kBootScene)); }
  // Steps until `text` appears in the log (at most `limit` frames); the frame it appeared in, or 0.
  int FrameOf(const std::string& text, int limit = 120) {
    for (int i = 0; i < limit && !bed.log().Contains(text); ++i) {
      bed.step();
      ++frame;
      if (bed.log().Contains(text)) return frame;
    }
    return bed.log().Contains(text) ? frame : 0;
  }

  engine::testing::TestBed bed;
  std::shared_ptr<sdk::MemoryKeychain> keychain;
  int frame = 0;
};
