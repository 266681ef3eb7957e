#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/config/GameConfig_types.h"
#include "engine/core/GameObject.h"
#include "screens/main/AchievementRules.h"
#include "ui/UIScreen.h"
#include "ui/WidgetPath.h"

// The achievements (EUILogicType 26): one row per record of the achievement table, each with
// three star tiers. A tier is reached when the achievement's counter reaches its target; a claim
// pays the tier's diamonds and moves the row on to the next tier. Claims are saved once, when the
// screen is destroyed, and only after a claim.
class ChengJiuUI : public UIScreen<ChengJiuUI, EUILogicType::ChengJiuUI> {
 public:
  static constexpr std::string_view kClose = "B/info/Sprite2/Button";
  static constexpr std::string_view kRowTemplate = "info/item";
  static constexpr std::string_view kGrid = "info/ScrollView/Grid";
  // Below each row.
  static constexpr std::string_view kRowName = "Label";
  static constexpr std::string_view kRowDesc = "desc";
  static constexpr std::string_view kRowBar = "progressbar";
  static constexpr std::string_view kRowProgress = "progressbar/Label";
  static constexpr std::string_view kRowReward = "jiangli";
  static constexpr std::string_view kRowBackdrop = "bg";
  static constexpr std::string_view kRowMarker = "effect";
  static constexpr std::string_view kRowDone = "getLabel";
  static constexpr std::string_view kRowStar0 = "star0";
  static constexpr std::string_view kRowStar1 = "star1";
  static constexpr std::string_view kRowStar2 = "star2";
  static constexpr std::array kRowStars = {kRowStar0, kRowStar1, kRowStar2};
  static constexpr std::array kWidgets = {
      kClose,
      kRowTemplate,
      kGrid,
      WidgetPath::Below<kRowTemplate, kRowName>,
      WidgetPath::Below<kRowTemplate, kRowDesc>,
      WidgetPath::Below<kRowTemplate, kRowStar0>,
      WidgetPath::Below<kRowTemplate, kRowStar1>,
      WidgetPath::Below<kRowTemplate, kRowStar2>,
      WidgetPath::Below<kRowTemplate, kRowBar>,
      WidgetPath::Below<kRowTemplate, kRowProgress>,
      WidgetPath::Below<kRowTemplate, kRowReward>,
      WidgetPath::Below<kRowTemplate, kRowBackdrop>,
      WidgetPath::Below<kRowTemplate, kRowMarker>,
      WidgetPath::Below<kRowTemplate, kRowDone>};


  bool bsave = false;

  // ---- the screen ----
  void Awake(UIBehaviourBase* ui) override;
  // The row's backdrop: claims the next tier of the row's achievement when it is reached.
  void itemClick(engine::GameObject* tapped);
  // Saves when a tier was claimed during this opening.
  void Destroy() override;
  // Whether any achievement has a claimable tier (no screen shows it).
  static bool bRedPoint();

 private:
  void FillRow(engine::GameObject& row, const ChengjiuConfig& config);
};
