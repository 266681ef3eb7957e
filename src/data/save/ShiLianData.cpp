/*
 * Generates, stores and restores the trial's party of six random heroes. Init picks the heroes for
 * the current layer, lets DrawCard equip each from the layer's ranges, adds training and finally
 * chooses a leader among them. Cards live in EquipsList and heroes refer to them by UID, so the
 * list and the heroes must be replaced, saved and loaded together.
 */
#include "data/save/ShiLianData.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "battle/base/BattleFuncion.h"
#include "data/config/ConfigStores.h"
#include "data/config/DataManager.h"
#include "data/save/BinaryStream.h"
#include "data/save/HeroRules.h"
#include "engine/core/Log.h"

namespace {

bool IsFirstGroup(const HeroConfig& hero) { return hero.Profession == 3 || hero.Profession == 4; }

// A list with no entry of 1 or more sets no limit: {} and {0} admit every type, while {2, 3}
// refuses type 1.
bool ProfessionAllows(const ItemConfig& item, int heroType) {
  const std::vector<int32_t>& limits = item.Professionlimit;
  if (std::find(limits.begin(), limits.end(), heroType) != limits.end()) return true;
  return std::none_of(limits.begin(), limits.end(), [](int32_t entry) { return entry >= 1; });
}

}  // namespace

void ShiLianData::ReInit() {
  // Init reads Layer to find its record, so the layer is set first.
  Layer = 1;
  Init();
}

void ShiLianData::Init() {
  if (Layer > kMaxLayer) Layer = kMaxLayer;
  DataManager& data = DataManager::Instance();
  std::shared_ptr<ShiLianConfig> config = data.GetShiLianConfig(Layer);
  std::shared_ptr<std::vector<HeroConfig>> heroes = data.GetHeroList();
  std::vector<std::shared_ptr<HeroConfig>> groupA;
  std::vector<std::shared_ptr<HeroConfig>> groupB;
  if (heroes) {
    // Each pointer refers to a row inside the table but shares ownership of the whole table, so a
    // chosen record stays valid as long as a hero holds it.
    for (HeroConfig& hero : *heroes) {
      (IsFirstGroup(hero) ? groupA : groupB).emplace_back(heroes, &hero);
    }
  }
  // Both checks come before the first change to the cards or heroes, which is what keeps the
  // previous party whole on failure.
  if (!config) {
    engine::Log::Error("shilian error no config for layer " + std::to_string(Layer));
    return;
  }
  if (groupA.size() < 3 || groupB.size() < 3) {
    engine::Log::Error("shilian error too few heroes for a trial party");
    return;
  }
  // The UID counter is not reset here, so the new cards continue the numbering.
  EquipsList.clear();
  for (int p = 0; p < kHeroCount; ++p) {
    auto hero = std::make_shared<HeroData>();
    hero->bshilian = true;
    Herodatas[static_cast<size_t>(p)] = hero;
    // Positions 0 to 2 draw from professions 3 and 4, positions 3 to 5 from the others. Each group
    // had at least three rows and loses one per pick, so it is never empty here and no row is
    // picked twice.
    std::vector<std::shared_ptr<HeroConfig>>& group = p < 3 ? groupA : groupB;
    const int i = BattleFuncion::GetRandom(0, static_cast<int>(group.size()) - 1);
    const size_t pick = std::min(static_cast<size_t>(std::max(i, 0)), group.size() - 1);
    hero->heroConfig = group[pick];
    hero->ID = hero->heroConfig->Id;
    group.erase(group.begin() + static_cast<std::ptrdiff_t>(pick));
    hero->Level = BattleFuncion::GetRandom(config->Hero_level_min, config->Hero_level_max);
    const int draws = BattleFuncion::GetRandom(config->Equip_num_min, config->Equip_num_max);
    // Each draw fills at most one of the hero's five slots, so no more than five are made; the
    // store refuses a table that asks for more, this holds for a layer set up in code too.
    const int made = std::min(draws, ShilianDataBase::kMaxCardDraws);
    // An exception ends only this hero's draws; cards already given stay, and training still
    // follows.
    try {
      for (int d = 0; d < made; ++d) DrawCard(*hero, *config, draws);
    } catch (const std::exception& error) {
      engine::Log::Exception(error);
    }
    const int c = BattleFuncion::GetRandom(config->Train_min, config->Train_max);
    if (c >= 1) {
      for (size_t k = 0; k < HeroRules::transMax.size(); ++k) {
        // Each row gets 30 percent of its maximum times c, rounded down: with c = 2 the first row
        // gets 300 * 2 * 0.3 = 180, and with c = 1 the last gets 8 * 0.3 = 2.
        const float product = static_cast<float>(static_cast<long long>(HeroRules::transMax[k]) * c);
        const float count = product * 0.3f;
        // Converting a float beyond the int range is undefined, so counts from 2147483520, the
        // largest float below 2^31, become the int maximum.
        hero->TrainData[k] = count >= 2147483520.0f ? std::numeric_limits<int>::max() : static_cast<int>(count);
      }
    }
  }
  std::vector<int> candidates;
  for (const std::shared_ptr<HeroData>& hero : Herodatas) {
    // Heroes listed in teamleaderid are preferred as leader; only when none of the six is listed
    // can any of them lead.
    if (std::find(teamleaderid.begin(), teamleaderid.end(), hero->ID) != teamleaderid.end()) {
      candidates.push_back(hero->ID);
    }
  }
  if (!candidates.empty()) {
    const int at = BattleFuncion::GetRandom(0, static_cast<int>(candidates.size()) - 1);
    TeamLaderId = candidates[std::min(static_cast<size_t>(std::max(at, 0)), candidates.size() - 1)];
  } else {
    const int at = std::clamp(BattleFuncion::GetRandom(0, kHeroCount - 1), 0, kHeroCount - 1);
    TeamLaderId = Herodatas[static_cast<size_t>(at)]->ID;
  }
}

// Makes one draw: it reads what the hero already wears, filters the item table to what may be
// added, and picks one survivor at random. Slots 0 to 2 take type 3 cards, slots 3 and 4 take type
// 4. `draws` is the number rolled for the hero, not the number of this draw.
void ShiLianData::DrawCard(HeroData& hero, const ShiLianConfig& config, int draws) {
  int filled = 0;
  std::vector<int> cardIds;
  std::vector<int> equipSubtypes;
  for (int uid : hero.EquipCardUID) {
    if (uid <= 0) continue;
    // Counted before the lookup, so a slot whose card is not found still counts as filled.
    ++filled;
    if (std::shared_ptr<CardData> card = GetCardData(uid)) {
      cardIds.push_back(card->ID);
      if (card->Config && card->Config->Type == 3) equipSubtypes.push_back(card->Config->Subtype);
    }
  }
  const int quality = BattleFuncion::GetRandom(config.Equip_star_min, config.Equip_star_max);
  const int heroType = hero.heroConfig ? hero.heroConfig->Type : 0;
  std::shared_ptr<ItemConfigTable> items = DataManager::Instance().GetItemTable();
  std::vector<const ItemConfig*> candidates;
  if (items) {
    for (const ItemConfig& item : items->Data) {
      if (item.Type < 3 || item.Type == 5) continue;
      if (item.Id == 76 || item.Id == 82 || item.Id == 87) continue;
      if (std::find(cardIds.begin(), cardIds.end(), item.Id) != cardIds.end()) continue;
      // The worn subtypes come from type 3 cards only, but the test applies to candidates of every
      // type that have a positive subtype.
      if (item.Subtype > 0 &&
          std::find(equipSubtypes.begin(), equipSubtypes.end(), item.Subtype) != equipSubtypes.end()) {
        continue;
      }
      if (item.Type == 4) {
        if (hero.EquipCardUID[3] > 0 && hero.EquipCardUID[4] > 0) continue;
        // A type 4 card is never a hero's first. With 1 or 2 draws each such item must also roll
        // 50 or more to remain a candidate, so a hero with a single draw gets none.
        if (draws == 1 || draws == 2) {
          const int roll = BattleFuncion::GetRandomPCT();
          if (filled == 0 || roll < 50) continue;
        } else if (filled == 0) {
          continue;
        }
      }
      if (item.Type == 3) {
        if (item.Quality != quality) continue;
        if (hero.EquipCardUID[0] > 0 && hero.EquipCardUID[1] > 0 && hero.EquipCardUID[2] > 0) continue;
        // With more than one draw, the first type 3 card must have subtype 1; a single draw may
        // take any subtype.
        if (draws != 1 && filled == 0 && item.Subtype != 1) continue;
        if (!ProfessionAllows(item, heroType)) continue;
      }
      candidates.push_back(&item);
    }
  }
  // With nothing left to choose, the draw is used up without a card and no UID is spent.
  if (candidates.empty()) return;
  const int j = BattleFuncion::GetRandom(0, static_cast<int>(candidates.size()) - 1);
  const ItemConfig& chosen = *candidates[std::min(static_cast<size_t>(std::max(j, 0)), candidates.size() - 1)];
  auto card = std::make_shared<CardData>(chosen.Id);
  card->UID = index++;
  if (chosen.Type == 3) card->Level = BattleFuncion::GetRandom(config.Equip_level_min, config.Equip_level_max);
  EquipsList.push_back(card);
  if (chosen.Type == 4) {
    // The filter dropped type 4 items when both slots were taken, so slot 4 is free whenever slot
    // 3 is not.
    hero.EquipCardUID[hero.EquipCardUID[3] <= 0 ? 3 : 4] = card->UID;
  } else if (chosen.Type == 3) {
    for (size_t slot = 0; slot < 3; ++slot) {
      if (hero.EquipCardUID[slot] == 0) {
        hero.EquipCardUID[slot] = card->UID;
        break;
      }
    }
  }
}

std::shared_ptr<CardData> ShiLianData::GetCardData(int uid) const {
  for (const std::shared_ptr<CardData>& card : EquipsList) {
    if (card->UID == uid) return card;
  }
  engine::Log::Error("shilian error GetCardData null uid=" + std::to_string(uid));
  return nullptr;
}

void ShiLianData::Save(BinaryWriter& writer) const {
  writer.Write(Layer);
  writer.Write(TeamLaderId);
  writer.Write(static_cast<int32_t>(EquipsList.size()));
  for (const std::shared_ptr<CardData>& card : EquipsList) card->Save(writer);
  // An unset slot is written as a default hero, because Load reads a record for every slot.
  const HeroData empty;
  for (const std::shared_ptr<HeroData>& hero : Herodatas) (hero ? *hero : empty).Save(writer);
}

void ShiLianData::Load(BinaryReader& reader) {
  Layer = reader.ReadInt32();
  TeamLaderId = reader.ReadInt32();
  // The count must be read ahead of the cards, since nothing else marks where they end and the
  // heroes begin.
  const int count = reader.ReadInt32();
  EquipsList.clear();
  ReadRecords(reader, count, EquipsList);
  for (std::shared_ptr<HeroData>& slot : Herodatas) {
    auto hero = std::make_shared<HeroData>();
    hero->bshilian = true;
    hero->Load(reader);
    slot = hero;
  }
}
