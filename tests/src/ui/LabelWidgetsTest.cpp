/*
 * Checks the text widgets: ELabel, which splits a chat text into word and emoticon pieces and lays
 * them out by measured width, and the small components that drive a Label as a clock, counter,
 * loading text, shadow or wave. The ELabel tests call estring and read the placed pieces back
 * through Pieces. The others mostly build a Label with its component through Make, let frames of
 * 1/32 s pass on the bed and compare the text. Time moves only through the bed, so the expected
 * values are exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestBed.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/ELabel.h"
#include "ui/LabelWaveEffectBehaviour.h"
#include "ui/ShadowLabelEffect.h"
#include "ui/UILabelCount.h"
#include "ui/UILabelLoadingEffect.h"
#include "ui/UILabelTimeCount.h"
#include "ui/UILabelTimeUpDownCount.h"

using engine::GameObject;
using engine::ui::Label;
using engine::ui::Sprite;

namespace {

// One placed object flattened to plain values, so that a test can compare layout without caring
// whether it is a word or an emoticon.
struct Piece {
  std::string name;
  std::string text;  // the label's text or the sprite's name
  float x, y;
};

// Reads the pieces in the order ELabel placed them; x and y are local to the owner, so a shift of
// the whole text does not show here.
std::vector<Piece> Pieces(const ELabel& e) {
  std::vector<Piece> out;
  for (const auto& ref : e.Placed()) {
    GameObject* go = ref.Get();
    // A reference whose object has been destroyed reads as null and is skipped, so the result can
    // be shorter than Placed().
    if (go == nullptr) continue;
    Piece p{go->Name(), "", go->GetTransform()->LocalPosition().x, go->GetTransform()->LocalPosition().y};
    if (auto* l = go->GetComponent<Label>()) p.text = l->Text();
    if (auto* s = go->GetComponent<Sprite>()) p.text = s->spriteName;
    out.push_back(p);
  }
  return out;
}

}  // namespace

class ELabelTest : public ::testing::Test {
 protected:
  // Both templates are inactive so that they do not show themselves; the copies ELabel makes must
  // be switched on, which EmoticonBetweenTwoWords checks.
  ELabelTest() {
    GameObject* word = GameObject::Create("wordTemplate");
    word->AddComponent<Label>();
    word->SetActive(false);
    GameObject* sprite = GameObject::Create("spriteTemplate");
    sprite->AddComponent<Sprite>();
    sprite->SetActive(false);
    owner = GameObject::Create("chat");
    e = owner->AddComponent<ELabel>();
    e->mLabel = word;
    e->mSprite = sprite;
  }
  engine::testing::TestBed bed;
  GameObject* owner = nullptr;
  ELabel* e = nullptr;
};

TEST_F(ELabelTest, CharacterWidthsComeFromTheTables) {
  // Widths go by character, not by byte: the accented and the Chinese character take several bytes
  // in UTF-8 and still measure 24 once.
  const std::vector<std::pair<std::string, int>> cases = {
      {"J", 22}, {"W", 27}, {"i", 7}, {"m", 25}, {"1", 10}, {"0", 20}, {" ", 7}, {"@", 27},
      {"[", 8},  {"]", 8},  {"中", 24}, {"#", 24}, {"é", 24}};
  for (const auto& [c, width] : cases) EXPECT_EQ(e->CharWidth(c), width) << c;
  // The underline codes count for nothing, which leaves A with 22 and B with 19.
  EXPECT_EQ(e->MeasureWidth("[u]AB[/u]"), 22 + 19);
  EXPECT_EQ(e->MeasureWidth("[FF0000]Ab"), 40);
  EXPECT_EQ(e->MeasureWidth("[FF0000]Ab[-]"), 40 + 8 + 12 + 8);  // "[-]" is never taken out
  // The first "[" opens no code: the rest is measured as it stands, codes and all.
  EXPECT_EQ(e->MeasureWidth("x[zz]A[u]"), 17 + 8 + 16 + 16 + 8 + 22 + 8 + 18 + 8);
  // Leading codes are stripped one after another, but the closing "[-]" stays in the text.
  EXPECT_EQ(ELabel::StripLabelCodes("[u][00FF00]ok[-]"), "ok[-]");
}

TEST_F(ELabelTest, EmoticonBetweenTwoWords) {
  e->mIsme = false;
  // The text splits into "hi", "::05" and "yo". Each piece starts where the measured widths before
  // it end: 18 + 7 = 25, then 36 for the emoticon gives 61, then 19 + 18 gives 98.
  e->estring("hi::05yo");
  const auto pieces = Pieces(*e);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].name, "word");
  EXPECT_EQ(pieces[0].text, "hi");
  EXPECT_EQ(pieces[0].x, 0);
  EXPECT_EQ(pieces[1].name, "sprite");
  EXPECT_EQ(pieces[1].text, "05");
  EXPECT_EQ(pieces[1].x, 25);
  EXPECT_EQ(pieces[2].text, "yo");
  EXPECT_EQ(pieces[2].x, 25 + 36);
  EXPECT_EQ(e->offsetX(), 25 + 36 + 19 + 18);
  auto* sprite = e->Placed()[1]->GetComponent<Sprite>();
  EXPECT_EQ(sprite->width, 36);
  EXPECT_EQ(sprite->pivot, engine::ui::Pivot::Left);
  auto* word = e->Placed()[0]->GetComponent<Label>();
  // The label's box is 48 wide although "hi" measures 25; the next piece starts at 25, so layout
  // follows the measured width and not the box.
  EXPECT_EQ(word->width, 48);
  EXPECT_EQ(word->height, 24);
  EXPECT_TRUE(e->Placed()[0]->ActiveSelf());
}

TEST_F(ELabelTest, UnknownCodesAndShortTailsStayText) {
  e->mIsme = false;
  // Two colons and the two characters after them are cut out as a piece of their own. Without a
  // matching emoticon that piece is placed as a word, so nothing typed is lost.
  e->estring("a::99b::ab");
  std::vector<std::string> texts;
  for (const auto& p : Pieces(*e)) texts.push_back(p.name + ":" + p.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"word:a", "word:::99", "word:b", "word:::ab"}));
  // Only one character follows the colons, too few for a code, so the text is not split at all.
  e->estring("x::1");
  texts.clear();
  for (const auto& p : Pieces(*e)) texts.push_back(p.name + ":" + p.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"word:x::1"}));
  // Line feeds and carriage returns are dropped before the split, which joins the two words.
  e->estring("line\none\r");
  ASSERT_EQ(e->mStrList.size(), 1u);
  EXPECT_EQ(e->mStrList[0], "lineone");
}

TEST_F(ELabelTest, OneLineTextEndsAtTheWrapWidth) {
  owner->GetTransform()->SetLocalPosition({10, 5, 0});
  e->estring("Hello");  // 20+16+7+7+18 = 68
  EXPECT_EQ(e->offsetX(), 68);
  EXPECT_EQ(e->wight(), 68);
  // The owner moves right by the unused width: 10 + 550 - 68 = 492.
  EXPECT_FLOAT_EQ(owner->GetTransform()->LocalPosition().x, 10 + 550 - 68);
  // A second text replaces the first: no drift, no stacked pieces.
  e->estring("Hi");  // 20 + 7
  // Counted from the starting x of 10, which gives 533; adding to the already shifted 492 would
  // give 1015.
  EXPECT_FLOAT_EQ(owner->GetTransform()->LocalPosition().x, 10 + 550 - 27);
  // A frame passes before the children are counted, so that the replaced pieces are gone.
  bed.step();
  EXPECT_EQ(owner->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(Pieces(*e).size(), 1u);
  EXPECT_EQ(Pieces(*e)[0].y, 0);
}

TEST_F(ELabelTest, LongTextsAreCutAtTheWrapWidth) {
  owner->GetTransform()->SetLocalPosition({10, 0, 0});
  // The character that reaches the limit still belongs to the line: 25 * 22 = 550. The other 5 go
  // to the next line, 36 lower, and leave offsetX at 5 * 22 = 110.
  e->estring(std::string(30, 'A'));  // 22 each: the sum reaches 550 at the 25th
  const auto pieces = Pieces(*e);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].text, std::string(25, 'A'));
  EXPECT_EQ(pieces[0].y, 0);
  EXPECT_EQ(pieces[1].text, std::string(5, 'A'));
  EXPECT_EQ(pieces[1].x, 0);
  EXPECT_EQ(pieces[1].y, -36);
  EXPECT_TRUE(e->mNeedNewLine);
  EXPECT_EQ(e->wight(), 550);
  EXPECT_EQ(e->offsetX(), 110);
  EXPECT_EQ(e->offsety(), -36);
  EXPECT_FLOAT_EQ(owner->GetTransform()->LocalPosition().x, 10);  // wrapped: stays

  // A re-layout starts again at the top.
  e->estring(std::string(30, 'A'));
  EXPECT_EQ(Pieces(*e)[0].y, 0);
  EXPECT_EQ(Pieces(*e)[1].y, -36);

  // Cuts go on across an emoticon: the text before it is cut, the rest laid again.
  e->wight(100);
  e->estring("AAAAA::01AB");  // 5 A = 110 reaches 100 at the 5th
  std::vector<std::string> list = e->mStrList;
  EXPECT_EQ(list, (std::vector<std::string>{"AAAAA", "::01", "AB"}));
}

TEST_F(ELabelTest, HighlightedItemNameComesFirstUnderlinedInItsColour) {
  e->mIsme = false;
  e->isEquipment(true);
  e->equipmentStr("Sword");
  e->equipmentQuality(4);
  // The item name is taken out of the sentence and placed in front as its own piece. The blanks on
  // both sides of it remain, hence the two spaces in "got  now".
  e->estring("got Sword now");
  const auto pieces = Pieces(*e);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].text, "[u]Sword[/u]");
  EXPECT_EQ(pieces[1].text, "got  now");
  auto* label = e->Placed()[0]->GetComponent<Label>();
  EXPECT_FLOAT_EQ(label->color.r, 1);
  EXPECT_FLOAT_EQ(label->color.g, 0);
  EXPECT_FLOAT_EQ(ELabel::QualityColor(2).b, 0.98039216f);
  EXPECT_FLOAT_EQ(ELabel::QualityColor(9).g, 1);
}

TEST_F(ELabelTest, MissingTemplatesPlaceNothing) {
  e->mLabel = nullptr;
  e->mSprite = nullptr;
  e->estring("ab::03");
  EXPECT_TRUE(e->Placed().empty());
  // Splitting does not depend on the templates: "ab" and "::03" are still listed, only the placing
  // is skipped.
  EXPECT_EQ(e->mStrList.size(), 2u);
}

class LabelClockTest : public ::testing::Test {
 protected:
  // Puts the Label on the object before the component under test, because a component may use it
  // while being added: UILabelTimeCount shows "00:00" before a single frame has run.
  template <class T>
  T* Make(Label** label) {
    GameObject* go = GameObject::Create("clock");
    *label = go->AddComponent<Label>();
    return go->AddComponent<T>();
  }
  engine::testing::TestBed bed;
};

TEST_F(LabelClockTest, ClockTexts) {
  // 3725 is 1 * 3600 + 2 * 60 + 5. Negative times read as zero, and the hours grow past two digits
  // instead of wrapping.
  const std::vector<std::pair<int, std::string>> hms = {
      {3725, "01:02:05"}, {0, "00:00:00"}, {-5, "00:00:00"}, {59, "00:00:59"}, {360000, "100:00:00"}};
  for (const auto& [s, text] : hms) EXPECT_EQ(UILabelTimeUpDownCount::FormatClock(s), text);
  // This format has no hours, so the minutes run on: 4500 / 60 = 75.
  const std::vector<std::pair<int, std::string>> ms = {
      {0, "00:00"}, {65, "01:05"}, {600, "10:00"}, {4500, "75:00"}, {9, "00:09"}, {70, "01:10"}};
  for (const auto& [s, text] : ms) EXPECT_EQ(UILabelTimeCount::FormatClock(s), text);
}

TEST_F(LabelClockTest, CountDownShowsAtOnceAndExpiresOnce) {
  Label* label = nullptr;
  auto* clock = Make<UILabelTimeUpDownCount>(&label);
  clock->SetTimeDown(3725);
  bed.step();
  EXPECT_EQ(label->Text(), "01:02:05");

  int calls = 0;
  clock->SetTimeDown(2);
  clock->SetTipString("left ");
  clock->RegiserTimeFunc([&calls] { ++calls; });
  bed.run(1.0f);
  EXPECT_EQ(label->Text(), "left 00:00:01");
  // 3.5 s have passed since the 2 s countdown began. The clock stays at zero, and the callback
  // must not repeat in the frames after the expiry.
  bed.run(2.5f);
  EXPECT_EQ(label->Text(), "left 00:00:00");
  EXPECT_EQ(calls, 1);
}

TEST_F(LabelClockTest, MinutesSecondsAndCountingUp) {
  Label* label = nullptr;
  auto* clock = Make<UILabelTimeUpDownCount>(&label);
  // The minutes shown are the whole minutes plus one: 60 / 60 + 1 = 2, and 0 seconds still show 1.
  clock->SetOnlyMinute(true);
  clock->SetTimeDown(60);
  bed.step();
  EXPECT_EQ(label->Text(), "2");
  clock->SetTimeDown(0);
  bed.run(0.6f);
  EXPECT_EQ(label->Text(), "1");
  clock->SetOnlyMinute(false);
  clock->SetOnlySecond(true);
  // The maximum limits what is displayed, so 500 seconds read as 99.
  clock->SetMax(99);
  clock->SetTimeDown(500);
  bed.run(0.6f);
  EXPECT_EQ(label->Text(), "99");
  clock->SetOnlySecond(false);
  clock->SetTimeUp(10);
  bed.run(2.0f);
  EXPECT_EQ(label->Text(), "00:00:12");
}

TEST_F(LabelClockTest, TimeCountDownBlinksFromNineSeconds) {
  Label* label = nullptr;
  auto* clock = Make<UILabelTimeCount>(&label);
  EXPECT_EQ(label->Text(), "00:00");
  clock->CountDownStart(12);
  bed.step();
  // The clock starts one above the given count: 13 after the first frame, and 12 once 18 frames
  // (0.5625 s) have passed.
  EXPECT_EQ(label->Text(), "00:13");
  bed.run(0.53125f);
  EXPECT_EQ(label->Text(), "00:12");
  // Still white, since 12 is above the nine seconds at which blinking starts.
  EXPECT_FLOAT_EQ(label->color.g, 1);

  clock->CountDownStart(5);
  bed.run(0.6f);  // 6 left: white (counter 0), then red (counter 1)
  EXPECT_FLOAT_EQ(label->color.g, 1);
  bed.run(0.6f);
  EXPECT_FLOAT_EQ(label->color.g, 0);
  // Runs well past the end, to show that the text stops at zero and does not go negative.
  bed.run(10.0f);
  EXPECT_EQ(label->Text(), "00:00");

  clock->CountStop();
  clock->CountStart();
  // Counting up goes on from startTime: a little beyond 64.9 s shows as 1 minute 5 seconds.
  clock->startTime = 64.9f;
  bed.run(0.6f);
  EXPECT_EQ(label->Text(), "01:05");
}

TEST_F(LabelClockTest, CountTowardTheAim) {
  Label* label = nullptr;
  auto* count = Make<UILabelCount>(&label);
  label->SetText("10");
  count->AimNum = 25;
  count->Speed = 4;
  // The widget reads its current number from the label's own text in every frame and steps by
  // Speed. From 22 a full step would give 26, so it is clamped to the aim of 25 and stays there.
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    bed.step();
    shown.push_back(label->Text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"14", "18", "22", "25", "25"}));
  // Changing the text moves the count, here above the aim. It then falls by 4 to 26, and the next
  // step, to 22, is clamped at 25 from this side too.
  label->SetText("30");
  bed.step();
  EXPECT_EQ(label->Text(), "26");
  bed.step();
  EXPECT_EQ(label->Text(), "25");
  label->SetText("lots");  // not a number: counts from 0
  bed.step();
  EXPECT_EQ(label->Text(), "4");
}

TEST_F(LabelClockTest, LoadingDotsCycleEveryHundredFrames) {
  // One dot for each ten frames within a hundred, at most six: 59 gives 5, 99 would give 9 but
  // stays at 6, 100 starts again with none, and 150 gives 5.
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "Loading"},       {9, "Loading"},       {10, "Loading."},     {25, "Loading.."},
      {59, "Loading....."}, {60, "Loading......"}, {99, "Loading......"}, {100, "Loading"},
      {150, "Loading....."}, {160, "Loading......"}};
  for (const auto& [frame, text] : cases) EXPECT_EQ(UILabelLoadingEffect::TextAt(frame), text) << frame;
  Label* label = nullptr;
  auto* effect = Make<UILabelLoadingEffect>(&label);
  bed.step(10);
  EXPECT_EQ(effect->index, 10);
  EXPECT_EQ(label->Text(), "Loading.");
  bed.step(90);
  EXPECT_EQ(label->Text(), "Loading");
}

TEST_F(LabelClockTest, ShadowFollowsNonEmptyTexts) {
  Label* label = nullptr;
  auto* shadow = Make<ShadowLabelEffect>(&label);
  label->SetText("Hi");
  label->depth = 5;
  label->width = 120;
  label->fontSize = 30;
  bed.step(2);
  Label* copy = shadow->ShadowLabel.Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Text(), "Hi");
  // One depth below the label, which places the shadow behind it; size and font size are taken
  // over unchanged.
  EXPECT_EQ(copy->depth, 4);
  EXPECT_EQ(copy->width, 120);
  EXPECT_EQ(copy->fontSize, 30);
  EXPECT_FLOAT_EQ(copy->color.r, 0.5f);
  EXPECT_FLOAT_EQ(copy->GetTransform()->LocalPosition().y, -3);
  // A new text reaches the shadow at once, with no frame in between.
  label->SetText("Yo");
  EXPECT_EQ(copy->Text(), "Yo");
  // An empty text is not passed on, so the shadow keeps the last one.
  label->SetText("");
  EXPECT_EQ(copy->Text(), "Yo");
}

TEST_F(LabelClockTest, ShadowWithoutLabelDoesNothing) {
  GameObject* go = GameObject::Create("plain");
  auto* shadow = go->AddComponent<ShadowLabelEffect>();
  bed.step(2);
  EXPECT_FALSE(shadow->ShadowLabel);
  EXPECT_EQ(go->GetTransform()->ChildCount(), 0);
}

TEST_F(LabelClockTest, WaveLettersRideASine) {
  GameObject* letter = GameObject::Create("letter");
  letter->AddComponent<Label>()->width = 20;
  letter->SetActive(false);
  GameObject* go = GameObject::Create("wave");
  auto* wave = go->AddComponent<LabelWaveEffectBehaviour>();  // no template yet: lays nothing out
  EXPECT_TRUE(wave->childList.empty());
  wave->label = letter->GetComponent<Label>();
  wave->SetText("abc");
  ASSERT_EQ(wave->childList.size(), 3u);
  EXPECT_EQ(wave->childList[2]->GetComponent<Label>()->Text(), "c");
  // Letters stand one template width apart: the third is at 2 * 20 = 40.
  EXPECT_FLOAT_EQ(wave->childList[2]->GetTransform()->LocalPosition().x, 40);
  wave->amplitude = 2;
  wave->basey = 1;
  wave->freq = 0.5f;
  bed.step();
  const float phase = wave->phase;
  EXPECT_FLOAT_EQ(phase, 1 + 1.0f / 32);
  // Height is basey + amplitude * sin(x * freq + phase). For the second letter x is 20, so the
  // angle is 10 + 1.03125 and y comes to about -1.
  EXPECT_FLOAT_EQ(wave->childList[1]->GetTransform()->LocalPosition().y, 1 + 2 * std::sin(20 * 0.5f + phase));
  // A new text replaces the letters: after a frame 2 children are left, not 3 + 2.
  wave->SetText("hi");
  bed.step();
  EXPECT_EQ(go->GetTransform()->ChildCount(), 2);
}
