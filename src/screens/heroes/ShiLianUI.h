#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "screens/heroes/TrialRules.h"
#include "ui/UIScreen.h"
#include "ui/WidgetPath.h"

class HeroData;

// The trial tower screen (EUILogicType 57): the current layer, the six generated opponents of
// ShiLianData with their leader's party skill, a free re-roll of the opponents and the trial
// battle's launch (map 400). A tap on an opponent opens its read-only detail.
class ShiLianUI : public UIScreen<ShiLianUI, EUILogicType::ShiLianUI> {
 public:
  static constexpr std::string_view kClose = "B/info/Sprite2/Button";
  static constexpr std::string_view kItem = "info/item";
  static constexpr std::string_view kTeamGrid = "info/teamGrid";  // + "/" + position 0 to 5
  static constexpr std::string_view kTeamSkill = "info/teamskill/desc";
  static constexpr std::string_view kReroll = "info/changeButton";
  static constexpr std::string_view kBattle = "info/Button";
  static constexpr std::string_view kLayer = "info/layer/Label";
  // Below each opponent item (a copy of the template named "hero").
  static constexpr std::string_view kItemName = "name";
  static constexpr std::string_view kItemLeader = "leader";
  static constexpr std::string_view kItemModel = "model";
  static constexpr std::array kWidgets = {kClose,
                                          kItem,
                                          WidgetPath::Below<kItem, kItemName>,
                                          WidgetPath::Below<kItem, kItemLeader>,
                                          WidgetPath::Below<kItem, kItemModel>,
                                          kTeamGrid,
                                          std::string_view("info/teamGrid/0"),
                                          std::string_view("info/teamGrid/1"),
                                          std::string_view("info/teamGrid/2"),
                                          std::string_view("info/teamGrid/3"),
                                          std::string_view("info/teamGrid/4"),
                                          std::string_view("info/teamGrid/5"),
                                          kTeamSkill,
                                          kReroll,
                                          kBattle,
                                          kLayer};

  static constexpr int kTrialMap = 400;

  // ---- the screen ----
  void Awake(UIBehaviourBase* ui) override;
  // Builds an item for each opponent of the trial state (replacing what a position showed) and
  // the party skill line.
  void InitTeamHeroItem();
  void updateTeamskill();
  // The free re-roll: a new party at the current layer, shown at once.
  void Reroll();
  void teamHeroClick(engine::GameObject* item);
  void battle(engine::GameObject* button);
  void Close(engine::GameObject* button);
};
