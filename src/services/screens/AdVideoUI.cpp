/*
 * Runs the overlay of a simulated video from the mediation's frame count. Tick, called through
 * UpdateAction, turns the frames left into seconds, or closes the screen once no video plays. Skip
 * and Tick both end in CloseUI, and closing_ keeps either from acting again before Awake resets
 * it.
 */
#include "services/screens/AdVideoUI.h"

#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "sdk/AdMediation.h"
#include "ui/PanelManager.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WidgetSteps.h"

using WidgetSteps::SetText;

QUESSEL_SCREEN(AdVideoUI);

void AdVideoUI::CloseUI() {
  closing_ = true;
  if (UIBehaviourBase* ui = uibase.Get()) ui->UpdateAction = nullptr;
  // A tip-layer screen: closed on its own layer.
  if (PanelManager* panels = PanelManager::Instance()) panels->CloseTipPanel(UIName);
}

int AdVideoUI::SecondsLeft(int framesLeft) {
  if (framesLeft <= 0) return 0;
  // Rounds up: at 30 frames a second 31 frames give 60 / 30 = 2, and 30 frames or a single one
  // give 1.
  return (framesLeft + kFramesPerSecond - 1) / kFramesPerSecond;
}

void AdVideoUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  closing_ = false;
  SetText(FindChild(kTitle), Language::GetLanguage(Language::shipinguanggao));
  SetText(FindChild(kSkipLabel), Language::GetLanguage(Language::tiaoguo));
  ui->AddClick(FindChild(kSkip), [this](engine::GameObject* go) { Skip(go); });
  ui->UpdateAction = [this] { Tick(); };
  // Fills in the seconds at once. It follows the UpdateAction assignment because it may itself
  // close the screen, which clears that action.
  Tick();
}

void AdVideoUI::Tick() {
  if (!IsBuilt() || closing_) return;
  const int left = sdk::GetAdMediation().PlayingFramesLeft();
  // Negative means that no video plays; 0 still counts as playing and shows "0".
  if (left < 0) {
    closing_ = true;
    CloseUI();
    return;
  }
  SetText(FindChild(kSeconds), std::to_string(SecondsLeft(left)));
}

void AdVideoUI::Skip(engine::GameObject*) {
  if (!IsBuilt() || closing_) return;
  engine::Log::Info("AdVideoUI: the video was skipped");
  sdk::GetAdMediation().SkipPlaying();
  PopWordUI::Instance().Pop(Language::GetLanguage(Language::tiaoguoguanggao), 1, 0, 0, 1);
  closing_ = true;
  CloseUI();
}
