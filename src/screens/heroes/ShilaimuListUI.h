#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "screens/heroes/SlimeHuntRules.h"
#include "ui/UIScreen.h"
#include "ui/WidgetPath.h"

class BossData;

// The slime hunt list (EUILogicType 56): the five hunt levels with their level, gold reward and
// lock, the shared stock of attempts (one back every 600 s, up to 6, worked out on demand from
// the stored stamp), and the hunt's launch (map 300). The attempt itself is taken by the
// battle's result, not here.
class ShilaimuListUI : public UIScreen<ShilaimuListUI, EUILogicType::ShilaimuListUI> {
 public:
  static constexpr std::string_view kClose = "B/info/Sprite2/Button";
  static constexpr std::string_view kRowTemplate = "info/item";
  static constexpr std::string_view kGrid = "info/ScrollView/Grid";
  static constexpr std::string_view kAttempts = "info/time/num";
  static constexpr std::string_view kRefillClock = "info/time/times";
  static constexpr std::string_view kRefillCaption = "info/time/timetip";
  // Below each row (a copy of the template named by its level index).
  static constexpr std::string_view kRowStart = "Sprite1";
  static constexpr std::string_view kRowStartButton = "Sprite1/Button";
  static constexpr std::string_view kRowName = "name";
  static constexpr std::string_view kRowLevel = "lv/level";
  static constexpr std::string_view kRowReward = "reward/dnum";
  static constexpr std::string_view kRowLock = "lock";
  static constexpr std::string_view kRowModel = "model";
  static constexpr std::array kWidgets = {kClose,
                                          kRowTemplate,
                                          kGrid,
                                          kAttempts,
                                          kRefillClock,
                                          kRefillCaption,
                                          WidgetPath::Below<kRowTemplate, kRowStart>,
                                          WidgetPath::Below<kRowTemplate, kRowStartButton>,
                                          WidgetPath::Below<kRowTemplate, kRowName>,
                                          WidgetPath::Below<kRowTemplate, kRowLevel>,
                                          WidgetPath::Below<kRowTemplate, kRowReward>,
                                          WidgetPath::Below<kRowTemplate, kRowLock>,
                                          WidgetPath::Below<kRowTemplate, kRowModel>};

  static constexpr int kHuntMap = 300;
  // The monster of each level: the battle spawns it and the row shows its model.
  std::array<int, SlimeHuntRules::kLevels> mids = {600, 602, 603, 604, 605};

  // ---- the screen ----
  void Awake(UIBehaviourBase* ui) override;
  // Applies the refill and refreshes the attempts display.
  void updateTimes();
  // A row's start button: without attempts a red toast, else the hunt's launch.
  void battle(engine::GameObject* button);
  void Close(engine::GameObject* button);

 private:
  void BuildRow(engine::GameObject& row, int index, UIBehaviourBase& ui);
};
