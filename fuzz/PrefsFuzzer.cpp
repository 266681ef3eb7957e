// The preferences store on any file: it loads or keeps the file aside, never throws, and a value
// it writes reads back after a reopen.

#include <filesystem>

#include "FuzzSupport.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Bed();
  fuzz::Quiet();
  const std::filesystem::path folder = fuzz::Bed().dataPath() / "prefs-fuzz";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  const std::filesystem::path file = folder / "prefs.json";
  if (!engine::WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(data), size))) {
    fuzz::Fail("the input cannot be written");
  }
  {
    engine::PrefStore store(file);
    store.GetInt("Language");
    store.GetString("name");
    store.GetFloat("volume");
    store.SetInt("fuzz-check", 41);
    store.SetString("fuzz-text", std::string_view(reinterpret_cast<const char*>(data), size < 64 ? size : 64));
  }
  engine::PrefStore again(file);
  if (again.GetInt("fuzz-check") != 41) fuzz::Fail("a written value did not read back");
  if (std::filesystem::exists(file.string() + ".damaged-2")) fuzz::Fail("the store's own file was damaged");
  return 0;
}
