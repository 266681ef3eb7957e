#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// Geometry shared between the filters that show it. Headless, a mesh is its name and vertices.
struct Mesh {
  std::string name;
  std::vector<Vector3> vertices;
};

// Holds the mesh its object's mesh renderer draws.
class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
};

// Draws its object's mesh filter with its materials.
class MeshRenderer : public Renderer {
 public:
  bool castShadows = true;
  bool receiveShadows = true;
};

// Draws a polyline through its positions (world or local space), closed into a loop when set,
// with widths and colours blended from start to end.
class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  bool loop = false;
  bool castShadows = true;
  bool receiveShadows = true;
  float startWidth = 1, endWidth = 1;
  Color startColor{}, endColor{};

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Sets the number of vertices: new ones are at the origin, extra ones are dropped.
  void SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0); }
  void SetPositions(const std::vector<Vector3>& points) { positions_ = points; }
  // The vertex at index, the origin when out of range.
  Vector3 GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions_[static_cast<size_t>(index)] : Vector3{};
  }
  const std::vector<Vector3>& Positions() const { return positions_; }

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
