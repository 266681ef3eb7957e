/*
 * Sells one or ten keys for bones and closes after a successful purchase. Open stores the key id,
 * Awake turns it into the price index temp and fills the labels, and the two buttons lead through
 * Buy, which checks the balance again before it takes anything. A temp of -1 marks an item that is
 * no key and disables both buttons, while closing_ blocks further purchases once the dialog is on
 * its way out.
 */
#include "screens/main/BuyKeyUI.h"

#include <string>

#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "screens/main/PackageUI.h"
#include "screens/main/ShopWidgets.h"
#include "ui/UIBehaviourBase.h"

using namespace ShopWidgets;

QUESSEL_SCREEN(BuyKeyUI);

namespace {
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
}  // namespace

void BuyKeyUI::Open(int id) {
  // Stored before the base Open, since Awake derives prices, sprites and title from it.
  keyid = id;
  UILogicBase::Open();
}

void BuyKeyUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  // An earlier Close leaves this true; without the reset a reopened dialog would ignore both
  // purchases and closing.
  closing_ = false;
  ui->AddClick(FindChild(kBg), [this](engine::GameObject* go) { Close(go); });
  ui->AddClick(FindChild(kBuyOne), [this](engine::GameObject* go) { buyone(go); });
  ui->AddClick(FindChild(kBuyTen), [this](engine::GameObject* go) { buyten(go); });
  // The clicks are wired before this check, so a dialog opened for a wrong id can still be closed
  // by its background.
  temp = PriceIndex(keyid);
  if (temp < 0) {
    engine::Log::Error("BuyKeyUI: " + std::to_string(keyid) + " is no key; the dialog sells nothing");
    return;
  }
  const int bones = GameData::Instance().GetBone();
  const size_t i = static_cast<size_t>(temp);
  SetText(FindChild(kPriceOne), std::to_string(key1[i]));
  SetColor(FindChild(kPriceOne), CanPay(bones, key1[i]) ? kWhite : kRed);
  SetText(FindChild(kPriceTen), std::to_string(key10[i]));
  SetColor(FindChild(kPriceTen), CanPay(bones, key10[i]) ? kWhite : kRed);
  // Key 1004 has index 1 and so the sprite "key22".
  const std::string sprite = "key" + std::to_string(temp + 1) + std::to_string(temp + 1);
  SetSprite(FindChild(kKeyOne), sprite);
  SetSprite(FindChild(kKeyTen), sprite);
  if (const std::shared_ptr<ItemConfig> item = DataManager::Instance().GetItemConfig(keyid)) SetText(FindChild(kTitle), item->Name);
}

void BuyKeyUI::buyone(engine::GameObject*) {
  if (temp >= 0) Buy(key1[static_cast<size_t>(temp)], 1);
}

void BuyKeyUI::buyten(engine::GameObject*) {
  // Ten keys cost as much as nine single ones, for example 2700 against 300 each.
  if (temp >= 0) Buy(key10[static_cast<size_t>(temp)], 10);
}

void BuyKeyUI::Buy(int price, int count) {
  if (closing_) return;  // a purchase already closes the dialog
  GameData& data = GameData::Instance();
  // The balance is read afresh, as the label colours show only what it was in Awake. On a refusal
  // the dialog stays open.
  if (!CanPay(data.GetBone(), price)) {
    RedToast(Language::GetLanguage(Language::gutoubuzu));
    return;
  }
  data.UseBone(price);
  data.AddItem(keyid, count);
  PackageUI::Instance().updateBoxAndKey();
  Close(nullptr);
}

void BuyKeyUI::Close(engine::GameObject*) {
  if (closing_) return;
  // Set before the closing starts, so a second tap cannot start it again or buy in the meantime.
  closing_ = true;
  ShrinkAndClose(*this, FindChild(kInfo));
}
