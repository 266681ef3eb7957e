// The skills as the game builds them: monsters made from the shipped monster table, with the
// animation names and lengths their model templates give, casting with the shipped skill and
// status-effect records. The status effects of the boss skills and of the elites' attacks are
// pinned here on both sides of their chances, with the effect doing what its record says.

#include <algorithm>
#include <map>

#include "SkillFixture.h"
#include "battle/BHero.h"
#include "battle/Enemy.h"
#include "battle/UnitView.h"
#include "battle/skills/EBuffType.h"
#include "battle/skills/ESkillType.h"
#include "battle/skills/Skill_boss_long_1100.h"
#include "battle/skills/Skill_normal.h"

namespace skilltest {
namespace {

using Lines = std::vector<std::string>;

class ContentSkillTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    UseProjectAssets();
    for (auto [name, table] : {std::pair{"SkillConfig", ETXT_NAME::SkillConfig},
                               std::pair{"BuffConfig", ETXT_NAME::BuffConfig},
                               std::pair{"MonsterConfig", ETXT_NAME::MonsterConfig},
                               std::pair{"LanguageConfig", ETXT_NAME::LanguageConfig}}) {
      ASSERT_TRUE(LoadShippedTable(name, table));
    }
  }
  // Frames until the skill's step counter reaches `index` (at most 4 s).
  void PlayToStep(const std::shared_ptr<SkillBase>& skill, int index) {
    for (int i = 0; i < 4 * 32 && skill->currentIndex < index; ++i) Frame();
  }
};

// A status effect given by a hit: the monster and its skill (0: the first of its record, the
// elites' basic attack being their only skill), the step after which the roll is drawn, the
// effect and its kind, the chance.
struct StatusRow {
  const char* name;
  int monster;
  int step;  // the skill's step counter once the wave with the roll is done
  int buff;
  int kind;
  int chance;
};
void PrintTo(const StatusRow& r, std::ostream* os) { *os << r.name; }

class StatusEffectOfAHit : public ContentSkillTest, public ::testing::WithParamInterface<StatusRow> {};

// The roll for the one hero is the last draw of the frame of its wave. A roll one below the
// chance gives the effect, the chance itself does not; the effect given acts as its record says
// (periodic damage of half the adder's attack, or no castable skill).
TEST_P(StatusEffectOfAHit, GivesItsEffectBelowTheChanceOnly) {
  const StatusRow row = GetParam();
  auto run = [&](uint32_t seed) {
    Fresh(seed);
    auto hero = Hero(1, 100000, 100);
    hero->skillManager->AddSKill(1000);
    auto monster = Monster(row.monster);
    auto skill = monster->skillManager->SkillList.at(0);
    Cast(*monster, skill);
    PlayToStep(skill, row.step);
    return std::pair{hero, monster};
  };
  run(1);
  const int rollDraw = DrawsSinceSeed(1) - 1;
  ASSERT_GT(rollDraw, 0);
  for (int roll : {row.chance - 1, row.chance}) {
    SCOPED_TRACE("roll " + std::to_string(roll));
    const uint32_t seed = SeedWithPctAt(rollDraw, roll);
    auto [hero, monster] = run(seed);
    const bool given = roll < row.chance;
    EXPECT_EQ(hero->buffManager->BHaveBuffByID(row.buff), given);
    EXPECT_EQ(hero->buffManager->BHaveBuffType(row.kind), given);
    if (row.buff == 111) {
      EXPECT_EQ(view.LinesStartingWith("shake 0.3 10").size(), given ? 1u : 0u) << "the stun shakes the view";
    }
    if (given) {
      const auto effect = hero->buffManager->GetBuffbyType(row.kind).at(0);
      EXPECT_EQ(effect->addunit.lock().get(), monster.get()) << "added by the monster";
      if (row.kind == BuffType_bingdong || row.kind == BuffType_xuanyun) {
        EXPECT_EQ(hero->skillManager->GetCanUseSkill(), nullptr) << "no action while it lasts";
      } else {
        const int hp = hero->HP();
        hero->buffManager->UpdateRound();
        EXPECT_EQ(hero->HP(), hp - monster->Attack() / 2) << "it ticks for half the adder's attack";
      }
    }
    EXPECT_EQ(DrawsSinceSeed(seed) - 1, rollDraw) << "the same draws with another seed";
  }
}
INSTANTIATE_TEST_SUITE_P(
    Content, StatusEffectOfAHit,
    ::testing::Values(StatusRow{"octopus_1102_poison", 1002, 3, 113, BuffType_zhongdu, 40},
                      StatusRow{"ice_1104_freeze", 1001, 3, 109, BuffType_bingdong, 20},
                      StatusRow{"poison_1105", 1004, 2, 113, BuffType_zhongdu, 30},
                      StatusRow{"elite_151_stun", 151, 1, 111, BuffType_xuanyun, 30},
                      StatusRow{"elite_130_bleed", 130, 1, 107, BuffType_liuxue, 30},
                      StatusRow{"elite_131_poison", 131, 1, 113, BuffType_zhongdu, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// Every special skill starts with the cast of the framework: it costs its record's mana (25 for
// any positive amount), restarts its cooldown, and a second cast plays the whole timeline again
// (the two that walk to the centre first cast when they get there). At the cast it asks for the
// effect assets its later steps place (the cast effects and the delayed field effects are asked
// for with their own callbacks, not here).
class EveryCast : public ContentSkillTest, public ::testing::WithParamInterface<int> {
 protected:
  static Lines RequestsAtTheCast(int id) {
    static const std::map<int, Lines> kRequests = {
        {2, {"cisha_effectpkg"}},
        {26, {"w_hongxi_effectpkg"}},
        {32, {"w_leiji_effectpkg"}},
        {36, {"w_leiji_effectpkg"}},
        {44, {"huofashi_ball_effectpkg", "huofashi_ball_boom_effectpkg"}},
        {50, {"hy_siwang_effectpkg", "hy_shouji_effectpkg"}},
        {56, {"toudu_effectpkg"}},
        {86, {"jian_effectpkg"}},
        {92, {"jian_effectpkg"}},
        {98, {"shangjin_01_effectpkg"}},
        {104, {"jiaosha_effectpkg"}},
        {110, {"ansha_effectpkg"}},
        {116, {"w_hongxi_xixuegui_effectpkg"}},
        {122, {"xiaochou_effectpkg"}},
        {1100, {"huofashi_ball_effectpkg", "huofashi_ball_boom_effectpkg"}},
        {1101, {"boss2_effectpkg"}},
        {1102, {"boss_zhangyu_effectpkg"}},
        {1103, {"boss_shuyao_effectpkg"}},
        {1104, {"boss_bing_2_effectpkg", "boss_bing_1_effectpkg"}},
        {1105, {"boss_bingdu_effectpkg"}},
        {1106, {"b207_effectpkg"}},
        {1107, {"b315_effectpkg"}},
    };
    auto it = kRequests.find(id);
    return it == kRequests.end() ? Lines{} : it->second;
  }
};

TEST_P(EveryCast, PaysResetsItsCooldownAndReplays) {
  const int id = GetParam();
  const bool boss = id >= 1100;
  std::shared_ptr<BUnitbase> caster;
  if (boss) {
    Hero(2, 1000000);
    Hero(3, 1000000);
    caster = Monster(BossOfSkill(id));
  } else {
    caster = Hero(1);
    auto fallen4 = Hero(4, 1000, 100);
    auto fallen5 = Hero(5, 1000, 100);
    auto striker = Enemy(2, 1000000);
    Enemy(3, 1000000);
    // Somebody for each revival: two heroes felled in the enemy's phase and released, as the next
    // round's skill phase finds them.
    FellAndReleased(*fallen4, striker);
    FellAndReleased(*fallen5, striker);
    caster->skillManager->AddSKill(id);
  }
  auto skill = caster->skillManager->SkillList.at(0);
  ASSERT_EQ(skill->SkillID, id);
  const int cost = DataManager::Instance().GetSkillConfig(id)->Mp > 0 ? 25 : 0;
  std::vector<Lines> casts;
  for (int cast = 0; cast < 2; ++cast) {
    SCOPED_TRACE("cast " + std::to_string(cast + 1));
    caster->SetMP(100);  // full again before each cast (the payment's only input; refills reach it)
    RoundsUntilReady(*caster, *skill);
    field.skillBacks.clear();
    trace.clear();
    Cast(*caster, skill);
    for (int i = 0; i < 4 * 32 && field.skillBacks.empty(); ++i) Frame();
    Frame(16);  // what outlives the action
    ASSERT_EQ(field.skillBacks.size(), 1u);
    EXPECT_EQ(caster->MP(), 100 - cost);
    EXPECT_EQ(skill->currentCD, DataManager::Instance().GetSkillConfig(id)->Cd);
    casts.push_back(TraceWithout({"request", "uncast"}));  // a kept cast effect's token counts up
    Lines requests;
    for (const std::string& line : trace) {
      if (line.rfind("0 request ", 0) == 0) requests.push_back(line.substr(10));
    }
    EXPECT_EQ(requests, RequestsAtTheCast(id));
  }
  EXPECT_FALSE(casts[0].empty());
  // What may differ: the revival takes the next fallen hero, a random multiplier rolls again.
  const auto& kinds = DataManager::Instance().GetSkillConfig(id)->Skill_type;
  const bool randomHits = std::find(kinds.begin(), kinds.end(), ESkillType_randomdamage_boss_big) != kinds.end();
  for (Lines& lines : casts) {
    for (std::string& line : lines) {
      if (line.find(" revive ") != std::string::npos) line = line.substr(0, line.rfind(' '));
      if (randomHits && line.find(" hit u") != std::string::npos) line = line.substr(0, line.rfind(' '));
    }
  }
  EXPECT_EQ(casts[0], casts[1]);
}
INSTANTIATE_TEST_SUITE_P(Content, EveryCast,
                         ::testing::Values(2, 8, 14, 20, 26, 32, 36, 38, 44, 50, 56, 62, 68, 69, 74, 80, 86, 92, 98, 104,
                                           110, 116, 122, 1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107),
                         [](const auto& info) { return "skill" + std::to_string(info.param); });

// The revival (skill 69 of the shipped table) on heroes as the party builds them, felled by hits
// in the enemy's phase and lying under their tombstones when the heroes' skill phase comes: the
// first fallen hero in list order comes back at full hit points with its mana refilled, once in
// its life; the second stays down until the next cast.
TEST_F(ContentSkillTest, RevivalBringsTheFirstFallenHeroBackAtFullHitPoints) {
  ASSERT_TRUE(LoadShippedTable("HeroConfig", ETXT_NAME::HeroConfig));
  auto healer = Hero(1);
  auto first = PartyHero(2, 800);
  auto second = PartyHero(3, 800);
  auto striker = Enemy(9);
  std::map<BUnitbase*, RecordingUnitView*> views;
  for (const auto& hero : {first, second}) {
    auto view = std::make_unique<RecordingUnitView>();
    views[hero.get()] = view.get();
    hero->SetView(std::move(view));
    hero->DecMp(hero->MP());  // its mana spent on its casts, 25 a cast
    FellAndReleased(*hero, striker);
    EXPECT_EQ(views[hero.get()]->LinesStartingWith("tombstone"), Lines{"tombstone c"});
  }
  healer->skillManager->AddSKill(69);
  auto revive = healer->skillManager->SkillList.at(0);
  auto castRevival = [&] {
    RoundsUntilReady(*healer, *revive);
    ASSERT_TRUE(revive->CanPlay());
    field.skillBacks.clear();
    Cast(*healer, revive);
    for (int i = 0; i < 64 && field.skillBacks.empty(); ++i) Frame();
    ASSERT_EQ(field.skillBacks.size(), 1u);
  };
  castRevival();
  EXPECT_EQ(first->HP(), 800) << "full hit points";
  EXPECT_EQ(first->MP(), 100) << "mana of half its hit points, up to its maximum";
  EXPECT_FALSE(first->BDie());
  EXPECT_EQ(views[first.get()]->LinesStartingWith("shown"), Lines{"shown"}) << "back from under its tombstone";
  EXPECT_EQ(second->HP(), 0);
  // Felled again, the first may not come back; the second is next.
  FellAndReleased(*first, striker);
  castRevival();
  EXPECT_EQ(first->HP(), 0);
  EXPECT_EQ(second->HP(), 800);
}

// The rarer order: a hero felled at a round start (a status effect's tick) when no hero makes a
// basic attack (0.5 s of round start, 0.2 s of an empty basic phase) is still in its one-second
// countdown when the revival finds it. It stands up, the countdown ends under it (back to 0 hit
// points and released), and the revival never takes it again.
TEST_F(ContentSkillTest, ARevivalWithinTheCountdownIsUndoneByItsEnd) {
  ASSERT_TRUE(LoadShippedTable("HeroConfig", ETXT_NAME::HeroConfig));
  auto healer = Hero(1);
  auto fallen = PartyHero(2, 800);
  Enemy(9);
  auto view = std::make_unique<RecordingUnitView>();
  RecordingUnitView* shown = view.get();
  fallen->SetView(std::move(view));
  healer->skillManager->AddSKill(69);
  auto revive = healer->skillManager->SkillList.at(0);
  RoundsUntilReady(*healer, *revive);
  ASSERT_TRUE(battletest::FellByHit(*fallen));
  Frame(22);  // 0.6875 s of its countdown
  ASSERT_EQ(fallen->AIState, EAIState_die);
  ASSERT_TRUE(revive->CanPlay());
  Cast(*healer, revive);
  Frame(4);  // 0.125 s of the cast
  EXPECT_EQ(fallen->HP(), 800) << "it stands up";
  EXPECT_TRUE(fallen->bfuhuoshufuhuo);
  for (int i = 0; i < 64 && field.skillBacks.empty(); ++i) Frame();
  EXPECT_EQ(fallen->HP(), 0) << "the countdown's end sets it back to 0";
  EXPECT_EQ(fallen->AIState, EAIState_null);
  EXPECT_EQ(shown->LinesStartingWith("tombstone"), Lines{"tombstone c"}) << "released after it stood up";
  RoundsUntilReady(*healer, *revive);
  EXPECT_FALSE(revive->CanPlay()) << "revived once";
}

}  // namespace
}  // namespace skilltest
