#pragma once

#include "ui/EUILogicType.h"
#include "ui/ScreenTable.h"
#include "ui/UILogicBase.h"

// The base of every screen logic class: a screen is one row of the screen table (ui/ScreenRows.h)
// plus its class,
//
//   class ShopUI : public UIScreen<ShopUI, EUILogicType::ShopUI> {
//    public:
//     static constexpr std::string_view kClose = "B/close";      // widget paths, written once
//     static constexpr std::array kWidgets = {kClose};            // what the asset lint checks
//     void Awake(UIBehaviourBase* ui) override;                   // finds kClose, binds it
//   };
//
// and one line in its .cpp, QUESSEL_SCREEN(ShopUI), that hands the table its Instance and its
// kWidgets. The base supplies Instance (made on the first read, never destroyed) and, through
// UILogicBase, Open (the screen on the layer of its row).
template <class Self, EUILogicType Type>
class UIScreen : public UILogicBase {
 public:
  static constexpr EUILogicType kType = Type;

  static Self& Instance() {
    static Self* const instance = new Self();  // lives to the end of the process
    return *instance;
  }

  EUILogicType LogicType() const override { return Type; }
};
