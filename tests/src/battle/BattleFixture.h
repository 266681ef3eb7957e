/*
 * Gives battle tests a small world to run units in: a fake battlefield, helpers that build table
 * records, and a search for random seeds with wanted rolls. Records are serialized and handed to
 * DataManager, so the code under test reads them as parsed tables. The BattleTest fixture makes
 * its FakeField the current battlefield and resets the singletons before and after each test. A
 * test then sets the field's public members, acts on units, and reads back what the field and the
 * recording views noted.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BUnitbase.h"
#include "battle/BattleField.h"
#include "battle/base/BattleFuncion.h"
#include "battle/base/MersenneTwister.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillManager.h"
#include "core/Singleton.h"
#include "data/config/DataManager.h"
#include "data/config/ThriftSerialize.h"
#include "engine/testing/TestBed.h"

namespace battletest {

// A battle around the units under test: perk tables, map, centre and a friend list.
class FakeField : public BattleField {
 public:
  int HeroAtt(int etype) const override { return Slot(heroAtt, etype); }
  int EnemyAtt(int etype) const override { return Slot(enemyAtt, etype); }
  // A type without an entry in perks counts as a perk that is not held.
  std::optional<HeldPerk> GetBattleSkillItem(int type) const override {
    auto it = perks.find(type);
    if (it == perks.end()) return std::nullopt;
    return it->second;
  }
  int MapID() const override { return mapID; }
  engine::Vector3 CenterPosition() const override { return center; }
  // Picks the first living unit in list order, whichever unit asks, and null when none is alive.
  std::shared_ptr<BUnitbase> ChooseFriend(BUnitbase&) override {
    for (const auto& unit : friends) {
      if (!unit->BDie()) return unit;
    }
    return nullptr;
  }
  // Only notes the unit; no next action starts from here. The pointers do not keep the units
  // alive.
  void PlaySkillBack(BUnitbase& unit) override { skillBacks.push_back(&unit); }
  void ShakeEffect(float seconds, int amplitude) override {
    ++shakes;
    shakeSeconds = seconds;
    shakeAmplitude = amplitude;
  }

  std::array<int, EAID_max> heroAtt{};
  std::array<int, EAID_max> enemyAtt{};
  std::map<int, HeldPerk> perks;
  int mapID = 1;
  engine::Vector3 center;
  std::vector<std::shared_ptr<BUnitbase>> friends;
  std::vector<BUnitbase*> skillBacks;
  int shakes = 0;
  float shakeSeconds = 0;  // of the last shake
  int shakeAmplitude = 0;

 private:
  // EAID_max is the table's size, one past its last index, so it and negative types read as 0
  // instead of reaching outside the array.
  static int Slot(const std::array<int, EAID_max>& table, int etype) {
    return etype >= 0 && etype < EAID_max ? table[static_cast<size_t>(etype)] : 0;
  }
};

// The fields of a buff record with neutral defaults, so a test names only those that matter to it.
struct BuffRow {
  int id;
  int kind;
  int time = -1;
  int tick = 0;
  int priority = 0;
  std::vector<int> attIds = {};
  std::vector<int> atts = {};
  int value1 = 0;
  int value2 = 0;
  std::string effect = "";
  int show = 0;
};

// The __set_ methods also mark a field as present, which Thrift needs before it writes an optional
// field; a plain assignment would not do that.
inline BuffConfig MakeBuff(const BuffRow& row) {
  BuffConfig record;
  record.Id = row.id;
  record.__set_Buff_type(row.kind);
  record.__set_Time(row.time);
  record.__set_Tick_time(row.tick);
  record.__set_Priority(row.priority);
  record.__set_Attribute_id(row.attIds);
  record.__set_Attribute(row.atts);
  record.__set_Value1(row.value1);
  record.__set_Value2(row.value2);
  record.__set_Effect_res(row.effect);
  record.__set_Bshow(row.show);
  record.__set_Icon("icon" + std::to_string(row.id));
  return record;
}

// A perk record with its first attribute type and value.
inline BattleSkillConfig PerkRecord(int id, int type, int attType = 0, int attValue = 0) {
  BattleSkillConfig p;
  p.__set_Id(id);
  p.__set_Type(type);
  p.__set_Att_type({attType});
  p.__set_Att_value({attValue});
  return p;
}

// Name and Table must belong together, since the parser sees only the bytes.
template <class Table>
void Put(ETXT_NAME name, const Table& table) {
  DataManager::Instance().ParseTable(name, Communication::ThriftSerialize::Serialize(&table));
}

// The first n rolls of GetRandomPCT after seeding with seed.
inline std::vector<int> Rolls(uint32_t seed, int n) {
  // A generator of its own, so looking ahead does not advance the one the battle draws from.
  MersenneTwister mirror(seed);
  std::vector<int> rolls;
  for (int i = 0; i < n; ++i) rolls.push_back(static_cast<int>(mirror.rand(0, 100)));
  return rolls;
}

// The first seed from 1 whose first rolls satisfy the test.
template <class Test>
uint32_t SeedWhere(Test test, int n = 1) {
  // Tries seeds 1 to 99999. The test gets a vector of n rolls, so n must cover the highest index
  // it reads: a condition on the second roll needs n = 2. If none fits, the test is marked failed
  // and goes on with seed 1.
  for (uint32_t seed = 1; seed < 100000; ++seed) {
    if (test(Rolls(seed, n))) return seed;
  }
  ADD_FAILURE() << "no seed found";
  return 1;
}

class BattleTest : public ::testing::Test {
 protected:
  static constexpr int kSkillId = 5001;
  static constexpr int kWalkSkillId = 5002;

  // The reset comes first because the tables put below live in a singleton and would be lost by a
  // later one. The random seed is fixed at 1, so each test starts from the same rolls.
  void SetUp() override {
    ResetSingletonsForTesting();
    BattleField::SetCurrent(&field);
    BattleFuncion::SetRandomSeed(1);
    LanguageConfigTable texts;
    texts.Data = {Text(2007, "免疫"), Text(2046, "转移")};
    Put(ETXT_NAME::LanguageConfig, texts);
    SkillConfigTable skills;
    skills.Data = {Skill(kSkillId, 0), Skill(kWalkSkillId, 1)};
    Put(ETXT_NAME::SkillConfig, skills);
    // Starts without buffs; a test puts the rows it needs.
    PutBuffs({});
  }
  // The current battlefield points at a member of this fixture, so it is cleared before that
  // member goes away.
  void TearDown() override {
    BattleField::SetCurrent(nullptr);
    ResetSingletonsForTesting();
  }

  // The same text fills the three language fields, so a check does not depend on the chosen
  // language.
  static LanguageConfig Text(int id, const char* cn) {
    LanguageConfig record;
    record.Id = id;
    record.__set_Cn(cn);
    record.__set_En(cn);
    record.__set_Cn_hk(cn);
    return record;
  }
  // The two skills made in SetUp differ only in id and play position type, 0 and 1.
  static SkillConfig Skill(int id, int playPosition) {
    SkillConfig record;
    record.Id = id;
    record.__set_Cd(1);
    record.__set_Cast_type(1);
    record.__set_Cast_target_type(4);
    record.__set_Play_position_type(playPosition);
    record.__set_Skill_type({});
    return record;
  }
  static void PutBuffs(const std::vector<BuffRow>& rows) {
    BuffConfigTable table;
    for (const BuffRow& row : rows) table.Data.push_back(MakeBuff(row));
    Put(ETXT_NAME::BuffConfig, table);
  }

  // A unit at full health with the given base maximum, attack and side.
  static std::shared_ptr<BUnitbase> Unit(int maxHp = 1000, int attack = 100,
                                         EUnitType type = EUnitType::Monster) {
    auto unit = std::make_shared<BUnitbase>();
    unit->unitType = type;
    unit->baseAtt[EAID_MaxHP] = maxHp;
    unit->baseAtt[EAID_Attack] = attack;
    unit->SetHP(maxHp);
    return unit;
  }
  // A recording view put on the unit; the returned pointer lives as long as the unit keeps it.
  static RecordingUnitView* Record(BUnitbase& unit, bool hasHeadText = true) {
    auto view = std::make_unique<RecordingUnitView>(true, hasHeadText);
    // Taken before the move empties the unique_ptr. Giving the unit another view ends the life of
    // this one.
    RecordingUnitView* raw = view.get();
    unit.SetView(std::move(view));
    return raw;
  }
  // The skill gets a plain pointer to its caster, so keep the unit alive while the skill is in
  // use.
  static std::shared_ptr<SkillBase> SkillOf(BUnitbase& caster, bool basic = false) {
    auto skill = std::make_shared<SkillBase>(kSkillId, &caster);
    skill->bnormalskill = basic;
    return skill;
  }
  // Without an attacker the hit carries a null AttackUnit.
  static DamageResult Hit(int damage, const std::shared_ptr<BUnitbase>& attacker = nullptr,
                          EDamageType type = EDamageType::Normal) {
    DamageResult hit;
    hit.Type = type;
    hit.Damage = damage;
    hit.AttackUnit = attacker;
    return hit;
  }

  engine::testing::TestBed bed;
  FakeField field;
};

}  // namespace battletest
