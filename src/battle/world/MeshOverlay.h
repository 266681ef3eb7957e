#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// Lays a scrolling texture over its object's meshes: on its first frame a child "<name>(Overlay)"
// draws the same meshes, a little larger, with overlayMaterial; every frame the overlay's texture
// offset moves by scrollUVSpeed, wrapping within [0, 1].
class MeshOverlay : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Material> overlayMaterial;
  engine::Vector2 scrollUVSpeed{0.3f, 0.3f};
  engine::Vector3 meshScaleOffest;  // thousandths added to the overlay's scale
  engine::Ref<engine::GameObject> overlayObject;
  std::vector<engine::Ref<engine::MeshRenderer>> overlayRenders;

  // One step of the scroll: offset + delta, a component above 1 becomes 0, below 0 becomes 1.
  static engine::Vector2 Scroll(engine::Vector2 offset, engine::Vector2 delta);

 protected:
  void Start() override;
  void Update() override;
};
