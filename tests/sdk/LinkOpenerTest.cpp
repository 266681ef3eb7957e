/*
 * Starts a small shell script as the desktop's link opener and checks from the file it writes that
 * the link arrived as exactly one unchanged argument. It also checks the refusals: an opener that
 * does not exist and a link that looks like an option.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/AtomicFile.h"
#include "engine/testing/TestBed.h"
#include "sdk/LinkOpener.h"

namespace {

// The opener gets the link as one argument, untouched by any shell; a missing opener is a
// failure whose reason does not hold the link.
TEST(LinkOpener, TheLinkReachesTheOpenerWholeAndAMissingOpenerFails) {
  engine::testing::TestBed bed;
  const std::filesystem::path got = bed.dataPath() / "got";
  const std::filesystem::path opener = bed.dataPath() / "opener";
  // The script writes the argument count and the first argument to a .part file and renames it, so
  // the loop below never finds a half-written result.
  ASSERT_TRUE(engine::WriteFileAtomically(opener, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + got.string() +
                                                      ".part' && mv '" + got.string() + ".part' '" + got.string() +
                                                      "'\n"));
  ::chmod(opener.c_str(), 0755);
  // Spaces, quotes, a semicolon, backquotes and $() would be split or expanded if a shell parsed
  // the link.
  const std::string link = "mailto:box@example.test?subject=a%20b&body=$(touch x); `id` 'q' \"w\"";
  ASSERT_TRUE(sdk::OpenLinkOnDesktop(link, opener.string()));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The opener may still be running when the call returns.
  while (!std::filesystem::exists(got) && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(engine::ReadWholeFile(got).value_or(""), "1|" + link);

  std::string error;
  EXPECT_FALSE(sdk::OpenLinkOnDesktop(link, (bed.dataPath() / "no-such-opener").string(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(error.find("body="), std::string::npos) << error;
  EXPECT_FALSE(sdk::OpenLinkOnDesktop("--help", opener.string(), &error)) << "a link read as an option";
}

}  // namespace
