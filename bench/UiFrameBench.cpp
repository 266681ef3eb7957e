// One engine frame of a 500-widget screen with 20 running tweens, with and without a tap, and
// frames of screens whose anchored objects ask for world positions every frame.

#include <string>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Application.h"
#include "engine/testing/TestBed.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;
using namespace engine::ui;

// A screen like a long list: 100 rows in a grid, each a sprite with a label, an icon, a
// button with a collider and its caption (500 widgets), four anchored corners, 20 tweens.
void BuildScreen() {
  Application::SetScreenSize(720, 1440);
  GameObject* root = GameObject::Create("UIRoot");
  root->AddComponent<UiRoot>();
  root->AddComponent<Panel>();
  GameObject* screen = GameObject::Create("Screen", root->GetTransform());
  screen->AddComponent<Panel>()->depth = 1;
  for (Pivot side : {Pivot::TopLeft, Pivot::TopRight, Pivot::BottomLeft, Pivot::BottomRight}) {
    GameObject* corner = GameObject::Create("corner", screen->GetTransform());
    corner->AddComponent<Anchor>()->side = side;
  }
  GameObject* list = GameObject::Create("Grid", screen->GetTransform());
  auto* grid = list->AddComponent<Grid>();
  grid->cellWidth = 180;
  grid->cellHeight = 60;
  grid->maxPerLine = 4;
  for (int i = 0; i < 100; ++i) {
    GameObject* row = GameObject::Create("row" + std::to_string(i), list->GetTransform());
    auto* bg = row->AddComponent<Sprite>();
    bg->spriteName = "bg";
    bg->depth = 1;
    GameObject* name = GameObject::Create("name", row->GetTransform());
    name->AddComponent<Label>()->SetText("[ffcc00]Row[-] " + std::to_string(i));
    GameObject* icon = GameObject::Create("icon", row->GetTransform());
    icon->AddComponent<Sprite>()->spriteName = "icon";
    GameObject* button = GameObject::Create("Button", row->GetTransform());
    button->AddComponent<Sprite>()->depth = 3;
    button->AddComponent<BoxCollider>()->size = {80, 40, 0};
    button->AddComponent<Button>();
    GameObject* caption = GameObject::Create("Label", button->GetTransform());
    caption->AddComponent<Label>()->SetText("Go");
    if (i < 20) {
      auto* pulse = icon->AddComponent<TweenScale>();
      pulse->to = {1.2f, 1.2f, 1};
      pulse->style = Tweener::Style::PingPong;
    }
  }
}

void BM_UiFrame(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  engine::testing::TestBed bed;
  BuildScreen();
  bed.step(2);  // everything has started, the grid has laid out
  const uint64_t before = bench::Allocations();
  for (auto _ : state) {
    bed.engine().Step(1.0f / 30.0f);
  }
  state.counters["tweens"] = static_cast<double>(UiSystem::Current().RunningTweenCount());
  state.counters["allocs/frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}

// `count` objects anchored to the corners of the screen and of a container widget, eight levels
// below the root (each level turned and scaled a little), placed every frame.
void BM_AnchoredFrame(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  engine::testing::TestBed bed;
  Application::SetScreenSize(720, 1440);
  GameObject* root = GameObject::Create("UIRoot");
  root->AddComponent<UiRoot>();
  Transform* under = root->GetTransform();
  for (int level = 0; level < 8; ++level) {
    GameObject* node = GameObject::Create("level" + std::to_string(level), under);
    node->GetTransform()->SetLocalPosition({3, 5, 0});
    node->GetTransform()->SetLocalEulerAngles({0, 0, 1});
    node->GetTransform()->SetLocalScale({1.01f, 1.01f, 1});
    under = node->GetTransform();
  }
  GameObject* box = GameObject::Create("box", under);
  auto* frame = box->AddComponent<Widget>();
  frame->width = 400;
  frame->height = 300;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    GameObject* object = GameObject::Create("anchored", under);
    auto* anchor = object->AddComponent<Anchor>();
    anchor->side = static_cast<Pivot>(i % 9);
    if (i % 2 == 0) anchor->container = frame;
  }
  bed.step(2);
  const uint64_t before = bench::Allocations();
  for (auto _ : state) bed.engine().Step(1.0f / 30.0f);
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["allocs/frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}

void BM_UiFrameWithTap(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  engine::testing::TestBed bed;
  BuildScreen();
  bed.step(2);
  UiSystem& ui = UiSystem::Current();
  const Vector2 at = ui.WorldToScreen({0, 0, 0});
  for (auto _ : state) {
    ui.QueuePointer(UiSystem::PointerKind::Down, at);
    ui.QueuePointer(UiSystem::PointerKind::Up, at);
    bed.engine().Step(1.0f / 30.0f);
  }
}

}  // namespace

BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiFrameWithTap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnchoredFrame)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
