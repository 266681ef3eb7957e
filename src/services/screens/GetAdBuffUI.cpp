/*
 * Shows one boost offer and turns a watched video into that boost. Open stores the type, Awake
 * fills the widgets from AdBuff's view of it, MovieClick starts the video, and ADRewardBack
 * grants, saves and closes. OpenType links these steps: both the view and the grant read it.
 */
#include "services/screens/GetAdBuffUI.h"

#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "services/AdBuff.h"
#include "services/AdManager.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WidgetSteps.h"

QUESSEL_SCREEN(GetAdBuffUI);

void GetAdBuffUI::Open(int type) {
  // Stored before the base opens the panel, because Awake picks the texts and the icon by it.
  OpenType = type;
  UILogicBase::Open();
}

void GetAdBuffUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kBackdrop), [this](engine::GameObject* go) { Close(go); });
  ui->AddClick(FindChild(kWatchButton), [this](engine::GameObject* go) { MovieClick(go); });
  const AdBuff::View view = AdBuff::ViewFor(OpenType);
  // An unknown type leaves texts and icons as they were built; the two clicks above work already.
  if (!view.known) return;
  if (!view.title.empty()) WidgetSteps::SetText(FindChild(kTitle), view.title);
  for (const std::string& icon : AdBuff::Icons()) {
    // Just the icon whose name matches the view's stays visible; an icon without a widget is
    // skipped.
    if (engine::GameObject* go = FindChild(std::string(kIcons) + "/" + icon)) go->SetActive(icon == view.icon);
  }
  if (!view.value.empty()) WidgetSteps::SetText(FindChild(kValue), view.value);
  if (!view.buttonLabel.empty()) WidgetSteps::SetText(FindChild(kWatchLabel), view.buttonLabel);
}

void GetAdBuffUI::MovieClick(engine::GameObject*) {
  AdManager* ads = AdManager::Instance();
  if (ads == nullptr) return;
  // The reward may come after the panel closed: it is made all the same.
  ads->ShowAd([] { GetAdBuffUI::Instance().ADRewardBack(); });
}

void GetAdBuffUI::ADRewardBack() {
  GameData& data = GameData::Instance();
  // When nothing is granted, the method neither saves nor closes the panel.
  if (!AdBuff::Grant(data, OpenType)) return;
  engine::Log::Info("GetAdBuffUI: boost " + std::to_string(OpenType) + " clocks speed " +
                    std::to_string(static_cast<int>(data.DoubleSpeedTime)) + " s, gold " +
                    std::to_string(static_cast<int>(data.DoubleGoldTime)) + " s, attack " +
                    std::to_string(static_cast<int>(data.DoubleAttackTime)) + " s");
  data.Save();
  if (IsBuilt()) CloseUI();
}

void GetAdBuffUI::Close(engine::GameObject*) { CloseUI(); }
