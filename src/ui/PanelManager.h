#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Tween.h"
#include "ui/EUILogicType.h"

namespace engine {
class ObjectTemplate;
}

// Slide directions of CreatePanel.
enum EUIMoveType : int32_t {
  UIMoveType_none = 0,
  UIMoveType_left = 1,
  UIMoveType_right = 2,
  UIMoveType_down = 3,
};

// The screen manager: creates, shows, hides and closes screens by name. It lives on "AppMain"
// (added there by the first Instance) and keeps no list of open screens: the children of the
// screen layer "UIRoot_uipkg/Camera/UIParent" and of the tip layer "UIRoot_uipkg/Camera/UITips"
// are the open screens. It keeps the names requested and not yet created (openListPanel), fades
// the screens of EffectList in and out, slides screens, and scales screens that carry a
// UIScaleSizeForPad on a display of height 0.75 of its width. Main thread only.
class PanelManager : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  PanelManager();

  // The manager on "AppMain", added there when missing; nullptr (logged) without "AppMain".
  static PanelManager* Instance();

  // The screen layer node (looked up again, and emptied, after the cached one was destroyed).
  engine::Transform* Parent();

  void CreatePanel(EUILogicType type);
  void CreatePanel(const std::string& name, Callback callback = {});
  void CreatePanel(const std::string& name, Callback callback, engine::GameObject* previous,
                   int moveType);
  void ClosePanel(EUILogicType type);
  void ClosePanel(const std::string& name);
  void CreateTipPanel(EUILogicType type, Callback callback = {});
  void CreateTipPanel(const std::string& name, Callback callback = {});
  void CloseTipPanel(const std::string& name);
  void CloseAllPanel();
  void ShowPanel(const std::string& name);
  // Sets a slide's positions for the new screen (isNew) or the old one.
  void SetEffect(engine::ui::TweenPosition* tween, int moveType, bool isNew, engine::GameObject* go);

  // Operations no flow uses.
  void HidePanel(const std::string& name);
  void ForceCLosePanel(const std::string& name);
  void CloseAllPanelNotLoading();
  // The screen is there and itself active on the screen or tip layer, or it was requested and
  // has not been created yet.
  bool GetPanelState(std::string_view name);
  engine::Transform* GetActionParent();
  void CloseOther(const std::string& name);
  void CreateCameraRender(const std::string& name, Callback callback);

  const std::vector<std::string>& PendingPanels() const { return openListPanel; }
  const std::vector<std::string>& Effects() const { return EffectList; }
  bool IsEffect(std::string_view name) const;

  // The tap effect shown on the tip layer at each press; none until it has loaded.
  engine::GameObject* TouchEffect() const { return touchEffectobj.Get(); }
  static inline const std::string kTouchEffect = "ui019_dianji_effectpkg";

  static constexpr float kFadeInSeconds = 0.4f;
  static constexpr float kFadeOutSeconds = 0.3f;

 protected:
  // Hooks the widgets' click sound to the sound channels, the sprite sizes to the built-in store
  // and the input camera's presses to the tap effect.
  void Awake() override;
  // Shows the tap effect at the last press (loading it at the first one).
  void LateUpdate() override;

 private:
  void OnTouchEffectArrive();
  // The boot scene's UI root holds plain nodes (its file is also built without the widget
  // types): the root gets its UiRoot and "normalUIEffect" its template tweens here when missing.
  void EnsureUiFrame();
  void ShowTouchEffect();
  // Opens anew each screen reopened while it was closing, once the closing one is gone.
  void OpenReopened();
  void RemoveReopen(std::string_view name);
  // The depth of the highest shown screen (other than `except`) that a new one is opened from;
  // -1 when none is shown. The busy indicator and the loading screen open nothing.
  int OpenerDepth(const engine::GameObject* except);
  void OnArrive(const std::string& name, Callback callback, int moveType, int depth);
  void StartCreatePanel(const std::string& name, const engine::ObjectTemplate* prefab, Callback callback,
                        int moveType, int depth);
  void OnTipArrive(const std::string& name, Callback callback);
  engine::GameObject* ScreenChild(std::string_view name);
  // Gives back one screen load that made no screen (a screen destroyed gives back its own).
  void GiveBack(const std::string& name);
  // Whether "<name>_uipkg" is in the built-in store; a warning names the missing asset. A screen
  // without asset stays requested once (no load is made) until a close.
  static bool ScreenAssetExists(const std::string& name);
  engine::GameObject* TipLayer() const;
  void RemovePending(std::vector<std::string>& list, std::string_view name);
  engine::Coroutine DestroyAfterFade(engine::Ref<engine::GameObject> screen);

  static inline engine::Ref<PanelManager> _instance;
  engine::Ref<engine::Transform> parent;
  engine::Ref<engine::ui::TweenScale> normalUIScaleOpen;
  engine::Ref<engine::ui::TweenScale> normalUIScaleClose;
  engine::Ref<engine::ui::TweenPosition> normalTweenPosition;
  std::vector<std::string> openListPanel;
  std::vector<std::string> EffectList;
  // Tip-layer names requested and not arrived yet (read by GetPanelState only).
  std::vector<std::string> pendingTips_;
  // Screens opened while they were closing: each is opened anew when its closing object is gone.
  struct Reopen {
    std::string name;
    Callback callback;
    engine::Ref<engine::GameObject> closing;
  };
  std::vector<Reopen> reopens_;
  engine::Ref<engine::GameObject> creating_;  // the screen whose set-up runs now
  engine::Ref<engine::GameObject> touchEffectobj;
  engine::Vector2 currentTouchpos;
  bool touchEffectRequested_ = false;
};
