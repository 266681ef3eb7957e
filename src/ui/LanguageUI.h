#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/UIScreen.h"

class Timer;

// The language choice panel (EUILogicType 31): three buttons "setting/Grid/1" to "/3" named after
// the language type they choose (1 simplified Chinese, 2 traditional Chinese, 3 English) and a
// background "bg" that closes it. A new choice is stored in the preference "Language", relabels
// the records 0.3 s later and closes every screen, behind a 1.1 s fade; the main screen opens
// again 0.5 s after the choice. Only the paid variant's settings screen opens it. Main thread.
class LanguageUI : public UIScreen<LanguageUI, EUILogicType::LanguageUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;

  // The language buttons' click: the clicked object's name is the type chosen.
  void choice(engine::GameObject* go);
  // The background's click.
  void Close(engine::GameObject* go);

  // Widget paths below the screen root.
  static constexpr std::string_view kBackground = "bg";
  static constexpr std::array<std::string_view, 3> kButtons = {"setting/Grid/1", "setting/Grid/2", "setting/Grid/3"};
  static constexpr std::array kWidgets = {kBackground, kButtons[0], kButtons[1], kButtons[2]};

 private:
  void OnChangeTable(Timer* timer);
  void OnReopenMain(Timer* timer);
};
