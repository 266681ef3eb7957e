/*
 * Checks two visual components against a simulated clock: the texts that rise from a unit's head,
 * and the colour flash of a hit monster. A text is requested with Add, takes its place in a stack,
 * stands, rises while it fades, and then goes to a pool from which the next Add draws. The flash
 * steps through its states frame by frame, and its result is read back from the renderer's
 * material. Both depend on elapsed time, so the number of steps between two calls is part of what
 * each test says.
 */
#include "battle/HeadText.h"

#include <gtest/gtest.h>

#include "battle/ChangeMatColor.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestBed.h"

namespace {

using engine::Color;
using engine::ui::Label;

class HeadTextTest : public ::testing::Test {
 protected:
  // The clock has already run for a second when the component is made, so the first text does not
  // come at time zero.
  HeadTextTest() {
    bed.run(1.0f);
    object = engine::GameObject::Create("unit");
    text = object->AddComponent<HeadText>();
  }
  // The height is relative to the unit, whose child the label is.
  static float Y(const Label* label) { return label->GetTransform()->LocalPosition().y; }

  // Declared first, so the bed exists before the constructor makes objects in it.
  engine::testing::TestBed bed;
  engine::GameObject* object = nullptr;
  HeadText* text = nullptr;
};

// Three frames between texts are well inside the 0.35 s window, so each text goes 26 below the one
// before: 0, -26, -52.
TEST_F(HeadTextTest, QuickTextsStartOneLineLowerEachAndAPauseBringsThemBack) {
  Label* a = text->Add("-10", 1, HeadTextColorType::DecHp, false);
  bed.step(3);
  Label* b = text->Add("-11", 1, HeadTextColorType::DecHp, false);
  bed.step(3);
  Label* c = text->Add("-12", 1, HeadTextColorType::DecHp, false);
  bed.step();
  EXPECT_EQ(Y(a), 0);
  EXPECT_EQ(Y(b), -26);
  EXPECT_EQ(Y(c), -52);
  bed.run(0.4f);
  Label* d = text->Add("-13", 1, HeadTextColorType::DecHp, false);
  Label* e = text->Add("-14", 1, HeadTextColorType::DecHp, true);
  bed.step();
  EXPECT_EQ(Y(d), 0) << "more than 0.35 s after the last text";
  // One line down is -26, and the critical text's extra 5 makes -31.
  EXPECT_EQ(Y(e), -31) << "a critical text goes 5 lower";
  EXPECT_EQ(e->fontSize, 26);
  EXPECT_EQ(e->color, text->CirtColor);
  EXPECT_EQ(e->effectDistance, (engine::Vector2{2, 2}));
  EXPECT_EQ(d->fontSize, 25);
  EXPECT_EQ(d->effectDistance, (engine::Vector2{1, 1}));
  EXPECT_EQ(d->effectStyle, Label::Effect::Outline8);
  EXPECT_EQ(d->width, 300);
  EXPECT_EQ(d->Text(), "-13");
}

// The ninth text stands at 8 x -26 = -208. The tenth would come to -234, past the limit of -230,
// so it starts again at 0.
TEST_F(HeadTextTest, TheStackWrapsBackToTheHeadBelowMinus230) {
  std::vector<Label*> labels;
  for (int i = 0; i < 10; ++i) labels.push_back(text->Add("x", 1, HeadTextColorType::DecHp, false));
  bed.step();
  const float expected[] = {0, -26, -52, -78, -104, -130, -156, -182, -208, 0};
  for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(Y(labels[i]), expected[i]) << i;
}

// The label stands for 1 s before it moves: 0.5 s and 2 s of running put the second check 1.5 s
// into the movement.
TEST_F(HeadTextTest, ATextStandsRisesFadesAndIsRetiredToThePool) {
  Label* label = text->Add("+5", 1, HeadTextColorType::AddHp, false);
  EXPECT_EQ(label->color, (Color{0, 1, 0, 1}));
  bed.run(0.5f);
  EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
  EXPECT_EQ(Y(label), 0) << "still standing";
  EXPECT_FLOAT_EQ(label->GetTransform()->LocalScale().y, 1.0f);
  bed.run(2.0f);  // 1.5 s after the movement start
  // The tolerances leave room for the movement advancing in whole frames.
  EXPECT_NEAR(Y(label), 20.0f, 0.7f);
  EXPECT_NEAR(label->Alpha(), 0.75f, 0.02f);
  bed.run(1.6f);  // 3.1 s after the movement start
  EXPECT_EQ(text->ShowingCount(), 0u);
  EXPECT_EQ(text->PooledCount(), 1u);
  // A retired label is switched off, not destroyed, so the pointer stays good for the reuse below.
  EXPECT_FALSE(label->IsEnabled());
  // Taken before the next Add, so an equal count afterwards proves that no second label was made.
  const int children = object->GetTransform()->ChildCount();
  Label* again = text->Add("-1", 1, HeadTextColorType::DecRage, false);
  EXPECT_EQ(again, label) << "the label is reused";
  EXPECT_EQ(object->GetTransform()->ChildCount(), children);
  bed.step();
  EXPECT_EQ(again->color, (Color{0, 1, 0, 1})) << "DecRage keeps the reused label's colour";
}

// Add returns null while the component is off, so callers must not use its result unchecked.
TEST_F(HeadTextTest, SwitchedOffItShowsNothingAndPoolsWhatItShowed) {
  text->Add("a", 1, HeadTextColorType::Miss, false);
  text->SetEnabled(false);
  EXPECT_EQ(text->Add("b", 1, HeadTextColorType::Miss, false), nullptr);
  EXPECT_EQ(text->ShowingCount(), 0u);
  EXPECT_EQ(text->PooledCount(), 1u);
}

class ChangeMatColorTest : public ::testing::Test {
 protected:
  engine::testing::TestBed bed;
};

// The states follow each other by time alone: fade-in, hold, the stay phases, fade-out, then off.
// While fading, the colour is added to the material's old one; during the hold it replaces it.
TEST_F(ChangeMatColorTest, ARedHitFlashHoldsMaxColorAloneThenFadesBackAndSwitchesOff) {
  engine::GameObject* object = engine::GameObject::Create("monster");
  auto* renderer = object->AddComponent<engine::Renderer>();
  renderer->sharedMaterials.push_back(std::make_shared<engine::Material>(nullptr));
  // The old colour is not black, so an added colour (1 + 0.25 = 1.25) can be told from a replacing
  // one.
  renderer->sharedMaterials[0]->SetColor({0.25f, 0.25f, 0.25f, 0});
  auto* flash = object->AddComponent<ChangeMatColor>();
  flash->StartColor = {1, 1, 1, 1};
  flash->MaxColor = {1, 0, 0, 1};
  flash->StayColor = {1, 0, 0, 1};
  flash->EndColor = {1, 1, 1, 1};
  // The times are whole multiples of the 1/32 s frame and exact in binary, so each change of state
  // falls on a known frame.
  flash->FadeInTime = 0.125f;
  flash->MaxStayTime = 0.0625f;
  flash->MaxFadeStayTime = 0.03125f;
  flash->Durtime = 0;
  flash->FadeOutTime = 0.125f;
  bed.step();  // Start
  engine::Material* material = renderer->GetMaterial();
  EXPECT_EQ(flash->State(), ChangeMatState::FadeIn);
  EXPECT_EQ(material->GetColor(), (Color{1.25f, 1.25f, 1.25f, 1}));
  std::vector<ChangeMatState> states;
  std::vector<Color> colors;
  // The four phases add up to 0.34375 s, or 11 frames. The limit of 14 leaves some slack and ends
  // the loop if the flash never switches itself off.
  for (int i = 0; i < 14 && flash->IsEnabled(); ++i) {
    bed.step();
    states.push_back(flash->State());
    colors.push_back(material->GetColor());
  }
  // Frames at t = 1/32 .. : fade-in until 0.125, the hold (MaxColor alone) until 0.1875.
  EXPECT_EQ(states[3], ChangeMatState::Max);
  // Index 3 is the fourth frame, t = 0.125, where the fade-in has just ended.
  EXPECT_EQ(colors[3], (Color{1, 0, 0, 1})) << "MaxColor, not added to the old colour";
  // Index 5 is t = 0.1875, the last frame of the hold.
  EXPECT_EQ(colors[5], (Color{1, 0, 0, 1}));
  EXPECT_FALSE(flash->IsEnabled());
  EXPECT_EQ(flash->State(), ChangeMatState::None);
  EXPECT_EQ(material->GetColor(), (Color{1.25f, 1.25f, 1.25f, 1})) << "EndColor + the old colour";
  // The flash leaves the renderer with the same material it has been colouring.
  EXPECT_EQ(renderer->sharedMaterials[0].get(), material);
}

// Without a renderer the state never leaves None, and the component stays enabled, unlike after a
// finished flash.
TEST_F(ChangeMatColorTest, WithoutARendererNothingHappens) {
  engine::GameObject* object = engine::GameObject::Create("bare");
  auto* flash = object->AddComponent<ChangeMatColor>();
  bed.step(10);
  EXPECT_EQ(flash->State(), ChangeMatState::None);
  EXPECT_TRUE(flash->IsEnabled());
}

}  // namespace
