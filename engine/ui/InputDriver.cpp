/*
 * Plays pointer gestures against the current UiSystem and describes what the UI shows. A gesture
 * turns an object into a screen pixel, queues events there and calls step_ so that they are
 * handled. Reaches and the Unreachable functions ask the hit test about the same pixel without
 * sending anything. Tap, Press and Drag ask Reaches before they send, and return that answer even
 * though the events go out either way.
 */
#include "engine/ui/InputDriver.h"

#include <charconv>
#include <cmath>

#include "engine/core/Application.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

std::string Number(float value) {
  char buffer[32];
  // Writes the shortest text that reads back as the same float, whatever the locale: 0.1f gives
  // "0.1". The buffer has room for the longest such float, so the result is not checked.
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

void DumpInto(const GameObject& object, int indent, std::string& out) {
  out.append(static_cast<size_t>(indent) * 2, ' ');
  out += object.Name();
  out += object.ActiveSelf() ? " [active]" : " [inactive]";
  const Vector3 p = object.GetTransform()->LocalPosition();
  out += " pos=(" + Number(p.x) + "," + Number(p.y) + "," + Number(p.z) + ")";
  if (auto* label = object.GetComponent<Label>()) out += " text=\"" + label->Text() + "\"";
  if (auto* input = object.GetComponent<InputField>()) out += " value=\"" + input->Value() + "\"";
  if (auto* sprite = object.GetComponent<Sprite>()) out += " sprite=\"" + sprite->spriteName + "\"";
  if (auto* texture = object.GetComponent<Texture>()) {
    out += " texture=\"" + texture->mainTexture + "\"";
  }
  out += "\n";
  for (auto& child : object.GetTransform()->Children()) {
    // Inactive children are listed too, two spaces deeper for each level; only destroyed ones are
    // left out.
    if (!child->IsDestroyed()) DumpInto(*child, indent + 1, out);
  }
}

}  // namespace

Vector2 InputDriver::ScreenPointOf(const GameObject& object) { return ScreenPointOf(object, {0, 0}); }

Vector2 InputDriver::ScreenPointOf(const GameObject& object, Vector2 offset) {
  // The offset joins the collider centre before the matrix is applied, so it follows the object's
  // scale and rotation.
  Vector3 local{offset.x, offset.y, 0};
  if (auto* box = object.GetComponent<BoxCollider>()) local = local + box->center;
  const Vector3 world = object.GetTransform()->LocalToWorld().MultiplyPoint(local);
  return UiSystem::Current().WorldToScreen(world);
}

bool InputDriver::Reaches(const GameObject& object) {
  GameObject* hit = UiSystem::Current().HitTest(ScreenPointOf(object));
  // A hit on something below the object counts as well, such as a child with its own collider.
  return hit != nullptr && hit->GetTransform()->IsChildOf(object.GetTransform());
}

std::string InputDriver::Unreachable(const GameObject& object) { return Unreachable(object, ScreenPointOf(object)); }

std::string InputDriver::Unreachable(const GameObject& object, Vector2 at) {
  const std::string where = "(" + Number(std::round(at.x)) + ", " + Number(std::round(at.y)) + ")";
  const auto w = static_cast<float>(Application::ScreenWidth());
  const auto h = static_cast<float>(Application::ScreenHeight());
  // Without a known screen size this test is skipped. The edges count as on the screen, and the
  // negated form also sends NaN coordinates here, which fail every comparison.
  if (w > 0 && h > 0 && !(at.x >= 0 && at.x <= w && at.y >= 0 && at.y <= h)) {
    return "it is off the screen at " + where;
  }
  GameObject* hit = UiSystem::Current().HitTest(at);
  if (hit == nullptr) return "nothing answers a tap at " + where;
  if (hit->GetTransform()->IsChildOf(object.GetTransform())) return "";
  return "it is covered at " + where + " by " + hit->Path();
}

std::vector<std::string> InputDriver::UnreachableButtons(const GameObject& screen) {
  std::vector<std::string> faults;
  for (Button* button : screen.GetComponentsInChildren<Button>()) {
    // Buttons that are switched off, or that lack an enabled collider (below), are not expected to
    // answer a tap, so they are passed over.
    if (!button->isEnabled || !button->IsEnabled()) continue;
    const GameObject& object = *button->GetGameObject();
    auto* box = object.GetComponent<BoxCollider>();
    if (box == nullptr || !box->enabled) continue;
    // One scrolled out of its list's window shows when the list is scrolled: not a fault.
    const Vector3 centre = object.GetTransform()->LocalToWorld().MultiplyPoint(box->center);
    bool clippedAway = false;
    // Checks the clipping panels from the button's own object up to the root, because a window at
    // any level can hide it. The centre is kept in world space and taken into each panel's local
    // space, where its clip rectangle is defined.
    for (const Transform* node = object.GetTransform(); node != nullptr && !clippedAway; node = node->Parent()) {
      if (auto* panel = node->GetGameObject()->GetComponent<Panel>(); panel != nullptr && panel->clipping) {
        clippedAway = !panel->ClipContainsLocal(node->WorldToLocal().MultiplyPoint(centre));
      }
    }
    if (clippedAway) continue;
    if (std::string why = Unreachable(object); !why.empty()) faults.push_back(object.Path() + ": " + why);
  }
  return faults;
}

bool InputDriver::TapAt(Vector2 pixels) {
  UiSystem& ui = UiSystem::Current();
  // Both events are queued before the single step, so press and release are handled in the same
  // frame.
  ui.QueuePointer(UiSystem::PointerKind::Down, pixels);
  ui.QueuePointer(UiSystem::PointerKind::Up, pixels);
  step_();
  return true;
}

bool InputDriver::Tap(GameObject* object) {
  if (object == nullptr) return false;
  // Asked before the tap, since its handlers may move, cover or remove the object; after the step
  // the object is not touched again.
  const bool reaches = Reaches(*object);
  TapAt(ScreenPointOf(*object));
  return reaches;
}

bool InputDriver::Press(GameObject* object) {
  if (object == nullptr) return false;
  const bool reaches = Reaches(*object);
  UiSystem::Current().QueuePointer(UiSystem::PointerKind::Down, ScreenPointOf(*object));
  step_();
  return reaches;
}

void InputDriver::Release() {
  UiSystem& ui = UiSystem::Current();
  // Lifts at the current pointer position, so a press followed by Release does not move the
  // pointer in between.
  ui.QueuePointer(UiSystem::PointerKind::Up, ui.PointerPosition());
  step_();
}

bool InputDriver::Drag(GameObject* from, GameObject* to, int moves) {
  if (from == nullptr || to == nullptr) return false;
  const Vector2 end = ScreenPointOf(*to);  // before anything moves
  const Vector2 start = ScreenPointOf(*from);
  const bool reaches = Press(from);
  UiSystem& ui = UiSystem::Current();
  // At least one move, which also keeps the division below away from zero.
  if (moves < 1) moves = 1;
  for (int i = 1; i <= moves; ++i) {
    // With moves = 4, t runs 0.25, 0.5, 0.75, 1, so the last move is at the target before the
    // release. With the press and the release the whole drag takes moves + 2 frames, here 6.
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    ui.QueuePointer(UiSystem::PointerKind::Move, start + (end - start) * t);
    step_();
  }
  ui.QueuePointer(UiSystem::PointerKind::Up, end);
  step_();
  return reaches;
}

std::string InputDriver::TextOf(const GameObject* object) {
  if (object == nullptr) return "";
  // The label wins on an object that has both, so an input field with a label beside it returns
  // what the label holds, which may be the default text.
  if (auto* label = object->GetComponent<Label>()) return label->Text();
  if (auto* input = object->GetComponent<InputField>()) return input->Value();
  return "";
}

std::string InputDriver::Dump(const GameObject& object) {
  std::string out;
  DumpInto(object, 0, out);
  return out;
}

}  // namespace engine::ui
