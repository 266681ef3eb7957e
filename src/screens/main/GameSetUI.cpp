/*
 * Wires the settings buttons and keeps both switches as the strings "0" and "1" in PlayerPrefs.
 * Each toggle writes the preference, informs AudioTools and redraws its label from what was
 * stored. The arrows step tipindex and call showTipInfo, which sets the text after a short delay.
 * BackMain saves, starts a fade and schedules the change of screens, which also closes this one.
 */
#include "screens/main/GameSetUI.h"

#include <array>
#include <type_traits>

#include "battle/base/BattleFuncion.h"
#include "core/resources/AudioTools.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/PlayerPrefs.h"
#include "screens/main/LoginUI.h"
#include "screens/main/MainUI.h"
#include "screens/main/MenuWidgets.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/LanguageUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"

using namespace SettingsRules;

QUESSEL_SCREEN(GameSetUI);

using MenuWidgets::SetText;

namespace {

std::string SwitchText(const std::string& stored) { return Language::GetLanguage(SettingsRules::SwitchTextId(stored)); }

}  // namespace

void GameSetUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  // BackMain sets this flag and does not clear it, so without the reset a reopened screen would
  // ignore the back button.
  leaving_ = false;
  ui->AddClick(FindChild(kMusic), [this](engine::GameObject*) { musicSet(); });
  ui->AddClick(FindChild(kSound), [this](engine::GameObject*) { soundSet(); });
  ui->AddClick(FindChild(kLanguage), [this](engine::GameObject*) { LanguageSet(); });
  ui->AddClick(FindChild(kBackToTitle), [this](engine::GameObject*) { BackMain(); });
  ui->AddClick(FindChild(kBackdrop), [this](engine::GameObject*) { Close(); });
  init();
  ui->AddClick(FindChild(kMail), [this](engine::GameObject*) { EmailOpen(); });

  // Taken from the array's type, which makes it a compile-time constant that the two arrow
  // handlers can use without capturing it.
  constexpr int tips = static_cast<int>(std::tuple_size_v<std::remove_cv_t<decltype(Language::tipinfos)>>);
  tipindex = BattleFuncion::GetRandom(0, tips - 1);
  ui->AddClick(FindChild(kTipRight), [this](engine::GameObject*) {
    tipindex = NextTip(tipindex, tips);
    showTipInfo();
  });
  ui->AddClick(FindChild(kTipLeft), [this](engine::GameObject*) {
    tipindex = PreviousTip(tipindex, tips);
    showTipInfo();
  });
  showTipInfo();
  if (Language::Type != 1) MenuWidgets::SetActive(FindChild(kQQ), false);
}

void GameSetUI::init() {
  SetText(FindChild(kMusicState), SwitchText(engine::PlayerPrefs::GetString("Music")));
  SetText(FindChild(kSoundState), SwitchText(engine::PlayerPrefs::GetString("Sound")));
  SetText(FindChild(kMusicLabel), Language::GetLanguage(Language::yinyue));
  SetText(FindChild(kSoundLabel), Language::GetLanguage(Language::yinxiao));
  SetText(FindChild(kTitle), Language::GetLanguage(Language::youxishezhi));
  SetText(FindChild(kLanguageLabel), Language::GetLanguageName());
}

void GameSetUI::showTipInfo() {
  UIBehaviourBase* ui = uibase.Get();
  if (ui == nullptr) return;
  MenuWidgets::RestartAlpha(FindChild(kTip));
  // The index is read when the delay ends, not when the arrow is tapped. If taps move it from 3 to
  // 4 to 5 within 0.1 s, both callbacks write tip 5.
  ui->BehaviourInvoke(
      [this] {
        const int tips = static_cast<int>(Language::tipinfos.size());
        // Guards the cast below: an index of -1 would turn into a huge unsigned value.
        if (tipindex < 0 || tipindex >= tips) return;
        SetText(FindChild(kTip), Language::GetLanguage(Language::tipinfos[static_cast<size_t>(tipindex)]));
      },
      kTipDelay);
}

void GameSetUI::musicSet() {
  // The two branches use opposite orders: the preference is already "1" when the music starts, and
  // becomes "0" only after the music has been told to stop.
  if (engine::PlayerPrefs::GetString("Music") == "0") {
    engine::PlayerPrefs::SetString("Music", "1");
    AudioTools::SetMusic(true);
  } else {
    AudioTools::SetMusic(false);
    engine::PlayerPrefs::SetString("Music", "0");
  }
  // The switch itself works without a built screen; only the label needs one.
  if (IsBuilt()) SetText(FindChild(kMusicState), SwitchText(engine::PlayerPrefs::GetString("Music")));
}

void GameSetUI::soundSet() {
  // Read before the write below, since the new state is the opposite of the stored one: "0" gives
  // true and stores "1".
  const bool open = engine::PlayerPrefs::GetString("Sound") == "0";
  engine::PlayerPrefs::SetString("Sound", open ? "1" : "0");
  AudioTools::BSoundOpen = open;
  if (IsBuilt()) SetText(FindChild(kSoundState), SwitchText(engine::PlayerPrefs::GetString("Sound")));
}

void GameSetUI::LanguageSet() {
  if (GameData::bPay) LanguageUI::Instance().Open();
}

void GameSetUI::BackMain() {
  UIBehaviourBase* ui = uibase.Get();
  // One back-to-title per opening: a second tap within the delay starts nothing more.
  if (ui == nullptr || leaving_) return;
  leaving_ = true;
  // Saved before the fade starts, so progress is written even if the delayed switch does not come
  // to run.
  GameData::Instance().Save();
  ChangeDayEffectUI::Instance().Open(kBackFadeSeconds);
  // The switch goes on if the settings screen is closed meanwhile: it closes the screen itself.
  ui->BehaviourInvoke(
      [] {
        // Screens are looked up when the delay ends and nothing of this object is captured,
        // because the callback may outlive the opening that scheduled it. The 0.3 s delay is
        // shorter than the 0.9 s given to the fade.
        MainUI::Instance().CloseUI();
        if (UILogicBase* battle = UILogicManager::GetUILogic(EUILogicType::BattleUI)) battle->CloseUI();
        GameSetUI::Instance().CloseUI();
        LoginUI::Instance().Open();
        GameData::Instance().Save();
      },
      kBackSwitchSeconds, UIBehaviourBase::InvokeLife::Game);
}

void GameSetUI::EmailOpen() {
  if (UILogicBase* mail = UILogicManager::GetUILogic(EUILogicType::EmailUI)) mail->Open();
}

void GameSetUI::Close() { CloseUI(); }
