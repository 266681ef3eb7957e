/*
 * Checks the markers DebugManager puts into the scene: position markers, which stay listed until
 * they are cleared, and a sphere and a rectangle, which disappear by themselves. The isDebug
 * switch holds back drawing but not the clearing of the list. Objects are counted through the
 * engine's roots, and a frame is run after clearing before they are counted again.
 */
#include "core/dormant/DebugManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestBed.h"

namespace {

class DebugMarkers : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject::Create("AppMain");
    debug_ = DebugManager::GetInstace();
    ASSERT_NE(debug_, nullptr);
  }
  size_t Roots() { return bed_.engine().Roots().size(); }
  engine::testing::TestBed bed_;
  DebugManager* debug_ = nullptr;
};

TEST_F(DebugMarkers, SwitchedOffNothingIsDrawnButListedMarkersAreCleared) {
  size_t before = Roots();
  debug_->ShowPostionList({{1, 2, 3}});
  debug_->ShowSphere({0, 0, 0}, 1);
  debug_->ShowSkillRangeRect({0, 0, 0}, {0, 90, 0}, 4, 2);
  debug_->clearPostion({{1, 2, 3}});
  debug_->clearPostion(engine::Vector3{1, 2, 3});
  bed_.step();
  EXPECT_EQ(Roots(), before);
  EXPECT_TRUE(debug_->m_posObjList.empty());

  debug_->isDebug = true;
  debug_->ShowPostionList({{1, 2, 3}});
  debug_->isDebug = false;
  debug_->clearPostionList();
  bed_.step();
  EXPECT_TRUE(debug_->m_posObjList.empty());
  EXPECT_EQ(Roots(), before + 2);  // the cube and its copy, the template, stay
}

TEST_F(DebugMarkers, PositionMarkersAndTheirRemoval) {
  debug_->isDebug = true;
  // A repeated position is not merged: three entries give three markers.
  debug_->ShowPostionList({{1, 0, 0}, {2, 0, 0}, {1, 0, 0}});
  ASSERT_EQ(debug_->m_posObjList.size(), 3u);
  engine::Transform* first = debug_->m_posObjList[0].Get()->GetTransform();
  EXPECT_EQ(first->LocalPosition(), (engine::Vector3{1, 0, 0}));
  EXPECT_EQ(first->LocalScale(), (engine::Vector3{0.1f, 0.8f, 0.1f}));

  engine::GameObject* third = debug_->m_posObjList[2].Get();
  // The position is off by 0.000001 and still matches, so the comparison allows a small
  // difference. The later markers move up one place, which puts the third at index 1.
  debug_->clearPostion(engine::Vector3{1, 0, 0.000001f});
  ASSERT_EQ(debug_->m_posObjList.size(), 2u);
  EXPECT_EQ(debug_->m_posObjList[1].Get(), third);  // only the first at that place went

  // A new list replaces the old one: one marker remains, not three.
  debug_->ShowPostionList({{5, 0, 0}});
  bed_.step();
  EXPECT_EQ(debug_->m_posObjList.size(), 1u);
}

TEST_F(DebugMarkers, SphereAndRectangleLastTwoSeconds) {
  debug_->isDebug = true;
  size_t before = Roots();
  debug_->ShowSphere({1, 2, 3}, 1.5f);
  debug_->ShowSkillRangeRect({0, 0, 1}, {0, 45, 0}, 20, 10);
  engine::GameObject* sphere = engine::GameObject::Find("Sphere");
  engine::GameObject* plane = engine::GameObject::Find("Plane");
  ASSERT_NE(sphere, nullptr);
  ASSERT_NE(plane, nullptr);
  // The radius of 1.5 becomes a width of 3 in x and z.
  EXPECT_EQ(sphere->GetTransform()->LocalScale(), (engine::Vector3{3, 0.3f, 3}));
  // The rectangle's sizes are divided by ten: 20 gives 2 in z, and 10 gives 1 in x.
  EXPECT_EQ(plane->GetTransform()->LocalScale(), (engine::Vector3{1, 1, 2}));
  EXPECT_EQ(plane->GetTransform()->LocalEulerAngles(), (engine::Vector3{0, 45, 0}));
  bed_.run(1.5f);
  EXPECT_EQ(Roots(), before + 2);
  // This brings the total to 2.5 s, past the two-second life of both markers.
  bed_.run(1.0f);
  EXPECT_EQ(Roots(), before);
}

}  // namespace
