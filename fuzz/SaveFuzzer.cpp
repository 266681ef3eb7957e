// The save loader with its save-load-save round trip. Each input starts from a new game's state,
// is loaded as a save file (repairs included), saved, and loaded and saved again: a load may stop
// early and repair, but what it saves must load whole and save to the same bytes.

#include "FuzzSupport.h"
#include "battle/base/BattleFuncion.h"
#include "data/save/GameData.h"

namespace {

const std::string& NewGame() {
  static const std::string bytes = [] {
    fuzz::LoadRealTables();
    BattleFuncion::SetRandomSeed(1);
    GameData::Instance().Init();
    return GameData::Instance().SaveBytes();
  }();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& start = NewGame();
  fuzz::Quiet();
  GameData& game = GameData::Instance();
  BattleFuncion::SetRandomSeed(7);
  if (game.LoadBytes(fuzz::Bytes(start))) fuzz::Fail("a new game's save does not load whole");
  game.LoadBytes(std::span<const uint8_t>(data, size));
  const std::string first = game.SaveBytes();
  if (auto stopped = game.LoadBytes(fuzz::Bytes(first))) {
    fuzz::Fail("a saved state stops loading at offset " + std::to_string(*stopped));
  }
  if (game.SaveBytes() != first) fuzz::Fail("a saved state saves to other bytes after a load");
  return 0;
}
