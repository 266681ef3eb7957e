/*
 * Checks that CurrencyFlyer copies an icon, moves the copies from one object to another, and
 * removes them on arrival. The fixture supplies an inactive icon as the template, a cap of 10 live
 * copies and a counter for arrivals. Tests compare the number Fly returns with that counter and
 * with LiveCount once enough time has run.
 */
#include "UiFixture.h"
#include "engine/ui/CurrencyFlyer.h"

namespace engine::ui::testing {
namespace {

class FlyerTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* host = GameObject::Create("collect", root->GetTransform());
    flyer = host->AddComponent<CurrencyFlyer>();
    GameObject* gold = GameObject::Create("gold", host->GetTransform());
    // The template stays inactive, yet the copies made from it must be active.
    gold->SetActive(false);
    flyer->SetIcon(gold);
    flyer->maxIcons = 10;
    from = GameObject::Create("from", root->GetTransform());
    from->GetTransform()->SetLocalPosition({-200, -300, 0});
    to = GameObject::Create("to", root->GetTransform());
    to->GetTransform()->SetLocalPosition({250, 600, 0});
    flyer->onArrive = [this] { ++arrived; };
  }
  CurrencyFlyer* flyer = nullptr;
  GameObject* from = nullptr;
  GameObject* to = nullptr;
  int arrived = 0;
};

TEST_F(FlyerTest, IconsFlyToTheTargetAndAreGone) {
  EXPECT_EQ(flyer->Fly(4, from, to), 4);
  EXPECT_EQ(flyer->LiveCount(), 4);
  bed.step();
  // The copies are live, active children of the flyer, near the start.
  GameObject* host = flyer->GetGameObject();
  // Four copies and the template make five children; the template is child 0, so the first copy is
  // child 1.
  ASSERT_EQ(host->GetTransform()->ChildCount(), 5);
  GameObject* first = host->GetTransform()->GetChild(1)->GetGameObject();
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_LT((first->GetTransform()->Position() - Vector3{-200, -300, 0}).Length(), 60);
  bed.run(1.0f);
  EXPECT_EQ(arrived, 4);
  EXPECT_EQ(flyer->LiveCount(), 0);
  EXPECT_EQ(host->GetTransform()->ChildCount(), 1);  // only the template is left
}

TEST_F(FlyerTest, LiveIconsAreCapped) {
  EXPECT_EQ(flyer->Fly(200, from, to), 10);
  // The ten icons in flight fill the cap, so nothing is added until they land.
  EXPECT_EQ(flyer->Fly(5, from, to), 0);
  bed.run(1.0f);
  EXPECT_EQ(flyer->Fly(3, nullptr, nullptr), 3);  // no objects: from and to the origin
  bed.run(1.0f);
  // 10 from the first flight and 3 from the last; the refused request adds none.
  EXPECT_EQ(arrived, 13);
}

TEST_F(FlyerTest, AnArrivalMayStartTheNextFlight) {
  int started = 0;
  flyer->onArrive = [&] {
    ++arrived;
    // The first two arrivals start two icons each, taking started from 0 to 2 and then to 4. The
    // next four start none, so arrivals total 2 + 4 = 6. Fly is called here from inside the
    // arrival callback, so the flyer must cope with its icons changing at that point.
    if (started < 3) started += flyer->Fly(2, to, from);
  };
  flyer->Fly(2, from, to);
  bed.run(3.0f);
  EXPECT_EQ(started, 4);
  EXPECT_EQ(arrived, 6);
  EXPECT_EQ(flyer->LiveCount(), 0);
}

TEST_F(FlyerTest, NothingFliesWithoutAnIconOrACount) {
  EXPECT_EQ(flyer->Fly(0, from, to), 0);
  EXPECT_EQ(flyer->Fly(-3, from, to), 0);
  // The count of 5 below is valid, so the missing icon alone makes Fly return 0.
  flyer->SetIcon(nullptr);
  EXPECT_EQ(flyer->Fly(5, from, to), 0);
}

}  // namespace
}  // namespace engine::ui::testing
