#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/save/RewardItem.h"
#include "engine/core/GameObject.h"
#include "screens/main/BoxDraw.h"
#include "ui/UIScreen.h"

// The box opening screen (EUILogicType 45): its set-up pays for the box, draws the rewards
// (BoxDraw), grants them and saves, all before the first tap; then each tap on the backdrop
// reveals the next reward, one more tap settles the grid and a last one closes the screen.
class OpenBoxUI : public UIScreen<OpenBoxUI, EUILogicType::OpenBoxUI> {
 public:
  // Widget paths below the screen root.
  static constexpr std::string_view kBg = "bg";
  static constexpr std::string_view kBox = "info/box";
  static constexpr std::string_view kBoxSprite = "info/box/boxsprite";
  static constexpr std::string_view kBoxEffect = "info/box/effect";
  static constexpr std::string_view kTipLabel = "info/tipLabel";
  static constexpr std::string_view kNum = "info/num";
  static constexpr std::string_view kNumLabel = "info/num/Label";
  static constexpr std::string_view kGrid = "info/itemparent/Grid";
  static constexpr std::string_view kItem = "info/item";
  static constexpr std::string_view kItemIcon = "info/item/icon/Sprite";
  static constexpr std::string_view kItemStars = "info/item/Grid";
  static constexpr std::string_view kItemStar1 = "info/item/Grid/1";
  static constexpr std::string_view kItemStar2 = "info/item/Grid/2";
  static constexpr std::string_view kItemStar3 = "info/item/Grid/3";
  static constexpr std::string_view kItemName = "info/item/name";
  static constexpr std::string_view kItemBg = "info/item/bg";
  static constexpr std::string_view kItemEffect = "info/item/effect";
  static constexpr std::string_view kHero = "info/hero";
  static constexpr std::string_view kHeroName = "info/hero/name";
  static constexpr std::string_view kHeroTexture = "info/hero/Texture";
  static constexpr std::string_view kHeroModel = "info/hero/model";
  static constexpr std::array kWidgets = {kBg,       kBox,       kBoxSprite, kBoxEffect, kTipLabel,   kNum,
                                          kNumLabel, kGrid,      kItem,      kItemIcon,  kItemStars,  kItemStar1,
                                          kItemStar2, kItemStar3, kItemName, kItemBg,    kItemEffect, kHero,
                                          kHeroName, kHeroTexture, kHeroModel};

  // Reveal states.
  static constexpr int kClosed = 0, kReady = 1, kMoving = 2, kAllShown = 5, kClosing = 6;
  // Horizontal step between two shown rewards.
  static constexpr float kStep = 175;

  int boxid = BoxDraw::kBox1;
  bool bMoviemodel = false;
  bool bzuanshi = false;
  int boxState = kReady;
  int itemnum = 0;
  std::vector<engine::Ref<engine::GameObject>> itemlist;
  std::vector<RewardItem> rewardList;

  // Stores the box and how it is paid, then opens the screen. The callers have checked that the
  // player can pay.
  using UILogicBase::Open;
  void Open(int id, bool bmovie, bool _bzuanshi);
  void Awake(UIBehaviourBase* ui) override;
  // Pays, draws, grants and saves.
  void OpenItem();
  int GetCard(int type);
  int GetCard();
  int GetHeroID();
  // The tap on the backdrop.
  void BoxClick(engine::GameObject* go);
  void BoxEffect();

  // The grid's final scale for a number of rewards: 1 up to 4, then 0.85, 0.75, 0.65, and 0.6
  // from 8 on.
  static float GridScale(int rewards);
  // The box picture: "box" + the box number (id less 999), twice when closed ("box33"), followed
  // by "open" when opened.
  static std::string BoxSprite(int boxid, bool opened);

 private:
  engine::GameObject* ShowReward(const RewardItem& reward);
  void FillItem(engine::GameObject* entry, const RewardItem& reward) const;
  void FillHero(engine::GameObject* entry, const RewardItem& reward);
  void ShowHidden();
};
