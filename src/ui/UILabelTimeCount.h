#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"


// A minutes-and-seconds clock ("MM:SS") on a label that advances only while it is updated:
// counting up from 0, or down from a number of seconds, blinking red and white from 9 seconds
// left. Refreshes every half second.
class UILabelTimeCount : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> label;
  float startTime = 0;  // seconds run
  bool bstart = false;
  bool bUp = true;
  int downTime = 0;
  float updateTime = 5;
  int index = 0;  // blink counter
  std::string info;

  void CountDownStart(int seconds);
  void CountStart();
  void CountStop() { bstart = false; }
  void CountResume() { bstart = true; }

  // "MM:SS" of a number of seconds (minutes may have more digits).
  static std::string FormatClock(int seconds);

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { label = map.Remap(label); }
};
