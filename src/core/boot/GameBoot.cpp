#include "core/boot/GameBoot.h"

#include <functional>
#include <memory>

#include "battle/BattleComponents.h"
#include "core/boot/AppMain.h"
#include "core/CoreComponents.h"
#include "core/DoNotDestory.h"
#include "core/boot/GameStartLogic.h"
#include "core/ReloadSceneOnKeyDown.h"
#include "core/resources/AudioTools.h"
#include "core/resources/ResourceComponents.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiComponents.h"
#include "screens/heroes/TeamHeroDrageDropItem.h"
#include "ui/WidgetComponents.h"

namespace GameBoot {
namespace {

// The scene file's roots when the store has "scenes/<name>", else the roots built by `fallback`
// (a run without asset roots still gets the objects the game needs).
engine::SceneBuilder FromFileOr(const std::string& name, std::function<void()> fallback) {
  return [name, fallback] {
    const std::string path = engine::SceneFiles::PathOf(name);
    if (engine::Resources::IsValidPath(path) && engine::Resources::Exists(path)) {
      if (auto scene = engine::Resources::Load<engine::SceneAsset>(path)) {
        engine::SceneFiles::Build(*scene);
        return;
      }
      engine::Log::Error("GameBoot: the scene file of " + name + " is refused; building it in code");
    }
    fallback();
  };
}

// The game's behaviours on the boot scene's persistent roots. The scene file holds the objects
// only: the engine's own tests build that file without the game's component types.
// With `create`, a missing root is made; otherwise the behaviour waits for a scene that has it
// (the sound channels need the scene file's audio sources).
template <class T>
void AttachToRoot(const char* name, bool create) {
  engine::GameObject* root = engine::GameObject::Find(std::string("/") + name);
  if (root == nullptr && !create) return;
  if (root == nullptr) root = engine::GameObject::Create(name);
  if (root->GetComponent<T>() == nullptr) root->AddComponent<T>();
}

// Scene files and templates may name the game's types as soon as the game is linked.
const bool kRegistered = (RegisterComponents(), true);

}  // namespace

void RegisterComponents() {
  engine::RegisterAudioComponents();
  engine::RegisterAnimComponents();
  engine::ui::RegisterComponents();
  RegisterCoreComponents();
  RegisterResourceComponents();
  RegisterWidgetComponents();
  RegisterBattleComponents();
  RegisterTeamDragComponents();
  engine::ComponentRegistry::Register<AppMain>("AppMain");
  engine::ComponentRegistry::Register<GameStartLogic>("GameStartLogic");
  engine::ComponentRegistry::Register<DoNotDestory>("DoNotDestory");
  engine::ComponentRegistry::Register<ReloadSceneOnKeyDown>(
      "ReloadSceneOnKeyDown", [](ReloadSceneOnKeyDown& component, engine::FieldSource& fields) {
        return fields.Read("reloadKey", component.reloadKey);
      });
}

void RegisterScenes(engine::Engine& engine) {
  (void)kRegistered;
  engine::SceneFiles::Install(engine);
  const auto boot = FromFileOr(kBootScene, [] {});
  engine.RegisterScene(kBootScene, [boot] {
    boot();
    // The sound channels first: AppMain's start-up may already play a sound.
    AttachToRoot<AudioTools>("AudioTools", false);
    AttachToRoot<AppMain>("AppMain", true);
  });
  engine.RegisterScene(kMainScene, FromFileOr(kMainScene, [] {
    engine::GameObject* root = engine::GameObject::Create("MainRoot");
    engine::GameObject::Create("EffectRoot", root->GetTransform());
  }));
}

}  // namespace GameBoot
