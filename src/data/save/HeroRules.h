#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "data/config/GameConfig_types.h"

class CardData;
class GameData;
class HeroData;

// The rules of the hero screens, without widgets: the attribute formula the detail screens show,
// the rank-up and training costs and caps, and the hero-8 offer for rewarded videos. The screens
// (src/screens/heroes/) show what these return; the trial state reads the training caps.
namespace HeroRules {

// Attribute slots by attribute id (1 max hit points, 2 max mana, 3 attack, 4 miss, 5 crit ...).
constexpr int kAttSlots = 35;
using AttArray = std::array<int, kAttSlots>;

constexpr int kTopRank = 5;
constexpr int kStoneItem = 2000;  // refining stone
constexpr int kHero8 = 8;
constexpr int kHero8Videos = 3;

// Training rows 0 to 4 raise max hit points, max mana, attack, crit and miss by one point each.
constexpr std::array<int, 5> transCost = {100, 300, 3000, 3000, 3000};  // the first point
constexpr std::array<int, 5> transCostAdd = {5, 10, 200, 500, 500};     // added per point owned
constexpr std::array<int, 5> transMax = {300, 100, 20, 10, 8};

// Where the formula finds the card behind a slot's UID (the player's cards, or the trial's).
using CardLookup = std::function<std::shared_ptr<CardData>(int uid)>;
// The player's cards (GameData::GetItemData).
CardLookup PlayerCards();

// The attribute formula for a hero record. `owned` is the player's (or a trial) hero, or null
// for a hero not owned (level 1, no training, no cards). With `capTraining`, training counts above
// their maximum are lowered in `owned` after they were summed (the sums keep the higher count).
// Attribute ids outside 0 to 34 in skill and card records add nothing; sums saturate at the int
// range instead of overflowing.
AttArray GetAtt(const HeroConfig& config, HeroData* owned, const CardLookup& cards, bool capTraining);

// The detail screen's line of further attributes: ids 4 to 30 with a positive value, each as
// name, ":+", value, suffix and two blanks; the ids never listed there (22 to 24, 26 to 29) are
// left out. "" when nothing is positive.
std::string AttLine(const AttArray& att);

// The skill the hero learns at `position` of its five (0 when the list has none there).
int SkillAt(const HeroConfig& config, int position);

// Rank-up costs from rank L (a rank below 1 costs as rank 1).
int RankUpStones(int level);
int RankUpGold(int level);

enum class RankUpResult { Done, TopRank, Stones, Gold };
// Checks in this order: at the top rank nothing happens; stones; gold. Done: the gold and the
// stones are taken (the stone stack goes when it is spent) and the rank rises by one.
RankUpResult RankUp(GameData& data, HeroData& hero);

// The price of the next point of training row `index` (0 to 4); 0 for another index.
int TrainPrice(const HeroData& hero, int index);
enum class TrainResult { Done, Gold, AtMax, BadRow };
// Checks in this order: gold, then the row's maximum. Done: the price is paid and the count rises.
TrainResult Train(GameData& data, HeroData& hero, int index);

// The hero-8 entry's label: the purchase text in the paid build, else the video text with the
// count ("(n/3)").
std::string Hero8Label(int movieNum, bool paid);
// One watched video: the count rises (saved at the next save point). Returns whether the hero is
// now due: the third count or later while hero 8 is not owned. The grant itself is the shop's
// (`BuyUI::BuyHero8Back`), which a purchase of the hero also runs.
bool Hero8VideoWatched(GameData& data);
// The grant's player side: adds hero 8 when not owned, marks it bought (`bBuyHero`) and saves;
// false when it was owned already.
bool GrantHero8(GameData& data);

// The rank numeral (Language::LevelN) of a rank; "" outside 0 to 5.
std::string RankNumeral(int level);
// The profession text of a hero record's type; "" outside 1 to 4.
std::string ProfessionText(int type);

}  // namespace HeroRules
