#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "screens/main/SettingsRules.h"
#include "ui/UIScreen.h"

// The settings screen (EUILogicType 15): the music and sound switches (the preferences "Music"
// and "Sound" that the sound channels read), the language choice of the paid variant, back to the
// title menu, the feedback mail and a carousel of tips. Opened from the stage map and the title
// menu; it keeps nothing between openings.
class GameSetUI : public UIScreen<GameSetUI, EUILogicType::GameSetUI> {
 public:
  static constexpr std::string_view kMusic = "setting/1";
  static constexpr std::string_view kMusicLabel = "setting/1/Label";
  static constexpr std::string_view kMusicState = "setting/1/Labels";
  static constexpr std::string_view kSound = "setting/2";
  static constexpr std::string_view kSoundLabel = "setting/2/Label";
  static constexpr std::string_view kSoundState = "setting/2/Labels";
  static constexpr std::string_view kLanguage = "setting/3";
  static constexpr std::string_view kLanguageLabel = "setting/3/Label";
  static constexpr std::string_view kBackToTitle = "setting/4";
  static constexpr std::string_view kMail = "setting/5";
  static constexpr std::string_view kTitle = "setting/titleLabel";
  static constexpr std::string_view kQQ = "setting/qq";
  static constexpr std::string_view kBackdrop = "bg";
  static constexpr std::string_view kTip = "top/tip/info";
  static constexpr std::string_view kTipLeft = "top/tip/Buttonl";
  static constexpr std::string_view kTipRight = "top/tip/Buttonr";
  static constexpr std::array kWidgets = {kMusic, kMusicLabel, kMusicState, kSound,  kSoundLabel, kSoundState,
                                          kLanguage, kLanguageLabel, kBackToTitle, kMail, kTitle, kQQ,
                                          kBackdrop, kTip, kTipLeft, kTipRight};

  static constexpr float kTipDelay = 0.1f;
  static constexpr float kBackFadeSeconds = 0.9f;
  static constexpr float kBackSwitchSeconds = 0.3f;

  int tipindex = 0;

  // ---- the screen ----
  void Awake(UIBehaviourBase* ui) override;
  // The labels from the stored switches and the language.
  void init();
  void showTipInfo();
  // "Music" "0" becomes "1" and the music plays; anything else becomes "0" and it stops.
  void musicSet();
  // "Sound" "0" becomes "1", anything else "0"; new sound effects start exactly when it is "1".
  void soundSet();
  // The language choice in the paid variant; nothing otherwise.
  void LanguageSet();
  // Saves, fades, and 0.3 s later closes the main, battle and settings screens, opens the title
  // menu and saves again.
  void BackMain();
  void EmailOpen();
  void Close();

 private:
  bool leaving_ = false;
};
