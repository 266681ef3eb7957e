/*
 * Exercises the widgets one at a time: sliders, anchors, grids, labels, typewriters, sprites,
 * scroll views and input fields. Some results follow directly from a call, such as a label's size
 * after SetText or a grid after Reposition. Others need frames to run first, such as a slider
 * moving to its aim, an anchor placing its object or a list springing back. Where a test reads a
 * value without stepping the bed, it also pins down that the change is immediate.
 */
#include <limits>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Grid.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextCodes.h"
#include "engine/ui/Typewriter.h"
#include "engine/ui/UiServices.h"

namespace engine::ui::testing {
namespace {

using WidgetTest = UiFixture;

// An aim is dropped by setting AimValue to -1, which is how the test sees the snap. The frame
// counts fit a step of about 0.02: from 0.91 the value passes 0.93, 0.95, 0.97 and 0.99, and the
// fifth step goes beyond 1. An aim of 1.5 therefore ends at 1.0, since the value is held within
// the slider's range.
TEST_F(WidgetTest, SliderStepsTowardItsAimEachFrameAndSnaps) {
  struct Case {
    float start, aim;
    int frames;  // frames until it snaps
    float end;
  };
  for (Case c : {Case{0.5f, 0.55f, 3, 0.55f}, Case{0.5f, 0.45f, 3, 0.45f},
                 Case{0.91f, 1.5f, 5, 1.0f}, Case{0.0f, 0.01f, 1, 0.01f}}) {
    GameObject* object = GameObject::Create("bar", root->GetTransform());
    auto* slider = object->AddComponent<Slider>();
    slider->SetValue(c.start);
    slider->AimValue = c.aim;
    // Runs all frames but the last, so a slider that arrives too early is caught as well as one
    // that arrives late.
    for (int i = 0; i < c.frames - 1; ++i) {
      bed.step();
      EXPECT_GT(slider->AimValue, 0) << "snapped early, aim " << c.aim << " frame " << i;
    }
    bed.step();
    EXPECT_FLOAT_EQ(slider->Value(), c.end) << "aim " << c.aim;
    EXPECT_EQ(slider->AimValue, -1) << "aim " << c.aim;
    Destroy(object);
  }
}

TEST_F(WidgetTest, SliderAtItsAimOrWithNoAimStaysPut) {
  GameObject* object = GameObject::Create("bar", root->GetTransform());
  auto* slider = object->AddComponent<Slider>();
  slider->SetValue(0.3f);
  // Zero counts as no aim, so a slider cannot be sent down to empty this way and stays at 0.3.
  slider->AimValue = 0;
  bed.step(5);
  EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
  slider->SetValue(0.5f);
  slider->AimValue = 0.5f;
  bed.step(3);
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  EXPECT_FLOAT_EQ(slider->AimValue, 0.5f);  // equal: the target stays set
}

TEST_F(WidgetTest, SliderDrivesItsForeground) {
  GameObject* bar = GameObject::Create("fg", root->GetTransform());
  auto* fg = bar->AddComponent<Sprite>();
  fg->width = 200;
  auto* slider = bar->AddComponent<Slider>();
  slider->foreground = fg;
  slider->SetValue(0.25f);
  // A plain sprite is resized against its full width: 200 * 0.25 = 50. A Filled sprite gets its
  // fillAmount set instead. Both happen inside SetValue, with no frame in between.
  EXPECT_EQ(fg->width, 50);
  fg->type = Sprite::Type::Filled;
  slider->SetValue(0.75f);
  EXPECT_FLOAT_EQ(fg->fillAmount, 0.75f);
}

TEST_F(WidgetTest, AnchorsMoveInOnTallScreens) {
  struct Case {
    int w, h;
    float topInset, bottomInset;
  };
  // 1316 / 720 is the limit ratio itself in single precision; 1317 is the first height above.
  for (Case c : {Case{720, 1282, 0, 0}, Case{720, 1440, 55, 45}, Case{720, 1316, 0, 0},
                 Case{720, 1317, 55, 45}}) {
    // The anchors are created anew for each screen size, and the fixture sets the size back to 720
    // x 1280 before the next test.
    Application::SetScreenSize(c.w, c.h);
    GameObject* top = GameObject::Create("top", root->GetTransform());
    top->AddComponent<Anchor>()->side = Pivot::Top;
    GameObject* bottom = GameObject::Create("bottom", root->GetTransform());
    bottom->AddComponent<Anchor>()->side = Pivot::BottomLeft;
    GameObject* left = GameObject::Create("left", root->GetTransform());
    left->AddComponent<Anchor>()->side = Pivot::Left;
    bed.step();
    // Positions are measured from the centre of the root, so the edges are at plus and minus half
    // the screen. On tall screens a top anchor moves down by 55 and a bottom one up by 45, while
    // the x of a corner and the y of a side anchor are left alone.
    const Vector2 screen = UiRoot::CurrentScreenSize();
    EXPECT_FLOAT_EQ(top->GetTransform()->Position().y, screen.y / 2 - c.topInset) << c.h;
    EXPECT_FLOAT_EQ(bottom->GetTransform()->Position().y, -screen.y / 2 + c.bottomInset) << c.h;
    EXPECT_FLOAT_EQ(bottom->GetTransform()->Position().x, -screen.x / 2) << c.h;
    EXPECT_FLOAT_EQ(left->GetTransform()->Position().y, 0) << c.h;
    Destroy(top);
    Destroy(bottom);
    Destroy(left);
    bed.step();
  }
}

// The ratio is height over width: 1440 / 720 = 2.0 is tall, and a screen exactly at 1316 / 720 is
// not.
TEST_F(WidgetTest, TheTallScreenLimitIsExclusive) {
  EXPECT_FALSE(Anchor::IsTallScreen(1.78f));
  EXPECT_FALSE(Anchor::IsTallScreen(1.8277777f));
  EXPECT_TRUE(Anchor::IsTallScreen(2.0f));
}

TEST_F(WidgetTest, AnchorFollowsAContainerWidget) {
  GameObject* box = GameObject::Create("box", root->GetTransform());
  box->GetTransform()->SetLocalPosition({100, 100, 0});
  auto* frame = box->AddComponent<Widget>();
  frame->width = 200;
  frame->height = 100;
  GameObject* pin = GameObject::Create("pin", root->GetTransform());
  auto* anchor = pin->AddComponent<Anchor>();
  anchor->container = frame;
  anchor->side = Pivot::TopRight;
  anchor->pixelOffset = {-10, -5};
  bed.step();
  // The top right corner of the frame is (100 + 200 / 2, 100 + 100 / 2) = (200, 150), and the
  // offset of (-10, -5) brings the pin to (190, 145).
  EXPECT_EQ(pin->GetTransform()->Position(), (Vector3{190, 145, 0}));

  // A copy inside a moved container follows its own container, also when anchored only once.
  anchor->runOnlyOnce = true;
  GameObject* group = GameObject::Create("group", root->GetTransform());
  // Frame and pin go under one parent so that Instantiate copies both, and the copied anchor can
  // refer to the copied frame.
  box->GetTransform()->SetParent(group->GetTransform());
  pin->GetTransform()->SetParent(group->GetTransform());
  GameObject* copy = GameObject::Instantiate(*group, root->GetTransform());
  copy->GetTransform()->SetLocalPosition({0, -300, 0});
  bed.step();
  // 145 - 300 = -155. An anchor that still followed the first frame would put the copied pin at y
  // = 145.
  EXPECT_EQ(copy->GetTransform()->Find("pin")->Position(), (Vector3{190, -155, 0}));
  EXPECT_EQ(pin->GetTransform()->Position(), (Vector3{190, 145, 0}));
}

TEST_F(WidgetTest, GridRepositionsItsChildrenInSiblingOrder) {
  GameObject* object = GameObject::Create("grid", root->GetTransform());
  auto* grid = object->AddComponent<Grid>();
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  grid->maxPerLine = 2;
  std::vector<GameObject*> items;
  for (int i = 0; i < 5; ++i) {
    items.push_back(GameObject::Create("i" + std::to_string(i), object->GetTransform()));
  }
  // The sibling order is now 4, 0, 1, 2, 3. With 2 inactive, the cells go to 4, 0, 1 and 3, and
  // two per line puts 1 and 3 on the second row at y = -50.
  items[4]->GetTransform()->SetAsFirstSibling();
  items[2]->SetActive(false);  // inactive children take no cell
  grid->Reposition();
  auto at = [&](int i) { return items[static_cast<size_t>(i)]->GetTransform()->LocalPosition(); };
  EXPECT_EQ(at(4), (Vector3{0, 0, 0}));
  EXPECT_EQ(at(0), (Vector3{100, 0, 0}));
  EXPECT_EQ(at(1), (Vector3{0, -50, 0}));
  EXPECT_EQ(at(3), (Vector3{100, -50, 0}));

  // Vertical fills columns first: 4 and 0 share the first column, 1 and 3 the second. Here the
  // flag asks for the layout, and the grid clears it once the work is done.
  grid->arrangement = Grid::Arrangement::Vertical;
  grid->repositionNow = true;
  bed.step(2);
  EXPECT_FALSE(grid->repositionNow);
  EXPECT_EQ(at(0), (Vector3{0, -50, 0}));
  EXPECT_EQ(at(1), (Vector3{100, 0, 0}));
  EXPECT_EQ(at(3), (Vector3{100, -50, 0}));

  // A centred block of one row of four.
  grid->arrangement = Grid::Arrangement::Horizontal;
  // Zero means no limit, so all four cells share one row. Their origins span 3 * 100 = 300 units,
  // and centring shifts them to run from -150 to 150.
  grid->maxPerLine = 0;
  grid->pivot = Pivot::Center;
  grid->Reposition();
  EXPECT_EQ(at(4), (Vector3{-150, 0, 0}));
  EXPECT_EQ(at(3), (Vector3{150, 0, 0}));
}

// The block is centred by the cells in use and not by the line length: three cells span 200 units,
// from -100 to 100. Arithmetic on the limit itself, such as adding to it or multiplying it by the
// cell width, would overflow an int.
TEST_F(WidgetTest, GridWithTheLargestLineLengthLaysOutOneLine) {
  GameObject* object = GameObject::Create("grid", root->GetTransform());
  auto* grid = object->AddComponent<Grid>();
  grid->cellWidth = 100;
  grid->maxPerLine = std::numeric_limits<int>::max();  // "no limit", as a template may say
  grid->pivot = Pivot::Center;
  for (int i = 0; i < 3; ++i) GameObject::Create("i" + std::to_string(i), object->GetTransform());
  grid->Reposition();
  EXPECT_EQ(object->GetTransform()->GetChild(0)->LocalPosition(), (Vector3{-100, 0, 0}));
  EXPECT_EQ(object->GetTransform()->GetChild(2)->LocalPosition(), (Vector3{100, 0, 0}));
}

// Latin letters are half the font size wide, so a line of five needs 2,500,000,000 units, and
// three lines need 3,000,000,000 in height. Both exceed the int maximum of 2,147,483,647, and an
// unchecked conversion could give a negative size.
TEST_F(WidgetTest, AResizingLabelTooLargeForAnIntKeepsThePositiveLargestSize) {
  GameObject* object = GameObject::Create("huge", root->GetTransform());
  auto* label = object->AddComponent<Label>();
  label->overflow = Label::Overflow::ResizeFreely;
  label->fontSize = 1000000000;  // a template may say so
  label->SetText("abcde\nfghij\nklmno");
  EXPECT_EQ(label->width, std::numeric_limits<int>::max());
  EXPECT_EQ(label->height, std::numeric_limits<int>::max());
}

TEST_F(WidgetTest, TextUpdateActionRunsOnlyForANewNonEmptyText) {
  GameObject* object = GameObject::Create("label", root->GetTransform());
  auto* label = object->AddComponent<Label>();
  int runs = 0;
  label->TextUpdateAction = [&] { ++runs; };
  struct Step {
    const char* text;
    int runsAfter;
  };
  // The action compares with the text just before: "first" runs again at the end because "second"
  // came between. Setting an empty text does change the label but does not run the action.
  for (Step s : {Step{"first", 1}, Step{"first", 1}, Step{"", 1}, Step{"", 1}, Step{"second", 2},
                 Step{"first", 3}}) {
    label->SetText(s.text);
    EXPECT_EQ(runs, s.runsAfter) << "after \"" << s.text << "\"";
  }
  // A callback may replace itself while it runs.
  label->TextUpdateAction = [&] {
    ++runs;
    label->TextUpdateAction = [&] { runs += 10; };
  };
  label->SetText("fourth");
  label->SetText("fifth");
  EXPECT_EQ(runs, 14);
  // The source gets a working callback again before it is copied, so a copy that had taken it
  // along would raise the count to 4.
  label->TextUpdateAction = [&] { ++runs; };
  runs = 3;
  // A copy keeps the text but not the callback.
  GameObject* copy = GameObject::Instantiate(*object, root->GetTransform());
  copy->GetComponent<Label>()->SetText("third");
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(copy->GetComponent<Label>()->Text(), "third");
}

TEST_F(WidgetTest, TextCodesAreKeptButNotShownOrCounted) {
  struct Case {
    const char* text;
    const char* shown;
    size_t visible;
  };
  // Lengths are in characters, not bytes: 金币+5 counts 4, although each of the two Chinese
  // characters takes three bytes in UTF-8. A bracket that is no valid code, through wrong digits
  // or a missing end, is ordinary text and is both shown and counted.
  for (Case c : {Case{"[ff0000]red[-] text", "red text", 8}, Case{"[u]under[/u]", "under", 5},
                 Case{"[zz0000]no", "[zz0000]no", 10}, Case{"金币[00ff00]+5[-]", "金币+5", 4},
                 Case{"[ff00", "[ff00", 5}}) {
    EXPECT_EQ(TextCodes::Strip(c.text), c.shown) << c.text;
    EXPECT_EQ(TextCodes::VisibleLength(c.text), c.visible) << c.text;
  }
  // Codes do not use up the count. Those before the last visible character are kept, and a code
  // that directly follows the whole prefix is taken along, so the colour is closed after "ab".
  EXPECT_EQ(TextCodes::VisiblePrefix("[ff0000]ab[-]c", 1), "[ff0000]a");
  EXPECT_EQ(TextCodes::VisiblePrefix("[ff0000]ab[-]c", 2), "[ff0000]ab[-]");
  EXPECT_EQ(TextCodes::VisiblePrefix("金币", 1), "金");

  GameObject* object = GameObject::Create("label", root->GetTransform());
  auto* label = object->AddComponent<Label>();
  label->fontSize = 20;
  label->overflow = Label::Overflow::ResizeFreely;
  label->SetText("[ff0000]ab[-]金");
  // At font size 20 that is 10 + 10 + 20 = 40; the codes add no width.
  EXPECT_EQ(label->width, 40);  // two halves and one whole
  EXPECT_EQ(label->height, 20);
}

TEST_F(WidgetTest, TypewriterTypesTheTextOut) {
  GameObject* object = GameObject::Create("desc", root->GetTransform());
  auto* label = object->AddComponent<Label>();
  label->SetText("[ff0000]abcd[-]");
  auto* typer = object->AddComponent<Typewriter>();
  typer->charsPerSecond = 8;
  bool finished = false;
  typer->onFinished = [&] { finished = true; };
  bed.step();  // starts: nothing shown yet
  EXPECT_EQ(label->ShownText(), "");
  // 8 characters per second for 0.25 s gives two. All four letters need 0.5 s, so the next run
  // goes past the end and the label holds its full text, codes included.
  bed.run(0.25f);
  EXPECT_EQ(label->ShownText(), "ab");
  bed.run(0.5f);
  EXPECT_TRUE(finished);
  EXPECT_EQ(label->Text(), "[ff0000]abcd[-]");

  label->SetText("xyz");
  // Takes the label's present text as the one to type and empties the label. Until Finish or the
  // last character, Text() therefore returns the typed part and not the whole.
  typer->ResetToBeginning();
  EXPECT_EQ(label->Text(), "");
  typer->Finish();
  EXPECT_EQ(label->Text(), "xyz");
}

TEST_F(WidgetTest, ATypewriterFasterThanAnyCountShowsTheWholeTextAtOnce) {
  GameObject* object = GameObject::Create("desc", root->GetTransform());
  auto* label = object->AddComponent<Label>();
  label->SetText("hello");
  auto* typer = object->AddComponent<Typewriter>();
  // Speed times elapsed time is far beyond any integer type, so the count must be limited to the
  // text length before it is converted.
  typer->charsPerSecond = std::numeric_limits<float>::max();  // "instantly", as a template may say
  bool finished = false;
  typer->onFinished = [&] { finished = true; };
  bed.step(3);
  EXPECT_TRUE(finished);
  EXPECT_EQ(label->Text(), "hello");
}

TEST_F(WidgetTest, SpritesAndTexturesTakeTheirAssetSizeWhenPixelPerfect) {
  // The lookups are static and stay set after the test, which works because the lambdas capture
  // nothing from it. An empty optional stands for an asset that is not known.
  UiServices::SetSpriteSizeLookup([](const std::string& atlas, const std::string& name)
                                      -> std::optional<Vector2> {
    if (atlas == "main_atlas" && name == "c26") return Vector2{64, 90};
    return std::nullopt;
  });
  UiServices::SetTextureSizeLookup([](const std::string& name) -> std::optional<Vector2> {
    if (name == "bg_texpkg") return Vector2{720, 1280};
    return std::nullopt;
  });
  GameObject* object = GameObject::Create("card", root->GetTransform());
  object->GetTransform()->SetLocalPosition({10.4f, -3.6f, 0});
  auto* sprite = object->AddComponent<Sprite>();
  sprite->atlas = "main_atlas";
  sprite->spriteName = "c26";
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width, 64);
  EXPECT_EQ(sprite->height, 90);
  // The position is rounded to whole units as well: 10.4 becomes 10 and -3.6 becomes -4.
  EXPECT_EQ(object->GetTransform()->LocalPosition(), (Vector3{10, -4, 0}));

  sprite->spriteName = "missing";  // an unknown sprite keeps its size
  sprite->width = 5;
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width, 5);

  GameObject* picture = GameObject::Create("bg", root->GetTransform());
  auto* texture = picture->AddComponent<Texture>();
  texture->mainTexture = "bg_texpkg";
  texture->MakePixelPerfect();
  EXPECT_EQ(texture->height, 1280);
}

TEST_F(WidgetTest, AlphaIsInheritedThroughPanels) {
  root->GetComponent<Panel>()->alpha = 0.5f;
  GameObject* inner = GameObject::Create("inner", root->GetTransform());
  inner->AddComponent<Panel>()->alpha = 0.5f;
  GameObject* leaf = GameObject::Create("leaf", inner->GetTransform());
  auto* widget = leaf->AddComponent<Widget>();
  widget->SetAlpha(0.8f);
  // Each panel on the way up multiplies in: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(widget->FinalAlpha(), 0.2f);
}

TEST_F(WidgetTest, ScrollViewMovesContentAndKeepsItsWindow) {
  GameObject* view = GameObject::Create("view", root->GetTransform());
  auto* panel = view->AddComponent<Panel>();
  panel->clipping = true;
  panel->clipSize = {200, 200};
  auto* scroll = view->AddComponent<ScrollView>();
  GameObject* item = Box("item", {0, -150, 0}, 50, 1, view);
  // The window reaches from -100 to 100, and the item covers -175 to -125. Input is refused
  // outside the clipping window even though the collider is there.
  EXPECT_FALSE(InputDriver::Reaches(*item));  // below the window
  // Panel and content sit on the same object, so moving it would carry the window along. The
  // window has to be shifted back by the same amount for the item, now at y = 0, to come into
  // view. The x part of 30 is ignored.
  scroll->Scroll({30, 150});
  EXPECT_EQ(view->GetTransform()->LocalPosition(), (Vector3{0, 150, 0}));  // vertical only
  EXPECT_TRUE(InputDriver::Reaches(*item));
  scroll->ResetPosition();
  EXPECT_EQ(view->GetTransform()->LocalPosition(), (Vector3{0, 0, 0}));
}

TEST_F(WidgetTest, AListScrollsWithinItsContentSpringsBackAndScrollsFromItsButtons) {
  // A window of 200 units over a column of five 100-unit buttons, the first at its top.
  GameObject* view = GameObject::Create("view", root->GetTransform());
  auto* panel = view->AddComponent<Panel>();
  panel->depth = 1;
  panel->clipping = true;
  panel->clipSize = {200, 200};
  auto* scroll = view->AddComponent<ScrollView>();
  std::vector<GameObject*> rows;
  for (int i = 0; i < 5; ++i) {
    // The rows are centred at 50, -50, -150, -250 and -350, so the first one's upper edge is at
    // 100, the top of the window.
    rows.push_back(Box("row" + std::to_string(i), {0, 50.0f - 100.0f * static_cast<float>(i), 0}, 100, 1, view));
    rows.back()->AddComponent<Button>();
  }
  Vector2 low, high;
  ASSERT_TRUE(scroll->OffsetLimits(low, high));
  EXPECT_FLOAT_EQ(high.y, 0);     // the top row at the window's top: no further up
  // These limits run against the view's own position: a low of -300 belongs to the view standing
  // at y = 300, as the bottom check below shows.
  EXPECT_FLOAT_EQ(low.y, -300);   // 500 units of rows in a 200-unit window

  // A drag past the end moves less than the finger, and the list springs back when let go.
  scroll->OnPointerDragStart();
  scroll->DragBy({0, -100});  // pulls the top down, past the start
  EXPECT_GT(view->GetTransform()->LocalPosition().y, -100);
  EXPECT_LT(view->GetTransform()->LocalPosition().y, 0);
  scroll->OnPointerDragEnd();
  bed.run(1);
  EXPECT_NEAR(view->GetTransform()->LocalPosition().y, 0, 0.01);
  EXPECT_NEAR(panel->clipOffset.y, 0, 0.01);
  scroll->OnPointerDragStart();
  scroll->DragBy({0, 1000});  // far past the bottom
  scroll->OnPointerDragEnd();
  bed.run(1);
  // The rows are 500 units high and the window 200, so 300 is as far as the list can rest, however
  // far it was dragged.
  EXPECT_NEAR(view->GetTransform()->LocalPosition().y, 300, 0.01) << "the last row rests at the window's bottom";

  // A finger that presses a row's button and moves past the drag threshold scrolls the list and
  // clicks nothing.
  scroll->ResetPosition();
  int clicks = 0;
  for (GameObject* row : rows) EventListener::Get(row)->onClick = [&clicks](GameObject*) { ++clicks; };
  // Row 0 to row 1 is a pull down by 100 from the start, which is out of bounds. The way back up
  // by 100 stays within the limit of 300 and is kept.
  bed.drag("Root/view/row0", "Root/view/row1");
  bed.run(1);
  EXPECT_NEAR(view->GetTransform()->LocalPosition().y, 0, 0.01) << "pulled down at the start: it springs back";
  bed.drag("Root/view/row1", "Root/view/row0");
  bed.run(1);
  EXPECT_NEAR(view->GetTransform()->LocalPosition().y, 100, 0.01) << "one row on, and it stays there";
  EXPECT_EQ(clicks, 0);
  scroll->ResetPosition();
  // Driven by hand because bed.drag would finish the gesture, and the drag target has to be read
  // while the finger is still down.
  InputDriver driver([this] { bed.step(); });
  ASSERT_TRUE(driver.Press(rows[1]));
  UiSystem& ui = UiSystem::Current();
  // Taken once before the moves: the row travels with the list, so asking for its point again
  // would chase the finger's own movement.
  const Vector2 start = InputDriver::ScreenPointOf(*rows[1]);
  for (int i = 1; i <= 4; ++i) {
    ui.QueuePointer(UiSystem::PointerKind::Move, start + Vector2{0, 20.0f * static_cast<float>(i)});
    bed.step();
  }
  EXPECT_EQ(ui.DragTarget(), view) << "the press on the button became the list's drag";
  driver.Release();
  EXPECT_GT(view->GetTransform()->LocalPosition().y, 10) << "moved up with the finger";
  EXPECT_EQ(clicks, 0);
  // Lets the list come to rest, so that the tap does not meet a moving row.
  bed.run(1);
  bed.tap("Root/view/row1");
  EXPECT_EQ(clicks, 1) << "a tap without a move still clicks";
}

TEST_F(WidgetTest, InputFieldKeepsACleanLimitedValue) {
  GameObject* object = GameObject::Create("Input", root->GetTransform());
  auto* shown = object->AddComponent<Label>();
  auto* input = object->AddComponent<InputField>();
  input->defaultText = "subject";
  input->characterLimit = 4;
  std::vector<std::string> changes;
  input->onChange = [&](const std::string& v) { changes.push_back(v); };
  // The carriage return and the control character are dropped, which leaves "ab".
  input->SetValue("a\rb\x01");
  EXPECT_EQ(input->Value(), "ab");
  // Two places are left under the limit of 4, so 你好 fits and 吗 is cut. The limit counts
  // characters, as the value is 8 bytes long in UTF-8.
  input->Insert("你好吗");
  EXPECT_EQ(input->Value(), "ab你好");
  EXPECT_EQ(shown->Text(), "ab你好");
  EXPECT_EQ(bed.text("Root/Input"), "ab你好");
  input->SetValue("");
  // An empty value shows the default text in the label, but Value() stays empty and onChange is
  // given "", not "subject".
  EXPECT_EQ(shown->Text(), "subject");
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "ab你好", ""}));
}

TEST_F(WidgetTest, AnInputsLimitCountsTheCharactersOfColourCodesToo) {
  GameObject* object = GameObject::Create("Typed", root->GetTransform());
  object->AddComponent<Label>();
  auto* input = object->AddComponent<InputField>();
  input->characterLimit = 4;
  input->SetValue("[ff0000]abcd");  // four letters to show, twelve characters typed
  // The cut is made on the raw text and may split a code: the first four characters are "[ff0". In
  // the next value the code's three characters and 好 make exactly four, so nothing is lost.
  EXPECT_EQ(input->Value(), "[ff0");
  input->SetValue("[u]好");
  EXPECT_EQ(input->Value(), "[u]好");
}

}  // namespace
}  // namespace engine::ui::testing
