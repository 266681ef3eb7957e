/*
 * Builds widget components from JSON screen templates and checks what ends up in their fields. One
 * test makes a whole screen that carries the widgets side by side, instantiates it, reads values
 * and object references back, then runs two frames to see render queues reach the materials. The
 * other feeds in small templates with one bad value each and expects no asset and an error text.
 * The fixture registers the component types before either test makes a template.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestBed.h"
#include "engine/ui/UiComponents.h"
#include "ui/DrezUIBlurHelper.h"
#include "ui/ELabel.h"
#include "ui/LabelWaveEffectBehaviour.h"
#include "ui/RVUIRenderQueue.h"
#include "ui/ShadowLabelEffect.h"
#include "ui/UIBlinkBehaviour.h"
#include "ui/UIBroadcastBehaviour.h"
#include "ui/UIBulletScreenBehaviour.h"
#include "ui/UIButtonPosition.h"
#include "ui/UIFixSceneSprite.h"
#include "ui/UILabelCount.h"
#include "ui/UILabelLoadingEffect.h"
#include "ui/UILabelTimeCount.h"
#include "ui/UILabelTimeUpDownCount.h"
#include "ui/UIShakeBehaviour.h"
#include "ui/WidgetComponents.h"

namespace {

// Parses the text and hands it to the engine's template maker under a made-up asset name. Returns
// nullptr when no template came out, with the reason left in error. Text that is not valid JSON
// throws from parse instead, so the bad templates below have to be well-formed.
std::shared_ptr<engine::ObjectTemplate> Make(const std::string& text, std::string& error) {
  auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
  // The cast passes a nullptr from the maker through, and also gives nullptr for an asset of
  // another kind.
  return std::dynamic_pointer_cast<engine::ObjectTemplate>(
      engine::MakeTemplateAsset("test/Widgets", "Widgets.json", document, error));
}

// A "#" value is a path from the screen's root without the root's own name: "#blink/b" is the
// child b of blink. The object word starts inactive and still has to be found by such a path.
const char* const kScreen = R"({
  "name": "Widgets",
  "components": [{"type": "UIRoot"}],
  "children": [
    {"name": "word", "active": false, "components": [{"type": "Label"}]},
    {"name": "face", "active": false, "components": [{"type": "Sprite"}]},
    {"name": "chat", "components": [
      {"type": "ELabel", "mLabel": "#word", "mSprite": "#face", "mNextline": 400, "mIsme": false,
       "mEquipmentStr": "Axe", "mIsEquipment": true, "mEquipmentQuality": 3},
      {"type": "UIBroadcastBehaviour", "speed": 90},
      {"type": "UIBulletScreenBehaviour", "from": [300, 10], "to": [-300, 10], "speed": 60}]},
    {"name": "clock", "components": [{"type": "Label"},
      {"type": "UILabelTimeUpDownCount", "tipStr": "in ", "bOnlySecond": true, "maxNum": 9},
      {"type": "UILabelTimeCount", "bUp": false, "downTime": 5},
      {"type": "UILabelCount", "AimNum": 40, "Speed": 3},
      {"type": "UILabelLoadingEffect"},
      {"type": "ShadowLabelEffect", "offsetY": -4, "shadowColor": [0.2, 0.2, 0.2, 1]}]},
    {"name": "wave", "components": [{"type": "LabelWaveEffectBehaviour", "label": "#word", "amplitude": 4}]},
    {"name": "shake", "components": [{"type": "UIShakeBehaviour", "shakex": 5, "shakey": 0, "enabled": false},
      {"type": "RandomFaceBehaviour", "ctime": 1}]},
    {"name": "blink", "components": [{"type": "UIBlinkBehaviour", "objList": ["#blink/a", "#blink/b"], "changeTime": 0.5}],
     "children": [{"name": "a"}, {"name": "b"}]},
    {"name": "button", "components": [{"type": "UIButtonPosition", "pressed": [0, -4], "duration": 0.2}]},
    {"name": "bg", "components": [{"type": "Sprite"}, {"type": "UIFixSceneSprite", "m_scalcType": "StretchFull"}]},
    {"name": "eye", "components": [{"type": "Camera", "depth": 3, "cullingMask": 32}]},
    {"name": "frost", "active": false, "components": [{"type": "Texture"},
      {"type": "DrezUIBlurHelper", "width": 64, "blurTimes": 1, "OwnerCamera": "#eye", "UseAllCamerasCapture": false}]},
    {"name": "fx", "components": [{"type": "RVUIRenderQueue", "renderQueue": 3200, "sortingOrder": 4},
      {"type": "Renderer", "materials": ["fx_glow"], "sortingOrder": 1}],
     "children": [{"name": "trail", "components": [{"type": "TrailRenderer", "materials": ["fx_trail"]}]}]}
  ]
})";

}  // namespace

class WidgetTemplatesTest : public ::testing::Test {
 protected:
  // bed is already built when this body runs, since members are made first. Registration has to
  // come before a template is made, as templates name their components by type string.
  WidgetTemplatesTest() {
    engine::ui::RegisterComponents();
    RegisterWidgetComponents();
  }
  engine::testing::TestBed bed;
};

TEST_F(WidgetTemplatesTest, EveryWidgetIsReadFromAScreenTemplate) {
  std::string error;
  auto screen = Make(kScreen, error);
  ASSERT_NE(screen, nullptr) << error;
  engine::GameObject* root = engine::Instantiate(*screen);
  ASSERT_NE(root, nullptr);
  auto* t = root->GetTransform();

  auto* chat = t->Find("chat")->GetGameObject()->GetComponent<ELabel>();
  EXPECT_EQ(chat->mNextline, 400);
  // mLabel receives the object itself, whereas OwnerCamera further down receives the Camera
  // component from the same kind of "#" path, so the field's type decides what a reference yields.
  EXPECT_EQ(chat->mLabel.Get(), t->Find("word")->GetGameObject());
  EXPECT_EQ(chat->mEquipmentQuality, 3);
  EXPECT_FLOAT_EQ(t->Find("chat")->GetGameObject()->GetComponent<UIBroadcastBehaviour>()->speed, 90);
  EXPECT_FLOAT_EQ(t->Find("chat")->GetGameObject()->GetComponent<UIBulletScreenBehaviour>()->to.x, -300);
  engine::GameObject* clock = t->Find("clock")->GetGameObject();
  EXPECT_EQ(clock->GetComponent<UILabelTimeUpDownCount>()->maxNum, 9);
  EXPECT_EQ(clock->GetComponent<UILabelTimeCount>()->downTime, 5);
  EXPECT_EQ(clock->GetComponent<UILabelCount>()->AimNum, 40);
  EXPECT_FLOAT_EQ(clock->GetComponent<ShadowLabelEffect>()->offsetY, -4);
  // The template gives UILabelCount no label, so this one is found on the widget's own object.
  EXPECT_EQ(clock->GetComponent<UILabelCount>()->label.Get(), clock->GetComponent<engine::ui::Label>());
  EXPECT_FLOAT_EQ(t->Find("wave")->GetGameObject()->GetComponent<LabelWaveEffectBehaviour>()->amplitude, 4);
  // childList is not in the template either; its 11 entries are there right after Instantiate,
  // before a frame has run.
  EXPECT_EQ(t->Find("wave")->GetGameObject()->GetComponent<LabelWaveEffectBehaviour>()->childList.size(), 11u);
  auto* shake = t->Find("shake")->GetGameObject()->GetComponent<UIShakeBehaviour>();
  EXPECT_EQ(shake->shakex, 5);
  // "enabled" switches off the component alone, unlike "active", which belongs to the object.
  EXPECT_FALSE(shake->IsEnabled());
  auto* blink = t->Find("blink")->GetGameObject()->GetComponent<UIBlinkBehaviour>();
  // Stops the test on a wrong size, because the next line indexes entry 1.
  ASSERT_EQ(blink->objList.size(), 2u);
  EXPECT_EQ(blink->objList[1].Get(), t->Find("blink/b")->GetGameObject());
  // The template does not mark this object inactive, so the blink widget has switched it off
  // during Instantiate.
  EXPECT_FALSE(t->Find("blink/a")->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(t->Find("button")->GetGameObject()->GetComponent<UIButtonPosition>()->pressed.y, -4);
  EXPECT_EQ(t->Find("bg")->GetGameObject()->GetComponent<UIFixSceneSprite>()->m_scalcType,
            UIFixSceneSprite::ScalcType::StretchFull);
  EXPECT_EQ(t->Find("eye")->GetGameObject()->GetComponent<engine::Camera>()->cullingMask, 32);
  auto* frost = t->Find("frost")->GetGameObject()->GetComponent<DrezUIBlurHelper>();
  EXPECT_EQ(frost->OwnerCamera.Get(), t->Find("eye")->GetGameObject()->GetComponent<engine::Camera>());
  EXPECT_FALSE(frost->UseAllCamerasCapture);
  auto* fx = t->Find("fx")->GetGameObject();
  EXPECT_EQ(fx->GetComponent<RVUIRenderQueue>()->renderQueue, 3200);
  // Two frames give RVUIRenderQueue time to apply its values before the renderers and materials
  // are looked at.
  bed.step(2);
  EXPECT_EQ(fx->GetComponent<engine::Renderer>()->sharedMaterials[0]->renderQueue, 3200);
  // The Renderer's own template value was 1; the 4 of the RVUIRenderQueue on the same object
  // replaces it.
  EXPECT_EQ(fx->GetComponent<engine::Renderer>()->sortingOrder, 4);
  // fx_trail is used by the child trail, so the queue reaches renderers below the object too. The
  // material is looked up by name, without going through the TrailRenderer.
  EXPECT_EQ(engine::Material::Named("fx_trail")->renderQueue, 3200);
}

TEST_F(WidgetTemplatesTest, BadValuesRefuseTheTemplate) {
  // In order: an enum name that does not exist, a number for an enum, a reference without its "#",
  // a single string where a list is due, text for a whole number, and a field the widget does not
  // have (AimNum exists, Aim does not).
  const char* const bad[] = {
      R"({"name": "x", "components": [{"type": "UIFixSceneSprite", "m_scalcType": "Sideways"}]})",
      R"({"name": "x", "components": [{"type": "UIFixSceneSprite", "m_scalcType": 7}]})",
      R"({"name": "x", "components": [{"type": "UIBlinkBehaviour", "objList": ["a"]}]})",
      R"({"name": "x", "components": [{"type": "UIBlinkBehaviour", "objList": "#x"}]})",
      R"({"name": "x", "components": [{"type": "ELabel", "mNextline": "wide"}]})",
      R"({"name": "x", "components": [{"type": "UILabelCount", "Aim": 3}]})",
  };
  for (const char* text : bad) {
    // A new string for each template, so a message left by an earlier one cannot satisfy the check
    // below.
    std::string error;
    EXPECT_EQ(Make(text, error), nullptr) << text;
    EXPECT_FALSE(error.empty());
  }
}
