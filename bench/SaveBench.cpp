// The player save: writing and reading "gamedata2_" for a late game (21 heroes, 300 cards),
// against a plain write (open, write, fsync, close: as durable as the save's own write) and a
// plain read of the same bytes.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "core/Singleton.h"
#include "core/resources/FilePath.h"
#include "data/save/GameData.h"
#include "data/save/ShiLianData.h"
#include "engine/testing/TestBed.h"

namespace {

// One late-game save is built on first use and shared by the benchmarks through Game(), with the
// file path and encoded bytes kept beside it. The test bed is a member, so it exists before the
// constructor body resets the singletons and fills GameData. The encoded size turns the rounds of
// the small-save benchmarks into bytes per second. The large-save benchmark refills the same
// GameData singleton, so it is registered last.
struct LateGame {
  LateGame() {
    engine::Log::SetStderrEnabled(false);
    ResetSingletonsForTesting();
    GameData& game = GameData::Instance();
    game.Init();
    for (int id = 2; id <= GameData::AllHeroNum; ++id) game.AddHero(id);
    // The list's size ends the loop, not i; item ids run from 1 to 90 and start again, so i = 90
    // gives id 1.
    for (int i = 0; game.CardList.size() < 300; ++i) game.AddItem(1 + i % 90, 1);
    path = FilePath::GetDataFilePath(GameData::FileName);
    bytes = game.SaveBytes();
  }
  engine::testing::TestBed bed;
  std::string path;
  std::string bytes;
};

LateGame& Game() {
  static LateGame game;
  return game;
}

void BM_SaveGame(benchmark::State& state) {
  LateGame& game = Game();
  for (auto _ : state) benchmark::DoNotOptimize(GameData::Instance().Save());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(game.bytes.size()));
}
BENCHMARK(BM_SaveGame);

void BM_LoadGame(benchmark::State& state) {
  LateGame& game = Game();
  // Writes the file before timing, so the load does not depend on which benchmark ran earlier.
  GameData::Instance().Save();
  for (auto _ : state) GameData::Instance().Load();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(game.bytes.size()));
}
BENCHMARK(BM_LoadGame);

void BM_PlainWriteWithFsync(benchmark::State& state) {
  LateGame& game = Game();
  for (auto _ : state) {
    // O_TRUNC empties the file each round, so every round writes the whole content again.
    const int fd = ::open(game.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
      state.SkipWithError("open failed");
      break;
    }
    size_t written = 0;
    // write may take fewer bytes than asked, so each pass continues from the offset reached.
    while (written < game.bytes.size()) {
      const ssize_t n = ::write(fd, game.bytes.data() + written, game.bytes.size() - written);
      if (n <= 0) break;
      written += static_cast<size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(game.bytes.size()));
}
BENCHMARK(BM_PlainWriteWithFsync);

void BM_PlainRead(benchmark::State& state) {
  LateGame& game = Game();
  for (auto _ : state) {
    std::ifstream in(game.path, std::ios::binary);
    std::string read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(game.bytes.size()));
}
BENCHMARK(BM_PlainRead);

// The encoding alone, without the file.
void BM_SaveBytes(benchmark::State& state) {
  // Called for its effect: the shared game must be built before the timed loop encodes it.
  Game();
  for (auto _ : state) benchmark::DoNotOptimize(GameData::Instance().SaveBytes());
}
BENCHMARK(BM_SaveBytes);

// A save of about 2 MB (20,000 heroes whose slots name cards, 60,000 cards): start-up's load,
// whose equipment check once scanned the card list for every hero slot.
void BM_LoadLargeSave(benchmark::State& state) {
  Game();
  GameData& game = GameData::Instance();
  game.Init();
  for (int i = 0; i < 60000; ++i) {
    auto card = std::make_shared<CardData>(1 + i % 90);
    // Cards get the consecutive UIDs 10 to 60009, which the hero slots below refer to.
    card->UID = 10 + i;
    game.CardList.push_back(card);
  }
  for (int i = 0; i < 20000; ++i) {
    auto hero = std::make_shared<HeroData>(1 + i % GameData::AllHeroNum);
    // Slots count through 70,000 UIDs for 60,000 cards, so some name no card: hero 12000, slot 0
    // gets 60010, one past the last card. Hero 14000 wraps back to 10.
    for (size_t slot = 0; slot < 5; ++slot) hero->EquipCardUID[slot] = 10 + (i * 5 + static_cast<int>(slot)) % 70000;
    game.HeroDataList.push_back(hero);
  }
  game.Save();
  for (auto _ : state) game.Load();
  // Encoded anew for its size, because the shared bytes belong to the smaller save.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(game.SaveBytes().size()));
}
BENCHMARK(BM_LoadLargeSave)->Unit(benchmark::kMillisecond);

}  // namespace
