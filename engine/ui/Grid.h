#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Lays its children out in cells, in sibling order. Horizontal: left to right, maxPerLine to a
// row, rows going down; Vertical: top to bottom, maxPerLine to a column, columns going right.
// The first cell sits at the grid's origin for a top-left pivot; other pivots shift the block.
// Lays out at its first frame and whenever repositionNow is set (then at the next Update), or at
// once with Reposition().
class Grid : public Behaviour {
 public:
  Grid() = default;
  Grid(const Grid& other);  // not the callback

  enum class Arrangement { Horizontal, Vertical };
  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 200;
  float cellHeight = 200;
  int maxPerLine = 0;  // 0: one line
  bool hideInactive = true;
  Pivot pivot = Pivot::TopLeft;
  bool repositionNow = false;
  std::function<void()> onReposition;

  void Reposition();
  // The children that take a cell, in order.
  std::vector<Transform*> ChildList() const;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace engine::ui
