// Projectile volleys, arcing projectiles on the engine's fixed steps, and pickups.

#include <cmath>

#include "SkillFixture.h"
#include "battle/BattleGoldFlyManager.h"
#include "battle/PickupFlights.h"
#include "battle/ParabolaBehaviour.h"
#include "battle/UnitPoints.h"
#include "battle/skills/Skill_86.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace skilltest {
namespace {

using Lines = std::vector<std::string>;

class VolleyTest : public SkillTest {
 protected:
  void Skills() { PutSkills({Record(86, 1), Record(92, 1), Record(44, 1)}); }
};

// The flight of one projectile between two points: where it lands and when.
struct Flight {
  int calls = 0;
  float landedAt = -1;
  engine::GameObject* obj = nullptr;
  ParabolaBehaviour* p = nullptr;
};

TEST_F(VolleyTest, ArrowsLandWithinTheirFlightTimeAndCallBackOnce) {
  // Horizontal distances and heights of the aim: the flight time is distance / 580; an impact
  // comes within 28 units of the aim, so a little before that time and never after it.
  struct Row {
    engine::Vector3 from, to;
  };
  const std::vector<Row> rows = {{{0, 0, 0}, {400, 0, 0}},   {{0, 0, 0}, {-290, 30, 0}},
                                 {{0, 0, 0}, {580, 200, 0}}, {{100, 50, 0}, {-480, -180, 0}}};
  for (const Row& row : rows) {
    Flight f;
    f.obj = engine::GameObject::Create("arrow");
    f.p = f.obj->AddComponent<ParabolaBehaviour>();
    const float start = static_cast<float>(engine::Time::FixedTime());
    f.p->ShootAt(row.from, row.to, nullptr, [&f](const std::shared_ptr<BUnitbase>&) {
      ++f.calls;
      f.landedAt = static_cast<float>(engine::Time::FixedTime());
    });
    const float dy = std::fabs(row.to.y - row.from.y);
    EXPECT_FLOAT_EQ(f.p->time, std::fabs(row.to.x - row.from.x) / 580.0f);
    EXPECT_FLOAT_EQ(f.p->g, (dy > 150 ? -2 * dy : -300.0f) / f.p->time);
    for (int i = 0; i < 64 && f.calls == 0; ++i) bed.step();
    ASSERT_EQ(f.calls, 1);
    const float flown = f.landedAt - start;
    EXPECT_LE(flown, f.p->time + 1e-4f);
    EXPECT_GT(flown, f.p->time - 28.0f / 580.0f - 0.02f - 1e-4f);
    EXPECT_TRUE(f.p->bend);
    f.p->End();
    engine::Ref<ParabolaBehaviour> alive = f.p;
    bed.step(20);
    EXPECT_EQ(f.calls, 1) << "an impact calls back once";
    EXPECT_FALSE(alive) << "the projectile goes 0.1 s after its impact";
  }
}

TEST_F(VolleyTest, ZeroFlightTimeLandsAtTheFirstStepInsteadOfDividingByZero) {
  auto* obj = engine::GameObject::Create("arrow");
  auto* p = obj->AddComponent<ParabolaBehaviour>();
  int calls = 0;
  p->ShootAt({10, 0, 0}, {10, 300, 0}, nullptr, [&calls](const std::shared_ptr<BUnitbase>&) { ++calls; });
  EXPECT_EQ(p->time, 0.0f);
  EXPECT_TRUE(std::isfinite(p->g));
  bed.step();
  EXPECT_EQ(calls, 1);
  bed.step(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(VolleyTest, StrayProjectileIsDestroyedWithoutCallingBack) {
  auto* obj = engine::GameObject::Create("arrow");
  auto* p = obj->AddComponent<ParabolaBehaviour>();
  int calls = 0;
  p->ShootAt({0, 0, 0}, {400, 0, 0}, nullptr, [&calls](const std::shared_ptr<BUnitbase>&) { ++calls; });
  p->speed = {-2000, 0, 0};  // knocked off its course
  engine::Ref<ParabolaBehaviour> alive = p;
  bed.step(40);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(alive);
}

TEST_F(VolleyTest, Skill86ShootsOneArrowAtEveryEnemyAndHitsOnImpact) {
  Skills();
  auto hero = Hero(1, 10000, 100);
  hero->SetPosition({-300, 0, 0});
  auto a = Enemy(2, 10000);
  a->SetPosition({200, 0, 0});
  auto b = Enemy(3, 10000);
  b->SetPosition({300, 0, 0});
  hero->skillManager->AddSKill(86);
  Cast(*hero, hero->skillManager->SkillList[0]);
  Frame(6);
  EXPECT_TRUE(view.LinesStartingWith("hit").empty());
  Frame();  // 0.21875: both arrows leave
  EXPECT_TRUE(view.LinesStartingWith("hit").empty()) << "hits come on impact";
  Frame(60);
  EXPECT_EQ(view.LinesStartingWith("hit"), (Lines{"hit u2 200", "hit u3 200"}));
  EXPECT_EQ(a->HP(), 10000 - 200);
  EXPECT_EQ(b->HP(), 10000 - 200);
  EXPECT_EQ(field.skillBacks.size(), 1u);
}

// Frames of 0.5 s: Skill_92 fires four arrows (0.5, 1.0, 1.5, 2.0) and Skill_huoqiushu_44 four
// fireballs (1.0, 1.5, 2.0, 2.5); the last of each leaves in the frame that ends the action.
class HalfSecondFrames : public SkillTest {
 protected:
  HalfSecondFrames() : SkillTest(0.5f) {}
};

TEST_F(HalfSecondFrames, FourArrowsAndFourFireballsLeave) {
  PutSkills({Record(92, 1), Record(44, 1)});
  auto hero = Hero(1, 10000, 100);
  hero->SetPosition({-300, 0, 0});
  auto enemy = Enemy(2, 100000);
  enemy->SetPosition({200, 0, 0});
  hero->skillManager->AddSKill(92);
  hero->skillManager->AddSKill(44);
  auto arrows = hero->skillManager->SkillList[0];
  auto fire = hero->skillManager->SkillList[1];

  Cast(*hero, arrows);
  std::vector<int> shotAt;
  for (int i = 1; i <= 6 && field.skillBacks.empty(); ++i) {
    Frame();
    if (arrows->currentIndex > static_cast<int>(shotAt.size())) shotAt.push_back(i);
  }
  EXPECT_EQ(shotAt, (std::vector<int>{1, 2, 3, 4})) << "at 0.5, 1.0, 1.5 and 2.0 s";
  EXPECT_EQ(arrows->currentIndex, 4);
  // 500 units at 580 a second, in fixed steps capped at eight a frame (0.16 s of flight per
  // half-second frame): the last arrow lands six frames after the end.
  Frame(5);
  EXPECT_LT(view.LinesStartingWith("hit").size(), 4u);
  Frame();
  EXPECT_EQ(view.LinesStartingWith("hit").size(), 4u) << "the last arrows land after the end";

  view.Clear();
  field.skillBacks.clear();
  Cast(*hero, fire);
  std::vector<int> balls;
  for (int i = 1; i <= 8 && field.skillBacks.empty(); ++i) {
    Frame();
    if (fire->currentIndex > static_cast<int>(balls.size())) balls.push_back(i);
  }
  EXPECT_EQ(balls, (std::vector<int>{2, 3, 4, 5})) << "at 1.0, 1.5, 2.0 and 2.5 s";
  Frame(2);
  EXPECT_EQ(view.LinesStartingWith("hit").size(), 4u);
  EXPECT_EQ(view.LinesStartingWith("uncast").size(), 1u) << "the cast effect goes";
}

TEST_F(VolleyTest, FireballsStartAfterPointSevenAndSpareReleasedTargets) {
  Skills();
  auto hero = Hero(1, 10000, 100);
  auto enemy = Enemy(2, 100000);
  hero->skillManager->AddSKill(44);
  auto fire = hero->skillManager->SkillList[0];
  Cast(*hero, fire);
  Frame(22);  // 0.6875
  EXPECT_EQ(fire->currentIndex, 0);
  Frame();  // 0.71875
  EXPECT_EQ(fire->currentIndex, 1);
  // Its objects go during the 0.35 s delay: the guard's own input (no fight releases a target this
  // soon after choosing it alive; the guard stands for a release in any case).
  enemy->brelease = true;
  const int hp = enemy->HP();
  Frame(12);
  EXPECT_EQ(enemy->HP(), hp);
  EXPECT_TRUE(view.LinesStartingWith("hit").empty());
  Frame(80);
  EXPECT_EQ(fire->currentIndex, 6) << "the later fireballs find no head and show nothing";
  EXPECT_TRUE(view.LinesStartingWith("hit").empty());
}

// The fireballs' cast effect is kept until 2.0 s of its cast; a cast cut short before that (here
// the caster is struck down by a hit, lies released under its tombstone, and is revived by a
// revive stone) leaves it, and the next cast removes it first.
TEST_F(VolleyTest, ANewFireballCastRemovesTheLastCastsEffect) {
  Skills();
  ASSERT_TRUE(LoadShippedTable("HeroConfig", ETXT_NAME::HeroConfig));
  auto hero = PartyHero(1, 10000, 100);
  auto enemy = Enemy(2, 100000);
  hero->skillManager->AddSKill(44);
  auto fire = hero->skillManager->SkillList[0];
  // A whole cast removes its own effect at 2.0 s; the next cast has nothing to remove.
  Cast(*hero, fire);
  Frame(96);
  Cast(*hero, fire);
  Frame(96);
  EXPECT_EQ(view.LinesStartingWith("uncast"), (Lines{"uncast 1", "uncast 2"}));
  view.Clear();
  Cast(*hero, fire);
  Frame(32);
  FellAndReleased(*hero, enemy);  // past 2.0 s of the cast by now
  EXPECT_TRUE(view.LinesStartingWith("uncast").empty()) << "a fallen caster's timeline stops";
  hero->ReviveHero(1.0f);  // the revive stone's call
  ASSERT_EQ(hero->HP(), 10000);
  Cast(*hero, fire);
  EXPECT_EQ(view.LinesStartingWith("uncast"), (Lines{"uncast 3"}));
  Frame(80);
  EXPECT_EQ(view.LinesStartingWith("uncast"), (Lines{"uncast 3", "uncast 4"}));
}

// ---- Pickups ----

TEST(PickupSplit, PiecesCarryTheWholeAmount) {
  struct Row {
    int num, shownum;
    std::vector<int> gold, gutou;
  };
  const std::vector<Row> rows = {
      {9, 0, {3, 3, 3}, {3, 3, 3}},
      {10, 0, {3, 3, 4}, {3, 3, 4}},
      {33, 0, {3, 3, 3, 3, 3, 3, 3, 3, 3, 6}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 6}},
      {50, 0, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
      {35, 0, {3, 3, 3, 3, 3, 3, 3, 3, 3, 8}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 8}},
      {1, 0, {0, 0, 1}, {1}},
      {2, 0, {0, 0, 2}, {2}},
      {0, 0, {0}, {0}},
      {5, 0, {1, 1, 3}, {5}},
      {7, 0, {2, 2, 3}, {3, 4}},
      {12, 4, {3, 3, 3, 3}, {3, 3, 3, 3}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("num " + std::to_string(r.num));
    EXPECT_EQ(BattleGoldFlyManager::SplitPieces(r.num, BattleGoldFlyManager::GoldPieceCount(r.num, r.shownum)), r.gold);
    EXPECT_EQ(BattleGoldFlyManager::SplitPieces(r.num, BattleGoldFlyManager::GutouPieceCount(r.num, r.shownum)), r.gutou);
  }
}

TEST(PickupFlights, EachPieceScattersWaitsHomesInAndCreditsOnceOnArrival) {
  PickupFlights flights;
  flights.Reset(5);
  const engine::Vector3 from{200, 50, 0};
  const auto ids = flights.Spawn(PickupKind::Gold, from, BattleGoldFlyManager::Pieces(PickupKind::Gold, 10, 0));
  ASSERT_EQ(ids.size(), 3u);
  std::vector<std::pair<PickupKind, int>> credits;
  auto credit = [&](PickupKind kind, int num) { credits.emplace_back(kind, num); };
  const float dt = 1.0f / 32;
  flights.Step(dt, credit);
  for (const auto& piece : flights.Pieces()) {
    EXPECT_LE((piece.End1Pos - from).Length(), PickupFlights::kScatterRadius + 1e-3f);
    EXPECT_EQ(piece.End2pos.x, PickupFlights::Target(PickupKind::Gold).x);
    EXPECT_EQ(piece.state, 1);
  }
  // Nothing arrives while the pieces scatter and wait a second.
  int frames = 1;
  for (; frames < 32; ++frames) flights.Step(dt, credit);
  EXPECT_TRUE(credits.empty());
  EXPECT_EQ(flights.Flying(), 3u);
  for (const auto& piece : flights.Pieces()) EXPECT_EQ(piece.state, 2) << "waiting after a second";
  for (; frames < 32 * 4 && flights.Flying() > 0; ++frames) flights.Step(dt, credit);
  EXPECT_EQ(flights.Flying(), 0u);
  int sum = 0;
  for (const auto& [kind, num] : credits) {
    EXPECT_EQ(kind, PickupKind::Gold);
    sum += num;
  }
  EXPECT_EQ(credits.size(), 3u) << "once per piece";
  EXPECT_EQ(sum, 10) << "the last coin carries the remainder";
  for (int i = 0; i < 64; ++i) flights.Step(dt, credit);
  EXPECT_EQ(credits.size(), 3u);
}

TEST(PickupFlights, OneSeedFliesTheSamePiecesInTheSameFramesAndAFrozenRunHoldsThem) {
  auto arrivals = [](uint32_t seed) {
    PickupFlights flights;
    flights.Reset(seed);
    flights.Spawn(PickupKind::Xueping, {150, 20, 0}, BattleGoldFlyManager::Pieces(PickupKind::Xueping, 2, 0));
    flights.Spawn(PickupKind::Gutou, {240, -80, 0}, BattleGoldFlyManager::Pieces(PickupKind::Gutou, 7, 0));
    std::vector<int> frames;
    for (int f = 0; f < 200; ++f) {
      flights.Step(1.0f / 32, [&](PickupKind, int) { frames.push_back(f); });
    }
    return frames;
  };
  EXPECT_EQ(arrivals(9), arrivals(9));
  EXPECT_EQ(arrivals(9).size(), 4u);
  PickupFlights frozen;
  frozen.Reset(1);
  frozen.Spawn(PickupKind::Fuhuoshi, {0, 0, 0}, {1});
  int credited = 0;
  for (int f = 0; f < 500; ++f) frozen.Step(0.0f, [&](PickupKind, int) { ++credited; });
  EXPECT_EQ(credited, 0);
  EXPECT_EQ(frozen.Flying(), 1u);
  frozen.Clear();
  EXPECT_EQ(frozen.Find(1), nullptr);
}

TEST_F(VolleyTest, AFieldWithoutFlightsCreditsTheWholeAmountAtOnce) {
  BattleGoldFlyManager::AddGutou({0, 0, 0}, 7, 0);
  BattleGoldFlyManager::AddGold({0, 0, 0}, 10, 0);
  BattleGoldFlyManager::AddXueping({0, 0, 0}, 2);
  BattleGoldFlyManager::Addfuhuoshi({0, 0, 0}, 0);
  EXPECT_EQ(field.gutou, 7);
  EXPECT_EQ(field.gold, 10);
  EXPECT_EQ(field.items[0], 2);
  EXPECT_EQ(field.items[2], 0);
}

}  // namespace
}  // namespace skilltest
