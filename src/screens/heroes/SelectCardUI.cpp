/*
 * Lists the unequipped cards that fit one slot and puts the tapped one there. Open stores the
 * target, where a null hero means the party, and Awake builds one clone per candidate, named after
 * the card's UID. That name is the link back: itemClick parses it, Assign writes the slot, and the
 * screen that shows the slot is refreshed before the picker closes. The choosing and assigning
 * functions take all their data as arguments and touch no widgets.
 */
#include "screens/heroes/SelectCardUI.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>

#include "core/resources/AudioTools.h"
#include "data/config/DataManager.h"
#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "screens/heroes/HeroInfoUI.h"
#include "screens/heroes/HeroItemViews.h"
#include "screens/heroes/TeamUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UITools.h"

QUESSEL_SCREEN(SelectCardUI);

using namespace HeroItemViews;

namespace {

constexpr const char* kTapSound = "ui_dianji_soundpkg";
constexpr int kCardSlots = 5;

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A card admitted by its profession list: the hero's profession is on it, or no entry limits.
bool ProfessionAdmits(const ItemConfig& config, const HeroData& hero) {
  // Entries of 0 or less do not limit anything: a list of 0, 0 admits every hero, while 0, 2
  // admits only profession 2. A hero without a record has no profession to compare and fails a
  // limited list.
  const bool limited = std::any_of(config.Professionlimit.begin(), config.Professionlimit.end(),
                                   [](int entry) { return entry > 0; });
  if (!limited) return true;
  return hero.heroConfig && Contains(config.Professionlimit, hero.heroConfig->Type);
}

}  // namespace

// A UID names one owned copy and an ID the kind of card, so the UIDs in the slots are turned into
// IDs here. Subtypes are gathered for a hero only, since party cards are not compared by subtype.
SelectCardUI::Exclusions SelectCardUI::ExclusionsFor(const GameData& data, const HeroData* hero) {
  Exclusions out;
  auto note = [&](int uid, bool subtypes) {
    // Empty slots hold 0 or less. They rule nothing out, and neither does a UID that no longer
    // finds a card.
    if (uid <= 0) return;
    std::shared_ptr<CardData> card = data.GetItemData(uid);
    if (!card) return;
    out.ids.push_back(card->ID);
    if (subtypes && card->Config) out.subtypes.push_back(card->Config->Subtype);
  };
  if (hero != nullptr) {
    for (int uid : hero->EquipCardUID) note(uid, true);
  } else {
    for (int uid : data.TeamEquipCardUIDs) note(uid, false);
  }
  return out;
}

bool SelectCardUI::Eligible(const CardData& card, const HeroData* hero, int equipIndex, const Exclusions& exclusions) {
  // The comparison by ID keeps out a second copy of a card already in use: with ID 12 in one slot,
  // another free card with ID 12 is not offered for the others.
  if (card.bEquip || !card.Config || Contains(exclusions.ids, card.ID)) return false;
  const ItemConfig& config = *card.Config;
  if (hero == nullptr) return config.Type == kPartyCard;
  if (equipIndex >= 0 && equipIndex <= 2) {
    // A hero wears at most one equipment card of each subtype, whichever of the slots 0 to 2 it
    // sits in.
    return config.Type == kEquipmentCard && !Contains(exclusions.subtypes, config.Subtype) &&
           ProfessionAdmits(config, *hero);
  }
  if (equipIndex == 3 || equipIndex == 4) return config.Type == kSlotCard;
  return false;
}

std::vector<std::shared_ptr<CardData>> SelectCardUI::Candidates(GameData& data, const HeroData* hero, int equipIndex) {
  data.SortCard();
  const Exclusions exclusions = ExclusionsFor(data, hero);
  std::vector<std::shared_ptr<CardData>> out;
  for (const std::shared_ptr<CardData>& card : data.CardList) {
    if (card && Eligible(*card, hero, equipIndex, exclusions)) out.push_back(card);
  }
  return out;
}

bool SelectCardUI::Assign(GameData& data, HeroData* hero, int equipIndex, int uid) {
  // The index is checked before it reaches either array, as the subscripts below do no checking of
  // their own.
  if (equipIndex < 0 || equipIndex >= kCardSlots) return false;
  std::shared_ptr<CardData> card = data.GetItemData(uid);
  if (!card || card->bEquip) return false;
  // A reference, so the later write lands in the hero's or the party's own array. A stored UID
  // whose card can no longer be found counts as empty and is overwritten.
  int& slot = hero != nullptr ? hero->EquipCardUID[static_cast<size_t>(equipIndex)]
                              : data.TeamEquipCardUIDs[static_cast<size_t>(equipIndex)];
  // A slot filled meanwhile keeps its card: its mark would otherwise be left on no slot.
  if (slot > 0 && data.GetItemData(slot)) return false;
  slot = uid;
  card->bEquip = true;
  return true;
}

void SelectCardUI::Open(std::shared_ptr<HeroData> hdata, int index) {
  heroData = std::move(hdata);
  equipIndex = index;
  UILogicBase::Open();
}

void SelectCardUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  // Left set by the previous closing, the flag would make the new list ignore every tap.
  closing_ = false;
  ui->AddClick(FindChild(kBg), [this](engine::GameObject* go) { close(go); });
  engine::GameObject* original = FindChild(kCardItem);
  engine::GameObject* grid = FindChild(kGrid);
  const std::vector<std::shared_ptr<CardData>> cards = Candidates(GameData::Instance(), heroData.get(), equipIndex);
  if (original != nullptr && grid != nullptr) {
    for (const std::shared_ptr<CardData>& card : cards) {
      // The UID becomes the item's name, which itemClick reads back. Renaming the clones would
      // break the pick.
      engine::GameObject* item = Clone(*original, grid, std::to_string(card->UID));
      if (item == nullptr) continue;
      ShowCard(item, *card);
      ui->AddClick(item, [this](engine::GameObject* go) { itemClick(go); });
    }
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
  }
  // The template is hidden only after the clones have been made from it.
  SetActive(original, false);
  if (!cards.empty()) SetActive(FindChild(kTip), false);
}

void SelectCardUI::ShowCard(engine::GameObject* item, const CardData& card) const {
  // Config is used without a test because Eligible has already turned away cards that have none.
  // Any new caller must keep to that.
  const ItemConfig& config = *card.Config;
  const bool equipment = config.Type == kEquipmentCard;
  if (engine::GameObject* icon = LiveChild(item, "Sprite")) {
    if (auto* sprite = icon->GetComponent<engine::ui::Sprite>()) {
      sprite->spriteName = config.Icon;
      sprite->height = 90;
      // Equipment of subtypes below 3 has a narrow icon, 64 by 90; all other cards get a square of
      // 90.
      sprite->width = equipment && config.Subtype < 3 ? 64 : 90;
    }
  }
  SetText(LiveChild(item, "up"), equipment ? "Lv." + std::to_string(card.Level) : "");
  engine::GameObject* stars = LiveChild(item, "Grid");
  SetActive(stars, equipment);
  if (equipment) {
    // Quality is the number of stars lit: 2 shows stars 1 and 2 and hides 3.
    for (int k = 1; k <= 3; ++k) SetActive(LiveChild(stars, std::to_string(k)), config.Quality >= k);
  }
  UITools::SetCardBg(item, &config);
  UITools::SetCardName(LiveChild(item, "name"), &config);
  UITools::SetCardDesc(LiveChild(item, "desc"), &card);
}

void SelectCardUI::itemClick(engine::GameObject* item) {
  if (closing_ || item == nullptr) return;
  int uid = 0;
  const std::string& name = item->Name();
  // When the name does not begin with a number, from_chars leaves uid at 0.
  std::from_chars(name.data(), name.data() + name.size(), uid);
  GameData& data = GameData::Instance();
  if (!Assign(data, heroData.get(), equipIndex, uid)) {
    engine::Log::Error("SelectCardUI: card " + name + " was not put into slot " + std::to_string(equipIndex));
  } else {
    // The card is already in its slot at this point. An exception from another screen's refresh is
    // only logged, so that the picker still closes.
    try {
      if (heroData) {
        HeroInfoUI::Instance().UpdateEquipCard();
        std::shared_ptr<CardData> card = data.GetItemData(uid);
        // Equipment of subtype 2 or lower also refreshes the hero's look on the party screen.
        // Other cards change only the detail screen.
        if (card && card->Config && card->Config->Type == kEquipmentCard && card->Config->Subtype <= 2) {
          TeamUI::Instance().UpdateHeroShow(heroData->ID);
        }
      } else {
        TeamUI::Instance().UpdateEquipCard();
      }
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("SelectCardUI: refresh after the pick: ") + error.what());
    }
  }
  // A refused card closes the picker too; the slot then stays as it was.
  close(item);
  AudioTools::PlaySound(kTapSound);
}

void SelectCardUI::close(engine::GameObject*) {
  if (closing_ || !uibase) return;
  closing_ = true;
  if (engine::GameObject* info = FindChild(kInfo)) {
    auto* tween = engine::ui::TweenScale::Begin(info, kCloseSeconds, engine::Vector3{});
    // The start is set explicitly so that the panel shrinks from full size. The screen closes
    // after the same 0.2 seconds, when the shrinking is done.
    if (tween != nullptr) tween->from = engine::Vector3::One();
  }
  uibase->BehaviourInvoke([this] { CloseUI(); }, kCloseSeconds);
}
