/*
 * Plays a whole battle without screens and prepares what such a run needs. The choices of mode and
 * party go into shared singletons, Battlelogic and GameData, and the run then reads its battle
 * from there, so they have to be in place before it starts. Parsing and checking a party change
 * neither singleton. The run itself seeds the random source, sets up the battle and alternates
 * engine steps with battle updates until the battle finishes or the frame budget is used up.
 */
#include "battle/HeadlessBattle.h"

#include "battle/Battlelogic.h"
#include "battle/base/BattleFuncion.h"
#include "data/config/DataManager.h"
#include "data/save/BossData.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {
// Ten hours of battle time at the slowest speed.
constexpr long long kFrameBudget = 60LL * 60 * 60 * 10;
}

bool RunHeadlessBattle(engine::Engine& engine, int map, int seed, int speed,
                       const std::function<void(const std::string&)>& line,
                       const std::function<void()>& afterFrame) {
  // Seeded before InitBattle, so random draws made during set-up already follow the seed.
  BattleFuncion::SetRandomSeed(seed);
  Battlelogic& logic = Battlelogic::Instance();
  logic.mapID = map;
  // Speeds other than 2 and 4 fall back to 1; the engine's time scale is then 1.6 for speed 2, 2.2
  // for speed 4 and 1.0 otherwise.
  logic.TimeScale = speed == 2 || speed == 4 ? speed : 1;
  engine::Time::SetTimeScale(logic.TimeScale == 4 ? 2.2f : logic.TimeScale == 2 ? 1.6f : 1.0f);
  logic.traceSink = line;
  logic.openScreen = nullptr;
  logic.InitBattle();
  while (!logic.finished && logic.frame < kFrameBudget) {
    engine.Step(engine.FixedStep());
    logic.Update();
    if (afterFrame) afterFrame();
  }
  // Taken before the state is reset, so the result tells why the loop stopped: false means the
  // budget of 2,160,000 frames ran out.
  const bool ended = logic.finished;
  // The logic is a singleton that outlives this call, so the caller's sink must not stay attached
  // to it.
  logic.traceSink = nullptr;
  logic.ChangeState(EBattleState_null);
  engine::Time::SetTimeScale(1.0f);
  return ended;
}

bool UseHeadlessMode(int map, int boss, int slimeLevel, int slimeMonster, std::string& error) {
  Battlelogic& logic = Battlelogic::Instance();
  GameData& data = GameData::Instance();
  // Both records are cleared first, so one from an earlier run cannot carry over into another mode
  // or past a failed lookup.
  logic.KongjianBossData = nullptr;
  logic.ShilaimuData = nullptr;
  if (map == 200) {
    logic.KongjianBossData = boss > 0 ? data.GetBossData(boss) : data.BossList.empty() ? nullptr : data.BossList.front();
    if (!logic.KongjianBossData) {
      error = boss > 0 ? "the save's boss list has no boss " + std::to_string(boss) : "the save has no boss";
      return false;
    }
  } else if (map == 300) {
    logic.ShilaimuData = data.GetShilaimuData(slimeLevel);
    if (!logic.ShilaimuData) {
      error = "the save has no slime level " + std::to_string(slimeLevel);
      return false;
    }
    logic.ShilaimuMonsterID = slimeMonster;
  }
  return true;
}

bool ParseHeadlessParty(std::string_view text, std::vector<HeadlessHero>& out) {
  out.clear();
  auto number = [](std::string_view digits, int low, int high, int& value) {
    // One or two digits only, which also rules out overflow; signs and spaces fail below, while
    // "07" reads as 7.
    if (digits.empty() || digits.size() > 2) return false;
    value = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    return value >= low && value <= high;
  };
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    // Without this check "3:2," would pass, because the emptied text ends the loop; an empty item
    // elsewhere fails in number.
    if (comma != std::string_view::npos && text.empty()) return false;  // a trailing comma
    const size_t colon = item.find(':');
    HeadlessHero hero;
    if (!number(item.substr(0, colon), 1, 99, hero.id)) return false;
    // "12:3" gives hero 12 at rank 3 and "12" keeps rank 1, but "12:" fails on its empty digits.
    if (colon != std::string_view::npos && !number(item.substr(colon + 1), 1, 5, hero.rank)) return false;
    for (const HeadlessHero& other : out) {
      if (other.id == hero.id) return false;
    }
    out.push_back(hero);
    if (out.size() > 6) return false;
  }
  return !out.empty();
}

std::string HeadlessBattleRefusal(int map, const std::vector<HeadlessHero>& party) {
  const DataManager& tables = DataManager::Instance();
  if (!tables.GetSceneConfig(map)) return "--battle: there is no map record for map " + std::to_string(map);
  for (const HeadlessHero& hero : party) {
    if (!tables.GetHeroData(hero.id)) return "--party: there is no hero record for hero " + std::to_string(hero.id);
  }
  return {};
}

void UseHeadlessParty(const std::vector<HeadlessHero>& party) {
  GameData& data = GameData::Instance();
  data.TeamIdList = {0, 0, 0, 0, 0, 0};
  data.TeamEquipCardUIDs = {};
  for (size_t slot = 0; slot < party.size() && slot < data.TeamIdList.size(); ++slot) {
    data.AddHero(party[slot].id);
    auto hero = data.GetHeroData(party[slot].id);
    // A hero that cannot be looked up leaves a 0 in its slot; later heroes keep their own slots.
    if (!hero) continue;
    hero->Level = party[slot].rank;
    hero->EquipCardUID = {};
    data.TeamIdList[slot] = party[slot].id;
  }
  data.TeamLeaderID = party.empty() ? 0 : party.front().id;
}
