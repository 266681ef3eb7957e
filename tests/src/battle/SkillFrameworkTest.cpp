// The skill framework: cooldowns by round, mana, the castable skill, the factory, the base
// timeline and the effect entries.

#include <fstream>
#include <iterator>
#include <map>
#include <typeindex>
#include "QuesselPaths.h"

#include "SkillFixture.h"
#include "battle/skills/ESkillType.h"
#include "battle/skills/EBuffType.h"
#include "battle/skills/Skill_69.h"
#include "battle/skills/Skill_86.h"
#include "battle/skills/Skill_boss_long_1100.h"
#include "battle/skills/Skill_normal.h"
#include "battle/skills/Skill_shifaduan.h"

namespace skilltest {
namespace {

class FrameworkTest : public SkillTest {};

// The dynamic class of a skill.
std::type_index ClassOf(const std::shared_ptr<SkillBase>& skill) {
  const SkillBase& object = *skill;
  return typeid(object);
}

TEST_F(FrameworkTest, CooldownThreeIsCastableInRoundsThreeSixNine) {
  PutSkills({Record(500, 3)});
  auto hero = Hero(1);
  hero->skillManager->AddSKill(500);
  ASSERT_EQ(hero->skillManager->SkillList.size(), 1u);
  std::vector<int> castRounds;
  for (int round = 1; round <= 10; ++round) {
    hero->skillManager->UpdateCD();  // every round start, before the actions
    if (auto skill = hero->skillManager->GetCanUseSkill()) {
      castRounds.push_back(round);
      skill->OnPlay();
    }
  }
  EXPECT_EQ(castRounds, (std::vector<int>{3, 6, 9}));
  // Cast in round 9, the cooldown is 2 after round 10; it goes below zero without a bound while
  // the skill is not cast.
  auto skill = hero->skillManager->SkillList[0];
  ASSERT_EQ(skill->currentCD, 2);
  for (int round = 11; round <= 14; ++round) hero->skillManager->UpdateCD();
  EXPECT_EQ(skill->currentCD, -2);
}

TEST_F(FrameworkTest, ManaCostIs25AndFallsWithTheReduction) {
  PutSkills({Record(500, 1, 40), Record(1000, 0, 0), Record(501, 1, 0)});
  auto hero = Hero(1);
  hero->skillManager->AddSKill(500);
  hero->skillManager->AddSKill(1000);
  auto skill = hero->skillManager->SkillList[0];
  hero->skillManager->UpdateCD();  // the first round: cooldown 1 is over
  EXPECT_EQ(skill->skillConfig->Mp, 25);  // the shared record changed at construction
  EXPECT_EQ(skill->GetUseMpNum(), 25);
  hero->baseAtt[EAID_mpuse_decpct] = 30;
  EXPECT_EQ(skill->GetUseMpNum(), 17);  // trunc(17.5)
  // The mana test's only input is the number; casts (25, here 17), gains of 10 from a friend and
  // the refills of stage starts and potions reach every value.
  hero->SetMP(16);
  EXPECT_FALSE(skill->CanPlay());
  EXPECT_EQ(hero->skillManager->GetCanUseSkill(), hero->skillManager->SkillList[1]) << "falls back to the basic attack";
  hero->SetMP(17);
  EXPECT_EQ(hero->skillManager->GetCanUseSkill(), skill);
  skill->OnPlay();
  EXPECT_EQ(hero->MP(), 0);
  // A record of 0 mana stays 0 and costs nothing.
  hero->skillManager->AddSKill(501);
  EXPECT_EQ(hero->skillManager->SkillList[2]->skillConfig->Mp, 0);

  // A monster pays 25 a cast from its 100 and, once it has none left, casts at 0 mana all the same.
  auto monster = Enemy(2);
  monster->skillManager->AddSKill(500);
  auto mskill = monster->skillManager->SkillList[0];
  for (int cast = 1; cast <= 5; ++cast) {
    SCOPED_TRACE("cast " + std::to_string(cast));
    monster->skillManager->UpdateCD();
    EXPECT_TRUE(mskill->CanPlay());
    mskill->OnPlay();
    EXPECT_EQ(monster->MP(), std::max(0, 100 - 25 * cast));
  }
}

// The construction writes 25 into the shared record for every positive mana cost, however
// small; 0 or less stays as it is. A hero with 100 mana pays the cost at the cast.
TEST_F(FrameworkTest, EveryPositiveManaCostBecomes25AtConstruction) {
  struct Row {
    int mp;      // the record's mana
    int record;  // the record's mana once a skill is made of it
    int paid;
  };
  const Row rows[] = {{1, 25, 25}, {24, 25, 25}, {40, 25, 25}, {0, 0, 0}, {-3, -3, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE("mana " + std::to_string(row.mp));
    PutSkills({Record(500, 1, row.mp)});
    field.heroes.clear();
    auto hero = Hero(1);
    Enemy(2);
    hero->skillManager->AddSKill(500);
    auto skill = hero->skillManager->SkillList.at(0);
    EXPECT_EQ(DataManager::Instance().GetSkillConfig(500)->Mp, row.record);
    RoundsUntilReady(*hero, *skill);
    EXPECT_TRUE(skill->CanPlay());
    skill->OnPlay();
    EXPECT_EQ(100 - hero->MP(), row.paid);
  }
}

TEST_F(FrameworkTest, FrozenOrStunnedUnitsHaveNoCastableSkill) {
  PutSkills({Record(1000, 0)});
  ASSERT_TRUE(LoadShippedTable("BuffConfig", ETXT_NAME::BuffConfig));
  for (int buff : {109, 111}) {  // the shipped freeze and stun
    ASSERT_EQ(DataManager::Instance().GetBuffData(buff)->Buff_type, buff == 109 ? BuffType_bingdong : BuffType_xuanyun);
    auto hero = Hero(buff);
    hero->skillManager->AddSKill(1000);
    EXPECT_NE(hero->skillManager->GetCanUseSkill(), nullptr);
    hero->buffManager->AddBuff(buff, nullptr, false);
    EXPECT_EQ(hero->skillManager->GetCanUseSkill(), nullptr);
  }
  // The cooldown helpers leave a unit without skills alone.
  auto bare = Hero(9);
  bare->skillManager->ClearActiveSkillCD();
  bare->skillManager->ActiveSkillCDjian1();
  EXPECT_TRUE(bare->skillManager->SkillList.empty());
}

// The class the factory makes for each skill id of the shipped table.
TEST_F(FrameworkTest, FactoryMakesTheClassOfEverySkillIdOfTheContent) {
  std::ifstream in(std::string(QUESSEL_BINARY_DIR) + "/assets/ResTxt/SkillConfig_txtpkg.bytes", std::ios::binary);
  ASSERT_TRUE(in) << "the compiled skill table";
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DataManager::Instance().ParseTable(ETXT_NAME::SkillConfig, bytes);
  auto table = DataManager::Instance().GetSkillConfigTable();
  ASSERT_TRUE(table && !table->Data.empty());

  const std::map<int, std::type_index> classes = {
      {2, typeid(Skill_jiaosha_104)},      {98, typeid(Skill_jiaosha_104)},    {104, typeid(Skill_jiaosha_104)},
      {110, typeid(Skill_jiaosha_104)},    {8, typeid(Skill_judun_8)},         {14, typeid(Skill_jujian_14)},
      {20, typeid(Skill_shifaduan)},       {26, typeid(Skill_nvwu_26)},        {32, typeid(Skill_leishen_32)},
      {36, typeid(Skill_leishen_32)},      {38, typeid(Skill_bingfashi_38)},   {44, typeid(Skill_huoqiushu_44)},
      {50, typeid(Skill_bozang_50)},       {56, typeid(Skill_toudu_56)},       {62, typeid(Skill_dadi_62)},
      {68, typeid(Skill_74)},              {74, typeid(Skill_74)},             {69, typeid(Skill_69)},
      {80, typeid(Skill_gezhe_80)},        {86, typeid(Skill_86)},             {92, typeid(Skill_92)},
      {116, typeid(Skill_xixuegui_116)},   {122, typeid(Skill_xiaochou_122)},  {1100, typeid(Skill_boss_long_1100)},
      {1101, typeid(Skill_boss_shamo_1101)}, {1102, typeid(Skill_boss_zhangyu_1102)},
      {1103, typeid(Skill_boss_shuyao_1103)}, {1104, typeid(Skill_boss_bing_1104)},
      {1105, typeid(Skill_boss_bingdu_1105)}, {1106, typeid(Skill_emo_1106)},
      {1107, typeid(Skill_wutouqishi_1107)},
  };
  auto hero = Hero(1);
  auto elite = Enemy(2);
  elite->enemyType = EEnemyType_elit;  // the factory's input; elites from their records: BasicAttackTest
  auto normal = Enemy(3);
  int made = 0;
  for (const SkillConfig& record : table->Data) {
    const int id = record.Id;
    SCOPED_TRACE("skill " + std::to_string(id));
    auto skill = SkillManager::MakeSkill(id, hero.get());
    if (id == 1000) {
      ASSERT_NE(skill, nullptr);
      EXPECT_EQ(ClassOf(skill), std::type_index(typeid(Skill_normal)));
      EXPECT_TRUE(skill->bnormalskill);
      auto eliteSkill = SkillManager::MakeSkill(id, elite.get());
      EXPECT_EQ(ClassOf(eliteSkill), std::type_index(typeid(EnemyElite_skill)));
      EXPECT_FALSE(eliteSkill->bnormalskill);
      EXPECT_EQ(ClassOf(SkillManager::MakeSkill(id, normal.get())), std::type_index(typeid(Skill_normal)));
      continue;
    }
    auto it = classes.find(id);
    if (it != classes.end()) {
      ASSERT_NE(skill, nullptr);
      EXPECT_EQ(ClassOf(skill), it->second);
      EXPECT_EQ(skill->SkillID, id);
    } else if (record.Cast_type == ECast_Active) {
      ASSERT_NE(skill, nullptr);
      EXPECT_EQ(ClassOf(skill), std::type_index(typeid(SkillBase)));
    } else {
      EXPECT_EQ(skill, nullptr) << "normal and passive records make no skill";
    }
    made += skill ? 1 : 0;
  }
  EXPECT_GT(made, 30);
  // Skills 8 and 14 walk to the centre from their construction on.
  EXPECT_EQ(DataManager::Instance().GetSkillConfig(8)->Play_position_type, 1);
  EXPECT_EQ(DataManager::Instance().GetSkillConfig(14)->Play_position_type, 1);

  // No record: logged, nothing added; id 0: nothing at all.
  hero->skillManager->AddSKill(999999);
  hero->skillManager->AddSKill(0);
  EXPECT_TRUE(hero->skillManager->SkillList.empty());
  EXPECT_EQ(bed.log().Count("addskil config null id=999999"), 1);
  EXPECT_EQ(bed.log().Count("addskil config null id=0"), 0) << "id 0 is no skill and no fault";
}

// A base-class record with entries 1, 0, 2 at frames of 1/32 s: damage in the first frame after
// 0.2 s (the 7th, 0.21875 s), nothing in the next, the heal in the one after; the end at 1.0 s.
TEST_F(FrameworkTest, BaseTimelineAppliesOneEntryPerFrameAfterPointTwoSeconds) {
  PutSkills({Record(500, 1, 0, ETarget_enemy_one,
                    {{ESkillType_Damage, ETarget_enemy_one, 150}, {ESkillType_Null, ETarget_enemy_one},
                     {ESkillType_Heal, ETarget_self, 50}, {ESkillType_Null, ETarget_enemy_one}})});
  auto hero = Hero(1, 10000, 100);
  auto enemy = Enemy(2, 10000);
  Wound(*hero, 5000, enemy);
  hero->skillManager->AddSKill(500);
  auto skill = hero->skillManager->SkillList[0];
  Cast(*hero, skill);
  Frame(6);
  EXPECT_EQ(enemy->HP(), 10000);
  Frame();  // 0.21875
  EXPECT_EQ(enemy->HP(), 10000 - 150);
  EXPECT_EQ(skill->currentIndex, 1);
  Frame();  // the kind-0 entry uses up its frame
  EXPECT_EQ(skill->currentIndex, 2);
  EXPECT_EQ(hero->HP(), 5000);
  Frame();
  EXPECT_EQ(hero->HP(), 5050);  // trunc(100 x 50 x 0.01)
  Frame(10);
  EXPECT_EQ(skill->currentIndex, 3) << "a trailing entry of kind 0 is never visited";
  EXPECT_TRUE(field.skillBacks.empty());
  Frame(32 - 19 - 1);  // 31 frames: 0.96875 s
  EXPECT_TRUE(field.skillBacks.empty());
  Frame();  // 1.0 s
  EXPECT_EQ(field.skillBacks, std::vector<BUnitbase*>{hero.get()});
  EXPECT_FALSE(skill->bPlay);
  EXPECT_EQ(TraceWithout({"order"}), (std::vector<std::string>{"0.21875 entry 0", "0.21875 hit u2 150", "0.25 entry 1", "0.28125 entry 2",
                                                                 "1 end"}));
}

// Frames of 0.2 s: the frame that lands exactly on 0.2 s applies no entry yet (entries come from
// the first frame above it), the next frame applies the first one.
class FrameworkAtFifths : public SkillTest {
 protected:
  FrameworkAtFifths() : SkillTest(0.2f) {}
};

TEST_F(FrameworkAtFifths, NoEntryInTheFrameThatLandsOnPointTwoSeconds) {
  PutSkills({Record(500, 1, 0, ETarget_enemy_one, {{ESkillType_Damage, ETarget_enemy_one, 150}})});
  auto hero = Hero(1, 10000, 100);
  auto enemy = Enemy(2, 10000);
  hero->skillManager->AddSKill(500);
  auto skill = hero->skillManager->SkillList[0];
  Cast(*hero, skill);
  Frame();
  ASSERT_EQ(skill->currentPlayTime, 0.2f);
  EXPECT_EQ(enemy->HP(), 10000);
  EXPECT_EQ(skill->currentIndex, 0);
  Frame();  // 0.4
  EXPECT_EQ(enemy->HP(), 10000 - 150);
  EXPECT_EQ(skill->currentIndex, 1);
}

// Entries of the kinds that roll or choose: the adbuff chance (p + 1 outcomes), the random
// multiplier (bosses fixed, the trial 100 to 300), damage-and-heal after a miss, the weakest
// friend, gold, and the poison bonus.
TEST_F(FrameworkTest, EntryKindsApplyAsTheRecordSays) {
  ASSERT_TRUE(LoadShippedTable("BuffConfig", ETXT_NAME::BuffConfig));  // 107 bleeds, 113 poisons
  PutSkills({Record(501, 1, 0, ETarget_enemy_one, {{ESkillType_adbuff, ETarget_enemy_one, 107, 0, 0, 0}}),
             Record(502, 1, 0, ETarget_enemy_one, {{ESkillType_adbuff, ETarget_enemy_one, 107, 0, 0, 100}}),
             Record(503, 1, 0, ETarget_enemy_all, {{ESkillType_randomdamage_boss_big, ETarget_enemy_all, 2, 4, 6}}),
             Record(504, 1, 0, ETarget_enemy_one, {{ESkillType_damageAndHeal, ETarget_enemy_one, 100}}),
             Record(505, 1, 0, ETarget_enemy_one, {{ESkillType_Healminhpfirend, ETarget_enemy_one, 100}}),
             Record(506, 1, 0, ETarget_enemy_all, {{ESkillType_Damage_ifzhongdu_big, ETarget_enemy_all, 100, 300}}),
             Record(507, 1, 0, ETarget_enemy_one, {{ESkillType_randomGold, ETarget_enemy_one}})});
  auto hero = Hero(1, 10000, 100);
  auto weak = Hero(3, 10000, 100);
  auto enemy = Enemy(2, 100000);
  auto boss = Enemy(4, 100000);
  boss->bBoss = true;  // the multiplier's input, as a boss record sets it
  auto make = [&](int id) {
    auto s = SkillManager::MakeSkill(id, hero.get());
    s->OnPlay();
    return s;
  };

  // Chance 0 succeeds on a roll of 0 only; 100 always.
  const uint32_t zeroSeed = [] {
    for (uint32_t seed = 1; seed < 100000; ++seed) {
      MersenneTwister m(seed);
      if (m.rand(0u, 100u) == 0) return seed;
    }
    return 1u;
  }();
  auto s501 = make(501);
  BattleFuncion::SetRandomSeed(static_cast<int>(zeroSeed));
  s501->SkillEffect(0);
  EXPECT_TRUE(enemy->buffManager->BHaveBuffByID(107)) << "a roll of 0 meets a chance of 0";
  enemy->buffManager->RemoveBuffByType(BuffType_liuxue);
  BattleFuncion::SetRandomSeed(static_cast<int>(zeroSeed + 1));
  int hits = 0;
  for (int i = 0; i < 50; ++i) {
    s501->SkillEffect(0);
    hits += enemy->buffManager->BHaveBuffByID(107) ? 1 : 0;
    enemy->buffManager->RemoveBuffByType(BuffType_liuxue);
  }
  EXPECT_LT(hits, 5);
  auto s502 = make(502);
  for (int i = 0; i < 20; ++i) {
    s502->SkillEffect(0);
    EXPECT_TRUE(enemy->buffManager->BHaveBuffByID(107));
    enemy->buffManager->RemoveBuffByType(BuffType_liuxue);
  }

  // Random multiplier 2..4 on normal monsters, 6 on bosses; the trial 1..3 for everyone.
  auto s503 = make(503);
  for (int i = 0; i < 20; ++i) {
    const int e0 = enemy->HP(), b0 = boss->HP();
    s503->SkillEffect(0);
    const int de = e0 - enemy->HP(), db = b0 - boss->HP();
    EXPECT_TRUE(de == 200 || de == 300 || de == 400) << de;
    EXPECT_EQ(db, 600);
  }
  field.mapID = 400;
  for (int i = 0; i < 20; ++i) {
    const int b0 = boss->HP();
    s503->SkillEffect(0);
    const int db = b0 - boss->HP();
    EXPECT_TRUE(db == 100 || db == 200 || db == 300) << db;
  }
  field.mapID = 1;

  // Damage and heal: a missed hit still heals the caster by the computed damage.
  enemy->baseAtt[EAID_Miss] = 60;
  Wound(*hero, 5000, enemy);
  auto s504 = make(504);
  int misses = 0;
  for (int i = 0; i < 30; ++i) {
    const int e0 = enemy->HP(), h0 = hero->HP();
    s504->SkillEffect(0);
    EXPECT_EQ(hero->HP() - h0, 100);
    misses += enemy->HP() == e0 ? 1 : 0;
  }
  EXPECT_GT(misses, 0);
  enemy->baseAtt[EAID_Miss] = 0;

  // The weakest living friend.
  Wound(*weak, 9000, enemy);
  ASSERT_GT(hero->GetHPSliderValue(), weak->GetHPSliderValue());
  make(505)->SkillEffect(0);
  EXPECT_EQ(weak->HP(), 1100);

  // Poisoned targets take value2, the others value1; all get effect 113.
  boss->buffManager->AddBuff(113, hero.get(), false);
  const int e0 = enemy->HP(), b0 = boss->HP();
  make(506)->SkillEffect(0);
  EXPECT_EQ(e0 - enemy->HP(), 100);
  EXPECT_EQ(b0 - boss->HP(), 300);
  EXPECT_TRUE(enemy->buffManager->BHaveBuffByID(113));

  // Gold: without a battle screen the amount is credited at once; never in the trial.
  enemy->Level = 2;
  auto s507 = make(507);
  int credited = 0;
  for (int i = 0; i < 40; ++i) {
    const int g0 = field.gold;
    s507->SkillEffect(0);
    const int g = field.gold - g0;
    EXPECT_TRUE(g == 0 || (g >= 4 && g <= 10)) << g;
    credited += g > 0 ? 1 : 0;
  }
  EXPECT_GT(credited, 10);
  field.mapID = 400;
  const int g0 = field.gold;
  for (int i = 0; i < 20; ++i) s507->SkillEffect(0);
  EXPECT_EQ(field.gold, g0);
}

// A record whose value lists are shorter than its kinds: the entry is skipped with a log, never
// read past its lists.
TEST_F(FrameworkTest, ShortEntryListsSkipTheEntry) {
  SkillConfig record = Record(500, 1, 0, ETarget_enemy_one, {{ESkillType_Damage, ETarget_enemy_one, 100}});
  record.__set_Skill_value1({});
  SkillConfig noChance = Record(501, 1, 0, ETarget_enemy_one, {{ESkillType_adbuff, ETarget_enemy_one, 107}});
  noChance.__set_Skill_target_pct({});
  PutSkills({record, noChance});
  auto hero = Hero(1);
  auto enemy = Enemy(2);
  for (int id : {500, 501}) {
    auto skill = SkillManager::MakeSkill(id, hero.get());
    skill->OnPlay();
    skill->SkillEffect(0);
    skill->SkillEffect(7);  // past the kinds: nothing at all
  }
  EXPECT_EQ(enemy->HP(), 10000);
  EXPECT_EQ(bed.log().Count("skill 500 entry 0 has no values; skipped"), 1);
  EXPECT_EQ(bed.log().Count("skill 501 entry 0 has no chance; skipped"), 1);
}

// The cast's hooks: the basic-attack shield for a friend, mana to a friend, the perks.
TEST_F(FrameworkTest, CastHooksRunInOrder) {
  // The shipped records: 201 (kind 24) gives effect 103 on a basic attack, 215 (kind 41) mana.
  ASSERT_TRUE(LoadShippedTable("BuffConfig", ETXT_NAME::BuffConfig));
  PutSkills({Record(1000, 0), Record(500, 1)});
  auto hero = Hero(1);
  auto mate = Hero(3);
  field.heroes = {mate, hero};
  auto enemy = Enemy(2, 10000, 100);
  ASSERT_TRUE(hero->buffManager->AddBuff(201, hero.get(), false));
  ASSERT_TRUE(hero->buffManager->AddBuff(215, hero.get(), false));
  mate->DecMp(mate->MP());  // its mana spent on its casts
  auto special = SkillManager::MakeSkill(500, hero.get());
  special->OnPlay();
  EXPECT_FALSE(mate->buffManager->BHaveBuffByID(103)) << "only basic attacks give the effect";
  EXPECT_EQ(mate->MP(), 10);
  auto basic = SkillManager::MakeSkill(1000, hero.get());
  basic->OnPlay();
  EXPECT_TRUE(mate->buffManager->BHaveBuffByID(103)) << "the basic attack gives a friend effect 103";
  EXPECT_EQ(mate->MP(), 20);
  EXPECT_EQ(view.LinesStartingWith("order u1"), (std::vector<std::string>{"order u1 2"}));

  // Perk 20: the hero takes L x V0, the monster L x V1; perk 14 lowers its attack.
  field.perks[EBST_heroaction_decallhp] = {2, 10, 30, 0};
  field.perks[EBST_jiangdi_enemy_attack] = {3, 5, 0, 101};
  const int h0 = hero->HP(), e0 = enemy->HP();
  special->OnPlay();
  EXPECT_EQ(h0 - hero->HP(), 20);
  EXPECT_EQ(e0 - enemy->HP(), 60);
  EXPECT_EQ(enemy->TempAddAttack, -15);
  // Perk 12 on a monster caster.
  field.perks[EBST_enemyplayskill_adddamage] = {2, 7, 0, 0};
  auto mskill = SkillManager::MakeSkill(500, enemy.get());
  const int m0 = enemy->HP();
  mskill->OnPlay();
  EXPECT_EQ(m0 - enemy->HP(), 14);
}


// The base timeline by record, at frames of 1/32 s: from the first frame after 0.2 s one entry a
// frame while an entry of kind 1 or more is left at or after the cursor.
TEST_F(FrameworkTest, BaseTimelineAppliesEveryKindOfEntry) {
  struct Row {
    std::vector<Entry> entries;
    std::vector<std::string> lines;
  };
  const std::vector<Row> rows = {
      {{{ESkillType_Damage, ETarget_enemy_one, 100}}, {"0.21875 entry 0", "0.21875 hit u2 100", "1 end"}},
      {{{ESkillType_Heal, ETarget_self, 50}, {ESkillType_Damage, ETarget_enemy_one, 70}},
       {"0.21875 entry 0", "0.25 entry 1", "0.25 hit u2 70", "1 end"}},
      {{{ESkillType_Null, ETarget_enemy_one}, {ESkillType_Damage, ETarget_enemy_one, 70}},
       {"0.21875 entry 0", "0.25 entry 1", "0.25 hit u2 70", "1 end"}},
  };
  for (const Row& row : rows) {
    field.heroes.clear();
    field.enemies.clear();
    field.skillBacks.clear();
    trace.clear();
    PutSkills({Record(500, 1, 0, ETarget_enemy_one, row.entries)});
    auto hero = Hero(1);
    Enemy(2);
    hero->skillManager->AddSKill(500);
    Cast(*hero, hero->skillManager->SkillList[0]);
    for (int i = 0; i < 40 && field.skillBacks.empty(); ++i) Frame();
    EXPECT_EQ(TraceWithout({"order"}), row.lines);
  }
}

}  // namespace
}  // namespace skilltest
