#pragma once

#include <string>
#include <utility>

#include "UiFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Label.h"

// The booted game of a returning player (the agreement given at an earlier start, the tutorial
// out of the way) with probes into one screen's widgets by their paths below its root.
class ScreenFixture : public UiFixture {
 public:
  explicit ScreenFixture(std::string screen) : screen_(std::move(screen)) {}

  void SetUp() override {
    engine::PlayerPrefs::SetInt("tapshiming", 100);
    UiFixture::SetUp();
    panels().ClosePanel("TeachUI");
    bed.run(0.5f);
  }

  // The widget at `path` below the screen root ("" the root), or nullptr.
  engine::GameObject* Node(const std::string& path) {
    engine::GameObject* root = Screen(screen_);
    if (root == nullptr || path.empty()) return root;
    engine::Transform* found = root->GetTransform()->Find(path);
    return found != nullptr ? found->GetGameObject() : nullptr;
  }
  std::string Text(const std::string& path) {
    engine::GameObject* go = Node(path);
    auto* label = go != nullptr ? go->GetComponent<engine::ui::Label>() : nullptr;
    return label != nullptr ? label->Text() : "(none)";
  }
  bool Active(const std::string& path) {
    engine::GameObject* go = Node(path);
    return go != nullptr && go->ActiveSelf();
  }
  // Taps the widget at `path` below the screen root.
  bool TapNode(const std::string& path) { return bed.tap(std::string(kLayer) + screen_ + "/" + path); }

 private:
  std::string screen_;
};
