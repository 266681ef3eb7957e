#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "data/save/HeroData.h"
#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// A talent screen shell (EUILogicType 33) for a hero of the legacy slot data. No flow of the game
// opens it: it fades and slides in, and Close fades it out and closes it.
class HeroTalentUI : public UIScreen<HeroTalentUI, EUILogicType::HeroTalentUI> {
 public:
  static constexpr std::string_view kPanel = "B/info";
  static constexpr std::array kWidgets = {kPanel};

  int heroID = 0;
  std::shared_ptr<HeroData> herodata;

  using UILogicBase::Open;
  void Open(int id);
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
  void Close(engine::GameObject* obj);
};
