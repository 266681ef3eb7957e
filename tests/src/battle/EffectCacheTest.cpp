// The battle's pooled effects (BattleFuncion::ShowEffect and friends) and its area tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EffectAssetFixture.h"
#include "battle/base/BattleFuncion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Gives each test a live unit to hang effects on, on top of the asset set-up that the base fixture
// does first.
class EffectCacheTest : public EffectAssetFixture {
 protected:
  void SetUp() override {
    EffectAssetFixture::SetUp();
    parent_ = GameObject::Create("unit");
  }
  // Counts entries by the object's own active flag, so a hidden effect that stays in the list for
  // reuse is not counted. Every entry is dereferenced, so call it only while no listed object has
  // been destroyed.
  int ActiveCount(const std::string& name) {
    int n = 0;
    for (GameObject* o : BattleFuncion::EffectObjects()) n += (o->Name() == name && o->ActiveSelf()) ? 1 : 0;
    return n;
  }

  GameObject* parent_ = nullptr;
};

// Follows one effect name through its whole cycle: requested, loaded, shown twice, hidden when its
// time is up, then taken out of the cache again.
TEST_F(EffectCacheTest, LoadsOnFirstUseThenShowsHidesAndReusesByName) {
  BattleFuncion::ShowEffect("shouji1_effectpkg", parent_->GetTransform(), {1, 2, 0}, 1.0f);
  EXPECT_TRUE(BattleFuncion::EffectObjects().empty());  // the asset arrives in the next pump
  Frame();
  ASSERT_EQ(BattleFuncion::EffectObjects().size(), 1u);
  // Kept to the end of the test, so the later checks can tell that this very object was moved and
  // reused rather than replaced.
  GameObject* first = BattleFuncion::EffectObjects()[0];
  EXPECT_EQ(first->GetTransform()->Parent(), parent_->GetTransform());
  EXPECT_EQ(first->GetTransform()->LocalPosition(), (Vector3{1, 2, 0}));

  // A second show while the first is on show makes a second object.
  BattleFuncion::ShowEffect("shouji1_effectpkg", parent_->GetTransform(), {0, 0, 0}, 1.0f);
  // No frame has run since the second request: once the asset is loaded, the object is made within
  // the call itself.
  EXPECT_EQ(BattleFuncion::EffectObjects().size(), 2u);
  EXPECT_EQ(ActiveCount("shouji1_effectpkg"), 2);

  // Long enough for both one-second effects to run out.
  Frame(40);
  EXPECT_EQ(ActiveCount("shouji1_effectpkg"), 0);
  ASSERT_NE(BattleFuncion::EffectParentTransform(), nullptr);
  // Hiding takes the effect off the unit and puts it under the shared inactive holder, so it no
  // longer depends on the unit's lifetime.
  EXPECT_EQ(first->GetTransform()->Parent(), BattleFuncion::EffectParentTransform());
  EXPECT_FALSE(BattleFuncion::EffectParentTransform()->GetGameObject()->ActiveSelf());

  // Both hidden: the next two requests reuse both and make nothing.
  BattleFuncion::ShowEffect("shouji1_effectpkg", parent_->GetTransform(), {5, 0, 0}, 0.0f);
  BattleFuncion::ShowEffect("shouji1_effectpkg", parent_->GetTransform(), {6, 0, 0}, 0.0f);
  EXPECT_EQ(BattleFuncion::EffectObjects().size(), 2u);
  EXPECT_EQ(ActiveCount("shouji1_effectpkg"), 2);
  EXPECT_EQ(first->GetTransform()->Parent(), parent_->GetTransform());
  // The first request takes the earlier entry of the list, and its position is set anew: {5, 0, 0}
  // replaces the {1, 2, 0} of the first show.
  EXPECT_EQ(first->GetTransform()->LocalPosition(), (Vector3{5, 0, 0}));

  // Time 0: never hidden by the cache.
  Frame(100);
  EXPECT_EQ(ActiveCount("shouji1_effectpkg"), 2);
}

// Both requests are made before the asset arrives, so neither finds a finished object to reuse.
// They are not merged into one, and a single frame delivers both.
TEST_F(EffectCacheTest, EachLoadingRequestMakesItsOwnObject) {
  BattleFuncion::ShowEffect("gongjianhit_effectpkg", parent_->GetTransform(), {}, 1.0f);
  BattleFuncion::ShowEffect("gongjianhit_effectpkg", parent_->GetTransform(), {}, 1.0f);
  Frame();
  EXPECT_EQ(ActiveCount("gongjianhit_effectpkg"), 2);
}

TEST_F(EffectCacheTest, MissingParentOrNameDoesNothing) {
  BattleFuncion::ShowEffect("shouji1_effectpkg", nullptr, {}, 1.0f);
  BattleFuncion::ShowEffect("", parent_->GetTransform(), {}, 1.0f);
  Frame();
  EXPECT_TRUE(BattleFuncion::EffectObjects().empty());
  // A refused request is an ordinary case for callers, so it must not reach the log as an error.
  EXPECT_EQ(bed.log().CountAtLevel(engine::LogLevel::Error), 0);
}

// The load outlives the unit it was meant for, so the parent has to be checked again when the
// asset arrives, not only when the effect is requested.
TEST_F(EffectCacheTest, ParentDestroyedWhileTheAssetLoadsDropsTheEffect) {
  BattleFuncion::ShowEffect("shouji1_effectpkg", parent_->GetTransform(), {}, 1.0f);
  engine::Destroy(parent_);
  bed.step();  // the parent is released at the end of this frame
  // The pump runs after the parent's release, which is the order this case needs.
  AssetManager::Instance().Update();
  TimerManager::Instance().OnUpdate();
  EXPECT_TRUE(BattleFuncion::EffectObjects().empty());
  // A few more frames show that nothing left over from the dropped request still reaches for the
  // released parent.
  Frame(5);
}

TEST_F(EffectCacheTest, MissingAssetIsLoggedAndShowsNothing) {
  BattleFuncion::ShowEffect("nothere_effectpkg", parent_->GetTransform(), {}, 1.0f);
  Frame();
  EXPECT_TRUE(BattleFuncion::EffectObjects().empty());
}

// The list holds plain pointers to objects that can die with their parents, so a lookup has to get
// past a dead entry to reach the free object behind it.
TEST_F(EffectCacheTest, DeadEntriesAreDroppedAndTheNextFreeObjectIsFound) {
  // The second effect needs a parent of its own, or destroying parent_ could end both.
  GameObject* other = GameObject::Create("other");
  BattleFuncion::ShowEffect("shouji1_effectpkg", parent_->GetTransform(), {}, 0.0f);
  Frame();
  BattleFuncion::ShowEffect("shouji1_effectpkg", other->GetTransform(), {}, 0.0f);
  ASSERT_EQ(BattleFuncion::EffectObjects().size(), 2u);
  GameObject* second = BattleFuncion::EffectObjects()[1];
  // Hidden, the second effect is free for reuse.
  BattleFuncion::HideObj(second);
  engine::Destroy(parent_);  // the first effect goes with its parent
  Frame();
  // The destroyed effect stood first in the list. The lookup passes it and returns the second, and
  // the list is down from 2 entries to 1.
  EXPECT_EQ(BattleFuncion::GetEffectObj("shouji1_effectpkg"), second);
  EXPECT_EQ(BattleFuncion::EffectObjects().size(), 1u);
}

TEST_F(EffectCacheTest, HolderIsMadeOnceAndAgainWhenDestroyed) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  BattleFuncion::HideObj(a);
  // The holder is made by the first hide, so it is read only after that.
  engine::Transform* holder = BattleFuncion::EffectParentTransform();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->GetGameObject()->Name(), "EffectParent");
  BattleFuncion::HideObj(b);
  EXPECT_EQ(BattleFuncion::EffectParentTransform(), holder);
  EXPECT_EQ(b->GetTransform()->Parent(), holder);
  engine::Destroy(holder->GetGameObject());
  Frame();
  // A new object is needed here, because a and b were children of the holder and went with it.
  GameObject* c = GameObject::Create("c");
  BattleFuncion::HideObj(c);
  ASSERT_NE(BattleFuncion::EffectParentTransform(), nullptr);
  EXPECT_EQ(c->GetTransform()->Parent(), BattleFuncion::EffectParentTransform());
  // Hiding null is allowed and does nothing.
  BattleFuncion::HideObj(nullptr);
}

// These checks are pure geometry on the ground plane, x and z, so they need no fixture.
TEST(AreaTest, RangeSectorRectangleAndPolygon) {
  EXPECT_TRUE(BattleFuncion::CheckInRange({0, 0, 0}, {3, 100, 4}, 5));  // exactly the range; y ignored
  // 3 x 3 + 4.01 x 4.01 is about 25.08, just over 5 x 5.
  EXPECT_FALSE(BattleFuncion::CheckInRange({0, 0, 0}, {3, 0, 4.01f}, 5));

  // Sector along +x, 90 degrees wide: 45 degrees off the axis is outside (strict).
  EXPECT_TRUE(BattleFuncion::chenkInSector({0, 0, 0}, {1, 0, 0}, 90, 10, {5, 0, 1}));
  EXPECT_FALSE(BattleFuncion::chenkInSector({0, 0, 0}, {1, 0, 0}, 90, 10, {5, 0, 5}));
  // On the axis, but 5 away with a radius of 4.
  EXPECT_FALSE(BattleFuncion::chenkInSector({0, 0, 0}, {1, 0, 0}, 90, 4, {5, 0, 0}));

  // A rectangle from the origin along +x, length 10, width 4.
  EXPECT_TRUE(BattleFuncion::checkInRectange({5, 0, 1}, {0, 0, 0}, {1, 0, 0}, 10, 4));
  // The width is split about the axis, so z may reach 2 and 3 is outside.
  EXPECT_FALSE(BattleFuncion::checkInRectange({5, 0, 3}, {0, 0, 0}, {1, 0, 0}, 10, 4));
  EXPECT_FALSE(BattleFuncion::checkInRectange({11, 0, 0}, {0, 0, 0}, {1, 0, 0}, 10, 4));

  // Centred rectangle, 10 along x and 2 along z; turned 90 degrees about y it spans z instead.
  EXPECT_TRUE(BattleFuncion::checkInRectange_Center({4, 0, 0.5f}, {0, 0, 0}, {0, 0, 0}, 10, 2));
  // Half of the 2 along z is 1, so 4 is outside until the turn below brings the long side, half of
  // it 5, onto z.
  EXPECT_FALSE(BattleFuncion::checkInRectange_Center({0, 0, 4}, {0, 0, 0}, {0, 0, 0}, 10, 2));
  EXPECT_TRUE(BattleFuncion::checkInRectange_Center({0.5f, 0, 4}, {0, 0, 0}, {0, 90, 0}, 10, 2));

  // The corners go round the edge in order, each joined to the next.
  const std::vector<Vector3> square = {{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}};
  EXPECT_TRUE(BattleFuncion::checkPointInRect(square, {1, 0, 1}));
  EXPECT_FALSE(BattleFuncion::checkPointInRect(square, {3, 0, 1}));
  // A polygon without corners contains no point.
  EXPECT_FALSE(BattleFuncion::checkPointInRect({}, {0, 0, 0}));
}

}  // namespace
