// Each skill class's timeline against a recording view: when its entries apply, its effects and
// shakes, and when it ends, at frames of 1/32 s (steps "after t" fire in the first frame above t,
// "at t" in the first frame at or above t).

#include <cstdio>

#include "SkillFixture.h"
#include "battle/skills/ESkillType.h"
#include "battle/skills/Skill_69.h"
#include "battle/skills/Skill_86.h"
#include "battle/skills/Skill_boss_long_1100.h"
#include "battle/skills/Skill_normal.h"
#include "battle/skills/Skill_shifaduan.h"

namespace skilltest {
namespace {

using Lines = std::vector<std::string>;

// One skill id and its expected trace. 1/32 s frames: after 0.3 -> 0.3125, after 0.4 -> 0.40625,
// after 0.5 -> 0.53125, after 0.6 -> 0.625, after 0.8 -> 0.8125, at 1.0 -> 1, after 0.35 ->
// 0.375, after 0.7 -> 0.71875.
struct Case {
  int id;
  // The trace in full, in order of time and, within one frame, in the order of the calls. Events
  // of one frame can't be swapped here: skill 26 needs entry 0, its hit, then entry 1 and its two
  // hits, at 0.40625 throughout.
  Lines expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// With it a failing parameter reads "skill 20" instead of a dump of the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << "skill " << c.id; }

// One fixture serves plain TEST_F tests and, through the derived suites below, parameterised ones.
// GetParam() is valid in the latter alone; a TEST_F on this class has no parameter to read.
class TimelineTest : public SkillTest, public ::testing::WithParamInterface<Case> {
 protected:
  // GoogleTest builds fixtures without arguments, which the default value allows. 1/32 is exact in
  // binary floating point, so summing frames adds no rounding error and a trace can name a time
  // such as 0.40625 (13 frames) as plain text.
  explicit TimelineTest(float step = 1.0f / 32.0f) : SkillTest(step) {}
  // Casts skill `id` from a hero (or, for bosses, the shipped boss whose record lists it, with the
  // animations of its model template) against two opponents and plays it to its end (at most 4
  // s); the trace without requests and sorting orders.
  Lines Play(int id, bool boss = false) {
    // The two entries aim differently so that the trace tells them apart: entry 0 gives one hit
    // line on the cast's target, entry 1 one line for each opponent. Both carry 100, so any other
    // number in a hit line comes from the skill class itself.
    PutSkills({Record(id, 1, 0, ETarget_enemy_one,
                      {{ESkillType_Damage, ETarget_enemy_one, 100}, {ESkillType_Damage, ETarget_enemy_all, 100}}),
               Record(1000, 0)});
    std::shared_ptr<BUnitbase> caster;
    std::shared_ptr<SkillBase> skill;
    // The assets and the monster table have to be loaded before the boss is built from them. The
    // two heroes take ids 2 and 3, the same as the enemies in the other branch, so u2 and u3 are
    // the opponents in both kinds of trace.
    if (boss) {
      UseProjectAssets();
      EXPECT_TRUE(LoadShippedTable("MonsterConfig", ETXT_NAME::MonsterConfig));
      caster = Monster(BossOfSkill(id));
      Hero(2);
      Hero(3);
      skill = caster->skillManager->SkillList.at(0);
      // The boss brings its skill from its own record instead of getting it from AddSKill, so this
      // checks that slot 0 really holds the wanted one. Without it a changed record would show up
      // merely as a puzzling trace.
      EXPECT_EQ(skill->SkillID, id);
    } else {
      caster = Hero(1);
      Enemy(2);
      Enemy(3);
      // The skill is picked up from slot 0 right after it is added, which holds as long as the
      // fixture's hero starts without skills of its own.
      caster->skillManager->AddSKill(id);
      skill = caster->skillManager->SkillList.at(0);
    }
    Cast(*caster, skill);
    // The loop stops once the field has been told that the skill is over. The cap counts frames,
    // not seconds: 128 frames are 4 s at 1/32 s but 64 s at 0.5 s. A skill that doesn't finish
    // leaves the loop too and fails by its missing end line.
    for (int i = 0; i < 4 * 32 && field.skillBacks.empty(); ++i) Frame();
    // Half a second more, which is 16 frames at 1/32 s and a single one at 0.5 s. A hit, shake or
    // speed change that comes after the end therefore still lands in the trace and breaks the
    // comparison.
    Frame(static_cast<int>(0.5f / bed.stepSeconds()));  // timers that outlive the action
    // The member trace itself keeps the dropped lines; the test of the drawing order reads them
    // from there after calling this.
    return TraceWithout({"request", "order"});
  }
  // Prints the lines quoted and with trailing commas, the form they have in the case tables, so
  // that an actual trace can be compared with its row line by line.
  static std::string Dump(const Lines& lines) {
    std::string out;
    for (const auto& l : lines) out += "  \"" + l + "\",\n";
    return out;
  }
};


// An effect line lists the asset, the unit it belongs to if there is one, and the placement's
// values: {1,1,1}, {0,0,0}, 1 is written s(1,1,1) p(0,0,0) l1. In skill 44 a fireball shown at
// 0.71875 bursts at 1.0625, 11 frames later: its timer also counts the frame that started it, and
// 12 frames are 0.375, the first multiple of 1/32 to reach 0.35. Skill 80's entry 0 hits u1, the
// caster, because the skill has changed the targets by then.
const std::vector<Case> kHeroCases = {
      {20,
       {"0.625 entry 0",
        "0.625 hit u2 100",
        "0.8125 entry 1",
        "0.8125 hit u2 100",
        "0.8125 hit u3 100",
        "1 end"}},
      {26,
       {"0 cast shifazi_effectpkg u1 l1",
        "0.3125 head w_hongxi_effectpkg u2 s(0.6,0.6,0.6) p(0,-20,0) l1",
        "0.40625 entry 0",
        "0.40625 hit u2 100",
        "0.40625 entry 1",
        "0.40625 hit u2 100",
        "0.40625 hit u3 100",
        "1.3125 end"}},
      {56,
       {"0 cast shifazi_effectpkg u1 l1",
        "0.3125 container toudu_effectpkg u2 s(1,1,1) p(0,-20,0) l1",
        "0.40625 entry 0",
        "0.40625 hit u2 100",
        "1.3125 end"}},
      {50,
       {"0 cast shifazi_effectpkg u1 l1",
        "0.3125 head hy_siwang_effectpkg u2 s(1,1,1) p(0,-20,0) l1",
        "0.53125 head hy_shouji_effectpkg u2 s(1,1,1) p(0,-20,0) l1",
        "0.625 entry 0",
        "0.625 hit u2 100",
        "0.625 entry 1",
        "0.625 hit u2 100",
        "0.625 hit u3 100",
        "1.3125 end"}},
      {122,
       {"0.3125 head xiaochou_effectpkg u2 s(60,60,60) p(0,0,0) l1",
        "0.625 entry 0",
        "0.625 hit u2 100",
        "0.625 entry 1",
        "0.625 hit u2 100",
        "0.625 hit u3 100",
        "1.40625 end"}},
      {116,
       {"0.3125 head w_hongxi_xixuegui_effectpkg u2 s(0.6,0.6,0.6) p(0,-20,0) l1.5",
        "0.53125 entry 0",
        "0.53125 hit u2 100",
        "0.53125 entry 1",
        "0.53125 hit u2 100",
        "0.53125 hit u3 100",
        "1.8125 end"}},
      {104,
       {"0.3125 head jiaosha_effectpkg u2 s(160,160,160) p(0,0,0) l0.7",
        "0.3125 shake 0.3 10",
        "0.53125 entry 0",
        "0.53125 hit u2 100",
        "0.53125 entry 1",
        "0.53125 hit u2 100",
        "0.53125 hit u3 100",
        "1 end"}},
      {2,
       {"0.3125 head cisha_effectpkg u2 s(80,80,80) p(0,0,0) l0.7",
        "0.3125 shake 0.3 10",
        "0.53125 entry 0",
        "0.53125 hit u2 100",
        "0.53125 entry 1",
        "0.53125 hit u2 100",
        "0.53125 hit u3 100",
        "1 end"}},
      {110,
       {"0.3125 head ansha_effectpkg u2 s(70,70,70) p(0,0,0) l0.7",
        "0.3125 shake 0.3 10",
        "0.53125 entry 0",
        "0.53125 hit u2 100",
        "0.53125 entry 1",
        "0.53125 hit u2 100",
        "0.53125 hit u3 100",
        "1 end"}},
      {98,
       {"0.3125 container shangjin_01_effectpkg u2 s(0.5,0.5,0.5) p(-80,50,0) l0.7",
        "0.3125 shake 0.3 10",
        "0.53125 entry 0",
        "0.53125 hit u2 100",
        "0.53125 entry 1",
        "0.53125 hit u2 100",
        "0.53125 hit u3 100",
        "1 end"}},
      {32,
       {"0 cast leishenshifa_effectpkg u1 l1",
        "0.375 container w_leiji_effectpkg u2 s(0.5,0.5,0) p(0,0,0) l1",
        "0.625 entry 0",
        "0.625 hit u2 100",
        "0.625 shake 0.4 20",
        "0.71875 entry 1",
        "0.71875 hit u2 100",
        "0.71875 hit u3 100",
        "1.625 end"}},
      {36,
       {"0 cast leishenshifa_effectpkg u1 l1",
        "0.375 container w_leiji_effectpkg u2 s(0.5,0.5,0) p(0,0,0) l1",
        "0.625 entry 0",
        "0.625 hit u2 100",
        "0.625 shake 0.4 20",
        "0.71875 entry 1",
        "0.71875 hit u2 100",
        "0.71875 hit u3 100",
        "1.625 end"}},
      {74,
       {"0 cast mushishishifa_effectpkg u1 l1",
        "0.625 entry 0",
        "0.625 hit u2 100",
        "0.90625 entry 1",
        "0.90625 hit u2 100",
        "0.90625 hit u3 100",
        "1.5 end"}},
      {68,
       {"0 cast mushishishifa_effectpkg u1 l1",
        "0 field HealAll_effectpkg s(1,1,1) p(-200,180,0) l1",
        "0.625 entry 0",
        "0.625 hit u2 100",
        "0.90625 entry 1",
        "0.90625 hit u2 100",
        "0.90625 hit u3 100",
        "1.5 end"}},
      {38,
       {"0 cast shuifashishifa_effectpkg u1 l1",
        "0.40625 field w_qiangbingshu_effectpkg s(0.8,0.8,0.8) p(207,50,0) l2",
        "0.40625 field w_qiangbingshu_effectpkg s(0.8,0.8,0.8) p(207,200,0) l2",
        "0.40625 field w_qiangbingshu_effectpkg s(0.8,0.8,0.8) p(207,350,0) l2",
        "0.625 entry 0",
        "0.625 hit u2 100",
        "0.625 entry 1",
        "0.625 hit u2 100",
        "0.625 hit u3 100",
        "1.5 end"}},
      {62,
       {"0 cast huangshifa_effectpkg u1 l1",
        "0.40625 field dadi_effectpkg s(350,350,300) p(207,197,0) l1",
        "0.40625 shake 0.3 20",
        "1 entry 0",
        "1 hit u2 100",
        "1 entry 1",
        "1 hit u2 100",
        "1 hit u3 100",
        "1 shake 0.4 40",
        "1.5 end"}},
      {80,
       {"0 cast huangshifa_effectpkg u1 l1",
        "0.40625 container gezhe_effectpkg u1 s(35,35,35) p(0,20,0) l1",
        "0.8125 entry 0",
        "0.8125 hit u1 100",
        "0.8125 entry 1",
        "0.8125 hit u2 100",
        "0.8125 hit u3 100",
        "1.21875 end"}},
      {8,
       {"0.5625 entry 0",
        "0.5625 hit u2 100",
        "0.5625 cached dunpai_shouji_effectpkg u2 p(0,0,0) l1",
        "0.5625 cached dunpai_shouji_effectpkg u3 p(0,0,0) l1",
        "0.5625 shake 0.4 20",
        "0.65625 entry 1",
        "0.65625 hit u2 100",
        "0.65625 hit u3 100",
        "1.03125 end"}},
      // The volleys hit on impact, here one frame after each shot (the units stand together): arrows
      // leave at 0.21875, 0.40625, 0.625, 0.8125 and 1, fireballs burst 0.35 s after they show.
      {92,
       {"0.25 hit u2 100",
        "0.4375 hit u2 100",
        "0.65625 hit u2 100",
        "0.84375 hit u2 100",
        "1.03125 hit u2 100",
        "2 end"}},
      {86,
       {"0.25 hit u2 200",
        "0.25 hit u3 200",
        "1.40625 end"}},
      {44,
       {"0 cast huofashishifa_effectpkg u1 l0",
        "0.71875 head huofashi_ball_effectpkg u2 s(1,1,1) p(0,-10,0) l0.38",
        "0.90625 head huofashi_ball_effectpkg u2 s(1,1,1) p(0,-10,0) l0.38",
        "1.0625 hit u2 100",
        "1.0625 head huofashi_ball_boom_effectpkg u2 s(1,1,1) p(0,-10,0) l0.2",
        "1.0625 shake 0.15 10",
        "1.125 head huofashi_ball_effectpkg u2 s(1,1,1) p(0,-10,0) l0.38",
        "1.25 hit u2 100",
        "1.25 head huofashi_ball_boom_effectpkg u2 s(1,1,1) p(0,-10,0) l0.2",
        "1.25 shake 0.15 10",
        "1.3125 head huofashi_ball_effectpkg u2 s(1,1,1) p(0,-10,0) l0.38",
        "1.46875 hit u2 100",
        "1.46875 head huofashi_ball_boom_effectpkg u2 s(1,1,1) p(0,-10,0) l0.2",
        "1.46875 shake 0.15 10",
        "1.5 head huofashi_ball_effectpkg u2 s(1,1,1) p(0,-10,0) l0.38",
        "1.65625 hit u2 100",
        "1.65625 head huofashi_ball_boom_effectpkg u2 s(1,1,1) p(0,-10,0) l0.2",
        "1.65625 shake 0.15 10",
        "1.71875 head huofashi_ball_effectpkg u2 s(1,1,1) p(0,-10,0) l0.38",
        "1.84375 hit u2 100",
        "1.84375 head huofashi_ball_boom_effectpkg u2 s(1,1,1) p(0,-10,0) l0.2",
        "1.84375 shake 0.15 10",
        "2.03125 uncast 1",
        "2.0625 hit u2 100",
        "2.0625 head huofashi_ball_boom_effectpkg u2 s(1,1,1) p(0,-10,0) l0.2",
        "2.0625 shake 0.15 10",
        "2.5 end"}},
      {14,
       {"0.9375 entry 0",
        "0.9375 hit u2 100",
        "0.9375 shake 0.4 20",
        "1.0625 entry 1",
        "1.0625 hit u2 100",
        "1.0625 hit u3 100",
        "1.4375 end"}},
};

// Heroes and bosses need suites of their own because an instantiation runs every TEST_P of its
// suite with its whole table. In one shared suite the boss rows would also be cast by a hero.
class HeroTimeline : public TimelineTest {};
class BossTimeline : public TimelineTest {};

// The whole vector is compared, so a missing, additional, late or reordered line fails the case.
// The dump is built just when the comparison fails, since the streamed part isn't evaluated
// otherwise.
TEST_P(HeroTimeline, MatchesItsSteps) {
  const Lines actual = Play(GetParam().id);
  EXPECT_EQ(actual, GetParam().expected) << Dump(actual);
}
// The generator names a case after its skill, such as Skills/HeroTimeline.MatchesItsSteps/skill20.
// GoogleTest requires these names to be unique within the suite, so an id may stand in the table
// once.
INSTANTIATE_TEST_SUITE_P(Skills, HeroTimeline, ::testing::ValuesIn(kHeroCases),
                         [](const auto& info) { return "skill" + std::to_string(info.param.id); });

// The earth hero's shake and the guard's new targets come with their field asset: an asset that
// never arrives shows nothing, shakes nothing and leaves the cast's targets.
TEST_F(TimelineTest, TheEarthHerosShakeComesWithItsFieldAsset) {
  // The list must be filled before Play, which casts at once. Compared with row 62 of the table,
  // two lines disappear, the field effect and the shake 0.3 20, both at 0.40625. The shake 0.4 40
  // at 1 belongs to the hit and stays.
  view.missing = {"dadi_effectpkg"};
  EXPECT_EQ(Play(62), (Lines{"0 cast huangshifa_effectpkg u1 l1", "1 entry 0", "1 hit u2 100", "1 entry 1",
                             "1 hit u2 100", "1 hit u3 100", "1 shake 0.4 40", "1.5 end"}));
}

// With the asset, entry 0 of skill 80 hits u1; without it, the entry falls on u2, the enemy the
// cast aimed at. Entry 1 hits u2 and u3 in both runs, so the exchange shows in the first entry
// alone.
TEST_F(TimelineTest, TheGuardTakesItsNewTargetsWithItsFieldAsset) {
  view.missing = {"gezhe_effectpkg"};
  EXPECT_EQ(Play(80), (Lines{"0 cast huangshifa_effectpkg u1 l1", "0.8125 entry 0", "0.8125 hit u2 100",
                             "0.8125 entry 1", "0.8125 hit u2 100", "0.8125 hit u3 100", "1.21875 end"}))
      << "the first entry keeps the cast's target";
}

// These classes leave no entry lines and hit with percentages of their own, such as 180 or 70,
// instead of the record's 100. A step at 1.0 appears at 1.03125, since frame 32 is not above 1.0,
// while an end at 2.5 appears at 2.5 exactly. The closing speed line that returns the boss to
// speed 1 is missing for 1104 and 1107.
const std::vector<Case> kBossCases = {
      {1100,
       {"0 skel u1000 skill_1,skill_2,idle loop speed 1.6",
        "0.53125 shake 0.3 10",
        "1.90625 head huofashi_ball_effectpkg u2 s(1,1,1) p(0,-10,0) l0.38",
        "1.90625 head huofashi_ball_effectpkg u3 s(1,1,1) p(0,-10,0) l0.38",
        "2.25 hit u2 180",
        "2.25 head huofashi_ball_boom_effectpkg u2 s(1,1,1) p(0,-10,0) l0.2",
        "2.25 shake 0.3 15",
        "2.25 hit u3 180",
        "2.25 head huofashi_ball_boom_effectpkg u3 s(1,1,1) p(0,-10,0) l0.2",
        "2.25 shake 0.3 15",
        "2.5 end",
        "2.5 speed u1000 1"}},
      {1101,
       {"0 skel u1005 skill_1,skill_2,idle loop speed 1.6",
        "0.625 hit u2 70",
        "0.625 hit u3 70",
        "0.625 shake 0.3 20",
        "1.53125 field boss2_effectpkg s(330,330,0) p(-219,97,0) l1.5",
        "2.03125 hit u2 70",
        "2.03125 hit u3 70",
        "2.03125 shake 0.3 15",
        "2.53125 hit u2 70",
        "2.53125 hit u3 70",
        "2.53125 shake 0.3 15",
        "3.3125 end",
        "3.3125 speed u1005 1"}},
      {1102,
       {"0 skel u1002 skill_1",
        "1.03125 atunit boss_zhangyu_effectpkg u2 s(300,300,0) l1",
        "1.03125 atunit boss_zhangyu_effectpkg u3 s(300,300,0) l1",
        "1.03125 shake 0.3 20",
        "1.125 hit u2 90",
        "1.125 hit u3 90",
        "1.125 shake 0.3 15",
        "1.21875 hit u2 90",
        "1.21875 hit u3 90",
        "1.21875 shake 0.3 15",
        "2.125 end",
        "2.125 speed u1002 1"}},
      {1103,
       {"0 skel u1003 skill_2",
        "1.03125 atunit boss_shuyao_effectpkg u2 s(300,300,0) l1.4",
        "1.03125 atunit boss_shuyao_effectpkg u3 s(300,300,0) l1.4",
        "1.03125 shake 0.3 20",
        "1.40625 hit u2 70",
        "1.40625 hit u3 70",
        "1.625 hit u2 70",
        "1.625 hit u3 70",
        "1.8125 hit u2 70",
        "1.8125 hit u3 70",
        "2.625 end",
        "2.625 speed u1003 1"}},
      {1104,
       {"0 skel u1001 skill_3,idle loop",
        "0.625 field boss_bing_1_effectpkg s(150,150,0) p(-200,143,0) l1",
        "1.03125 atunit boss_bing_2_effectpkg u2 s(300,300,0) l1.4",
        "1.03125 atunit boss_bing_2_effectpkg u3 s(300,300,0) l1.4",
        "1.03125 shake 0.3 10",
        "1.21875 hit u2 100",
        "1.21875 hit u3 100",
        "1.40625 hit u2 100",
        "1.40625 hit u3 100",
        "2.625 end"}},
      {1105,
       {"0 skel u1004 skill_1,idle loop speed 1.3",
        "0.71875 field boss_bingdu_effectpkg s(200,200,200) p(-224,139,0) l1",
        "0.71875 shake 0.3 20",
        "1.03125 hit u2 180",
        "2.125 end",
        "2.125 speed u1004 1"}},
      {1106,
       {"0 skel u1101 b207_skill_2,b207_idle loop speed 1",
        "0.625 container b207_effectpkg u2 s(300,300,300) p(0,30,0) l1.7",
        "0.625 container b207_effectpkg u3 s(300,300,300) p(0,30,0) l1.7",
        "0.8125 shake 0.3 10",
        "0.8125 hit u2 70",
        "0.8125 hit u3 70",
        "1.53125 shake 0.3 10",
        "1.53125 hit u2 70",
        "1.53125 hit u3 70",
        "2.03125 shake 0.3 10",
        "2.03125 hit u2 70",
        "2.03125 hit u3 70",
        "2.90625 end",
        "2.90625 speed u1101 1"}},
      {1107,
       {"0 skel u1102 b315_skill_1,b315_idle loop",
        "0.625 field b315_effectpkg s(180,180,180) p(-238,165,0) l2",
        "0.8125 shake 0.3 10",
        "0.8125 hit u2 70",
        "0.8125 hit u3 70",
        "1.03125 shake 0.3 10",
        "1.03125 hit u2 70",
        "1.03125 hit u3 70",
        "1.21875 shake 0.4 20",
        "1.21875 hit u2 90",
        "1.21875 hit u3 90",
        "2.21875 end"}},
};

// Which boss skills choose their targets again before a wave: a hero that is down when the first
// targets are chosen (felled by a hit and released before the cast) and back on its feet just
// after (the player's revive stone) is hit by every later wave of the demon and the headless
// knight, which choose again, and by none of the others'.
TEST_F(TimelineTest, LaterWavesFindAHeroBackOnItsFeetOnlyWhereTheyChooseAgain) {
  struct Row {
    int id;
    float up;  // when the fallen hero stands again
    // How many lines starting with "hit u3" the whole play leaves: 0, or 3 for a skill whose three
    // waves all reach the hero that stood up again.
    size_t hits;
  };
  // The times lie between the step at which a skill shows its effect or lands an early hit and the
  // next wave. For 1106 the effect comes at 0.625, the hero rises in the first frame above 0.7,
  // and the waves at 0.8125, 1.53125 and 2.03125 all find it. For 1102 it rises after 1.03125 and
  // before the hits at 1.125 and 1.21875. 1100 and 1105 hit in a single wave and have no row.
  const std::vector<Row> rows = {{1101, 0.7f, 0}, {1102, 1.05f, 0}, {1103, 1.05f, 0}, {1104, 1.05f, 0},
                                 {1106, 0.7f, 3}, {1107, 0.7f, 3}};
  UseProjectAssets();
  ASSERT_TRUE(LoadShippedTable("MonsterConfig", ETXT_NAME::MonsterConfig));
  ASSERT_TRUE(LoadShippedTable("HeroConfig", ETXT_NAME::HeroConfig));
  for (const Row& row : rows) {
    SCOPED_TRACE("skill " + std::to_string(row.id));
    // Each row starts from a new field, but the two tables are loaded once, above the loop, so the
    // rows depend on Fresh() leaving them in place.
    Fresh();
    PutSkills({Record(row.id, 1, 0, ETarget_enemy_all), Record(1000, 0)});
    auto boss = Monster(BossOfSkill(row.id));
    Hero(2);
    auto fallen = PartyHero(3);
    // The hero has to be down before the cast. If it fell later it would be among the first
    // targets, and hits on it would say nothing about whether a skill chooses again.
    FellAndReleased(*fallen, boss);
    auto skill = boss->skillManager->SkillList.at(0);
    Cast(*boss, skill);
    while (skill->currentPlayTime <= row.up) Frame();
    fallen->ReviveHero(1.0f);  // the revive stone's call
    // Guards the rows that expect 0 hits: a hero that was still down would give 0 as well, for the
    // wrong reason.
    ASSERT_FALSE(fallen->BDie());
    for (int i = 0; i < 4 * 32 && field.skillBacks.empty(); ++i) Frame();
    // The view's own lines carry no time in front, unlike those of the trace, so the search can
    // start with the event's name.
    EXPECT_EQ(view.LinesStartingWith("hit u3").size(), row.hits);
    // The other hero stood all along and must have been hit. This rules out a count of 0 that
    // comes from a skill which did not strike at all.
    EXPECT_FALSE(view.LinesStartingWith("hit u2").empty());
  }
}

// A hero's special skill draws its caster above the others (order 2) until its end; the shield
// bash and the giant sword, cast once they have walked to the centre (a frame here), set order 10
// for their whole action instead, and 0 after it.
TEST_F(TimelineTest, TheCasterIsDrawnAboveTheOthersUntilTheEnd) {
  // The expected lines are just those about the order, with the end line kept among them to show
  // that the reset follows it within the same frame. Skills 8 and 14 raise the order twice, to 2
  // and then to 10, and set it back to 0 twice.
  const std::vector<Case> rows = {
      {20, {"0 order u1 2", "1 end", "1 order u1 0"}},
      {8, {"0.03125 order u1 2", "0.03125 order u1 10", "1.03125 end", "1.03125 order u1 0", "1.03125 order u1 0"}},
      {14, {"0.03125 order u1 2", "0.03125 order u1 10", "1.4375 end", "1.4375 order u1 0", "1.4375 order u1 0"}},
  };
  for (const Case& row : rows) {
    SCOPED_TRACE("skill " + std::to_string(row.id));
    // The trace collects lines over the whole test, so without a fresh start the second row would
    // also contain the lines of the first.
    Fresh();
    // The returned lines are ignored because Play has removed the order lines from them; the loop
    // below filters the complete trace instead.
    Play(row.id);
    Lines orders;
    for (const std::string& line : trace) {
      // A line begins with its time, whose length varies, so the words are searched for inside the
      // line, with the space that separates them from the time.
      if (line.find(" order ") != std::string::npos || line.find(" end") != std::string::npos) orders.push_back(line);
    }
    EXPECT_EQ(orders, row.expected);
  }
}

// The recording view counts every asset as arrived unless the test lists it as missing: a
// placement of a missing one leaves no line.
TEST_F(TimelineTest, TheRecordingViewPlacesOnlyArrivedAssets) {
  // The tests with a missing field asset rest on this behaviour. The second placement proves that
  // the view does write a line for an asset that isn't listed, so the absent first line is not
  // just a view that records nothing.
  view.missing = {"boss2_effectpkg"};
  view.Place(FieldPlacement("boss2_effectpkg", {1, 1, 1}, {0, 0, 0}, 1));
  view.Place(FieldPlacement("b315_effectpkg", {1, 1, 1}, {0, 0, 0}, 1));
  EXPECT_EQ(view.Lines(), (Lines{"field b315_effectpkg s(1,1,1) p(0,0,0) l1"}));
}

// The desert boss keeps a fireball of its own that no step of its skill throws: 150 percent and a
// shake of 0.3 s with amplitude 10, 0.35 s after it shows.
TEST_F(TimelineTest, TheDesertBossFireballHitsFor150) {
  PutSkills({Record(1101, 1), Record(1000, 0)});
  UseProjectAssets();
  ASSERT_TRUE(LoadShippedTable("MonsterConfig", ETXT_NAME::MonsterConfig));
  auto boss = Monster(BossOfSkill(1101));
  auto hero = Hero(2);
  // The list holds base class pointers, while PlayBoll is called on the concrete class. The cast
  // gives null if the boss carries another class in slot 0, which the next line turns into a
  // failure instead of a crash.
  auto skill = std::dynamic_pointer_cast<Skill_boss_shamo_1101>(boss->skillManager->SkillList.at(0));
  ASSERT_NE(skill, nullptr);
  // The cast comes before the throw so that the skill is running and its frames drive the
  // fireball's timer. The lines it has left so far are then cleared from the view and the trace,
  // and seen_ goes back to 0 with them, so that the record begins with the fireball.
  Cast(*boss, skill);
  view.Clear();
  trace.clear();
  seen_ = 0;
  skill->PlayBoll(hero);
  // PlayBoll is called between frames, so its line is stamped by hand here and gets time 0 instead
  // of the time of the next frame.
  Stamp();
  // 12 frames are 0.375, the first multiple of 1/32 to reach 0.35; 11 would be 0.34375. Nothing is
  // counted for a starting frame here, so the burst takes one frame more than the dragon's, which
  // goes from 1.90625 to 2.25.
  Frame(12);
  // The filter names the skill's own first wave, 70 percent with a shake of 0.3 20, so that the
  // lines left to compare belong to the fireball.
  EXPECT_EQ(TraceWithout({"request", "hit u2 70", "shake 0.3 20"}),
            (Lines{"0 head huofashi_ball_effectpkg u2 s(1,1,1) p(0,-10,0) l0.38", "0.375 hit u2 150",
                   "0.375 head huofashi_ball_boom_effectpkg u2 s(1,1,1) p(0,-10,0) l0.2", "0.375 shake 0.3 10"}));
}

TEST_P(BossTimeline, MatchesItsSteps) {
  // The flag makes Play build the boss that owns the skill; cast by a hero, the trace would have
  // u1 in place of the boss's unit.
  const Lines actual = Play(GetParam().id, true);
  EXPECT_EQ(actual, GetParam().expected) << Dump(actual);
}
INSTANTIATE_TEST_SUITE_P(Skills, BossTimeline, ::testing::ValuesIn(kBossCases),
                         [](const auto& info) { return "skill" + std::to_string(info.param.id); });

// Frames of 0.5 s: the boss steps fire in the first frame above their time (several in one
// frame when they fall together; a step at 1.0 waits for the 1.5 frame), the ends in the first
// frame at or after theirs. The dragon's fireballs burst in the frame they appear: their timer
// counts the whole frame in which it was started.
class BossAtHalfSeconds : public TimelineTest {
 protected:
  // Hands the longer step to the base fixture; Play is used unchanged and adds one frame after the
  // end instead of 16.
  BossAtHalfSeconds() : TimelineTest(0.5f) {}
};

// Compared with the table above, no wave gets lost, they just move together. 1103 strikes after
// 1.4, 1.6 and 1.8: the first falls into the frame at 1.5, the other two share the one at 2 and
// leave two pairs of hits. 1106 strikes after 0.8, 1.5 and 2.0, seen at 1, 2 and 2.5, because a
// frame exactly at 1.5 or 2 is not above it. Steps that share a frame keep their order, as in
// 1102, where the effect, its shake and both waves stand at 1.5.
const std::vector<Case> kBossHalfSecondCases = {
      {1100,
       {"0 skel u1000 skill_1,skill_2,idle loop speed 1.6",
        "1 shake 0.3 10",
        "2 head huofashi_ball_effectpkg u2 s(1,1,1) p(0,-10,0) l0.38",
        "2 head huofashi_ball_effectpkg u3 s(1,1,1) p(0,-10,0) l0.38",
        "2 hit u2 180",
        "2 head huofashi_ball_boom_effectpkg u2 s(1,1,1) p(0,-10,0) l0.2",
        "2 shake 0.3 15",
        "2 hit u3 180",
        "2 head huofashi_ball_boom_effectpkg u3 s(1,1,1) p(0,-10,0) l0.2",
        "2 shake 0.3 15",
        "2.5 end",
        "2.5 speed u1000 1"}},
      {1101,
       {"0 skel u1005 skill_1,skill_2,idle loop speed 1.6",
        "1 hit u2 70",
        "1 hit u3 70",
        "1 shake 0.3 20",
        "2 field boss2_effectpkg s(330,330,0) p(-219,97,0) l1.5",
        "2.5 hit u2 70",
        "2.5 hit u3 70",
        "2.5 shake 0.3 15",
        "3 hit u2 70",
        "3 hit u3 70",
        "3 shake 0.3 15",
        "3.5 end",
        "3.5 speed u1005 1"}},
      {1102,
       {"0 skel u1002 skill_1",
        "1.5 atunit boss_zhangyu_effectpkg u2 s(300,300,0) l1",
        "1.5 atunit boss_zhangyu_effectpkg u3 s(300,300,0) l1",
        "1.5 shake 0.3 20",
        "1.5 hit u2 90",
        "1.5 hit u3 90",
        "1.5 shake 0.3 15",
        "1.5 hit u2 90",
        "1.5 hit u3 90",
        "1.5 shake 0.3 15",
        "2.5 end",
        "2.5 speed u1002 1"}},
      {1103,
       {"0 skel u1003 skill_2",
        "1.5 atunit boss_shuyao_effectpkg u2 s(300,300,0) l1.4",
        "1.5 atunit boss_shuyao_effectpkg u3 s(300,300,0) l1.4",
        "1.5 shake 0.3 20",
        "1.5 hit u2 70",
        "1.5 hit u3 70",
        "2 hit u2 70",
        "2 hit u3 70",
        "2 hit u2 70",
        "2 hit u3 70",
        "3 end",
        "3 speed u1003 1"}},
      {1104,
       {"0 skel u1001 skill_3,idle loop",
        "1 field boss_bing_1_effectpkg s(150,150,0) p(-200,143,0) l1",
        "1.5 atunit boss_bing_2_effectpkg u2 s(300,300,0) l1.4",
        "1.5 atunit boss_bing_2_effectpkg u3 s(300,300,0) l1.4",
        "1.5 shake 0.3 10",
        "1.5 hit u2 100",
        "1.5 hit u3 100",
        "1.5 hit u2 100",
        "1.5 hit u3 100",
        "3 end"}},
      {1105,
       {"0 skel u1004 skill_1,idle loop speed 1.3",
        "1 field boss_bingdu_effectpkg s(200,200,200) p(-224,139,0) l1",
        "1 shake 0.3 20",
        "1.5 hit u2 180",
        "2.5 end",
        "2.5 speed u1004 1"}},
      {1106,
       {"0 skel u1101 b207_skill_2,b207_idle loop speed 1",
        "1 container b207_effectpkg u2 s(300,300,300) p(0,30,0) l1.7",
        "1 container b207_effectpkg u3 s(300,300,300) p(0,30,0) l1.7",
        "1 shake 0.3 10",
        "1 hit u2 70",
        "1 hit u3 70",
        "2 shake 0.3 10",
        "2 hit u2 70",
        "2 hit u3 70",
        "2.5 shake 0.3 10",
        "2.5 hit u2 70",
        "2.5 hit u3 70",
        "3 end",
        "3 speed u1101 1"}},
      {1107,
       {"0 skel u1102 b315_skill_1,b315_idle loop",
        "1 field b315_effectpkg s(180,180,180) p(-238,165,0) l2",
        "1 shake 0.3 10",
        "1 hit u2 70",
        "1 hit u3 70",
        "1.5 shake 0.3 10",
        "1.5 hit u2 70",
        "1.5 hit u3 70",
        "1.5 shake 0.4 20",
        "1.5 hit u2 90",
        "1.5 hit u3 90",
        "2.5 end"}},
};

// The body is that of BossTimeline, but GetParam() reads the other table and the fixture's step is
// 0.5 s. A skill that handled one step per frame at most would pass there and fail here.
TEST_P(BossAtHalfSeconds, MatchesItsSteps) {
  const Lines actual = Play(GetParam().id, true);
  EXPECT_EQ(actual, GetParam().expected) << Dump(actual);
}
INSTANTIATE_TEST_SUITE_P(Skills, BossAtHalfSeconds, ::testing::ValuesIn(kBossHalfSecondCases),
                         [](const auto& info) { return "skill" + std::to_string(info.param.id); });

}  // namespace
}  // namespace skilltest
