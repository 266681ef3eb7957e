/*
 * Turns a scene name into a store path and the loaded asset into objects: Install gives the engine
 * a resolver, and the builder that the resolver returns runs Build when it is called.
 */
#include "engine/assets/SceneFiles.h"

#include "engine/assets/Resources.h"

namespace engine {

std::string SceneFiles::PathOf(std::string_view sceneName) {
  return "scenes/" + std::string(sceneName);
}

void SceneFiles::Build(const SceneAsset& scene) {
  Engine& engine = Engine::Get();
  for (const TemplateNode& root : scene.Roots()) {
    if (root.persistent) {
      bool kept = false;
      for (auto& existing : engine.Roots()) {
        kept = kept || (!existing->IsDestroyed() && existing->IsPersistent() &&
                        existing->Name() == root.name);
      }
      if (kept) continue;
    }
    // Kept before it wakes, so that its behaviours see it persistent from their first callback.
    GameObject* object = BuildTemplateNode(root, scene.File(), nullptr, false);
    if (object == nullptr) continue;
    if (root.persistent) GameObject::DontDestroyOnLoad(object);
    if (root.active) object->SetActive(true);
  }
}

void SceneFiles::Install(Engine& engine) {
  engine.SetSceneResolver([](const std::string& name) -> SceneBuilder {
    if (name.empty() || name.find('/') != std::string::npos) return {};
    const std::string path = PathOf(name);
    // Both are asked before Load so that an ill-formed name is not logged as refused and an
    // unknown one sends no Missing event.
    if (!Resources::IsValidPath(path) || !Resources::Exists(path)) return {};
    std::shared_ptr<const SceneAsset> scene = Resources::Load<SceneAsset>(path);
    if (!scene) return {};
    // The builder shares the asset, so UnloadUnusedAssets cannot release it while the builder
    // lives.
    return [scene] { Build(*scene); };
  });
}

}  // namespace engine
