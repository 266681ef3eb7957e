#pragma once

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The collection book (EUILogicType 52): a hero tab (the owned heroes first, marked, then the
// missing ones; a tap opens the hero's card) and a card tab (every slot and party card of the item
// table). Each tab is built once per screen object, on first show.
class TujianUI : public UIScreen<TujianUI, EUILogicType::TujianUI> {
 public:
  static constexpr std::string_view kClose = "B/info/Sprite2/Button";
  static constexpr std::string_view kHeroTab = "B/info/Sprite4/Button";
  static constexpr std::string_view kCardTab = "B/info/Sprite5/Button";
  static constexpr std::string_view kHeroView = "info/heroview";
  static constexpr std::string_view kHeroGrid = "info/heroview/Grid";
  static constexpr std::string_view kCardView = "info/cardview";
  static constexpr std::string_view kCardGrid = "info/cardview/Grid";
  static constexpr std::string_view kHeroItem = "info/heroitem";
  static constexpr std::string_view kHeroMarker = "info/heroitem/chuzhan";
  static constexpr std::string_view kHeroName = "info/heroitem/name";
  static constexpr std::string_view kHeroModel = "info/heroitem/model";
  static constexpr std::string_view kCardItem = "info/carditem";
  static constexpr std::string_view kCardIcon = "info/carditem/Sprite";
  static constexpr std::string_view kCardDesc = "info/carditem/desc1";
  static constexpr std::string_view kCardName = "info/carditem/name";
  static constexpr std::string_view kCardType = "info/carditem/type";
  static constexpr std::string_view kCardBg = "info/carditem/cardbg";
  static constexpr std::array kWidgets = {kClose,     kHeroTab,  kCardTab,    kHeroView, kHeroGrid, kCardView,
                                          kCardGrid,  kHeroItem, kHeroMarker, kHeroName, kHeroModel, kCardItem,
                                          kCardIcon,  kCardDesc, kCardName,   kCardType, kCardBg};


  bool bheroInit = false;
  bool bcardInit = false;

  void Awake(UIBehaviourBase* ui) override;
  void ShowHero();
  void ShowCard();
  // Opens the hero card of the id that names the tapped item.
  void ShowHeroinfo(engine::GameObject* item);
};
