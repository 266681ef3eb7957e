// A saving process killed at random moments: after each kill the save file and the preferences
// load whole and hold a state that was committed, never older than the last one seen.
// QUESSEL_KILLS sets the number of kills (200 by default; scripts/killtest runs 1000), shared by
// the case's four parts: each kills its own saving process in its own data folder, with its own
// delays, so that CTest can run the parts side by side.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "SaveTestSupport.h"
#include "core/resources/FilePath.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/PlayerPrefs.h"

namespace savetest {
namespace {

int Kills() {
  const char* text = std::getenv("QUESSEL_KILLS");
  const int kills = text != nullptr ? std::atoi(text) : 0;
  return kills > 0 ? kills : 200;
}

// Saves without end, each round a state whose gold, achievement counter 0 and preference all
// say the round: a torn or mixed file cannot hold three equal numbers.
[[noreturn]] void SaveForever(int first) {
  GameData& game = GameData::Instance();
  for (int round = first;; ++round) {
    game.AddGold(round - game.GetGold());
    game.ChengjiuData[0] = round;
    if (!game.Save()) _exit(3);
    engine::PlayerPrefs::SetInt("round", round);
  }
}

constexpr int kParts = 4;

class KillDuringSaveTest : public SaveTest, public ::testing::WithParamInterface<int> {};

TEST_P(KillDuringSaveTest, EveryKillLeavesACommittedSaveAndPreferences) {
  GameData& game = data();
  game.Init();
  for (int i = 0; i < 3000; ++i) game.AddItem(1 + i % 30, 1);  // a file of some 50 KB
  ASSERT_TRUE(game.Save());
  engine::PlayerPrefs::SetInt("round", 0);
  const std::string path = FilePath::GetDataFilePath(GameData::FileName);
  const std::filesystem::path prefsFile = bed.dataPath() / "prefs.json";

  // The kills fall within three rounds of saving, as long as a round takes on this machine now.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(game.Save());
    engine::PlayerPrefs::SetInt("round", 0);
  }
  const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start) / 5;
  std::mt19937 random(20261229 + GetParam());
  std::uniform_int_distribution<long long> delay(0, 3 * saveTime.count() + 1000);  // microseconds
  int committed = 0;
  int committedPrefs = 0;
  int insideWrites = 0;
  const int kills = (Kills() + kParts - 1) / kParts;
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(committed + 1);
    usleep(static_cast<useconds_t>(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself: " << status;

    std::optional<std::string> bytes = engine::ReadWholeFile(path);
    ASSERT_TRUE(bytes) << "kill " << kill;
    const std::optional<size_t> stopped =
        game.LoadBytes(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    ASSERT_FALSE(stopped) << "kill " << kill << ": the save stops at offset " << *stopped;
    const int round = game.GetGold();
    ASSERT_EQ(game.ChengjiuData[0], round) << "kill " << kill;
    ASSERT_GE(round, committed) << "kill " << kill << ": a committed save was lost";

    engine::PrefStore prefs(prefsFile);
    ASSERT_FALSE(std::filesystem::exists(prefsFile.string() + ".damaged-1")) << "kill " << kill;
    const int prefsRound = prefs.GetInt("round", -1);
    // The preference is written after its save: never ahead of it, never back before the last
    // one seen (a kill between the two leaves it behind).
    ASSERT_TRUE(prefsRound <= round && prefsRound >= committedPrefs)
        << "kill " << kill << ": save " << round << ", preference " << prefsRound
        << ", last preference " << committedPrefs;
    committed = round;
    committedPrefs = prefsRound;
    // A temporary file left means the kill came inside a write; the next round starts afresh.
    for (const std::string& temp : {path + ".tmp", prefsFile.string() + ".tmp"}) {
      if (std::filesystem::remove(temp)) ++insideWrites;
    }
  }
  // The kills must have come both inside writes and between them, with rounds going on.
  EXPECT_GE(insideWrites, kills / 20) << "too few kills came inside a write";
  EXPECT_GE(committed, kills / 10) << "the kills came too early to test much";
  RecordProperty("kills", kills);
  RecordProperty("kills_inside_a_write", insideWrites);
  RecordProperty("rounds_committed", committed);
}

INSTANTIATE_TEST_SUITE_P(Parts, KillDuringSaveTest, ::testing::Range(0, kParts));

}  // namespace
}  // namespace savetest
