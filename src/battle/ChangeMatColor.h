#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

enum class ChangeMatState { None = 0, FadeIn = 1, Max = 2, MaxInStay = 3, Stay = 4, FadeOut = 5 };

// A colour flash on its object's renderer: the material's "_Color" and the "_MainTex" tiling and
// offset go through fade-in, hold, settle, stay and fade-out phases on scaled game time, then the
// component switches itself off. Most phases add the material's colour at the start (oldColor) to
// the animated one; the hold shows MaxColor alone. No code adds it: it runs where a model or
// effect template carries it (the monsters' red hit flash: start white, max and stay red, end
// white, 0.1 / 0 / 0.025 / 0 / 0.1 s). Without a renderer it does nothing.
class ChangeMatColor : public engine::Behaviour {
 public:
  engine::Color StartColor, MaxColor, StayColor, EndColor;  // white by default
  engine::Vector2 StartTiling{1, 1}, StayTiling{1, 1}, EndTiling{1, 1};
  engine::Vector2 StartOffset, StayOffset, EndOffset;
  float FadeInTime = 1, MaxStayTime = 1, MaxFadeStayTime = 1, Durtime = 1, FadeOutTime = 1;

  ChangeMatState State() const { return m_eState; }
  engine::Color OldColor() const { return oldColor; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Material* Mat() const;
  void Apply(engine::Color color, engine::Vector2 tiling, engine::Vector2 offset) const;

  engine::Ref<engine::Renderer> m_Renderer;
  bool m_Started = false;
  double m_StartTime = 0;
  ChangeMatState m_eState = ChangeMatState::None;
  engine::Color oldColor;
};
