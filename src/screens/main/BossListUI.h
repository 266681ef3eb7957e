#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/AttemptsView.h"
#include "screens/main/BossListRules.h"
#include "ui/UIScreen.h"
#include "ui/WidgetPath.h"

class BossData;

// The boss challenge list (EUILogicType 34): one row per boss of the player with its level,
// rewards, the hit points it has left or the cool-down after its last kill, and its lock; the
// shared stock of attempts, which refills by one every 600 s up to 6; and the boss battle's
// launch (map 200). The attempt itself is spent by the battle's result, not here.
class BossListUI : public UIScreen<BossListUI, EUILogicType::BossListUI> {
 public:
  static constexpr std::string_view kClose = "B/info/Sprite2/Button";
  static constexpr std::string_view kRowTemplate = "info/item";
  static constexpr std::string_view kGrid = "info/ScrollView/Grid";
  static constexpr std::string_view kAttempts = "info/time/num";
  static constexpr std::string_view kRefillClock = "info/time/times";
  static constexpr std::string_view kRefillCaption = "info/time/timetip";
  // Below each row (a copy of the template).
  static constexpr std::string_view kRowFight = "Sprite1";
  static constexpr std::string_view kRowFightButton = "Sprite1/Button";
  static constexpr std::string_view kRowName = "name";
  static constexpr std::string_view kRowPicture = "Texture";
  static constexpr std::string_view kRowLevel = "level";
  static constexpr std::string_view kRowDiamonds = "reward/dnum";
  static constexpr std::string_view kRowCards = "reward/knum";
  static constexpr std::string_view kRowBar = "funcbar";
  static constexpr std::string_view kRowCoolDown = "times";
  static constexpr std::string_view kRowLock = "lock";
  static constexpr std::array kWidgets = {
      kClose,
      kRowTemplate,
      kGrid,
      kAttempts,
      kRefillClock,
      kRefillCaption,
      WidgetPath::Below<kRowTemplate, kRowFight>,
      WidgetPath::Below<kRowTemplate, kRowFightButton>,
      WidgetPath::Below<kRowTemplate, kRowName>,
      WidgetPath::Below<kRowTemplate, kRowPicture>,
      WidgetPath::Below<kRowTemplate, kRowLevel>,
      WidgetPath::Below<kRowTemplate, kRowDiamonds>,
      WidgetPath::Below<kRowTemplate, kRowCards>,
      WidgetPath::Below<kRowTemplate, kRowBar>,
      WidgetPath::Below<kRowTemplate, kRowCoolDown>,
      WidgetPath::Below<kRowTemplate, kRowLock>};

  static constexpr int kBossMap = 200;

  // ---- the screen ----
  void Awake(UIBehaviourBase* ui) override;
  // Applies the refill and refreshes the attempts display.
  void updateTimes();
  // The fight button of a row: without attempts a red toast, else the boss battle's launch.
  void battle(engine::GameObject* button);
  void Close(engine::GameObject* button);

 private:
  void BuildRow(engine::GameObject& row, const BossData& boss, UIBehaviourBase& ui);
};
