#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine::ui {

// Types the text of the label on its object out, a number of characters a second (codes are
// kept whole and do not count). It takes the label's text as the full text when it starts and at
// every ResetToBeginning. Runs on unscaled time, like the tweens.
class Typewriter : public Behaviour {
 public:
  Typewriter() = default;
  Typewriter(const Typewriter& other);  // not the callback

  float charsPerSecond = 20;
  std::function<void()> onFinished;

  void ResetToBeginning();
  void Finish();  // shows the whole text at once
  bool IsActive() const { return active_; }
  const std::string& FullText() const { return full_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::string full_;
  float shown_ = 0;
  bool active_ = false;
};

}  // namespace engine::ui
