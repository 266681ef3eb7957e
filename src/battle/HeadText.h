#pragma once

#include <string>
#include <vector>

#include "battle/HeadTextColorType.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

// The floating texts above a unit's head: hits, heals, mana and status words that pop up, stand
// for a while and drift up as they fade. One per unit, cloned from the floating-text template.
// Texts arriving within 0.35 s of each other start one line lower each (wrapping back to the head
// below -230), critical texts are bigger, in their own colour and with a thicker outline. Labels
// are pooled: a battle's stream of numbers makes labels only up to the most shown at once.
// Motion runs on real time; the stacking window on game time.
class HeadText : public engine::Behaviour {
 public:
  // Shows text; returns its label, or nullptr while the component is switched off.
  engine::ui::Label* Add(const std::string& text, float stayDuration, HeadTextColorType eColorType, bool Crit);

  size_t ShowingCount() const { return mList.size(); }
  size_t PooledCount() const { return mUnused.size(); }

  // ---- Settings (template fields of the same names) ----
  int fontSize = 20;
  float stayDuration = 1.0f;
  std::string font;
  engine::ui::Label::Effect effect = engine::ui::Label::Effect::Outline;
  // Over the time since the movement start: the upward offset and the opacity; over the time
  // since the text appeared: the scale (critical texts their own).
  engine::AnimationCurve offsetCurve = engine::AnimationCurve::Linear({{0.0f, 0.0f}, {3.0f, 40.0f}});
  engine::AnimationCurve alphaCurve = engine::AnimationCurve::Linear({{1.0f, 1.0f}, {3.0f, 0.0f}});
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear({{0.0f, 0.0f}, {0.25f, 1.0f}});
  engine::AnimationCurve critScaleCurve = engine::AnimationCurve::Linear({{0.0f, 0.0f}, {0.25f, 1.0f}});
  engine::Color AddHP{0, 1, 0, 1};
  engine::Color DecHP{0.7607843f, 0.7607843f, 0.7607843f, 1};
  engine::Color Miss{0.7607843f, 0.7607843f, 0.7607843f, 1};
  engine::Color MPColor{0, 0, 1, 1};
  engine::Color CirtColor{1, 0.92156863f, 0.015686275f, 1};
  engine::Color IncBuff{1, 0.92156863f, 0.015686275f, 1};
  engine::Color DeBuff{1, 0, 0, 1};
  engine::Color AddGoldColor{1, 0.92156863f, 0.015686275f, 1};
  int NormalFontSize = 25;
  int CritFontSize = 26;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct Entry {
    float time = 0;  // real time the text appeared
    float stay = 0;
    float offset = 0;
    engine::Ref<engine::ui::Label> label;
    bool Crit = false;
    float offsetY = 0;
    float MovementStart() const { return time + stay; }
  };
  void Retire(size_t index);

  std::vector<Entry> mList;
  std::vector<Entry> mUnused;
  int counter = 0;
  int depth = 0;
  float showOffY = 0;
  // Long ago: the first text starts at the head.
  double lastshowTextTime = -1.0e9;
};
