#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Places its object on one of nine points of a rectangle: a container widget's, or the screen's
// (in UI units) when there is none. On a tall screen (height / width above 1.8277777) objects
// anchored to a top side move 55 units down and those on a bottom side 45 units up, clear of the
// notch and the home bar. Runs at its first frame and every Update, or only once.
class Anchor : public Behaviour {
 public:
  Anchor() = default;
  // A copy places itself anew, also with runOnlyOnce.
  Anchor(const Anchor& other)
      : Behaviour(other),
        side(other.side),
        container(other.container),
        relativeOffset(other.relativeOffset),
        pixelOffset(other.pixelOffset),
        runOnlyOnce(other.runOnlyOnce) {}

  Pivot side = Pivot::Center;
  Ref<Widget> container;
  Vector2 relativeOffset;  // parts of the rectangle's size
  Vector2 pixelOffset;     // UI units
  bool runOnlyOnce = false;

  static constexpr float kTallRatio = 1.8277777f;
  static constexpr float kTopInset = 55;
  static constexpr float kBottomInset = 45;
  static bool IsTallScreen(float heightOverWidth) { return heightOverWidth > kTallRatio; }
  static bool IsTallScreen();  // the current screen

  void Apply();

 protected:
  void Start() override;
  void Update() override;
  void OnCloned(const CloneMap& map) override;

 private:
  bool applied_ = false;
};

}  // namespace engine::ui
