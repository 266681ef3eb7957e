// The script runner's parser and commands on any text, over a small screen. A script passes or
// fails with its line; nothing escapes. One frame is a whole second here, so the longest waits
// stay short.

#include <sstream>

#include "FuzzSupport.h"
#include "ScriptRunner.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace {

// Builds the screen on the first input and returns its label. Later inputs reuse the same objects,
// so other changes a script makes to them can carry over.
engine::ui::Label* Screen() {
  static engine::ui::Label* label = [] {
    engine::Engine& engine = fuzz::Bed().engine();
    engine.App().targetFrameRate = 1;
    engine::Application::SetScreenSize(720, 1280);
    engine::GameObject* root = engine::GameObject::Create("Root");
    root->AddComponent<engine::ui::UiRoot>();
    root->AddComponent<engine::ui::Panel>();
    engine::GameObject* button = engine::GameObject::Create("Button", root->GetTransform());
    auto* widget = button->AddComponent<engine::ui::Widget>();
    widget->width = widget->height = 100;
    button->AddComponent<engine::ui::BoxCollider>()->size = {100, 100, 0};
    auto* text = engine::GameObject::Create("Label", root->GetTransform())->AddComponent<engine::ui::Label>();
    engine::ui::EventListener::Get(button)->onClick = [text](engine::GameObject*) { text->SetText("tapped"); };
    engine::GameObject* hidden = engine::GameObject::Create("Popup", root->GetTransform());
    engine::GameObject::Create("Hint", hidden->GetTransform())->AddComponent<engine::ui::Label>()->SetText("hint");
    // Leaves an inactive branch, Root/Popup with Hint below it, for commands that check whether an
    // object is active.
    hidden->SetActive(false);
    return text;
  }();
  return label;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ui::Label* label = Screen();
  fuzz::Quiet();
  // A tap on the button leaves "tapped" in the label, so the text is put back before each script
  // runs.
  label->SetText("ready");
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out, err;
  const int result = ScriptRunner(fuzz::Bed().engine()).Run(script, "fuzz.script", out, err);
  // A result of 0 is a pass and 1 a failed script; another value aborts. A failure must also name
  // its place in err, which is searched for the name given to Run above, so the two strings have
  // to change together.
  if (result != 0 && result != 1) fuzz::Fail("a script ended with " + std::to_string(result));
  if (result == 1 && err.str().find("fuzz.script:") == std::string::npos) fuzz::Fail("a failed script did not say where");
  return 0;
}
