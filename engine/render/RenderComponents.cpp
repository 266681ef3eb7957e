/*
 * Fills render components from template fields: a registered reader pulls named values out of a
 * FieldSource and answers false as soon as one read fails. The three renderer kinds go through one
 * reader, since materials and sorting order live in their common base.
 */
#include "engine/render/RenderComponents.h"

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

bool ReadRenderer(Renderer& r, FieldSource& f) {
  std::vector<std::string> names;
  if (!f.Read("materials", names) || !f.Read("sortingOrder", r.sortingOrder)) return false;
  // An empty list leaves the present materials alone; a filled one replaces them, in the same
  // order.
  if (!names.empty()) {
    r.sharedMaterials.clear();
    for (const std::string& name : names) r.sharedMaterials.push_back(Material::Named(name));
  }
  return true;
}

void RegisterAll() {
  ComponentRegistry::Register<Camera>("Camera", [](Camera& c, FieldSource& f) {
    // Zero means no aspect was given: only a positive value reaches SetAspect.
    float aspect = 0;
    if (!f.Read("depth", c.depth) || !f.Read("cullingMask", c.cullingMask) || !f.Read("aspect", aspect)) {
      return false;
    }
    if (aspect > 0) c.SetAspect(aspect);
    return true;
  });
  ComponentRegistry::Register<Renderer>("Renderer", ReadRenderer);
  ComponentRegistry::Register<TrailRenderer>("TrailRenderer", [](TrailRenderer& r, FieldSource& f) {
    return ReadRenderer(r, f);
  });
  ComponentRegistry::Register<ParticleRenderer>(
      "ParticleRenderer", [](ParticleRenderer& r, FieldSource& f) { return ReadRenderer(r, f); });
}

}  // namespace

void RegisterRenderComponents() {
  // The initialiser of a local static runs once, so later calls register nothing again.
  static const bool done = (RegisterAll(), true);
  (void)done;
}

}  // namespace engine
