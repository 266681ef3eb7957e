/*
 * Runs the shop column: it places the rows, opens video and diamond boxes, and trades diamonds for
 * gold or bones. Boxes are handed to OpenBoxUI, gold and bone packs are settled here after a
 * confirmation, and store products go out through Purchase and come back through ShopGrants to the
 * grant methods. Those methods change the save data first and touch widgets only after an IsBuilt
 * test, because a purchase can complete while the shop is not built. UpdtateBuyItem lays the rows
 * out again when a pack has been taken.
 */
#include "screens/main/BuyUI.h"

#include <memory>
#include <string>

#include "core/GameEventMgr.h"
#include "core/resources/AudioTools.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/save/HeroRules.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "screens/main/BoxDraw.h"
#include "screens/main/GetItemPopUI.h"
#include "screens/main/OpenBoxUI.h"
#include "screens/main/ShopWidgets.h"
#include "services/AdManager.h"
#include "services/PurchaseManager.h"
#include "ui/MessageBoxUI.h"
#include "ui/ScreenEvents.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILabelTimeUpDownCount.h"
#include "ui/UILogicManager.h"

using namespace ShopWidgets;

QUESSEL_SCREEN(BuyUI);

namespace {

// The shop's grants as the purchase manager calls them.
class ShopGrants final : public Purchase::PurchaseGrants {
 public:
  void BuyGemBack(int index) override { BuyUI::Instance().BuyGemBack(index); }
  void BuyHero8Back() override { BuyUI::Instance().BuyHero8Back(); }
  void BuyfirstBack() override { BuyUI::Instance().BuyfirstBack(); }
};

// The same id as BoxDraw::kPackHero, which keeps this hero out of the box draws; the two have to
// change together.
constexpr int kPackHero = 8;
constexpr int kPackHeroSkill = 43;

// The pack number of a tapped pack object (its name, 1 to 3), or 0.
int PackNumber(const engine::GameObject* go) {
  const int n = NameNumber(go);
  // The 0 stands for no pack, so callers can index the four-entry pack tables with any other
  // result.
  return n >= 1 && n <= 3 ? n : 0;
}

Purchase::PurchaseManager* Store() {
  // The grants are set before the manager is fetched, so a purchase started through it finds them
  // in place. The result can be null, and callers test for that.
  BuyUI::SetPurchaseGrants();
  return Purchase::PurchaseManager::GetInstance();
}

}  // namespace

// ShopGrants holds no state and forwards to the BuyUI instance, so setting a new one over the last
// changes nothing for a pending purchase.
void BuyUI::SetPurchaseGrants() { Purchase::PurchaseManager::SetGrants(std::make_shared<ShopGrants>()); }

// Computes positions from the three flags alone, without widgets. Unpaid with the hero pack still
// on offer, the rows sit at 537, 140, -256, -702 and -1085; once the hero pack is taken, the gold
// row moves up to -256 and the bone row to -639.
BuyUI::RowLayout BuyUI::Layout(bool paid, bool boughtFirst, bool heroPackTaken) {
  RowLayout rows;
  float y0 = 537;
  if (paid && !boughtFirst) {
    // The whole column starts lower to leave room for the first-purchase pack above it.
    y0 = 83;
    rows.firstPack = true;
  }
  rows.item2 = y0;
  rows.item3 = y0 - 397;
  // From here c is the position of the next free row. A visible row takes it and moves it down by
  // its own height, so a hidden row leaves no gap.
  float c = y0 - 793;
  if (!heroPackTaken) {
    rows.heroPack = true;
    rows.item4 = c;
    c = y0 - 1239;
  }
  if (paid) {
    rows.gemPacks = true;
    rows.item5 = c;
    c -= 383;
  }
  rows.item6 = c;
  rows.item7 = c - 383;
  return rows;
}

void BuyUI::Show() {
  if (!IsBuilt()) {
    Open();
  } else {
    SetShown(true);
  }
}

void BuyUI::Hide() { SetShown(false); }

void BuyUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kItem1Texture), [this](engine::GameObject* go) { buyItem1(go); });
  ui->AddClick(FindChild(kMovie1Button), [this](engine::GameObject* go) { Movie1Click(go); });
  ui->AddClick(FindChild(kMovie2Button), [this](engine::GameObject* go) { Movie2Click(go); });
  ui->AddClick(FindChild(kItem3Button), [this](engine::GameObject* go) { BuyHeroBox(go); });
  ui->AddClick(FindChild(kItem4Texture), [this](engine::GameObject* go) { BuyHero(go); });
  for (std::string_view gem : {kGem1, kGem2, kGem3}) ui->AddClick(FindChild(gem), [this](engine::GameObject* go) { BuyGem(go); });
  for (std::string_view gold : {kGold1, kGold2, kGold3}) ui->AddClick(FindChild(gold), [this](engine::GameObject* go) { BuyGold(go); });
  for (std::string_view bone : {kBone1, kBone2, kBone3}) ui->AddClick(FindChild(bone), [this](engine::GameObject* go) { Buybone(go); });
  for (int n = 1; n <= 3; ++n) {
    const std::string price = PackPriceText(n);
    // The path arrays count from 0 and the packs from 1, hence n - 1 here. Gold and bone pack n
    // share one diamond price.
    SetText(FindChild(std::array{kGold1Price, kGold2Price, kGold3Price}[static_cast<size_t>(n - 1)]), price);
    SetText(FindChild(std::array{kBone1Price, kBone2Price, kBone3Price}[static_cast<size_t>(n - 1)]), price);
  }
  UpdtateBuyItem();
  UpdateMovieBox();
  PressTip(kItem2Tip, kItem2TipInfo);
  PressTip(kItem3Tip, kItem3TipInfo);
  if (GameData::bPay) {
    Purchase::PurchaseManager* store = Store();
    // Without a store the three labels keep the text they have. The restore click asks for the
    // store again at each tap, so it does not depend on this result.
    if (store != nullptr) {
      SetText(FindChild(kGem1Price), store->PriceStr1);
      SetText(FindChild(kGem2Price), store->PriceStr2);
      SetText(FindChild(kGem3Price), store->PriceStr3);
    }
    ui->AddClick(FindChild(kRestore), [](engine::GameObject*) {
      if (Purchase::PurchaseManager* manager = Store()) manager->RestorePurchases();
    });
  }
  // The guide mark at the diamond box shows while the player has fewer than two heroes; BuyHeroBox
  // hides it once the box is opened.
  Display(FindChild(kItem3Guide), GameData::Instance().HeroDataList.size() < 2);
}

void BuyUI::PressTip(std::string_view tip, std::string_view info) {
  engine::GameObject* popup = FindChild(info);
  Display(popup, false);
  // The press handler keeps a Ref and asks it for the popup at each press, instead of holding the
  // raw pointer.
  engine::Ref<engine::GameObject> shown = popup;
  if (UIBehaviourBase* ui = uibase.Get()) {
    ui->AddPress(FindChild(tip), [shown](engine::GameObject*, bool pressed) { Display(shown.Get(), pressed); });
  }
}

void BuyUI::UpdtateBuyItem() {
  if (!IsBuilt()) return;
  const GameData& data = GameData::Instance();
  // The hero pack counts as taken when it was bought or when hero 8 is owned by another way, so
  // the shop does not offer a hero the player has.
  const RowLayout rows = Layout(GameData::bPay, data.bBuyfirst, data.bBuyHero || data.BHaveHero(kPackHero));
  Display(FindChild(kItem1), rows.firstPack);
  SetPosition(FindChild(kItem2), {0, rows.item2, 0});
  SetPosition(FindChild(kItem3), {0, rows.item3, 0});
  Display(FindChild(kItem4), rows.heroPack);
  // Layout leaves item4 at 0 for a hidden pack, so the position is applied only when the row
  // shows; the diamond packs below follow the same rule.
  if (rows.heroPack) {
    SetPosition(FindChild(kItem4), {0, rows.item4, 0});
    if (const std::shared_ptr<SkillConfig> skill = DataManager::Instance().GetSkillConfig(kPackHeroSkill)) {
      SetText(FindChild(kItem4Skill), skill->Name + ":\n" + skill->Describe);
    }
  }
  Display(FindChild(kItem5), rows.gemPacks);
  Display(FindChild(kRestore), rows.gemPacks);
  if (rows.gemPacks) SetPosition(FindChild(kItem5), {0, rows.item5, 0});
  SetPosition(FindChild(kItem6), {0, rows.item6, 0});
  SetPosition(FindChild(kItem7), {0, rows.item7, 0});
}

void BuyUI::UpdateMovieBox() {
  if (!IsBuilt()) return;
  const GameData& data = GameData::Instance();
  struct Row {
    int index;
    std::string_view row, time, ad;
  };
  for (const Row& r : {Row{1, kMovie1, kMovie1Time, kMovie1Ad}, Row{2, kMovie2, kMovie2Time, kMovie2Ad}}) {
    const int left = data.GetMovieBoxCDTime(r.index);
    // The sprite number is one above the row index: row 1 shows "box22" when ready and "box2"
    // while cooling.
    const std::string number = std::to_string(r.index + 1);
    engine::GameObject* time = FindChild(r.time);
    if (left <= 0) {
      SetSprite(FindChild(r.row), "box" + number + number);
      Display(time, false);
      Display(FindChild(r.ad), true);
    } else {
      SetSprite(FindChild(r.row), "box" + number);
      Display(time, true);
      if (time != nullptr) {
        if (auto* countdown = time->GetComponent<UILabelTimeUpDownCount>()) countdown->SetTimeDown(left);
      }
      Display(FindChild(r.ad), false);
    }
  }
  SetText(FindChild(kItem2TipLine1), Language::GetLanguage(10019));
  SetText(FindChild(kItem2TipLine2), Language::GetLanguage(10020));
}

void BuyUI::Movie1Click(engine::GameObject*) { MovieClick(1); }
void BuyUI::Movie2Click(engine::GameObject*) { MovieClick(2); }

void BuyUI::MovieClick(int index) {
  if (GameData::Instance().GetMovieBoxCDTime(index) > 0) {
    RedToast(Language::GetLanguage(Language::lengquezhong));
    return;
  }
  AdManager* ads = AdManager::Instance();
  if (ads == nullptr) return;
  // The reverse of BoxDraw::MovieIndex. Pay turns the box back into this index to start the
  // cool-down that is tested here, so the two mappings must agree.
  const int box = index == 2 ? BoxDraw::kBox3 : BoxDraw::kBox2;
  // The reward opens the box whether or not the shop is still shown; a box that started cooling
  // meanwhile (a second reward for the same box) is not opened again.
  ads->ShowAd([index, box] {
    // The callback captures two plain numbers and not the screen, so it can run after the shop is
    // gone. The cool-down is read again because the check at the tap may be long past.
    if (GameData::Instance().GetMovieBoxCDTime(index) > 0) {
      engine::Log::Warning("BuyUI: the video box " + std::to_string(index) + " is cooling; the reward opens nothing");
      return;
    }
    OpenBoxUI::Instance().Open(box, true, false);
  });
}

void BuyUI::BuyHeroBox(engine::GameObject*) {
  // This only checks the balance; the diamonds are taken by BoxDraw::Pay during the opening. The
  // price exists as a constant in both classes, and they must stay equal, or the check and the
  // charge would differ.
  if (GameData::Instance().GetDiamond() < kDiamondBoxPrice) {
    RedToast(Language::GetLanguage(Language::zhanshibuzu));
    return;
  }
  OpenBoxUI::Instance().Open(BoxDraw::kBox3, false, true);
  Display(FindChild(kItem3Guide), false);
}

void BuyUI::BuyHero(engine::GameObject*) {
  // The hero detail screen offers hero 8 for three videos (or the purchase in the paid variant).
  UILogicManager::OpenFor(EUILogicType::HeroInfoUI, kPackHero);
}

// Product numbers as used here: 0 to 2 are the diamond packs, 3 the hero pack and 4 the
// first-purchase pack. Without a store nothing happens.
void BuyUI::Purchase(int product) {
  if (Purchase::PurchaseManager* store = Store()) store->OnPurchase(product);
}

void BuyUI::buyItem1(engine::GameObject*) {
  if (GameData::bPay) Purchase(4);
}

void BuyUI::BuyHero8() { Purchase(3); }

void BuyUI::BuyGem(engine::GameObject* go) {
  const int n = PackNumber(go);
  // Packs are named from 1 but products count from 0, so the third pack is product 2.
  if (GameData::bPay && n > 0) Purchase(n - 1);
}

void BuyUI::BuyGold(engine::GameObject* go) {
  const int n = PackNumber(go);
  if (n == 0) return;
  // Turns the player away before the question is asked. Bone packs go straight to the
  // confirmation, where the balance is checked for both kinds.
  if (GameData::Instance().GetDiamond() < usegem[static_cast<size_t>(n)]) {
    RedToast(Language::GetLanguage(Language::zhanshibuzu));
    return;
  }
  ConfirmPack(go, n, false);
}

void BuyUI::Buybone(engine::GameObject* go) {
  const int n = PackNumber(go);
  if (n > 0) ConfirmPack(go, n, true);
}

std::string BuyUI::PackPriceText(int n) {
  if (n < 1 || n > 3) return "";
  return std::to_string(usegem[static_cast<size_t>(n)]) + Language::GetLanguage(Language::zuanshi);
}

// Bone pack 2, for example, names 1500 bones and 80 diamonds. A number outside 1 to 3 gives an
// empty text instead of reading past the tables.
std::string BuyUI::PackConfirmText(int n, bool bones) {
  if (n < 1 || n > 3) return "";
  const size_t i = static_cast<size_t>(n);
  return Language::goumai + std::to_string(bones ? bonenum[i] : goldnum[i]) +
         Language::GetLanguage(bones ? Language::gutou : Language::jinbi) + " (" + PackPriceText(n) + ")";
}

// Indexes the tables without a check, so n must already be 1 to 3, as PackNumber ensures for both
// callers.
void BuyUI::ConfirmPack(engine::GameObject* go, int n, bool bones) {
  const size_t i = static_cast<size_t>(n);
  const int amount = bones ? bonenum[i] : goldnum[i];
  engine::Ref<engine::GameObject> from = go;
  MessageBoxUI::Instance().OpenMassageConfim(
      PackConfirmText(n, bones),
      [this, i, n, bones, amount, from](bool ok) {
        if (!ok) return;
        GameData& data = GameData::Instance();
        // The balance is read at the confirmation: nothing is given for diamonds not held.
        if (data.GetDiamond() < usegem[i]) {
          RedToast(Language::GetLanguage(Language::zhanshibuzu));
          return;
        }
        data.UseDiamond(usegem[i]);
        if (bones) {
          data.AddBone(amount);
        } else {
          data.AddGold(amount);
        }
        // The trade is complete by now; only the flying icons need the shop's widgets. Pack 1
        // sends 13 icons, pack 3 sends 19.
        if (IsBuilt()) {
          FlyIcons(FindChild(kFlyer), bones ? "gutou" : "gold", 10 + 3 * n, from.Get(),
                   MainScreenObject(bones ? "TR/Panel/Button2" : "TR/Panel/Button1"));
        }
      });
}

void BuyUI::BuyfirstBack() {
  GameData& data = GameData::Instance();
  data.AddItem(BoxDraw::kBox3, 1);
  data.AddItem(BoxDraw::kBox3 + BoxDraw::kKeyOffset, 1);
  data.AddDiamond(500);
  data.AddGold(5000);
  // Set before Save, so the flag is stored together with the goods; it is also what makes Layout
  // drop the first-purchase row.
  data.bBuyfirst = true;
  data.Save();
  if (!IsBuilt()) return;
  AudioTools::PlaySound("ui_dianji_soundpkg", 1, 1);
  UpdtateBuyItem();
  GetItemPopUI::Instance().OpenBuy1();
}

void BuyUI::BuyHero8Back() {
  // When the grant reports false, neither the event nor any display follows.
  if (!HeroRules::GrantHero8(GameData::Instance())) return;
  // Sent before the IsBuilt test, so listeners learn of the hero even when the shop is not built.
  GameEventMgr::Instance().ExecuteEvent(ScreenEvents::HeroGained, kPackHero);
  if (!IsBuilt()) return;
  const std::shared_ptr<HeroConfig> hero = DataManager::Instance().GetHeroData(kPackHero);
  GreenToast(Language::GetLanguage(Language::huode) + " " + (hero != nullptr ? hero->Name : std::string()));
  UpdtateBuyItem();
  UILogicBase* heroDetail = UILogicManager::GetUILogic(EUILogicType::HeroInfoUI);
  // The purchase may have been started from the hero detail screen, which is closed if it is still
  // up.
  if (heroDetail != nullptr && heroDetail->IsBuilt()) heroDetail->CloseUI();
  engine::Transform* root = transform.Get();
  PlaceEffect(uibase.Get(), "ConfettiBlastRainbow_effectpkg", root != nullptr ? root->Parent() : nullptr,
              engine::Vector3{200, 200, 200}, {engine::Vector3{-150, 100, 0}, engine::Vector3{150, 100, 0}}, 4);
}

void BuyUI::BuyGemBack(int index) {
  if (index < 0 || index > 2) {
    engine::Log::Error("BuyUI: no diamond pack " + std::to_string(index));
    return;
  }
  GameData& data = GameData::Instance();
  // The index counts from 0 while entry 0 of the table is unused, hence the + 1: index 2 gives 680
  // diamonds.
  data.AddDiamond(buygem[static_cast<size_t>(index) + 1]);
  data.Save();
  if (!IsBuilt()) return;
  // The icons start from the pack's own object, whose name is again index + 1; index 0 to 2 send
  // 10, 13 or 16 of them.
  FlyIcons(FindChild(kFlyer), "diamond", 10 + 3 * index, FindChild("info/item5/Grid/" + std::to_string(index + 1)),
           MainScreenObject("TR/Panel/Button"));
}

void BuyUI::Close(engine::GameObject*) { CloseUI(); }
