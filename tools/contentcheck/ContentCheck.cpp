/*
 * Checks the decoded config tables against rules the game code depends on and returns each broken
 * rule as a line of text. LoadTables reads the packed tables from a folder and throws when one
 * cannot be read. Check indexes most of them by id in a Context, then runs one checker per table,
 * all adding to one Report, so a fault does not end the run. The indexes must be filled first,
 * because checkers look into each other's tables. CheckAssetNames is a separate pass that looks up
 * asset names from tables and templates under the roots, and CheckSpriteTable passes on the sprite
 * table parser's faults.
 */
#include "tools/contentcheck/ContentCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/resources/FilePath.h"
#include "data/config/ItemPools.h"
#include "data/config/ThriftSerialize.h"
#include "engine/assets/Resources.h"
#include "engine/window/SpriteTable.h"

namespace contentcheck {

namespace {

// ---- The ids and shapes the game's code relies on (the one place that lists them) ----

// Goods the code names: treasure boxes 1000-1002 (bag, shop video boxes, run rewards, boss kill,
// first-purchase pack), their keys 1003-1005 (box id + 3, bought for bones in the key dialog) and
// the refining stone 2000 (rank-up, card level-up, decomposition). Each stacks: type 0-2.
constexpr std::array kGoods = {1000, 1001, 1002, 1003, 1004, 1005, 2000};
// Party cards whose effects the battle and the result screen read by item id: potions and
// revive stones 88-93, gold 94, bones 95, box interval 96, box on a win 97, diamonds 98, extra
// box draw 99. The party-card picker lists type 5 only.
constexpr int kFirstPartyCard = 88;
// Inclusive, so loops over the party cards run with <=.
constexpr int kLastPartyCard = 99;
// Card 87: the one-time card of box 1001. Cards 76, 82, 87: never given to trial opponents.
constexpr std::array kNamedCards = {76, 82, 87};
// Heroes 1-21: the collection book and the box draws know exactly these; 1 is the starter and
// the reinforcement record; 8 is the pack hero whose pack row shows skill 43 as party skill.
constexpr int kHeroCount = 21;
constexpr int kPackHero = 8;
constexpr int kPackHeroPartySkill = 43;
// Skill 1000: every unit's basic attack.
constexpr int kBasicAttack = 1000;
// Hero skills whose behaviour the battle picks by id; on heroes they must be actives.
constexpr std::array kClassSkills = {2,  8,  14, 20, 26, 32, 36,  38,  44,  50,  56,  62,
                                     68, 69, 74, 80, 86, 92, 98, 104, 110, 116, 122};
// Of those, the ones that apply their configured entries 0 and 1 (56 applies entry 0 only).
constexpr std::array kTwoEntrySkills = {8,  14, 20, 26, 32, 36, 38, 50,  62,  68,
                                        74, 80, 2,  98, 104, 110, 116, 122};
constexpr int kOneEntrySkill = 56;
// Boss skills 1100-1107; 1106 plays the b207 animations of monster 1101, 1107 the b315 ones of
// monster 1102.
constexpr int kFirstBossSkill = 1100;
constexpr int kLastBossSkill = 1107;
// Status effects the code adds by id: 107 and 111 (elite and boss basic attacks), 109 (boss
// skill 1104), 113 poison (perk type 22, kind 40, skill entry 21, bosses 1102 and 1105).
constexpr std::array kNamedBuffs = {107, 109, 111, 113};
constexpr int kPoison = 113;
// Monsters: arena elites 500-527 and bosses 1000-1005, slimes 600-606 (hunt levels and
// refills), boss-challenge bosses 1101 and 1102 (with 1000, 1001, 1002, 1004).
constexpr std::array kBossChallenge = {1101, 1102, 1002, 1001, 1004, 1000};
// Maps: adventure 1-12, arena 100, boss challenge 200 (one stage), slime hunt 300, trial 400.
constexpr int kMapCount = 12;
constexpr std::array kModeScenes = {100, 200, 300, 400};
constexpr int kLongestMap6 = 45;  // a save on map 6 with 45 stages cleared moves to map 7
// Texts the code names by id.
constexpr std::array kTextRanges = {std::pair{2000, 2116}, std::pair{2139, 2144},
                                    std::pair{90, 90}};
constexpr std::array kLabelTexts = {10010, 10019, 10020, 10026, 10053,
                                    10072, 10082, 10099, 10120, 10121};
constexpr int kFirstLabelText = 10000;  // ids from here relabel screens by their cn text
// Achievements: counters and claimed stars are arrays of ten.
constexpr int kAchievementCount = 10;
// The exact length required of both neednum and diamondnum.
constexpr int kAchievementTiers = 4;
// Trial layers 1-100.
constexpr int kTrialLayers = 100;

// Box names in the bag come from texts 2030-2032; boss names in languages 2 and 3 from
// 2139-2144 (monsters 1000, 1001, 1002, 1004, 1101, 1102).
constexpr std::array kBoxNameTexts = {std::pair{1000, 2030}, std::pair{1001, 2031}, std::pair{1002, 2032}};
constexpr std::array kBossNameTexts = {std::pair{1000, 2139}, std::pair{1001, 2140}, std::pair{1002, 2141},
                                       std::pair{1004, 2142}, std::pair{1101, 2143}, std::pair{1102, 2144}};
// The arena tip 10120 is shown with every "100" replaced by "150".
constexpr int kArenaTip = 10120;
constexpr int kArenaScene = 100;
// The only achievement counter that moves: owned heroes (1-21).
constexpr int kOwnedHeroesAchievement = 5;
// A positive mana cost becomes 25.
constexpr int kSkillMana = 25;
// Status kinds the battle knows (values of kinds 29 and 34 name kinds, not ids).
const std::set<int> kBuffKinds = {0,  1,  7,  9,  10, 11, 13, 14, 15, 16, 17, 19, 24, 25, 26, 29, 30,
                                  31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                                  49, 50, 51, 52, 53};

// Highest attribute id. Whether 0 is accepted as well depends on the caller of Context::Attribute.
constexpr int kMaxAttribute = 30;

// ---- Helpers ----

class Report {
 public:
  // Faults keep the order in which they are added, so the order of the checkers in Check is the
  // order of the output.
  void Add(std::string text) { faults_.push_back(std::move(text)); }
  // Moves the list out, so it is meant to be called once, after the last checker.
  std::vector<std::string> Take() { return std::move(faults_); }

 private:
  std::vector<std::string> faults_;
};

// Builds the prefix of a fault, for example "ItemConfig 88: ". It ends in a blank so that callers
// can append their text directly.
std::string Rec(std::string_view table, int id) {
  return std::string(table) + " " + std::to_string(id) + ": ";
}

// Maps each id to its first record. emplace leaves an existing entry alone, so of two records with
// id 7 the second is reported and not indexed. The pointers lead into the records vector, which
// must neither change nor go away while the index is in use.
template <typename Record>
std::map<int, const Record*> IndexOf(const std::vector<Record>& records, std::string_view table,
                                     Report& report) {
  std::map<int, const Record*> index;
  for (const Record& record : records) {
    if (!index.emplace(record.Id, &record).second) {
      report.Add(Rec(table, record.Id) + "the id comes twice (the first record wins)");
    }
  }
  return index;
}

// The size is compared first because the subtraction is unsigned: a text shorter than the tail
// would wrap to a huge start position and make substr throw.
bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool IsTextureName(std::string_view name) {
  return EndsWith(name, "_iconpkg") || EndsWith(name, "_texpkg");
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A linear search that serves both the fixed id arrays above and the skill lists of the records.
template <typename Container>
bool Has(const Container& container, int value) {
  return std::find(std::begin(container), std::end(container), value) != std::end(container);
}

// What the checkers share: the tables, the report and the id indexes. The first two are references
// and must outlive it. Check fills it by position, so adding or moving a member means changing
// that initializer too.
struct Context {
  const Tables& t;
  Report& report;
  std::map<int, const ItemConfig*> items;
  std::map<int, const HeroConfig*> heroes;
  std::map<int, const SkillConfig*> skills;
  std::map<int, const BuffConfig*> buffs;
  std::map<int, const LanguageConfig*> texts;
  std::map<int, const SceneConfig*> scenes;
  std::map<int, const MonsterConfig*> monsters;

  // Checks a reference to LanguageConfig in three steps: id 0 is refused, an unknown id is
  // reported, and a known text must have a cn equal to the record's own text. An empty own text
  // skips the last step, so a record may rely on the id alone.
  void Text(const std::string& where, std::string_view field, int id, const std::string& own) {
    if (id == 0) {
      // field.data() is read as a C string, so field must end in a null byte, as the literals
      // passed by the callers do.
      report.Add(where + field.data() + " is 0 (the name would be empty in two languages)");
      return;
    }
    auto found = texts.find(id);
    if (found == texts.end()) {
      report.Add(where + field.data() + " " + std::to_string(id) + " is not a text");
    } else if (!own.empty() && found->second->Cn != own) {
      report.Add(where + field.data() + " " + std::to_string(id) +
                 ": its cn differs from the record's own text");
    }
  }
  // With zeroAllowed, ids 0-30 pass; without it, 1-30. Lists of attributes pass true, while places
  // that need one definite attribute pass false.
  void Attribute(const std::string& where, std::string_view field, int id, bool zeroAllowed) {
    if (id > kMaxAttribute || id < 0 || (id == 0 && !zeroAllowed)) {
      report.Add(where + field.data() + " " + std::to_string(id) + " is not an attribute 1-30");
    }
  }
  // Gives 0 no special meaning. A caller whose field may be left at 0, such as buffid of an item,
  // has to test that first.
  void Buff(const std::string& where, std::string_view field, int id) {
    if (buffs.count(id) == 0) {
      report.Add(where + field.data() + " " + std::to_string(id) + " is not a status effect");
    }
  }
};

// ---- Tables ----

void CheckLanguage(Context& c) {
  // Maps the cn of a label text to the first id that uses it.
  std::map<std::string, int> labels;
  for (const LanguageConfig& text : c.t.language.Data) {
    const std::string where = Rec("LanguageConfig", text.Id);
    if (text.Id == 0) {
      c.report.Add(where + "id 0 means \"no text\" and must not be a record");
    }
    if (text.Cn.empty()) c.report.Add(where + "cn (simplified Chinese) is missing");
    if (text.Cn_hk.empty()) c.report.Add(where + "cn_hk (traditional Chinese) is missing");
    if (text.En.empty()) c.report.Add(where + "en (English) is missing");
    // emplace comes last in the condition, so only label texts with a cn enter the map. If 10010
    // and 10030 share a cn, the second emplace fails and 10030 is reported with 10010 as the one
    // that wins.
    if (text.Id >= kFirstLabelText && !text.Cn.empty() &&
        !labels.emplace(text.Cn, text.Id).second) {
      c.report.Add(where + "relabels the same screen text as " +
                   std::to_string(labels[text.Cn]) + " (the first wins)");
    }
  }
  // Both ends belong to the range, so the pair 90, 90 asks for that single text.
  for (const auto& [first, last] : kTextRanges) {
    for (int id = first; id <= last; ++id) {
      if (c.texts.count(id) == 0) c.report.Add(Rec("LanguageConfig", id) + "named by the code, missing");
    }
  }
  for (int id : kLabelTexts) {
    if (c.texts.count(id) == 0) c.report.Add(Rec("LanguageConfig", id) + "named by the code, missing");
  }
}

void CheckItems(Context& c) {
  // Goes through the records, not the index, so a second record with a used id has its fields
  // checked too.
  for (const ItemConfig& item : c.t.item.Data) {
    const std::string where = Rec("ItemConfig", item.Id);
    if (item.Id == 0) c.report.Add(where + "a record without an id");
    // Cards below 1000 get one owned entry each; stackable goods from 1000 on.
    if (item.Id < 1000 && (item.Type < 3 || item.Type > 5)) {
      c.report.Add(where + "an id below 1000 must be a card (type 3-5)");
    }
    if (item.Id >= 1000 && (item.Type < 0 || item.Type > 2)) {
      c.report.Add(where + "an id from 1000 on must be stackable goods (type 0-2)");
    }
    // Level-up gold has one price per quality 0-3; the card list frames are q1-q4.
    if (item.Quality < 0 || item.Quality > 3) c.report.Add(where + "quality must be 0-3");
    if (item.Name.empty()) c.report.Add(where + "no name");
    // The icon is both an atlas sprite and a texture loaded by the card list.
    if (!IsTextureName(item.Icon)) c.report.Add(where + "icon needs a _iconpkg or _texpkg suffix");
    c.Text(where, "nameid", item.Nameid, item.Name);
    c.Text(where, "descid", item.Descid, item.Desc);
    // Here 0 means that the card has no status effect, which Buff would report as unknown.
    if (item.Buffid != 0) c.Buff(where, "buffid", item.Buffid);
    if (item.Type == 3) {
      // The trial's card generation fails on an equipment card without this list.
      if (!item.__isset.Professionlimit) c.report.Add(where + "equipment card without professionlimit");
      for (int p : item.Professionlimit) {
        if (p < 0 || p > 4) c.report.Add(where + "professionlimit " + std::to_string(p) + " is not a class 0-4");
      }
      // A missing list and an empty one both decode to size 0; the __isset flags tell them apart.
      if (!item.__isset.Att_type || !item.__isset.Att_value) c.report.Add(where + "equipment card without att_type/att_value");
      // The lists are read in pairs, so each type needs a value at the same position. att_type [1,
      // 2] with att_value [10] is a fault; surplus values are accepted.
      if (item.Att_value.size() < item.Att_type.size()) c.report.Add(where + "att_value shorter than att_type");
      if (item.Att_value2.size() < item.Att_type2.size()) c.report.Add(where + "att_value2 shorter than att_type2");
      for (int a : item.Att_type) c.Attribute(where, "att_type", a, true);
      for (int a : item.Att_type2) c.Attribute(where, "att_type2", a, true);
      if (item.Subtype < 1) c.report.Add(where + "equipment card without a subtype (1, 2 weapons, 3+ pieces)");
    }
    // The trial refuses a slot card whose positive subtype equals a worn weapon's.
    if ((item.Type == 4 || item.Type == 5) && item.Subtype != 0) c.report.Add(where + "slot and party cards take subtype 0");
  }
  for (int id : kGoods) {
    auto found = c.items.find(id);
    if (found == c.items.end()) {
      c.report.Add(Rec("ItemConfig", id) + "named by the code (boxes, keys, refining stone), missing");
    }
  }
  for (int id = kFirstPartyCard; id <= kLastPartyCard; ++id) {
    auto found = c.items.find(id);
    if (found == c.items.end()) {
      // A missing card and one of the wrong type get different messages, and the type is read only
      // when the card was found.
      c.report.Add(Rec("ItemConfig", id) + "party card named by the code, missing");
    } else if (found->second->Type != 5) {
      c.report.Add(Rec("ItemConfig", id) + "party card named by the code must be type 5");
    }
  }
  for (auto [id, text] : kBoxNameTexts) {
    auto item = c.items.find(id);
    auto name = c.texts.find(text);
    // Compares only when both records exist. A missing box is reported through kGoods and a
    // missing text through kTextRanges, so neither is reported again here.
    if (item != c.items.end() && name != c.texts.end() && name->second->Cn != item->second->Name) {
      c.report.Add(Rec("ItemConfig", id) + "the bag names this box by text " + std::to_string(text) + ", which differs");
    }
  }
  for (int id : kNamedCards) {
    if (c.items.count(id) == 0) c.report.Add(Rec("ItemConfig", id) + "card named by the code, missing");
  }
  // The draws' pools: common, rare equipment, slot cards, party cards, the event shop (four
  // distinct offers) and the trial cards.
  int common = 0, rare = 0, slot = 0, party = 0, shop = 0, trial = 0;
  // Each ItemPools test adds 0 or 1, and one card may count in several pools. The sums show
  // whether a draw would find anything to pick from.
  for (const ItemConfig& item : c.t.item.Data) {
    common += ItemPools::IsCommon(item);
    rare += ItemPools::IsRare(item);
    slot += ItemPools::IsSlot(item);
    party += ItemPools::IsParty(item);
    shop += ItemPools::IsEventShop(item);
    // Trial opponents wear equipment and slot cards, except the cards in kNamedCards; CheckTrial
    // leaves those out in the same way.
    if ((item.Type == 3 || item.Type == 4) && !Has(kNamedCards, item.Id)) ++trial;
  }
  if (common == 0) c.report.Add("ItemConfig: no common equipment card (type 3, quality 0-2) for box draws");
  if (rare == 0) c.report.Add("ItemConfig: no rare equipment card (type 3, quality 3) for rare draws");
  if (slot == 0) c.report.Add("ItemConfig: no slot card (type 4) for rare draws");
  if (party == 0) c.report.Add("ItemConfig: no party card (type 5) for rare draws");
  // The other pools need one card, but the shop shows four different offers at a time.
  if (shop < 4) c.report.Add("ItemConfig: the event shop needs at least 4 cards to offer");
  if (trial == 0) c.report.Add("ItemConfig: no card a trial opponent may wear");
}

void CheckSkills(Context& c) {
  for (const SkillConfig& skill : c.t.skill.Data) {
    const std::string where = Rec("SkillConfig", skill.Id);
    c.Text(where, "nameid", skill.Nameid, skill.Name);
    c.Text(where, "descid", skill.Descid, skill.Describe);
    if (skill.Icon.empty()) c.report.Add(where + "no icon");
    if (skill.Cast_target_type < 1 || skill.Cast_target_type > 6) {
      c.report.Add(where + "cast_target_type must be a target kind 1-6");
    }
    // skill_type sets the number of entries. The other lists run parallel to it and may be longer,
    // but not shorter.
    const size_t entries = skill.Skill_type.size();
    if (skill.Skill_target_list.size() < entries || skill.Skill_value1.size() < entries ||
        skill.Skill_value2.size() < entries || skill.Skill_value3.size() < entries ||
        skill.Skill_target_pct.size() < entries) {
      c.report.Add(where + "an entry list is shorter than skill_type");
      // The loop below indexes the parallel lists up to entries, so a record with a short list
      // must not reach it. The entry-count rules after the loop are skipped for that record as
      // well.
      continue;
    }
    for (size_t i = 0; i < entries; ++i) {
      const int kind = skill.Skill_type[i];
      if (skill.Skill_target_list[i] < 1 || skill.Skill_target_list[i] > 6) {
        c.report.Add(where + "entry " + std::to_string(i) + " targets no kind 1-6");
      }
      // The meaning of skill_value1 depends on the entry's kind: for kind 3 it is a status effect
      // id, for kinds 100-102 an attribute id, where 0 is not accepted.
      if (kind == 3) c.Buff(where, "skill_value1 of an add-effect entry", skill.Skill_value1[i]);
      if (kind >= 100 && kind <= 102) c.Attribute(where, "skill_value1", skill.Skill_value1[i], false);
    }
    // Class skills and boss skills have behaviour of their own in the battle, so the five-entry
    // limit below does not apply to them.
    const bool ownBehaviour = Has(kClassSkills, skill.Id) ||
                              (skill.Id >= kFirstBossSkill && skill.Id <= kLastBossSkill);
    // Plain actives apply one entry per frame from 0.2 s to 1.0 s: later ones are dropped.
    if (skill.Cast_type == 1 && !ownBehaviour && entries > 5) {
      c.report.Add(where + "a plain active skill applies at most 5 entries");
    }
    // Entries 0 and 1 are used whatever the list holds, so fewer than two leaves nothing to read
    // at position 1.
    if (Has(kTwoEntrySkills, skill.Id) && entries < 2) {
      c.report.Add(where + "this skill applies its entries 0 and 1");
    }
    if (skill.Id == kOneEntrySkill && entries < 1) c.report.Add(where + "this skill applies its entry 0");
  }
  auto basic = c.skills.find(kBasicAttack);
  if (basic == c.skills.end()) {
    c.report.Add(Rec("SkillConfig", kBasicAttack) + "every unit's basic attack, missing");
  } else {
    const SkillConfig& s = *basic->second;
    // A larger cd idles units, a cost drains mana, position 1 walks every attacker to the centre.
    if (s.Cd > 1 || s.Mp != 0 || s.Play_position_type != 0 || s.Cast_target_type != 4) {
      c.report.Add(Rec("SkillConfig", kBasicAttack) + "the basic attack needs cd 0-1, mp 0, play_position_type 0, cast_target_type 4");
    }
  }
  if (c.skills.count(kPackHeroPartySkill) == 0) {
    c.report.Add(Rec("SkillConfig", kPackHeroPartySkill) + "shown by the shop's hero pack, missing");
  }
  // Only existence is checked here. That these are active skills is checked in CheckHeroes, for
  // the heroes that carry them.
  for (int id : kClassSkills) {
    if (c.skills.count(id) == 0) c.report.Add(Rec("SkillConfig", id) + "hero skill with its own behaviour, missing");
  }
  for (int id = kFirstBossSkill; id <= kLastBossSkill; ++id) {
    if (c.skills.count(id) == 0) c.report.Add(Rec("SkillConfig", id) + "boss skill, missing");
  }
}

void CheckHeroes(Context& c) {
  // front counts heroes of profession 3 and 4, back counts all others. The trial needs three of
  // each.
  int front = 0, back = 0;
  for (const HeroConfig& hero : c.t.hero.Data) {
    const std::string where = Rec("HeroConfig", hero.Id);
    if (hero.Id < 1 || hero.Id > kHeroCount) c.report.Add(where + "only heroes 1-21 are known to the screens");
    if (!EndsWith(hero.Model, "_modelpkg")) c.report.Add(where + "model needs a _modelpkg suffix");
    if (!IsTextureName(hero.Icon)) c.report.Add(where + "icon needs a _iconpkg or _texpkg suffix");
    if (hero.W1_str.empty()) c.report.Add(where + "w1_str (first weapon sprite) is empty");
    c.Text(where, "nameid", hero.Nameid, hero.Name);
    if (hero.Att_value.size() < 3) c.report.Add(where + "att_value needs hit points, mana, attack");
    if (hero.Level_att.size() < 3) c.report.Add(where + "level_att needs hit points, mana, attack");
    if (hero.Type < 1 || hero.Type > 4) c.report.Add(where + "type must be a class 1-4");
    if (hero.Profession < 0 || hero.Profession > 4) c.report.Add(where + "profession must be 0-4");
    (hero.Profession == 3 || hero.Profession == 4 ? front : back) += 1;
    if (hero.Skill_list.size() != 5) {
      c.report.Add(where + "skill_list needs exactly 5 skills (one per rank)");
    }
    // The position matters: slot 0 has to be an active skill, while the later slots may hold
    // passives.
    for (size_t i = 0; i < hero.Skill_list.size(); ++i) {
      const int id = hero.Skill_list[i];
      auto skill = c.skills.find(id);
      if (skill == c.skills.end()) {
        c.report.Add(where + "skill_list " + std::to_string(id) + " is not a skill");
        continue;
      }
      if (i == 0 && skill->second->Cast_type != 1) c.report.Add(where + "skill_list[0] must be an active skill");
      // Applies to each slot, unlike the rule for slot 0: a class skill set as a passive is
      // reported wherever it stands.
      if (Has(kClassSkills, id) && skill->second->Cast_type != 1) {
        c.report.Add(where + "skill " + std::to_string(id) + " joins the battle only as an active (cast_type 1)");
      }
    }
    // Becomes true when at least one known active skill has a positive mana cost; passives do not
    // count, and unknown ids were reported above.
    bool costs = false;
    for (int id : hero.Skill_list) {
      auto skill = c.skills.find(id);
      costs = costs || (skill != c.skills.end() && skill->second->Cast_type == 1 && skill->second->Mp > 0);
    }
    // Compares with 25 and not with the configured cost, because a positive cost becomes 25 in
    // battle. A hero with att_value [300, 20, 12] and a skill of cost 10 has 20 mana and is
    // reported. The size is tested before entry 1 is read.
    if (costs && hero.Att_value.size() >= 2 && hero.Att_value[1] < kSkillMana) {
      c.report.Add(where + "max mana below 25 never pays for its skills");
    }
    // Passive and party-skill status entries go to the owner (target 1) or the party (3).
    std::vector<int> applied(hero.Skill_list.begin() + std::min<size_t>(1, hero.Skill_list.size()), hero.Skill_list.end());
    // applied holds the skills after slot 0, which must be active and is no set-up skill. The min
    // keeps the start of the copy inside an empty skill_list. The party skill joins them because
    // its effects are also added at set-up.
    applied.push_back(hero.Team_skill);
    for (int id : applied) {
      auto skill = c.skills.find(id);
      // Unknown skills are reported elsewhere in this function. An active skill is skipped unless
      // it is the party skill.
      if (skill == c.skills.end() || (skill->second->Cast_type == 1 && id != hero.Team_skill)) continue;
      const SkillConfig& s = *skill->second;
      // Both sizes bound the loop, because CheckSkills reports a short target list but does not
      // keep such a skill out of the index.
      for (size_t i = 0; i < s.Skill_type.size() && i < s.Skill_target_list.size(); ++i) {
        if (s.Skill_type[i] == 3 && s.Skill_target_list[i] != 1 && s.Skill_target_list[i] != 3) {
          c.report.Add(where + "skill " + std::to_string(id) + " adds a status effect at set-up to neither the owner (1) nor the party (3)");
        }
      }
    }
    if (c.skills.count(hero.Team_skill) == 0) {
      c.report.Add(where + "team_skill " + std::to_string(hero.Team_skill) + " is not a skill");
    }
    // Holds hero 8 to the skill that the shop shows, so that the pack does not promise another
    // one.
    if (hero.Id == kPackHero && hero.Team_skill != kPackHeroPartySkill) {
      c.report.Add(where + "the shop's hero pack shows skill 43 as this hero's party skill");
    }
  }
  // Together with the range check on each record, this makes the hero ids exactly 1-21.
  for (int id = 1; id <= kHeroCount; ++id) {
    if (c.heroes.count(id) == 0) c.report.Add(Rec("HeroConfig", id) + "missing (heroes 1-21 all exist)");
  }
  // The trial generator draws three heroes of profession 3/4 and three of the others.
  if (front < 3 || back < 3) c.report.Add("HeroConfig: the trial needs 3 heroes of profession 3-4 and 3 others");
}

void CheckBuffs(Context& c) {
  for (const BuffConfig& buff : c.t.buff.Data) {
    const std::string where = Rec("BuffConfig", buff.Id);
    // Attribute values pair up with attribute ids by position, as for the items, and surplus
    // values do no harm.
    if (buff.Attribute.size() < buff.Attribute_id.size()) c.report.Add(where + "attribute shorter than attribute_id");
    for (int a : buff.Attribute_id) c.Attribute(where, "attribute_id", a, true);
    const int kind = buff.Buff_type;
    if ((kind == 11 || kind == 16 || kind == 17) && buff.Tick_time <= 0) {
      c.report.Add(where + "periodic damage needs tick_time above 0");
    }
    // Timed effects are removed at death before this kind is tested.
    if (kind == 25 && buff.Time >= 0) c.report.Add(where + "kind 25 must be endless (time below 0)");
    if (kBuffKinds.count(kind) == 0) c.report.Add(where + "buff_type " + std::to_string(kind) + " is no kind the battle knows");
    // For kind 29 value1 and value2 are kinds, so they are looked up in kBuffKinds and not among
    // the record ids. Both must be known. Kind 0 is in the set, so a value left at 0 passes.
    if (kind == 29 && (kBuffKinds.count(buff.Value1) == 0 || kBuffKinds.count(buff.Value2) == 0)) {
      c.report.Add(where + "kind 29 names the kinds it refuses in value1 and value2");
    }
    if (kind == 34 && kBuffKinds.count(buff.Value1) == 0) c.report.Add(where + "kind 34 names a kind in value1");
    // For these kinds the value is the id of another status effect, not a kind, so it goes through
    // Buff: value1 for 24 and 31, value2 for 36 and 39.
    if (kind == 24 || kind == 31) c.Buff(where, "value1", buff.Value1);
    if (kind == 36 || kind == 39) c.Buff(where, "value2", buff.Value2);
    // An empty effect_res is accepted as no visual effect; only a name without the right ending is
    // a fault.
    if (!buff.Effect_res.empty() && !EndsWith(buff.Effect_res, "_effectpkg")) {
      c.report.Add(where + "effect_res needs an _effectpkg suffix");
    }
  }
  for (int id : kNamedBuffs) {
    if (c.buffs.count(id) == 0) c.report.Add(Rec("BuffConfig", id) + "added by the code, missing");
  }
  auto poison = c.buffs.find(kPoison);
  // A missing poison has already been reported, since 113 is also in kNamedBuffs.
  if (poison != c.buffs.end() && (poison->second->Buff_type != 17 || poison->second->Tick_time < 1)) {
    c.report.Add(Rec("BuffConfig", kPoison) + "the poison must be kind 17 with tick_time 1 or more");
  }
}

void CheckMonsters(Context& c) {
  for (const MonsterConfig& monster : c.t.monster.Data) {
    const std::string where = Rec("MonsterConfig", monster.Id);
    if (monster.Type < 1 || monster.Type > 4) c.report.Add(where + "type must be 1-4");
    // Type 1 monsters are drawn from sprite frames, so their model is a frame prefix and needs no
    // package suffix; it only must not be empty.
    if (monster.Type != 1 && !EndsWith(monster.Model, "_modelpkg")) c.report.Add(where + "model needs a _modelpkg suffix");
    if (monster.Type == 1 && monster.Model.empty()) c.report.Add(where + "no sprite-frame prefix");
    for (int id : monster.Skill_list) {
      if (c.skills.count(id) == 0) c.report.Add(where + "skill_list " + std::to_string(id) + " is not a skill");
    }
    // The special-skill damage rule tests the caster's id against heroes 8 and 16.
    if (monster.Id == 8 || monster.Id == 16) c.report.Add(where + "ids 8 and 16 are taken by a hero rule");
  }
  // The reason stands between the prefix and ", missing", as in "MonsterConfig 500: arena elite,
  // missing".
  auto need = [&](int id, const char* why) {
    if (c.monsters.count(id) == 0) c.report.Add(Rec("MonsterConfig", id) + why + ", missing");
  };
  for (int id = 500; id <= 527; ++id) need(id, "arena elite");
  for (int id = 600; id <= 606; ++id) need(id, "slime of the hunt");
  for (int id = 1000; id <= 1005; ++id) need(id, "arena boss");
  for (int id : kBossChallenge) need(id, "boss of the boss challenge");
  // Tests the type only of bosses that exist; the loop before has reported the missing ones.
  for (int id : kBossChallenge) {
    auto found = c.monsters.find(id);
    if (found != c.monsters.end() && found->second->Type != 3) c.report.Add(Rec("MonsterConfig", id) + "a boss must be type 3");
  }
  for (int id = 600; id <= 605; ++id) {
    auto found = c.monsters.find(id);
    // The slime list loads the model by name.
    if (found != c.monsters.end() && found->second->Type == 1) c.report.Add(Rec("MonsterConfig", id) + "a slime must not be type 1");
  }
  // Says nothing about a monster that does not exist, because the boss-challenge list above covers
  // both ids that are passed in.
  auto hasSkill = [&](int monster, int skill) {
    auto found = c.monsters.find(monster);
    if (found != c.monsters.end() && !Has(found->second->Skill_list, skill)) {
      c.report.Add(Rec("MonsterConfig", monster) + "needs skill " + std::to_string(skill) + " (its model's animations)");
    }
  };
  // Works like the box names in CheckItems: when the cn of the text and the monster's own name
  // differ, the other languages may name a different boss.
  for (auto [id, text] : kBossNameTexts) {
    auto monster = c.monsters.find(id);
    auto name = c.texts.find(text);
    if (monster != c.monsters.end() && name != c.texts.end() && name->second->Cn != monster->second->Name) {
      c.report.Add(Rec("MonsterConfig", id) + "its name in the other languages is text " + std::to_string(text) + ", whose cn differs");
    }
  }
  hasSkill(1101, 1106);
  hasSkill(1102, 1107);
}

void CheckScenes(Context& c) {
  for (const SceneConfig& scene : c.t.scene.Data) {
    const std::string where = Rec("SceneConfig", scene.Id);
    c.Text(where, "nameid", scene.Nameid, scene.Name);
    if (scene.Stagenum < 1) c.report.Add(where + "stagenum must be 1 or more");
    // Only the adventure maps 1-12 go on to the monster, elite and boss checks. For the mode maps,
    // name and stage count are all that is checked in this loop.
    if (scene.Id < 1 || scene.Id > kMapCount) continue;
    if (scene.Id == 6 && scene.Stagenum > kLongestMap6) c.report.Add(where + "map 6 has at most 45 stages");
    // Stage 1 uses entry 0, later stages draw [0]..[1]; the arena uses maps 1-3 from stage 1.
    const size_t needed = (scene.Stagenum >= 3 || scene.Id <= 3) ? 2 : (scene.Stagenum == 2 ? 1 : 0);
    // needed follows from the stage count: map 5 needs no entry with one stage, one entry with two
    // stages and two with three. Maps 1-3 need two even with a single stage, because of the arena.
    for (const auto* row : {&scene.Monster_pro_id, &scene.Monster_back_id}) {
      if (row->size() < needed) {
        c.report.Add(where + "a monster range needs " + std::to_string(needed) + " entries");
        continue;
      }
      // Reached with an empty row when needed is 0, and then there is no entry to read.
      if (row->empty()) continue;
      const int first = (*row)[0];
      // A row with one entry is a range of one monster. Entries after the second are not looked
      // at.
      const int last = row->size() >= 2 ? (*row)[1] : first;
      // A backwards range is reported once; the loop below then does not run at all.
      if (first > last) c.report.Add(where + "a monster range runs backwards");
      // Counted in 64 bits: a range may end at the largest id.
      for (int64_t id = first; id <= last && id - first < 10000; ++id) {
        // The loop looks at no more than 10000 ids, so a mistyped end such as 2147483647 neither
        // runs for long nor fills the report without limit. id never passes last, so the cast back
        // to int loses nothing.
        if (c.monsters.count(static_cast<int>(id)) == 0) {
          c.report.Add(where + "monster " + std::to_string(id) + " of a range is missing");
        }
      }
    }
    // Entries of 0 or below are passed over and not looked up.
    for (int id : scene.Monster_elite_id) {
      if (id > 0 && c.monsters.count(id) == 0) c.report.Add(where + "elite " + std::to_string(id) + " is missing");
    }
    // Unlike the elites, bossid has no value for "none": each adventure map needs a boss that
    // exists.
    if (c.monsters.count(scene.Bossid) == 0) c.report.Add(where + "bossid " + std::to_string(scene.Bossid) + " is missing");
  }
  for (int id = 1; id <= kMapCount; ++id) {
    if (c.scenes.count(id) == 0) c.report.Add(Rec("SceneConfig", id) + "adventure map, missing");
  }
  for (int id : kModeScenes) {
    if (c.scenes.count(id) == 0) c.report.Add(Rec("SceneConfig", id) + "mode map, missing");
  }
  auto arena = c.scenes.find(kArenaScene);
  auto tip = c.texts.find(kArenaTip);
  // The tip matters only while the arena has 150 stages. The screen turns "100" into "150", so
  // each language has to write 100 for the right number to appear.
  if (arena != c.scenes.end() && tip != c.texts.end() && arena->second->Stagenum == 150) {
    for (const std::string* s : {&tip->second->Cn, &tip->second->Cn_hk, &tip->second->En}) {
      if (!Contains(*s, "100")) {
        c.report.Add(Rec("LanguageConfig", kArenaTip) + "the tip shows \"100\" as \"150\": write the 150 stages as 100");
        // One fault is enough for the record, even if several languages lack the number.
        break;
      }
    }
  }
  // With more stages the dead boss leads to the perk offer again instead of the result; the
  // trial would make the same party fight again.
  for (int id : {200, 400}) {
    // Both ids are in kModeScenes, so a missing map has been reported already.
    auto found = c.scenes.find(id);
    if (found != c.scenes.end() && found->second->Stagenum != 1) c.report.Add(Rec("SceneConfig", id) + "stagenum must be 1");
  }
}

void CheckPerks(Context& c) {
  // Collects the types in use, to find after the loop those that no perk has.
  std::set<int> types;
  for (const BattleSkillConfig& perk : c.t.battleSkill.Data) {
    const std::string where = Rec("BattleSkillConfig", perk.Id);
    c.Text(where, "nameid", perk.Nameid, perk.Name);
    c.Text(where, "descid", perk.Descid, perk.Desc);
    types.insert(perk.Type);
    // A perk with limitstage 200 belongs to the boss challenge, which counts its perks by that
    // field alone, so its show_type does not matter.
    if (perk.Show_type != 1 && perk.Show_type != 3 && perk.Show_type != 10 && perk.Limitstage != 200) {
      c.report.Add(where + "never offered: show_type 1, 3 or 10, or limitstage 200");
    }
    if (perk.Type < 1 || perk.Type > 24) c.report.Add(where + "type must be 1-24");
    // Types 1 and 2 take whole lists of attributes with a value for each, while types 6, 8 and 9
    // use only the first entry and need a real attribute there.
    if (perk.Type == 1 || perk.Type == 2) {
      if (perk.Att_value.size() < perk.Att_type.size()) c.report.Add(where + "att_value shorter than att_type");
      for (int a : perk.Att_type) c.Attribute(where, "att_type", a, true);
    }
    if (perk.Type == 6 || perk.Type == 8 || perk.Type == 9) {
      if (perk.Att_type.empty()) c.report.Add(where + "att_type[0] names the attribute");
      else c.Attribute(where, "att_type", perk.Att_type[0], false);
    }
    // For these types att_type[0] holds a chance and no attribute id, so it must exist but is not
    // sent through Attribute, which would refuse a chance above 30.
    if ((perk.Type == 3 || perk.Type == 4 || perk.Type == 5 || perk.Type == 7 || perk.Type == 14) &&
        perk.Att_type.empty()) {
      c.report.Add(where + "att_type[0] is the chance");
    }
    // Lists the perk types that read att_value[0]. Types 1 and 2 are covered by the length check
    // above; 17 and 21-23 have no rule for att_value here. A new type that uses the value must be
    // added.
    static const std::set<int> kOneValue = {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 18, 19, 24};
    static const std::set<int> kTwoValues = {10, 20};
    if (kOneValue.count(perk.Type) != 0 && perk.Att_value.empty()) c.report.Add(where + "att_value[0] is missing");
    if (kTwoValues.count(perk.Type) != 0 && perk.Att_value.size() < 2) c.report.Add(where + "att_value needs two entries");
    // For type 5 the value is the id of a status effect. An empty list is left to the rule for
    // missing values.
    if (perk.Type == 5 && !perk.Att_value.empty()) c.Buff(where, "att_value[0]", perk.Att_value[0]);
    // Placeholders are filled from att_value in every language.
    auto text = c.texts.find(perk.Descid);
    // An unknown descid was reported by Text above, and there is then no text to search.
    if (text != c.texts.end()) {
      for (const std::string* s : {&text->second->Cn, &text->second->Cn_hk, &text->second->En}) {
        // "{1}" stands for the second value, so a perk with att_value [15] may use "{0}" or "%s"
        // but not "{1}". Each language is tested alone, so the same fault can appear up to three
        // times.
        if (Contains(*s, "{1}") && perk.Att_value.size() < 2) c.report.Add(where + "\"{1}\" needs att_value[1]");
        if ((Contains(*s, "{0}") || Contains(*s, "%s")) && perk.Att_value.empty()) c.report.Add(where + "\"{0}\" needs att_value[0]");
      }
    }
  }
  for (int type = 1; type <= 24; ++type) {
    if (types.count(type) == 0) c.report.Add("BattleSkillConfig: no perk of type " + std::to_string(type));
  }
  // Offers: three draws and a re-roll that removes the three shown, so 6 lasting candidates
  // per group 1 and 3, 3 for group 10 (stages 10, 20 ...), for every map a run can reach.
  auto candidates = [&](int group, int map) {
    // Counts lasting perks, those whose maxnum is 0 or below, because a perk with a limit can run
    // out during a run. openstage must lie below the map, so openstage 3 counts from map 4 on; a
    // positive limitstage ties the perk to that one map.
    int count = 0;
    for (const BattleSkillConfig& p : c.t.battleSkill.Data) {
      if (p.Show_type == group && (p.Openstage <= 0 || p.Openstage < map) &&
          (p.Limitstage <= 0 || p.Limitstage == map) && p.Maxnum <= 0) {
        ++count;
      }
    }
    // A group with three candidates or fewer is filled up from group 1. In this step openstage may
    // equal the map, and limitstage is not looked at. Group 10 with 2 perks of its own and 5 from
    // group 1 counts 7.
    if (count <= 3) {
      for (const BattleSkillConfig& p : c.t.battleSkill.Data) {
        if (p.Show_type == 1 && (p.Openstage <= 0 || p.Openstage <= map) && p.Maxnum <= 0) ++count;
      }
    }
    return count;
  };
  // The maps whose offers are counted: 1-12, the arena, and 300 and 400 when they have more than
  // one stage. The boss challenge has a rule of its own at the end.
  std::vector<int> maps;
  for (int m = 1; m <= kMapCount; ++m) maps.push_back(m);
  maps.push_back(100);
  for (int id : {300, 400}) {
    auto found = c.scenes.find(id);
    if (found != c.scenes.end() && found->second->Stagenum > 1) maps.push_back(id);
  }
  for (int map : maps) {
    // Each pair holds a group and the least number of candidates it needs: two rounds of three for
    // groups 1 and 3, one round for group 10.
    for (auto [group, least] : {std::pair{1, 6}, std::pair{3, 6}, std::pair{10, 3}}) {
      if (candidates(group, map) < least) {
        c.report.Add("BattleSkillConfig: map " + std::to_string(map) + " offers fewer than " +
                     std::to_string(least) + " lasting perks of group " + std::to_string(group));
      }
    }
  }
  // Only perks tied to map 200 count here, whatever their group.
  int boss = 0;
  for (const BattleSkillConfig& p : c.t.battleSkill.Data) {
    if (p.Limitstage == 200 && p.Maxnum <= 0) ++boss;
  }
  if (boss < 3) c.report.Add("BattleSkillConfig: the boss challenge needs 3 lasting perks (limitstage 200)");
}

void CheckAchievements(Context& c) {
  // Check builds no index for this table, so this set finds both repeated and missing ids.
  std::set<int> ids;
  for (const ChengjiuConfig& a : c.t.chengjiu.Data) {
    const std::string where = Rec("ChengjiuConfig", a.Id);
    if (a.Id < 0 || a.Id >= kAchievementCount) c.report.Add(where + "the ten counters are ids 0-9");
    if (!ids.insert(a.Id).second) c.report.Add(where + "the id comes twice");
    // The screen reads entry [claimed stars] 0-3, also on a completed row.
    if (a.Neednum.size() != kAchievementTiers) c.report.Add(where + "neednum needs 4 entries");
    if (a.Diamondnum.size() != kAchievementTiers) c.report.Add(where + "diamondnum needs 4 entries");
    if (a.Name.empty()) c.report.Add(where + "no name");
    if (a.Id == kOwnedHeroesAchievement) {
      // A target of 25 could not be met with 21 heroes, and the star for it would stay out of
      // reach.
      for (int need : a.Neednum) {
        if (need > kHeroCount) c.report.Add(where + "counts owned heroes: a target above 21 is never reached");
      }
    }
    if (!Contains(a.Desc, "%s")) c.report.Add(where + "desc shows the target through \"%s\"");
  }
  for (int id = 0; id < kAchievementCount; ++id) {
    if (ids.count(id) == 0) c.report.Add(Rec("ChengjiuConfig", id) + "missing");
  }
}

void CheckTrial(Context& c) {
  std::set<int> ids;
  for (const ShiLianConfig& layer : c.t.shiLian.Data) {
    const std::string where = Rec("ShiLianConfig", layer.Id);
    ids.insert(layer.Id);
    // Tests one pair of bounds. Both must lie in the allowed span and be in order, so hero levels
    // 3-2 are a fault although both values lie in 1-5.
    auto range = [&](const char* name, int low, int high, int min, int max) {
      if (low < min || high > max || low > high) {
        c.report.Add(where + name + " range " + std::to_string(low) + "-" + std::to_string(high) +
                     " must lie in " + std::to_string(min) + "-" + std::to_string(max) + ", min first");
      }
    };
    range("hero_level", layer.Hero_level_min, layer.Hero_level_max, 1, 5);
    range("equip_num", layer.Equip_num_min, layer.Equip_num_max, 0, 5);
    range("equip_star", layer.Equip_star_min, layer.Equip_star_max, 0, 3);
    range("equip_level", layer.Equip_level_min, layer.Equip_level_max, 1, 5);
    range("train", layer.Train_min, layer.Train_max, 0, 3);
    // Each draw gives an equipment card of the rolled quality; with two or more draws the
    // first must be a first weapon.
    // Only the qualities 0-3 exist; a range beyond them is reported above.
    const int lowest = std::max(layer.Equip_star_min, 0);
    const int highest = std::min(layer.Equip_star_max, 3);
    // Runs once for each quality a draw may roll. A layer that gives no equipment needs no cards,
    // and a backwards range, reported above, makes no pass.
    for (int q = lowest; q <= highest && layer.Equip_num_max >= 1; ++q) {
      bool card = false, weapon = false;
      for (const ItemConfig& item : c.t.item.Data) {
        // A quality whose only cards are in kNamedCards counts as having none, because opponents
        // never get those.
        if (item.Type != 3 || item.Quality != q || Has(kNamedCards, item.Id)) continue;
        card = true;
        weapon = weapon || item.Subtype == 1;
      }
      if (!card) c.report.Add(where + "no equipment card of quality " + std::to_string(q));
      // With a single draw any equipment card will do, so a weapon is asked for only from two
      // draws on. A quality without cards gets both messages then.
      if (layer.Equip_num_max >= 2 && !weapon) c.report.Add(where + "no first-weapon card of quality " + std::to_string(q));
    }
  }
  // Every layer from 1 to 100 needs its own record.
  for (int id = 1; id <= kTrialLayers; ++id) {
    if (ids.count(id) == 0) c.report.Add(Rec("ShiLianConfig", id) + "trial layer, missing");
  }
}

// Reads one packed table from the folder: the name "ItemConfig" gives ItemConfig_txtpkg.bytes. A
// file that cannot be opened or decoded throws a runtime_error that starts with its path.
template <typename Table>
void Load(const std::filesystem::path& dir, const char* name, Table& table) {
  const std::filesystem::path path = dir / (std::string(name) + "_txtpkg.bytes");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  // istreambuf_iterator takes the bytes as they are. istream_iterator would skip the ones that
  // look like white space and damage the table.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    Communication::ThriftSerialize::DeSerialize(table, std::span<const uint8_t>(bytes));
  } catch (const std::exception& error) {
    // The path is added here because a decoder's message alone would not tell which of the tables
    // is damaged.
    throw std::runtime_error(path.string() + ": cannot be decoded: " + error.what());
  }
}

}  // namespace

// Stops at the first table that fails, so the caller gets either a full set of tables or an
// exception.
Tables LoadTables(const std::filesystem::path& dir) {
  Tables t;
  Load(dir, "ItemConfig", t.item);
  Load(dir, "HeroConfig", t.hero);
  Load(dir, "SkillConfig", t.skill);
  Load(dir, "BuffConfig", t.buff);
  Load(dir, "LanguageConfig", t.language);
  Load(dir, "SceneConfig", t.scene);
  Load(dir, "ChengjiuConfig", t.chengjiu);
  Load(dir, "MonsterConfig", t.monster);
  Load(dir, "BattleSkillConfig", t.battleSkill);
  Load(dir, "ShiLianConfig", t.shiLian);
  return t;
}

// Runs all table checks on tables already in memory and returns the faults; an empty list means
// that no rule was broken. The indexes point into tables, and since the faults are plain strings,
// nothing returned depends on it.
std::vector<std::string> Check(const Tables& tables) {
  Report report;
  // The seven empty braces are the index maps, in the order of their declaration in Context.
  Context c{tables, report, {}, {}, {}, {}, {}, {}, {}};
  // All indexes are filled before the first checker runs. CheckItems, for one, already needs texts
  // and buffs, and an empty index would make each valid reference look missing.
  c.items = IndexOf(tables.item.Data, "ItemConfig", report);
  c.heroes = IndexOf(tables.hero.Data, "HeroConfig", report);
  c.skills = IndexOf(tables.skill.Data, "SkillConfig", report);
  c.buffs = IndexOf(tables.buff.Data, "BuffConfig", report);
  c.texts = IndexOf(tables.language.Data, "LanguageConfig", report);
  c.scenes = IndexOf(tables.scene.Data, "SceneConfig", report);
  c.monsters = IndexOf(tables.monster.Data, "MonsterConfig", report);
  // No checker looks perks up by id, so the index is dropped. The call is made for the duplicate
  // ids it reports.
  IndexOf(tables.battleSkill.Data, "BattleSkillConfig", report);
  CheckLanguage(c);
  CheckItems(c);
  CheckSkills(c);
  CheckHeroes(c);
  CheckBuffs(c);
  CheckMonsters(c);
  CheckScenes(c);
  CheckPerks(c);
  CheckAchievements(c);
  CheckTrial(c);
  return report.Take();
}

namespace {

// The ending alone decides. A name without one of these suffixes is not an asset name here; where
// a table field must have one, the table checkers report it.
bool IsAssetName(std::string_view name) {
  for (std::string_view suffix : {"_iconpkg", "_modelpkg", "_texpkg", "_effectpkg"}) {
    if (EndsWith(name, suffix)) return true;
  }
  return false;
}

// Every string of a template's JSON that is an asset name, with the file asking for it.
void NamesIn(const nlohmann::json& json, const std::string& file, std::vector<std::pair<std::string, std::string>>& out) {
  if (json.is_string()) {
    // Borrows the string from the JSON value, so only the names that are kept are copied.
    const std::string& text = json.get_ref<const std::string&>();
    if (IsAssetName(text)) out.emplace_back(text, file);
  } else if (json.is_array() || json.is_object()) {
    // Iterating over a JSON object visits its values, so a key that looks like an asset name is
    // not collected.
    for (const nlohmann::json& child : json) NamesIn(child, file, out);
  }
}

}  // namespace

// Works in two stages: it first collects pairs of name and asker from the tables and the
// templates, then looks each name up with the resource roots set to the given ones. A name found
// in any root is enough.
std::vector<std::string> CheckAssetNames(const Tables& tables, const std::vector<std::filesystem::path>& roots) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, std::string>> asked;  // name, who asks
  // Empty fields and names without an asset suffix are dropped here without a message, so optional
  // fields can be passed in as they are.
  const auto ask = [&](const std::string& name, std::string_view table, int id) {
    if (IsAssetName(name)) asked.emplace_back(name, Rec(table, id));
  };
  for (const ItemConfig& r : tables.item.Data) {
    ask(r.Icon, "ItemConfig", r.Id);
    ask(r.Changeres, "ItemConfig", r.Id);
  }
  for (const HeroConfig& r : tables.hero.Data) {
    ask(r.Model, "HeroConfig", r.Id);
    ask(r.Icon, "HeroConfig", r.Id);
  }
  for (const SkillConfig& r : tables.skill.Data) {
    ask(r.Icon, "SkillConfig", r.Id);
    ask(r.Skill_hit_effect, "SkillConfig", r.Id);
    ask(r.Play_effect, "SkillConfig", r.Id);
  }
  for (const BuffConfig& r : tables.buff.Data) {
    ask(r.Icon, "BuffConfig", r.Id);
    ask(r.Effect_res, "BuffConfig", r.Id);
  }
  for (const MonsterConfig& r : tables.monster.Data) {
    ask(r.Model, "MonsterConfig", r.Id);
    ask(r.Icon, "MonsterConfig", r.Id);
  }
  for (const BattleSkillConfig& r : tables.battleSkill.Data) ask(r.Icon, "BattleSkillConfig", r.Id);

  // The templates and scenes: every .json below the roots that is not a manifest.
  for (const fs::path& root : roots) {
    std::error_code ec;
    // A root that is not a folder is skipped, in the same way as in the asset lint.
    if (!fs::is_directory(root, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      const fs::path& file = it->path();
      if (!it->is_regular_file(ec) || file.extension() != ".json" || file.filename() == "_index.json") continue;
      std::ifstream in(file);
      // With exceptions turned off, damaged JSON gives a discarded value instead of a throw.
      const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
      if (json.is_discarded()) continue;  // the asset lint reports a damaged template
      // The asker ends in ": " like the prefix from Rec, so both kinds read alike: "ui/Bag.json:
      // asks for ...".
      NamesIn(json, fs::relative(file, root, ec).generic_string() + ": ", asked);
    }
  }

  // The roots are state shared by the whole process, so they are saved here and put back after the
  // last lookup.
  const std::vector<fs::path> previous = engine::Resources::Roots();
  engine::Resources::SetRoots(roots);
  std::vector<std::string> faults;
  // Keyed on name and asker: a template that uses a missing icon five times gives one line, while
  // two items that share it give one each.
  std::set<std::pair<std::string, std::string>> reported;
  for (const auto& [name, who] : asked) {
    // The lookup path depends on the asset type as well as on the name, and the type is worked out
    // from the name itself.
    const std::string path = FilePath::GetBuiltinPath(FilePath::GetAssetType(name), name);
    // Exists is tested first, so only missing names enter the set.
    if (engine::Resources::Exists(path) || !reported.insert({name, who}).second) continue;
    faults.push_back(who + "asks for \"" + name + "\", which no asset root has at " + path);
  }
  engine::Resources::SetRoots(previous);
  return faults;
}

// The parsed table is not kept; the parser is run for the faults it writes into the list.
std::vector<std::string> CheckSpriteTable(std::string_view json) {
  std::vector<std::string> faults;
  engine::window::ParseSpriteTable(json, faults);
  // The prefix is added in place, so that these lines can be told from table faults when they are
  // shown together.
  for (std::string& fault : faults) fault = "SpriteTable: " + fault;
  return faults;
}

}  // namespace contentcheck
