#include <sstream>

#include "ScriptRunner.h"
#include "UiFixture.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"

namespace engine::ui::testing {
namespace {

class ScriptRunnerTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* button = Box("Button", {0, 0, 0}, 100, 1);
    label = GameObject::Create("Label", root->GetTransform())->AddComponent<Label>();
    label->SetText("ready");
    EventListener::Get(button)->onClick = [this](GameObject*) {
      label->SetText("was tapped");
    };
    popup = GameObject::Create("Popup", root->GetTransform());
    popup->SetActive(false);
    GameObject* a = Box("a", {-200, 0, 0}, 100, 1);
    EventListener::Get(a)->onDragEnd = [this](GameObject*) { popup->SetActive(true); };
    Box("b", {200, 0, 0}, 100, 1);
  }

  int Run(const std::string& script) {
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
  EXPECT_EQ(Run("# a comment\n"
                "\n"
                "expect-text Root/Label ready\n"
                "tap Root/Button\n"
                "expect-text Root/Label was tapped\n"
                "expect-gone Root/Popup\n"
                "drag Root/a Root/b\n"
                "wait 0.5\n"
                "expect-active Root/Popup\n"
                "dump Root/Popup\n"),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "Popup [active] pos=(0,0,0)\n");
  EXPECT_GT(bed.engine().Clock().realtime, 0.5);
}

TEST_F(ScriptRunnerTest, AFailedLineIsPrintedWithItsNumberAndEndsTheScript) {
  struct Case {
    const char* script;
    const char* says;
  };
  for (Case c : {Case{"expect-text Root/Label \"other\"\ntap Root/Button\n", ":1: failed: expect-text"},
                 Case{"\nexpect-active Root/Popup\n", ":2: failed"},
                 Case{"expect-gone Root/Label\n", "still at Root/Label"},
                 Case{"tap Root/Nothing\n", "no active object at Root/Nothing"},
                 Case{"wait soon\n", "seconds"}, Case{"wait -1\n", "seconds"},
                 Case{"wait 1e300\n", "seconds"}, Case{"wait nan\n", "seconds"},
                 Case{"fly Root/Label\n", "unknown command fly"},
                 Case{"drag Root/a\n", "a path is missing"}}) {
    EXPECT_EQ(Run(c.script), 1) << c.script;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
  }
  EXPECT_EQ(label->Text(), "ready");  // the failed first line stopped the tap after it
}

TEST_F(ScriptRunnerTest, ALineWhoseCommandCannotBeReadFailsInsteadOfBeingSkipped) {
  EXPECT_EQ(Run("\"expect-gone Root/Label\n"), 1);  // the quote never closes
  EXPECT_NE(err.str().find(":1: failed"), std::string::npos) << err.str();
  EXPECT_EQ(Run("\"\" Root/Label\n"), 1);  // an empty command
  EXPECT_NE(err.str().find("unknown command"), std::string::npos) << err.str();
  EXPECT_EQ(Run("   \n\t\n"), 0);  // blank lines are still skipped
}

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

}  // namespace
}  // namespace engine::ui::testing
