#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/TimerManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Texture;
}

// The mark of a screen's life on its root: the screen's callbacks are bound to it. The screen
// manager ends it at the close request; else it goes with the screen object.
class ScreenLife final : public engine::Component {};

// The root component of every screen the screen manager creates. When it wakes it finds the
// screen's logic by the object's name, relabels the screen in the current language and runs the
// logic's set-up; each frame it runs UpdateAction; when it is destroyed it gives back the screen
// asset and every asset requested through it, then unbinds the logic. Screen logics bind their
// widgets' handlers through it. Main thread only.
class UIBehaviourBase : public engine::Behaviour {
 public:
  using ObjectHandler = std::function<void(engine::GameObject*)>;
  using FlagHandler = std::function<void(engine::GameObject*, bool)>;

  // Asset names requested through this component, one entry per request; each released once
  // when the component is destroyed.
  std::vector<std::string> resourceList;
  // Run once per frame while set and the screen is active.
  std::function<void()> UpdateAction;

  // Each binding replaces the object's earlier handler of that event; nothing without object or
  // handler.
  void AddClick(engine::GameObject* go, ObjectHandler handler);
  void AddPress(engine::GameObject* go, FlagHandler handler);
  void AddHover(engine::GameObject* go, FlagHandler handler);
  void AddDragOut(engine::GameObject* go, ObjectHandler handler);
  void AddDragEnd(engine::GameObject* go, ObjectHandler handler);
  void AddOnDrag(engine::GameObject* go, ObjectHandler handler);  // the drag start

  // The button's integer tag; -1 (get) or nothing (set) for an object without a button.
  void SetButtonID(engine::GameObject* go, int id);
  int GetButtonID(engine::GameObject* go) const;

  // Shows the named texture asset on the widget once it arrives; "" clears the widget; the name
  // it already shows requests nothing.
  void SetUITexture(engine::ui::Texture* texture, const std::string& name);
  // As SetUITexture; on arrival the widget also takes the texture's pixel size.
  void SetUITexturePerfect(engine::ui::Texture* texture, const std::string& name);
  // Requests the named texture for the screen (released with it) and, on arrival, makes it the
  // main texture of the material of obj's mesh renderer (that renderer's own copy). Nothing of
  // the game calls it.
  void SetRenderMainTexture(engine::GameObject* obj, const std::string& name);
  // Requests an asset for the screen from the resource registry (released with the screen); the
  // completion gets the name on arrival, while this component still exists.
  void LoadAsset(const std::string& name, std::function<void(const std::string& name)> completion);

  // The life this screen's callbacks share (its ScreenLife): it ends at the close request, so a
  // screen that fades out after its close runs none of them meanwhile.
  const engine::Object* Life() const { return life_.Get(); }
  // The screen is closed: its callbacks stop now, whatever becomes of the object.
  void EndLife();

  // Whose life a delayed action belongs to: the screen's (it never runs once the screen is
  // closed) or the game's (it runs after the screen is gone: a step that goes on after a screen
  // closed itself, such as a toast shown after a dialog closed or the main screen opened again).
  enum class InvokeLife { Screen, Game };

  // Runs `action` once after `delay` seconds of game time, on a one-shot timer of its own (calls
  // never replace each other). Nothing for an empty action. The returned handle cancels it.
  OnceTimer BehaviourInvoke(std::function<void()> action, float delay, InvokeLife life = InvokeLife::Screen);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<ScreenLife> life_;

  void RequestTexture(engine::ui::Texture* texture, const std::string& name, bool perfect);
};
