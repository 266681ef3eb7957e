/*
 * Exercises the object pool and the QuickList container through their public calls. A pool makes
 * objects on demand with the factory given to Initialize and keeps ownership of them; callers hold
 * raw pointers and hand an object back by the key that KeyOf finds for it. Handing back can shrink
 * the pool, which destroys idle objects, so a pointer to a returned object may dangle. QuickList
 * is checked for its growth steps, its index checks and the storage it shares with ToArray.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/ObjectPool.h"
#include "core/QuickList.h"
#include "core/Timer.h"
#include "engine/core/Log.h"

namespace {

// Has neither Reset nor Dispose, so the pool must also work with types outside the two interfaces.
struct Plain {
  int value = 0;
};

// Counts the calls the pool makes on an object, which lets a test see a reset through the pointer
// it kept.
struct Tracked : IPooledObjSupporter, IDisposable {
  int resets = 0;
  int disposals = 0;
  void Reset() override { ++resets; }
  void Dispose() override { ++disposals; }
};

template <class T>
void InitPool(ObjectPool<T>& pool, int min, int max) {
  // The name is the literal T, whatever the type is, and turns up again in the status text.
  pool.Initialize("T", [] { return std::make_unique<T>(); }, min, max);
}

template <class T>
std::vector<T*> RentMany(ObjectPool<T>& pool, int count) {
  // The result can hold null pointers, since RentObject answers null once the pool is used up.
  std::vector<T*> out;
  for (int i = 0; i < count; ++i) out.push_back(pool.RentObject());
  return out;
}

}  // namespace

// Bounds of 0 are raised to 1 and 2. The shrink point is the minimum less one in every row, for
// example 19 for a minimum of 20.
TEST(ObjectPool, InitializeClampsTheBoundsAndComputesTheShrinkPoint) {
  struct Row {
    int min, max, wantMin, wantMax, wantShrinkPoint;
  };
  for (const Row& row : std::vector<Row>{
           {0, 0, 1, 2, 0}, {20, 512, 20, 512, 19}, {1, 3, 1, 3, 0}, {10, 100, 10, 100, 9}}) {
    ObjectPool<Plain> pool;
    InitPool(pool, row.min, row.max);
    EXPECT_EQ(pool.MinObjCount(), row.wantMin);
    EXPECT_EQ(pool.MaxObjCount(), row.wantMax);
    EXPECT_EQ(pool.ShrinkPoint(), row.wantShrinkPoint);
    EXPECT_EQ(pool.CurObjCount(), 0);  // nothing made in advance
  }
}

TEST(ObjectPool, TheTimerPoolHandsOut512TimersAndThenNothing) {
  ObjectPool<Timer> pool;
  pool.Initialize("Timer", [] { return std::make_unique<Timer>(); }, 20, 512);
  std::vector<Timer*> timers = RentMany(pool, 512);
  for (Timer* timer : timers) ASSERT_NE(timer, nullptr);
  // The maximum is a hard limit: the 513th request gets null, not a new object or an exception.
  EXPECT_EQ(pool.RentObject(), nullptr);
  EXPECT_EQ(pool.CurObjCount(), 512);
  EXPECT_EQ(pool.IdleObjCount(), 0);
}

TEST(ObjectPool, RentsTheFirstIdleObjectInCreationOrderAndResetsOnReturn) {
  ObjectPool<Tracked> pool;
  InitPool(pool, 20, 512);
  Tracked* a = pool.RentObject();
  Tracked* b = pool.RentObject();
  ASSERT_NE(a, b);
  pool.GiveBackObject(pool.KeyOf(a));
  EXPECT_EQ(a->resets, 1);
  EXPECT_EQ(pool.RentObject(), a);
  pool.GiveBackObject(pool.KeyOf(b));
  pool.GiveBackObject(pool.KeyOf(b));  // already idle: reset again
  EXPECT_EQ(b->resets, 2);
  // The second return of b adds no second idle entry; a is rented again, so b is the one idle
  // object.
  EXPECT_EQ(pool.IdleObjCount(), 1);
  pool.GiveBackObject(12345);  // not of this pool: nothing
  EXPECT_EQ(pool.CurObjCount(), 2);
  EXPECT_EQ(pool.PrintPoolStatus(), "Object Type:T -> (Current:2/Idle:1/Max:512)");
}

// Shrinking needs two things at once: fewer objects in use than the shrink point, and a total
// above the minimum plus half the span up to the maximum, here 266.
TEST(ObjectPool, ShrinksToTheMinimumWhenFewerThanTheShrinkPointAreOut) {
  ObjectPool<Tracked> pool;
  InitPool(pool, 20, 512);
  std::vector<Tracked*> rented = RentMany(pool, 300);
  // Handing back down to 19 in use: 19 is not below the shrink point, so nothing goes.
  for (int i = 0; i < 281; ++i) pool.GiveBackObject(pool.KeyOf(rented[static_cast<size_t>(i)]));
  EXPECT_EQ(pool.CurObjCount(), 300);
  // 18 in use and 300 > 20 + 492 / 2: the idle ones go, the first in creation order first.
  pool.GiveBackObject(pool.KeyOf(rented[281]));
  EXPECT_EQ(pool.CurObjCount(), 20);
  EXPECT_EQ(pool.IdleObjCount(), 2);
  // Objects still rented must survive, because their holders go on using the pointers.
  for (size_t i = 282; i < 300; ++i) EXPECT_GE(pool.KeyOf(rented[i]), 0);
  // The first 280 were destroyed, so their pointers must not be read any more; KeyOf answers -1
  // for an object the pool does not hold.
  EXPECT_EQ(pool.KeyOf(rented[0]), -1);
  EXPECT_GE(pool.KeyOf(rented[280]), 0);  // among the two idle ones kept (the last given back)
  EXPECT_GE(pool.KeyOf(rented[281]), 0);
}

// The total of 300 is over 266, yet 25 in use is not below 19, so nothing is destroyed.
TEST(ObjectPool, DoesNotShrinkWhileManyAreInUse) {
  ObjectPool<Plain> pool;
  InitPool(pool, 20, 512);
  std::vector<Plain*> rented = RentMany(pool, 300);
  for (int i = 0; i < 275; ++i) pool.GiveBackObject(pool.KeyOf(rented[static_cast<size_t>(i)]));
  EXPECT_EQ(pool.CurObjCount(), 300);
  EXPECT_EQ(pool.IdleObjCount(), 275);
}

TEST(ObjectPool, AFailedConstructionIsLoggedAndStopsTheGrowth) {
  engine::LogCapture log;
  // Keeps the expected error off the console while the capture still receives it.
  engine::Log::SetStderrEnabled(false);
  ObjectPool<Plain> pool;
  int made = 0;
  pool.Initialize("Plain", [&made]() -> std::unique_ptr<Plain> {
    // The text starts with a space because the pool joins it straight onto its own message.
    if (made == 3) throw std::runtime_error(" out of memory");
    ++made;
    return std::make_unique<Plain>();
  }, 5, 50);
  int notified = 0;
  pool.AddMemoryUseOut(CallBackObjPool::Keyed(&notified, "n", [&notified] { ++notified; }));
  // These use up what the factory can make, so the next request is the one that throws inside the
  // pool and comes back as null.
  RentMany(pool, 3);
  EXPECT_EQ(pool.RentObject(), nullptr);
  EXPECT_TRUE(log.Contains("ObjectPool Plain used out!!!!! out of memory"));
  // Both bounds drop from 50 and 5 to the 3 objects that exist, which makes the pool count as full
  // from now on.
  EXPECT_EQ(pool.MaxObjCount(), 3);
  EXPECT_EQ(pool.MinObjCount(), 3);
  EXPECT_EQ(notified, 1);
  engine::Log::SetStderrEnabled(true);
}

TEST(ObjectPool, QueriesAndDisposeOfEveryObject) {
  engine::LogCapture log;
  ObjectPool<Tracked> pool;
  InitPool(pool, 2, 10);
  Tracked* a = pool.RentObject();
  const int key = pool.KeyOf(a);
  EXPECT_TRUE(pool.isInPool(key));
  EXPECT_FALSE(pool.isIdle(key));
  EXPECT_FALSE(pool.CheckObjectStatus(key));
  EXPECT_FALSE(pool.CheckObjectStatus(999));
  engine::Log::SetStderrEnabled(false);
  EXPECT_FALSE(pool.isIdle(999));
  engine::Log::SetStderrEnabled(true);
  EXPECT_TRUE(log.Contains("Found Object not in pool when you want to check this object is idle in pool >_<"));
  // Adds the minimum of 2 to the one object already there instead of filling up to 2.
  pool.InstanceObjects();
  EXPECT_EQ(pool.CurObjCount(), 3);
  pool.Dispose();
  EXPECT_EQ(pool.CurObjCount(), 0);
  EXPECT_FALSE(pool.isInPool(key));
}

// Growth takes the larger of double the capacity and 32, so 8 goes to 32, then to 64 and 128. The
// same rule gets a list that starts at 0 going, where doubling alone would stay at 0.
TEST(QuickList, GrowsFrom8To32ThenDoubles) {
  struct Row {
    int adds, capacity;
  };
  for (const Row& row : std::vector<Row>{{0, 8}, {8, 8}, {9, 32}, {32, 32}, {33, 64}, {65, 128}}) {
    QuickList<int> list;
    for (int i = 0; i < row.adds; ++i) list.Add(i);
    EXPECT_EQ(list.Count(), row.adds);
    EXPECT_EQ(list.Capacity(), row.capacity) << row.adds << " adds";
    for (int i = 0; i < row.adds; ++i) ASSERT_EQ(list[i], i);
  }
  QuickList<int> none(0);
  none.Add(1);
  EXPECT_EQ(none.Capacity(), 32);
}

TEST(QuickList, RemovesByValueAndPositionAndChecksIndices) {
  QuickList<int> list;
  for (int v : {4, 7, 4, 9}) list.Add(v);
  // Takes out the first match and closes the gap: 4, 7, 4, 9 becomes 7, 4, 9.
  list.Remove(4);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], 7);
  EXPECT_EQ(list[1], 4);
  list.RemoveAt(list.Count());  // not a position in use: nothing
  list.RemoveAt(-1);
  EXPECT_EQ(list.Count(), 3);
  list.RemoveAt(0);
  EXPECT_EQ(list[0], 4);
  EXPECT_EQ(list[1], 9);
  // Indexing checks against the count and throws, while RemoveAt quietly ignores a bad position.
  EXPECT_THROW(list[2], std::out_of_range);
  EXPECT_THROW(list[-1], std::out_of_range);
  list.Remove(100);
  EXPECT_EQ(list.Count(), 2);
}

TEST(QuickList, ToArrayTrimsToTheElementsAndSharesTheStorage) {
  QuickList<int> list;
  for (int v : {1, 2, 3}) list.Add(v);
  // The span views the list's own storage. The trimmed list is full, so a further Add would have
  // to move the elements and the span could not be used after that.
  std::span<int> array = list.ToArray();
  ASSERT_EQ(array.size(), 3u);
  EXPECT_EQ(list.Capacity(), 3);
  list[1] = 20;
  EXPECT_EQ(array[1], 20);
  list.Clear();
  // After Clear the trim goes down to no storage at all, and the next Add has to start from
  // capacity 0.
  EXPECT_TRUE(list.ToArray().empty());
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_THROW(list[0], std::out_of_range);
  list.Add(5);  // grows again
  EXPECT_EQ(list[0], 5);
  list.Release();
  EXPECT_EQ(list.Count(), 0);
  list.Remove(5);  // no storage: nothing
}
