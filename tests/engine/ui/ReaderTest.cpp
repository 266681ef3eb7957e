/*
 * Checks how the named fields of a JSON template become component state, and which fields are
 * refused. The path is to look a type up in the ComponentRegistry, create it on a GameObject, hand
 * the JSON to a FieldSource, let the type's reader take its fields and then finish the source.
 * SetUp registers the components first, because the lookup goes through that registry. The field
 * tests take this path through one helper, while the reference test walks it by hand because it
 * needs the FieldSource afterwards.
 */
#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldSource.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiComponents.h"

namespace engine::ui::testing {
namespace {

class ReaderTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    RegisterComponents();
    holder = GameObject::Create("holder", root->GetTransform());
  }

  // Makes the named type on `holder` and reads the fields the way the template loader does.
  // Returns the error ("" when the fields were taken).
  std::string Read(const char* type, const nlohmann::json& fields, Component** made = nullptr) {
    const ComponentType* found = ComponentRegistry::FindByName(type);
    if (found == nullptr) return std::string("no type ") + type;
    Component* component = holder->AddComponent(found->create());
    // Set before any field is read, so the caller gets the component even when its fields are
    // refused. The component stays on `holder` beside those of earlier calls.
    if (made != nullptr) *made = component;
    FieldSource source(fields);
    // A type may come without a reader. Its fields still go through Finish below, which can refuse
    // them as well.
    if (found->readFields && !found->readFields(*component, source)) return source.Error();
    if (!source.Finish()) return source.Error();
    return "";
  }
  GameObject* holder = nullptr;
};

TEST_F(ReaderTest, EveryWidgetComponentHasATemplateName) {
  for (const char* name : {"UIRoot", "Panel", "Widget", "Label", "Sprite", "Texture", "BoxCollider",
                           "EventListener", "Button", "Slider", "Grid", "ScrollView",
                           "DragScrollView", "Anchor", "Typewriter", "InputField", "DragDropItem",
                           "CurrencyFlyer", "TweenPosition", "TweenScale", "TweenRotation",
                           "TweenAlpha", "TweenColor"}) {
    EXPECT_NE(ComponentRegistry::FindByName(name), nullptr) << name;
  }
}

TEST_F(ReaderTest, LabelFieldsAreReadByName) {
  Component* made = nullptr;
  // Colour and alpha are two keys that end up in one value: "00FF00" gives g = 1, and alpha 0.5
  // lands in color.a.
  ASSERT_EQ(Read("Label",
                 {{"text", "[ff0000]Hi[-]"}, {"fontSize", 30}, {"color", "00FF00"}, {"alpha", 0.5},
                  {"depth", 7}, {"width", 300}, {"height", 40}, {"pivot", "TopLeft"},
                  {"overflow", "ClampContent"}, {"effectStyle", "Outline"}, {"maxLines", 2},
                  {"fontStyle", "Bold"}, {"spacingX", 2}},
                 &made),
            "");
  auto* label = static_cast<Label*>(made);
  EXPECT_EQ(label->Text(), "[ff0000]Hi[-]");
  EXPECT_EQ(label->fontSize, 30);
  EXPECT_FLOAT_EQ(label->color.g, 1);
  EXPECT_FLOAT_EQ(label->color.a, 0.5f);
  EXPECT_EQ(label->depth, 7);
  EXPECT_EQ(label->pivot, Pivot::TopLeft);
  EXPECT_EQ(label->overflow, Label::Overflow::ClampContent);
  EXPECT_EQ(label->effectStyle, Label::Effect::Outline);
  EXPECT_EQ(label->fontStyle, Label::FontStyle::Bold);
}

TEST_F(ReaderTest, BadFieldsRefuseTheComponent) {
  struct Case {
    const char* type;
    nlohmann::json fields;
    const char* error;
  };
  // A curve is a flat list of times and values. Three numbers leave the last time without a value,
  // and 0.5, 0, 0.2, 1 puts time 0.2 after time 0.5. The container "box" lacks the # that marks a
  // reference, as in "#frame" further down.
  const Case cases[] = {
      {"Label", {{"pivot", "Middle"}}, "pivot: expected one of"},
      {"Label", {{"fontSize", "big"}}, "fontSize"},
      {"Widget", {{"width", -4}}, "must not be negative"},
      {"TweenAlpha", {{"curve", {0, 0, 1}}}, "pairs"},
      {"TweenAlpha", {{"curve", {0.5, 0, 0.2, 1}}}, "must not go down"},
      {"TweenScale", {{"duration", -1}}, "must not be negative"},
      {"Button", {{"AudioName", 3}}, "AudioName"},
      {"Grid", {{"arrangement", "Diagonal"}}, "arrangement"},
      {"Anchor", {{"container", "box"}}, "reference"},
      {"Sprite", {{"colour", "ffffff"}}, "colour"},  // unknown key
  };
  for (const Case& c : cases) {
    // Read returns "" for accepted fields, and none of the expected texts can be found in an empty
    // string, so a component that takes its bad field fails here too.
    EXPECT_NE(Read(c.type, c.fields).find(c.error), std::string::npos) << c.type << " " << c.fields;
  }
}

TEST_F(ReaderTest, ButtonSliderGridAndTweenFields) {
  Component* made = nullptr;
  ASSERT_EQ(Read("Button", {{"ButtonDataID", 12}, {"AudioName", "x_soundpkg"}, {"isEnabled", false}},
                 &made),
            "");
  auto* button = static_cast<Button*>(made);
  EXPECT_EQ(button->ButtonDataID, 12);
  EXPECT_EQ(button->AudioName, "x_soundpkg");
  EXPECT_FALSE(button->isEnabled);

  // Each Read overwrites `made`, and static_cast does not check the type, so the casts must name
  // the type that was read last.
  ASSERT_EQ(Read("Slider", {{"value", 0.25}, {"AimValue", 0.5}}, &made), "");
  EXPECT_FLOAT_EQ(static_cast<Slider*>(made)->Value(), 0.25f);
  EXPECT_FLOAT_EQ(static_cast<Slider*>(made)->AimValue, 0.5f);

  ASSERT_EQ(Read("Grid", {{"cellWidth", 120}, {"maxPerLine", 3}, {"arrangement", "Vertical"}}, &made),
            "");
  EXPECT_EQ(static_cast<Grid*>(made)->arrangement, Grid::Arrangement::Vertical);
  EXPECT_EQ(static_cast<Grid*>(made)->maxPerLine, 3);

  // `from` gives two numbers and gets z = 0, while `to` gives all three. The four curve numbers
  // make two keys, (0, 0) and (1, 1).
  ASSERT_EQ(Read("TweenPosition",
                 {{"enabled", false}, {"from", {0, -210}}, {"to", {0, 0, 0}}, {"duration", 0.3},
                  {"method", "EaseOut"}, {"tweenGroup", 1}, {"ignoreTimeScale", false},
                  {"curve", {0, 0, 1, 1}}},
                 &made),
            "");
  auto* tween = static_cast<TweenPosition*>(made);
  EXPECT_FALSE(tween->IsEnabled());
  EXPECT_EQ(tween->from, (Vector3{0, -210, 0}));
  EXPECT_EQ(tween->tweenGroup, 1);
  EXPECT_FALSE(tween->ignoreTimeScale);
  EXPECT_EQ(tween->curve.size(), 2u);
  bed.run(1.0f);  // a disabled template tween does not play
  EXPECT_EQ(holder->GetTransform()->LocalPosition(), (Vector3{0, 0, 0}));
}

TEST_F(ReaderTest, ReferencesResolveToComponentsOfTheTarget) {
  Component* made = nullptr;
  nlohmann::json fields = {{"container", "#frame"}, {"side", "BottomRight"}};
  const ComponentType* type = ComponentRegistry::FindByName("Anchor");
  made = holder->AddComponent(type->create());
  FieldSource source(fields);
  ASSERT_TRUE(type->readFields(*made, source));
  ASSERT_TRUE(source.Finish());
  // The read succeeds although no object called "frame" exists yet: the reference is kept as a
  // path without its #, to be assigned once the target is there.
  ASSERT_EQ(source.PendingRefs().size(), 1u);
  EXPECT_EQ(source.PendingRefs()[0].path, "frame");
  GameObject* frame = GameObject::Create("frame", root->GetTransform());
  // A target without the wanted component makes assign return false. The same pending reference
  // can be tried again, and it succeeds after the Widget is added.
  EXPECT_FALSE(source.PendingRefs()[0].assign(frame));  // no widget there
  auto* widget = frame->AddComponent<Widget>();
  EXPECT_TRUE(source.PendingRefs()[0].assign(frame));
  EXPECT_EQ(static_cast<Anchor*>(made)->container.Get(), widget);
}

}  // namespace
}  // namespace engine::ui::testing
