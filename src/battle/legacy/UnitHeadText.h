#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// A floating head text of the legacy units that pops, lingers, shrinks while fading out and is
// then destroyed. ScaleHeadTopTextWhenFinish1 starts the sequence:
//   1. scale to mVOldScale x m_fScale over Durtime x (1 - m_TS1Prop), easing out;
//   2. after Alivetime, scale to mVOldScale x ScaleFromFactor and fade out, both over fadeOutTime;
//   3. Alivetime after the fade, hide and destroy the object.
class UnitHeadText : public engine::Behaviour {
 public:
  engine::Vector3 mVOldPos, mVOldScale{1, 1, 1};
  engine::Ref<engine::Transform> mBindBone;
  int FontSize = 48;
  float ScaleFromFactor = 0.3f;
  float PositionFromFactor = 0.8f;
  float FinalPositionFromFactor = 1.5f;
  float Durtime = 0.3f;
  float Alivetime = 0.2f;
  float Alphatime = 0.5f;
  float fadeOutTime = 0.5f;
  float ExtendFactor = 1.2f;
  engine::Color AddHPGraTop{0, 1, 0, 1}, AddHPGraBtm{0, 1, 0, 1}, AddHPEffCol{0, 0, 0, 1};
  engine::Color AddSPGraTop{1, 0.92f, 0.016f, 1}, AddSPGraBtm{1, 0.92f, 0.016f, 1}, AddSPEffCol{0, 0, 0, 1};
  engine::Color DecHPGraTop{1, 0, 0, 1}, DecHPGraBtm{1, 0, 0, 1}, DecHPEffCol{0, 0, 0, 1};
  engine::Color MissGraTop{1, 0, 0, 1}, MissGraBtm{1, 0, 0, 1}, MissEffCol{0, 0, 0, 1};
  float m_fScale = 1;
  float m_TS1Factor = 1.8f;
  float m_TS1Prop = 0.6f;

  void Active(bool active);
  void ScaleHeadTopTextWhenFinish1();
  void ScaleHeadTopTextWhenFinish2();
  void ColorHeadTopTextWhenFinish();
  void DelayHide();

  enum class Phase { Idle, Grow, Linger, Fade, Wait };
  Phase CurrentPhase() const { return phase_; }

 protected:
  void Update() override;

 private:
  void Begin(Phase phase, float duration);
  void SetAlpha(float alpha);

  Phase phase_ = Phase::Idle;
  float elapsed_ = 0;
  float duration_ = 0;
  engine::Vector3 fromScale_;
  engine::Vector3 toScale_;
};
