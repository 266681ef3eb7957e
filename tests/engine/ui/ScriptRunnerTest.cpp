/*
 * Plays small text scripts against a live UI scene and checks the exit code, the dump output and
 * the error text. The fixture builds one scene whose objects each serve some command: a button
 * that changes a label, a drag that opens a popup, an object off the screen and a button covered
 * by another screen. Each run gets a new ScriptRunner but shares the engine and the scene, so what
 * one script changes is still there for the next script in the same test. A result of 0 means the
 * whole script passed, 1 that a line failed, and 2 that the file could not be taken as a script.
 */
#include <functional>
#include <memory>
#include <sstream>

#include "ScriptRunner.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine::ui::testing {
namespace {

// `says` is a part of the expected error text, not the whole message.
struct Case {
  std::string script;
  const char* says;
};

// Calls `onFrame` once in every frame.
class FrameCounter : public EngineSystem {
 public:
  // The callback is kept for as long as the system lives, so whatever it captures by reference
  // must still exist whenever a frame ends.
  explicit FrameCounter(std::function<void()> onFrame) : onFrame_(std::move(onFrame)) {}
  void OnFrameEnd() override { onFrame_(); }

 private:
  std::function<void()> onFrame_;
};

class ScriptRunnerTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // With no position offset the button sits at the middle of the screen, pixel (360, 640). A tap
    // shows up as the label changing from "ready" to "was tapped".
    GameObject* button = Box("Button", {0, 0, 0}, 100, 1);
    label = GameObject::Create("Label", root->GetTransform())->AddComponent<Label>();
    label->SetText("ready");
    EventListener::Get(button)->onClick = [this](GameObject*) {
      label->SetText("was tapped");
    };
    // Starts hidden, and the end of a drag from "a" shows it, so the popup's active state tells
    // whether a drag was carried through.
    popup = GameObject::Create("Popup", root->GetTransform());
    popup->SetActive(false);
    GameObject* a = Box("a", {-200, 0, 0}, 100, 1);
    EventListener::Get(a)->onDragEnd = [this](GameObject*) { popup->SetActive(true); };
    Box("b", {200, 0, 0}, 100, 1);
    Box("Far", {0, 900, 0}, 100, 1);  // above the top of the screen
    // A button of one screen under the frame of a screen drawn above it.
    GameObject* list = GameObject::Create("List", root->GetTransform());
    // The two panels decide what covers what: depth 2 of the dialog is drawn over depth 1 of the
    // list. Both the button and the frame sit at y = -300, which is 640 - 300 = 340 in screen
    // pixels. The frame has a Sprite but no collider, and still counts as a cover.
    list->AddComponent<Panel>()->depth = 1;
    Box("Under", {0, -300, 0}, 100, 1, list)->AddComponent<Button>();
    GameObject* dialog = GameObject::Create("Dialog", root->GetTransform());
    dialog->AddComponent<Panel>()->depth = 2;
    GameObject* frame = GameObject::Create("frame", dialog->GetTransform());
    frame->GetTransform()->SetLocalPosition({0, -300, 0});
    frame->AddComponent<Sprite>()->width = 200;
  }

  int Run(const std::string& script) {
    // Both streams are emptied so that a test can run several scripts and compare the output of
    // the last one alone.
    out.str("");
    err.str("");
    std::istringstream in(script);
    return ScriptRunner(bed.engine()).Run(in, "test.script", out, err);
  }

  Label* label = nullptr;
  GameObject* popup = nullptr;
  std::ostringstream out, err;
};

TEST_F(ScriptRunnerTest, PlaysCommandsAndChecksExpectations) {
  // The text after the path runs to the end of the line, so "was tapped" needs no quotes. Every
  // expectation before the dump passes silently, which is why `out` holds just the dumped line.
  EXPECT_EQ(Run("# a comment\n"
                "\n"
                "expect-text Root/Label ready\n"
                "tap Root/Button\n"
                "expect-text Root/Label was tapped\n"
                "expect-gone Root/Popup\n"
                "drag Root/a Root/b\n"
                "wait 0.5\n"
                "expect-active Root/Popup\n"
                "expect-reachable Root/Popup\n"
                "dump Root/Popup\n"),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "Popup [active] pos=(0,0,0)\n");
  EXPECT_GT(bed.engine().Clock().realtime, 0.5);
}

// Each failing script runs on a test bed of its own, so no script sees what another left behind.
class ScriptFailureTest : public ScriptRunnerTest, public ::testing::WithParamInterface<Case> {};

// GoogleTest finds this by the namespace of Case and uses it to print the parameter. Without it a
// failure would show the struct as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.script; }

TEST_P(ScriptFailureTest, AFailedLineIsPrintedWithItsNumberAndEndsTheScript) {
  EXPECT_EQ(Run(GetParam().script), 1) << GetParam().script;
  EXPECT_NE(err.str().find(GetParam().says), std::string::npos) << err.str();
  EXPECT_EQ(label->Text(), "ready");  // nothing after the failed line ran (the first case's tap)
}

// Line numbers count blank lines, so the second case fails at 2. A wait must be a finite,
// non-negative number of limited size: nan and 1e300 parse as numbers and are still refused. Far
// is at y = 900, so its pixel is 640 + 900 = 1540, beyond the height of 1280. The check on
// Root/List names the child that cannot be reached, not the list itself.
INSTANTIATE_TEST_SUITE_P(
    ScriptRunner, ScriptFailureTest,
    ::testing::Values(Case{"expect-text Root/Label \"other\"\ntap Root/Button\n", ":1: failed: expect-text"},
                      Case{"\nexpect-active Root/Popup\n", ":2: failed"},
                      Case{"expect-gone Root/Label\n", "still at Root/Label"},
                      Case{"tap Root/Nothing\n", "no active object at Root/Nothing"},
                      Case{"wait soon\n", "seconds"}, Case{"wait -1\n", "seconds"},
                      Case{"wait 1e300\n", "seconds"}, Case{"wait nan\n", "seconds"},
                      Case{"fly Root/Label\n", "unknown command fly"},
                      Case{"drag Root/a\n", "a path is missing"},
                      Case{"expect-inactive Root/Label\n", "an active object is at Root/Label"},
                      Case{"expect-inactive Root/Nothing\n", "no object at Root/Nothing"},
                      Case{"expect-inactive /Popup\n", "no object at /Popup"},  // not a root
                      Case{"dump Root/Nothing\n", "no object at Root/Nothing"},
                      Case{"tap Root/Far\n", "off the screen at (360, 1540)"},
                      Case{"tap Root/List/Under\n", "covered at (360, 340) by Root/Dialog/frame"},
                      Case{"drag Root/List/Under Root/b\n", "covered at"},
                      Case{"expect-reachable Root/List\n", "Root/List/Under: it is covered at (360, 340)"}));

// A line that is skipped by mistake would let a script pass without its check, so just blank lines
// count as nothing to do.
TEST_F(ScriptRunnerTest, ALineWhoseCommandCannotBeReadFailsInsteadOfBeingSkipped) {
  EXPECT_EQ(Run("\"expect-gone Root/Label\n"), 1);  // the quote never closes
  EXPECT_NE(err.str().find(":1: failed"), std::string::npos) << err.str();
  EXPECT_EQ(Run("\"\" Root/Label\n"), 1);  // an empty command
  EXPECT_NE(err.str().find("unknown command"), std::string::npos) << err.str();
  EXPECT_EQ(Run("   \n\t\n"), 0);  // blank lines are still skipped
}

// Each level below the dumped object is indented by two spaces, inactive children are listed too,
// and a label adds its text in quotes.
TEST_F(ScriptRunnerTest, DumpShowsTheSubtreeWithTextsAndFlags) {
  GameObject* child = GameObject::Create("hidden", popup->GetTransform());
  child->SetActive(false);
  child->GetTransform()->SetLocalPosition({1.5f, -2, 0});
  EXPECT_EQ(Run("dump Root/Label\n"), 0);
  EXPECT_EQ(out.str(), "Label [active] pos=(0,0,0) text=\"ready\"\n");
  popup->SetActive(true);
  EXPECT_EQ(Run("dump \"Root/Popup\"\n"), 0);
  EXPECT_EQ(out.str(), "Popup [active] pos=(0,0,0)\n  hidden [inactive] pos=(1.5,-2,0)\n");
}

// Hint's own flag stays on while its parent is off. The dump prints that own flag, [active],
// whereas expect-inactive looks at the whole chain and accepts Hint as inactive.
TEST_F(ScriptRunnerTest, InactiveObjectsCanBeReadAndExpected) {
  GameObject* hint = GameObject::Create("Hint", popup->GetTransform());
  hint->AddComponent<Label>()->SetText("drag me");
  EXPECT_EQ(Run("expect-inactive Root/Popup\n"
                "expect-inactive Root/Popup/Hint\n"
                "expect-text Root/Popup/Hint drag me\n"
                "dump Root/Popup\n"),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "Popup [inactive] pos=(0,0,0)\n  Hint [active] pos=(0,0,0) text=\"drag me\"\n");
  // A tap still needs an active object.
  EXPECT_EQ(Run("tap Root/Popup\n"), 1);
}

TEST_F(ScriptRunnerTest, WaitUntilRunsFramesUntilTheObjectIsActive) {
  int frames = 0;
  bed.engine().AddSystem(std::make_shared<FrameCounter>([&] {
    // Tests for exactly 12, so the popup is not switched on again after the test hides it below.
    if (++frames == 12) popup->SetActive(true);
  }));
  EXPECT_EQ(Run("wait-until Root/Popup\nexpect-active Root/Popup\n"), 0) << err.str();
  // The wait ends on the very frame that shows the popup, and expect-active runs no frame of its
  // own.
  EXPECT_EQ(frames, 12);
  EXPECT_EQ(Run("wait-until Root/Popup 0\n"), 0) << err.str();  // already there: no frame
  EXPECT_EQ(frames, 12);
  popup->SetActive(false);
  EXPECT_EQ(Run("wait-until Root/Popup 0.5\n"), 1);
  EXPECT_NE(err.str().find("no active object at Root/Popup after 0.5 s"), std::string::npos)
      << err.str();
  // The timeout is counted in engine time: 0.5 s divided by the fixed step, with one frame allowed
  // either way for rounding.
  EXPECT_NEAR(frames, 12 + 0.5 / bed.engine().FixedStep(), 1);
  // A word in place of the seconds, a limit that is too large and a missing path each fail the
  // line.
  EXPECT_EQ(Run("wait-until Root/Popup soon\n"), 1);
  EXPECT_EQ(Run("wait-until Root/Popup 4000\n"), 1);
  EXPECT_EQ(Run("wait-until\n"), 1);
}

TEST_F(ScriptRunnerTest, ALineTooLongFailsUnread) {
  // "wait 0" is 6 characters, so this line has 5006 and exceeds 4096, while the one below has 4006
  // and fits. The tap after the long line must not run.
  EXPECT_EQ(Run("wait 0" + std::string(5000, ' ') + "\ntap Root/Button\n"), 1);
  EXPECT_NE(err.str().find(":1: failed: the line is longer than 4096"), std::string::npos)
      << err.str();
  EXPECT_EQ(label->Text(), "ready");
  EXPECT_EQ(Run("wait 0" + std::string(4000, ' ') + "\nexpect-text Root/Label ready"), 0)
      << err.str();  // a long line that fits, and a last line without its end
}

// A stream that gives its text, then fails as a disk or a pipe can.
class FailingBuffer : public std::streambuf {
 public:
  // The stream reads straight out of text_, so text_ must not change afterwards, and a copied
  // buffer would still point into the first object's string.
  explicit FailingBuffer(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  // Called once the text is used up. An istream catches this exception and sets its badbit, so the
  // reader sees a failed stream instead of an ordinary end of file.
  int_type underflow() override { throw std::ios::failure("input/output error"); }

 private:
  std::string text_;
};

TEST_F(ScriptRunnerTest, AScriptThatFailsUnderTheReadFailsTheRun) {
  FailingBuffer buffer("tap Root/Button\n");
  std::istream in(&buffer);
  EXPECT_EQ(ScriptRunner(bed.engine()).Run(in, "broken.script", out, err), 1);
  EXPECT_NE(err.str().find("broken.script:2: failed: the script could not be read"),
            std::string::npos)
      << err.str();
  EXPECT_EQ(label->Text(), "was tapped");  // the line read before the failure was played
}

// /dev/zero opens like a file but gives bytes without end and without a line break, so it has to
// be turned away by its kind and not by reading it.
TEST_F(ScriptRunnerTest, OnlyARegularFileIsAScript) {
  EXPECT_EQ(ScriptRunner::RunFile(bed.engine(), bed.dataPath().string()), 2);  // a folder
  EXPECT_EQ(ScriptRunner::RunFile(bed.engine(), "/dev/zero"), 2);
  EXPECT_EQ(ScriptRunner::RunFile(bed.engine(), (bed.dataPath() / "missing").string()), 2);
}

}  // namespace
}  // namespace engine::ui::testing
