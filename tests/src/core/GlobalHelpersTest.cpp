// The helpers of the global function table that no flow of the game calls: the blocking HTTP
// read, a widget's rectangle and the world-to-interface placement; and the balance tables.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackServer.h"
#include "core/Config.h"
#include "core/GameCamera.h"
#include "core/GlobalFunction.h"
#include "core/GlobalScripts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestBed.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector3;
using services_test::HttpSeen;
using services_test::HttpTestServer;

// Runs one table through httpRequest against a loopback server whose handler picks the reply from
// the request target. An empty body in the table stands for failure: the call must then answer an
// empty string and log one error that names the path, while a success must log none. The good page
// holds a non-ASCII letter, so its bytes have to come through unchanged.
TEST(GlobalFunctionHttp, AnswersTheBodyOrLogsTheFailureAndAnswersNothing) {
  HttpTestServer server([](const HttpSeen& request) {
    if (request.target == "/hello") return HttpTestServer::Response(200, "héllo");
    if (request.target == "/held") return std::string();  // never answers
    return HttpTestServer::Response(404, "no such page");
  });
  int closedPort = 0;
  {
    // The server lives just for this block, which leaves a port number that nobody listens on once
    // the requests start.
    services_test::LoopbackServer gone;
    closedPort = gone.Port();
  }
  struct Case {
    const char* what;
    std::string path;
    int timeOut;
    std::string body;
  };
  const Case cases[] = {
      {"a page", server.Url("/hello"), 2000, "héllo"},
      {"an error status", server.Url("/missing"), 2000, ""},
      {"no answer within the time", server.Url("/held"), 150, ""},
      {"no time at all", server.Url("/held"), 0, ""},
      {"nobody listening", "http://127.0.0.1:" + std::to_string(closedPort) + "/", 2000, ""},
      {"another scheme", "file:///etc/hostname", 2000, ""},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so the error count below starts from zero and an earlier failure
    // cannot satisfy a later case.
    engine::LogCapture log;
    EXPECT_EQ(GlobalFunction::httpRequest(c.path, c.timeOut), c.body) << c.what;
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Error), c.body.empty() ? 1 : 0) << c.what;
    if (c.body.empty()) {
      EXPECT_TRUE(log.Contains("GlobalFunction httpRequest " + c.path + " failed")) << c.what;
    }
  }
}

// Hangs a new object with a widget under parent. The position is local, so it counts in the
// parent's space. The widget is returned so that a test can still scale, hide or disable it.
engine::ui::Widget* AddWidget(GameObject* parent, const std::string& name, Vector3 position, int width, int height,
                              engine::ui::Pivot pivot) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetParent(parent->GetTransform(), false);
  go->GetTransform()->SetLocalPosition(position);
  auto* widget = go->AddComponent<engine::ui::Widget>();
  widget->width = width;
  widget->height = height;
  widget->pivot = pivot;
  return widget;
}

TEST(GlobalFunctionWidgets, AWidgetsRectangleIsItsOwnThenThePanelsClipThenWhatIsBelow) {
  engine::testing::TestBed bed;
  using engine::ui::Pivot;
  // A marker that no case computes: a call that leaves the rectangle alone shows up as four
  // sevens, which tells it apart from one that writes zeros.
  const Rect untouched{7, 7, 7, 7};
  GameObject* root = GameObject::Create("root");
  // This offset must not appear in the results; world coordinates would come out 500 too large.
  root->GetTransform()->SetLocalPosition({500, 500, 0});

  // A widget on the object: its rectangle in the parent's space (position and scale applied).
  engine::ui::Widget* own = AddWidget(root, "own", {10, 20, 0}, 100, 40, Pivot::BottomLeft);
  // The size scales while the bottom-left pivot stays put: 100 x 40 at (10, 20) becomes 200 x 80
  // at (10, 20).
  own->GetTransform()->SetLocalScale({2, 2, 1});
  // A clipping panel, one that does not clip, and the widgets below a panel's object.
  GameObject* clipped = GameObject::Create("clipped");
  clipped->GetTransform()->SetParent(root->GetTransform(), false);
  auto* clip = clipped->AddComponent<engine::ui::Panel>();
  clip->clipping = true;
  // The rectangle starts at the centre minus half the size: 5 - 50 = -45 and 6 - 30 = -24.
  clip->clipCenter = {5, 6};
  clip->clipSize = {100, 60};
  GameObject* open = GameObject::Create("open");
  open->GetTransform()->SetParent(root->GetTransform(), false);
  // Position and scale of the panel's own object stay out of the result, since the widgets below
  // are measured in its local space.
  open->GetTransform()->SetLocalPosition({300, 300, 0});
  open->GetTransform()->SetLocalScale({3, 3, 1});
  open->AddComponent<engine::ui::Panel>();
  AddWidget(open, "a", {0, 0, 0}, 20, 20, Pivot::Center);
  GameObject* holder = GameObject::Create("holder");
  holder->GetTransform()->SetParent(open->GetTransform(), false);
  holder->GetTransform()->SetLocalPosition({20, 30, 0});
  // With the holder's offset this covers (30, 40) to (40, 50). Joined with "a", which covers -10
  // to 10 both ways, the bounds run from (-10, -10) to (40, 50), so 50 wide and 60 high.
  AddWidget(holder, "b", {10, 10, 0}, 10, 10, Pivot::BottomLeft);
  // Inactive objects and disabled widgets are left out; counting either would stretch the bounds
  // out to about 900.
  AddWidget(open, "hidden", {900, 900, 0}, 10, 10, Pivot::Center)->GetGameObject()->SetActive(false);
  AddWidget(open, "off", {-900, -900, 0}, 10, 10, Pivot::Center)->SetEnabled(false);
  GameObject* empty = GameObject::Create("empty");

  struct Case {
    const char* what;
    GameObject* object;
    // When true, the panel on the object is passed over and the widgets below are measured; when
    // false, a panel that does not clip leaves the rectangle alone.
    bool noUsePanel;
    Rect rect;
  };
  const Case cases[] = {
      {"its own widget", own->GetGameObject(), false, {10, 20, 200, 80}},
      {"a clipping panel", clipped, false, {-45, -24, 100, 60}},
      {"a panel that does not clip", open, false, untouched},
      {"the active widgets below, in its own space", open, true, {-10, -10, 50, 60}},
      {"nothing below", empty, false, {0, 0, 0, 0}},
      {"no object", nullptr, false, untouched},
  };
  for (const Case& c : cases) {
    Rect rect = untouched;
    GlobalFunction::GetWidgetInfo(c.object, rect, c.noUsePanel);
    EXPECT_NEAR(rect.x, c.rect.x, 1e-3) << c.what;
    EXPECT_NEAR(rect.y, c.rect.y, 1e-3) << c.what;
    EXPECT_NEAR(rect.width, c.rect.width, 1e-3) << c.what;
    EXPECT_NEAR(rect.height, c.rect.height, 1e-3) << c.what;
  }
}

// The call projects the target through the world camera and writes the label's local position,
// measured from the middle of the interface. Without a camera or a target the label stays where it
// is, and a null label is accepted.
TEST(GlobalFunctionWidgets, AWorldObjectIsPlacedWhereTheWorldCameraShowsIt) {
  engine::testing::TestBed bed;
  GlobalScripts::Forget();
  GlobalScripts::ScreenWidth();  // the first use sets the caches up (no UI root: 0)
  GlobalScripts::SetScreenWidth(720);
  GlobalScripts::SetScreenHeight(1280);
  GameObject* target = GameObject::Create("target");
  GameObject* label = GameObject::Create("label");
  label->GetTransform()->SetLocalPosition({1, 1, 1});
  target->GetTransform()->SetPosition({1, 2, 0});

  // No world camera yet: nothing moves.
  GlobalFunction::WorldObjPositionToScreenObjPosition(target, label);
  EXPECT_EQ(label->GetTransform()->LocalPosition(), (Vector3{1, 1, 1}));

  GameObject* root = GameObject::Create("CameraRoot");
  GameObject* eye = GameObject::Create("MainCamera");
  eye->GetTransform()->SetParent(root->GetTransform(), false);
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = 90;
  // Half of the 90 degree angle has tangent 1, so at depth 4 the view reaches 4 up and down, and
  // with aspect 0.5 it reaches 2 to either side.
  camera->SetAspect(0.5f);
  eye->AddComponent<GameCamera>();
  ASSERT_NE(GameCamera::Instance.Get(), nullptr);
  eye->GetTransform()->SetPosition({0, 0, -4});
  // 4 in front: the view is 8 high and 4 wide there, so (1, 2) is three quarters right and up.
  GlobalFunction::WorldObjPositionToScreenObjPosition(target, label);
  const Vector3 placed = label->GetTransform()->LocalPosition();
  // Subtracting half the screen puts the origin in its middle: x is 540 - 360 = 180 and y is 960 -
  // 640 = 320.
  EXPECT_FLOAT_EQ(placed.x, 0.75f * 720 - 360);
  EXPECT_FLOAT_EQ(placed.y, 0.75f * 1280 - 640);
  EXPECT_EQ(placed.z, 0);

  // Moved away from the placed spot, so that a write by the call without a target would show.
  label->GetTransform()->SetLocalPosition({1, 1, 1});
  GlobalFunction::WorldObjPositionToScreenObjPosition(nullptr, label);
  GlobalFunction::WorldObjPositionToScreenObjPosition(target, nullptr);
  EXPECT_EQ(label->GetTransform()->LocalPosition(), (Vector3{1, 1, 1}));
  GlobalScripts::Forget();
}

// Pins the table sizes, so a row lost or added by accident fails here; the minimum and maximum
// tables must both stay 13 long.
TEST(Config, HoldsItsTablesWithTheirSizesAndTheTwoValuesItKeeps) {
  EXPECT_EQ(Config::XiLianMaxValues.size(), 13u);
  EXPECT_EQ(Config::XiLianMinValues.size(), 13u);
  EXPECT_EQ(Config::FenjieGetItemNum.size(), 6u);
  EXPECT_EQ(Config::PointAddAtt.size(), 5u);
  EXPECT_EQ(Config::IronID, 1000);
  EXPECT_EQ(Config::XiLianRandomColor, (engine::Color{1, 0, 1, 1}));
}

}  // namespace
