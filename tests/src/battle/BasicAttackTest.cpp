// Basic attacks, the revival, and the hand-back of an ended action.

#include "SkillFixture.h"
#include "battle/skills/EBuffType.h"
#include "battle/skills/Skill_69.h"
#include "battle/skills/Skill_normal.h"
#include "battle/skills/Skill_shifaduan.h"

namespace skilltest {
namespace {

using Lines = std::vector<std::string>;

class BasicAttackTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    PutSkills({Record(1000, 0), Record(69, 1), Record(20, 1)});
    PutBuffs({Buff(46, BuffType_zhansha, -1), Buff(111, BuffType_Attribute), Buff(107, BuffType_Attribute),
              Buff(113, BuffType_Attribute)});
  }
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
  first->SetHP(0);  // the cast's target falls before the hit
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
  field.mapID = map;
  const int hp = map == 1 ? 620 : 5000;
  auto hero = Hero(1, 10000, 120);
  auto enemy = Enemy(2, hp);
  hero->buffManager->AddBuff(46, hero.get(), false);
  ASSERT_TRUE(hero->buffManager->BHaveBuffType(BuffType_zhansha));
  hero->skillManager->AddSKill(1000);
  auto basic = hero->skillManager->SkillList[0];
  BattleFuncion::SetRandomSeed(static_cast<int>(hitSeed));
  Cast(*hero, basic);
  Frame(7);
  EXPECT_EQ(enemy->HP(), map == 1 ? 0 : hp - 120 - 1800) << "120, then the rest, or 15 x 120";
  // A roll above 2: the target keeps what the first hit left.
  enemy->SetHP(hp);
  BattleFuncion::SetRandomSeed(static_cast<int>(missSeed));
  Cast(*hero, basic);
  Frame(7);
  EXPECT_EQ(enemy->HP(), hp - 120);
}
INSTANTIATE_TEST_SUITE_P(Maps, ExecutionTest, ::testing::Values(1, 200));

// The elite's attack ends when its animation ends (MaxTime = its length / 1.5, 0.9 s without an
// animation); its hit lands no later than the end, also when that comes before 0.4 s.
struct EliteRow {
  float animation;  // seconds of the skeletal attack, 0 for none
  float end;        // the frame time of the end
};
void PrintTo(const EliteRow& r, std::ostream* os) { *os << "animation " << r.animation; }

class EliteAttackTest : public BasicAttackTest, public ::testing::WithParamInterface<EliteRow> {};

TEST_P(EliteAttackTest, EndsWithItsAnimationAndItsHitLandsNoLaterThanTheEnd) {
  const EliteRow row = GetParam();
  auto elite = Enemy(5, 10000, 100);
  elite->enemyType = EEnemyType_elit;
  if (row.animation > 0) elite->SetSkeletalAnimations({{"attack", row.animation}, {"idle", 1.0f}});
  elite->Ani_attack = "attack";
  elite->Ani_idle = "idle";
  auto hero = Hero(1, 10000);
  elite->skillManager->AddSKill(1000);
  auto skill = elite->skillManager->SkillList[0];
  Cast(*elite, skill);
  for (int i = 0; i < 64 && field.skillBacks.empty(); ++i) Frame();
  ASSERT_EQ(field.skillBacks.size(), 1u);
  EXPECT_FLOAT_EQ(static_cast<float>(frames_) / 32.0f, row.end);
  EXPECT_EQ(hero->HP(), 10000 - 100) << "the hit lands";
  EXPECT_EQ(view.LinesStartingWith("hit").size(), 1u);
  EXPECT_EQ(elite->AIState, EAIState_idle);
}
INSTANTIATE_TEST_SUITE_P(Animations, EliteAttackTest,
                         ::testing::Values(EliteRow{1.2f, 0.8125f}, EliteRow{0.45f, 0.3125f},
                                           EliteRow{0.0f, 0.90625f}));

TEST_F(BasicAttackTest, EliteSpecialEffectRollsOnlyWithAKind) {
  auto elite = Enemy(5);
  elite->enemyType = EEnemyType_elit;
  elite->EnemySpeciltype = 1;
  auto hero = Hero(1);
  elite->skillManager->AddSKill(1000);
  auto skill = elite->skillManager->SkillList[0];
  int freezes = 0;
  for (int cast = 0; cast < 20; ++cast) {
    field.skillBacks.clear();
    Cast(*elite, skill);
    for (int i = 0; i < 64 && field.skillBacks.empty(); ++i) Frame();
    if (hero->buffManager->BHaveBuffByID(111)) {
      ++freezes;
      hero->buffManager->RemoveBuffByType(BuffType_Attribute);
    }
  }
  EXPECT_GT(freezes, 0);
  EXPECT_EQ(static_cast<int>(view.LinesStartingWith("shake 0.3 10").size()), freezes);
}

// The revival: castable only while a fallen ally has not been revived by it; the first in list
// order comes back at full hit points, may act again, and only once in its life.
TEST_F(BasicAttackTest, RevivalRules) {
  auto healer = Hero(1);
  auto a = Hero(2, 1000);
  auto b = Hero(3, 1000);
  auto enemy = Enemy(9);
  healer->skillManager->AddSKill(69);
  auto revive = std::dynamic_pointer_cast<Skill_69>(healer->skillManager->SkillList[0]);
  ASSERT_NE(revive, nullptr);
  revive->currentCD = 0;
  EXPECT_FALSE(revive->CanPlay()) << "nobody to revive";
  a->SetHP(0);
  b->SetHP(0);
  a->bAction = true;
  EXPECT_TRUE(revive->CanPlay());
  Cast(*healer, revive);
  Frame(3);  // 0.09375
  EXPECT_TRUE(a->BDie());
  Frame();  // 0.125
  EXPECT_TRUE(a->bfuhuoshufuhuo);
  EXPECT_FALSE(a->bAction) << "it may act again this round";
  EXPECT_FALSE(b->bfuhuoshufuhuo) << "only the first in list order";
  Frame(43);  // 1.46875
  EXPECT_TRUE(field.skillBacks.empty());
  Frame();  // 1.5
  EXPECT_EQ(field.skillBacks.size(), 1u);
  // The plain unit has no revival of its own: it keeps its flag only. Once b is revived too, the
  // skill is not castable even with its cooldown over, while both allies stay down.
  revive->currentCD = 0;
  EXPECT_TRUE(revive->CanPlay());
  b->bfuhuoshufuhuo = true;
  EXPECT_FALSE(revive->CanPlay());
  // Enemies revive enemies.
  auto monsterHealer = Enemy(10);
  auto fallen = Enemy(11, 500);
  fallen->SetHP(0);
  monsterHealer->skillManager->AddSKill(69);
  auto mrevive = monsterHealer->skillManager->SkillList[0];
  mrevive->currentCD = 0;
  EXPECT_TRUE(mrevive->CanPlay());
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
