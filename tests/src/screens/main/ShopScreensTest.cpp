#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "PrefAtSave.h"
#include "UiFixture.h"
#include "battle/base/BattleFuncion.h"
#include "core/GameEventMgr.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/config/ThriftSerialize.h"
#include "data/save/GameClock.h"
#include "engine/ui/CurrencyFlyer.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Label.h"
#include "screens/heroes/CardInfoUI.h"
#include "screens/heroes/FenjieUI.h"
#include "screens/heroes/HeroInfoUI.h"
#include "screens/heroes/TeamUI.h"
#include "screens/main/BoxDraw.h"
#include "screens/main/BuyUI.h"
#include "screens/main/OpenBoxUI.h"
#include "screens/main/OpenGiftUI.h"
#include "screens/main/PackageUI.h"
#include "screens/main/ShopUI.h"
#include "ui/ScreenEvents.h"
#include "ui/UILogicManager.h"

namespace {

// The shop's screens on the booted game (shipped tables and templates).
class ShopScreensTest : public UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    GameClock::SetNow(200000);
    // The agreement dialog of a first start covers the screens: it is answered.
    panels().ClosePanel("XieyiUI");
    bed.run(0.5);
  }
  void TearDown() override { GameClock::SetNow(std::nullopt); }

  engine::GameObject* Built(const std::string& screen) {
    for (int i = 0; i < 20 && Screen(screen) == nullptr; ++i) bed.step();
    bed.step();
    return Screen(screen);
  }
  std::string At(const std::string& path) { return std::string(kLayer) + path; }
  bool Shown(const std::string& path) { return bed.active(At(path)); }
  bool Toasted(int textId) {
    const std::vector<std::string> toasts = ToastTexts();
    return std::find(toasts.begin(), toasts.end(), Language::GetLanguage(textId)) != toasts.end();
  }
  bool Saved() { return FileUtils::FileExists(FilePath::GetDataFilePath(GameData::FileName)); }
  GameData& data() { return GameData::Instance(); }
};

TEST_F(ShopScreensTest, GoldPacksCheckFirstAndBonePacksAskFirst) {
  data().AddDiamond(29);
  BuyUI::Instance().Show();
  ASSERT_NE(Built("BuyUI"), nullptr);
  // The pack rows lie below the shop's window (the player scrolls to them): their handlers are
  // called on the pack objects. 29 diamonds: the first gold pack refuses at once, no confirm box.
  BuyUI::Instance().BuyGold(bed.find(At("BuyUI/info/item6/Grid/1")));
  bed.step();
  EXPECT_TRUE(Toasted(Language::zhanshibuzu));
  EXPECT_EQ(Screen("MessageBoxUI"), nullptr);
  // The first bone pack asks, and refuses after the confirmation.
  BuyUI::Instance().Buybone(bed.find(At("BuyUI/info/item7/Grid/1")));
  ASSERT_NE(Built("MessageBoxUI"), nullptr);
  // The confirmation says what the pack gives and what it costs; the row shows the price too.
  EXPECT_EQ(bed.text(At("MessageBoxUI/infoLabel")), "购买500" + Language::GetLanguage(Language::gutou) + " (30" +
                                                        Language::GetLanguage(Language::zuanshi) + ")");
  for (int n = 1; n <= 3; ++n) {
    const std::string price = std::to_string(BuyUI::usegem[static_cast<size_t>(n)]) + "钻石";
    EXPECT_EQ(bed.text(At("BuyUI/info/item6/Grid/" + std::to_string(n) + "/price")), price) << n;
    EXPECT_EQ(bed.text(At("BuyUI/info/item7/Grid/" + std::to_string(n) + "/price")), price) << n;
  }
  ASSERT_TRUE(bed.tap(At("MessageBoxUI/ButtonConfim/Button")));
  bed.run(0.5);
  EXPECT_EQ(data().GetBone(), 0);
  EXPECT_EQ(data().GetDiamond(), 29);
  // The third gold pack: 200 diamonds for 18500 gold and 19 icons; nothing is saved.
  data().AddDiamond(171);
  BuyUI::Instance().BuyGold(bed.find(At("BuyUI/info/item6/Grid/3")));
  ASSERT_NE(Built("MessageBoxUI"), nullptr);
  ASSERT_TRUE(bed.tap(At("MessageBoxUI/ButtonConfim/Button")));
  bed.step();
  EXPECT_EQ(data().GetDiamond(), 0);
  EXPECT_EQ(data().GetGold(), 18500);
  EXPECT_EQ(bed.find(At("BuyUI/flyer"))->GetComponent<engine::ui::CurrencyFlyer>()->LiveCount(), 19);
  EXPECT_FALSE(Saved());
}

TEST_F(ShopScreensTest, TheHeroPackGrantIsMadeOnceAndItsRowGoes) {
  BuyUI::Instance().Show();
  ASSERT_NE(Built("BuyUI"), nullptr);
  EXPECT_TRUE(Shown("BuyUI/info/item4"));
  EXPECT_EQ(bed.find(At("BuyUI/info/item6"))->GetTransform()->LocalPosition().y, -702);
  BuyUI::Instance().BuyHero8Back();
  EXPECT_TRUE(data().BHaveHero(8));
  EXPECT_TRUE(data().bBuyHero);
  EXPECT_TRUE(Saved());
  EXPECT_FALSE(bed.active(At("BuyUI/info/item4")));
  EXPECT_EQ(bed.find(At("BuyUI/info/item6"))->GetTransform()->LocalPosition().y, -256);
  const std::string once = data().SaveBytes();
  BuyUI::Instance().BuyHero8Back();  // a restored purchase
  EXPECT_EQ(data().SaveBytes(), once);
}

// The hero detail's third hero-8 video grants through the shop's grant: the hero saved as bought,
// the gain toast, the shop laid out without the hero-8 row, the detail closed.
TEST_F(ShopScreensTest, TheThirdHeroEightVideoGrantsThroughTheShop) {
  BuyUI::Instance().Show();
  ASSERT_NE(Built("BuyUI"), nullptr);
  HeroInfoUI::Instance().Open(8);
  ASSERT_NE(Built("HeroInfoUI"), nullptr);
  for (int video = 1; video <= 3; ++video) HeroInfoUI::Instance().ShowHero8Back();
  bed.step();
  EXPECT_TRUE(data().BHaveHero(8));
  EXPECT_TRUE(data().bBuyHero);
  EXPECT_TRUE(Saved());
  EXPECT_FALSE(bed.active(At("BuyUI/info/item4")));
  EXPECT_EQ(bed.find(At("BuyUI/info/item6"))->GetTransform()->LocalPosition().y, -256);
  const std::vector<std::string> toasts = ToastTexts();
  const std::string gain = Language::GetLanguage(Language::huode) + " " + DataManager::Instance().GetHeroData(8)->Name;
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), gain), toasts.end());
  bed.run(1);
  EXPECT_EQ(Screen("HeroInfoUI"), nullptr);
}

// The shop's screens reach the hero screens through the registry and the screens' events: a hero
// the shop grants joins the party screen's list, also after that screen was built again.
TEST_F(ShopScreensTest, AHeroTheShopGrantsJoinsThePartyScreensList) {
  const auto listed = [&](int id) {
    engine::GameObject* item = bed.find(At("TeamUI/info2/ScrollView/Grid/" + std::to_string(id)));
    return item != nullptr && !item->IsDoomed();
  };
  TeamUI::Instance().Show();
  ASSERT_NE(Built("TeamUI"), nullptr);
  ASSERT_FALSE(listed(8));
  BuyUI::Instance().Show();
  ASSERT_NE(Built("BuyUI"), nullptr);
  BuyUI::Instance().BuyHero8Back();
  EXPECT_TRUE(listed(8));

  panels().ClosePanel("TeamUI");
  bed.run(0.5);
  ASSERT_EQ(Screen("TeamUI"), nullptr);
  data().AddHero(9);  // meanwhile: the next build lists it from the data
  TeamUI::Instance().Show();
  ASSERT_NE(Built("TeamUI"), nullptr);
  EXPECT_TRUE(listed(9));
  data().AddHero(10);
  GameEventMgr::Instance().ExecuteEvent(ScreenEvents::HeroGained, 10);
  EXPECT_TRUE(listed(10)) << "the rebuilt screen handles it";
}

TEST_F(ShopScreensTest, AScreenOpensOnARecordThroughTheRegistryOnlyWhenItShowsOne) {
  data().AddItem(19, 1);
  const int uid = data().CardList.back()->UID;
  UILogicManager::OpenFor(EUILogicType::CardInfoUI, uid);
  ASSERT_NE(Built("CardInfoUI"), nullptr);
  EXPECT_EQ(CardInfoUI::Instance().CardUID, uid);
  EXPECT_EQ(CardInfoUI::Instance().herodata, nullptr);  // a card from the bag

  UILogicManager::OpenFor(EUILogicType::HeroInfoUI, 2);
  ASSERT_NE(Built("HeroInfoUI"), nullptr);
  EXPECT_EQ(HeroInfoUI::Instance().heroID, 2);

  UILogicManager::OpenFor(EUILogicType::GameSetUI, 3);
  EXPECT_EQ(Built("GameSetUI"), nullptr);
  EXPECT_TRUE(bed.log().Contains("GameSetUI opens on no record (3)"));
}

TEST_F(ShopScreensTest, StoreGrantsWorkWithoutTheShopAndRefuseAnUnknownPack) {
  ASSERT_EQ(Screen("BuyUI"), nullptr);
  BuyUI::Instance().BuyGemBack(1);
  EXPECT_EQ(data().GetDiamond(), 330);
  EXPECT_TRUE(Saved());
  BuyUI::Instance().BuyGemBack(3);
  BuyUI::Instance().BuyGemBack(-1);
  EXPECT_EQ(data().GetDiamond(), 330);
  BuyUI::Instance().BuyfirstBack();
  EXPECT_EQ(data().GetDiamond(), 830);
  EXPECT_EQ(data().GetGold(), 5000);
  EXPECT_EQ(data().GetItemNum(1002), 2);
  EXPECT_EQ(data().GetItemNum(1005), 1);
  EXPECT_TRUE(data().bBuyfirst);
}

TEST_F(ShopScreensTest, ACoolingVideoBoxOnlySaysSo) {
  data().SetMovieBoxCDTime(1);
  BuyUI::Instance().Show();
  ASSERT_NE(Built("BuyUI"), nullptr);
  EXPECT_TRUE(Shown("BuyUI/info/item2/1/Button/time"));
  EXPECT_FALSE(bed.active(At("BuyUI/info/item2/1/Button/ad")));
  EXPECT_TRUE(Shown("BuyUI/info/item2/2/Button/ad"));
  ASSERT_TRUE(bed.tap(At("BuyUI/info/item2/1/Button")));
  bed.step();
  EXPECT_TRUE(Toasted(Language::lengquezhong));
  EXPECT_EQ(Screen("OpenBoxUI"), nullptr);
}

TEST_F(ShopScreensTest, TheDiamondBoxTakesThreeHundredDiamonds) {
  data().AddDiamond(299);
  BuyUI::Instance().Show();
  ASSERT_NE(Built("BuyUI"), nullptr);
  ASSERT_TRUE(bed.tap(At("BuyUI/info/item3/1/Button")));
  bed.step();
  EXPECT_TRUE(Toasted(Language::zhanshibuzu));
  EXPECT_EQ(Screen("OpenBoxUI"), nullptr);
  EXPECT_EQ(data().GetDiamond(), 299);
  data().AddDiamond(1);
  const size_t heroes = data().HeroDataList.size();
  ASSERT_TRUE(bed.tap(At("BuyUI/info/item3/1/Button")));
  ASSERT_NE(Built("OpenBoxUI"), nullptr);
  EXPECT_EQ(data().GetDiamond(), 0);
  EXPECT_EQ(data().HeroDataList.size(), heroes + 1);  // a player of six or fewer heroes gets one
  EXPECT_FALSE(bed.active(At("BuyUI/info/item3/guild")));
  EXPECT_TRUE(Saved());
}

// Box 1001's one-time card is granted and saved before its preference marks it given: a stop
// between the two writes never loses it.
TEST_F(ShopScreensTest, TheOneTimeCardOfBoxTwoIsSavedBeforeItIsMarkedGiven) {
  bool given = false;
  for (int seed = 1; seed <= 40 && !given; ++seed) {
    engine::PlayerPrefs::DeleteKey(BoxDraw::kOneTimePref);
    data().AddItem(BoxDraw::kBox2, 1);
    data().AddItem(BoxDraw::kBox2 + BoxDraw::kKeyOffset, 1);
    auto held = [this] {
      return std::count_if(data().CardList.begin(), data().CardList.end(),
                           [](const auto& card) { return card->ID == BoxDraw::kOneTimeCard; });
    };
    const auto cards = held();
    BattleFuncion::SetRandomSeed(seed);
    PrefAtSave mark(BoxDraw::kOneTimePref);
    OpenBoxUI::Instance().Open(BoxDraw::kBox2, false, false);
    ASSERT_NE(Built("OpenBoxUI"), nullptr);
    given = engine::PlayerPrefs::GetInt(BoxDraw::kOneTimePref) == 10;
    if (given) {
      ASSERT_FALSE(mark.Seen().empty());
      EXPECT_EQ(mark.Seen().front(), 0) << "the save came before the mark; seed " << seed;
      data().Load();
      EXPECT_GE(held(), cards + 1) << seed;
    }
    panels().ClosePanel("OpenBoxUI");
    bed.run(0.5);
  }
  EXPECT_TRUE(given) << "no seed drew the one-time card";
}

TEST_F(ShopScreensTest, TheGiftGrantsOnceAndSaves) {
  OpenGiftUI::Instance().Open();
  ASSERT_NE(Built("OpenGiftUI"), nullptr);
  bed.run(OpenGiftUI::kDropSeconds);
  EXPECT_EQ(engine::ui::InputDriver::Unreachable(*bed.find(At("OpenGiftUI/gift"))), "") << "it has dropped in";
  ASSERT_TRUE(bed.tap(At("OpenGiftUI/gift")));
  const std::string after = data().SaveBytes();
  OpenGiftUI::Instance().OpenGift(nullptr);  // a second tap within its closing second
  EXPECT_EQ(data().SaveBytes(), after);
  EXPECT_EQ(data().GetGold() + data().GetBone() + data().GetDiamond() > 0, true);
  EXPECT_EQ(data().GetGiftTime(), GameData::kGiftCoolDown);
  EXPECT_TRUE(Saved());
  bed.run(1.5);
  EXPECT_EQ(Screen("OpenGiftUI"), nullptr);
}

TEST_F(ShopScreensTest, AGiftFromTheStageMapTurnsItsButtonToTheCountdown) {
  ASSERT_NE(Built("PlayUI"), nullptr);
  EXPECT_TRUE(Shown("PlayUI/AnchorTR/Button2/light"));  // a new game's gift is ready
  ASSERT_TRUE(bed.tap(At("PlayUI/AnchorTR/Button2")));
  ASSERT_NE(Built("OpenGiftUI"), nullptr);
  bed.run(OpenGiftUI::kDropSeconds);
  ASSERT_TRUE(bed.tap(At("OpenGiftUI/gift")));
  bed.step();
  EXPECT_FALSE(bed.active(At("PlayUI/AnchorTR/Button2/light")));
  EXPECT_TRUE(Shown("PlayUI/AnchorTR/Button2/Label"));
}

TEST_F(ShopScreensTest, TheBagShowsOnlyCardsNotWorn) {
  data().AddItem(1, 1);
  data().AddItem(40, 1);
  data().CardList.back()->bEquip = true;  // a worn slot card
  PackageUI::Instance().Show();
  ASSERT_NE(Built("PackageUI"), nullptr);
  int shown = 0;
  for (auto& entry : bed.find(At("PackageUI/info/ScrollView/info"))->GetTransform()->Children()) {
    if (!entry->ActiveSelf()) continue;
    ++shown;
    const int uid = std::stoi(entry->Name());
    const std::shared_ptr<CardData> card = data().GetItemData(uid);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->bEquip);
    EXPECT_GT(card->Config->Type, 2);
  }
  EXPECT_EQ(shown, 1);  // boxes and keys are items, never in the grid
  // Box 1001 without its key: no open mark, and the tap opens nothing.
  EXPECT_FALSE(bed.active(At("PackageUI/info/box/2/open")));
  ASSERT_TRUE(bed.tap(At("PackageUI/info/box/2/box")));
  bed.run(0.3);
  EXPECT_EQ(Screen("OpenBoxUI"), nullptr);
}

// A card opened from the bag, levelled up or decomposed there, and a bulk decompose: the bag's
// list follows at once (the new level, no entry of a card that is gone).
TEST_F(ShopScreensTest, TheBagFollowsALevelUpAndTheDecomposesOpenedFromIt) {
  const auto give = [&](int id) {
    data().AddItem(id, 1);
    int uid = 0;
    for (const auto& card : data().CardList) {
      if (card->ID == id) uid = std::max(uid, card->UID);
    }
    return uid;
  };
  const int first = give(19), second = give(20);  // equipment cards of quality 1
  data().AddItem(2000, 100);
  data().AddGold(10000);
  PackageUI::Instance().Show();
  ASSERT_NE(Built("PackageUI"), nullptr);
  const auto entry = [&](int uid) { return bed.find(At("PackageUI/info/ScrollView/info/" + std::to_string(uid))); };
  const auto listed = [&](int uid) { return entry(uid) != nullptr && entry(uid)->ActiveSelf(); };
  ASSERT_TRUE(listed(first));
  ASSERT_TRUE(listed(second));
  EXPECT_EQ(bed.text(At("PackageUI/info/ScrollView/info/" + std::to_string(first) + "/up")), "Lv.1");

  ASSERT_TRUE(bed.tap(At("PackageUI/info/ScrollView/info/" + std::to_string(first))));
  ASSERT_NE(Built("CardInfoUI"), nullptr);
  CardInfoUI::Instance().UpClick(nullptr);
  EXPECT_EQ(data().GetItemData(first)->Level, 2);
  EXPECT_EQ(bed.text(At("PackageUI/info/ScrollView/info/" + std::to_string(first) + "/up")), "Lv.2");
  CardInfoUI::Instance().FenjieClick(nullptr);
  bed.run(0.5);
  EXPECT_EQ(data().GetItemData(first), nullptr);
  EXPECT_FALSE(listed(first));

  FenjieUI::Instance().Open();
  ASSERT_NE(Built("FenjieUI"), nullptr);
  FenjieUI::Instance().OK(nullptr);
  bed.run(0.5);
  EXPECT_EQ(data().GetItemData(second), nullptr);
  EXPECT_FALSE(listed(second));
}

TEST_F(ShopScreensTest, AnEventShopWithFewerThanFourCardsShowsWhatThereIs) {
  ItemConfigTable items;
  for (auto [id, type, quality] : {std::tuple{1, 3, 1}, {5, 3, 3}, {6, 3, 3}, {40, 4, 1}}) {
    ItemConfig item;
    item.__set_Id(id);
    item.__set_Name("card" + std::to_string(id));
    item.__set_Type(type);
    item.__set_Quality(quality);
    items.Data.push_back(item);
  }
  DataManager::Instance().ParseTable(ETXT_NAME::ItemConfig, Communication::ThriftSerialize::Serialize(&items));
  ShopUI::Instance().Open();
  ASSERT_NE(Built("ShopUI"), nullptr);
  EXPECT_EQ(ShopUI::Instance().offered, 2);
  EXPECT_TRUE(Shown("ShopUI/info/Grid/0/Sprite1"));
  EXPECT_TRUE(Shown("ShopUI/info/Grid/1/Sprite2"));
  EXPECT_EQ(bed.find(At("ShopUI/info/Grid/2")), nullptr);
  ASSERT_TRUE(bed.tap(At("ShopUI/B/info/Sprite2/Button")));
  EXPECT_TRUE(Saved());
  bed.run(0.5);
  EXPECT_EQ(Screen("ShopUI"), nullptr);
  // The video's reward after the shop closed: granted once and saved.
  const size_t cards = data().CardList.size();
  ShopUI::Instance().ADBack();
  ShopUI::Instance().ADBack();
  EXPECT_EQ(data().CardList.size(), cards + 1);
  EXPECT_EQ(FileUtils::LoadStringFile(FilePath::GetDataFilePath(GameData::FileName)), data().SaveBytes());
}

}  // namespace
