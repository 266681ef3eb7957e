/*
 * Holds one logic object per playable step and switches between them, with m_CurStep deciding
 * which one gets the frame updates. A request records the wanted step, may open the loading panel,
 * and then switches at once within the same call.
 */
#include "core/boot/GameManager.h"

#include <string>

#include "core/boot/LogicBattleScene.h"
#include "core/boot/LogicMainScene.h"
#include "core/boot/LoginSceneLogic.h"
#include "engine/core/Log.h"
#include "ui/EUILogicType.h"
#include "ui/PanelManager.h"

const char* LogicStepName(eLogicStep step) {
  switch (step) {
    case Logic_Null: return "Logic_Null";
    case Logic_Login: return "Logic_Login";
    case Logic_Main: return "Logic_Main";
    case Logic_Battle: return "Logic_Battle";
    case Logic_Max: return "Logic_Max";
  }
  return "Logic_?";
}

GameManager::GameManager() {
  // Logic_Null and Logic_Max get no entry, so GetLogicScene gives nullptr for them and
  // ChangeLogicStep leaves the current step alone.
  m_LogicScene[Logic_Login] = std::make_unique<LoginSceneLogic>();
  m_LogicScene[Logic_Main] = std::make_unique<LogicMainScene>();
  m_LogicScene[Logic_Battle] = std::make_unique<LogicBattleScene>();
}

void GameManager::RequestChangeLogic(eLogicStep nextStep, bool isLoading) {
  m_NextStep = nextStep;
  if (isLoading) {
    if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::LoadingUI);
  }
  ChangeLogicStep(m_NextStep);
}

void GameManager::ChangeLogicStep(eLogicStep step) {
  LogicSceneBase* next = GetLogicScene(step);
  if (next == nullptr) return;  // Logic_Null, or no step at all
  engine::Log::Info(std::string("GameManager: entering ") + LogicStepName(step));
  if (step == m_CurStep) {
    next->Deactive();
    next->Active();
    return;
  }
  // The first change finds no current step, so m_eLastStep stays Logic_Null; going from Logic_Main
  // to Logic_Battle makes it Logic_Main.
  if (LogicSceneBase* current = CurScene()) {
    current->Deactive();
    m_eLastStep = m_CurStep;
  }
  // Set before Active, so code that Active calls already gets the new step from CurScene.
  m_CurStep = step;
  next->Active();
}

void GameManager::Update() {
  LogicSceneBase* current = CurScene();
  if (current != nullptr && current->IsInit()) current->Update();
}

LogicSceneBase* GameManager::CurScene() const { return GetLogicScene(m_CurStep); }

LogicSceneBase* GameManager::GetLogicScene(eLogicStep type) const {
  auto it = m_LogicScene.find(type);
  return it == m_LogicScene.end() ? nullptr : it->second.get();
}
