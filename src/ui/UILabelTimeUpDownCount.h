#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"


// A running clock on a label, counting up or down from a start stamp in whole seconds of game
// time: "HH:MM:SS" (hours may have more digits), or a plain number of seconds or minutes.
// Refreshes every half second while running; computes from the absolute game time, so it is
// right again at once after being hidden.
class UILabelTimeUpDownCount : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> label;
  int startTime = 0;
  int countTime = 0;
  bool isUp = false;
  bool isRun = false;
  bool bOnlySecond = false;
  bool bOnlyMinute = false;
  std::string tipStr;
  int maxNum = 0;  // 0: no cap
  float updateTime = 5;
  std::function<void()> timeFunc;  // called once when a count-down expires

  // Counts down `seconds` from now.
  void SetTimeDown(int seconds);
  // Counts up from `seconds`.
  void SetTimeUp(int seconds);
  void SetTipString(std::string tip) { tipStr = std::move(tip); }
  void AddTime(int seconds) { countTime += seconds; }
  void SetOnlySecond(bool value) { bOnlySecond = value; }
  void SetOnlyMinute(bool value) { bOnlyMinute = value; }
  void SetMax(int number) { maxNum = number; }
  void RegiserTimeFunc(std::function<void()> callback) { timeFunc = std::move(callback); }

  // "HH:MM:SS" of a number of seconds, "00:00:00" for 0 and below.
  static std::string FormatClock(int seconds);

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { label = map.Remap(label); }
};
