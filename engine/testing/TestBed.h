#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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

 private:
  float step_;
  std::filesystem::path dataPath_;
  LogCapture log_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
