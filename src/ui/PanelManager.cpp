/*
 * Opens, stacks, animates and closes the screens below the UI root, and keeps tips on a layer of
 * their own. An open shows a screen that is there, queues behind one that is closing, or loads the
 * asset and builds the screen when it arrives. openListPanel links request and arrival: a close or
 * hide during the load takes the name off, and the screen then comes up hidden. LateUpdate opens
 * the queued screens once their predecessors are gone and shows the touch effect. Load callbacks
 * hold the manager by a weak reference, because they can arrive after it is gone.
 */
#include "ui/PanelManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/GlobalScripts.h"
#include "core/resources/DependResourceManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "core/resources/AudioTools.h"
#include "engine/core/Application.h"
#include "engine/ui/AssetSizeLookup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiServices.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UIDrawOrder.h"
#include "ui/UILogicManager.h"
#include "ui/UIScaleSizeForPad.h"
#include "ui/UIScreenPaths.h"

namespace {

constexpr const char* kScreenLayer = "UIRoot_uipkg/Camera/UIParent";
constexpr const char* kTipLayer = "UIRoot_uipkg/Camera/UITips";
// EnsureUiFrame fills this node with the template tweens, and Parent() reads them from it.
constexpr const char* kEffectNode = "UIRoot_uipkg/Camera/normalUIEffect";
constexpr const char* kActionNode = "UIRoot_uipkg/Camera/action";

// A screen is closed: its callbacks stop at once (UIBehaviourBase::Life), its object goes now or
// after its fade.
void EndLife(engine::GameObject* screen) {
  if (auto* ui = screen->GetComponent<UIBehaviourBase>()) ui->EndLife();
}

// The life ends before the destroy, because the object may stay until the frame's end and its
// callbacks must not run in between.
void Close(engine::GameObject* screen) {
  EndLife(screen);
  engine::Destroy(screen);
}

void PlaceOnLayer(engine::GameObject* object, const std::string& name, engine::Transform* layer) {
  object->SetActive(true);
  // Later lookups find the screen by this name, so it has to be the plain screen name without
  // "_uipkg".
  object->SetName(name);
  const int ui = engine::Layers::NameToLayer("UI");
  if (ui >= 0) object->SetLayer(ui);
  engine::Transform* transform = object->GetTransform();
  if (transform->Parent() != layer) transform->SetParent(layer, false);
  transform->SetLocalScale(engine::Vector3::One());
  transform->SetLocalPosition(engine::Vector3());
}

// Null for a missing asset and for one of another kind, so callers test a single pointer. The
// result is borrowed from the asset.
const engine::ObjectTemplate* TemplateOf(const ResObject& asset) {
  return dynamic_cast<const engine::ObjectTemplate*>(asset.get());
}

// Closed and on its way out: its life has ended (it may still fade) or it goes at the frame's end.
bool Closing(const engine::GameObject* screen) {
  if (screen->IsDoomed()) return true;
  const auto* ui = screen->GetComponent<UIBehaviourBase>();
  // Without a UIBehaviourBase there is no life that could have ended, so the object's own state
  // above has already decided.
  if (ui == nullptr) return false;
  const engine::Object* life = ui->Life();
  return life == nullptr || life->IsDoomed() || life->IsDestroyed();
}

int PanelDepth(const engine::GameObject* screen) {
  const auto* panel = screen->GetComponent<engine::ui::Panel>();
  return panel != nullptr ? panel->depth : 0;
}

}  // namespace

// The screens that fade in on creation and fade out in ClosePanel; a screen not named here appears
// and goes at once. Entries are compared with the exact screen name, so a renamed screen loses its
// fades until its entry is changed too.
PanelManager::PanelManager()
    : EffectList{"GameSetUI",      "HelpUI",         "HeroTipUI",   "GetAdBuffUI",        "MonsterTipUI",
                 "CardUI",         "LoadGameUI",     "ChengJiuUI",  "CardAttUI",          "LanguageUI",
                 "TeachUI",        "BossListUI",     "BattleBossResultUI", "BattlePauseUI", "HeroUpUI",
                 "HeroInfoUI",     "BattleResultUI", "QiyueUI",     "OpenGiftUI",         "TujianUI",
                 "InfoTipUI",      "HeroTrainUI",    "ShilaimuListUI", "ShiLianUI"} {}

// Gives the cached manager, else the one on "AppMain", else a new one added there. The component
// is looked for before one is added, so AppMain does not get a second manager. Callers must expect
// null when there is no AppMain.
PanelManager* PanelManager::Instance() {
  if (PanelManager* existing = _instance.Get()) return existing;
  UIScaleSizeForPad::Register();
  engine::GameObject* host = engine::GameObject::Find("AppMain");
  if (host == nullptr) {
    engine::Log::Error("PanelManager: there is no AppMain to live on");
    return nullptr;
  }
  PanelManager* manager = host->GetComponent<PanelManager>();
  if (manager == nullptr) manager = host->AddComponent<PanelManager>();
  _instance = manager;
  return manager;
}

void PanelManager::EnsureUiFrame() {
  engine::GameObject* root = engine::GameObject::Find("/UIRoot_uipkg");
  if (root == nullptr) return;
  if (root->GetComponent<engine::ui::UiRoot>() == nullptr) root->AddComponent<engine::ui::UiRoot>();
  engine::GameObject* effects = engine::GameObject::Find(kEffectNode);
  // A tweener on the node means the scene or an earlier call has set it up; adding more would
  // leave two templates for one group.
  if (effects == nullptr || !effects->GetComponents<engine::ui::Tweener>().empty()) return;
  // The template tweens of every fade and slide: open and close scale (groups 0 and 1), position.
  auto* open = effects->AddComponent<engine::ui::TweenScale>();
  // The templates stay disabled because they serve as data: other code looks them up and copies
  // their settings, and they must not animate the effect node itself.
  open->SetEnabled(false);
  open->tweenGroup = 0;
  open->duration = 0.3f;
  open->method = engine::ui::Tweener::Method::EaseOut;
  open->from = {0.8f, 0.8f, 1};
  // ClosePanel tests for this tween before it fades a screen out, so without it the screens of
  // EffectList are destroyed at once.
  auto* close = effects->AddComponent<engine::ui::TweenScale>();
  close->SetEnabled(false);
  close->tweenGroup = 1;
  close->duration = 0.3f;
  close->method = engine::ui::Tweener::Method::EaseIn;
  close->to = {0.8f, 0.8f, 1};
  auto* slide = effects->AddComponent<engine::ui::TweenPosition>();
  slide->SetEnabled(false);
  slide->duration = 0.3f;
  slide->method = engine::ui::Tweener::Method::EaseOut;
}

void PanelManager::Awake() {
  EnsureUiFrame();
  engine::ui::UiServices::SetSoundPlayer([](const std::string& name, float volume, float pitch) {
    AudioTools::PlaySound(name, volume, pitch);
  });
  // Maps a bare atlas or texture name to its place in the resource store: atlas "Common" becomes
  // "BuildResData/ResUI/Atlas/Common".
  engine::ui::UseResourceStoreSizes(
      [](const std::string& atlas) { return "BuildResData/ResUI/Atlas/" + atlas; },
      [](const std::string& texture) { return "BuildResData/ResUI/Texture/" + texture; });
  // The listener is held by the UI system and may be called after this component is gone; the weak
  // reference then reads as null and the press is dropped.
  engine::Ref<PanelManager> self = this;
  engine::ui::UiSystem::Current().AddPressListener([self](engine::Vector2 pixels) {
    if (PanelManager* manager = self.Get()) manager->currentTouchpos = pixels;
  });
}

void PanelManager::LateUpdate() {
  OpenReopened();
  ShowTouchEffect();
}

void PanelManager::OpenReopened() {
  if (reopens_.empty()) return;
  // Due entries are moved to a local list before they are opened, because CreatePanel can itself
  // add to or erase from reopens_, which must not happen while that list is being walked.
  std::vector<Reopen> due;
  std::erase_if(reopens_, [&due](Reopen& reopen) {
    // The old object still exists, so the entry waits for a later frame.
    if (reopen.closing.Get() != nullptr) return false;
    due.push_back(std::move(reopen));
    return true;
  });
  for (Reopen& reopen : due) CreatePanel(reopen.name, std::move(reopen.callback), nullptr, UIMoveType_none);
}

void PanelManager::ShowTouchEffect() {
  // The point (0, 0) stands for no press. A press is taken once and reset below, so it places the
  // effect a single time.
  if (currentTouchpos.x == 0 && currentTouchpos.y == 0) return;
  const engine::Vector2 press = currentTouchpos;
  currentTouchpos = engine::Vector2();
  engine::GameObject* effect = touchEffectobj.Get();
  if (effect == nullptr) {
    // The first press starts the load and the flag keeps further presses from starting another.
    // Nothing is placed until the effect object exists.
    if (touchEffectRequested_) return;
    touchEffectRequested_ = true;
    engine::Ref<PanelManager> self = this;
    ResourceManager::Instance().CreateResource(
        kTouchEffect, AssetLoadFinish::Keyed(this, "TouchEffect", [self](int, const std::any&) {
          if (PanelManager* manager = self.Get()) manager->OnTouchEffectArrive();
        }));
    return;
  }
  // Switched off and on so that an effect still showing from the last press starts over.
  effect->SetActive(false);
  effect->SetActive(true);
  const float w = GlobalScripts::ScreenWidth();
  const float h = GlobalScripts::ScreenHeight();
  const int pw = engine::Application::ScreenWidth();
  const int ph = engine::Application::ScreenHeight();
  if (pw <= 0 || ph <= 0) return;
  // Converts pixels to UI units with the origin in the centre. With w = 1280 and pw = 1920, a
  // press at x = 960 gives 960 * 1280 / 1920 - 640 = 0, and one at x = 1920 gives 640.
  effect->GetTransform()->SetLocalPosition({press.x * w / static_cast<float>(pw) - w / 2,
                                            press.y * h / static_cast<float>(ph) - h / 2, 0});
}

void PanelManager::OnTouchEffectArrive() {
  // Cleared before the checks, so that after a failed arrival the next press can ask for the
  // effect again.
  touchEffectRequested_ = false;
  const engine::ObjectTemplate* prefab = TemplateOf(ResourceManager::Instance().GetResource(kTouchEffect));
  if (prefab == nullptr) {
    engine::Log::Error("PanelManager touch effect " + kTouchEffect + " is not an object template");
    return;
  }
  engine::GameObject* tips = TipLayer();
  if (tips == nullptr || touchEffectobj) return;
  engine::GameObject* effect = engine::Instantiate(*prefab, tips->GetTransform());
  if (effect == nullptr) return;
  effect->GetTransform()->SetLocalEulerAngles(engine::Vector3());
  effect->GetTransform()->SetLocalScale(engine::Vector3::One());
  // It waits at this spot until the next press moves it.
  effect->GetTransform()->SetLocalPosition({-1000, 1000, 0});
  touchEffectobj = effect;
}

bool PanelManager::IsEffect(std::string_view name) const {
  return std::find(EffectList.begin(), EffectList.end(), name) != EffectList.end();
}

// Takes off the first match and leaves further entries of the same name; a name not in the list
// changes nothing.
void PanelManager::RemovePending(std::vector<std::string>& list, std::string_view name) {
  auto found = std::find(list.begin(), list.end(), name);
  if (found != list.end()) list.erase(found);
}

// Finds the screen layer and caches it. The first successful lookup also closes the children the
// layer already has and fetches the template tweens, so normalUIScaleClose and normalTweenPosition
// are filled once this has run with the effect node present. The weak reference makes the lookup
// run again if the layer is destroyed.
engine::Transform* PanelManager::Parent() {
  if (engine::Transform* cached = parent.Get()) return cached;
  engine::GameObject* layer = engine::GameObject::Find(kScreenLayer);
  if (layer == nullptr) return nullptr;  // the next call looks again
  engine::Transform* transform = layer->GetTransform();
  parent = transform;
  for (int i = 0; i < transform->ChildCount(); ++i) {
    if (engine::Transform* child = transform->GetChild(i)) Close(child->GetGameObject());
  }
  engine::GameObject* effects = engine::GameObject::Find(kEffectNode);
  if (effects == nullptr) {
    // The scene lacks the template tweens: no fades and no slides, but screens still open.
    engine::Log::Error("PanelManager normalUIEffect ==null");
    return transform;
  }
  normalUIScaleOpen = engine::ui::Tweener::Find<engine::ui::TweenScale>(effects, 0);
  normalUIScaleClose = engine::ui::Tweener::Find<engine::ui::TweenScale>(effects, 1);
  normalTweenPosition = effects->GetComponent<engine::ui::TweenPosition>();
  if (!normalTweenPosition) engine::Log::Error("PanelManager normalTweenPosition ==null ");
  if (!normalUIScaleOpen) engine::Log::Error("PanelManager normalUIScale ==null ");
  return transform;
}

// The form of the path is checked first, and Exists is asked just about a valid one. On false the
// callers note the name as requested and start no load.
bool PanelManager::ScreenAssetExists(const std::string& name) {
  const std::string path = UIScreenPaths::TemplatePath(name);
  if (engine::Resources::IsValidPath(path) && engine::Resources::Exists(path)) return true;
  engine::Log::Warning("PanelManager CreatePanel name=" + name + " the screen asset " + path + " does not exist");
  return false;
}

// Releases a load under the key it was requested with. It is for arrivals that end without a new
// screen, since there is then no screen whose end would release the resource.
void PanelManager::GiveBack(const std::string& name) {
  DependResourceManager::Instance().ReleaseResource(name + "_uipkg");
}

engine::GameObject* PanelManager::ScreenChild(std::string_view name) {
  engine::Transform* layer = Parent();
  return layer != nullptr ? layer->GetGameObject()->FindChild(name) : nullptr;
}

engine::GameObject* PanelManager::TipLayer() const {
  engine::GameObject* tips = engine::GameObject::Find(kTipLayer);
  if (tips == nullptr) engine::Log::Error("PanelManager UITips ==null");
  return tips;
}

void PanelManager::CreatePanel(EUILogicType type) {
  CreatePanel(UILogicManager::GetUIName(static_cast<int>(type)), {}, nullptr, UIMoveType_none);
}

void PanelManager::CreatePanel(const std::string& name, Callback callback) {
  CreatePanel(name, std::move(callback), nullptr, UIMoveType_none);
}

// The full open, which the shorter overloads call without a slide. A screen already there runs its
// callback within this call; a loaded one runs it after its set-up. The slide of `previous`
// belongs to the load path, so `previous` stays as it is when the screen exists, is closing or has
// no asset.
void PanelManager::CreatePanel(const std::string& name, Callback callback, engine::GameObject* previous,
                               int moveType) {
  engine::Log::Info("PanelManager CreatePanel name=" + name);
  const EUIDrawLayer drawLayer = UIDrawOrder::LayerOf(name);
  if (engine::GameObject* existing = ScreenChild(name); existing != nullptr && Closing(existing)) {
    // Closed and fading out (or going at the frame's end): re-activating it would lose this open
    // when it goes, so the screen is opened anew once it is gone.
    RemoveReopen(name);
    // One entry per name: a later open replaces the waiting one together with its callback.
    reopens_.push_back({name, std::move(callback), existing});
    return;
  }
  if (engine::GameObject* existing = ScreenChild(name)) {
    // An exception from the activation or the callback is logged and goes no further than this
    // call.
    try {
      existing->SetActive(true);
      // Opened again from a screen drawn above it: it comes up over that screen.
      const int depth = UIDrawOrder::DepthFor(drawLayer, OpenerDepth(existing));
      // The depth is raised but not lowered: a screen at 20 moves up for a result of 30 and stays
      // put for one of 10.
      if (depth > PanelDepth(existing)) UIDrawOrder::Place(existing, depth);
      if (callback) callback();
    } catch (const std::exception& e) {
      engine::Log::Error("PanelManager CreatePanel " + name + " error: " + e.what());
    } catch (...) {
      engine::Log::Error("PanelManager CreatePanel " + name + " error");
    }
    return;
  }
  if (!ScreenAssetExists(name)) {
    // Repeated opens of a screen without an asset add no second entry. GetPanelState reports the
    // name as open while the entry is there.
    if (std::find(openListPanel.begin(), openListPanel.end(), name) == openListPanel.end()) {
      openListPanel.push_back(name);  // requested, and stays so until a close
    }
    return;
  }
  // Marks the load as still wanted. StartCreatePanel looks for this entry at its end to decide
  // whether the new screen stays visible.
  openListPanel.push_back(name);
  engine::Ref<PanelManager> self = this;
  // Worked out at the request and carried along to the arrival, because creating_ and the shown
  // screens may be different ones by then. There is no screen to leave out yet, hence the null.
  const int depth = UIDrawOrder::DepthFor(drawLayer, OpenerDepth(nullptr));
  DependResourceManager::Instance().CreateResource(
      name + "_uipkg", DependResource::Back::Keyed(this, "CreatePanel", [self, name, callback, moveType, depth] {
        if (PanelManager* manager = self.Get()) manager->OnArrive(name, callback, moveType, depth);
      }));
  if (previous != nullptr && moveType > UIMoveType_none) {
    auto* slide = previous->AddComponent<engine::ui::TweenPosition>();
    // Without a template in the scene the slide keeps the tween's own default settings.
    if (engine::ui::TweenPosition* model = normalTweenPosition.Get()) {
      slide->duration = model->duration;
      slide->method = model->method;
      slide->curve = model->curve;
    }
    // The outgoing screen takes longer on a downward move: with the 0.3 s template it slides for
    // 0.5 s.
    if (moveType == UIMoveType_down) slide->duration += 0.2f;
    SetEffect(slide, moveType, false, previous);
    EndLife(previous);  // closed now, gone when it has slid out
    // Another close may destroy the screen during the slide, so the end handler checks a weak
    // reference.
    engine::Ref<engine::GameObject> old = previous;
    slide->onFinished = [old] {
      if (engine::GameObject* object = old.Get()) engine::Destroy(object);
    };
    slide->ResetToBeginning();
    slide->PlayForward();
  }
}

// Depth of the screen a new one is opened from, or -1 when there is none. `except` is the screen
// about to be raised, which must not count as its own opener.
int PanelManager::OpenerDepth(const engine::GameObject* except) {
  engine::Transform* layer = Parent();
  if (layer == nullptr) return -1;
  // The screen it is opened from: the one being set up, else the highest shown.
  engine::GameObject* from = creating_.Get();
  // creating_ counts when it still sits directly on this layer and is not a busy screen; otherwise
  // the search below decides.
  if (from != nullptr && from != except && from->GetTransform()->Parent() == layer &&
      UIDrawOrder::LayerOf(from->Name()) != EUIDrawLayer::Busy) {
    return PanelDepth(from);
  }
  // With shown screens at depths 10 and 30 and a hidden one at 50, the result is 30.
  int highest = -1;
  for (int i = 0; i < layer->ChildCount(); ++i) {
    engine::Transform* child = layer->GetChild(i);
    if (child == nullptr) continue;
    engine::GameObject* screen = child->GetGameObject();
    if (screen == except || screen->IsDestroyed() || !screen->ActiveSelf()) continue;
    // The busy indicator and the loading screen cover a wait; nothing is opened from them.
    if (UIDrawOrder::LayerOf(screen->Name()) == EUIDrawLayer::Busy) continue;
    highest = std::max(highest, PanelDepth(screen));
  }
  return highest;
}

void PanelManager::RemoveReopen(std::string_view name) {
  std::erase_if(reopens_, [name](const Reopen& reopen) { return reopen.name == name; });
}

void PanelManager::OnArrive(const std::string& name, Callback callback, int moveType, int depth) {
  // The asset stays in a local for the whole call, because prefab points into it.
  ResObject asset = ResourceManager::Instance().GetResource(name + "_uipkg");
  const engine::ObjectTemplate* prefab = TemplateOf(asset);
  if (prefab == nullptr) {
    engine::Log::Error("PanelManager CreatePanel name=" + name + " the asset is not an object template");
    GiveBack(name);
    return;
  }
  StartCreatePanel(name, prefab, std::move(callback), moveType, depth);
}

// Builds the screen in a fixed order: place, depth, set-up, pad scale, callback, tweens, and last
// the check whether it is still wanted.
void PanelManager::StartCreatePanel(const std::string& name, const engine::ObjectTemplate* prefab,
                                    Callback callback, int moveType, int depth) {
  engine::Transform* layer = Parent();
  if (layer == nullptr) return;
  if (engine::GameObject* existing = layer->GetGameObject()->FindChild(name)) {
    existing->SetActive(true);
    GiveBack(name);  // an earlier arrival made the screen: this load has no screen to release it
    return;
  }
  if (prefab == nullptr) {
    engine::Log::Error("PanelManger StartCreatePanel  name=" + name + "  prefab=null");
    GiveBack(name);
    return;
  }
  engine::GameObject* screen = engine::Instantiate(*prefab, layer);
  if (screen == nullptr) {
    engine::Log::Error("PanelManger StartCreatePanel  name=" + name + "  the template is refused");
    GiveBack(name);
    return;
  }
  PlaceOnLayer(screen, name, layer);
  // The depth must be in place before the behaviour is added: a screen opened during the set-up
  // takes its own depth from this one through creating_.
  UIDrawOrder::Place(screen, depth, 0, true);
  // Set-ups can nest, so the outer screen is remembered and put back instead of clearing
  // creating_.
  engine::Ref<engine::GameObject> outer = creating_;
  creating_ = screen;  // what its set-up opens is opened from it
  screen->AddComponent<UIBehaviourBase>();
  creating_ = outer;
  if (auto* pad = screen->GetComponent<UIScaleSizeForPad>()) {
    const float width = GlobalScripts::ScreenWidth();
    const float ratio = width > 0 ? GlobalScripts::ScreenHeight() / width : 0.0f;
    // Picks out 4:3 screens: 1536 / 2048 = 0.75 is scaled, while 1080 / 1920 = 0.5625 is not. A
    // width of 0 gives a ratio of 0 and no scaling. This has to follow PlaceOnLayer, which resets
    // the scale to one.
    if (std::fabs(ratio - 0.75f) < 0.01f) {
      screen->GetTransform()->SetLocalScale({pad->PadScaleSize, pad->PadScaleSize, pad->PadScaleSize});
    }
  }
  // The callback comes after the set-up, so it can work with a screen whose behaviour is attached.
  if (callback) callback();
  if (IsEffect(name)) {
    // A tween the template brings along is reused, so that two of them do not drive the same
    // alpha.
    auto* fade = screen->GetComponent<engine::ui::TweenAlpha>();
    if (fade == nullptr) fade = screen->AddComponent<engine::ui::TweenAlpha>();
    fade->duration = kFadeInSeconds;
    fade->from = 0;
    fade->to = 1;
    // Rewound after the values are set, so that the fade starts from an alpha of 0.
    fade->ResetToBeginning();
    fade->PlayForward();
  }
  if (moveType > UIMoveType_none) {
    auto* slide = screen->AddComponent<engine::ui::TweenPosition>();
    SetEffect(slide, moveType, true, screen);
    if (engine::ui::TweenPosition* model = normalTweenPosition.Get()) {
      slide->duration = model->duration;
      slide->method = model->method;
      slide->curve = model->curve;
    }
    slide->ResetToBeginning();
    slide->PlayForward();
  }
  // The entry made at the request is taken off here. If a close or hide removed it during the
  // load, the screen is still built but kept inactive, and a later open can show it without
  // loading.
  auto pending = std::find(openListPanel.begin(), openListPanel.end(), name);
  if (pending != openListPanel.end()) {
    openListPanel.erase(pending);
  } else {
    screen->SetActive(false);  // closed while it loaded
  }
}

// Sets the end points of a slide. The new screen comes in from one screen size away and ends at
// the centre; the old one leaves from where it stands towards the opposite side. For a left move
// with w = 1280 the new one goes from 1280 to 0 and the old one to -1280, so both travel the same
// way. Another move type leaves the tween's end points alone.
void PanelManager::SetEffect(engine::ui::TweenPosition* tween, int moveType, bool isNew, engine::GameObject* go) {
  if (tween == nullptr || go == nullptr) return;
  const float w = GlobalScripts::ScreenWidth();
  const float h = GlobalScripts::ScreenHeight();
  const engine::Vector3 current = go->GetTransform()->LocalPosition();
  switch (moveType) {
    case UIMoveType_left:
      tween->from = isNew ? engine::Vector3{w, 0, 0} : current;
      tween->to = isNew ? engine::Vector3{} : engine::Vector3{-w, 0, 0};
      break;
    case UIMoveType_right:
      tween->from = isNew ? engine::Vector3{-w, 0, 0} : current;
      tween->to = isNew ? engine::Vector3{} : engine::Vector3{w, 0, 0};
      break;
    case UIMoveType_down:
      tween->from = isNew ? engine::Vector3{0, h, 0} : current;
      tween->to = isNew ? engine::Vector3{} : engine::Vector3{0, -h, 0};
      break;
    default:
      break;
  }
}

void PanelManager::ClosePanel(EUILogicType type) { ClosePanel(UILogicManager::GetUIName(static_cast<int>(type))); }

void PanelManager::ClosePanel(const std::string& name) {
  if (name.empty()) return;
  engine::Log::Info("PanelManager ClosePanel name=" + name);
  engine::GameObject* child = ScreenChild(name);
  // Done even when no such screen exists, so a close also calls off a load under way and a queued
  // reopening.
  RemovePending(openListPanel, name);
  RemoveReopen(name);
  if (child == nullptr) return;
  // ScreenChild above has gone through Parent(), which looks the close tween up, so the test is
  // meaningful on the first close too.
  if (IsEffect(name) && normalUIScaleClose) {
    // Ended before the fade, so the screen stops reacting while it is still visible. It also makes
    // Closing() true, which sends an open during the fade to the reopen queue.
    EndLife(child);
    auto* fade = child->GetComponent<engine::ui::TweenAlpha>();
    if (fade == nullptr) fade = child->AddComponent<engine::ui::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->duration = kFadeOutSeconds;
    fade->ResetToBeginning();
    fade->PlayForward();
    StartCoroutine(DestroyAfterFade(engine::Ref<engine::GameObject>(child)));
  } else if (name == "WaitLoadingUI") {
    // Hidden and kept, so the next CreatePanel activates it without another load.
    child->SetActive(false);
  } else {
    Close(child);
  }
}

// Waits as long as the alpha tween runs; both use kFadeOutSeconds and must stay in step. The
// reference is empty when another close destroyed the screen meanwhile.
engine::Coroutine PanelManager::DestroyAfterFade(engine::Ref<engine::GameObject> screen) {
  co_await engine::WaitSeconds(kFadeOutSeconds);
  if (engine::GameObject* child = screen.Get()) engine::Destroy(child);
}

void PanelManager::CreateTipPanel(EUILogicType type, Callback callback) {
  CreateTipPanel(UILogicManager::GetUIName(static_cast<int>(type)), std::move(callback));
}

// The tip counterpart of CreatePanel, on its own layer and with its own pending list. It has no
// slide, no fade and no reopen queue.
void PanelManager::CreateTipPanel(const std::string& name, Callback callback) {
  engine::Log::Info("PanelManager CreateTipPanel name=" + name);
  engine::GameObject* tips = TipLayer();
  if (tips != nullptr && tips->FindChild(name) != nullptr) {
    if (callback) callback();
    return;
  }
  if (!ScreenAssetExists(name)) {
    if (std::find(pendingTips_.begin(), pendingTips_.end(), name) == pendingTips_.end()) pendingTips_.push_back(name);
    return;
  }
  // OnTipArrive takes this entry off; until then GetPanelState counts the tip as open.
  pendingTips_.push_back(name);
  engine::Ref<PanelManager> self = this;
  DependResourceManager::Instance().CreateResource(
      name + "_uipkg", DependResource::Back::Keyed(this, "CreateTipPanel", [self, name, callback] {
        if (PanelManager* manager = self.Get()) manager->OnTipArrive(name, callback);
      }));
}

void PanelManager::OnTipArrive(const std::string& name, Callback callback) {
  // Taken off before the checks, so a failed arrival does not leave the tip looking requested.
  RemovePending(pendingTips_, name);
  const engine::ObjectTemplate* prefab = TemplateOf(ResourceManager::Instance().GetResource(name + "_uipkg"));
  if (prefab == nullptr) {
    engine::Log::Error("PanelManager CreateTipPanel name=" + name + " the asset is not an object template");
    GiveBack(name);
    return;
  }
  engine::GameObject* tips = TipLayer();
  if (tips == nullptr) {
    GiveBack(name);
    return;
  }
  // Two requests can both load before either arrives; the second one keeps the first one's screen
  // and gives its own load back.
  if (engine::GameObject* existing = tips->FindChild(name)) {
    existing->SetActive(true);
    GiveBack(name);
    return;
  }
  engine::GameObject* screen = engine::Instantiate(*prefab, tips->GetTransform());
  if (screen == nullptr) {
    engine::Log::Error("PanelManager CreateTipPanel name=" + name + " the template is refused");
    GiveBack(name);
    return;
  }
  PlaceOnLayer(screen, name, tips->GetTransform());
  // A tip takes the base depth of its layer whatever opened it, and kTipSortingOrder where a
  // normal screen gets 0.
  UIDrawOrder::Place(screen, UIDrawOrder::BaseDepth(UIDrawOrder::LayerOf(name)), UIDrawOrder::kTipSortingOrder, true);
  screen->AddComponent<UIBehaviourBase>();
  if (callback) callback();
}

void PanelManager::CloseTipPanel(const std::string& name) {
  engine::GameObject* tips = TipLayer();
  if (tips == nullptr) return;
  if (engine::GameObject* child = tips->FindChild(name)) Close(child);
}

void PanelManager::CloseAllPanel() {
  // Emptied first, so that screens still loading come up hidden and queued ones do not return.
  // Tips and their pending list are left alone, and no screen fades.
  openListPanel.clear();
  reopens_.clear();
  engine::Transform* layer = Parent();
  if (layer == nullptr) return;
  // From the last child down, so that a removal cannot shift the children still to be visited.
  for (int i = layer->ChildCount() - 1; i >= 0; --i) {
    if (engine::Transform* child = layer->GetChild(i)) Close(child->GetGameObject());
  }
}

void PanelManager::ShowPanel(const std::string& name) {
  if (engine::GameObject* child = ScreenChild(name)) child->SetActive(true);
}

// The screen is kept and ShowPanel can bring it back. Taking the request off makes a screen that
// is still loading arrive hidden.
void PanelManager::HidePanel(const std::string& name) {
  if (engine::GameObject* child = ScreenChild(name)) child->SetActive(false);
  RemovePending(openListPanel, name);
}

// Destroys at once, without the fade of EffectList screens and without the exception ClosePanel
// makes for "WaitLoadingUI".
void PanelManager::ForceCLosePanel(const std::string& name) {
  RemovePending(openListPanel, name);
  if (engine::GameObject* child = ScreenChild(name)) Close(child);
}

void PanelManager::CloseAllPanelNotLoading() {
  // Read before the list is cleared, so that a loading screen still on its way is put back as
  // wanted and does not arrive hidden.
  const bool loadingPending =
      std::find(openListPanel.begin(), openListPanel.end(), "LoadingUI") != openListPanel.end();
  if (engine::Transform* layer = Parent()) {
    for (int i = layer->ChildCount() - 1; i >= 0; --i) {
      engine::Transform* child = layer->GetChild(i);
      if (child != nullptr && child->GetGameObject()->Name() != "LoadingUI") Close(child->GetGameObject());
    }
  }
  openListPanel.clear();
  if (loadingPending) openListPanel.push_back("LoadingUI");
}

// True for a screen or tip that is shown, and also for one that is merely requested or waiting to
// reopen, so a true result does not mean that the object exists.
bool PanelManager::GetPanelState(std::string_view name) {
  if (engine::GameObject* child = ScreenChild(name); child != nullptr && child->ActiveSelf() && !child->IsDoomed()) {
    return true;
  }
  // Looked up directly, because TipLayer() would log an error and a mere query should stay silent.
  if (engine::GameObject* tips = engine::GameObject::Find(kTipLayer)) {
    engine::GameObject* child = tips->FindChild(name);
    if (child != nullptr && child->ActiveSelf() && !child->IsDoomed()) return true;
  }
  if (std::any_of(reopens_.begin(), reopens_.end(), [name](const Reopen& r) { return r.name == name; })) return true;
  return std::find(openListPanel.begin(), openListPanel.end(), name) != openListPanel.end() ||
         std::find(pendingTips_.begin(), pendingTips_.end(), name) != pendingTips_.end();
}

engine::Transform* PanelManager::GetActionParent() {
  engine::GameObject* action = engine::GameObject::Find(kActionNode);
  return action != nullptr ? action->GetTransform() : nullptr;
}

// Searches by name beyond the screen layer, so it also reaches the objects CreateCameraRender puts
// at the scene root.
void PanelManager::CloseOther(const std::string& name) {
  if (engine::GameObject* object = engine::GameObject::Find(name)) Close(object);
}

// Makes an object at the scene root instead of on a UI layer. It is found again by its name, and
// its load is not noted in a pending list, so GetPanelState does not report it while it loads.
void PanelManager::CreateCameraRender(const std::string& name, Callback callback) {
  if (engine::GameObject* existing = engine::GameObject::Find(name)) {
    existing->SetActive(true);
    if (callback) callback();
    return;
  }
  engine::Ref<PanelManager> self = this;
  DependResourceManager::Instance().CreateResource(
      name + "_uipkg", DependResource::Back::Keyed(this, "CreateCameraRender", [self, name, callback] {
        if (!self) return;
        const engine::ObjectTemplate* prefab = TemplateOf(ResourceManager::Instance().GetResource(name + "_uipkg"));
        if (prefab == nullptr) return;
        // Checked again on arrival, since another request may have made the object during the
        // load.
        if (engine::GameObject* existing = engine::GameObject::Find(name)) {
          existing->SetActive(true);
          return;
        }
        engine::GameObject* object = engine::Instantiate(*prefab, nullptr);
        if (object == nullptr) return;
        object->SetName(name);
        object->GetTransform()->SetLocalScale(engine::Vector3::One());
        object->AddComponent<UIBehaviourBase>();
        if (callback) callback();
      }));
}
