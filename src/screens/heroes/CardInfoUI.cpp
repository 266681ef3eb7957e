/*
 * Shows one card and runs its three actions. Open stores the card's UID and hero, Awake looks the
 * card up and fills the widgets, and each click handler passes the change itself to CardRules,
 * then redraws or closes. The hero pointer steers the flow: it picks the list the card is looked
 * up in and, after a change, whether the hero screen or the party screen is refreshed. closing_
 * locks the actions from the moment the closing animation starts.
 */
#include "screens/heroes/CardInfoUI.h"

#include <algorithm>
#include <exception>
#include <string>

#include "battle/base/BattleConfig.h"
#include "core/GameEventMgr.h"
#include "core/resources/AudioTools.h"
#include "data/save/CardRules.h"
#include "data/save/GameData.h"
#include "data/save/ShiLianData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "screens/heroes/HeroInfoUI.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "screens/heroes/TeamUI.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UITools.h"

using namespace HeroScreenWidgets;

QUESSEL_SCREEN(CardInfoUI);

namespace {

// An empty result for other card types makes Awake leave the type label untouched.
std::string TypeName(int type) {
  switch (type) {
    case CardRules::kEquipmentCard:
      return Language::GetLanguage(Language::zhuangbeika);
    case CardRules::kSlotCard:
      return Language::GetLanguage(Language::buweika);
    case CardRules::kPartyCard:
      return Language::GetLanguage(Language::duiwuka);
    default:
      return "";
  }
}

// Entries of 0 or less name no profession and are skipped; a list without a positive entry gives
// an empty text, with no caption either.
std::string ProfessionLimit(const ItemConfig& config) {
  std::string text;
  bool any = false;
  for (size_t i = 0; i < config.Professionlimit.size(); ++i) {
    const int entry = config.Professionlimit[i];
    if (entry <= 0) continue;
    any = true;
    if (i != 0) text += ",";
    text += ProfessionText(entry);
  }
  return any ? Language::GetLanguage(Language::zhiye) + "：" + text : "";
}

// The other screens that show the card follow a change; a screen that is not built ignores it.
void RefreshHolders(const CardData& card, const HeroData* hero) {
  // The card has already changed by the time this runs, so an exception from another screen is
  // logged here instead of cutting short the caller's effect and sound.
  try {
    if (!card.bEquip) {
      GameEventMgr::Instance().ExecuteEvent(BattleConfig::CardChange_event);  // the bag's list
      return;
    }
    if (hero != nullptr) {
      HeroInfoUI::Instance().UpdateEquipCard();
    } else {
      TeamUI::Instance().UpdateEquipCard();
    }
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("CardInfoUI: refresh after a change: ") + error.what());
  }
}

}  // namespace

void CardInfoUI::Open(int uid, std::shared_ptr<HeroData> hdata) {
  // Both fields are set before the base Open because Awake reads them to find the card.
  CardUID = uid;
  herodata = std::move(hdata);
  UILogicBase::Open();
}

void CardInfoUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  // The screen object outlives a closing, so the flag is still true from the last one; without
  // this reset the buttons and the backdrop would do nothing on the next opening.
  closing_ = false;
  // Wired before the card lookup, so that the screen can still be closed when the lookup fails
  // below.
  ui->AddClick(FindChild(kBg), [this](engine::GameObject* go) { close(go); });
  const bool trial = herodata && herodata->bshilian;
  // A trial hero's cards live in a separate list, so the same UID has to be looked up there and
  // not in the player's own items.
  cdata = trial ? ShiLianData::Instance().GetCardData(CardUID) : GameData::Instance().GetItemData(CardUID);
  if (!cdata || !cdata->Config) {
    engine::Log::Error("CardInfoUI: card " + std::to_string(CardUID) + " is not held or has no item record");
    SetActive(FindChild(kButtons), false);
    return;
  }
  const ItemConfig& config = *cdata->Config;
  engine::GameObject* name = FindChild(kName);
  SetText(name, config.Name);
  UITools::SetCardName(name, &config);
  UITools::SetCardDesc(FindChild(kDesc), cdata.get());
  const std::string type = TypeName(config.Type);
  if (!type.empty()) SetText(FindChild(kType), Language::GetLanguage(Language::leixing) + ":" + type);

  const bool equipment = config.Type == CardRules::kEquipmentCard;
  if (engine::GameObject* icon = FindChild(kIcon)) {
    if (auto* sprite = icon->GetComponent<engine::ui::Sprite>()) {
      sprite->spriteName = config.Icon;
      // Equipment of subtype below 3 gets a narrow 64 x 90 icon; other cards get a square of 90.
      sprite->width = equipment && config.Subtype < 3 ? 64 : 90;
      sprite->height = 90;
    }
  }
  SetActive(FindChild(kStars), equipment);
  if (equipment) {
    ShowLevel();
    for (int k = 1; k <= 3; ++k) {
      // Star k shows from quality k up: quality 2 lights stars 1 and 2 and hides 3, and quality 0
      // hides all three.
      SetActive(FindChild(std::string(kStars) + "/" + std::to_string(k)), config.Quality >= k);
    }
    SetText(FindChild(kLimit), ProfessionLimit(config));
  } else {
    SetText(FindChild(kLevel), "");
    SetText(FindChild(kLimit), "");
  }
  UITools::SetCardBg(FindChild(kCard), &config);

  const CardRules::DetailButtons buttons = CardRules::DetailFor(*cdata, trial);
  SetActive(FindChild(kButtons), buttons.grid);
  // Without the button grid no action is wired and no cost is worked out, which keeps such a card
  // read-only.
  if (!buttons.grid) return;
  engine::GameObject* off = FindChild(kOff);
  engine::GameObject* fenjie = FindChild(kFenjie);
  SetActive(off, buttons.off);
  SetActive(fenjie, buttons.fenjie);
  SetActive(FindChild(kUp), buttons.up);
  // Both buttons move to the grid's local origin, whichever of them is visible.
  if (buttons.centred) {
    for (engine::GameObject* go : {off, fenjie}) {
      if (go != nullptr) go->GetTransform()->SetLocalPosition({0, 0, 0});
    }
  }
  ui->AddClick(off, [this](engine::GameObject* go) { OffClick(go); });
  ui->AddClick(fenjie, [this](engine::GameObject* go) { FenjieClick(go); });
  ui->AddClick(FindChild(kUp), [this](engine::GameObject* go) { UpClick(go); });
  UpdateUse();
}

void CardInfoUI::ShowLevel() {
  if (!cdata) return;
  SetText(FindChild(kLevel),
          Language::GetLanguage(Language::dengji) + ":" + std::to_string(cdata->Level) + "/" +
              std::to_string(CardRules::kTopLevel));
}

void CardInfoUI::UpdateUse() {
  if (!cdata) return;
  const CardRules::Costs costs = CardRules::CostsFor(*cdata);
  const GameData& data = GameData::Instance();
  // At the top level there is no next level to pay for, so the cost block is hidden; the decompose
  // amount below is still filled in.
  if (cdata->Level >= CardRules::kTopLevel) {
    SetActive(FindChild(kUse), false);
  } else {
    SetText(FindChild(kUseGold), std::to_string(costs.gold), data.GetGold() < costs.gold ? kRed : kWhite);
    const int have = data.GetItemNum(CardRules::kStoneItem);
    // Only the needed count is coloured, and white is restored before the slash: a need of 5 with
    // 3 held gives "[ff0000]5[ffffff]/3".
    SetText(FindChild(kUseItem), std::string(have < costs.stones ? "[ff0000]" : "[ffffff]") +
                                     std::to_string(costs.stones) + "[ffffff]/" + std::to_string(have));
  }
  SetText(FindChild(kFenjieNum), std::to_string(costs.decompose));
}

void CardInfoUI::UpClick(engine::GameObject*) {
  if (!cdata || closing_) return;
  // Only Done goes on to the redraw below; each refusal shows its own message and leaves the
  // screen as it was.
  switch (CardRules::LevelUp(GameData::Instance(), *cdata)) {
    case CardRules::LevelUpResult::TopLevel:
      PopWordUI::Instance().Pop(Language::GetLanguage(Language::yidazuigaodengji), 1, 0, 0, 1);
      return;
    case CardRules::LevelUpResult::Stones:
      PopWordUI::Instance().Pop(Language::GetLanguage(Language::jingshibuzu), 1, 0, 0, 1);
      return;
    case CardRules::LevelUpResult::Gold:
      PopWordUI::Instance().Pop(Language::GetLanguage(Language::jinbibuzu), 1, 0, 0, 1);
      return;
    case CardRules::LevelUpResult::Done:
      break;
  }
  engine::Log::Info("CardInfoUI: card " + std::to_string(CardUID) + " level " + std::to_string(cdata->Level));
  // The level, the costs of the next step and the description are redrawn here, since Awake filled
  // them for the old level.
  ShowLevel();
  UpdateUse();
  UITools::SetCardDesc(FindChild(kDesc), cdata.get());
  RefreshHolders(*cdata, herodata.get());
  if (UIBehaviourBase* ui = uibase.Get()) {
    PlaceEffect(ui, FindChild(kCard), "StarExplosionGreen_effectpkg", 200, {{1, 1, 1}});
  }
  AudioTools::PlaySound("ui_levelup2_soundpkg", 1, 1);
}

void CardInfoUI::FenjieClick(engine::GameObject* go) {
  if (!cdata || closing_) return;
  const int stones = CardRules::Decompose(GameData::Instance(), CardUID);
  // A negative result ends the action with the screen still open; zero or more counts as done.
  if (stones < 0) return;
  engine::Log::Info("CardInfoUI: card " + std::to_string(CardUID) + " decomposed for " + std::to_string(stones));
  GameEventMgr::Instance().ExecuteEvent(BattleConfig::CardChange_event);  // the bag's list
  // Closing sets closing_ at once, so a second tap during the shrink cannot decompose again.
  close(go);
  PopWordUI::Instance().Pop(Language::GetLanguage(Language::jinglianshi) + "+" + std::to_string(stones), 0, 1, 0, 1);
}

void CardInfoUI::OffClick(engine::GameObject* go) {
  if (!cdata || closing_) return;
  const int slot = CardRules::Unequip(GameData::Instance(), herodata.get(), CardUID);
  // With a hero, a negative slot means nothing to refresh, and the detail stays open. Without a
  // hero the code goes on, and the slot number only decides below whether the hero screen is
  // refreshed too.
  if (herodata && slot < 0) return;
  engine::Log::Info("CardInfoUI: card " + std::to_string(CardUID) + " taken off slot " + std::to_string(slot));
  try {
    if (herodata) {
      HeroInfoUI::Instance().UpdateEquipCard();
      // The hero's look on the team screen is updated only for a slot and a card subtype of at
      // most 2.
      if (slot <= 2 && cdata->Config && cdata->Config->Subtype <= 2) TeamUI::Instance().UpdateHeroShow(herodata->ID);
    } else {
      TeamUI::Instance().UpdateEquipCard();
      if (slot >= 0 && slot < 5) HeroInfoUI::Instance().UpdateEquipCard();
    }
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("CardInfoUI: refresh after the unequip: ") + error.what());
  }
  // Outside the try block, so the detail closes even when a refresh has thrown.
  close(go);
}

void CardInfoUI::close(engine::GameObject*) {
  // Repeated taps on the backdrop are dropped here, so one closing schedules CloseUI once.
  if (closing_ || !uibase) return;
  closing_ = true;
  HeroScreenWidgets::Scale(FindChild(kInfo), engine::Vector3::One(), engine::Vector3{}, kCloseSeconds);
  // CloseUI waits for the same time as the scaling to zero takes; called directly, it would cut
  // the animation off.
  uibase->BehaviourInvoke([this] { CloseUI(); }, kCloseSeconds);
}
