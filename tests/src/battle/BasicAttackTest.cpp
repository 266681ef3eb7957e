// Basic attacks, the revival, and the hand-back of an ended action.

#include <filesystem>
#include <fstream>

#include "SkillFixture.h"
#include "battle/BHero.h"
#include "battle/BattleSkillManager.h"
#include "battle/UnitView.h"
#include "battle/skills/EBuffType.h"
#include "battle/skills/Skill_69.h"
#include "battle/skills/Skill_normal.h"
#include "battle/skills/Skill_shifaduan.h"
#include "data/save/HeroData.h"

namespace skilltest {
namespace {

using Lines = std::vector<std::string>;

class BasicAttackTest : public SkillTest {
 protected:
  explicit BasicAttackTest(float step = 1.0f / 32.0f) : SkillTest(step) {}
  void SetUp() override {
    SkillTest::SetUp();
    PutSkills({Record(1000, 0), Record(69, 1), Record(20, 1)});
    ASSERT_TRUE(LoadShippedTable("BuffConfig", ETXT_NAME::BuffConfig));
    ASSERT_TRUE(LoadShippedTable("HeroConfig", ETXT_NAME::HeroConfig));
    ASSERT_EQ(DataManager::Instance().GetBuffData(kExecution)->Buff_type, BuffType_zhansha);
  }
  static constexpr int kExecution = 220;  // the shipped execution effect
};

TEST_F(BasicAttackTest, NormalAttackLungesAndHitsAFreshTargetAfterPointTwoSeconds) {
  auto hero = Hero(1, 10000, 120);
  hero->startPosition = {-100, 0, 0};
  auto first = Enemy(2, 10000);
  auto second = Enemy(3, 10000);
  hero->skillManager->AddSKill(1000);
  auto basic = hero->skillManager->SkillList[0];
  Cast(*hero, basic);
  EXPECT_EQ(view.LinesStartingWith("lunge"), (Lines{"lunge u1 (-100,0,0)->(-50,0,0) 0.25"}));
  ASSERT_TRUE(battletest::FellByHit(*first));  // the cast's target falls to an earlier hit
  Frame(6);
  EXPECT_EQ(second->HP(), 10000);
  Frame();
  EXPECT_EQ(second->HP(), 10000 - 120);
  Frame(100);
  EXPECT_TRUE(field.skillBacks.empty()) << "the controller ends the phase by time";
  EXPECT_TRUE(basic->bPlay);
  EXPECT_EQ(hero->AIState, EAIState_playskill);

  auto monster = Enemy(4);
  monster->startPosition = {300, 0, 0};
  monster->skillManager->AddSKill(1000);
  Cast(*monster, monster->skillManager->SkillList[0]);
  EXPECT_EQ(view.LinesStartingWith("lunge u4"), (Lines{"lunge u4 (300,0,0)->(250,0,0) 0.25"}));
}

// The gold perk: a hero's basic-attack hit drops Level x Att_value[0] gold when the roll drawn
// after the hit is below Att_type[0]; a monster's hit draws no roll and drops nothing.
TEST_F(BasicAttackTest, GoldPerkDropsBelowItsChanceOnHeroHitsOnly) {
  field.perks[EBST_normalskill_addgold] = BattleField::HeldPerk{2, 4, 0, 30};
  auto run = [&](uint32_t seed, EUnitType side) {
    Fresh(seed);
    field.gold = 0;
    auto caster = Unit(1, side);
    auto target = Unit(2, side == EUnitType::Hero ? EUnitType::Monster : EUnitType::Hero);
    caster->skillManager->AddSKill(1000);
    Cast(*caster, caster->skillManager->SkillList[0]);
    Frame(7);  // the hit
    EXPECT_EQ(target->HP(), 10000 - 100);
    return field.gold;
  };
  run(1, EUnitType::Hero);
  const int rollDraw = DrawsSinceSeed(1) - 1;
  for (int roll : {29, 30}) {
    SCOPED_TRACE("roll " + std::to_string(roll));
    const uint32_t seed = SeedWithPctAt(rollDraw, roll);
    EXPECT_EQ(run(seed, EUnitType::Hero), roll < 30 ? 8 : 0);
    EXPECT_EQ(DrawsSinceSeed(seed) - 1, rollDraw);
  }
  const uint32_t seed = SeedWithPctAt(rollDraw, 0);
  EXPECT_EQ(run(seed, EUnitType::Monster), 0);
  EXPECT_EQ(DrawsSinceSeed(seed), rollDraw) << "no roll";
}

// The execution: a roll of 2 or less after the first hit; the target's remaining hit points as a
// critical hit, 15 x the computed damage in the boss challenge (map 200). (The first hit draws the
// two offsets of its hit effect before the roll.)
class ExecutionTest : public BasicAttackTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExecutionTest, DealsTheRemainingHitPointsOr15TimesInTheBossChallenge) {
  const int map = GetParam();
  auto thirdRoll = [](uint32_t s) {
    MersenneTwister m(s);
    m.rand(0u, 30u);
    m.rand(0u, 25u);
    return static_cast<int>(m.rand(0u, 100u));
  };
  uint32_t hitSeed = 1, missSeed = 1;
  while (thirdRoll(hitSeed) > 2) ++hitSeed;
  while (thirdRoll(missSeed) <= 2) ++missSeed;
  const int hp = map == 1 ? 620 : 5000;
  // One basic attack of a hero bearing the execution on a fresh target; the target's HP after it
  // and the hits it showed.
  Lines shown;
  auto attack = [&](uint32_t seed) {
    Fresh(seed);
    field.mapID = map;
    auto hero = Hero(1, 10000, 120);
    auto enemy = Enemy(2, hp);
    auto texts = std::make_unique<RecordingUnitView>();
    RecordingUnitView* enemyView = texts.get();
    enemy->SetView(std::move(texts));
    EXPECT_TRUE(hero->buffManager->AddBuff(kExecution, hero.get(), false));
    hero->skillManager->AddSKill(1000);
    Cast(*hero, hero->skillManager->SkillList[0]);
    Frame(7);
    shown = enemyView->LinesStartingWith("text");
    return enemy->HP();
  };
  EXPECT_EQ(attack(hitSeed), map == 1 ? 0 : hp - 120 - 1800) << "120, then the rest, or 15 x 120";
  EXPECT_EQ(shown, (Lines{"text -120 DecHp", map == 1 ? "text -500 DecHp crit" : "text -1800 DecHp crit"}));
  // A roll above 2: the target keeps what the first hit left.
  EXPECT_EQ(attack(missSeed), hp - 120);
  EXPECT_EQ(shown, Lines{"text -120 DecHp"});
}
INSTANTIATE_TEST_SUITE_P(Maps, ExecutionTest, ::testing::Values(1, 200));

// The elite's attack ends when its animation ends (MaxTime = its length / 1.5, 0.9 s without an
// animation); its hit lands no later than the end, also when that comes before 0.4 s. The elites
// are built as a wave builds them, from their monster records and model templates: the shipped
// elite 130 (an attack of 1.2 s), and two of this test's own, one whose model's attack lasts
// 0.45 s and one whose model does not exist.
struct EliteRow {
  int monster;
  float end;  // the frame time of the end
};
void PrintTo(const EliteRow& r, std::ostream* os) { *os << "monster " << r.monster; }

class ShippedElites : public BasicAttackTest {
 protected:
  explicit ShippedElites(float step = 1.0f / 32.0f) : BasicAttackTest(step) {}
  void SetUp() override {
    BasicAttackTest::SetUp();
    const std::filesystem::path models = bed.dataPath() / "models";
    const std::filesystem::path file = models / "BuildResData/ResModel/ModelPKG/m_901_modelpkg.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << R"({"name": "m_901", "components": [{"type": "SkeletalAnimation",
        "animations": {"m901_idle": 1.0, "m901_attack": 0.45}, "animation": "m901_idle", "loop": true}]})";
    std::vector<std::filesystem::path> roots = engine::testing::ProjectAssetRoots();
    roots.insert(roots.begin(), models);
    roots_ = std::make_unique<engine::testing::ScopedAssetRoots>(roots);
    MonsterConfigTable table = battletables::ShippedTable<MonsterConfigTable>("MonsterConfig");
    ASSERT_FALSE(table.Data.empty());
    for (auto [id, model] : {std::pair{901, "m_901_modelpkg"}, std::pair{902, "m_902_modelpkg"}}) {
      MonsterConfig record;
      record.Id = id;
      record.__set_Model(model);
      record.__set_Type(2);
      record.__set_Model_scale(1);
      record.__set_Normal_special_type(0);
      table.Data.push_back(record);
    }
    DataManager::Instance().ParseTable(ETXT_NAME::MonsterConfig, Communication::ThriftSerialize::Serialize(&table));
  }
};

class EliteAttackTest : public ShippedElites, public ::testing::WithParamInterface<EliteRow> {};

TEST_P(EliteAttackTest, EndsWithItsAnimationAndItsHitLandsNoLaterThanTheEnd) {
  const EliteRow row = GetParam();
  auto hero = Hero(1, 10000);
  auto elite = Monster(row.monster);
  ASSERT_EQ(elite->enemyType, EEnemyType_elit);
  auto skill = elite->skillManager->SkillList.at(0);
  Cast(*elite, skill);
  for (int i = 0; i < 64 && field.skillBacks.empty(); ++i) Frame();
  ASSERT_EQ(field.skillBacks.size(), 1u);
  EXPECT_FLOAT_EQ(static_cast<float>(frames_) / 32.0f, row.end);
  EXPECT_EQ(hero->HP(), 10000 - elite->Attack()) << "the hit lands";
  EXPECT_EQ(view.LinesStartingWith("hit").size(), 1u);
  EXPECT_EQ(elite->AIState, EAIState_idle);
}
INSTANTIATE_TEST_SUITE_P(Animations, EliteAttackTest,
                         ::testing::Values(EliteRow{130, 0.8125f}, EliteRow{901, 0.3125f}, EliteRow{902, 0.90625f}));

// Frames of 0.4 s: the hit waits for the first frame above 0.4 s, and the attack of 1.2 s at
// speed 1.5 ends in the frame that reaches 0.8 s, the same frame.
class EliteAtLongFrames : public ShippedElites {
 protected:
  EliteAtLongFrames() : ShippedElites(0.4f) {}
};

TEST_F(EliteAtLongFrames, HitsAboveFourTenthsAndEndsAtItsAnimationsEnd) {
  auto hero = Hero(1, 10000);
  auto elite = Monster(130);
  Cast(*elite, elite->skillManager->SkillList.at(0));
  Frame();  // 0.4
  EXPECT_EQ(hero->HP(), 10000);
  EXPECT_TRUE(field.skillBacks.empty());
  Frame();  // 0.8
  EXPECT_EQ(hero->HP(), 10000 - elite->Attack());
  EXPECT_EQ(field.skillBacks.size(), 1u);
}

// Elite 151 stuns (effect 111 of the shipped table) and shakes the view with each stun; elite
// 902 has no special kind and never gives an effect.
TEST_F(ShippedElites, EliteSpecialEffectRollsOnlyWithAKind) {
  ASSERT_TRUE(LoadShippedTable("BuffConfig", ETXT_NAME::BuffConfig));
  auto hero = Hero(1, 100000);
  hero->skillManager->AddSKill(1000);
  auto stunner = Monster(151);
  auto plain = Monster(902);
  int stuns = 0;
  for (int cast = 0; cast < 20; ++cast) {
    for (BUnitbase* elite : {static_cast<BUnitbase*>(stunner.get()), static_cast<BUnitbase*>(plain.get())}) {
      field.skillBacks.clear();
      Cast(*elite, elite->skillManager->SkillList.at(0));
      for (int i = 0; i < 64 && field.skillBacks.empty(); ++i) Frame();
      if (hero->buffManager->BHaveBuffByID(111)) {
        ++stuns;
        EXPECT_EQ(elite, stunner.get());
        EXPECT_EQ(hero->skillManager->GetCanUseSkill(), nullptr) << "stunned";
        hero->buffManager->RemoveBuffByType(BuffType_xuanyun);
      }
      EXPECT_NE(hero->skillManager->GetCanUseSkill(), nullptr);
      EXPECT_TRUE(hero->buffManager->List().empty());
    }
  }
  EXPECT_GT(stuns, 0);
  EXPECT_EQ(static_cast<int>(view.LinesStartingWith("shake 0.3 10").size()), stuns);
}

// The revival: castable only while a fallen ally has not been revived by it; the first in list
// order comes back at full hit points, may act again, and only once in its life. The allies are
// party heroes felled by hits and released (under their tombstones) before the skill phase, as
// the game has them when the revival is cast.
TEST_F(BasicAttackTest, RevivalRules) {
  auto healer = Hero(1);
  auto a = PartyHero(2, 1000);
  auto b = PartyHero(3, 1000);
  auto enemy = Enemy(9);
  healer->skillManager->AddSKill(69);
  auto revive = std::dynamic_pointer_cast<Skill_69>(healer->skillManager->SkillList[0]);
  ASSERT_NE(revive, nullptr);
  RoundsUntilReady(*healer, *revive);
  EXPECT_FALSE(revive->CanPlay()) << "nobody to revive";
  FellAndReleased(*a, enemy);
  FellAndReleased(*b, enemy);
  // a had made its basic attack this round before it fell (the controller marks it), so only
  // the revival lets it act again in this round.
  a->bAction = true;
  EXPECT_TRUE(revive->CanPlay());
  Cast(*healer, revive);
  Frame(3);  // 0.09375
  EXPECT_TRUE(a->BDie());
  Frame();  // 0.125
  EXPECT_TRUE(a->bfuhuoshufuhuo);
  EXPECT_EQ(a->HP(), 1000) << "back at full hit points";
  EXPECT_FALSE(a->bAction) << "it may act again this round";
  EXPECT_FALSE(b->bfuhuoshufuhuo) << "only the first in list order";
  EXPECT_TRUE(b->BDie());
  Frame(43);  // 1.46875
  EXPECT_TRUE(field.skillBacks.empty());
  Frame();  // 1.5
  EXPECT_EQ(field.skillBacks.size(), 1u);
  // a falls again: it may not come back, b is the one the next cast takes. Once b is revived and
  // has fallen again too, the skill is not castable even with its cooldown over.
  FellAndReleased(*a, enemy);
  RoundsUntilReady(*healer, *revive);
  ASSERT_TRUE(revive->CanPlay());
  Cast(*healer, revive);
  Frame(48);
  EXPECT_TRUE(a->BDie());
  EXPECT_FALSE(b->BDie());
  FellAndReleased(*b, enemy);
  RoundsUntilReady(*healer, *revive);
  EXPECT_FALSE(revive->CanPlay()) << "both fallen allies were revived once";
  // On the enemy side (the trial tower's heroes) the revival looks at the enemy list.
  auto trialHealer = Enemy(10);
  auto trialData = std::make_shared<HeroData>();
  trialData->ID = 4;
  auto fallen = std::make_shared<ShiLianHero>(trialData, engine::Vector3{200, 0, 0});
  fallen->baseAtt[EAID_MaxHP] = 500;
  fallen->SetHP(fallen->MaxHp());
  field.enemies.push_back(fallen);
  trialHealer->skillManager->AddSKill(69);
  auto mrevive = trialHealer->skillManager->SkillList[0];
  RoundsUntilReady(*trialHealer, *mrevive);
  EXPECT_FALSE(mrevive->CanPlay());
  FellAndReleased(*fallen, healer);
  EXPECT_TRUE(mrevive->CanPlay());
  field.skillBacks.clear();
  Cast(*trialHealer, mrevive);
  Frame(48);
  EXPECT_EQ(fallen->HP(), 500);
  EXPECT_EQ(field.skillBacks.size(), 1u);
}

// The hand-back is re-entrant: the controller may start the next action (here a new cast of the
// same skill by the same unit) inside the end; the new cast is not undone.
TEST_F(BasicAttackTest, NextActionMayStartInsideTheEnd) {
  auto hero = Hero(1);
  Enemy(2);
  hero->skillManager->AddSKill(20);
  auto skill = hero->skillManager->SkillList[0];
  int restarts = 0;
  field.onSkillBack = [&](BUnitbase& unit) {
    if (restarts++ == 0) unit.PlayAction(skill);
  };
  Cast(*hero, skill);
  Frame(32);  // 1.0: the end, and the new cast inside it
  EXPECT_EQ(field.skillBacks.size(), 1u);
  EXPECT_TRUE(skill->bPlay) << "the new cast keeps playing";
  EXPECT_EQ(hero->AIState, EAIState_playskill);
  EXPECT_EQ(hero->currentskill, skill);
  EXPECT_EQ(skill->currentPlayTime, 0.0f);
  Frame(32);
  EXPECT_EQ(field.skillBacks.size(), 2u);
  EXPECT_FALSE(skill->bPlay);
}

}  // namespace
}  // namespace skilltest
