/*
 * Keeps a start stamp and a count, and works out the shown value from the current game time at
 * each refresh. Frame time only decides when to refresh, so skipped frames do not make the clock
 * drift.
 */
#include "ui/UILabelTimeUpDownCount.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace {
int NowSeconds() { return static_cast<int>(engine::Time::GameTime()); }

std::string TwoDigits(long long value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}
}  // namespace

void UILabelTimeUpDownCount::Awake() {
  if (!label) label = GetGameObject()->GetComponent<engine::ui::Label>();
}

void UILabelTimeUpDownCount::SetTimeDown(int seconds) {
  startTime = NowSeconds();
  countTime = seconds;
  isUp = false;
  isRun = true;
}

void UILabelTimeUpDownCount::SetTimeUp(int seconds) {
  startTime = NowSeconds();
  countTime = seconds;
  isUp = true;
  isRun = true;
}

std::string UILabelTimeUpDownCount::FormatClock(int seconds) {
  if (seconds <= 0) return "00:00:00";
  // 3725 gives "01:02:05".
  return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

void UILabelTimeUpDownCount::Update() {
  if (!isRun) return;
  updateTime += engine::Time::DeltaTime();
  if (updateTime < 0.5f) return;
  updateTime = 0;
  const int now = NowSeconds();
  long long s = 0;
  if (isUp) {
    s = static_cast<long long>(now) + countTime - startTime;
  } else {
    // Started at 100 with 30 to count, a clock at 112 shows 18. The sum is done in long long so
    // that large counts cannot overflow int.
    const long long d = static_cast<long long>(countTime) + startTime - now;
    s = std::max<long long>(d, 0);
    if (d <= 0 && timeFunc) {
      // Moved out and cleared before the call, so it runs once and the callback may register a new
      // one without losing it. It runs even when there is no label.
      auto callback = std::move(timeFunc);
      timeFunc = nullptr;
      callback();
    }
  }
  // Counts the minute in progress as a whole one: 125 seconds shows 3, and 0 shows 1.
  if (bOnlyMinute) s = s / 60 + 1;
  engine::ui::Label* target = label.Get();
  if (target == nullptr) return;
  if (bOnlyMinute || bOnlySecond) {
    if (maxNum > 0 && maxNum < s) s = maxNum;
    target->SetText(tipStr + std::to_string(s));
  } else {
    target->SetText(tipStr + FormatClock(static_cast<int>(std::clamp<long long>(s, -1, 0x7fffffff))));
  }
}
