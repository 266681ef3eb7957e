#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

std::filesystem::path DefaultDataPath() {
  if (const char* data = std::getenv("QUESSEL_DATA"); data != nullptr && *data != '\0') {
    return data;
  }
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "quessel";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "quessel";
  }
  return std::filesystem::current_path() / "quessel-data";
}

// The engine's name of the system language, from the locale settings of the environment.
std::string SystemLanguageFromEnvironment() {
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::string locale;
  for (const char* name : names) {
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  if (locale.empty() || locale == "C" || locale.rfind("C.", 0) == 0 || locale == "POSIX") {
    return "English";
  }
  auto starts = [&](const char* prefix) { return locale.rfind(prefix, 0) == 0; };
  if (starts("zh_CN") || starts("zh_SG")) return "ChineseSimplified";
  if (starts("zh_TW") || starts("zh_HK") || starts("zh_MO")) return "ChineseTraditional";
  if (starts("zh")) return "Chinese";
  if (starts("en")) return "English";
  if (starts("ja")) return "Japanese";
  if (starts("ko")) return "Korean";
  if (starts("fr")) return "French";
  if (starts("de")) return "German";
  if (starts("es")) return "Spanish";
  if (starts("ru")) return "Russian";
  return "Unknown";
}

}  // namespace

Engine::Engine(EngineOptions options) {
  previous_ = g_current;
  g_current = this;
  app_.persistentDataPath =
      options.persistentDataPath.empty() ? DefaultDataPath() : options.persistentDataPath;
  app_.systemLanguage = SystemLanguageFromEnvironment();
  prefs_ = std::make_unique<PrefStore>(app_.persistentDataPath / "prefs.json");
}

Engine::~Engine() {
  // Tear the world down with the usual callbacks, persistent objects included, on this engine
  // even when another one is current.
  Engine* const outer = g_current;
  g_current = this;
  auto roots = roots_;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) ReleaseNow(it->get());
  roots_.clear();
  for (auto& routine : routines_) {
    if (routine.handle) routine.handle.destroy();
  }
  routines_.clear();
  routineAt_.clear();
  // Leave the chain of engines made one over another: an engine made over this one falls back to
  // the one below it, so no ended engine becomes current again.
  g_current = outer == this ? previous_ : outer;
  for (Engine* above = g_current; above != nullptr; above = above->previous_) {
    if (above->previous_ == this) {
      above->previous_ = previous_;
      break;
    }
  }
}

Engine* Engine::Current() { return g_current; }

Engine& Engine::Get() {
  if (g_current == nullptr) {
    Log::Error("No engine is running");
    std::abort();
  }
  return *g_current;
}

PrefStore& Engine::Prefs() { return *prefs_; }

float Engine::FixedStep() const {
  return app_.targetFrameRate > 0 ? 1.0f / static_cast<float>(app_.targetFrameRate) : 1.0f / 30.0f;
}

void Engine::Escaped(const std::exception* error) {
  ++escapedErrors_;
  if (error != nullptr) {
    Log::Exception(*error);
  } else {
    Log::Exception(std::string_view("unknown exception"));
  }
}

// ---- the frame ------------------------------------------------------------------------------

void Engine::Step(float unscaledDelta) {
  Engine* outer = g_current;
  g_current = this;
  if (!std::isfinite(unscaledDelta) || unscaledDelta < 0) unscaledDelta = 0;  // else every clock breaks
  clock_.unscaledDelta = unscaledDelta;
  clock_.delta = unscaledDelta * clock_.timeScale;
  clock_.time += clock_.delta;
  clock_.realtime += unscaledDelta;
  clock_.frameCount += 1;

  // Systems are only ever added: by index, so one added meanwhile is safe (and runs too).
  for (size_t i = 0; i < systems_.size(); ++i) Guard([&] { systems_[i]->OnInput(); });
  RunStarts();
  RunFixedSteps();
  RunPass(updaters_, &Behaviour::Update);
  RunWaits();
  RunPass(lateUpdaters_, &Behaviour::LateUpdate);
  CompleteSceneLoad();
  RunEndOfFrame();
  for (size_t i = 0; i < systems_.size(); ++i) Guard([&] { systems_[i]->OnFrameEnd(); });
  for (size_t i = 0; i < systems_.size(); ++i) Guard([&] { systems_[i]->OnRender(); });
  g_current = outer;
}

void Engine::RunStarts() {
  // Only the behaviours waiting for Start, in creation order; those added meanwhile are of this
  // frame and wait for the next. One enabled meanwhile comes in this pass when it was made after
  // the behaviour being started (as if it had waited in the list all along), else next frame.
  inStartPass_ = true;
  bool dropped = false;
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    auto behaviour = unstarted_[i].behaviour.lock();
    if (!behaviour || behaviour->IsDestroyed() || behaviour->started_) {
      unstarted_[i].drop = dropped = true;
      continue;
    }
    if (behaviour->createdFrame_ == clock_.frameCount) continue;  // added during this frame
    if (!behaviour->awoken_ || !behaviour->IsActiveAndEnabled()) {
      behaviour->startListed_ = false;  // back with its next OnEnable
      unstarted_[i].drop = dropped = true;
      continue;
    }
    behaviour->started_ = true;
    behaviour->startListed_ = false;
    unstarted_[i].drop = dropped = true;
    const Listed listed{unstarted_[i].order, behaviour};
    if (behaviour->passes_ & Behaviour::kFixedUpdatePass) InsertInOrder(fixedUpdaters_, listed);
    if (behaviour->passes_ & Behaviour::kUpdatePass) InsertInOrder(updaters_, listed);
    if (behaviour->passes_ & Behaviour::kLateUpdatePass) InsertInOrder(lateUpdaters_, listed);
    startingOrder_ = listed.order;
    Guard([&] { behaviour->Start(); });
  }
  inStartPass_ = false;
  if (dropped) std::erase_if(unstarted_, [](const Listed& entry) { return entry.drop; });
  for (auto& entry : listedInStarts_) InsertInOrder(unstarted_, std::move(entry));
  listedInStarts_.clear();
}

void Engine::InsertInOrder(std::vector<Listed>& list, Listed entry) {
  if (list.empty() || list.back().order < entry.order) {
    list.push_back(std::move(entry));
    return;
  }
  auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                             [](uint64_t order, const Listed& listed) { return order < listed.order; });
  list.insert(at, std::move(entry));
}

size_t Engine::PassListSize(Behaviour::Pass pass) const {
  switch (pass) {
    case Behaviour::kFixedUpdatePass: return fixedUpdaters_.size();
    case Behaviour::kUpdatePass: return updaters_.size();
    case Behaviour::kLateUpdatePass: return lateUpdaters_.size();
    default: return 0;
  }
}

void Engine::SetFixedDeltaTime(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) {
    Log::Error("The fixed step must be a number of seconds above 0");
    return;
  }
  clock_.fixedDelta = seconds;
}

void Engine::SetMaxFixedStepsPerFrame(int steps) {
  if (steps < 1) {
    Log::Error("A frame runs at least one fixed step");
    return;
  }
  clock_.maxFixedSteps = steps;
}

void Engine::RunFixedSteps() {
  const double step = clock_.fixedDelta;
  clock_.fixedAccumulator += clock_.delta;
  // A step is due when the accumulator reaches it, within rounding: a sum of frame deltas that is
  // a whole number of steps on paper runs all of them in that frame.
  const double due = step * (1.0 - 1e-6);
  int steps = 0;
  while (clock_.fixedAccumulator >= due && steps < clock_.maxFixedSteps) {
    clock_.fixedAccumulator = std::max(0.0, clock_.fixedAccumulator - step);
    clock_.fixedTime += step;
    ++steps;
    const float frameDelta = clock_.delta;
    clock_.delta = clock_.fixedDelta;
    RunPass(fixedUpdaters_, &Behaviour::FixedUpdate);
    clock_.delta = frameDelta;
  }
  // Behind by more than the cap allows: drop the whole steps left over, keep the fraction.
  if (clock_.fixedAccumulator >= due) clock_.fixedAccumulator = std::fmod(clock_.fixedAccumulator, step);
}

void Engine::RunPass(const std::vector<Listed>& list, void (Behaviour::*call)()) {
  // Entries only join the lists in the start pass, so the list holds still while this one runs.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    auto behaviour = list[i].behaviour.lock();
    if (!behaviour || behaviour->IsDestroyed() || !behaviour->IsActiveAndEnabled()) continue;
    Guard([&] { ((*behaviour).*call)(); });
  }
}

bool Engine::RoutineReady(const Routine& routine) const {
  const CoroutineWait& wait = routine.handle.promise().wait;
  if (clock_.frameCount <= wait.sinceFrame) return false;
  switch (wait.kind) {
    case CoroutineWait::Kind::None:
    case CoroutineWait::Kind::NextFrame: return true;
    case CoroutineWait::Kind::ScaledSeconds: return clock_.time >= wait.until;
    case CoroutineWait::Kind::RealSeconds: return clock_.realtime >= wait.until;
    case CoroutineWait::Kind::Until: return !wait.condition || wait.condition();
  }
  return true;
}

void Engine::RunWaits() {
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    if (routines_[i].stopped) continue;
    auto owner = routines_[i].owner.lock();
    auto* behaviour = static_cast<Behaviour*>(owner.get());
    if (!owner || owner->IsDestroyed() || behaviour->GetGameObject() == nullptr ||
        !behaviour->GetGameObject()->ActiveInHierarchy()) {
      routines_[i].stopped = true;
      ++stoppedRoutines_;
      continue;
    }
    bool ready = false;
    Guard([&] { ready = RoutineReady(routines_[i]); });
    if (ready) Resume(routines_[i].id, routines_[i].handle);
  }
  SweepRoutines();

  for (size_t i = 0; i < systems_.size(); ++i) Guard([&] { systems_[i]->OnWaits(); });

  std::vector<std::weak_ptr<Object>> due;
  std::erase_if(delayed_, [&](const DelayedDestroy& entry) {
    if (entry.target.expired()) return true;
    if (clock_.time < entry.at) return false;
    due.push_back(entry.target);
    return true;
  });
  for (auto& target : due) {
    if (auto object = target.lock()) MarkForDestroy(object.get(), 0);
  }
}

void Engine::NoteReleasedChild(GameObject* parent) {
  if (parent == nullptr) {
    rootsDirty_ = true;
    return;
  }
  Transform* transform = parent->transform_;
  if (transform->childrenDirty_) return;  // listed already
  transform->childrenDirty_ = true;
  releasedFrom_.push_back(std::static_pointer_cast<GameObject>(parent->shared_from_this()));
}

void Engine::CompactRoots() const {
  rootsDirty_ = false;
  std::erase_if(roots_, [](const std::shared_ptr<GameObject>& root) { return root->IsDestroyed(); });
}

void Engine::CompactReleased() {
  // The released objects are freed here, as their parents' lists let them go.
  for (size_t i = 0; i < releasedFrom_.size(); ++i) {
    if (auto parent = releasedFrom_[i].lock()) parent->transform_->CompactChildren();
  }
  releasedFrom_.clear();
  if (rootsDirty_) CompactRoots();
}

void Engine::CompleteSceneLoad() {
  if (!pendingLoad_) return;
  auto load = std::move(pendingLoad_);
  pendingLoad_.reset();
  const int index = SceneIndex(load->sceneName);
  if (index < 0) return;  // checked when requested
  SceneBuilder builder = scenes_[static_cast<size_t>(index)].second;

  auto roots = Roots();
  for (auto& root : roots) {
    if (!root->persistent_) ReleaseNow(root.get());
  }
  CompactReleased();
  activeScene_ = load->sceneName;
  activeSceneIndex_ = index;
  Guard([&] { builder(); });
  Broadcast([index](Behaviour& behaviour) { behaviour.OnLevelWasLoaded(index); });
  load->progress = 1;
  load->isDone = true;
}

void Engine::RunEndOfFrame() {
  while (!doomed_.empty()) {
    auto doomed = std::move(doomed_);
    doomed_.clear();
    for (auto& weak : doomed) {
      auto target = weak.lock();
      if (!target || target->IsDestroyed()) continue;
      if (auto* object = dynamic_cast<GameObject*>(target.get())) {
        ReleaseNow(object);
      } else if (auto* component = dynamic_cast<Component*>(target.get())) {
        ReleaseComponentNow(component);
      }
    }
  }
  SweepRoutines();
  CompactReleased();
  if (behavioursDirty_) {
    std::erase_if(behaviours_, [](const std::weak_ptr<Behaviour>& weak) {
      auto behaviour = weak.lock();
      return !behaviour || behaviour->IsDestroyed();
    });
    auto gone = [](const Listed& entry) {
      auto behaviour = entry.behaviour.lock();
      return !behaviour || behaviour->IsDestroyed();
    };
    std::erase_if(fixedUpdaters_, gone);
    std::erase_if(updaters_, gone);
    std::erase_if(lateUpdaters_, gone);
    behavioursDirty_ = false;
  }
}

void Engine::Broadcast(const std::function<void(Behaviour&)>& call) {
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    auto behaviour = behaviours_[i].lock();
    if (!behaviour || behaviour->IsDestroyed() || !behaviour->awoken_) continue;
    GameObject* owner = behaviour->GetGameObject();
    if (owner == nullptr || !owner->ActiveInHierarchy()) continue;
    Guard([&] { call(*behaviour); });
  }
}

void Engine::NotifyFocus(bool focused) {
  Broadcast([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}
void Engine::NotifyPause(bool paused) {
  Broadcast([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}
void Engine::NotifyQuit() {
  Broadcast([](Behaviour& b) { b.OnApplicationQuit(); });
}

void Engine::AddSystem(std::shared_ptr<EngineSystem> system) {
  systems_.push_back(std::move(system));
}

// ---- scenes ---------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  for (auto& scene : scenes_) {
    if (scene.first == name) {
      scene.second = std::move(builder);
      return;
    }
  }
  scenes_.emplace_back(name, std::move(builder));
}

int Engine::SceneIndex(const std::string& name) const {
  for (size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].first == name) return static_cast<int>(i);
  }
  return -1;
}

int Engine::ResolveScene(const std::string& name) {
  int index = SceneIndex(name);
  if (index < 0 && resolver_) {
    if (SceneBuilder builder = resolver_(name)) {
      RegisterScene(name, std::move(builder));
      index = SceneIndex(name);
    }
  }
  if (index < 0) Log::Error("Scene '" + name + "' couldn't be loaded: it is not in the build");
  return index;
}

bool Engine::Boot(const std::string& sceneName) {
  const int index = ResolveScene(sceneName);
  if (index < 0) return false;
  Engine* outer = g_current;
  g_current = this;
  activeScene_ = sceneName;
  activeSceneIndex_ = index;
  // A copy, as in a scene load: the builder may register scenes (or itself) while it runs.
  SceneBuilder builder = scenes_[static_cast<size_t>(index)].second;
  Guard([&] { builder(); });
  g_current = outer;
  return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& sceneName) {
  if (ResolveScene(sceneName) < 0) return nullptr;
  if (pendingLoad_) pendingLoad_->isDone = true;  // superseded by the newer request
  pendingLoad_ = std::make_shared<AsyncOperation>();
  pendingLoad_->sceneName = sceneName;
  return pendingLoad_;
}

// ---- object lifecycle -----------------------------------------------------------------------

void Engine::AddRoot(std::shared_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

std::shared_ptr<GameObject> Engine::DetachRoot(GameObject* object) {
  if (rootsDirty_) CompactRoots();
  for (auto it = roots_.begin(); it != roots_.end(); ++it) {
    if (it->get() == object) {
      auto shared = std::move(*it);
      roots_.erase(it);
      return shared;
    }
  }
  return nullptr;
}

void Engine::Register(Behaviour* behaviour) {
  behaviour->createdFrame_ = clock_.frameCount;
  behaviour->order_ = nextOrder_++;
  const Behaviour& held = *behaviour;
  const ComponentType* type = ComponentRegistry::FindByType(typeid(held));
  behaviour->passes_ = type != nullptr ? type->passes : static_cast<uint8_t>(Behaviour::kAllPasses);
  ++registered_;
  behaviours_.push_back(std::static_pointer_cast<Behaviour>(behaviour->shared_from_this()));
}

void Engine::CallOnEnable(Behaviour* behaviour) {
  behaviour->enableCalled_ = true;
  if (!behaviour->started_ && !behaviour->startListed_) {
    behaviour->startListed_ = true;
    Listed entry{behaviour->order_, std::static_pointer_cast<Behaviour>(behaviour->shared_from_this())};
    if (inStartPass_ && entry.order < startingOrder_) {
      listedInStarts_.push_back(std::move(entry));  // the pass is past it: next frame
    } else {
      InsertInOrder(unstarted_, std::move(entry));
    }
  }
  Guard([&] { behaviour->OnEnable(); });
}

void Engine::Wake(Behaviour* behaviour) {
  if (behaviour->IsDestroyed()) return;
  auto keep = behaviour->shared_from_this();
  if (!behaviour->awoken_) {
    behaviour->awoken_ = true;
    ++registered_;
    Guard([&] { behaviour->Awake(); });
  }
  GameObject* owner = behaviour->GetGameObject();
  if (behaviour->enabled_ && !behaviour->enableCalled_ && !behaviour->IsDestroyed() &&
      owner != nullptr && owner->ActiveInHierarchy()) {
    ++registered_;
    CallOnEnable(behaviour);
  }
}

void Engine::Activate(GameObject* object, bool becameActive) {
  auto keep = object->shared_from_this();
  // The components present when the pass began, by index: one added meanwhile was woken (or
  // not) as it was added, and components only leave an object at the end of a frame.
  const size_t count = object->components_.size();
  for (size_t i = 0; i < count && i < object->components_.size(); ++i) {
    std::shared_ptr<Component> component = object->components_[i];
    // A callback turned the object back (an OnDisable that reactivates it): the nested call has
    // brought every behaviour to the new state, so the rest of this pass must not undo it.
    if (object->ActiveInHierarchy() != becameActive) return;
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour == nullptr || behaviour->IsDestroyed()) continue;
    if (becameActive) {
      if (object->ActiveInHierarchy()) Wake(behaviour);
    } else if (behaviour->enableCalled_) {
      behaviour->enableCalled_ = false;
      StopRoutines(behaviour, 0);
      Guard([&] { behaviour->OnDisable(); });
    } else {
      StopRoutines(behaviour, 0);
    }
  }
  if (object->transform_->Children().empty()) return;
  auto children = object->transform_->Children();
  for (auto& child : children) {
    if (object->ActiveInHierarchy() != becameActive) return;
    if (child->activeSelf_ && !child->IsDestroyed()) Activate(child.get(), becameActive);
  }
}

void Engine::SetBehaviourEnabled(Behaviour* behaviour, bool enabled) {
  if (behaviour->enabled_ == enabled) return;
  behaviour->enabled_ = enabled;
  GameObject* owner = behaviour->GetGameObject();
  if (owner == nullptr || !owner->ActiveInHierarchy() || behaviour->IsDestroyed()) return;
  if (enabled) {
    Wake(behaviour);
  } else if (behaviour->enableCalled_) {
    behaviour->enableCalled_ = false;
    Guard([&] { behaviour->OnDisable(); });
  }
}

void Engine::MarkForDestroy(Object* target, float delaySeconds) {
  if (target == nullptr || target->IsDestroyed()) return;
  if (dynamic_cast<Transform*>(target) != nullptr) {
    Log::Error("Destroying a Transform is not permitted; destroy its GameObject instead");
    return;
  }
  if (delaySeconds > 0) {
    delayed_.push_back({target->weak_from_this(), clock_.time + delaySeconds});
    return;
  }
  if (target->IsDoomed()) return;
  target->MarkDoomed();
  doomed_.push_back(target->weak_from_this());
}

namespace {
// Callbacks of one object's teardown, children first. The children are a copy (a callback may
// move one away); the components are visited by index, as those present when the object's turn
// came (components only leave an object at the end of a frame, so the indices hold).
template <class Finish>
void TearDown(GameObject* object, Finish& finish) {
  if (!object->GetTransform()->Children().empty()) {
    auto children = object->GetTransform()->Children();
    for (auto& child : children) {
      if (!child->IsDestroyed()) TearDown(child.get(), finish);
    }
  }
  const size_t count = object->Components().size();
  for (size_t i = 0; i < count && i < object->Components().size(); ++i) {
    std::shared_ptr<Component> component = object->Components()[i];
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) finish(behaviour);
  }
}

}  // namespace

void Engine::Mark(GameObject* node) {
  for (auto& child : node->transform_->children_) Mark(child.get());
  for (auto& component : node->components_) component->MarkDestroyed();
  node->MarkDestroyed();
}

// The last callbacks of a behaviour that is going: its routines stop, OnDisable, OnDestroy.
void Engine::FinishBehaviour(Behaviour* behaviour) {
  StopRoutines(behaviour, 0);
  if (behaviour->enableCalled_) {
    behaviour->enableCalled_ = false;
    Guard([&] { behaviour->OnDisable(); });
  }
  if (behaviour->awoken_ && !behaviour->destroyCalled_) {
    behaviour->destroyCalled_ = true;
    Guard([&] { behaviour->OnDestroy(); });
  }
}

void Engine::ReleaseNow(GameObject* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  auto keep = std::static_pointer_cast<GameObject>(object->shared_from_this());
  // A callback may add objects or behaviours to the subtree as it goes (they wake at once): later
  // passes give those their last callbacks too, until a pass finds nothing left to finish.
  // A pass during which no behaviour was made or woken and nothing was moved or (de)activated
  // leaves nothing new to finish, so no other pass walks the subtree again.
  for (int pass = 0; pass < 16; ++pass) {
    bool finished = false;
    const uint64_t registered = registered_;
    const uint64_t epoch = GameObject::HierarchyEpoch();
    auto finish = [&](Behaviour* behaviour) {
      if (behaviour->IsDestroyed()) return;
      if (behaviour->enableCalled_ || (behaviour->awoken_ && !behaviour->destroyCalled_)) {
        finished = true;
        FinishBehaviour(behaviour);
      }
    };
    TearDown(object, finish);
    if (!finished || (registered == registered_ && epoch == GameObject::HierarchyEpoch())) break;
  }
  // Mark the whole subtree released, then unlink it from its parent or the top level.
  Mark(object);
  // It leaves its parent's list (or the top level) when that is next read, or at the latest at
  // the end of this frame's release: one pass for all the siblings that go together.
  NoteReleasedChild(object->transform_->parent_);
  object->transform_->parent_ = nullptr;
  GameObject::HierarchyChanged();
  behavioursDirty_ = true;
}

void Engine::ReleaseComponentNow(Component* component) {
  if (component == nullptr || component->IsDestroyed()) return;
  auto keep = component->shared_from_this();
  if (auto* behaviour = dynamic_cast<Behaviour*>(component)) FinishBehaviour(behaviour);
  component->MarkDestroyed();
  if (GameObject* owner = component->owner_) {
    std::erase_if(owner->components_,
                  [component](const std::shared_ptr<Component>& c) { return c.get() == component; });
  }
  behavioursDirty_ = true;
}

// ---- coroutines -----------------------------------------------------------------------------

CoroutineId Engine::StartRoutine(Behaviour* owner, Coroutine routine) {
  GameObject* object = owner->GetGameObject();
  if (object == nullptr || !object->ActiveInHierarchy() || owner->IsDestroyed()) {
    Log::Error("Coroutine couldn't be started because the game object '" +
               (object != nullptr ? object->Name() : std::string()) + "' is inactive");
    return 0;
  }
  Coroutine::Handle handle = routine.Release();
  if (!handle) return 0;
  const CoroutineId id = nextRoutine_++;
  // The owner's list forgets routines that have ended, so it holds what the owner runs.
  std::erase_if(owner->routines_, [this](CoroutineId old) {
    auto it = routineAt_.find(old);
    return it == routineAt_.end() || routines_[it->second].stopped;
  });
  owner->routines_.push_back(id);
  routineAt_[id] = routines_.size();
  routines_.push_back({id, owner->weak_from_this(), owner, handle, false});
  Resume(id, handle);
  return id;
}

void Engine::Resume(CoroutineId id, Coroutine::Handle handle) {
  ++resumeDepth_;
  handle.resume();
  --resumeDepth_;
  if (!handle.done()) return;
  if (handle.promise().error) {
    ++escapedErrors_;
    try {
      std::rethrow_exception(handle.promise().error);
    } catch (const std::exception& error) {
      Log::Exception(error);
    } catch (...) {
      Log::Exception(std::string_view("unknown exception in a coroutine"));
    }
  }
  StopRoutine(id);
}

void Engine::StopRoutine(CoroutineId id) {
  auto it = routineAt_.find(id);
  if (it == routineAt_.end()) return;
  Routine& routine = routines_[it->second];
  if (routine.stopped) return;
  routine.stopped = true;
  ++stoppedRoutines_;
}

void Engine::StopRoutines(Behaviour* owner, CoroutineId id) {
  if (owner == nullptr) {
    if (id != 0) StopRoutine(id);
    return;
  }
  if (id != 0) {
    auto it = routineAt_.find(id);
    if (it != routineAt_.end() && routines_[it->second].ownerRaw == owner) StopRoutine(id);
    return;
  }
  // What the owner runs, not every routine: stopping costs what the owner has started.
  for (CoroutineId own : owner->routines_) StopRoutine(own);
  owner->routines_.clear();
}

void Engine::SweepRoutines() {
  if (resumeDepth_ > 0) return;  // a routine is running: its frame must not go yet
  if (stoppedRoutines_ == 0) return;
  size_t kept = 0;
  for (size_t i = 0; i < routines_.size(); ++i) {
    Routine& routine = routines_[i];
    if (routine.stopped) {
      if (routine.handle) routine.handle.destroy();
      routineAt_.erase(routine.id);
      continue;
    }
    if (kept != i) {
      routines_[kept] = std::move(routine);
      routineAt_[routines_[kept].id] = kept;
    }
    ++kept;
  }
  routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(kept), routines_.end());
  stoppedRoutines_ = 0;
}

void Destroy(Object* target, float delaySeconds) {
  if (Engine* engine = Engine::Current()) engine->MarkForDestroy(target, delaySeconds);
}

}  // namespace engine
