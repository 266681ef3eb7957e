/*
 * Pins down when a Button accepts a click and what follows from it. The fixture counts the
 * button's own handlers and the object's EventListener separately, and records sounds instead of
 * playing them, so a test can tell a tap that arrived from a click that was accepted. Refusals
 * come from a time guard, a disabled button, or another button's click still in progress.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/UiServices.h"

namespace engine::ui::testing {
namespace {

// One request to the sound player, kept with its arguments in the order in which the player
// receives them.
struct Played {
  std::string name;
  float volume, pitch;
};

class ButtonTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The player is set through a static call and captures this fixture, so each test records into
    // its own list.
    UiServices::SetSoundPlayer([this](const std::string& name, float volume, float pitch) {
      sounds.push_back({name, volume, pitch});
    });
    object = Box("ok", {0, 0, 0}, 100, 1);
    button = object->AddComponent<Button>();
    button->onClick.push_back([this] { ++own; });
    // The listener sits beside the button and is not subject to its guard, so listened counts taps
    // that reached the object.
    EventListener::Get(object)->onClick = [this](GameObject*) { ++listened; };
    bed.run(1.0f);  // well past game time 0
  }

  GameObject* object = nullptr;
  Button* button = nullptr;
  std::vector<Played> sounds;
  int own = 0;
  int listened = 0;
};

TEST_F(ButtonTest, AcceptedClickRunsHandlersThenPlaysItsSound) {
  EXPECT_EQ(button->ButtonDataID, 0);
  bed.tap("Root/ok");
  EXPECT_EQ(own, 1);
  EXPECT_EQ(listened, 1);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].name, "ui_dianji_soundpkg");
  EXPECT_FLOAT_EQ(sounds[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(sounds[0].pitch, 1.0f);
}

TEST_F(ButtonTest, TwoTapsWithinTheGuardClickOnceButReachTheListenerTwice) {
  bed.tap("Root/ok");
  bed.run(0.2f);
  bed.tap("Root/ok");
  EXPECT_EQ(own, 1);
  EXPECT_EQ(sounds.size(), 1u);
  EXPECT_EQ(listened, 2);

  // A tap 0.3 s after the last stamp is accepted again; the refused one stamped too.
  bed.run(0.3f);
  bed.tap("Root/ok");
  // Measured from the first tap 0.5 s have passed, but the refused tap at 0.2 s restarted the
  // wait, so 0.3 s is what counts.
  EXPECT_EQ(own, 2);
}

TEST_F(ButtonTest, TimeScaleZeroHoldsTheGuard) {
  Time::SetTimeScale(0);
  bed.tap("Root/ok");
  // At scale 0 these two seconds add nothing to game time, so the three taps share one moment and
  // the guard refuses the second and third.
  bed.run(2.0f);
  bed.tap("Root/ok");
  bed.tap("Root/ok");
  EXPECT_EQ(own, 1);
  EXPECT_EQ(sounds.size(), 1u);
  EXPECT_EQ(listened, 3);
}

TEST_F(ButtonTest, ADisabledButtonStampsButDoesNothing) {
  button->isEnabled = false;
  bed.tap("Root/ok");
  EXPECT_EQ(own, 0);
  EXPECT_TRUE(sounds.empty());
  // The stamp is set before the enabled check has its say, so a refused click leaves one as well.
  EXPECT_TRUE(button->HasClickStamp());
  EXPECT_EQ(listened, 1);

  // SetButtonEnabled also turns the collider off, so taps fall through.
  button->SetButtonEnabled(false);
  bed.run(1.0f);
  bed.tap("Root/ok");
  // Still 1 from the tap before: with the collider off, not even the listener hears this one.
  EXPECT_EQ(listened, 1);
}

TEST_F(ButtonTest, AnotherButtonsClickInProgressHoldsThisOneBack) {
  GameObject* otherObject = Box("other", {300, 0, 0}, 100, 1);
  auto* other = otherObject->AddComponent<Button>();
  int otherRan = 0;
  other->onClick.push_back([&] { ++otherRan; });
  // The first button's handler clicks the second one while its own click is being handled.
  button->onClick.push_back([&] { other->Click(); });
  bed.tap("Root/ok");
  EXPECT_EQ(own, 1);
  EXPECT_EQ(otherRan, 0);
  // The nested click was refused but stamped, so the other button's guard is now running too.
  EXPECT_TRUE(other->HasClickStamp());
  EXPECT_EQ(sounds.size(), 1u);

  // Lets that guard run out; without the wait the next tap could be refused for its timing.
  bed.run(0.5f);
  bed.tap("Root/other");
  EXPECT_EQ(otherRan, 1);
}

TEST_F(ButtonTest, ItsOwnAudioNameIsPlayed) {
  button->AudioName = "other_soundpkg";
  bed.tap("Root/ok");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].name, "other_soundpkg");
}

TEST_F(ButtonTest, AHandlerThrowingSomethingElseThanAnExceptionDoesNotHoldOtherButtonsBack) {
  GameObject* otherObject = Box("other", {300, 0, 0}, 100, 1);
  auto* other = otherObject->AddComponent<Button>();
  int otherRan = 0;
  other->onClick.push_back([&] { ++otherRan; });
  // Put at the front so that the counting handler from SetUp runs after the throw. An int is not a
  // std::exception, so a catch for that type alone would miss it.
  button->onClick.insert(button->onClick.begin(), [] { throw 42; });
  bed.tap("Root/ok");
  EXPECT_EQ(own, 1);  // the handlers after the throwing one still ran
  EXPECT_EQ(bed.log().CountAtLevel(LogLevel::Exception), 1);
  EXPECT_EQ(sounds.size(), 1u);

  bed.run(0.5f);
  bed.tap("Root/other");
  // The click that threw no longer counts as in progress, or this one would be held back.
  EXPECT_EQ(otherRan, 1);
}

}  // namespace
}  // namespace engine::ui::testing
