#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The shop, tab 1 of the main screen (EUILogicType 40): one column of rows (the first-purchase
// pack, the two video boxes with their cool-downs, the 300-diamond box, the hero-8 pack, the
// diamond packs, the gold packs and the bone packs). Opened by its type on its own as well. It
// holds the grants a completed store purchase calls (PurchaseGrants); they are made whether or
// not the screen is built, and touch its widgets only when it is.
class BuyUI : public UIScreen<BuyUI, EUILogicType::BuyUI> {
 public:
  // Widget paths below the screen root.
  static constexpr std::string_view kItem1 = "info/item1";
  static constexpr std::string_view kItem1Texture = "info/item1/Texture";
  static constexpr std::string_view kItem2 = "info/item2";
  static constexpr std::string_view kMovie1 = "info/item2/1";
  static constexpr std::string_view kMovie1Button = "info/item2/1/Button";
  static constexpr std::string_view kMovie1Time = "info/item2/1/Button/time";
  static constexpr std::string_view kMovie1Ad = "info/item2/1/Button/ad";
  static constexpr std::string_view kMovie2 = "info/item2/2";
  static constexpr std::string_view kMovie2Button = "info/item2/2/Button";
  static constexpr std::string_view kMovie2Time = "info/item2/2/Button/time";
  static constexpr std::string_view kMovie2Ad = "info/item2/2/Button/ad";
  static constexpr std::string_view kItem2Tip = "info/item2/tip";
  static constexpr std::string_view kItem2TipInfo = "info/item2/tipinfo";
  static constexpr std::string_view kItem2TipLine1 = "info/item2/tipinfo/1/2";
  static constexpr std::string_view kItem2TipLine2 = "info/item2/tipinfo/1/3";
  static constexpr std::string_view kItem3 = "info/item3";
  static constexpr std::string_view kItem3Button = "info/item3/1/Button";
  static constexpr std::string_view kItem3Tip = "info/item3/tip";
  static constexpr std::string_view kItem3TipInfo = "info/item3/tipinfo";
  static constexpr std::string_view kItem3Guide = "info/item3/guild";
  static constexpr std::string_view kItem4 = "info/item4";
  static constexpr std::string_view kItem4Texture = "info/item4/Texture";
  static constexpr std::string_view kItem4Skill = "info/item4/teamskill/desc";
  static constexpr std::string_view kItem5 = "info/item5";
  static constexpr std::string_view kGem1 = "info/item5/Grid/1";
  static constexpr std::string_view kGem2 = "info/item5/Grid/2";
  static constexpr std::string_view kGem3 = "info/item5/Grid/3";
  static constexpr std::string_view kGem1Price = "info/item5/Grid/1/Labels";
  static constexpr std::string_view kGem2Price = "info/item5/Grid/2/Labels";
  static constexpr std::string_view kGem3Price = "info/item5/Grid/3/Labels";
  static constexpr std::string_view kItem6 = "info/item6";
  static constexpr std::string_view kGold1 = "info/item6/Grid/1";
  static constexpr std::string_view kGold2 = "info/item6/Grid/2";
  static constexpr std::string_view kGold3 = "info/item6/Grid/3";
  static constexpr std::string_view kItem7 = "info/item7";
  static constexpr std::string_view kBone1 = "info/item7/Grid/1";
  static constexpr std::string_view kBone2 = "info/item7/Grid/2";
  static constexpr std::string_view kBone3 = "info/item7/Grid/3";
  static constexpr std::string_view kRestore = "info/item7/Button";
  // The diamond price of each gold and bone pack.
  static constexpr std::string_view kGold1Price = "info/item6/Grid/1/price";
  static constexpr std::string_view kGold2Price = "info/item6/Grid/2/price";
  static constexpr std::string_view kGold3Price = "info/item6/Grid/3/price";
  static constexpr std::string_view kBone1Price = "info/item7/Grid/1/price";
  static constexpr std::string_view kBone2Price = "info/item7/Grid/2/price";
  static constexpr std::string_view kBone3Price = "info/item7/Grid/3/price";
  // The currency collect component, with the icon children "gold", "gutou" and "diamond".
  static constexpr std::string_view kFlyer = "flyer";
  static constexpr std::array kWidgets = {
      kItem1,     kItem1Texture, kItem2,        kMovie1,       kMovie1Button, kMovie1Time,  kMovie1Ad,
      kMovie2,    kMovie2Button, kMovie2Time,   kMovie2Ad,     kItem2Tip,     kItem2TipInfo, kItem2TipLine1,
      kItem2TipLine2, kItem3,    kItem3Button,  kItem3Tip,     kItem3TipInfo, kItem3Guide,  kItem4,
      kItem4Texture, kItem4Skill, kItem5,       kGem1,         kGem2,         kGem3,        kGem1Price,
      kGem2Price, kGem3Price,    kItem6,        kGold1,        kGold2,        kGold3,       kItem7,
      kBone1,     kBone2,        kBone3,        kRestore,      kFlyer,        kGold1Price,  kGold2Price,
      kGold3Price, kBone1Price,  kBone2Price,   kBone3Price};

  // Entry 0 of each is not read: the packs are numbered 1 to 3 by their objects' names.
  static constexpr std::array<int, 4> buygem = {0, 160, 330, 680};
  static constexpr std::array<int, 4> usegem = {0, 30, 80, 200};
  static constexpr std::array<int, 4> goldnum = {0, 2700, 7300, 18500};
  static constexpr std::array<int, 4> bonenum = {0, 500, 1500, 5500};
  static constexpr int kDiamondBoxPrice = 300;

  // The price label of gold or bone pack n (1 to 3): its diamonds ("30钻石").
  static std::string PackPriceText(int n);
  // The confirmation of gold or bone pack n: what it gives and what it costs ("购买2700金币 (30钻石)").
  static std::string PackConfirmText(int n, bool bones);

  // The rows' vertical positions (UpdtateBuyItem): the video boxes, the diamond box, the hero-8
  // pack (0 when hidden), the diamond packs (0 when hidden), the gold packs and the bone packs.
  struct RowLayout {
    bool firstPack = false;
    float item2 = 0, item3 = 0;
    bool heroPack = false;
    float item4 = 0;
    bool gemPacks = false;
    float item5 = 0, item6 = 0, item7 = 0;
  };
  static RowLayout Layout(bool paid, bool boughtFirst, bool heroPackTaken);

  // Builds the screen when it does not exist, else shows it; Hide hides it.
  void Show() override;
  void Hide() override;
  void Awake(UIBehaviourBase* ui) override;
  void UpdtateBuyItem();
  void UpdateMovieBox();

  void buyItem1(engine::GameObject* go);
  void Movie1Click(engine::GameObject* go);
  void Movie2Click(engine::GameObject* go);
  void BuyHeroBox(engine::GameObject* go);
  void BuyHero(engine::GameObject* go);
  void BuyGem(engine::GameObject* go);
  void BuyGold(engine::GameObject* go);
  void Buybone(engine::GameObject* go);

  // The grants of the store purchases.
  void BuyfirstBack();
  void BuyHero8Back();
  void BuyGemBack(int index);
  // Starts the purchase of the hero-8 pack (paid variant).
  void BuyHero8();
  void Close(engine::GameObject* go);

  // Hands the grants above to the purchase manager (once per process).
  static void SetPurchaseGrants();

 private:
  void MovieClick(int index);
  // The confirm box of gold pack (or bone pack) n; on confirmation the diamonds buy it.
  void ConfirmPack(engine::GameObject* go, int n, bool bones);
  void Purchase(int product);
  void PressTip(std::string_view tip, std::string_view info);
};
