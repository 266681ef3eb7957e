#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BHero.h"
#include "battle/BUnitbase.h"
#include "battle/BattleField.h"
#include "battle/DamageResult.h"
#include "battle/Enemy.h"
#include "battle/base/BattleFuncion.h"
#include "battle/base/MersenneTwister.h"
#include "battle/EAttID.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SkillView.h"
#include "tests/src/battle/Falls.h"
#include "tests/src/battle/ShippedTables.h"
#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "core/resources/AssetManager.h"
#include "data/config/DataManager.h"
#include "data/config/ThriftSerialize.h"
#include "engine/testing/AssetProbes.h"
#include "engine/testing/TestBed.h"

namespace skilltest {

// How many draws the battle's random source has made since it was seeded with `seed`. It reads
// the source's next outputs to find its place, so it comes last in a run.
inline int DrawsSinceSeed(uint32_t seed) {
  constexpr size_t kMatch = 4;
  std::vector<uint32_t> next;
  for (size_t i = 0; i < kMatch; ++i) next.push_back(BattleFuncion::seedRandom().rand());
  MersenneTwister mirror(seed);
  std::vector<uint32_t> seen;
  for (int n = 0; n < 20000; ++n) {
    seen.push_back(mirror.rand());
    if (seen.size() >= kMatch && std::equal(next.begin(), next.end(), seen.end() - kMatch)) {
      return static_cast<int>(seen.size() - kMatch);
    }
  }
  return -1;
}

// The roll of GetRandomPCT that draw `index` (from 0) gives after seeding with `seed`.
inline int PctAt(uint32_t seed, int index) {
  MersenneTwister mirror(seed);
  for (int i = 0; i < index; ++i) mirror.rand();
  return static_cast<int>(mirror.rand(0u, 100u));
}

// The first seed whose draw `index` gives the roll pct.
inline uint32_t SeedWithPctAt(int index, int pct) {
  for (uint32_t seed = 1; seed < 20000; ++seed) {
    if (PctAt(seed, index) == pct) return seed;
  }
  ADD_FAILURE() << "no seed gives " << pct << " at draw " << index;
  return 1;
}

// The shipped boss whose monster record lists each boss skill first.
inline int BossOfSkill(int skillId) {
  static const std::map<int, int> kBossOf = {{1100, 1000}, {1101, 1005}, {1102, 1002}, {1103, 1003},
                                             {1104, 1001}, {1105, 1004}, {1106, 1101}, {1107, 1102}};
  return kBossOf.at(skillId);
}

// The battle around the skills under test: two sides, a plain target choice (the first living
// unit for single targets, unless `pickEnemy` names another), the weakest ally, perks, the map,
// and every shake and hand-back written to the recording view.
class SkillField : public BattleField {
 public:
  std::vector<std::shared_ptr<BUnitbase>> heroes;
  std::vector<std::shared_ptr<BUnitbase>> enemies;
  std::map<int, HeldPerk> perks;
  int mapID = 1;
  int pickEnemy = 0;  // the index among the living enemies a single-target choice takes
  RecordingSkillView* view = nullptr;
  std::vector<BUnitbase*> skillBacks;
  std::function<void(BUnitbase&)> onSkillBack;
  int gold = 0, gutou = 0;
  int items[3] = {0, 0, 0};
  engine::Transform* root = nullptr;

  std::vector<std::shared_ptr<BUnitbase>>& Own(BUnitbase& u) {
    return u.unitType == EUnitType::Hero ? heroes : enemies;
  }
  std::vector<std::shared_ptr<BUnitbase>>& Other(BUnitbase& u) {
    return u.unitType == EUnitType::Hero ? enemies : heroes;
  }
  static std::vector<std::shared_ptr<BUnitbase>> Living(const std::vector<std::shared_ptr<BUnitbase>>& l) {
    std::vector<std::shared_ptr<BUnitbase>> out;
    for (const auto& u : l) {
      if (!u->BDie()) out.push_back(u);
    }
    return out;
  }

  std::vector<std::shared_ptr<BUnitbase>> GetSkillTarget(BUnitbase& player, ETargetType type) override {
    switch (type) {
      case ETarget_self:
        return {player.shared_from_this()};
      case ETarget_friend_one: {
        auto l = Living(Own(player));
        if (l.empty()) return {};
        return {l.front()};
      }
      case ETarget_friend_all:
        return Living(Own(player));
      case ETarget_enemy_one: {
        auto l = Living(Other(player));
        if (l.empty()) return {};
        return {l[static_cast<size_t>(pickEnemy) % l.size()]};
      }
      case ETarget_enemy_all:
        return Living(Other(player));
      default:
        return {};
    }
  }
  std::shared_ptr<BUnitbase> GetHeroMinHp(BUnitbase& player) override {
    std::shared_ptr<BUnitbase> best;
    for (const auto& u : Living(Own(player))) {
      if (!best || u->GetHPSliderValue() < best->GetHPSliderValue()) best = u;
    }
    return best;
  }
  std::vector<std::shared_ptr<BUnitbase>> OwnSideList(BUnitbase& unit) override { return Own(unit); }
  std::shared_ptr<BUnitbase> ChooseFriend(BUnitbase& unit) override {
    auto l = GetSkillTarget(unit, ETarget_friend_one);
    return l.empty() ? nullptr : l.front();
  }
  std::optional<HeldPerk> GetBattleSkillItem(int type) const override {
    auto it = perks.find(type);
    if (it == perks.end()) return std::nullopt;
    return it->second;
  }
  int MapID() const override { return mapID; }
  void ShakeEffect(float seconds, int amplitude) override {
    if (view) view->Add("shake " + SkillViewNumber(seconds) + " " + std::to_string(amplitude));
  }
  void PlaySkillBack(BUnitbase& unit) override {
    skillBacks.push_back(&unit);
    if (onSkillBack) onSkillBack(unit);
  }
  engine::Transform* BattleRoot() override { return root; }
  void AddGoldNum(int num) override { gold += num; }
  void AddGutouNum(int num) override { gutou += num; }
  void AddUseItemNum(int index, int num) override {
    if (index >= 0 && index < 3) items[index] += num;
  }
};

// A fresh engine, managers, skill table and field for every test, frames of `Step()` seconds.
class SkillTest : public ::testing::Test {
 protected:
  explicit SkillTest(float step = 1.0f / 32.0f) : bed(step) {}

  void SetUp() override {
    ResetSingletonsForTesting();
    TimerManager::Instance().Init();
    BattleField::SetCurrent(&field);
    field.view = &view;
    SkillView::SetCurrent(&view);
    BattleFuncion::SetRandomSeed(1);
  }
  void TearDown() override {
    SkillView::SetCurrent(nullptr);
    BattleField::SetCurrent(nullptr);
    ResetSingletonsForTesting();
    roots_.reset();
  }

  // A skill record: active, cooldown, mana, cast target and entries (kind, target, value1, value2,
  // value3, chance).
  struct Entry {
    int kind = 0;
    int target = ETarget_enemy_one;
    int v1 = 0, v2 = 0, v3 = 0, pct = 0;
  };
  static SkillConfig Record(int id, int cd = 1, int mp = 0, int castTarget = ETarget_enemy_one,
                            std::vector<Entry> entries = {}, int castType = 1) {
    SkillConfig r;
    r.Id = id;
    r.__set_Cd(cd);
    r.__set_Cast_type(castType);
    r.__set_Cast_target_type(castTarget);
    r.__set_Mp(mp);
    r.__set_Play_position_type(0);
    std::vector<int32_t> kinds, targets, v1, v2, v3, pct;
    for (const Entry& e : entries) {
      kinds.push_back(e.kind);
      targets.push_back(e.target);
      v1.push_back(e.v1);
      v2.push_back(e.v2);
      v3.push_back(e.v3);
      pct.push_back(e.pct);
    }
    r.__set_Skill_type(kinds);
    r.__set_Skill_target_list(targets);
    r.__set_Skill_value1(v1);
    r.__set_Skill_value2(v2);
    r.__set_Skill_value3(v3);
    r.__set_Skill_target_pct(pct);
    return r;
  }
  static void PutSkills(const std::vector<SkillConfig>& records) {
    SkillConfigTable table;
    table.Data = records;
    DataManager::Instance().ParseTable(ETXT_NAME::SkillConfig, Communication::ThriftSerialize::Serialize(&table));
  }
  static void PutBuffs(const std::vector<BuffConfig>& records) {
    BuffConfigTable table;
    table.Data = records;
    DataManager::Instance().ParseTable(ETXT_NAME::BuffConfig, Communication::ThriftSerialize::Serialize(&table));
  }
  static BuffConfig Buff(int id, int kind, int time = 3, int value1 = 0) {
    BuffConfig r;
    r.Id = id;
    r.__set_Buff_type(kind);
    r.__set_Time(time);
    r.__set_Tick_time(0);
    r.__set_Priority(0);
    r.__set_Attribute_id({});
    r.__set_Attribute({});
    r.__set_Value1(value1);
    r.__set_Value2(0);
    r.__set_Bshow(0);
    return r;
  }

  // The bytes of the shipped table `name` ("SkillConfig") as the build compiled it; empty when
  // it is missing.
  static std::vector<uint8_t> ShippedTableBytes(const std::string& name) {
    return battletables::ShippedBytes(name).value_or(std::vector<uint8_t>{});
  }
  // Loads the shipped table `name` into the data manager.
  static ::testing::AssertionResult LoadShippedTable(const std::string& name, ETXT_NAME table) {
    const std::vector<uint8_t> bytes = ShippedTableBytes(name);
    if (bytes.empty()) return ::testing::AssertionFailure() << "no compiled table " << name;
    DataManager::Instance().ParseTable(table, bytes);
    return ::testing::AssertionSuccess();
  }
  // The project's asset roots (model templates, effects) while the test runs.
  void UseProjectAssets() {
    roots_ = std::make_unique<engine::testing::ScopedAssetRoots>(engine::testing::ProjectAssetRoots());
  }
  // A monster of the loaded monster table as a wave builds it: its record, level and place, then
  // its set-up (skills from the record, the animation names and lengths of its model template,
  // attributes). Needs the project's assets for the model templates.
  std::shared_ptr<::Enemy> Monster(int id, int level = 10, engine::Vector3 position = {250, 0, 0}) {
    auto monster = std::make_shared<::Enemy>(id, position);
    monster->Level = level;
    monster->PosIndex = 1;
    field.enemies.push_back(monster);
    monster->Instance();
    return monster;
  }

  // A unit with no dodge or crit (hits are exact: attack x percent / 100, rounded).
  std::shared_ptr<BUnitbase> Unit(int id, EUnitType type, int hp = 10000, int attack = 100) {
    auto unit = std::make_shared<BUnitbase>();
    unit->ID = id;
    unit->unitType = type;
    unit->baseAtt[EAID_MaxHP] = hp;
    unit->baseAtt[EAID_MaxMP] = 100;
    unit->baseAtt[EAID_Attack] = attack;
    unit->SetHP(hp);
    unit->SetMP(100);
    (type == EUnitType::Hero ? field.heroes : field.enemies).push_back(unit);
    return unit;
  }
  std::shared_ptr<BUnitbase> Hero(int id, int hp = 10000, int attack = 100) {
    return Unit(id, EUnitType::Hero, hp, attack);
  }
  std::shared_ptr<BUnitbase> Enemy(int id, int hp = 10000, int attack = 100) {
    return Unit(id, EUnitType::Monster, hp, attack);
  }
  // A party hero (its own fall, release and revival) with the plain unit's attributes, at full hit
  // points and mana as a hero enters a battle. Needs the hero table for its record.
  std::shared_ptr<BHero> PartyHero(int id, int hp = 10000, int attack = 100) {
    auto hero = std::make_shared<BHero>(id, engine::Vector3{-200, 0, 0});
    hero->baseAtt[EAID_MaxHP] = hp;
    hero->baseAtt[EAID_MaxMP] = 100;
    hero->baseAtt[EAID_Attack] = attack;
    hero->SetHP(hero->MaxHp());
    hero->SetMP(hero->MaxMP());
    field.heroes.push_back(hero);
    return hero;
  }

  // Round starts (the cooldown step) until the skill's cooldown is over.
  static void RoundsUntilReady(BUnitbase& unit, const SkillBase& skill) {
    for (int round = 0; round < 20 && skill.currentCD > 0; ++round) unit.skillManager->UpdateCD();
    ASSERT_LE(skill.currentCD, 0);
  }
  // A plain hit of `amount` through the unit's own hit intake (no skill, no attacker effects):
  // how a unit comes to be wounded in play.
  static void Wound(BUnitbase& unit, int amount, const std::shared_ptr<BUnitbase>& attacker = nullptr) {
    DamageResult hit;
    hit.Damage = amount;
    hit.AttackUnit = attacker;
    unit.DecHp(hit, false, "");
  }
  // The unit falls to a hit and the frames play past its one-second countdown to its release (a
  // hero's tombstone, a monster's removal): the state in which the next round finds it.
  void FellAndReleased(BUnitbase& unit, const std::shared_ptr<BUnitbase>& attacker = nullptr) {
    ASSERT_TRUE(battletest::FellByHit(unit, attacker));
    for (int i = 0; i < 4 * 32 && unit.AIState == EAIState_die; ++i) Frame();
    ASSERT_EQ(unit.AIState, EAIState_null) << "released after its countdown";
  }

  // Starts the next battle of the test from nothing: no units, no lines, the given seed.
  void Fresh(uint32_t seed = 1) {
    field.heroes.clear();
    field.enemies.clear();
    field.skillBacks.clear();
    view.Clear();
    trace.clear();
    seen_ = 0;
    BattleFuncion::SetRandomSeed(static_cast<int>(seed));
  }

  // One frame as the game runs it: the engine step (fixed steps inside), the asset pump, the
  // units' steps in list order, then the timers. New view lines get the frame's time in front.
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      bed.step();
      ++frames_;
      AssetManager::Instance().Update();
      for (const auto& u : field.heroes) u->Update();
      for (const auto& u : field.enemies) u->Update();
      TimerManager::Instance().OnUpdate();
      Stamp();
    }
  }
  // Casts skill now (time 0): the lines of the cast get "0".
  void Cast(BUnitbase& unit, const std::shared_ptr<SkillBase>& skill) {
    frames_ = 0;
    unit.PlayAction(skill);
    Stamp();
  }
  void Stamp() {
    const auto& lines = view.Lines();
    for (; seen_ < lines.size(); ++seen_) {
      trace.push_back(SkillViewNumber(static_cast<float>(frames_) * bed.stepSeconds()) + " " + lines[seen_]);
    }
  }
  // The trace lines without the given prefixes (after the time).
  std::vector<std::string> TraceWithout(const std::vector<std::string>& prefixes) const {
    std::vector<std::string> out;
    for (const std::string& l : trace) {
      const std::string body = l.substr(l.find(' ') + 1);
      bool drop = false;
      for (const std::string& p : prefixes) drop = drop || body.rfind(p, 0) == 0;
      if (!drop) out.push_back(l);
    }
    return out;
  }

  engine::testing::TestBed bed;
  std::unique_ptr<engine::testing::ScopedAssetRoots> roots_;  // dropped after the singletons
  SkillField field;
  RecordingSkillView view;
  std::vector<std::string> trace;
  size_t seen_ = 0;
  int frames_ = 0;
};

}  // namespace skilltest
