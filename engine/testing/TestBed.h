#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine::testing {

// Boots an engine on a fresh temporary data folder, with a fixed step (1/32 s by default, exact
// in binary) and a captured log. The folder is removed when the bed goes.
class TestBed {
 public:
  explicit TestBed(float step = 1.0f / 32.0f);
  ~TestBed();
  TestBed(const TestBed&) = delete;
  TestBed& operator=(const TestBed&) = delete;

  Engine& engine() { return *engine_; }
  LogCapture& log() { return log_; }
  const std::filesystem::path& dataPath() const { return dataPath_; }
  float stepSeconds() const { return step_; }

  void step(int frames = 1);
  // Steps until at least `seconds` of real time have passed.
  void run(float seconds);
  GameObject* find(std::string_view path) const;

  // Ends the engine and starts a new one on the same data folder (a restart of the game).
  void reopen();

  // Pointer input through the widget toolkit's input camera, at an object's place on screen
  // (its collider centre), as a finger would. Each runs the frames it needs: a tap one, a press
  // and a release one each, a drag a press, four moves and a release. tap, press and drag answer
  // whether the press reached the object at `path` (false when no active object has the path);
  // the events go to whatever is topmost there either way.
  bool tap(std::string_view path);
  bool tapAt(Vector2 pixels);
  bool press(std::string_view path);
  void release();
  bool drag(std::string_view from, std::string_view to);
  // The text of the label (or input field) at an active object's path; "" when none.
  std::string text(std::string_view path) const;
  // Whether an active object has the path.
  bool active(std::string_view path) const;

 private:
  float step_;
  std::filesystem::path dataPath_;
  LogCapture log_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
