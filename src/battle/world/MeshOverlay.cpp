/*
 * Start builds the overlay child with one filter and renderer pair for each mesh filter found, and
 * keeps the renderers in overlayRenders. Update goes through that list and moves each material's
 * texture offset by the same frame step.
 */
#include "battle/world/MeshOverlay.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// The excess is dropped, not carried over: 1.02 becomes 0 rather than 0.02. Exactly 0 and 1 stay
// as they are.
float Wrap(float value) {
  if (value > 1) return 0;
  if (value < 0) return 1;
  return value;
}

}  // namespace

engine::Vector2 MeshOverlay::Scroll(engine::Vector2 offset, engine::Vector2 delta) {
  const engine::Vector2 moved = offset + delta;
  return {Wrap(moved.x), Wrap(moved.y)};
}

void MeshOverlay::Start() {
  engine::GameObject* self = GetGameObject();
  engine::GameObject* overlay = engine::GameObject::Create(self->Name() + "(Overlay)", GetTransform());
  overlay->SetLayer(self->Layer());
  engine::Transform* t = overlay->GetTransform();
  t->SetLocalPosition({});
  t->SetLocalEulerAngles({});
  // An offset of 5 gives a scale of 1.005, which lifts the overlay just off the original surface.
  t->SetLocalScale(engine::Vector3::One() + meshScaleOffest * 0.001f);
  overlayObject = overlay;
  for (engine::MeshFilter* filter : self->GetComponents<engine::MeshFilter>()) {
    auto* copy = overlay->AddComponent<engine::MeshFilter>();
    copy->sharedMesh = filter->sharedMesh;
    auto* renderer = overlay->AddComponent<engine::MeshRenderer>();
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    renderer->sharedMaterials = {overlayMaterial};
    overlayRenders.emplace_back(renderer);
  }
}

void MeshOverlay::Update() {
  const engine::Vector2 delta = scrollUVSpeed * engine::Time::DeltaTime();
  for (auto& ref : overlayRenders) {
    engine::MeshRenderer* renderer = ref.Get();
    // Skips renderers that are gone and those without a material, as when overlayMaterial was
    // never set.
    if (renderer == nullptr || renderer->sharedMaterials.empty() || renderer->sharedMaterials.front() == nullptr) {
      continue;
    }
    engine::Material* material = renderer->GetMaterial();
    material->SetTextureOffset(Scroll(material->GetTextureOffset(), delta));
  }
}
