/*
 * Drives BUnitbase through its pools, attributes, walks, actions, death and view, and checks the
 * exact numbers and the order of effects. Units read the side attribute tables from the current
 * battle field and report finished actions back to it, while a recording view keeps what they show
 * as lines of text. Time passes by stepping the bed and then updating the unit, at 1/32 s a frame.
 * A test that installs its own field puts the fixture's field back before it ends.
 */
#include <climits>
#include <cmath>

#include "battle/ModelTemplates.h"
#include "engine/testing/AssetProbes.h"
#include "tests/src/battle/BattleFixture.h"
#include "tests/src/battle/Falls.h"

namespace battletest {
namespace {

class UnitTest : public BattleTest {};

// Reads back each value under each offset. Both lists hold INT_MIN and INT_MAX because those are
// the pairs where plain signed arithmetic would overflow, such as INT_MIN with an offset of -1.
// Negative values come back as they are, so the setters do not clamp at 0.
TEST_F(UnitTest, MaskedPoolsRoundTripAtEveryOffset) {
  const int32_t offsets[] = {0, -1, INT_MIN, INT_MAX, 123456789};
  const int values[] = {0, 1, -1, 500, INT_MAX, INT_MIN, -123456};
  for (int32_t offset : offsets) {
    BUnitbase unit(offset);
    EXPECT_EQ(unit.MaskOffset(), offset);
    // A new unit must read 0 whatever its offset, so the stored form has to be set up by the
    // constructor.
    EXPECT_EQ(unit.HP(), 0);
    EXPECT_EQ(unit.MP(), 0);
    for (int value : values) {
      unit.SetHP(value);
      unit.SetMP(value);
      EXPECT_EQ(unit.HP(), value) << "offset " << offset;
      EXPECT_EQ(unit.MP(), value) << "offset " << offset;
    }
  }
  BUnitbase a;
  BUnitbase b;
  EXPECT_NE(a.MaskOffset(), b.MaskOffset()) << "each unit has its own offset";
  // A fresh generator with seed 1 gives the first number of the battle's sequence. The shared
  // generator must still be at that number after units have been made, or battle rolls would shift
  // with the number of units created.
  const uint32_t next = MersenneTwister(1).rand();
  EXPECT_EQ(BattleFuncion::seedRandom().rand(), next) << "no battle roll is spent on offsets";
}

TEST_F(UnitTest, AttributesAddTheSideTablesByUnitType) {
  field.heroAtt[EAID_Crit] = 7;
  field.enemyAtt[EAID_Crit] = 3;
  auto hero = Unit(100, 10, EUnitType::Hero);
  auto monster = Unit(100, 10, EUnitType::Monster);
  hero->baseAtt[EAID_Crit] = 10;
  hero->addAtt[EAID_Crit] = 1;
  monster->baseAtt[EAID_Crit] = 10;
  // The hero gets 10 + 1 + 7 = 18, adding its side's table. The monster gets 10 - 3 = 7, so the
  // enemy table is subtracted.
  EXPECT_EQ(hero->GetAtt(EAID_Crit), 18);
  EXPECT_EQ(monster->GetAtt(EAID_Crit), 7);
  // Indexes outside the table, below it as well as at or past its end, read as 0 instead of
  // reaching beyond the arrays.
  EXPECT_EQ(hero->GetAtt(-1), 0);
  EXPECT_EQ(hero->GetAtt(35), 0);
  EXPECT_EQ(hero->GetAtt(EAID_max), 0);
}

TEST_F(UnitTest, MaximaTruncateInSinglePrecision) {
  struct Row {
    int maxHp;
    int hpPct;
    int hpNum;
    int maxMp;
    int mpPct;
    int expectedHp;
    int expectedMp;
  };
  // The percent applies to the base and the flat number is added after it: 1000 x 1.15 + 5 = 1155.
  // Fractions are cut towards zero, not rounded. Percents below -100 are not held at 0: 100 x (1 -
  // 1.5) = -50.
  const Row rows[] = {
      {1000, 0, 0, 100, 0, 1000, 100},
      {1000, 15, 5, 100, 15, 1155, 115},
      {333, 33, 0, 7, -50, 442, 3},       // 442.89, 3.5
      {100, -150, 0, 10, -200, -50, -10},
  };
  for (const Row& row : rows) {
    auto unit = Unit(row.maxHp);
    unit->baseAtt[EAID_AddHp_pct] = row.hpPct;
    unit->baseAtt[EAID_AddHp_num] = row.hpNum;
    unit->baseAtt[EAID_MaxMP] = row.maxMp;
    unit->baseAtt[EAID_AddMP_pct] = row.mpPct;
    EXPECT_EQ(unit->MaxHp(), row.expectedHp);
    EXPECT_EQ(unit->MaxMP(), row.expectedMp);
  }
}

// Attack is made of the unit's own value with its percent, the flat bonuses, and the side's share.
// The cases add these parts one at a time so that a wrong total points at one of them.
TEST_F(UnitTest, AttackGivesAThirdOfThePercentToTheBonuses) {
  field.heroAtt[EAID_Attack] = 30;
  auto hero = Unit(100, 100, EUnitType::Hero);
  hero->baseAtt[EAID_AddAttack_pct] = 30;
  // In single precision 30 x 0.01f is 0.29999998, so the side's share is trunc(8.999999) / 3 = 2
  // (exact arithmetic would give 3).
  EXPECT_EQ(hero->Attack(), 130 + 32) << "own 130, side 30 + trunc(0.3f x 30) / 3";
  hero->TempAddAttack = 20;
  hero->addAtt[EAID_Attack] = 10;
  hero->baseAtt[EAID_AddAttack_num] = 5;
  // own 130, flat 35, side 30 + trunc(0.3f x 65) / 3 = 30 + 19 / 3 = 36
  EXPECT_EQ(hero->Attack(), 130 + 35 + 36);
  // The enemy table is subtracted whole, without the third of the percent that the hero side gets:
  // 130 - 12 = 118. With that share it would be 12 + trunc(3.6) / 3 = 13 and the result 117.
  field.enemyAtt[EAID_Attack] = 12;
  auto trialHero = Unit(100, 100, EUnitType::Monster);
  trialHero->bShilianHero = true;
  trialHero->baseAtt[EAID_AddAttack_pct] = 30;
  EXPECT_EQ(trialHero->Attack(), 130 - 12) << "a trial hero takes the monsters' table";
  auto odd = Unit(100, 101, EUnitType::Monster);
  odd->baseAtt[EAID_AddAttack_pct] = 50;
  // Clears the side value so that the rounding is seen alone: 101 x 1.5 = 151.5.
  field.enemyAtt[EAID_Attack] = 0;
  EXPECT_EQ(odd->Attack(), 152) << "151.5 + 0.5 truncates to 152";
}

TEST_F(UnitTest, TheTwoChangeFormsRefreshDifferentThings) {
  // Counts the two refresh calls a hero's attribute change can make on the field, so a missing or
  // doubled call shows up as a wrong number.
  class Counting : public FakeField {
   public:
    void UpdateHeroAtt(BUnitbase&) override { ++attLines; }
    void UpdateHeroInfo(BUnitbase&) override { ++panels; }
    int attLines = 0;
    int panels = 0;
  } counting;
  BattleField::SetCurrent(&counting);
  auto hero = Unit(100, 10, EUnitType::Hero);
  RecordingUnitView* view = Record(*hero);
  hero->ChangAtt(EAID_Attack, 5);
  hero->ChangAttByID(EAID_Attack, 5);
  hero->ChangAttByID(EAID_AddAttack_pct, 5);
  hero->ChangAttByID(EAID_Miss, 1);
  // Three of the four changes concern attack, by value or by percent. The change of EAID_Miss
  // refreshes no attack line, and none of the four touches the bars.
  EXPECT_EQ(counting.attLines, 3);
  EXPECT_TRUE(view->Lines().empty());
  hero->ChangAtt(EAID_MaxHP, 5);
  hero->ChangAttByID(EAID_MaxMP, 5);
  // Each change of a maximum refreshes the panel once and redraws the bar once.
  EXPECT_EQ(counting.panels, 2);
  EXPECT_EQ(view->LinesStartingWith("hp").size(), 2u);
  // Both forms add into the same slot, so 5 + 5 gives 10.
  EXPECT_EQ(hero->addAtt[EAID_Attack], 10);
  auto monster = Unit(100, 10, EUnitType::Monster);
  monster->ChangAttByID(EAID_Attack, 5);
  monster->ChangAttByID(EAID_MaxHP, 5);
  // The counts stand still because a monster's changes are not reported to the hero displays.
  EXPECT_EQ(counting.attLines, 3);
  EXPECT_EQ(counting.panels, 2);
  // The counting field lives on this test's stack, so it must not stay current after the test
  // returns.
  BattleField::SetCurrent(&field);
}

TEST_F(UnitTest, AWalkOfDUnitsTakesCeilOfDOver900DtFramesWithOrWithoutAView) {
  // At 1/32 s a frame covers 900 / 32 = 28.125 units. So 1000 takes ceil(35.56) = 36 frames,
  // 28.125 exactly 1, 900 exactly 32, and 5 still a whole frame.
  const float distances[] = {1000.0f, 28.125f, 900.0f, 5.0f};
  for (float d : distances) {
    for (bool withView : {false, true}) {
      auto unit = Unit();
      unit->startPosition = {-100, 0, 0};
      RecordingUnitView* view = withView ? Record(*unit) : nullptr;
      int arrivals = 0;
      // The target lies d from startPosition, which is where the walk is measured from.
      unit->MoveTo({-100 + d, 0, 0}, [&] { ++arrivals; });
      int frames = 0;
      // The frame limit turns a walk that never arrives into a failed count instead of a hang.
      while (unit->AIState == EAIState_Move && frames < 1000) {
        bed.step();
        unit->Update();
        ++frames;
      }
      const int expected = static_cast<int>(std::ceil(d / (900.0f * bed.stepSeconds())));
      EXPECT_EQ(frames, expected) << d << (withView ? " with a view" : " without");
      EXPECT_EQ(arrivals, 1);
      EXPECT_EQ(unit->AIState, EAIState_idle);
      // Compared exactly: the last step lands on the target even when a full step would overshoot
      // it, as with a distance of 5.
      EXPECT_EQ(unit->Position().x, -100 + d);
      if (view != nullptr) {
        EXPECT_EQ(view->LinesStartingWith("pos").size(), static_cast<size_t>(expected));
      }
    }
  }
}

// Height does not count towards the length of a walk: 500 units would otherwise take 18 frames.
// The null callback also shows that a walk needs no arrival handler.
TEST_F(UnitTest, AWalkAlongYOnlyEndsOnTheFirstFrame) {
  auto unit = Unit();
  unit->MoveTo({0, 500, 0}, nullptr);
  bed.step();
  unit->Update();
  EXPECT_EQ(unit->AIState, EAIState_idle);
}

// A skill that records its cast and ends when told to.
class ScriptedSkill : public SkillBase {
 public:
  using SkillBase::SkillBase;
  // Replaces the base class's start, so it sets the playing flag itself.
  void OnPlay() override {
    ++casts;
    bPlay = true;
  }
  void Update() override {
    ++frames;
    if (endNow) {
      // Cleared before OnEnd, because ending a skill can lead straight into the unit's next
      // action. The request is then used up once, whatever follows.
      endNow = false;
      OnEnd();
    }
  }
  int casts = 0;
  int frames = 0;
  bool endNow = false;
};

// Follows an action through its states: walk out, cast, play, walk back, report. The cast waits
// for arrival at the centre, and the report waits for the return to startPosition.
TEST_F(UnitTest, AnActionWalksToTheCentrePlaysAndWalksBackBeforeReporting) {
  field.center = {0, 0, 0};
  auto unit = Unit();
  unit->startPosition = {-450, 0, 0};
  auto skill = std::make_shared<ScriptedSkill>(kWalkSkillId, unit.get());
  unit->PlayAction(skill);
  EXPECT_EQ(unit->AIState, EAIState_Move);
  EXPECT_EQ(skill->casts, 0);
  int frames = 0;
  while (unit->AIState == EAIState_Move) {
    bed.step();
    unit->Update();
    ++frames;
  }
  EXPECT_EQ(frames, 16) << "450 / 28.125";
  EXPECT_EQ(skill->casts, 1);
  EXPECT_EQ(unit->AIState, EAIState_playskill);
  // The arrival frame casts the skill but does not update it, so the skill's own first frame is
  // this one.
  bed.step();
  unit->Update();
  EXPECT_EQ(skill->frames, 1);
  skill->endNow = true;
  // The skill ends inside this update. The unit lets go of it at once and starts back, while the
  // field has still heard nothing.
  unit->Update();
  EXPECT_EQ(unit->AIState, EAIState_Move);
  EXPECT_EQ(unit->currentskill, nullptr);
  EXPECT_TRUE(field.skillBacks.empty()) << "the controller hears of the end on arrival";
  while (unit->AIState == EAIState_Move) {
    bed.step();
    unit->Update();
  }
  EXPECT_EQ(field.skillBacks, std::vector<BUnitbase*>{unit.get()});
  EXPECT_EQ(unit->Position().x, -450);
}

// A skill that needs no walk is cast within PlayAction itself, and its end is reported in the same
// update, leaving the unit in the null state.
TEST_F(UnitTest, AnActionInPlaceAndABasicAttackReportAtOnce) {
  auto unit = Unit();
  auto skill = std::make_shared<ScriptedSkill>(kSkillId, unit.get());
  unit->PlayAction(skill);
  EXPECT_EQ(skill->casts, 1);
  EXPECT_EQ(unit->AIState, EAIState_playskill);
  skill->endNow = true;
  unit->Update();
  EXPECT_EQ(unit->AIState, EAIState_null);
  EXPECT_EQ(field.skillBacks.size(), 1u);
  // Built with the walking skill's id on purpose: the basic attack flag must win over it.
  // PlaySkillBack is called directly, so nothing has to be played first.
  auto basic = std::make_shared<ScriptedSkill>(kWalkSkillId, unit.get());
  basic->bnormalskill = true;
  unit->PlaySkillBack(basic.get());
  EXPECT_EQ(field.skillBacks.size(), 2u) << "a basic attack never walks back";
}

// The field's report handler calls PlayAction again from inside the first action's end. The unit
// must therefore clear its skill and state before it reports; clearing them afterwards would wipe
// out the second action.
TEST_F(UnitTest, AReportThatStartsTheNextActionKeepsIt) {
  class Restarting : public FakeField {
   public:
    void PlaySkillBack(BUnitbase& unit) override {
      // The exchange empties next before PlayAction runs, so a further report does not start the
      // same skill again.
      if (next) unit.PlayAction(std::exchange(next, nullptr));
    }
    std::shared_ptr<SkillBase> next;
  } restarting;
  BattleField::SetCurrent(&restarting);
  auto unit = Unit();
  auto first = std::make_shared<ScriptedSkill>(kSkillId, unit.get());
  auto second = std::make_shared<ScriptedSkill>(kSkillId, unit.get());
  restarting.next = second;
  unit->PlayAction(first);
  first->endNow = true;
  unit->Update();
  EXPECT_EQ(unit->currentskill, second);
  EXPECT_EQ(unit->AIState, EAIState_playskill);
  BattleField::SetCurrent(&field);
}

// Counts its death releases; the countdown before them is the one every unit runs in its update,
// which the controller calls every frame for each unit of its lists, the fallen ones included.
class CountingUnit : public BUnitbase {
 public:
  // Stands in for the real release, so the unit can still be examined after the countdown.
  void DieRelease() override { ++releases; }
  int releases = 0;
};

TEST_F(UnitTest, TheDeathCountdownReleasesAfterOneSecond) {
  auto unit = std::make_shared<CountingUnit>();
  unit->baseAtt[EAID_MaxHP] = 100;
  unit->SetHP(100);  // at full health, as every unit starts
  // A hit of 500 on 100 hit points leaves exactly 0, as checked at the end, not -400.
  unit->DecHp(Hit(500), true, "");
  EXPECT_EQ(unit->AIState, EAIState_die);
  int frames = 0;
  while (unit->releases == 0 && frames < 100) {
    bed.step();
    unit->Update();
    ++frames;
  }
  EXPECT_EQ(frames, 33) << "1 s of 1/32 s frames, then below 0";
  EXPECT_EQ(unit->AIState, EAIState_null);
  EXPECT_EQ(unit->HP(), 0);
}

// A fallen monster stays in its death state whatever else is asked; a fallen trial hero (a
// monster of the trial's enemy side) takes any state.
TEST_F(UnitTest, ADeadMonsterAcceptsOnlyDeathButATrialHeroAnyState) {
  auto monster = Unit(100);
  ASSERT_TRUE(FellByHit(*monster));
  for (EAIState asked : {EAIState_idle, EAIState_playskill, EAIState_Move, EAIState_null}) {
    // A refused request is simply dropped: no state in between, and the countdown goes on.
    monster->ChangeAI(asked);
    EXPECT_EQ(monster->AIState, EAIState_die) << asked;
  }
  monster->dieTime = 0.5f;
  monster->ChangeAI(EAIState_die);
  EXPECT_EQ(monster->dieTime, 1.0f) << "death itself is accepted and starts the countdown again";
  auto trial = Unit(100);
  trial->bShilianHero = true;  // as the trial's heroes are made
  ASSERT_TRUE(FellByHit(*trial));
  trial->ChangeAI(EAIState_playskill);
  EXPECT_EQ(trial->AIState, EAIState_playskill);
}

// An elite of model "m_130_modelpkg" with the animation names the monster set-up gives it and
// the lengths of its model template.
TEST_F(UnitTest, SkeletalModelsAnswerAnimationLengthsAndPlayThroughTheView) {
  // The lengths come from the project's own model templates, so the asset roots must stay in place
  // while they are read.
  engine::testing::ScopedAssetRoots roots(engine::testing::ProjectAssetRoots());
  auto elite = Unit();
  RecordingUnitView* view = Record(*elite);
  EXPECT_EQ(elite->GetAnimTime("m130_attack"), 0.0f) << "no skeletal model yet";
  elite->SetSkeletalAnimations(ModelTemplates::SkeletalAnimations("m_130_modelpkg"));
  elite->Ani_idle = "m130_idle";
  elite->Ani_attack = "m130_attack";
  EXPECT_EQ(elite->GetAnimTime("m130_attack"), 1.2f);
  EXPECT_EQ(elite->GetAnimTime(""), 0.0f);
  EXPECT_EQ(elite->GetAnimTime("skill_1"), 0.0f);
  // Plays the attack and names the idle to follow it. The later change to idle asks for the idle
  // alone, which gives the two recorded lines in that order.
  elite->ElietPlaySkill();
  elite->ChangeAI(EAIState_idle);
  EXPECT_EQ(view->Lines(), (std::vector<std::string>{"skeletal m130_attack then m130_idle", "skeletal m130_idle"}));
}

TEST_F(UnitTest, BarsShowThePoolsAndHeroesReportTheirPanel) {
  auto hero = Unit(200, 10, EUnitType::Hero);
  hero->baseAtt[EAID_MaxMP] = 50;
  hero->IncMP(25, nullptr);
  hero->DecHp(Hit(150), true, "");
  // Recording starts after the changes, so the lines come from the one refresh below: 50 of 200 is
  // 0.25 and 25 of 50 is 0.5.
  RecordingUnitView* view = Record(*hero);
  hero->UpdateHpBar();
  EXPECT_EQ(view->Lines(), (std::vector<std::string>{"hp 0.25 50", "mp 0.5 25"}));
  // A record without hit points (a damaged table): the bar's share divides by nothing.
  auto monster = Unit(0, 10);
  monster->SetView(std::make_unique<RecordingUnitView>(false));
  monster->UpdateHpBar();
  EXPECT_EQ(monster->GetHPSliderValue(), 0.0f) << "a maximum of 0 divides nothing";
  monster->SetHP(5);
  // With a maximum of 0, any hit points left show a full bar and none show an empty one, so the
  // slider never receives infinity or NaN.
  EXPECT_EQ(monster->GetHPSliderValue(), 1.0f);
}

// The hit after the release adds no line to the view and leaves the hit points at 100, so a late
// hit on a released unit changes nothing.
TEST_F(UnitTest, ReleasedUnitsDropTheirViewAndIgnoreHits) {
  auto unit = Unit(100);
  RecordingUnitView* view = Record(*unit);
  unit->ShowEnemyAppearEffect();
  unit->ReleaseUnit();
  unit->DecHp(Hit(50), true, "");
  EXPECT_EQ(view->Lines(), (std::vector<std::string>{"appear", "release"}));
  EXPECT_EQ(unit->HP(), 100);
}

}  // namespace
}  // namespace battletest
