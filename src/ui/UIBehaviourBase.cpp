/*
 * Ties a screen object to its logic and to the assets it requests. Waking marks the screen's life
 * and hands the component to the logic, which then binds handlers, loads assets and starts delayed
 * actions through it. Each request adds its name to resourceList before it goes to the resource
 * manager, and destruction releases that list entry by entry. Closing may come earlier than
 * destruction: EndLife removes the life mark, while the assets stay held until the object goes.
 */
#include "ui/UIBehaviourBase.h"

#include <any>
#include <atomic>
#include <memory>
#include <utility>

#include "core/TimerManager.h"
#include "core/resources/DependResourceManager.h"
#include "core/resources/ResourceManager.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiServices.h"
#include "ui/UILogicBase.h"
#include "ui/UILogicManager.h"

// The life mark is added before the logic's set-up, so delayed actions started there can already
// be bound to it. The relabelling also comes first, so that text the logic writes itself is not
// translated over. An object whose name has no logic keeps the mark but is otherwise left alone.
void UIBehaviourBase::Awake() {
  engine::GameObject* root = GetGameObject();
  life_ = root->AddComponent<ScreenLife>();
  UILogicBase* logic = UILogicManager::GetUILogic(root->Name());
  if (logic == nullptr) return;
  Language::ChangLanguage(root);
  logic->Awake(this);
}

// Removes the mark alone, not the screen object. A second call finds no mark and does nothing.
void UIBehaviourBase::EndLife() {
  if (ScreenLife* life = life_.Get()) engine::Destroy(life);
}

void UIBehaviourBase::Update() {
  if (UpdateAction) {
    auto action = UpdateAction;  // the action may clear or replace itself
    action();
  }
}

void UIBehaviourBase::OnDestroy() {
  const std::string name = GetGameObject()->Name();
  DependResourceManager::Instance().ReleaseResource(name + "_uipkg");
  // The list is moved out first, so the loop walks a copy that nothing else can change. The clear
  // is needed because a moved-from vector has no guaranteed content.
  std::vector<std::string> names = std::move(resourceList);
  resourceList.clear();
  // Releases match requests, not distinct names: an asset requested twice stands in the list twice
  // and is released twice.
  for (const std::string& asset : names) ResourceManager::Instance().ReleaseResource(asset);
  if (UILogicBase* logic = UILogicManager::GetUILogic(name)) logic->Destroy();
}

void UIBehaviourBase::AddClick(engine::GameObject* go, ObjectHandler handler) {
  if (go == nullptr || !handler) return;
  engine::ui::EventListener::Get(go)->onClick = std::move(handler);
}

void UIBehaviourBase::AddPress(engine::GameObject* go, FlagHandler handler) {
  if (go == nullptr || !handler) return;
  engine::ui::EventListener::Get(go)->onPress = std::move(handler);
}

void UIBehaviourBase::AddHover(engine::GameObject* go, FlagHandler handler) {
  if (go == nullptr || !handler) return;
  engine::ui::EventListener::Get(go)->onHover = std::move(handler);
}

void UIBehaviourBase::AddDragOut(engine::GameObject* go, ObjectHandler handler) {
  if (go == nullptr || !handler) return;
  // The event passes two objects, but the handler takes one, so the wrapper drops the second.
  engine::ui::EventListener::Get(go)->onDragOut = [handler = std::move(handler)](engine::GameObject* target,
                                                                                 engine::GameObject*) {
    handler(target);
  };
}

void UIBehaviourBase::AddDragEnd(engine::GameObject* go, ObjectHandler handler) {
  if (go == nullptr || !handler) return;
  engine::ui::EventListener::Get(go)->onDragEnd = std::move(handler);
}

void UIBehaviourBase::AddOnDrag(engine::GameObject* go, ObjectHandler handler) {
  if (go == nullptr || !handler) return;
  engine::ui::EventListener::Get(go)->onDragStart = std::move(handler);
}

void UIBehaviourBase::SetButtonID(engine::GameObject* go, int id) {
  if (go == nullptr) return;
  if (auto* button = go->GetComponent<engine::ui::Button>()) button->ButtonDataID = id;
}

int UIBehaviourBase::GetButtonID(engine::GameObject* go) const {
  if (go == nullptr) return -1;
  auto* button = go->GetComponent<engine::ui::Button>();
  return button != nullptr ? button->ButtonDataID : -1;
}

void UIBehaviourBase::SetUITexture(engine::ui::Texture* texture, const std::string& name) {
  RequestTexture(texture, name, false);
}

void UIBehaviourBase::SetUITexturePerfect(engine::ui::Texture* texture, const std::string& name) {
  RequestTexture(texture, name, true);
}

void UIBehaviourBase::RequestTexture(engine::ui::Texture* texture, const std::string& name, bool perfect) {
  if (texture == nullptr) {
    engine::Log::Warning("SetUITexture  UITexture=null ");
    return;
  }
  if (name.empty()) {
    texture->mainTexture.clear();
    return;
  }
  // The widget gets its name on arrival, not at the request. Asking again for a texture that is
  // still loading therefore makes a second request with its own list entry.
  if (texture->mainTexture == name) return;
  // Clears the old picture at once, so it doesn't stay on the widget while the new one loads.
  texture->mainTexture.clear();
  resourceList.push_back(name);
  // The widget may be destroyed before the asset arrives; the reference lets the completion notice
  // that and do nothing. The request stays in the list and is released with the screen.
  engine::Ref<engine::ui::Texture> widget = texture;
  ResourceManager::Instance().CreateResource(
      name, AssetLoadFinish::Keyed(texture, "SetUITexture", [widget, name, perfect](int, const std::any&) {
        engine::ui::Texture* target = widget.Get();
        if (target == nullptr) return;
        target->mainTexture = name;
        if (perfect) target->MakePixelPerfect();
      }));
}

// The object and its renderer are looked up on arrival, so a renderer added while the asset loads
// still gets the texture. Without one the asset is requested and held, but nothing is drawn with
// it.
void UIBehaviourBase::SetRenderMainTexture(engine::GameObject* obj, const std::string& name) {
  resourceList.push_back(name);
  engine::Ref<engine::GameObject> target = obj;
  ResourceManager::Instance().CreateResource(
      name, AssetLoadFinish::Keyed(obj, "SetRenderMainTexture", [target, name](int, const std::any&) {
        engine::GameObject* object = target.Get();
        auto* renderer = object != nullptr ? object->GetComponent<engine::MeshRenderer>() : nullptr;
        if (renderer != nullptr) renderer->GetMaterial()->mainTexture = name;
      }));
}

void UIBehaviourBase::LoadAsset(const std::string& name,
                                std::function<void(const std::string& name)> completion) {
  resourceList.push_back(name);
  // The completion may use the screen, so it runs only if this component is still there when the
  // asset arrives.
  engine::Ref<UIBehaviourBase> self = this;
  auto arrive = [self, name, completion](int, const std::any&) {
    if (self && completion) completion(name);
  };
  ResourceManager::Instance().CreateResource(name, AssetLoadFinish::Keyed(this, "LoadAsset", arrive));
}

OnceTimer UIBehaviourBase::BehaviourInvoke(std::function<void()> action, float delay, InvokeLife life) {
  if (life == InvokeLife::Game) return TimerManager::Instance().Once(delay, std::move(action));
  const engine::Object* screen = Life();
  if (screen == nullptr) return {};  // the screen's life is over: its actions never run
  // The life mark goes along as the timer's owner, which is what binds the action to the screen;
  // the game-life call above passes no owner.
  return TimerManager::Instance().Once(delay, std::move(action), screen);
}
