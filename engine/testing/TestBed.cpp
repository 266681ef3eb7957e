#include "engine/testing/TestBed.h"

#include <cmath>
#include <random>

namespace engine::testing {
namespace {
std::filesystem::path MakeTempFolder() {
  std::random_device seed;
  std::mt19937_64 generator(seed());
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
  engine_ = std::make_unique<Engine>(EngineOptions{dataPath_});
}

TestBed::~TestBed() {
  engine_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataPath_, ec);
}

void TestBed::step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(step_);
}

void TestBed::run(float seconds) {
  const int frames = static_cast<int>(std::ceil(seconds / step_ - 1e-6f));
  step(frames);
}

GameObject* TestBed::find(std::string_view path) const {
  return GameObject::Find(path);
}

void TestBed::reopen() {
  engine_.reset();
  engine_ = std::make_unique<Engine>(EngineOptions{dataPath_});
}

}  // namespace engine::testing
