#pragma once

#include <any>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The bag, tab 4 of the main screen (EUILogicType 36): a grid of the cards that are not worn and
// three rows with the boxes and keys held; a box with its key opens there, keys are bought there.
class PackageUI : public UIScreen<PackageUI, EUILogicType::PackageUI> {
 public:
  // Widget paths below the screen root.
  static constexpr std::string_view kCardItem = "info/carditem";
  static constexpr std::string_view kCardSprite = "info/carditem/Sprite";
  static constexpr std::string_view kCardStars = "info/carditem/Grid";
  static constexpr std::string_view kCardStar1 = "info/carditem/Grid/1";
  static constexpr std::string_view kCardStar2 = "info/carditem/Grid/2";
  static constexpr std::string_view kCardStar3 = "info/carditem/Grid/3";
  static constexpr std::string_view kCardLevel = "info/carditem/up";
  static constexpr std::string_view kCardGrid = "info/ScrollView/info";
  static constexpr std::string_view kBoxRows = "info/box";  // + "/" + the box number 1 to 3
  static constexpr std::string_view kBox1 = "info/box/1";
  static constexpr std::string_view kBox2 = "info/box/2";
  static constexpr std::string_view kBox3 = "info/box/3";
  static constexpr std::array<std::string_view, 5> kBoxRowParts = {"num1", "num2", "open", "box", "Button"};
  static constexpr std::string_view kDecompose = "info/fenjie";
  static constexpr std::string_view kSort = "info/zhengli";
  static constexpr std::string_view kTip = "info/tip";
  static constexpr std::string_view kTipInfo = "tipinfo";
  static constexpr std::string_view kTipLabel = "tipinfo/1/3";
  static constexpr std::string_view kLabel = "info/Label";
  static constexpr std::array kWidgets = {kCardItem, kCardSprite, kCardStars, kCardStar1, kCardStar2, kCardStar3,
                                          kCardLevel, kCardGrid, kBox1, kBox2, kBox3, kDecompose, kSort, kTip,
                                          kTipInfo, kTipLabel, kLabel};

  // One box row: box i is item 999 + i, its key 1002 + i.
  struct BoxRow {
    std::string name;    // "box name:count"
    std::string keys;    // the key count
    bool open = false;   // a box and its key are held
    std::string sprite;  // "box" + i, twice when it can be opened
  };
  static BoxRow BoxRowFor(int i, int boxes, int keys, const std::string& boxName);

  // The pooled card entries: grown, never shrunk, while the screen lives.
  std::vector<engine::Ref<engine::GameObject>> objpool;

  // Builds the screen when it does not exist, else shows and refreshes it; Hide hides it.
  void Show() override;
  void Hide() override;
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
  // Rebuilds the card grid; nothing when the screen is not built.
  void InitPackageItem();
  // The card-list-changed event (a level-up or decompose of a card opened from the bag).
  void CardListChanged(const std::any&);
  // Refreshes the three box rows; nothing when the screen is not built.
  void updateBoxAndKey();
  void InitBoxClick();
  void openBox(engine::GameObject* go);
  void buyKey(engine::GameObject* go);
  void cardItemClick(engine::GameObject* go);

  // The row a tapped box picture or key button belongs to (its parent's name, 1 to 3), or 0.
  static int RowOf(const engine::GameObject* go);
};
