// Writes the seed corpora of the fuzz targets into FOLDER/<target>/: the game's real tables
// (each behind the byte that picks it), a new game's save and a played one, preference files,
// the scenario scripts of the project, socket frames and compact-protocol values.

#include <filesystem>
#include <fstream>
#include "QuesselPaths.h"

#include "FuzzSupport.h"
#include "battle/base/BattleFuncion.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/PlayerPrefs.h"
#include "sdk/Keychain.h"

namespace fs = std::filesystem;

namespace {

// Creates the folder on demand, so a target's corpus folder appears with its first seed. A failed
// write aborts the whole run.
void Put(const fs::path& folder, const std::string& name, const std::string& bytes) {
  fs::create_directories(folder);
  if (!engine::WriteFileAtomically(folder / name, bytes)) fuzz::Fail("cannot write a seed in " + folder.string());
}

// Lays out a two-byte id and a four-byte payload length, both low byte first, then the payload.
// The length leaves the header out: Frame(1, "hello") is 01 00 05 00 00 00 and five letters, 11
// bytes.
std::string Frame(uint16_t id, const std::string& payload) {
  std::string frame;
  frame.push_back(static_cast<char>(id & 0xFF));
  frame.push_back(static_cast<char>(id >> 8));
  const auto length = static_cast<uint32_t>(payload.size());
  for (int i = 0; i < 4; ++i) frame.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
  return frame + payload;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
    return 2;
  }
  const fs::path out = argv[1];
  fuzz::LoadRealTables();
  for (size_t t = 0; t < DataManager::TXT_NAME_ARRAY.size(); ++t) {
    const std::string name = DataManager::TXT_NAME_ARRAY[t];
    const std::string bytes = engine::ReadWholeFile(std::string(QUESSEL_FUZZ_TABLES) + "/" + name + ".bytes").value();
    // TableFuzzer reads a first byte below 10 as an ETXT_NAME, so the index in front must be that
    // of the table the bytes came from.
    Put(out / "table_fuzzer", name, std::string(1, static_cast<char>(t)) + bytes);
    // Byte 0 picks T_STRUCT, the first of CompactFuzzer's types. The count constructor is needed
    // because a plain "\0" literal would become an empty string.
    Put(out / "compact_fuzzer", name, std::string(1, '\0') + bytes);
  }

  GameData& game = GameData::Instance();
  // Seeded before Init, as SaveFuzzer does, so that draws from this generator repeat from run to
  // run.
  BattleFuncion::SetRandomSeed(1);
  game.Init();
  // Taken before the additions below, since both saves come from the same GameData instance.
  Put(out / "save_fuzzer", "new-game", game.SaveBytes());
  game.AddGold(5000);
  game.AddHero(3);
  game.AddHero(4);
  game.AddItem(5, 2);
  game.AddItem(1001, 3);
  game.TeamIdList = {3, 1, 4, 0, 0, 0};
  Put(out / "save_fuzzer", "played", game.SaveBytes());

  {
    engine::PrefStore prefs(fuzz::Bed().dataPath() / "seed-prefs.json");
    prefs.SetInt("Language", 2);
    prefs.SetInt("tapshiming", 100);
    prefs.SetFloat("volume", 0.5f);
    prefs.SetString("name", "玩家");
  }
  Put(out / "prefs_fuzzer", "prefs", engine::ReadWholeFile(fuzz::Bed().dataPath() / "seed-prefs.json").value());

  // The paths match the objects that ScriptFuzzer's screen builds; Root/Nothing is absent there,
  // as expect-gone needs.
  Put(out / "script_fuzzer", "commands",
      "# every command\nwait 1\nwait-until Root/Label 2\ntap Root/Button\nexpect-text Root/Label tapped\n"
      "drag Root/Button Root/Label\nexpect-active Root/Label\nexpect-inactive Root/Popup\n"
      "expect-gone Root/Nothing\ndump \"Root/Popup\"\n");
  const fs::path scenarios = fs::path(QUESSEL_SOURCE_DIR) / "tests";
  int n = 0;
  for (const auto& entry : fs::recursive_directory_iterator(scenarios)) {
    if (entry.is_regular_file() && entry.path().extension() == ".script") {
      // Directory order is unspecified, so the number a script gets may differ between machines.
      Put(out / "script_fuzzer", "scenario-" + std::to_string(++n), engine::ReadWholeFile(entry.path()).value());
    }
  }

  Put(out / "settings_fuzzer", "example",
      engine::ReadWholeFile(fs::path(QUESSEL_SOURCE_DIR) / "settings" / "services.example.json").value());
  Put(out / "settings_fuzzer", "numbers",
      R"({"mail": {"server": "smtp.example.test", "port": 465, "totalTimeout": 8},)"
      R"( "simulator": {"ad": {"readyFrames": 12, "rewardThread": true}}})");
  {
    const fs::path file = fuzz::Bed().dataPath() / "seed-keychain.json";
    sdk::FileKeychain keychain(file);
    keychain.Set("BuyGem1key0", "2");
    keychain.Set("玩家", "值");
    // n = 11 + 32 * 1: an 11-byte key, a 1-byte value, then the file.
    Put(out / "keychain_fuzzer", "keychain",
        std::string(1, static_cast<char>(11 + 32)) + "BuyGem1key1" + "5" + engine::ReadWholeFile(file).value());
  }
  // Byte 5 makes FrameFuzzer send pieces of 1 + 5 * 97 = 486 bytes. The frames take 11 + 6 + 606 =
  // 623 bytes, so the third is split over two writes.
  Put(out / "frame_fuzzer", "frames", std::string(1, '\x05') + Frame(1, "hello") + Frame(7, "") + Frame(300, std::string(600, 'x')));
  // Byte 0 means one-byte pieces. Seven bytes hold the six-byte header and one of three payload
  // bytes, so the stream ends inside a frame.
  Put(out / "frame_fuzzer", "cut", std::string(1, '\x00') + Frame(2, "abc").substr(0, 7));
  std::printf("fuzz_seeds: seeds written to %s\n", out.c_str());
  return 0;
}
