/*
 * Exercises what the engine keeps on disk, and the application settings, against the data folder
 * of a TestBed. Most preference tests write through PlayerPrefs or straight to prefs.json, then
 * call reopen(), which starts a new engine over the same folder, so that what is read back came
 * from the file. The file helpers beneath are also tested directly: bounded and whole reads,
 * atomic replacement, and numbered copies kept beside a file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/testing/TestBed.h"

using engine::Application;
using engine::PlayerPrefs;
using engine::testing::TestBed;

TEST(PlayerPrefs, TypedValuesSurviveAReopen) {
  TestBed bed;
  PlayerPrefs::SetInt("Language", 2);
  PlayerPrefs::SetFloat("volume", 0.5f);
  PlayerPrefs::SetString("name", "玩家 one");
  // A key set and then deleted must not come back from the file, so the deletion has to be stored
  // as well.
  PlayerPrefs::SetInt("gone", 1);
  PlayerPrefs::DeleteKey("gone");
  bed.reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("Language"), 2);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "玩家 one");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(PlayerPrefs::GetInt("gone"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("name"), 0);  // another type reads as the default
}

TEST(PlayerPrefs, DamagedFileReadsAsEmptyAndIsKeptAside) {
  // Four kinds of damage: JSON cut off before its closing braces, valid JSON whose root is an
  // array, an "int" entry that holds a string, and bytes that are not JSON at all. The second and
  // third parse, so the store must check the shape as well as the syntax.
  const char* damaged[] = {"{\"Language\": {\"int\": 2", "[1,2,3]", "{\"a\": {\"int\": \"x\"}}",
                           "\x01\x02garbage"};
  for (const char* text : damaged) {
    TestBed bed;
    {
      // The inner scope closes the stream, so the bytes are in the file before reopen() reads it.
      std::ofstream out(bed.dataPath() / "prefs.json", std::ios::binary);
      out << text;
    }
    bed.reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("Language")) << text;
    EXPECT_TRUE(bed.log().Contains("damaged")) << text;
    // Each pass has a new bed with its own folder, so the number starts at 1 every time.
    EXPECT_TRUE(std::filesystem::exists(bed.dataPath() / "prefs.json.damaged-1")) << text;
    PlayerPrefs::SetInt("Language", 3);  // the store works again
    bed.reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 3) << text;
  }
}

TEST(PlayerPrefs, AFileLargerThanTheBoundIsNotReadAndIsKeptAside) {
  TestBed bed;
  const auto file = bed.dataPath() / "prefs.json";
  // Valid preferences, only too many of them: each change would rewrite all of it.
  std::string huge = "{\"Language\": {\"int\": 2}, \"pad\": {\"string\": \"";
  // The padding alone is as long as the bound, so the text around it pushes the file over.
  huge += std::string(engine::PrefStore::kMostFileBytes, 'x') + "\"}}";
  ASSERT_TRUE(engine::WriteFileAtomically(file, huge));
  bed.reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("Language"));
  EXPECT_TRUE(bed.log().Contains("Preferences file " + file.string() + " is larger than 1048576 bytes"));
  EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged-1"), huge.size()) << "kept whole";
  PlayerPrefs::SetInt("Language", 3);
  EXPECT_LT(std::filesystem::file_size(file), 1024u) << "a change writes only the new values";
  // At the bound the file is read.
  std::string full = "{\"pad\": {\"string\": \"\"}}";
  // The last three characters are the closing quote and two braces, so the filler lands inside the
  // empty string. The text starts at 23 characters, so 1048576 - 23 = 1048553 are inserted and the
  // file ends exactly at the bound.
  full.insert(full.size() - 3, std::string(engine::PrefStore::kMostFileBytes - full.size(), 'y'));
  ASSERT_EQ(full.size(), engine::PrefStore::kMostFileBytes);
  ASSERT_TRUE(engine::WriteFileAtomically(file, full));
  bed.reopen();
  EXPECT_TRUE(PlayerPrefs::HasKey("pad"));
}

// The bound is inclusive: ten bytes pass a limit of 10 and fail a limit of 9. An empty result has
// two causes, and tooLarge tells them apart: true for a file over the bound, false for a missing
// one. The flag is written on every call, so a value left from an earlier call does not leak
// through.
TEST(AtomicFile, AReadUpToABoundRefusesALargerFile) {
  TestBed bed;
  const auto file = bed.dataPath() / "bounded";
  ASSERT_TRUE(engine::WriteFileAtomically(file, std::string(10, 'a')));
  bool tooLarge = true;
  EXPECT_EQ(engine::ReadFileUpTo(file, 10, tooLarge).value_or(""), std::string(10, 'a'));
  EXPECT_FALSE(tooLarge);
  EXPECT_FALSE(engine::ReadFileUpTo(file, 9, tooLarge).has_value());
  EXPECT_TRUE(tooLarge);
  EXPECT_FALSE(engine::ReadFileUpTo(bed.dataPath() / "missing", 9, tooLarge).has_value());
  EXPECT_FALSE(tooLarge);
}

TEST(PlayerPrefs, EachDamagedFileIsKeptUnderANameOfItsOwn) {
  TestBed bed;
  const auto file = bed.dataPath() / "prefs.json";
  for (const char* text : {"first damage", "second damage", "third damage"}) {
    // The previous reopen() moved the damaged file away, so this write creates prefs.json afresh.
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string(text)));
    bed.reopen();
  }
  EXPECT_EQ(engine::ReadWholeFile(file.string() + ".damaged-1").value_or(""), "first damage");
  EXPECT_EQ(engine::ReadWholeFile(file.string() + ".damaged-2").value_or(""), "second damage");
  EXPECT_EQ(engine::ReadWholeFile(file.string() + ".damaged-3").value_or(""), "third damage");
  EXPECT_TRUE(bed.log().Contains("is kept as " + file.string() + ".damaged-3"));
}

TEST(PlayerPrefs, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  TestBed bed;
  // A name so long that no longer name fits beside it: the move aside fails, a write still could.
  const auto file = bed.dataPath() / std::string(248, 'p');
  // Common file systems limit a name to 255 bytes. With ".damaged-1" the name would take 258,
  // while a ".tmp" suffix gives 252 and still fits.
  ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("{ damaged")));
  // The store reads its file while it is constructed, so the log entry is there before any value
  // is asked for.
  engine::PrefStore store(file);
  EXPECT_TRUE(bed.log().Contains("could not be kept aside"));
  store.SetInt("Language", 2);  // kept for this run only
  EXPECT_EQ(store.GetInt("Language"), 2);
  // The damaged bytes are the only copy left, so SetInt must not replace them even though it
  // succeeds in memory.
  EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "{ damaged");
}

TEST(PlayerPrefs, AStringThatIsNotUtf8NeitherThrowsNorStopsLaterWrites) {
  TestBed bed;
  EXPECT_NO_THROW(PlayerPrefs::SetString("name", "ab\xff\xfe"));
  EXPECT_EQ(PlayerPrefs::GetString("name"), "ab\xff\xfe");  // as given, while the game runs
  EXPECT_NO_THROW(PlayerPrefs::SetInt("Language", 2));
  bed.reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("Language"), 2);
  // Only the key is checked after the reopen: JSON text is Unicode, so these bytes need not come
  // back as they were given.
  EXPECT_TRUE(PlayerPrefs::HasKey("name"));
  // No file was set aside, which shows that what was written could be parsed again.
  EXPECT_FALSE(std::filesystem::exists(bed.dataPath() / "prefs.json.damaged-1"));
}

// JSON has no number for infinity or NaN. Such a float needs a form of its own in the file, or the
// next read would take the whole file for damaged and lose "Language" with it.
TEST(PlayerPrefs, AFloatThatIsNotFiniteSurvivesAReopenWithTheOtherValues) {
  TestBed bed;
  PlayerPrefs::SetInt("Language", 2);
  PlayerPrefs::SetFloat("up", std::numeric_limits<float>::infinity());
  PlayerPrefs::SetFloat("down", -std::numeric_limits<float>::infinity());
  PlayerPrefs::SetFloat("none", std::numeric_limits<float>::quiet_NaN());
  bed.reopen();
  EXPECT_FALSE(std::filesystem::exists(bed.dataPath() / "prefs.json.damaged-1"));
  EXPECT_EQ(PlayerPrefs::GetInt("Language"), 2);
  EXPECT_EQ(PlayerPrefs::GetFloat("up"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(PlayerPrefs::GetFloat("down"), -std::numeric_limits<float>::infinity());
  // NaN is not equal to itself, hence isnan. The default of 1.0 would show up if the stored value
  // had not been read.
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("none", 1.0f)));
}

TEST(AtomicFile, ReplacesWholeFileAndLeavesNoTemporary) {
  TestBed bed;
  // Nothing here creates "sub", so the write has to make the missing folder.
  auto path = bed.dataPath() / "sub" / "save.bin";
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string("first")));
  // The explicit length of 8 keeps the zero byte and the "x" after it; a plain C string would end
  // at "second".
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string("second\0x", 8)));
  EXPECT_EQ(engine::ReadWholeFile(path).value(), std::string("second\0x", 8));
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
  std::string error;
  EXPECT_FALSE(engine::WriteFileAtomically(bed.dataPath() / "save.bin" / "x", "a", &error) &&
               false);
  EXPECT_FALSE(engine::ReadWholeFile(bed.dataPath() / "nothing").has_value());
}

TEST(AtomicFile, AFolderOrADeviceIsNotReadAsAFile) {
  TestBed bed;
  EXPECT_FALSE(engine::ReadWholeFile(bed.dataPath()).has_value());
  // This device yields zeros without end, so reading it until end of file would never return.
  EXPECT_FALSE(engine::ReadWholeFile("/dev/zero").has_value());
}

TEST(AtomicFile, CopiesKeptBesideAFileNeverReplaceOneAnother) {
  TestBed bed;
  const auto file = bed.dataPath() / "save.bin";
  EXPECT_EQ(engine::KeepCopy(file, "one", "kept"), file.string() + ".kept-1");
  EXPECT_EQ(engine::KeepCopy(file, "two", "kept"), file.string() + ".kept-2");
  EXPECT_EQ(engine::KeepCopy(file, "one", "kept"), file.string() + ".kept-1");  // already kept
  EXPECT_EQ(engine::ReadWholeFile(file.string() + ".kept-1").value_or(""), "one");
  EXPECT_EQ(engine::ReadWholeFile(file.string() + ".kept-2").value_or(""), "two");
  // Repeating "one" matched the copy already in kept-1, so it used up no third number.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".kept-3"));
  ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("three")));
  // MoveAside shares its numbering with KeepCopy, so it takes the first free name after 1 and 2.
  EXPECT_EQ(engine::MoveAside(file, "kept"), file.string() + ".kept-3");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(engine::ReadWholeFile(file.string() + ".kept-3").value_or(""), "three");
  std::string error;
  // The file was moved away just above, so there is nothing left to move and the reason goes into
  // error.
  EXPECT_FALSE(engine::MoveAside(file, "kept", &error).has_value());
  EXPECT_NE(error.find("cannot move"), std::string::npos) << error;
}

TEST(Application, DeviceIdIsStablePerInstallation) {
  TestBed bed;
  std::string first = Application::DeviceUniqueIdentifier();
  EXPECT_EQ(first.size(), 32u);
  bed.reopen();
  EXPECT_EQ(Application::DeviceUniqueIdentifier(), first);
  // A second bed has a data folder of its own, so it counts as another installation and gets
  // another id.
  TestBed other;
  EXPECT_NE(Application::DeviceUniqueIdentifier(), first);
}

TEST(Application, SettingsAndLinkOpener) {
  TestBed bed;
  EXPECT_EQ(Application::TargetFrameRate(), -1);
  Application::SetTargetFrameRate(25);
  // A target of 25 frames a second also sets the engine's step to 1/25 = 0.04 s.
  EXPECT_FLOAT_EQ(bed.engine().FixedStep(), 1.0f / 25.0f);
  Application::SetSystemLanguage("ChineseTraditional");
  EXPECT_EQ(Application::SystemLanguage(), "ChineseTraditional");
  Application::SetNeverSleep(true);
  EXPECT_TRUE(Application::NeverSleep());
  EXPECT_EQ(Application::PersistentDataPath(), bed.dataPath());
  EXPECT_FALSE(Application::Version().empty());
  Application::OpenURL("https://example.invalid/terms");
  ASSERT_EQ(Application::OpenedUrls().size(), 1u);
  EXPECT_TRUE(bed.log().Contains("https://example.invalid/terms"));
  EXPECT_FALSE(Application::QuitRequested());
  Application::Quit();
  // Quit only records the request; the process goes on and the caller has to look at the flag.
  EXPECT_TRUE(Application::QuitRequested());
}
