/*
 * Steps a material through timed phases measured from one m_StartTime. Start caches the renderer
 * and oldColor, OnEnable only restarts the clock, and OnDisable puts the state back to None.
 * Update compares the elapsed time with cumulative phase ends and hands a blended colour, tiling
 * and offset to Apply. It changes state at most once per frame, so a phase of zero length still
 * takes a frame to pass.
 */
#include "battle/ChangeMatColor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

float Clamp01(float u) { return std::clamp(u, 0.0f, 1.0f); }
engine::Color Lerp(engine::Color a, engine::Color b, float u) {
  u = Clamp01(u);
  return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
}
engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float u) {
  u = Clamp01(u);
  return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
}
engine::Color Add(engine::Color a, engine::Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
// A phase with no length counts as finished (1), which avoids dividing by zero and lands the blend
// on its end value.
float Ratio(float part, float whole) { return whole > 0.0f ? part / whole : 1.0f; }

}  // namespace

engine::Material* ChangeMatColor::Mat() const {
  engine::Renderer* renderer = m_Renderer.Get();
  return renderer != nullptr ? renderer->GetMaterial() : nullptr;
}

void ChangeMatColor::Apply(engine::Color color, engine::Vector2 tiling, engine::Vector2 offset) const {
  engine::Material* material = Mat();
  if (material == nullptr) return;
  material->SetColor(color);
  material->SetTextureScale(tiling);
  material->SetTextureOffset(offset);
}

void ChangeMatColor::Start() {
  m_Started = true;
  m_Renderer = GetGameObject()->GetComponent<engine::Renderer>();
  engine::Material* material = Mat();
  if (material == nullptr) return;
  // Must be read before the first Apply, otherwise StartColor would already be part of oldColor
  // and be added twice in later phases.
  oldColor = material->GetColor();
  Apply(Add(StartColor, oldColor), StartTiling, StartOffset);
  m_StartTime = engine::Time::GameTime();
  m_eState = ChangeMatState::FadeIn;
}

void ChangeMatColor::OnEnable() {
  // A later enable replays the phases with the oldColor taken in Start; the material's colour is
  // not read again.
  if (!m_Started) return;  // the first frame's set-up starts it
  m_StartTime = engine::Time::GameTime();
  m_eState = ChangeMatState::FadeIn;
}

void ChangeMatColor::OnDisable() {
  m_StartTime = 0;
  m_eState = ChangeMatState::None;
}

void ChangeMatColor::Update() {
  if (Mat() == nullptr || m_eState == ChangeMatState::None) return;
  const float t = static_cast<float>(engine::Time::GameTime() - m_StartTime);
  // The limits add up because t is never reset between phases. With times 0.1, 0, 0.025, 0 and
  // 0.1, hold is 0.1, settled and stayEnd are 0.125 and the fade-out ends at 0.225; t = 0.11 in
  // MaxInStay gives u = 0.4.
  const float hold = FadeInTime + MaxStayTime;
  const float settled = hold + MaxFadeStayTime;
  const float stayEnd = settled + Durtime;
  switch (m_eState) {
    case ChangeMatState::FadeIn:
      if (t < FadeInTime) {
        const float u = Ratio(t, FadeInTime);
        Apply(Add(Lerp(StartColor, MaxColor, u), oldColor), Lerp(StartTiling, StayTiling, u),
              Lerp(StartOffset, StayOffset, u));
      } else {
        Apply(MaxColor, StayTiling, StayOffset);
        m_eState = ChangeMatState::Max;
      }
      break;
    case ChangeMatState::Max:
      if (t <= hold) {
        Apply(MaxColor, StayTiling, StayOffset);
      } else {
        m_eState = ChangeMatState::MaxInStay;
      }
      break;
    case ChangeMatState::MaxInStay:
      if (t < settled) {
        const float u = Ratio(t - hold, MaxFadeStayTime);
        Apply(Add(Lerp(MaxColor, StayColor, u), oldColor), Lerp(StartTiling, StayTiling, u),
              Lerp(StartOffset, StayOffset, u));
      } else {
        Apply(Add(StayColor, oldColor), StayTiling, StayOffset);
        m_eState = ChangeMatState::Stay;
      }
      break;
    case ChangeMatState::Stay:
      // Nothing is applied here: the material keeps the values written when MaxInStay ended.
      if (t >= stayEnd) m_eState = ChangeMatState::FadeOut;
      break;
    case ChangeMatState::FadeOut:
      if (t < stayEnd + FadeOutTime) {
        const float u = Ratio(t - stayEnd, FadeOutTime);
        Apply(Add(Lerp(StayColor, EndColor, u), oldColor), Lerp(StayTiling, EndTiling, u),
              Lerp(StayOffset, EndOffset, u));
      } else {
        Apply(Add(EndColor, oldColor), EndTiling, EndOffset);
        m_eState = ChangeMatState::None;
        SetEnabled(false);
      }
      break;
    case ChangeMatState::None:
      break;
  }
}
