#include "battle/GameCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

engine::Ref<GameCamera> GameCamera::Instance;

void GameCamera::Awake() {
  Instance = this;
  engine::GameObject* self = GetGameObject();
  engine::Transform* parent = self->GetTransform()->Parent();
  engine::GameObject::DontDestroyOnLoad(parent != nullptr ? parent->GetGameObject() : self);
}

void GameCamera::SetBloomState(bool state) {
  (void)state;
  if (GetGameObject() == nullptr) {
    engine::Log::Error("SetBloomState  gameObject==null");
    return;
  }
  // The engine's cameras carry no image effects: there is no bloom to switch.
}
