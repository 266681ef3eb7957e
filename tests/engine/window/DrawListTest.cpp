/*
 * Builds small UI scenes and checks the flat list of draw items collected from them: what is
 * listed, in which order, where on the screen, and with which art, name and colour. A test adds
 * objects under the fixture's root, collects the list, then often changes the scene and collects
 * again. Nothing is rendered, so positions are plain numbers, with the root's origin at the middle
 * of the screen, pixel (360, 640) at the default size. Only tests that depend on input or time
 * advance the engine between collections.
 */
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/DrawList.h"

namespace engine::window::testing {
namespace {

// Adds helpers that read the scene afresh on each call, so a change made between two calls shows
// in the second without any cached list to clear.
class DrawListTest : public WindowFixture {
 protected:
  std::vector<DrawItem> Items(int w = 720, int h = 1280) { return CollectDrawList(bed.engine(), w, h); }

  // Reduces each path to its last part, in draw order. A path without a slash is kept whole,
  // because rfind gives npos and npos + 1 wraps to 0.
  std::vector<std::string> Names(int w = 720, int h = 1280) {
    std::vector<std::string> names;
    for (const DrawItem& item : Items(w, h)) {
      const std::string path = item.Path();
      names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
  }

  // Returns the first item whose path ends in the name, or null. The match is on characters, not
  // path parts, so "side" would also find "inside". The pointer leads into the caller's vector,
  // which must outlive it; passing a temporary list would leave it dangling.
  const DrawItem* Find(const std::vector<DrawItem>& items, const std::string& name) {
    for (const DrawItem& item : items) {
      const std::string path = item.Path();
      // The length test comes first, since the unsigned subtraction would wrap for a path shorter
      // than the name.
      if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) {
        return &item;
      }
    }
    return nullptr;
  }
};

// The numbers pull against each other so that each key has to win over the next: inFront comes
// last through its panel's sorting order despite widget depth -10, and inHigh follows "a" through
// panel depth 5 although its own depth is 0 against 3.
TEST_F(DrawListTest, OrderIsPanelSortingOrderThenPanelDepthThenWidgetDepthThenHierarchy) {
  GameObject* high = GameObject::Create("high", root->GetTransform());
  high->AddComponent<ui::Panel>()->depth = 5;
  GameObject* front = GameObject::Create("front", root->GetTransform());
  front->AddComponent<ui::Panel>()->sortingOrder = 1;
  AddSprite("a", {}, 10, 10, 3);
  AddSprite("b", {}, 10, 10, 1);
  AddSprite("c", {}, 10, 10, 1);  // same depth as b: later in the hierarchy, drawn later
  AddSprite("inHigh", {}, 10, 10, 0, high);
  AddSprite("inFront", {}, 10, 10, -10, front);
  EXPECT_EQ(Names(), (std::vector<std::string>{"b", "c", "a", "inHigh", "inFront"}));
}

TEST_F(DrawListTest, AlphaMultipliesThePanelsAndWhatShowsNothingIsLeftOut) {
  GameObject* faded = GameObject::Create("faded", root->GetTransform());
  faded->AddComponent<ui::Panel>()->alpha = 0.5f;
  ui::Sprite* half = AddSprite("half", {}, 10, 10, 0, faded);
  half->color = {1, 0, 0, 0.5f};
  // From here on, each sprite or label has one reason to be dropped: no alpha, no width, an
  // inactive object, a disabled widget, a panel with no alpha, no text, or nothing filled. Just
  // "half" remains.
  AddSprite("clear", {}, 10, 10, 0)->color.a = 0;
  AddSprite("flat", {}, 0, 10, 0);
  AddSprite("hidden", {}, 10, 10, 0)->GetGameObject()->SetActive(false);
  AddSprite("off", {}, 10, 10, 0)->SetEnabled(false);
  GameObject* gone = GameObject::Create("gone", root->GetTransform());
  gone->AddComponent<ui::Panel>()->alpha = 0;
  AddSprite("underGone", {}, 10, 10, 0, gone);
  AddLabel("empty", "", {}, 0);
  ui::Sprite* none = AddSprite("emptyFill", {}, 10, 10, 0);
  none->spriteName = "bar";
  none->type = ui::Sprite::Type::Filled;
  none->fillAmount = 0;

  const auto items = Items();
  ASSERT_EQ(items.size(), 1u);
  // Panel alpha 0.5 times sprite alpha 0.5. Red stays 1, so the colour is not multiplied by the
  // alpha.
  EXPECT_FLOAT_EQ(items[0].color.a, 0.25f);
  EXPECT_FLOAT_EQ(items[0].color.r, 1);
}

// The scale is the smaller of w / 720 and h / 1280, and the root's origin stays centred. At
// 1280x1280 that is min(1.78, 1) = 1, so the box centre lands at 640 + 100 = 740 across and 640 -
// 200 = 440 down, which puts the left edge at 690 and the top at 415.
TEST_F(DrawListTest, TheUiRootMapsUnitsToPixelsKeepingThePortraitDesignInView) {
  AddSprite("box", {100, 200, 0}, 100, 50, 0);
  struct Case {
    int w, h;
    Vector2 topLeft, bottomRight;
  };
  const Case cases[] = {
      {720, 1280, {410, 415}, {510, 465}},    // the design: one unit a pixel, y down from the top
      {360, 640, {205, 207.5f}, {255, 232.5f}},  // half the size: half a pixel a unit
      {1280, 1280, {690, 415}, {790, 465}},      // wider: the design height fits, centred
      {720, 1440, {410, 495}, {510, 545}},    // taller: the width fits, more height shows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // The screen and the collected list are given the same size, so both work from one set of
    // dimensions.
    Application::SetScreenSize(c.w, c.h);
    const auto items = Items(c.w, c.h);
    ASSERT_EQ(items.size(), 1u);
    const PixelRect box = items[0].Bounds();
    EXPECT_NEAR(box.x, c.topLeft.x, 0.01f);
    EXPECT_NEAR(box.y, c.topLeft.y, 0.01f);
    EXPECT_NEAR(box.x + box.w, c.bottomRight.x, 0.01f);
    EXPECT_NEAR(box.y + box.h, c.bottomRight.y, 0.01f);
  }
}

TEST_F(DrawListTest, ClippingPanelsCutTheirContentAndNestedClipsIntersect) {
  GameObject* view = GameObject::Create("view", root->GetTransform());
  auto* panel = view->AddComponent<ui::Panel>();
  panel->clipping = true;
  panel->clipSize = {200, 100};
  GameObject* inner = GameObject::Create("inner", view->GetTransform());
  auto* innerPanel = inner->AddComponent<ui::Panel>();
  innerPanel->clipping = true;
  innerPanel->clipCenter = {100, 0};
  innerPanel->clipSize = {100, 400};
  AddSprite("inside", {}, 50, 50, 0, view);
  // Spans units 275 to 325 upwards while the clip ends at 50, so it is left out altogether rather
  // than listed with an empty clip.
  AddSprite("outside", {0, 300, 0}, 50, 50, 0, view);
  AddSprite("both", {}, 300, 300, 0, inner);

  const auto items = Items();
  ASSERT_EQ(items.size(), 2u);
  const DrawItem* inside = Find(items, "inside");
  ASSERT_NE(inside, nullptr);
  ASSERT_TRUE(inside->clipped);
  // The clip is in pixels: 360 - 200 / 2 = 260 across and 640 - 100 / 2 = 590 down.
  EXPECT_FLOAT_EQ(inside->clip.x, 260);
  EXPECT_FLOAT_EQ(inside->clip.w, 200);
  EXPECT_FLOAT_EQ(inside->clip.y, 590);
  EXPECT_FLOAT_EQ(inside->clip.h, 100);
  const DrawItem* both = Find(items, "both");
  ASSERT_NE(both, nullptr);
  EXPECT_FLOAT_EQ(both->clip.x, 410);  // the inner clip starts at unit 50
  EXPECT_FLOAT_EQ(both->clip.w, 50);   // and the outer one ends at unit 100
  EXPECT_FLOAT_EQ(both->clip.h, 100);
}

// Depths 0 to 6 fix the draw order, which lets the checks below address the items by index.
TEST_F(DrawListTest, EachWidgetKindGetsItsArtAndName) {
  ui::Sprite* icon = AddSprite("icon", {}, 64, 64, 0);
  icon->atlas = "ui_icon";
  icon->spriteName = "gold";
  ui::Sprite* frame = AddSprite("frame", {}, 64, 64, 1);
  frame->spriteName = "c2";
  frame->type = ui::Sprite::Type::Sliced;
  ui::Sprite* bar = AddSprite("bar", {}, 64, 64, 2);
  bar->spriteName = "hp";
  bar->type = ui::Sprite::Type::Filled;
  bar->fillAmount = 0.25f;
  ui::Sprite* button = AddSprite("button", {}, 64, 64, 3);
  button->spriteName = "c1";
  button->GetGameObject()->AddComponent<ui::Button>();
  AddSprite("plain", {}, 64, 64, 4)->color = {0.2f, 0.3f, 0.4f, 1};
  GameObject* picture = GameObject::Create("picture", root->GetTransform());
  auto* texture = picture->AddComponent<ui::Texture>();
  texture->mainTexture = "main_bg_texpkg";
  texture->depth = 5;
  ui::Label* label = AddLabel("label", "[ff0000]金币[-] 100", {}, 6);
  label->effectStyle = ui::Label::Effect::Outline;

  const auto items = Items();
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(items[0].kind, DrawItem::Kind::Art);
  EXPECT_EQ(items[0].art, ArtKind::Icon);
  // Atlas and sprite name are joined with a colon; a sprite with an atlas is thus told apart from
  // one of the same name elsewhere.
  EXPECT_EQ(items[0].name, "ui_icon:gold");
  EXPECT_EQ(items[1].kind, DrawItem::Kind::Sliced);
  EXPECT_EQ(items[1].art, ArtKind::Frame);
  EXPECT_EQ(items[2].art, ArtKind::Bar);
  EXPECT_FLOAT_EQ(items[2].fill, 0.25f);
  EXPECT_EQ(items[3].art, ArtKind::Frame);  // a button's simple sprite is a panel too
  EXPECT_EQ(items[4].art, ArtKind::Plain);  // a coloured block, as templates mean it
  EXPECT_EQ(items[5].art, ArtKind::Picture);
  EXPECT_EQ(items[5].name, "main_bg_texpkg");
  EXPECT_EQ(items[6].kind, DrawItem::Kind::Text);
  // The colour codes are still in the text here; splitting them into runs is left to
  // Canvas::ParseText.
  EXPECT_EQ(items[6].text.text, "[ff0000]金币[-] 100");
  EXPECT_EQ(items[6].text.effect, ui::Label::Effect::Outline);
}

TEST_F(DrawListTest, UnnamedSpritesAreColouredBlocksFramesOnButtonsAndIconsWhenPlainWhite) {
  AddSprite("block", {}, 64, 64, 0)->color = {0, 0, 0, 0.6f};
  ui::Sprite* ok = AddSprite("ok", {}, 64, 64, 1);
  ok->GetGameObject()->AddComponent<ui::Button>();
  GameObject* weapon = GameObject::Create("weapon1", root->GetTransform());
  AddSprite("Sprite", {}, 64, 64, 2, weapon);  // a picture that code sets later
  const auto items = Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].art, ArtKind::Plain);
  EXPECT_EQ(items[1].art, ArtKind::Frame);
  // Without a sprite name, the last two parts of the object's path stand in for it, so many
  // children called "Sprite" still get different art under different parents.
  EXPECT_EQ(items[1].name, "Root/ok");
  EXPECT_EQ(items[2].art, ArtKind::Icon);
  EXPECT_EQ(items[2].name, "weapon1/Sprite");
}

TEST_F(DrawListTest, AButtonHeldDownIsDarkerAndADisabledOneGrey) {
  ui::Sprite* sprite = AddSprite("ok", {}, 100, 100, 0);
  sprite->color = {1, 0.5f, 0, 1};
  GameObject* object = sprite->GetGameObject();
  object->AddComponent<ui::BoxCollider>()->size = {100, 100, 0};
  auto* button = object->AddComponent<ui::Button>();
  auto& input = ui::UiSystem::For(bed.engine());
  // The pointer hits the middle of the screen, where the 100 by 100 collider lies. The event is
  // only queued here; the step that follows makes the button take it in.
  input.QueuePointer(ui::UiSystem::PointerKind::Down, {360, 640});
  bed.step();
  // Held down, the colour is multiplied by 0.75: red 1 becomes 0.75 and green 0.5 becomes 0.375.
  EXPECT_FLOAT_EQ(Items()[0].color.r, 0.75f);
  EXPECT_FLOAT_EQ(Items()[0].color.g, 0.375f);
  input.QueuePointer(ui::UiSystem::PointerKind::Up, {360, 640});
  bed.step();
  EXPECT_FLOAT_EQ(Items()[0].color.r, 1.0f);
  GameObject* caption = GameObject::Create("Label", object->GetTransform());
  caption->AddComponent<ui::Label>()->SetText("下阵");
  // No step follows: the list reads the flag when it is collected. The caption sits on a child
  // object, so the disabled look has to reach below the button itself.
  button->isEnabled = false;
  const auto items = Items();
  ASSERT_EQ(items.size(), 2u);
  const Color grey = items[0].color;
  // The sprite's own red and blue lie a full 1.0 apart, so a gap under 0.5 means that over half of
  // the colour has been drained.
  EXPECT_LT(grey.r - grey.b, 0.5f);  // much of the orange is gone
  EXPECT_LT(grey.r, 1.0f);
  EXPECT_LT(grey.a, 0.6f) << "half faded: plainly not tappable";
  EXPECT_LT(items[1].color.a, 0.6f) << "its caption fades with it";
  EXPECT_LT(items[1].color.r, 1.0f);
}

TEST_F(DrawListTest, AModelWithAStoppedAnimatorIsAStillFigureAndOneWithoutAnyIsNothing) {
  GameObject* picture = GameObject::Create("hero", root->GetTransform());
  picture->SetTemplateName("hero5_modelpkg");
  auto* animator = picture->AddComponent<Animator>();
  animator->SetEnabled(false);
  GameObject::Create("bare", root->GetTransform());
  const auto first = Items();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].art, ArtKind::Figure);
  EXPECT_EQ(first[0].name, "hero5_modelpkg");
  // Time has to pass for this to prove anything: a moving figure would stand at another height
  // after 0.4 s.
  bed.run(0.4f);
  const auto later = Items();
  ASSERT_EQ(later.size(), 1u);
  EXPECT_FLOAT_EQ(later[0].corner[0].y, first[0].corner[0].y) << "a still figure does not bob";
}

// Goes through one scene in steps, each building on the last: names first, then the standing pose,
// the tint and the death pose. The effect's sorting order of 3 keeps it behind the model in the
// list, so index 0 stays the model and index 1 the effect.
TEST_F(DrawListTest, ModelsAndEffectsAreDrawnFromTheirNamesAndFollowTheirPose) {
  GameObject* unit = GameObject::Create("hero_3", root->GetTransform());
  unit->GetTransform()->SetLocalPosition({-100, 0, 0});
  GameObject* model = GameObject::Create("model", unit->GetTransform());
  auto* skeleton = model->AddComponent<SkeletalAnimation>();
  skeleton->SetAnimations({{"idle", 1.0f}, {"die", 0.5f}});
  skeleton->SetAnimation(0, "idle", true);
  GameObject* effect = GameObject::Create("fire_effectpkg(Clone)", root->GetTransform());
  effect->AddComponent<ParticleRenderer>()->sortingOrder = 3;

  auto items = Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].art, ArtKind::Figure);
  EXPECT_EQ(items[0].name, "hero_3/model");
  // A model made from a template keeps the template's name, whatever the code renames it to.
  model->SetTemplateName("hero3_modelpkg");
  EXPECT_EQ(Items()[0].name, "hero3_modelpkg");
  model->SetTemplateName("");
  items = Items();
  const PixelRect standing = items[0].Bounds();
  EXPECT_NEAR(standing.w, kModelWidth, 0.01f);
  EXPECT_NEAR(standing.h, kModelHeight, 0.01f);
  EXPECT_NEAR(standing.y + standing.h, 640, 3.01f);  // the feet stand at the object (idle bobs 3)
  EXPECT_EQ(items[1].art, ArtKind::Burst);
  // The "(Clone)" ending is dropped, so copies of one effect share one name and with it one
  // picture.
  EXPECT_EQ(items[1].name, "fire_effectpkg");
  EXPECT_EQ(items[1].depth, 3);

  // A hit flash tints the model's own material.
  model->AddComponent<Renderer>()->GetMaterial()->SetColor({1, 0.5f, 0.5f, 1});
  items = Items();
  EXPECT_FLOAT_EQ(items[0].color.g, 0.5f);
  EXPECT_FLOAT_EQ(items[1].color.g, 1.0f);  // not the effect's

  skeleton->SetAnimation(0, "die", false);
  items = Items();
  const PixelRect lying = items[0].Bounds();
  // Width now equals the standing height, as the figure is turned on its side. No time has passed
  // since the animation was set, so the pose follows from the current animation at once.
  EXPECT_NEAR(lying.w, kModelHeight, 0.01f);  // on its side
  EXPECT_LT(items[0].color.a, 1.0f);
}

}  // namespace
}  // namespace engine::window::testing
