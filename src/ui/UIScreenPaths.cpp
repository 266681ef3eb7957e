#include "ui/UIScreenPaths.h"

#include "engine/assets/AssetRequirements.h"

const std::vector<UIScreenPaths>& UIScreenPaths::All() {
  static const std::vector<UIScreenPaths> screens = {
      {"LoadingUI", {"BottomAnchor/ProgressBar"}},
      {"MainUI", {}},
      {"MessageBoxUI",
       {"infoLabel", "ButtonOK", "ButtonConfim", "ButtonCancle", "ButtonOK/Button", "ButtonConfim/Button",
        "ButtonCancle/Button", "ButtonOK/Button/Label", "ButtonConfim/Button/Label", "ButtonCancle/Button/Label"}},
      {"PopWordUI", {"word_item", "word_item/Sprite"}},
      {"ChangeDayEffectUI", {"Sprite"}},
      {"WaitLoadingUI", {}},
  };
  return screens;
}

std::string UIScreenPaths::TemplatePath(const std::string& screen) {
  return "BuildResData/ResUI/UIPKG/" + screen + "_uipkg";
}

void UIScreenPaths::Declare() {
  static const bool declared = [] {
    for (const UIScreenPaths& entry : All()) {
      const std::string where = "screen " + entry.screen;
      engine::AssetRequirements::RequireAsset(TemplatePath(entry.screen), where);
      for (const std::string& node : entry.nodes) {
        engine::AssetRequirements::RequireNode(TemplatePath(entry.screen), node, where);
      }
    }
    engine::AssetRequirements::RequireAsset("BuildResData/ResEffect/EffectPKG/ui019_dianji_effectpkg",
                                            "the input camera's tap effect");
    return true;
  }();
  (void)declared;
}

namespace {
const bool kDeclared = (UIScreenPaths::Declare(), true);
}  // namespace
