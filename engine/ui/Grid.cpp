/*
 * Places the children of a transform on a regular lattice by writing their local x and y.
 * ChildList picks who takes a cell, and Reposition turns each index in that list into a column and
 * a row. Start and a set repositionNow both lead to Reposition.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::ui {

Grid::Grid(const Grid& other)
    : Behaviour(other),
      arrangement(other.arrangement),
      cellWidth(other.cellWidth),
      cellHeight(other.cellHeight),
      maxPerLine(other.maxPerLine),
      hideInactive(other.hideInactive),
      pivot(other.pivot),
      repositionNow(other.repositionNow) {}

std::vector<Transform*> Grid::ChildList() const {
  std::vector<Transform*> list;
  for (auto& child : GetTransform()->Children()) {
    if (child->IsDestroyed() || child->IsDoomed()) continue;
    // Tests the child's own flag, so a grid below an inactive parent still lays out its children.
    if (hideInactive && !child->ActiveSelf()) continue;
    list.push_back(child->GetTransform());
  }
  return list;
}

void Grid::Reposition() {
  const std::vector<Transform*> list = ChildList();
  const int count = static_cast<int>(list.size());
  // At least 1, since perLine divides below even when there are no children.
  const int perLine = maxPerLine > 0 ? maxPerLine : std::max(count, 1);
  // Cells along the line and lines used, to shift the block for its pivot.
  const int along = std::min(count, perLine);
  const int lines = count == 0 ? 0 : (count - 1) / perLine + 1;  // no overflow for any perLine
  const int columns = arrangement == Arrangement::Horizontal ? along : lines;
  const int rows = arrangement == Arrangement::Horizontal ? lines : along;
  const Vector2 f = PivotFraction(pivot);
  // Horizontal, 5 children, maxPerLine 2, cells of 200 and fractions of 0.5 give 2 columns and 3
  // rows: shiftX is -100 and shiftY 200, so columns sit at -100 and 100, rows at 200, 0 and -200.
  const float shiftX = -static_cast<float>(std::max(columns - 1, 0)) * cellWidth * f.x;
  const float shiftY = static_cast<float>(std::max(rows - 1, 0)) * cellHeight * (1.0f - f.y);

  for (int i = 0; i < count; ++i) {
    const int inLine = i % perLine, line = i / perLine;
    const int column = arrangement == Arrangement::Horizontal ? inLine : line;
    const int row = arrangement == Arrangement::Horizontal ? line : inLine;
    Vector3 p = list[static_cast<size_t>(i)]->LocalPosition();
    p.x = static_cast<float>(column) * cellWidth + shiftX;
    p.y = -static_cast<float>(row) * cellHeight + shiftY;
    list[static_cast<size_t>(i)]->SetLocalPosition(p);
  }
  if (auto callback = onReposition) callback();  // a copy: it may replace itself
}

void Grid::Start() { Reposition(); }

void Grid::Update() {
  if (!repositionNow) return;
  // Cleared first, so a request made by onReposition survives until the next Update.
  repositionNow = false;
  Reposition();
}

}  // namespace engine::ui
