/*
 * Runs the in-memory and the file keychain through the same store, read and remove sequence, then
 * through the cases that set them apart. A read carries ok apart from its optional value, so a
 * failed read can be told from a key that was never stored. The file cases work under a TestBed
 * data path and open the file again to see what reached the disk. The default path is checked
 * through environment variables, which belong to the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/AtomicFile.h"
#include "engine/testing/TestBed.h"
#include "sdk/Keychain.h"

namespace {

// Both backends behave the same for the plain operations.
void ExerciseKeychain(sdk::Keychain& keychain) {
  sdk::Keychain::Read missing = keychain.Get("BuyGem1key0");
  EXPECT_TRUE(missing.ok);
  EXPECT_FALSE(missing.value.has_value());
  EXPECT_TRUE(keychain.Set("BuyGem1key0", "2"));
  // This key is left stored on purpose of the sequence: the memory test reads it again after its
  // failing spell.
  EXPECT_TRUE(keychain.Set("BuyGem1key2", ""));
  EXPECT_EQ(keychain.Get("BuyGem1key0").value, "2");
  EXPECT_EQ(keychain.Get("BuyGem1key2").value, "");  // empty is not missing
  EXPECT_TRUE(keychain.Set("BuyGem1key0", "3"));
  EXPECT_EQ(keychain.Get("BuyGem1key0").value, "3");
  EXPECT_TRUE(keychain.Remove("BuyGem1key0"));
  EXPECT_TRUE(keychain.Remove("never stored"));
  EXPECT_FALSE(keychain.Get("BuyGem1key0").value.has_value());
}

}  // namespace

TEST(Keychain, MemoryBackendStoresAndFailsOnRequest) {
  sdk::MemoryKeychain keychain;
  ExerciseKeychain(keychain);
  // Failing covers reads as well as writes, and it must not lose data: the empty value is there
  // again once it is switched off.
  keychain.SetFailing(true);
  std::string error;
  EXPECT_FALSE(keychain.Set("k", "v", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(keychain.Get("BuyGem1key2").ok);
  keychain.SetFailing(false);
  EXPECT_EQ(keychain.Get("BuyGem1key2").value, "");
}

TEST(Keychain, FileBackendKeepsValuesAcrossInstances) {
  engine::testing::TestBed bed;
  const auto file = bed.dataPath() / "keychain" / "keychain.json";
  {
    sdk::FileKeychain keychain(file);
    ExerciseKeychain(keychain);
    EXPECT_TRUE(keychain.Set("BuyGem1key1", "5"));
  }
  // The first instance is gone by now, so the value can only come from the file.
  sdk::FileKeychain again(file);
  EXPECT_EQ(again.Get("BuyGem1key1").value, "5");
}

TEST(Keychain, ADamagedFileIsNeverOverwritten) {
  engine::testing::TestBed bed;
  const auto file = bed.dataPath() / "keychain.json";
  // The closing brace is missing, so the text does not parse as JSON.
  ASSERT_TRUE(engine::WriteFileAtomically(file, "{\"BuyGem1key0\": 4"));
  sdk::FileKeychain keychain(file);
  sdk::Keychain::Read read = keychain.Get("BuyGem1key0");
  EXPECT_FALSE(read.ok);
  EXPECT_FALSE(read.error.empty());
  std::string error;
  EXPECT_FALSE(keychain.Set("BuyGem1key0", "1", &error));
  EXPECT_FALSE(error.empty());
  // A refused Set leaves the file byte for byte as it was; writing a fresh file here would drop
  // whatever the damaged text still holds.
  EXPECT_EQ(engine::ReadWholeFile(file), "{\"BuyGem1key0\": 4");
  ASSERT_TRUE(engine::WriteFileAtomically(file, "{\"BuyGem1key0\": 4}"));  // not a string
  EXPECT_FALSE(keychain.Get("BuyGem1key0").ok);
}

TEST(Keychain, TheDefaultLivesInTheConfigFolderAndCanBeReplaced) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // Copied at once, because a later setenv may invalidate the pointer that getenv returned.
  const std::string keep = saved != nullptr ? saved : "";
  unsetenv("QUESSEL_KEYCHAIN");
  setenv("XDG_CONFIG_HOME", "/config-root", 1);
  EXPECT_EQ(sdk::DefaultKeychainPath(), std::filesystem::path("/config-root/quessel/keychain.json"));
  // Both variables are set here, and the one naming the whole file wins over the config folder.
  setenv("QUESSEL_KEYCHAIN", "/elsewhere/kc.json", 1);
  EXPECT_EQ(sdk::DefaultKeychainPath(), std::filesystem::path("/elsewhere/kc.json"));
  unsetenv("QUESSEL_KEYCHAIN");
  // A variable that was unset is unset again, since an empty one is a different state.
  if (saved != nullptr) {
    setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  auto memory = std::make_shared<sdk::MemoryKeychain>();
  sdk::SetKeychain(memory);
  EXPECT_EQ(&sdk::GetKeychain(), memory.get());
}

TEST(Keychain, TextThatIsNotUtf8IsRefusedWithFalse) {
  engine::testing::TestBed bed;
  const auto file = bed.dataPath() / "keychain.json";
  sdk::FileKeychain desktop(file);
  sdk::MemoryKeychain memory;
  ASSERT_TRUE(desktop.Set("BuyGem1key0", "2"));
  for (sdk::Keychain* keychain : {static_cast<sdk::Keychain*>(&desktop), static_cast<sdk::Keychain*>(&memory)}) {
    // The bytes ff and fe never occur in UTF-8, c3 opens a two-byte character that the key then
    // cuts short, and ed a0 80 encodes a surrogate, which UTF-8 forbids.
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"BuyGem1key1", "\xff\xfe"},
                                     {"bad\xc3", "1"},
                                     {"BuyGem1key1", std::string("a\xed\xa0\x80z")}}) {
      std::string error;
      // Starts as true, so a Set that throws before the assignment also fails the next check.
      bool stored = true;
      EXPECT_NO_THROW(stored = keychain->Set(key, value, &error));
      EXPECT_FALSE(stored);
      EXPECT_EQ(error, "a key or value is not UTF-8 text");
    }
    EXPECT_TRUE(keychain->Set("BuyGem1key1", "汉字 ok"));
  }
  EXPECT_EQ(desktop.Get("BuyGem1key0").value, "2") << "the stored values are kept";
  EXPECT_EQ(sdk::FileKeychain(file).Get("BuyGem1key1").value, "汉字 ok");
}
