#pragma once

#include <any>

#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "ui/UIScreen.h"

// The start-up loading screen (EUILogicType 1, screen layer). Start-up opens and closes it by type
// through the screen manager. Its bar follows the loading-progress event 10002, which no flow of
// the game raises, so it stays at 0.
class LoadingUI : public UIScreen<LoadingUI, EUILogicType::LoadingUI> {
 public:
  static constexpr std::string_view kProgressBar = "BottomAnchor/ProgressBar";
  static constexpr std::array kWidgets = {kProgressBar};

  engine::Ref<engine::ui::Slider> progressbar;

  void Awake(UIBehaviourBase* ui) override;
  // Unsubscribes from the progress event; does not run the base version (the weak bindings read
  // as empty once the screen is gone).
  void Destroy() override;
  // The event's parameter: a float progress.
  void UpdateProgressbar(const std::any& param);
};
