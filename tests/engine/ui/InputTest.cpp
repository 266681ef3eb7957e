/*
 * Exercises the path from a pointer position to the object that answers it, and from there to
 * listeners. Hit testing weighs colliders, panel and widget depth, clipping, visibility and the
 * screen's edges; the chosen object then receives hover, press, release, click and selection
 * events. Press listeners on UiSystem hear raw pixel positions apart from that. The last test
 * fixes the mapping from pixels to units on which the positions rest.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui::testing {
namespace {

class InputTest : public UiFixture {
 protected:
  // Records which object got each click.
  void Listen(GameObject* object) {
    // The name comes from the object handed to the callback, so the list shows who was reported as
    // clicked and not merely whose handler ran.
    EventListener::Get(object)->onClick = [this](GameObject* go) { clicks.push_back(go->Name()); };
  }
  std::vector<std::string> clicks;
};

TEST_F(InputTest, ATapReachesTheTopmostCollider) {
  GameObject* low = Box("low", {0, 0, 0}, 200, 1);
  GameObject* high = Box("high", {0, 0, 0}, 100, 5);
  Listen(low);
  Listen(high);

  EXPECT_TRUE(bed.tap("Root/high"));
  EXPECT_FALSE(bed.tap("Root/low"));  // same centre: the higher one takes it
  EXPECT_EQ(clicks, (std::vector<std::string>{"high", "high"}));

  // Outside the small box only the big one is there.
  clicks.clear();
  // x 80 lies between the half widths of the two boxes: outside high, which ends at 50, and inside
  // low, which ends at 100.
  const Vector2 edge = UiSystem::Current().WorldToScreen({80, 0, 0});
  bed.tapAt(edge);
  EXPECT_EQ(clicks, (std::vector<std::string>{"low"}));
}

TEST_F(InputTest, DisabledCollidersAndInactiveObjectsDoNotTakeTaps) {
  GameObject* low = Box("low", {0, 0, 0}, 200, 1);
  GameObject* covered = Box("covered", {0, 0, 0}, 200, 5);
  Listen(low);
  Listen(covered);

  // covered has the greater depth and the same area, so low can be reached only while covered is
  // out of play: first through its collider, then through its active flag.
  covered->GetComponent<BoxCollider>()->enabled = false;
  bed.tap("Root/low");
  covered->GetComponent<BoxCollider>()->enabled = true;
  covered->SetActive(false);
  bed.tap("Root/low");
  EXPECT_EQ(clicks, (std::vector<std::string>{"low", "low"}));

  // An inactive parent hides its whole subtree.
  covered->SetActive(true);
  GameObject* holder = GameObject::Create("holder", root->GetTransform());
  GameObject* child = Box("child", {0, 0, 0}, 200, 9, holder);
  Listen(child);
  holder->SetActive(false);
  bed.tap("Root/low");
  // child has depth 9 and would win if its own flag were all that counted. With its parent
  // inactive the tap goes to covered, at depth 5, and not to low.
  EXPECT_EQ(clicks.back(), "covered");
}

TEST_F(InputTest, AZeroScaledColliderTakesNoTapsAndAFlatOneStaysInPlace) {
  GameObject* low = Box("low", {0, 0, 0}, 200, 1);
  // Scaled to nothing (closed by a scale tween, say), away from the tap, drawn above.
  GameObject* shrunk = Box("shrunk", {250, 0, 0}, 100, 5);
  // A zero scale cannot be inverted, so a point has no usable position in the box's own space; the
  // hit test must not let such a box match taps elsewhere.
  shrunk->GetTransform()->SetLocalScale({0, 0, 1});
  Listen(low);
  Listen(shrunk);
  bed.tap("Root/low");
  bed.tapAt(UiSystem::Current().WorldToScreen({250, 0, 0}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"low"}));

  // Flattened in depth only (z scale 0), a box still takes taps where it is drawn, and only there.
  clicks.clear();
  GameObject* flat = Box("flat", {250, 0, 0}, 100, 5);
  flat->GetTransform()->SetLocalScale({1, 1, 0});
  Listen(flat);
  bed.tap("Root/low");
  // low ends at x 100 and shrunk takes no taps, so flat is the one candidate at x 250.
  bed.tapAt(UiSystem::Current().WorldToScreen({250, 0, 0}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"low", "flat"}));
}

TEST_F(InputTest, PanelsOrderBeforeWidgetDepthAndClipHits) {
  GameObject* front = GameObject::Create("front", root->GetTransform());
  // Panel depth 10 decides before widget depths are compared, so inFront at depth 0 beats behind
  // at depth 50.
  front->AddComponent<Panel>()->depth = 10;
  GameObject* inFront = Box("inFront", {0, 0, 0}, 100, 0, front);
  GameObject* behind = Box("behind", {0, 0, 0}, 100, 50);
  Listen(inFront);
  Listen(behind);
  bed.tap("Root/behind");
  EXPECT_EQ(clicks, (std::vector<std::string>{"inFront"}));

  // A clipping panel hides what lies outside its window from the pointer too.
  auto* panel = front->GetComponent<Panel>();
  panel->clipping = true;
  // The window spans x 250 to 350 and y -50 to 50. inFront stays at the centre with its collider
  // on, but outside the window.
  panel->clipCenter = {300, 0};
  panel->clipSize = {100, 100};
  bed.tap("Root/behind");
  EXPECT_EQ(clicks.back(), "behind");
}

TEST_F(InputTest, OnlyWhatThePlayerSeesTakesATap) {
  // Two screens: a list with a button, and a screen above it whose frame has no collider.
  GameObject* below = GameObject::Create("below", root->GetTransform());
  below->AddComponent<Panel>()->depth = 10;
  GameObject* button = Box("button", {0, 0, 0}, 100, 5, below);
  GameObject* model = GameObject::Create("model", button->GetTransform());
  model->AddComponent<Panel>()->depth = 20;  // a model on the button: part of the same picture
  model->AddComponent<Sprite>()->width = 100;
  Listen(button);
  UiSystem& ui = UiSystem::Current();
  const Vector2 centre = ui.WorldToScreen({0, 0, 0});
  // The model's panel, at depth 20, is drawn above the button's, at 10. It does not block the
  // button because it is a descendant of it.
  EXPECT_EQ(ui.HitTest(centre), button) << "its own model does not cover it";

  GameObject* above = GameObject::Create("above", root->GetTransform());
  above->AddComponent<Panel>()->depth = 30;
  GameObject* frame = GameObject::Create("frame", above->GetTransform());
  auto* picture = frame->AddComponent<Sprite>();
  picture->width = picture->height = 300;
  // The frame has no collider and still is the result: a visible picture from another screen stops
  // the pointer instead of letting it through.
  EXPECT_EQ(ui.HitTest(centre), frame) << "another screen's picture drawn above covers it";
  bed.tap("Root/below/button");
  // The tap went to the frame, which has no listener here, so the button's handler did not run.
  EXPECT_TRUE(clicks.empty());
  picture->SetAlpha(0);
  EXPECT_EQ(ui.HitTest(centre), button) << "a picture faded out shows what lies beneath";
  picture->SetAlpha(1);
  // 5 is below the 10 of the button's panel, so the opaque picture now lies behind the button.
  above->GetComponent<Panel>()->depth = 5;
  EXPECT_EQ(ui.HitTest(centre), button) << "a screen drawn below covers nothing";

  // Off the screen nothing answers, also where a collider reaches past its edge.
  GameObject* wide = Box("wide", {-360, 0, 0}, 200, 0);
  const Vector2 edge = ui.WorldToScreen({-360, 0, 0});
  EXPECT_EQ(ui.HitTest({edge.x + 20, edge.y}), wide);
  // 20 pixels left of the edge is still inside the collider, so the screen's bounds alone turn
  // this point away.
  EXPECT_EQ(ui.HitTest({edge.x - 20, edge.y}), nullptr);
  EXPECT_EQ(ui.HitTest({100, 1290}), nullptr);
}

TEST_F(InputTest, PressHoverAndReleaseReachTheListener) {
  GameObject* box = Box("box", {0, 0, 0}, 100, 1);
  std::vector<std::string> events;
  auto* listener = EventListener::Get(box);
  listener->onPress = [&](GameObject*, bool down) { events.push_back(down ? "press" : "release"); };
  listener->onHover = [&](GameObject*, bool over) { events.push_back(over ? "over" : "out"); };
  listener->onClick = [&](GameObject*) { events.push_back("click"); };

  bed.press("Root/box");
  EXPECT_EQ(UiSystem::Current().Pressed(), box);
  bed.release();
  // The pointer enters before it presses, and the release is reported before the click it
  // completes.
  EXPECT_EQ(events, (std::vector<std::string>{"over", "press", "release", "click"}));

  // Releasing elsewhere is no click.
  events.clear();
  bed.press("Root/box");
  // The move is queued and takes effect in the step that follows, so the step has to come before
  // the release.
  UiSystem::Current().QueuePointer(UiSystem::PointerKind::Move, {700, 1200});
  bed.step();
  bed.release();
  // There is no second "over" because the pointer never left the box after the first click. "out"
  // arrives after the release although the move came earlier: the pressed object keeps the hover
  // while it is held.
  EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "out"}));
}

TEST_F(InputTest, ASecondBindingReplacesTheFirst) {
  GameObject* box = Box("box", {0, 0, 0}, 100, 1);
  int first = 0, second = 0;
  EventListener::Get(box)->onClick = [&](GameObject*) { ++first; };
  // Get returns the listener already on the object instead of adding another, so this assignment
  // overwrites the first handler. Code that shares an object must expect that.
  EventListener::Get(box)->onClick = [&](GameObject*) { ++second; };
  bed.tap("Root/box");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(box->GetComponents<EventListener>().size(), 1u);
}

TEST_F(InputTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
  GameObject* box = Box("box", {0, 0, 0}, 100, 1);
  EventListener::Get(box)->onClick = [](GameObject*) { throw std::runtime_error("handler broke"); };
  bed.tap("Root/box");
  EXPECT_TRUE(bed.log().Contains("handler broke"));
  // A further frame after the throw must run normally.
  bed.step();
}

TEST_F(InputTest, SelectionTellsWhetherAWidgetWasPressed) {
  Box("box", {0, 0, 0}, 100, 1);
  // It fills the 720 by 1280 area, so a tap that misses the box lands on the root and not on
  // nothing.
  root->AddComponent<BoxCollider>()->size = {720, 1280, 0};  // the root itself takes taps
  bed.tap("Root/box");
  EXPECT_TRUE(UiSystem::Current().IsUISelected());
  bed.tapAt(UiSystem::Current().WorldToScreen({300, 500, 0}));
  EXPECT_EQ(UiSystem::Current().Selected(), root);
  // Something is selected, but the root does not count as a widget, so Selected and IsUISelected
  // differ here.
  EXPECT_FALSE(UiSystem::Current().IsUISelected());
}

TEST_F(InputTest, APressMovesTheSelection) {
  GameObject* a = Box("a", {-200, 0, 0}, 100, 1);
  GameObject* b = Box("b", {200, 0, 0}, 100, 1);
  std::vector<std::string> events;
  for (GameObject* object : {a, b}) {
    EventListener::Get(object)->onSelect = [&](GameObject* go, bool on) {
      events.push_back(go->Name() + (on ? "+" : "-"));
    };
  }
  bed.tap("Root/a");
  bed.tap("Root/a");  // already selected: nothing new
  bed.tap("Root/b");
  bed.tapAt({5, 5});  // nothing there: b loses the selection
  // The old object hears its loss before the new one hears its gain. A press on empty space clears
  // the selection, which gives the last "b-".
  EXPECT_EQ(events, (std::vector<std::string>{"a+", "a-", "b+", "b-"}));
  EXPECT_FALSE(UiSystem::Current().IsUISelected());
}

TEST_F(InputTest, PressPositionsReachEveryPressListenerInOrderUntilRemoved) {
  std::vector<std::string> heard;
  UiSystem& input = UiSystem::Current();
  const int first = input.AddPressListener([&](Vector2 pixels) {
    heard.push_back("first " + std::to_string(static_cast<int>(pixels.x)) + "," +
                    std::to_string(static_cast<int>(pixels.y)));
  });
  // Declared before the listener is added, because the lambda captures it by reference and reads
  // the id at the first press, after the assignment is done.
  int second = 0;
  second = input.AddPressListener([&](Vector2) {
    heard.push_back("second");
    input.RemovePressListener(second);  // a listener may take itself out while it runs
  });
  bed.tapAt({10, 20});
  EXPECT_EQ(heard, (std::vector<std::string>{"first 10,20", "second"}));
  bed.tapAt({30, 40});
  EXPECT_TRUE(input.RemovePressListener(first));
  // The id was used up by the call before, so removing it again reports false and does no more.
  EXPECT_FALSE(input.RemovePressListener(first));
  bed.tapAt({50, 60});
  // second is missing from the second tap because it removed itself during the first; the third
  // tap finds neither listener.
  EXPECT_EQ(heard, (std::vector<std::string>{"first 10,20", "second", "first 30,40"}));
}

TEST_F(InputTest, APressListenerThrowingAnythingLeavesThePressTheReleaseAndTheOtherListenersWhole) {
  GameObject* box = Box("box", {0, 0, 0}, 100, 1);
  int clicks = 0;
  EventListener::Get(box)->onClick = [&](GameObject*) { ++clicks; };
  int heard = 0;
  // An int is thrown because it does not derive from std::exception, which makes this stricter
  // than the runtime_error used for a click handler.
  UiSystem::Current().AddPressListener([](Vector2) { throw 42; });
  UiSystem::Current().AddPressListener([&](Vector2) { ++heard; });
  bed.tap("Root/box");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(heard, 1) << "the listener after the throwing one still hears the press";
  EXPECT_EQ(bed.log().CountAtLevel(LogLevel::Exception), 1);
  // The throw was caught and logged around the listener, so none of it reached the engine's own
  // count of escaped errors.
  EXPECT_EQ(bed.engine().EscapedErrorCount(), 0);
}

TEST_F(InputTest, ScreenPixelsMapToUnitsAroundTheCentre) {
  struct Case {
    int w, h;
    Vector2 units;
  };
  // The scale is the smaller of w / 720 and h / 1280, and the units are the pixels divided by it.
  // 1080x1920 gives 1.5 and so 720x1280. 720x1440 and 960x1280 both give 1, so the longer side
  // shows extra units and neither side falls below 720 or 1280.
  for (Case c : {Case{720, 1280, {720, 1280}}, Case{1080, 1920, {720, 1280}},
                 Case{720, 1440, {720, 1440}}, Case{960, 1280, {960, 1280}}}) {
    Application::SetScreenSize(c.w, c.h);
    EXPECT_EQ(UiRoot::CurrentScreenSize(), c.units) << c.w << "x" << c.h;
    // Pixel 0, 0 is the bottom left corner and the world origin is the centre: at 1080x1920 the
    // corner is at -360, -640.
    const Vector3 corner = UiSystem::Current().ScreenToWorld({0, 0});
    EXPECT_FLOAT_EQ(corner.x, -c.units.x / 2);
    EXPECT_FLOAT_EQ(corner.y, -c.units.y / 2);
  }
}

}  // namespace
}  // namespace engine::ui::testing
