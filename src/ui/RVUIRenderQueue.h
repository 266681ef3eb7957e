#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

// On an object holding 3D renderers or particle effects inside the interface: on its first frame
// puts its tree on its parent's layer, gives every material of its renderers and trails the
// render queue `renderQueue` and every renderer of the tree the sorting order `sortingOrder`.
class RVUIRenderQueue : public engine::Behaviour {
 public:
  int renderQueue = 3000;
  int sortingOrder = 0;

  // Depth first: the shared materials of the object's renderer (those whose names contain `name`,
  // all when it is empty), then all of its trail renderer's, then the same for each child.
  static std::vector<std::shared_ptr<engine::Material>> GatherMaterials(engine::GameObject* obj,
                                                                        const std::string& name);

 protected:
  void Start() override;
};
