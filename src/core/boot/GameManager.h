#pragma once

#include <map>
#include <memory>

#include "core/boot/LogicSceneBase.h"
#include "core/Singleton.h"
#include "core/boot/eLogicStep.h"

// The game's top-level state machine of logic steps: Logic_Login (LoginSceneLogic), Logic_Main
// (LogicMainScene) and Logic_Battle (LogicBattleScene). Only Logic_Main is ever requested, once,
// by the start-up component, and the game stays in it. Created by that request; main thread only.
class GameManager : public Singleton<GameManager> {
 public:
  GameManager();

  // Records nextStep; with isLoading, asks for the loading screen; then ChangeLogicStep.
  void RequestChangeLogic(eLogicStep nextStep, bool isLoading);
  // Logic_Null: nothing. The current step again: its Deactive, then its Active (m_eLastStep
  // unchanged). Another step: the current one's Deactive (it becomes m_eLastStep), then the new
  // step becomes current, then its Active.
  void ChangeLogicStep(eLogicStep step);
  // Each frame, from MainGame::Update: the current step's Update once it is set up.
  void Update();

  // The current step's logic, or nothing while no step is current.
  LogicSceneBase* CurScene() const;
  // The logic of one of the three steps; nothing for any other value.
  LogicSceneBase* GetLogicScene(eLogicStep type) const;
  eLogicStep GetCurrntStep() const { return m_CurStep; }
  eLogicStep GetNextStep() const { return m_NextStep; }
  eLogicStep GetLastScene() const { return m_eLastStep; }
  void ChangeLogic() { ChangeLogicStep(m_NextStep); }
  void UILoadCallBack() { ChangeLogicStep(m_NextStep); }

 private:
  eLogicStep m_CurStep = Logic_Null;
  eLogicStep m_NextStep = Logic_Null;
  eLogicStep m_eLastStep = Logic_Null;
  std::map<eLogicStep, std::unique_ptr<LogicSceneBase>> m_LogicScene;
};
