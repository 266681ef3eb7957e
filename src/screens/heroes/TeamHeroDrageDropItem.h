#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/DragDropItem.h"

// The marker on each party slot object ("0" to "5" below the party grid): a drop target.
class TeamHeroDragContener final : public engine::Component {};

// The drag of a party slot's hero item: dropped on another hero the two swap slots, on a slot
// the hero moves there (a filled slot's hero going to the dragged hero's slot), anywhere else
// it glides back. The party's TeamIdList changes through TeamUI::Changpos; nothing else does.
class TeamHeroDrageDropItem : public engine::ui::DragDropItem {
 public:
  // The glide back from a local position: 0.2 s from under 150 units, else 0.4 s.
  static float BackSeconds(engine::Vector3 local);
  static constexpr float kSwapSeconds = 0.12f;
  static constexpr float kMoveSeconds = 0.1f;
  static constexpr int kDragDepthRise = 10;

  // The other party hero item highlighted now, or nothing.
  engine::Ref<TeamHeroDrageDropItem> lastsurface;
  // The model request this item waits for; a model that arrives for an earlier one is dropped.
  int modelRequest = 0;

  void Back();
  // The slot index of this item: its parent's name (0 to 5), else -1.
  int SlotIndex() const;

 protected:
  void OnDragDropStart() override;
  void OnDragDropMove(engine::GameObject* surface) override;
  void OnDragDropRelease(engine::GameObject* surface) override;

 private:
  void SetEffect(bool shown);
  void RaiseDepth(int by);
  // Puts this item under slot b and the item there (if any) under this item's slot a, each
  // gliding to the slot's centre, and swaps the two party entries.
  void Exchange(int a, int b, engine::GameObject* slotB, float seconds);
};

// A generic lifted drag look: slightly enlarged, drawn on top and marked while dragged; it settles
// back on Back. No screen attaches it in code; a template may carry it.
class HeroDragDropItem : public engine::ui::DragDropItem {
 public:
  float scalesize = 1.06f;
  void Back();
  void reset();

 protected:
  void OnDragDropStart() override;
  void OnDragDropRelease(engine::GameObject* surface) override;

 private:
  static constexpr int kDragDepthRise = TeamHeroDrageDropItem::kDragDepthRise;
  bool raised_ = false;  // its panel is raised for a drag until reset
};

class HeroDragContener final : public engine::Component {};

// Names the party drag types for templates. Safe to call more than once; the boot calls it.
void RegisterTeamDragComponents();
