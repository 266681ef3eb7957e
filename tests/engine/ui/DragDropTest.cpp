/*
 * Drags an item between two slots and checks what the drag reports and where the item ends up.
 * RecordingItem overrides the start, move and release hooks of DragDropItem and notes the surface
 * passed to them, while the last test watches the same gesture through EventListener callbacks.
 * The fixture places the item inside slotA, so that slot is both the first surface and the parent
 * to return to.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/DragDropItem.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui::testing {
namespace {

// Records what the toolkit reports, the way a party screen's hero item would use it.
class RecordingItem : public DragDropItem {
 public:
  std::vector<std::string> surfaces;
  // "-" means that no release was reported, which keeps it apart from "none", a release over
  // nothing.
  std::string released = "-";
  bool started = false;
  Transform* parentAtRelease = nullptr;

 protected:
  void OnDragDropStart() override {
    DragDropItem::OnDragDropStart();
    started = true;
  }
  void OnDragDropMove(GameObject* surface) override {
    // The surface is null when nothing lies under the pointer, so it is tested before its name is
    // read.
    surfaces.push_back(surface != nullptr ? surface->Name() : "none");
  }
  void OnDragDropRelease(GameObject* surface) override {
    // The base call comes first because it puts the item back under its parent; parentAtRelease
    // would otherwise record the parent used during the drag.
    DragDropItem::OnDragDropRelease(surface);
    released = surface != nullptr ? surface->Name() : "none";
    parentAtRelease = GetTransform()->Parent();
  }
};

class DragDropTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // With a size of 300 the slots span x -350 to -50 and 50 to 350, leaving a gap of 100 between
    // them.
    slotA = Box("slotA", {-200, 0, 0}, 300, 1);
    slotB = Box("slotB", {200, 0, 0}, 300, 1);
    // The position is local to slotA, so the item starts at world x -200. Depth 5 puts it above
    // both slots.
    item = Box("hero", {0, 0, 0}, 120, 5, slotA);
    recorder = item->AddComponent<RecordingItem>();
  }
  GameObject* slotA = nullptr;
  GameObject* slotB = nullptr;
  GameObject* item = nullptr;
  RecordingItem* recorder = nullptr;
};

TEST_F(DragDropTest, ADragReportsTheSlotUnderThePointerSeenThroughTheItem) {
  EXPECT_TRUE(bed.drag("Root/slotA/hero", "Root/slotB"));
  EXPECT_TRUE(recorder->started);
  ASSERT_FALSE(recorder->surfaces.empty());
  // The item follows the pointer, so it is under it all along; the move sees through it.
  EXPECT_EQ(recorder->surfaces.front(), "slotA");
  EXPECT_EQ(recorder->surfaces.back(), "slotB");
  EXPECT_EQ(recorder->released, "slotB");
}

TEST_F(DragDropTest, ReleaseReparentsUnderTheOriginalParentKeepingTheScreenPosition) {
  // The screen moves the item under another node while it is dragged.
  GameObject* top = GameObject::Create("dragLayer", root->GetTransform());
  top->GetTransform()->SetLocalPosition({10, 10, 0});
  EventListener::Get(item)->onDragStart = [&](GameObject* go) {
    // Passing true keeps the world position, so the item does not jump by dragLayer's offset of
    // 10, 10.
    go->GetTransform()->SetParent(top->GetTransform(), true);
  };
  bed.drag("Root/slotA/hero", "Root/slotB");
  EXPECT_EQ(recorder->parentAtRelease, slotA->GetTransform());
  // The item was left where the pointer let go: over slot B, in world space.
  const Vector3 world = item->GetTransform()->Position();
  EXPECT_NEAR(world.x, 200, 0.5);
  EXPECT_NEAR(world.y, 0, 0.5);
  // slotA sits at x -200, so world x 200 is 200 - (-200) = 400 in its space.
  EXPECT_NEAR(item->GetTransform()->LocalPosition().x, 400, 0.5);
}

TEST_F(DragDropTest, AReleaseOverNothingReportsNone) {
  GameObject* nowhere = GameObject::Create("nowhere", root->GetTransform());
  // At y 500 the target is well above the slots, which end at y 150.
  nowhere->GetTransform()->SetLocalPosition({0, 500, 0});
  bed.drag("Root/slotA/hero", "Root/nowhere");
  EXPECT_EQ(recorder->released, "none");
  // Even without a surface the item goes back to its original parent.
  EXPECT_EQ(item->GetTransform()->Parent(), slotA->GetTransform());
}

TEST_F(DragDropTest, ListenersSeeDragStartOverOutAndEnd) {
  std::vector<std::string> events;
  EventListener::Get(item)->onDragStart = [&](GameObject*) { events.push_back("start"); };
  EventListener::Get(item)->onDragEnd = [&](GameObject*) { events.push_back("end"); };
  EventListener::Get(slotB)->onDragOver = [&](GameObject*, GameObject* d) {
    events.push_back("overB:" + d->Name());
  };
  EventListener::Get(slotA)->onDragOut = [&](GameObject*, GameObject*) { events.push_back("outA"); };
  EventListener::Get(slotB)->onDrop = [&](GameObject*, GameObject* d) {
    events.push_back("dropB:" + d->Name());
  };
  bed.drag("Root/slotA/hero", "Root/slotB");
  // The item's end comes before the slot's drop, so a drop handler runs after the item's own drag
  // end handler.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "outA", "overB:hero", "end", "dropB:hero"}));
}

}  // namespace
}  // namespace engine::ui::testing
