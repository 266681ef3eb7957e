/*
 * Holds the drag behaviour of heroes in the party slots and of the items in the hero list. A party
 * item lights the hero it hovers over, and on release either exchanges slots or glides back. An
 * exchange moves the objects first and then reports the two slot indices to TeamUI. A list item is
 * raised, marked and scaled at the start, and Back undoes this once its glide has ended. Both
 * kinds change panel depth by a relative amount, so each rise needs exactly one matching drop.
 */
#include "screens/heroes/TeamHeroDrageDropItem.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "screens/heroes/TeamUI.h"
#include "data/save/PartyRules.h"

namespace {

constexpr float kNearBack = 150.0f;

// Glides an object from where it is to its parent's centre.
void GlideHome(engine::GameObject* object, float seconds) {
  if (object == nullptr) return;
  engine::ui::TweenPosition::Begin(object, seconds, engine::Vector3{});
}

// The party hero item kept under a slot (shown or not), or nullptr.
engine::GameObject* ItemOf(engine::GameObject* slot) {
  if (slot == nullptr) return nullptr;
  for (auto& child : slot->GetTransform()->Children()) {
    // Hidden items count too, because Exchange must also move the item an empty slot keeps.
    // Destroyed ones are skipped.
    if (child->IsDestroyed() || child->Name() != "hero") continue;
    return child.get();
  }
  return nullptr;
}

}  // namespace

// ---- TeamHeroDrageDropItem -------------------------------------------------------------------

float TeamHeroDrageDropItem::BackSeconds(engine::Vector3 local) {
  const float distance = std::sqrt(local.x * local.x + local.y * local.y + local.z * local.z);
  // The position is relative to the slot's centre, so its length is the way home. At (90, 120, 0)
  // the distance is exactly 150, which is no longer near, and the glide takes 0.4 s.
  return distance < kNearBack ? 0.2f : 0.4f;
}

int TeamHeroDrageDropItem::SlotIndex() const {
  engine::Transform* parent = GetTransform()->Parent();
  const int index = parent != nullptr ? TeamNameIndex(parent->GetGameObject()) : -1;
  // Only the upper bound is cut here and a negative index passes through, so callers test for >=
  // 0.
  return index < PartyRules::kSlots ? index : -1;
}

void TeamHeroDrageDropItem::SetEffect(bool shown) {
  if (engine::GameObject* effect = GetGameObject()->FindChild("effect")) effect->SetActive(shown);
}

// Adds to the present depths, which keeps the panels' order among themselves and lets the release
// undo it with the negative amount.
void TeamHeroDrageDropItem::RaiseDepth(int by) {
  // The item's panel and its model's: the dragged hero is drawn above the other slots whole.
  for (engine::ui::Panel* panel : GetGameObject()->GetComponentsInChildren<engine::ui::Panel>(true)) panel->depth += by;
}

void TeamHeroDrageDropItem::OnDragDropStart() {
  DragDropItem::OnDragDropStart();
  RaiseDepth(kDragDepthRise);
  // Forgets the hero lit in an earlier drag, so the first move does not switch off a stale one.
  lastsurface = nullptr;
}

void TeamHeroDrageDropItem::OnDragDropMove(engine::GameObject* surface) {
  TeamHeroDrageDropItem* other = surface != nullptr ? surface->GetComponent<TeamHeroDrageDropItem>() : nullptr;
  TeamHeroDrageDropItem* last = lastsurface.Get();
  if (other != nullptr && other != this) {
    other->SetEffect(true);
    // While the drag stays over one hero, last equals other; without this test the effect just lit
    // would go out again.
    if (last != nullptr && last != other) last->SetEffect(false);
    lastsurface = other;
    return;
  }
  // Over empty ground or over the dragged item itself no hero is a target, so the last one lit
  // goes dark.
  if (last != nullptr) last->SetEffect(false);
  lastsurface = nullptr;
}

// Depth and effect are restored before the target is judged, so each way out below leaves them
// reset. A drop counts on another party hero or on a slot object; whatever fails the index checks
// falls through to Back.
void TeamHeroDrageDropItem::OnDragDropRelease(engine::GameObject* surface) {
  DragDropItem::OnDragDropRelease(surface);
  RaiseDepth(-kDragDepthRise);
  if (TeamHeroDrageDropItem* last = lastsurface.Get()) last->SetEffect(false);
  lastsurface = nullptr;

  // Must be read before Exchange, which gives this item a new parent and so a new index.
  const int a = SlotIndex();
  TeamHeroDrageDropItem* other = surface != nullptr ? surface->GetComponent<TeamHeroDrageDropItem>() : nullptr;
  if (a >= 0 && other != nullptr && other != this) {
    const int b = other->SlotIndex();
    engine::Transform* slotB = other->GetTransform()->Parent();
    if (b >= 0 && b != a && slotB != nullptr) {
      Exchange(a, b, slotB->GetGameObject(), kSwapSeconds);
      return;
    }
  } else if (a >= 0 && surface != nullptr && surface->GetComponent<TeamHeroDragContener>() != nullptr) {
    // Here the surface is the slot itself, so its own name gives the index, not its parent's.
    const int b = TeamNameIndex(surface);
    // A slot's own object of a filled slot takes the same road as its hero: both items move, so
    // the screen keeps showing what the party holds.
    if (b >= 0 && b < PartyRules::kSlots && b != a) {
      Exchange(a, b, surface, kMoveSeconds);
      return;
    }
  }
  Back();
}

void TeamHeroDrageDropItem::Exchange(int a, int b, engine::GameObject* slotB, float seconds) {
  // Both lookups come before any move: afterwards this item's parent would be slotB, and ItemOf
  // could find the dragged item there instead of the one to send back.
  engine::Transform* slotA = GetTransform()->Parent();
  engine::GameObject* otherItem = ItemOf(slotB);
  GetTransform()->SetParent(slotB->GetTransform(), true);
  GlideHome(GetGameObject(), seconds);
  if (otherItem != nullptr && otherItem != GetGameObject()) {
    // The other item goes to the slot just left, so both slots still hold an item. Only the
    // dragged one uses the given seconds; a visible partner takes kSwapSeconds.
    otherItem->GetTransform()->SetParent(slotA, true);
    if (otherItem->ActiveSelf()) {
      GlideHome(otherItem, kSwapSeconds);
    } else {
      otherItem->GetTransform()->SetLocalPosition({});  // an empty slot's kept item
    }
  }
  // The party data follows the objects: a is the slot left and b the slot reached.
  TeamUI::Instance().Changpos(a, b);
}

void TeamHeroDrageDropItem::Back() {
  GlideHome(GetGameObject(), BackSeconds(GetTransform()->LocalPosition()));
}

// ---- HeroDragDropItem ------------------------------------------------------------------------

void HeroDragDropItem::OnDragDropStart() {
  DragDropItem::OnDragDropStart();
  // raised_ records the rise, so a second start before reset does not lift the panel twice.
  if (auto* panel = GetGameObject()->GetComponent<engine::ui::Panel>(); panel != nullptr && !raised_) {
    panel->depth += kDragDepthRise;  // the dragged hero is drawn above the other items
    raised_ = true;
  }
  if (engine::GameObject* mark = GetGameObject()->FindChild("drag")) mark->SetActive(true);
  engine::ui::TweenScale::Begin(GetGameObject(), 0.2f, {scalesize, scalesize, scalesize});
}

// Depth, mark and scale stay as they are on release; reset is what restores them.
void HeroDragDropItem::OnDragDropRelease(engine::GameObject* surface) { DragDropItem::OnDragDropRelease(surface); }

void HeroDragDropItem::Back() {
  engine::ui::TweenPosition* tween = engine::ui::TweenPosition::Begin(GetGameObject(), 0.2f, engine::Vector3{});
  if (tween == nullptr) return;
  // The item may be destroyed during the glide, so the callback holds a Ref and resets only a
  // living item.
  engine::Ref<HeroDragDropItem> self = this;
  tween->onFinished = [self] {
    if (HeroDragDropItem* item = self.Get()) item->reset();
  };
}

void HeroDragDropItem::reset() {
  // The depth drops only if it was raised, so calling reset twice, or without a drag, leaves it
  // right.
  if (auto* panel = GetGameObject()->GetComponent<engine::ui::Panel>(); panel != nullptr && raised_) {
    panel->depth -= kDragDepthRise;
    raised_ = false;
  }
  if (engine::GameObject* mark = GetGameObject()->FindChild("drag")) mark->SetActive(false);
  engine::ui::TweenScale::Begin(GetGameObject(), 0.2f, engine::Vector3::One());
}

// Ties each component type to the name it is registered under; the two container types are
// registered along with the draggable ones, as a drop on a slot is recognised by its
// TeamHeroDragContener.
void RegisterTeamDragComponents() {
  engine::ComponentRegistry::Register<TeamHeroDragContener>("TeamHeroDragContener");
  engine::ComponentRegistry::Register<TeamHeroDrageDropItem>("TeamHeroDrageDropItem");
  engine::ComponentRegistry::Register<HeroDragDropItem>("HeroDragDropItem");
  engine::ComponentRegistry::Register<HeroDragContener>("HeroDragContener");
}
