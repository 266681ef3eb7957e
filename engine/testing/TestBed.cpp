/*
 * Runs a whole engine inside a test and advances it by a fixed step. Pointer actions resolve their
 * paths to objects first, then go through a short-lived input driver whose frame callback steps
 * this same bed, so input and engine time move together.
 */
#include "engine/testing/TestBed.h"

#include <cmath>
#include <random>

#include "engine/ui/InputDriver.h"
#include "engine/ui/UiServices.h"

namespace engine::testing {
namespace {
std::filesystem::path MakeTempFolder() {
  std::random_device seed;
  std::mt19937_64 generator(seed());
  // create_directory answers false for a folder that exists already, so a path returned here was
  // newly made by this call. A taken name or an error costs one attempt.
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto path = std::filesystem::temp_directory_path() /
                ("quessel-test-" + std::to_string(generator() % 1000000000ULL));
    std::error_code ec;
    if (std::filesystem::create_directory(path, ec)) return path;
  }
  return std::filesystem::temp_directory_path() / "quessel-test";
}
}  // namespace

TestBed::TestBed(float step) : step_(step), dataPath_(MakeTempFolder()) {
  // UiServices is static and so shared by successive beds; it is reset before the engine is built.
  // reopen does not reset it.
  ui::UiServices::Reset();
  engine_ = std::make_unique<Engine>(EngineOptions{dataPath_});
}

TestBed::~TestBed() {
  // The engine goes first, while its data folder still exists. The error code keeps a failed
  // removal from throwing out of the destructor.
  engine_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataPath_, ec);
}

void TestBed::step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(step_);
}

void TestBed::run(float seconds) {
  // Rounds up to whole steps, and the small subtraction absorbs float error that would add a
  // frame. At 1/32 s per step, 0.05 s is 1.6 steps and becomes 2.
  const int frames = static_cast<int>(std::ceil(seconds / step_ - 1e-6f));
  step(frames);
}

GameObject* TestBed::find(std::string_view path) const {
  return GameObject::Find(path);
}

void TestBed::reopen() {
  // Without this reset the new engine would be constructed while the old one still lived on the
  // same folder.
  engine_.reset();
  engine_ = std::make_unique<Engine>(EngineOptions{dataPath_});
}

namespace {
ui::InputDriver Driver(TestBed& bed) {
  // The driver refers to the bed and must not outlive it.
  return ui::InputDriver([&bed] { bed.step(); });
}
}  // namespace

bool TestBed::tap(std::string_view path) { return Driver(*this).Tap(find(path)); }
bool TestBed::tapAt(Vector2 pixels) { return Driver(*this).TapAt(pixels); }
bool TestBed::press(std::string_view path) { return Driver(*this).Press(find(path)); }
void TestBed::release() { Driver(*this).Release(); }
bool TestBed::drag(std::string_view from, std::string_view to) {
  return Driver(*this).Drag(find(from), find(to));
}
std::string TestBed::text(std::string_view path) const {
  return ui::InputDriver::TextOf(find(path));
}
bool TestBed::active(std::string_view path) const { return find(path) != nullptr; }

}  // namespace engine::testing
