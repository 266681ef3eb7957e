/*
 * Computes hero attributes and applies the rank-up, training and hero 8 rules to the player state.
 * GetAtt layers rank values, learned passives, training and equipped cards into one array, with
 * cards coming through a lookup function so that the caller chooses their source. RankUp and Train
 * check every condition before they spend anything, and they take prices from the same functions
 * that are exposed here. Granting hero 8 is separate from counting its videos.
 */
#include "data/save/HeroRules.h"

#include <algorithm>
#include <limits>

#include "data/config/DataManager.h"
#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"

namespace HeroRules {

namespace {

constexpr int kCardEquip = 3;  // item type of equipment cards

// A list shorter than expected reads as 0, so parallel config lists may differ in length.
int At(const std::vector<int32_t>& list, size_t index) { return index < list.size() ? list[index] : 0; }

// Sums in 64 bits and holds the result to the int range: damaged records never overflow.
void Add(AttArray& att, long long id, long long value) {
  if (id < 0 || id >= kAttSlots) return;
  const long long sum = static_cast<long long>(att[static_cast<size_t>(id)]) + value;
  att[static_cast<size_t>(id)] = static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Passive entries: 100 and 101 raise the hero's own attribute, 102 only for profession 1.
void AddPassive(AttArray& att, const SkillConfig& skill, int heroType) {
  for (size_t j = 0; j < skill.Skill_type.size(); ++j) {
    const int kind = skill.Skill_type[j];
    if (kind == 100 || kind == 101 || (kind == 102 && heroType == 1)) {
      Add(att, At(skill.Skill_value1, j), At(skill.Skill_value2, j));
    }
  }
}

}  // namespace

CardLookup PlayerCards() {
  return [](int uid) { return GameData::Instance().GetItemData(uid); };
}

// With no owned hero the result is the rank 1 base alone. With capTraining set, the call also
// changes the owned hero.
AttArray GetAtt(const HeroConfig& config, HeroData* owned, const CardLookup& cards, bool capTraining) {
  AttArray att{};
  const long long level = owned != nullptr ? owned->Level : 1;
  for (size_t k = 0; k < 3; ++k) {
    Add(att, static_cast<long long>(k) + 1, At(config.Att_value, k) + (level - 1) * At(config.Level_att, k));
  }
  // Passives learned: positions 1 to L-1 (the first skill is never a passive that counts).
  const long long learned = std::min<long long>(level - 1, static_cast<long long>(config.Skill_list.size()) - 1);
  for (long long position = 1; position <= learned; ++position) {
    auto skill = DataManager::Instance().GetSkillConfig(config.Skill_list[static_cast<size_t>(position)]);
    if (skill && skill->Cast_type == 2) AddPassive(att, *skill, config.Type);
  }
  if (owned == nullptr) return att;

  // Training: rows 4 and 5 feed crit and miss in that order.
  static constexpr std::array<int, 5> kTrainedAtt = {1, 2, 3, 5, 4};
  for (size_t i = 0; i < kTrainedAtt.size(); ++i) Add(att, kTrainedAtt[i], owned->TrainData[i]);
  if (capTraining) {
    // The limit is written to the hero after its counts were added above, so it shows in the
    // attributes from the next call on.
    for (size_t i = 0; i < transMax.size(); ++i) owned->TrainData[i] = std::min(owned->TrainData[i], transMax[i]);
  }

  std::array<std::shared_ptr<CardData>, 5> slotCards{};
  for (size_t slot = 0; slot < slotCards.size(); ++slot) {
    const int uid = owned->EquipCardUID[slot];
    if (uid > 0 && cards) slotCards[slot] = cards(uid);
    // A card without an item record counts as an empty slot, which lets the loops below
    // dereference Config freely.
    if (slotCards[slot] && !slotCards[slot]->Config) slotCards[slot] = nullptr;
  }
  // The total has to be complete before any card is applied, since each card compares its own
  // limit with it. Only slots 0 to 2 give stars, while all five slots give attributes.
  long long stars = 0;
  for (size_t slot = 0; slot < 3; ++slot) {
    if (slotCards[slot] && slotCards[slot]->Config->Type == kCardEquip) stars += slotCards[slot]->Config->Quality;
  }
  for (const std::shared_ptr<CardData>& card : slotCards) {
    if (!card) continue;
    const ItemConfig& item = *card->Config;
    // Qualities 3, 2 and 4 make 9 stars: a card with Starlimit 8 uses its second lists, one with
    // 10 its first. A limit of 0 or below never selects the second lists.
    const bool second = item.Starlimit >= 1 && item.Starlimit <= stars;
    const std::vector<int32_t>& types = second ? item.Att_type2 : item.Att_type;
    const std::vector<int32_t>& values = second ? item.Att_value2 : item.Att_value;
    for (size_t j = 0; j < types.size(); ++j) {
      if (types[j] > 0) Add(att, types[j], static_cast<long long>(card->Level) * At(values, j));
    }
  }
  return att;
}

std::string AttLine(const AttArray& source) {
  AttArray att = source;
  // Zeroed in the copy, these ids are skipped by the loop, which prints positive values only.
  for (size_t id : {22u, 23u, 24u, 26u, 27u, 28u, 29u}) att[id] = 0;
  std::string line;
  for (size_t id = 4; id <= 30; ++id) {
    if (att[id] <= 0) continue;
    line += Language::GetLanguage(Language::attName[id]) + ":+" + std::to_string(att[id]) + Language::attName2[id] + "  ";
  }
  return line;
}

int SkillAt(const HeroConfig& config, int position) {
  if (position < 0 || static_cast<size_t>(position) >= config.Skill_list.size()) return 0;
  return config.Skill_list[static_cast<size_t>(position)];
}

// Rank 3 costs 150 stones and 3 * 2000 - 1000 = 5000 gold. A level below 1 is priced as rank 1.
int RankUpStones(int level) { return std::max(level, 1) * 50; }

int RankUpGold(int level) { return std::max(level, 1) * 2000 - 1000; }

// Refusals are tested in the order top rank, stones, gold, and a refused call leaves the state
// untouched.
RankUpResult RankUp(GameData& data, HeroData& hero) {
  const int level = hero.Level;
  if (level >= kTopRank) return RankUpResult::TopRank;
  if (data.GetItemNum(kStoneItem) < RankUpStones(level)) return RankUpResult::Stones;
  if (data.GetGold() < RankUpGold(level)) return RankUpResult::Gold;
  data.UseGold(RankUpGold(level));
  data.ChangeItemNum(kStoneItem, RankUpStones(level));
  // Uses the same floor as the prices, so a level of 0 pays for rank 1 and becomes 2.
  hero.Level = std::max(level, 1) + 1;
  return RankUpResult::Done;
}

// The price grows linearly with the count already trained: a cost of 100 with an increase of 50
// gives 250 after 3 trainings. The 64-bit product is held to the int maximum. An invalid row
// returns 0, so callers must check the index themselves.
int TrainPrice(const HeroData& hero, int index) {
  if (index < 0 || index >= static_cast<int>(transCost.size())) return 0;
  const auto i = static_cast<size_t>(index);
  const long long owned = std::max(hero.TrainData[i], 0);
  return static_cast<int>(std::min<long long>(transCost[i] + owned * transCostAdd[i], std::numeric_limits<int>::max()));
}

TrainResult Train(GameData& data, HeroData& hero, int index) {
  if (index < 0 || index >= static_cast<int>(transMax.size())) return TrainResult::BadRow;
  const int price = TrainPrice(hero, index);
  // Gold is tested before the limit, so a full row reports Gold when the player cannot pay.
  if (data.GetGold() < price) return TrainResult::Gold;
  int& count = hero.TrainData[static_cast<size_t>(index)];
  if (count >= transMax[static_cast<size_t>(index)]) return TrainResult::AtMax;
  data.UseGold(price);
  // A negative count is treated as 0, as in TrainPrice, and becomes 1.
  count = std::max(count, 0) + 1;
  return TrainResult::Done;
}

std::string Hero8Label(int movieNum, bool paid) {
  if (paid) return Language::GetLanguage(Language::goumaigaiyingxiong);
  return Language::GetLanguage(Language::guankanshipinhuode) + "(" + std::to_string(movieNum) + "/" +
         std::to_string(kHero8Videos) + ")";
}

// Counts one video and tells whether the hero is now due. It neither grants the hero nor saves;
// the counter stops at the int maximum instead of wrapping.
bool Hero8VideoWatched(GameData& data) {
  if (data.Hero8MovieNum < std::numeric_limits<int>::max()) data.Hero8MovieNum += 1;
  return data.Hero8MovieNum >= kHero8Videos && !data.BHaveHero(kHero8);
}

// Does not check the video count, so the caller decides when the hero is due. A repeated call
// returns false and writes nothing.
bool GrantHero8(GameData& data) {
  if (data.BHaveHero(kHero8)) return false;
  data.AddHero(kHero8);
  data.bBuyHero = true;
  engine::Log::Info("hero 8 granted (" + std::to_string(data.Hero8MovieNum) + " videos watched)");
  // Comes after the hero and the flag are set, so one write carries both.
  data.Save();
  return true;
}

std::string RankNumeral(int level) {
  if (level < 0 || level >= static_cast<int>(Language::LevelN.size())) return "";
  return Language::LevelN[static_cast<size_t>(level)];
}

std::string ProfessionText(int type) {
  // Professions count from 1, so type 0 gives an empty text like any type past the table.
  if (type < 1 || type >= static_cast<int>(Language::profession.size())) return "";
  return Language::GetLanguage(Language::profession[static_cast<size_t>(type)]);
}

}  // namespace HeroRules
