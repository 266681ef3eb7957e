/*
 * Exercises folder creation, reading, writing and deleting through FileUtils on real files. Each
 * case makes its own TestBed first, because the paths from FilePath::GetDataFilePath resolve under
 * that bed's data folder, in "android". The cases pin down two ways of failing: reads and
 * ensureFolder report to the log and carry on, while the two save calls throw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "engine/core/AtomicFile.h"
#include "engine/testing/TestBed.h"

namespace {

namespace fs = std::filesystem;

TEST(FileUtils, EnsureFolderCreatesTheDataRoot) {
  engine::testing::TestBed bed;
  FileUtils::ensureFolder(FilePath::GetDataFilePath(""));
  EXPECT_TRUE(fs::is_directory(bed.dataPath() / "android"));
  EXPECT_NO_THROW(FileUtils::ensureFolder(""));
  // The last path segment counts as a file name: "a/b/file.txt" makes android/a/b and leaves
  // file.txt itself absent.
  FileUtils::ensureFolder(FilePath::GetDataFilePath("a/b/file.txt"));
  EXPECT_TRUE(fs::is_directory(bed.dataPath() / "android/a/b"));
  EXPECT_FALSE(fs::exists(bed.dataPath() / "android/a/b/file.txt"));
}

TEST(FileUtils, MissingFilesReadEmptyWithAWarning) {
  engine::testing::TestBed bed;
  std::string path = FilePath::GetDataFilePath("missing.txt");
  EXPECT_EQ(FileUtils::LoadStringFile(path), "");
  EXPECT_TRUE(bed.log().Contains("LoadStringFile. Path Inexistent: " + path));
  // The byte read marks a missing file with an empty optional, whereas the text read can only give
  // "".
  EXPECT_FALSE(FileUtils::LoadByteFile(path).has_value());
  EXPECT_TRUE(bed.log().Contains("LoadByteFile. Path Inexistent: " + path));
  EXPECT_FALSE(FileUtils::FileExists(path));
  EXPECT_NO_THROW(FileUtils::DeleteFile(path));
}

TEST(FileUtils, WritesReplaceTheWholeFile) {
  engine::testing::TestBed bed;
  std::string path = FilePath::GetDataFilePath("Version/list.txt");
  FileUtils::SaveStringFile(path, "a much longer first text");
  // The second text is shorter on purpose: writing over the 24 old bytes without cutting the file
  // would leave a tail, and the size would not be 5.
  FileUtils::SaveStringFile(path, "short");
  EXPECT_EQ(FileUtils::LoadStringFile(path), "short");
  EXPECT_EQ(fs::file_size(path), 5u);

  FileUtils::SaveFileByteArray(path, {1, 2, 3, 4, 5, 6, 7});
  // The leading zero byte shows that binary content is kept by length and not ended at a zero.
  FileUtils::SaveFileByteArray(path, {0, 9});
  auto bytes = FileUtils::LoadByteFile(path);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, (std::vector<uint8_t>{0, 9}));

  EXPECT_TRUE(FileUtils::FileExists(path));
  FileUtils::DeleteFile(path);
  EXPECT_FALSE(FileUtils::FileExists(path));
}

TEST(FileUtils, TextReadsHonourTheByteOrderMark) {
  engine::testing::TestBed bed;
  std::string path = FilePath::GetDataFilePath("text.txt");
  // The literal is split after \xBF because a hex escape takes in every hex digit that follows,
  // and "abc" would become part of it.
  ASSERT_TRUE(engine::WriteFileAtomically(path, "\xEF\xBB\xBF" "abc\xE4\xB8\xAD"));
  EXPECT_EQ(FileUtils::LoadStringFile(path), "abc\xE4\xB8\xAD");
  // FF FE marks little-endian UTF-16: 61 00 is "a" and 2D 4E is U+4E2D, which is E4 B8 AD in
  // UTF-8. The explicit length 6 keeps the zero byte inside the string.
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string("\xFF\xFE" "a\0-N", 6)));
  EXPECT_EQ(FileUtils::LoadStringFile(path), "a\xE4\xB8\xAD");
  // FE FF marks big-endian order, so the pair 00 61 is "a".
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string("\xFE\xFF\0a", 4)));
  EXPECT_EQ(FileUtils::LoadStringFile(path), "a");
}

TEST(FileUtils, ReadFailuresAreLoggedNotRaised) {
  engine::testing::TestBed bed;
  std::string folder = FilePath::GetDataFilePath("afolder");
  fs::create_directories(folder);
  // A folder is not a file: it reads as missing.
  EXPECT_EQ(FileUtils::LoadStringFile(folder), "");
  EXPECT_TRUE(bed.log().Contains("LoadStringFile. Path Inexistent: "));
}

TEST(FileUtils, WriteFailuresRaise) {
  engine::testing::TestBed bed;
  std::string blocker = FilePath::GetDataFilePath("blocker");
  FileUtils::SaveStringFile(blocker, "x");
  // A file stands where the folder should be.
  EXPECT_THROW(FileUtils::SaveStringFile(blocker + "/inner.txt", "y"), std::runtime_error);
  EXPECT_THROW(FileUtils::SaveFileByteArray(blocker + "/inner.bin", {1}), std::runtime_error);
  // The folder step alone logs and goes on.
  EXPECT_NO_THROW(FileUtils::ensureFolder(blocker + "/sub/file"));
  EXPECT_TRUE(bed.log().Contains(" FileUtils  ensureFolder "));
}

}  // namespace
