#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The activity hub's info tip (EUILogicType 54): tip 1 explains the arena, tip 2 the boss
// challenge; any other index shows an empty pop-up. A tap on the backdrop closes it.
class InfoTipUI : public UIScreen<InfoTipUI, EUILogicType::InfoTipUI> {
 public:
  static constexpr std::string_view kBackdrop = "bg";
  static constexpr std::string_view kInfo = "info";
  static constexpr std::string_view kArenaText = "info/des1";
  static constexpr std::string_view kBossText = "info/des2";
  static constexpr std::array kWidgets = {kBackdrop, kInfo, kArenaText, kBossText};
  static constexpr int kArenaTip = 1, kBossTip = 2;
  static constexpr int kArenaTextId = 10120, kBossTextId = 10121;
  static constexpr float kCloseSeconds = 0.11f;

  // The arena tip's text as shown: every "100" reads "150".
  static std::string ArenaText(std::string text);

  int tipindex = 1;

  using UILogicBase::Open;
  // Stores the tip and opens the pop-up.
  void Open(int index);
  void Awake(UIBehaviourBase* ui) override;
  // Shrinks the tip, hides the backdrop and closes 0.11 s later.
  void close(engine::GameObject* tapped);
};
