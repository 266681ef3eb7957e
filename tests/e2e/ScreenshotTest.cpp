#include <gtest/gtest.h>
#include "QuesselPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// Runs `quessel --screenshot` on a fresh data folder in a folder of its own.
class Screenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of this run's own: other checkouts on the machine run the same cases at once.
    std::random_device seed;
    folder = fs::path(::testing::TempDir()) /
             ("quessel-shot-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
              std::to_string(seed()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  // `shell` goes before the run in the same shell (a limit, a trap).
  int Run(const std::string& arguments, const std::string& shell = "") {
    const std::string roots = std::string(QUESSEL_BUILD_ASSETS) + ":" + QUESSEL_SOURCE_ASSETS;
    // No display is needed (nor used, when there is one): the frame is drawn offscreen.
    const std::string command = shell + "env -u DISPLAY -u WAYLAND_DISPLAY QUESSEL_ASSETS='" + roots + "' timeout 120 '" +
                                QUESSEL_EXE + "' --data '" + (folder / "data").string() + "' " + arguments + " > '" +
                                (folder / "run.log").string() + "' 2>&1 < /dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(folder / "run.log");
    output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The picture as RGBA; nullptr when it cannot be read.
  SDL_Surface* Load(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
  }

  static const uint8_t* Pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  }

  fs::path folder;
  std::string output;
};

TEST_F(Screenshot, TheMainScreenIsDrawnWithItsArtAndTexts) {
  const fs::path png = folder / "main.png";
  ASSERT_EQ(Run("--screenshot '" + png.string() + "' --after 4"), 0) << output;
  EXPECT_NE(output.find("PanelManager CreatePanel name=MainUI"), std::string::npos) << output;
  SDL_Surface* shot = Load(png);
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 720);
  EXPECT_EQ(shot->h, 1280);

  std::set<uint32_t> colours;
  for (int y = 0; y < shot->h; y += 2) {
    for (int x = 0; x < shot->w; x += 2) {
      const uint8_t* p = Pixel(shot, x, y);
      colours.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
    }
  }
  EXPECT_GE(colours.size(), 12u) << "a blank or flat picture";

  // A text region: the chosen tab's name (white glyphs with a dark outline) at the bottom of the
  // screen, "B/Grid/3/Label", 180 x 36 units around (0, -607), one unit a pixel at 720 x 1280.
  int bright = 0, edges = 0;
  for (int y = 1229; y < 1265; ++y) {
    bool wasBright = false;
    for (int x = 270; x < 450; ++x) {
      const uint8_t* p = Pixel(shot, x, y);
      const bool isBright = p[0] > 220 && p[1] > 220 && p[2] > 220;
      bright += isBright ? 1 : 0;
      edges += isBright != wasBright ? 1 : 0;
      wasBright = isBright;
    }
  }
  EXPECT_GT(bright, 60) << "no glyphs where the tab's label is";
  EXPECT_GT(edges, 40) << "no strokes where the tab's label is";
  SDL_FreeSurface(shot);
}

TEST_F(Screenshot, AScriptPlaysFirstAndItsFailureIsTheExitCode) {
  std::ofstream(folder / "ok.txt") << "wait 3\nexpect-active UIRoot_uipkg/Camera/UIParent/MainUI\n";
  std::ofstream(folder / "bad.txt") << "wait 1\nexpect-active Nowhere\n";
  const fs::path ok = folder / "ok.png", bad = folder / "bad.png";
  EXPECT_EQ(Run("--script '" + (folder / "ok.txt").string() + "' --screenshot '" + ok.string() + "'"), 0) << output;
  EXPECT_TRUE(fs::exists(ok));
  EXPECT_EQ(Run("--script '" + (folder / "bad.txt").string() + "' --screenshot '" + bad.string() + "' --after 0.5"),
            1)
      << output;
  EXPECT_NE(output.find("Nowhere"), std::string::npos) << output;
  EXPECT_TRUE(fs::exists(bad)) << "the picture of a failed run helps to see why";
}

TEST_F(Screenshot, BadArgumentsAndAnUnwritableFileAreReported) {
  EXPECT_EQ(Run("--after 2"), 2) << output;  // --after alone
  EXPECT_EQ(Run("--screenshot x.png --size 0x10"), 2) << output;
  EXPECT_EQ(Run("--screenshot x.png --after -1"), 2) << output;
  EXPECT_EQ(Run("--screenshot '" + (folder / "no" / "such" / "dir.png").string() + "' --after 0"), 1) << output;
}

TEST_F(Screenshot, AScriptThatIsNotAFileIsRefusedBeforeAnyPicture) {
  const fs::path fifo = folder / "script.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const fs::path& script : {fifo, folder}) {
    const fs::path picture = folder / "never.png";
    EXPECT_EQ(Run("--script '" + script.string() + "' --screenshot '" + picture.string() + "'"), 2) << output;
    EXPECT_NE(output.find("is not a readable file"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(picture)) << script;
  }
}

TEST_F(Screenshot, AWriteThatFailsIsReportedAndLeavesNoCutPicture) {
  // A file size limit of 4 KiB stands in for a full disk: the write fails part-way (the signal
  // the limit sends is ignored, so the write returns its error as on a full disk).
  const fs::path picture = folder / "full.png";
  EXPECT_EQ(Run("--screenshot '" + picture.string() + "' --after 0.5", "trap '' XFSZ; ulimit -f 4; "), 1) << output;
  EXPECT_NE(output.find("could not be written"), std::string::npos) << output;
  EXPECT_FALSE(fs::exists(picture));
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_NE(entry.path().extension(), ".tmp") << "a temporary file was left: " << entry.path();
  }
  // Without the limit the same picture is written whole.
  EXPECT_EQ(Run("--screenshot '" + picture.string() + "' --after 0.5"), 0) << output;
  EXPECT_GT(fs::file_size(picture), 4096u);
}

}  // namespace
