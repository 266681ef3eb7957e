/*
 * Hands its own object to the engine's persistence call in Start.
 */
#include "core/DoNotDestory.h"

#include "engine/core/GameObject.h"

void DoNotDestory::Start() { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }
