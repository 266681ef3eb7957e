#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

class GameData;

// The hero picker (EUILogicType 37): the owned heroes outside the party, for the empty party
// slot the party screen was tapped on; the pick goes to TeamUI::TeamSelectHeroBack.
class SelectHeroUI : public UIScreen<SelectHeroUI, EUILogicType::SelectHeroUI> {
 public:
  static constexpr std::string_view kBg = "bg";
  static constexpr std::string_view kItem = "info/ScrollView/item";
  static constexpr std::string_view kItemName = "info/ScrollView/item/name";
  static constexpr std::string_view kItemModel = "info/ScrollView/item/model";
  static constexpr std::string_view kGrid = "info/ScrollView/Grid";
  static constexpr std::string_view kTip = "info/tipLabel";
  static constexpr std::array kWidgets = {kBg, kItem, kItemName, kItemModel, kGrid, kTip};

  // The heroes the picker offers, in the order they were obtained: owned and not in the party.
  static std::vector<int> Candidates(const GameData& data);

  // Opens the picker with the tap sound.
  void Open() override;
  void Awake(UIBehaviourBase* ui) override;
  // A listed hero was tapped: it goes into the party slot, and the picker closes.
  void SelectHero(engine::GameObject* item);
};
