/*
 * Update adds frame time to two counters: startTime holds the whole run, and updateTime gates the
 * redraw. Stopping only clears bstart, so resuming goes on from the same startTime.
 */
#include "ui/UILabelTimeCount.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

void UILabelTimeCount::Awake() {
  if (!label) label = GetGameObject()->GetComponent<engine::ui::Label>();
  if (engine::ui::Label* target = label.Get()) target->SetText("00:00");
}

void UILabelTimeCount::CountDownStart(int seconds) {
  bstart = true;
  bUp = false;
  downTime = seconds + 1;
  startTime = 0;
  if (engine::ui::Label* target = label.Get()) target->color = engine::Color{1, 1, 1, 1};
}

void UILabelTimeCount::CountStart() {
  bUp = true;
  bstart = true;
}

std::string UILabelTimeCount::FormatClock(int seconds) {
  // 65 gives "01:05" and 6000 gives "100:00". Update passes no negative value.
  std::string text = seconds < 600 ? "0" : "";
  text += std::to_string(seconds / 60);
  text += seconds % 60 >= 10 ? ":" : ":0";
  text += std::to_string(seconds % 60);
  return text;
}

void UILabelTimeCount::Update() {
  if (!bstart) return;
  const float dt = engine::Time::DeltaTime();
  updateTime += dt;
  startTime += dt;
  // updateTime begins at 5, so the first running frame draws at once. Dropping the remainder here
  // costs no accuracy, as the time shown comes from startTime.
  if (!(updateTime > 0.5f)) return;
  updateTime = 0;
  engine::ui::Label* target = label.Get();
  int s = 0;
  if (bUp) {
    s = static_cast<int>(startTime);
  } else {
    // CountDownStart(10) sets downTime to 11; after 2.0 seconds this is 9.5, cut to 9, and the
    // blinking begins.
    const int d = static_cast<int>(std::trunc(static_cast<float>(downTime) - startTime + 0.5f));
    if (d <= 9 && target != nullptr) {
      target->color = index % 2 != 0 ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
    }
    if (d <= 9) ++index;
    s = std::max(d, 0);
  }
  info = FormatClock(s);
  if (target != nullptr) target->SetText(info);
}
