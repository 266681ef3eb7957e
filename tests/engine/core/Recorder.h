/*
 * Supplies a behaviour that turns its engine callbacks into journal lines, so a test can compare
 * their order across objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::testing {

// A behaviour that writes "<tag>.<Callback>" into a shared journal for every callback.
class Recorder : public Behaviour {
 public:
  Recorder() = default;
  Recorder(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  // Not owned. Teardown still writes OnDisable and OnDestroy, so the journal must outlive the
  // engine.
  std::vector<std::string>* journal_ = nullptr;
  std::string tag_;
  // Counted even when there is no journal.
  int updates = 0;
  // Keeps this starting value until a level-loaded call arrives.
  int levelLoaded = -100;

 protected:
  // Tag "a" and "Awake" give "a.Awake".
  void Note(const char* what) {
    if (journal_ != nullptr) journal_->push_back(tag_ + "." + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnLevelWasLoaded(int level) override {
    levelLoaded = level;
    Note("OnLevelWasLoaded");
  }
};

}  // namespace engine::testing
