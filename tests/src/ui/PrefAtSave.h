#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

// What the preferences file on disk holds for one integer key at the moment each save of the
// player's data is written (the save logs "save" once its file is in place): what a process
// stopped right after that save would find at its next start. 0 when the key is missing.
class PrefAtSave {
 public:
  explicit PrefAtSave(std::string key) : key_(std::move(key)) {
    const std::filesystem::path file = engine::Engine::Get().Prefs().File();
    id_ = engine::Log::Subscribe([this, file](const engine::LogMessage& message) {
      if (message.text != "save") return;
      const nlohmann::json json = nlohmann::json::parse(engine::ReadWholeFile(file).value_or("{}"), nullptr, false);
      const bool held = json.is_object() && json.contains(key_) && json[key_].contains("int");
      seen_.push_back(held ? json[key_]["int"].get<int>() : 0);
    });
  }
  ~PrefAtSave() { engine::Log::Unsubscribe(id_); }
  PrefAtSave(const PrefAtSave&) = delete;
  PrefAtSave& operator=(const PrefAtSave&) = delete;

  const std::vector<int>& Seen() const { return seen_; }

 private:
  std::string key_;
  int id_ = 0;
  std::vector<int> seen_;
};
