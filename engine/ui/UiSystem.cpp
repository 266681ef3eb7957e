#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

std::unordered_map<Engine*, UiSystem*>& Systems() {
  static std::unordered_map<Engine*, UiSystem*> systems;
  return systems;
}

// Sorting order, panel depth, widget depth of a hit candidate.
using DepthKey = std::tuple<int, int, int>;

int LowestWidgetDepth(const GameObject& object) {
  int lowest = std::numeric_limits<int>::max();
  for (Widget* widget : object.GetComponentsInChildren<Widget>()) {
    if (widget->IsEnabled()) lowest = std::min(lowest, widget->depth);
  }
  return lowest == std::numeric_limits<int>::max() ? 0 : lowest;
}

Panel* NearestPanel(const GameObject& object) {
  for (const GameObject* node = &object; node != nullptr;) {
    if (Panel* panel = node->GetComponent<Panel>()) return panel;
    Transform* parent = node->GetTransform()->Parent();
    node = parent != nullptr ? parent->GetGameObject() : nullptr;
  }
  return nullptr;
}

// Whether one panel lies inside the other (or both are one): their widgets are one picture, such
// as a list and the models shown on its tiles.
bool Related(const Panel* a, const Panel* b) {
  if (a == nullptr || b == nullptr || a == b) return true;
  const Transform* ta = a->GetGameObject()->GetTransform();
  const Transform* tb = b->GetGameObject()->GetTransform();
  return ta->IsChildOf(tb) || tb->IsChildOf(ta);
}

DepthKey KeyOf(const GameObject& object) {
  int widgetDepth = 0;
  if (Widget* own = object.GetComponent<Widget>(); own != nullptr && own->IsEnabled()) {
    widgetDepth = own->depth;
  } else {
    widgetDepth = LowestWidgetDepth(object);
  }
  for (const GameObject* node = &object; node != nullptr;) {
    if (Panel* panel = node->GetComponent<Panel>()) {
      return {panel->sortingOrder, panel->depth, widgetDepth};
    }
    Transform* parent = node->GetTransform()->Parent();
    node = parent != nullptr ? parent->GetGameObject() : nullptr;
  }
  return {0, 0, widgetDepth};
}

// The point of the z = 0 plane of a local space that `toWorld` maps onto the world point's place
// on screen (x, y). False when the space has collapsed on screen (an x or y scale of 0): it covers
// nothing there. A space flattened in depth only (z scale 0) is solved in x and y alone, where the
// general inverse, singular then, would answer the identity.
bool ScreenPointToLocal(const Matrix4& toWorld, Vector3 world, Vector3& local) {
  const auto& m = toWorld.m;
  const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                    m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                    m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  if (det != 0.0f) {
    local = toWorld.InverseAffine().MultiplyPoint(world);
    return true;
  }
  const float det2 = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  if (det2 == 0.0f || !std::isfinite(det2)) return false;
  const float x = world.x - m[0][3], y = world.y - m[1][3];
  local = {(m[1][1] * x - m[0][1] * y) / det2, (m[0][0] * y - m[1][0] * x) / det2, 0};
  return true;
}

// True when every clipping panel on the object or above it contains the world point.
bool InsideClipping(const GameObject& object, Vector3 world) {
  for (const GameObject* node = &object; node != nullptr;) {
    if (Panel* panel = node->GetComponent<Panel>(); panel != nullptr && panel->clipping) {
      Vector3 local;
      if (!ScreenPointToLocal(node->GetTransform()->LocalToWorld(), world, local) ||
          !panel->ClipContainsLocal(local)) {
        return false;
      }
    }
    Transform* parent = node->GetTransform()->Parent();
    node = parent != nullptr ? parent->GetGameObject() : nullptr;
  }
  return true;
}

struct HitSearch {
  Vector3 world;
  const GameObject* ignore;
  GameObject* best = nullptr;
  DepthKey bestKey;
  // Pictures (sprites and textures) drawn at the point, with their draw keys and panels.
  struct Cover {
    GameObject* object;
    DepthKey key;
    Panel* panel;
  };
  std::vector<Cover> covers;

  void SeeCover(GameObject& object, const Matrix4& toWorld) {
    for (Widget* widget : object.GetComponents<Widget>()) {
      if (!widget->IsEnabled()) continue;
      if (dynamic_cast<Sprite*>(widget) == nullptr && dynamic_cast<Texture*>(widget) == nullptr) continue;
      if (!(widget->FinalAlpha() > 0.0f)) continue;
      Vector3 local;
      if (!ScreenPointToLocal(toWorld, world, local)) continue;
      const Vector2 min = widget->LocalMin(), max = widget->LocalMax();
      if (local.x < min.x || local.x > max.x || local.y < min.y || local.y > max.y) continue;
      if (!InsideClipping(object, world)) continue;
      Panel* panel = NearestPanel(object);
      DepthKey key{panel != nullptr ? panel->sortingOrder : 0, panel != nullptr ? panel->depth : 0, widget->depth};
      covers.push_back({&object, key, panel});
    }
  }

  // The picture of another screen's panels drawn above the best candidate at the point, if any:
  // a tap lands on what the player sees there.
  GameObject* CoverOverBest() const {
    if (best == nullptr) return nullptr;
    Panel* own = NearestPanel(*best);
    GameObject* top = nullptr;
    DepthKey topKey;
    for (const Cover& cover : covers) {
      if (cover.key <= bestKey || Related(cover.panel, own)) continue;
      if (top == nullptr || cover.key >= topKey) {
        top = cover.object;
        topKey = cover.key;
      }
    }
    return top;
  }

  // Walks the tree once, carrying each object's world matrix down from its parent.
  void Visit(GameObject& object, const Matrix4& parentToWorld) {
    if (object.IsDestroyed() || !object.ActiveSelf() || &object == ignore) return;
    const Transform& t = *object.GetTransform();
    const Matrix4 toWorld = parentToWorld * LocalMatrix(t);
    SeeCover(object, toWorld);
    if (BoxCollider* box = object.GetComponent<BoxCollider>(); box != nullptr && box->enabled) {
      Vector3 local;
      if (ScreenPointToLocal(toWorld, world, local) && box->ContainsLocal(local) &&
          InsideClipping(object, world)) {
        DepthKey key = KeyOf(object);
        if (best == nullptr || key >= bestKey) {
          best = &object;
          bestKey = key;
        }
      }
    }
    for (auto& child : t.Children()) Visit(*child, toWorld);
  }
};

}  // namespace

UiSystem::UiSystem() = default;

UiSystem::~UiSystem() {
  auto& systems = Systems();
  for (auto it = systems.begin(); it != systems.end(); ++it) {
    if (it->second == this) {
      systems.erase(it);
      break;
    }
  }
}

UiSystem& UiSystem::For(Engine& engine) {
  auto& systems = Systems();
  if (auto it = systems.find(&engine); it != systems.end()) return *it->second;
  RegisterComponents();
  auto system = std::make_shared<UiSystem>();
  system->engine_ = &engine;
  UiSystem* raw = system.get();
  systems[&engine] = raw;
  engine.AddSystem(std::move(system));
  return *raw;
}

UiSystem& UiSystem::Current() { return For(Engine::Get()); }

// ---- input camera ---------------------------------------------------------------------------

void UiSystem::QueuePointer(PointerKind kind, Vector2 pixels) { queue_.push_back({kind, pixels}); }

Vector3 UiSystem::ScreenToWorld(Vector2 pixels) const {
  if (UiRoot* root = Root()) return root->ScreenToWorld(pixels);
  const int w = Application::ScreenWidth(), h = Application::ScreenHeight();
  const float adjust = UiRoot::Adjustment(720, 1280, w, h);
  return {(pixels.x - static_cast<float>(w) * 0.5f) * adjust,
          (pixels.y - static_cast<float>(h) * 0.5f) * adjust, 0};
}

Vector2 UiSystem::WorldToScreen(Vector3 world) const {
  if (UiRoot* root = Root()) return root->WorldToScreen(world);
  const int w = Application::ScreenWidth(), h = Application::ScreenHeight();
  const float adjust = UiRoot::Adjustment(720, 1280, w, h);
  if (adjust <= 0) return {0, 0};
  return {world.x / adjust + static_cast<float>(w) * 0.5f,
          world.y / adjust + static_cast<float>(h) * 0.5f};
}

Vector2 UiSystem::ToUnits(Vector2 pixelDelta) const {
  Vector3 a = ScreenToWorld({0, 0});
  Vector3 b = ScreenToWorld(pixelDelta);
  return {b.x - a.x, b.y - a.y};
}

GameObject* UiSystem::HitTest(Vector2 pixels, const GameObject* ignore) const {
  Engine* engine = engine_ != nullptr ? engine_ : Engine::Current();
  if (engine == nullptr) return nullptr;
  // Nothing answers off the screen, whatever lies there.
  const auto w = static_cast<float>(Application::ScreenWidth());
  const auto h = static_cast<float>(Application::ScreenHeight());
  if (w > 0 && h > 0 && !(pixels.x >= 0 && pixels.x <= w && pixels.y >= 0 && pixels.y <= h)) return nullptr;
  HitSearch search{ScreenToWorld(pixels), ignore, nullptr, {}, {}};
  auto roots = engine->Roots();
  for (auto& root : roots) search.Visit(*root, Matrix4::Identity());
  if (GameObject* cover = search.CoverOverBest()) return cover;
  return search.best;
}

void UiSystem::Send(GameObject* target, const std::function<void(PointerHandler&)>& call) {
  if (target == nullptr || target->IsDestroyed()) return;
  auto components = target->Components();
  for (auto& component : components) {
    if (component->IsDestroyed()) continue;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        behaviour != nullptr && !behaviour->IsEnabled()) {
      continue;
    }
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler == nullptr) continue;
    try {
      call(*handler);
    } catch (const std::exception& error) {
      Log::Exception(error);
    } catch (...) {
      Log::Exception(std::string_view("unknown exception in a pointer handler"));
    }
  }
}

void UiSystem::SetHover(GameObject* object) {
  GameObject* previous = hovered_.Get();
  if (previous == object) return;
  hovered_ = object;
  if (previous != nullptr) Send(previous, [](PointerHandler& h) { h.OnPointerHover(false); });
  if (object != nullptr) Send(object, [](PointerHandler& h) { h.OnPointerHover(true); });
}

void UiSystem::Down(Vector2 pixels) {
  if (down_) Up(pointer_);  // a press without a release: end the earlier one first
  pointer_ = pressAt_ = pixels;
  down_ = true;
  dragging_ = false;
  surface_.Reset();
  GameObject* hit = HitTest(pixels);
  SetHover(hit);
  pressed_ = hit;
  if (GameObject* previous = selected_.Get(); previous != hit) {
    selected_ = hit;
    if (previous != nullptr) Send(previous, [](PointerHandler& h) { h.OnPointerSelect(false); });
    if (hit != nullptr) Send(hit, [](PointerHandler& h) { h.OnPointerSelect(true); });
  }
  pressListeners_.Invoke(pixels);  // each listener guarded: a throw leaves the press whole
  if (hit != nullptr) Send(hit, [](PointerHandler& h) { h.OnPointerPress(true); });
}

// Whether any enabled pointer handler of the object does something with drags.
bool TakesDrags(GameObject* object) {
  if (object == nullptr || object->IsDestroyed()) return false;
  for (auto& component : object->Components()) {
    if (component->IsDestroyed()) continue;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour != nullptr && !behaviour->IsEnabled()) {
      continue;
    }
    if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler != nullptr && handler->TakesDrags()) {
      return true;
    }
  }
  return false;
}

// The nearest object above `object` whose scroll view is active and enabled.
GameObject* ScrollViewAbove(GameObject* object) {
  for (Transform* node = object->GetTransform()->Parent(); node != nullptr; node = node->Parent()) {
    if (auto* view = node->GetGameObject()->GetComponent<ScrollView>(); view != nullptr && view->IsActiveAndEnabled()) {
      return node->GetGameObject();
    }
  }
  return nullptr;
}

void UiSystem::Move(Vector2 pixels) {
  const Vector2 last = pointer_;
  pointer_ = pixels;
  if (!down_) {
    SetHover(HitTest(pixels));
    return;
  }
  GameObject* pressed = pressed_.Get();
  if (pressed == nullptr) return;
  Vector2 delta = pixels - last;
  if (!dragging_) {
    if ((pixels - pressAt_).Length() < dragThreshold) return;
    dragging_ = true;
    delta = pixels - pressAt_;
    dragTarget_ = pressed;
    if (!TakesDrags(pressed)) {
      if (GameObject* list = ScrollViewAbove(pressed)) {
        // As on a phone: the finger that moved on a button of a list scrolls the list, and the
        // button is released without a click.
        dragTarget_ = list;
        Send(pressed, [](PointerHandler& h) { h.OnPointerPress(false); });
      }
    }
    Send(dragTarget_.Get(), [](PointerHandler& h) { h.OnPointerDragStart(); });
  }
  const Vector2 units = ToUnits(delta);
  Send(dragTarget_.Get(), [units](PointerHandler& h) { h.OnPointerDrag(units); });
  if (dragTarget_.Get() != pressed) return;  // a list scrolls: nothing is carried over others
  GameObject* under = HitTest(pixels, pressed);
  GameObject* previous = surface_.Get();
  if (under != previous) {
    surface_ = under;
    if (previous != nullptr) {
      Send(previous, [pressed](PointerHandler& h) { h.OnPointerDragOut(pressed); });
    }
    if (under != nullptr) Send(under, [pressed](PointerHandler& h) { h.OnPointerDragOver(pressed); });
  }
}

void UiSystem::Up(Vector2 pixels) {
  pointer_ = pixels;
  if (!down_) return;
  down_ = false;
  GameObject* pressed = pressed_.Get();
  const bool dragged = dragging_;
  Ref<GameObject> under = HitTest(pixels);
  GameObject* dragTarget = dragTarget_.Get();
  dragTarget_.Reset();
  if (dragged && dragTarget != nullptr && dragTarget != pressed) {
    Send(dragTarget, [](PointerHandler& h) { h.OnPointerDragEnd(); });  // a list the button dragged
  } else if (pressed != nullptr) {
    Send(pressed, [](PointerHandler& h) { h.OnPointerPress(false); });
    if (dragged) {
      GameObject* surface = HitTest(pixels, pressed);
      Send(pressed, [](PointerHandler& h) { h.OnPointerDragEnd(); });
      if (surface != nullptr) {
        Send(surface, [pressed](PointerHandler& h) { h.OnPointerDrop(pressed); });
      }
    } else if (under == pressed) {
      Send(pressed, [](PointerHandler& h) { h.OnPointerClick(); });
    }
  }
  dragging_ = false;
  pressed_.Reset();
  surface_.Reset();
  SetHover(under.Get());
}

void UiSystem::OnInput() {
  auto events = std::move(queue_);
  queue_.clear();
  for (const PointerEvent& event : events) {
    switch (event.kind) {
      case PointerKind::Down: Down(event.pixels); break;
      case PointerKind::Move: Move(event.pixels); break;
      case PointerKind::Up: Up(event.pixels); break;
    }
  }
  GameObject* selected = selected_.Get();
  uiSelected_ = selected != nullptr && selected->GetComponent<UiRoot>() == nullptr;
}

Button* UiSystem::ClickingButton() const { return clicking_.Get(); }
void UiSystem::SetClickingButton(Button* button) { clicking_ = button; }

// ---- tweens ---------------------------------------------------------------------------------

void UiSystem::AddTween(Tweener* tween) { tweens_.emplace_back(tween); }

size_t UiSystem::RunningTweenCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const Ref<Tweener>& t) {
    return t && t->IsActiveAndEnabled();
  }));
}

void UiSystem::OnWaits() {
  // By index over the tweens registered when the pass began: one that a finishing tween starts
  // is added behind them and waits for the next pass, and no copy of the list is made.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tweener* tween = tweens_[i].Get();
    if (tween != nullptr && tween->IsActiveAndEnabled()) tween->Advance();
  }
  std::erase_if(tweens_, [](const Ref<Tweener>& ref) {
    Tweener* tween = ref.Get();
    if (tween == nullptr) return true;
    if (tween->IsActiveAndEnabled()) return false;
    tween->registered_ = false;
    return true;
  });
}

// ---- roots ----------------------------------------------------------------------------------

void UiSystem::AddRoot(UiRoot* root) { roots_.emplace_back(root); }

UiRoot* UiSystem::Root() const {
  for (auto& ref : roots_) {
    if (UiRoot* root = ref.Get(); root != nullptr && !root->IsDoomed()) return root;
  }
  return nullptr;
}

}  // namespace engine::ui
