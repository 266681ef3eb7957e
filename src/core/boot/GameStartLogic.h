#pragma once

#include <string>

#include "engine/core/Behaviour.h"

class Timer;

// The start-up component, attached to "AppMain" once by MainGame::OnStart. In its first frame
// it asks for the loading screen, settles the language and schedules the main logic step 0.1 s
// later (scaled game time); then it removes itself.
class GameStartLogic : public engine::Behaviour {
 public:
  // The language type by the preference "Language" (1, 2 or 3), else by the system language:
  // "ChineseSimplified" or "Chinese" 1, "ChineseTraditional" 2, any other 3 in the paid variant
  // and 1 in the free one. Whole names are compared.
  static int ChooseLanguageType(int preference, const std::string& systemLanguage, bool paid);

  // Destroys the component. No flow calls it.
  void LoginUICreateBack();

 protected:
  void Start() override;

 private:
  void OnStartDelay(Timer* timer);
};
