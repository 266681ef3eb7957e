/*
 * Plays a floating text through phases that Update advances: grow, linger, fade and a last wait,
 * after which the object destroys itself. Begin restarts the clock and captures the current scale
 * as the starting point, so phases that scale must also set toScale_.
 */
#include "battle/legacy/UnitHeadText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Widget.h"

void UnitHeadText::Active(bool active) { GetGameObject()->SetActive(active); }

void UnitHeadText::Begin(Phase phase, float duration) {
  phase_ = phase;
  elapsed_ = 0;
  duration_ = std::max(duration, 0.0f);
  fromScale_ = GetTransform()->LocalScale();
}

void UnitHeadText::ScaleHeadTopTextWhenFinish1() {
  Begin(Phase::Grow, Durtime * (1 - m_TS1Prop));
  toScale_ = mVOldScale * m_fScale;
}

void UnitHeadText::ScaleHeadTopTextWhenFinish2() { Begin(Phase::Linger, Alivetime); }

void UnitHeadText::ColorHeadTopTextWhenFinish() { Begin(Phase::Wait, Alivetime); }

void UnitHeadText::DelayHide() {
  phase_ = Phase::Idle;
  GetGameObject()->SetActive(false);
  engine::Destroy(GetGameObject());
}

void UnitHeadText::SetAlpha(float alpha) {
  for (engine::ui::Widget* widget : GetGameObject()->GetComponentsInChildren<engine::ui::Widget>(true)) {
    widget->SetAlpha(alpha);
  }
}

void UnitHeadText::Update() {
  if (phase_ == Phase::Idle) return;
  elapsed_ += engine::Time::DeltaTime();
  // A zero duration counts as finished at once, which also keeps it out of the division.
  const float t = duration_ > 0 ? std::min(elapsed_ / duration_, 1.0f) : 1.0f;
  switch (phase_) {
    case Phase::Grow: {
      // Growth is fast at first and slows down: at half the time, t = 0.5 gives 0.75 of the
      // change.
      const float eased = 1 - (1 - t) * (1 - t);
      GetTransform()->SetLocalScale(fromScale_ + (toScale_ - fromScale_) * eased);
      if (t >= 1) ScaleHeadTopTextWhenFinish2();
      break;
    }
    case Phase::Linger:
      if (t >= 1) {
        Begin(Phase::Fade, fadeOutTime);
        toScale_ = mVOldScale * ScaleFromFactor;
      }
      break;
    case Phase::Fade:
      GetTransform()->SetLocalScale(fromScale_ + (toScale_ - fromScale_) * t);
      SetAlpha(1 - t);
      if (t >= 1) ColorHeadTopTextWhenFinish();
      break;
    case Phase::Wait:
      // Alpha has already reached 0 here; the invisible object stays for another Alivetime before
      // it goes.
      if (t >= 1) DelayHide();
      break;
    case Phase::Idle:
      break;
  }
}
