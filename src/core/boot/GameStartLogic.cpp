/*
 * Takes the game from its first frame to the main logic step: Start opens the loading panel, sets
 * the language and schedules a short delay, and the delay's callback requests the step and
 * destroys the component.
 */
#include "core/boot/GameStartLogic.h"

#include "core/boot/GameManager.h"
#include "core/TimerManager.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "ui/PanelManager.h"

int GameStartLogic::ChooseLanguageType(int preference, const std::string& systemLanguage, bool paid) {
  // A missing preference reads as 0 and falls through to the system language: "English" gives 3
  // when paid and 1 when not.
  if (preference >= 1 && preference <= 3) return preference;
  if (systemLanguage == "ChineseSimplified" || systemLanguage == "Chinese") return 1;
  if (systemLanguage == "ChineseTraditional") return 2;
  return paid ? 3 : 1;
}

void GameStartLogic::Start() {
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::LoadingUI);
  Language::Type = ChooseLanguageType(engine::PlayerPrefs::GetInt(Language::LanguageTag, 0),
                                      engine::Application::SystemLanguage(), GameData::bPay);
  engine::Log::Info("GameStartLogic: loading screen requested, language type " + std::to_string(Language::Type));
  TimerManager::Instance().Schedule(0.1f, TimerTickCallback(this, &GameStartLogic::OnStartDelay), true);
}

void GameStartLogic::OnStartDelay(Timer* timer) {
  // Timers repeat, so without this the step could be requested again. The timer is back in the
  // pool afterwards and must not be used.
  TimerManager::Instance().Dispose(timer->onTimerTick);
  engine::Log::Info("GameStartLogic: entering the main logic step");
  GameManager::Instance().RequestChangeLogic(Logic_Main, true);
  engine::Destroy(this);
}

void GameStartLogic::LoginUICreateBack() { engine::Destroy(this); }
