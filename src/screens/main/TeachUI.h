#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "screens/main/TutorialRules.h"
#include "ui/UIScreen.h"

// The tutorial (EUILogicType 32): six welcome pages, one per tap of the next button. The main
// screen opens it at every build while the tutorial is not finished; the sixth tap closes it,
// grants 900 diamonds, marks the tutorial finished (TeachIndex 200) and saves.
class TeachUI : public UIScreen<TeachUI, EUILogicType::TeachUI> {
 public:
  static constexpr std::string_view kInfo = "info";
  static constexpr std::string_view kTitle = "info/titleLabel";
  static constexpr std::string_view kPage = "info/Label";
  static constexpr std::string_view kNext = "B/info/Sprite1";
  static constexpr std::string_view kNextButton = "B/info/Sprite1/Button";
  static constexpr std::array kWidgets = {kInfo, kTitle, kPage, kNext, kNextButton};

  static constexpr int kDiamonds = 900;
  static constexpr int kFlownIcons = 30;
  static constexpr int kFinished = 200;
  static constexpr float kPageDelay = 0.1f;    // after the fade restarts, the page's texts
  static constexpr float kNextHidden = 0.8f;   // the next button's pause after a tap

  int tipindex = 0;

  // ---- the screen ----
  void Awake(UIBehaviourBase* ui) override;
  // Shows page `index` (from 0): the fade restarts, 0.1 s later the title and the text.
  void inittip(int index);
  // The next button: the next page, or after the last the grant, the finish and the save.
  void Next(engine::GameObject* button);

 private:
  void Finish();
};
