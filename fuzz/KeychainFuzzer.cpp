// The desktop keychain on any file and any key and value: nothing throws, a damaged file is never
// written over, a stored text value reads back, and a key or value that is not UTF-8 is refused
// with false.
//
// Input: one byte n, then n % 32 bytes of key, then n / 32 % 8 bytes of value, then the file.

#include <algorithm>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/AtomicFile.h"
#include "sdk/Keychain.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Bed();
  fuzz::Quiet();
  if (size == 0) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t keyLength = std::min<size_t>(static_cast<uint8_t>(input[0]) % 32, input.size() - 1);
  const size_t valueLength = std::min<size_t>(static_cast<uint8_t>(input[0]) / 32 % 8, input.size() - 1 - keyLength);
  const std::string key = input.substr(1, keyLength);
  const std::string value = input.substr(1 + keyLength, valueLength);
  const std::string bytes = input.substr(1 + keyLength + valueLength);

  const std::filesystem::path file = fuzz::Bed().dataPath() / "keychain-fuzz.json";
  if (!engine::WriteFileAtomically(file, bytes)) fuzz::Fail("the input cannot be written");
  sdk::FileKeychain keychain(file);
  const sdk::Keychain::Read before = keychain.Get(key);
  std::string error;
  const bool stored = keychain.Set(key, value, &error);
  if (!before.ok) {
    if (stored) fuzz::Fail("a damaged keychain file was written over");
    if (engine::ReadWholeFile(file).value_or("") != bytes) fuzz::Fail("a damaged keychain file changed");
    return 0;
  }
  if (stored) {
    const sdk::Keychain::Read after = keychain.Get(key);
    if (!after.ok || after.value != value) fuzz::Fail("a stored value did not read back");
    if (!sdk::FileKeychain(file).Get(key).ok) fuzz::Fail("the keychain's own file did not read back");
    if (!keychain.Remove(key) || keychain.Get(key).value.has_value()) fuzz::Fail("a removed key is still there");
  } else if (error != "a key or value is not UTF-8 text") {
    fuzz::Fail("a value was refused on a readable file: " + error);
  }
  return 0;
}
