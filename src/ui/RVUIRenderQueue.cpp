/*
 * Walks an object tree to collect its materials, and at Start uses that list to set the render
 * queue, after the layer and before the sorting order. A null object gives an empty list.
 */
#include "ui/RVUIRenderQueue.h"

#include "core/GlobalFunction.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace {

void Gather(engine::GameObject* obj, const std::string& name, std::vector<std::shared_ptr<engine::Material>>& out) {
  for (engine::Renderer* renderer : obj->GetComponents<engine::Renderer>()) {
    // Trails are handled below without the name filter; taking them here too would list their
    // materials twice.
    if (dynamic_cast<engine::TrailRenderer*>(renderer) != nullptr) continue;
    for (auto& material : renderer->sharedMaterials) {
      if (material != nullptr && (name.empty() || material->name.find(name) != std::string::npos)) {
        out.push_back(material);
      }
    }
    break;  // the object's one renderer
  }
  if (auto* trail = obj->GetComponent<engine::TrailRenderer>()) {
    for (auto& material : trail->sharedMaterials) {
      if (material != nullptr) out.push_back(material);
    }
  }
  // A material used by several objects is listed once per use, which is harmless for setting a
  // queue.
  for (auto& child : obj->GetTransform()->Children()) Gather(child.get(), name, out);
}

}  // namespace

std::vector<std::shared_ptr<engine::Material>> RVUIRenderQueue::GatherMaterials(engine::GameObject* obj,
                                                                                 const std::string& name) {
  std::vector<std::shared_ptr<engine::Material>> materials;
  if (obj != nullptr) Gather(obj, name, materials);
  return materials;
}

void RVUIRenderQueue::Start() {
  engine::GameObject* go = GetGameObject();
  GlobalFunction::SetLayerRecurrence(go, GetTransform()->Parent());
  // These are the shared materials, so the new queue also applies to other renderers holding the
  // same ones.
  for (auto& material : GatherMaterials(go, "")) material->renderQueue = renderQueue;
  for (engine::Renderer* renderer : go->GetComponentsInChildren<engine::Renderer>(true)) {
    renderer->sortingOrder = sortingOrder;
  }
}
