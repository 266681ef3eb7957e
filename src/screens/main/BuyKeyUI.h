#pragma once

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The key dialog (EUILogicType 46): one or ten keys of a box for bones.
class BuyKeyUI : public UIScreen<BuyKeyUI, EUILogicType::BuyKeyUI> {
 public:
  // Widget paths below the screen root.
  static constexpr std::string_view kBg = "bg";
  static constexpr std::string_view kInfo = "info";
  static constexpr std::string_view kBuyOne = "info/b1";
  static constexpr std::string_view kBuyTen = "info/b2";
  static constexpr std::string_view kPriceOne = "info/b1/Label2";
  static constexpr std::string_view kPriceTen = "info/b2/Label2";
  static constexpr std::string_view kKeyOne = "info/Grid/1/Sprite";
  static constexpr std::string_view kKeyTen = "info/Grid/2/Sprite";
  static constexpr std::string_view kTitle = "info/title";
  static constexpr std::array kWidgets = {kBg, kBuyOne, kBuyTen, kPriceOne, kPriceTen, kKeyOne, kKeyTen, kTitle, kInfo};

  static constexpr std::array<int, 3> key1 = {300, 1000, 3000};
  static constexpr std::array<int, 3> key10 = {2700, 9000, 27000};

  int keyid = 1003;
  int temp = 0;

  // Whether the player's bones pay for the price (the label is white, else red).
  static bool CanPay(int bones, int price) { return bones >= price; }
  // The price index of a key (1003 to 1005 give 0 to 2), or -1 for any other item.
  static int PriceIndex(int key) { return key >= 1003 && key <= 1005 ? key - 1003 : -1; }

  // Stores the key and opens the dialog.
  using UILogicBase::Open;
  void Open(int id);
  void Awake(UIBehaviourBase* ui) override;
  void buyone(engine::GameObject* go);
  void buyten(engine::GameObject* go);
  void Close(engine::GameObject* go);

 private:
  void Buy(int price, int count);
  bool closing_ = false;
};
