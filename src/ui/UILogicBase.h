#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ui/EUILogicType.h"

class UIBehaviourBase;

// The logic of one screen: a process-wide object (one per screen class, made by the class's own
// static Instance on its first read and never destroyed) that holds the screen's state and
// handlers. It is bound to at most one live screen object: Awake binds it, Destroy unbinds it.
// The bindings are weak handles, so once the screen object is gone they read as empty ("not
// built") even for a logic whose Destroy does not run the base version.
//
// Its callbacks live as long as its screen: every Delegate made for a member of a logic
// (TimerTickCallback, HandlerEvent) is bound to the screen object live when it is made, so once
// that screen is closed (its close requested) its timers never fire and its event handlers are
// never called; a delegate made while no screen is built is born gone. The next screen binds them
// afresh in its Awake. Work that must go on after the screen is gone says so where it is made:
// `.Unbound()` on the delegate, `InvokeLife::Game` for BehaviourInvoke. Plain std::function
// callbacks handed to other systems get the same binding through WhileOpen.
class UILogicBase : public engine::LifeBound {
 public:
  UILogicBase() = default;
  UILogicBase(const UILogicBase&) = delete;
  UILogicBase& operator=(const UILogicBase&) = delete;
  virtual ~UILogicBase() = default;

  // The screen's root object name, taken at the set-up; "" until the first one; kept after the
  // screen is destroyed.
  std::string UIName;
  engine::Ref<UIBehaviourBase> uibase;
  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<engine::Transform> transform;

  // The widget paths below the screen root that the logic looks up: screens list their path
  // constants here (their own kWidgets), and the asset lint checks each one in the template.
  static constexpr std::array<std::string_view, 0> kWidgets{};

  // The screen-table member this logic serves (Max for none); UIScreen supplies it.
  virtual EUILogicType LogicType() const { return EUILogicType::Max; }
  // Asks the screen manager for this logic's screen, on the layer of its table row. Screens with
  // arguments store them in their own Open overloads, then call this.
  virtual void Open();
  // A screen that shows one record (a hero, a card) opens on its id; the others log
  // "<screen> opens on no record" and stay closed.
  virtual void OpenFor(int id);
  // The set-up of a freshly created screen object. Overrides call this first.
  virtual void Awake(UIBehaviourBase* ui);
  // The screen object is being destroyed: clears the bindings (not UIName).
  virtual void Destroy();
  // Clears the root's per-frame action and asks the screen manager to close UIName.
  virtual void CloseUI();
  // Tab pages show and hide their kept screen; nothing here.
  virtual void Show() {}
  virtual void Hide() {}

  // The life this logic's callbacks share: the live screen's (UIBehaviourBase::Life), nullptr
  // while none is built.
  const engine::Object* LifeObject() const override;

  // `handler` wrapped so that it does nothing once the screen live now is closed.
  template <class F>
  auto WhileOpen(F handler) const {
    std::weak_ptr<const engine::Object> life;
    if (const engine::Object* object = LifeObject()) life = object->weak_from_this();
    return [life, handler = std::move(handler)](auto&&... args) {
      const auto alive = life.lock();
      if (alive && !alive->IsDoomed() && !alive->IsDestroyed()) handler(std::forward<decltype(args)>(args)...);
    };
  }

  // Whether the screen object of this logic exists now.
  bool IsBuilt() const { return static_cast<bool>(gameObject); }
  // Shows or hides the live screen object in place (tab pages); nothing when it is not built.
  void SetShown(bool shown) const;
  // The widget at `path` below the screen root, or nullptr (logged with the screen's name).
  engine::GameObject* FindChild(std::string_view path) const;
};
