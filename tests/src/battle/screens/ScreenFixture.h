#pragma once

#include <string>
#include <utility>

#include "UiFixture.h"
#include "engine/ui/Label.h"

// A first start played as a new player plays it: the agreement dialog's button tapped (when it
// asks), then the tutorial read to its last page (whose end grants its diamonds and saves).
inline ::testing::AssertionResult PlayThroughFirstStart(UiFixture& game) {
  engine::testing::TestBed& bed = game.bed;
  bed.run(0.5f);
  if (game.Screen("XieyiUI") != nullptr && !bed.tap(std::string(UiFixture::kLayer) + "XieyiUI/info/btn1")) {
    return ::testing::AssertionFailure() << "the agreement's button takes no tap";
  }
  bed.run(0.5f);
  const std::string next = std::string(UiFixture::kLayer) + "TeachUI/B/info/Sprite1/Button";
  for (int page = 0; page < 6; ++page) {
    for (int i = 0; i < 64 && !(bed.find(next) != nullptr && bed.find(next)->ActiveInHierarchy()); ++i) bed.step();
    if (!bed.tap(next)) return ::testing::AssertionFailure() << "the tutorial's page " << page << " takes no tap";
  }
  bed.run(1.0f);
  if (game.Screen("TeachUI") != nullptr || game.Screen("XieyiUI") != nullptr) {
    return ::testing::AssertionFailure() << "the agreement or the tutorial is still up";
  }
  return ::testing::AssertionSuccess();
}

// The booted game after its first start (see PlayThroughFirstStart) with probes into one
// screen's widgets by their paths below its root.
class ScreenFixture : public UiFixture {
 public:
  explicit ScreenFixture(std::string screen) : screen_(std::move(screen)) {}

  void SetUp() override {
    UiFixture::SetUp();
    ASSERT_TRUE(PlayThroughFirstStart(*this));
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
