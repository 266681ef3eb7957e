#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace engine {

class PrefStore;

// The engine's clocks, advanced once per Step.
struct FrameClock {
  double time = 0;       // game time: the sum of scaled deltas
  double realtime = 0;   // real time since start: the sum of unscaled deltas
  float delta = 0;
  float unscaledDelta = 0;
  float timeScale = 1;
  uint64_t frameCount = 0;
  // The fixed-step pass (step 4 of the frame): game time is cut into steps of fixedDelta seconds,
  // at most maxFixedSteps a frame; what the cap leaves over is dropped, less than one step kept.
  float fixedDelta = 0.02f;
  int maxFixedSteps = 8;
  double fixedTime = 0;         // game time of the fixed steps run so far
  double fixedAccumulator = 0;  // game time not yet cut into fixed steps
};

// A hook into the frame for the engine's other areas (input, tweens, audio, rendering).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput() {}     // step 2: dispatch queued input
  virtual void OnWaits() {}     // step 6: tweens and other engine-driven waits
  virtual void OnFrameEnd() {}  // after step 9
  virtual void OnRender() {}    // step 10
};

// A scene load under way; done once the new scene's objects are built.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
  std::string sceneName;
};

// Builds a scene's top-level objects with GameObject::Create (they become the new scene's).
using SceneBuilder = std::function<void()>;
// Finds a builder for a scene name that was not registered in code (scene files); empty: none.
using SceneResolver = std::function<SceneBuilder(const std::string& name)>;

struct EngineOptions {
  std::filesystem::path persistentDataPath;  // empty: $QUESSEL_DATA, else the XDG data folder
};

enum class Platform { Linux, Windows, OSX, Android, IPhone };

struct ApplicationState {
  bool neverSleep = false;
  int targetFrameRate = -1;
  bool quitRequested = false;
  std::string systemLanguage;
  Platform platform = Platform::Linux;
  int screenWidth = 720;
  int screenHeight = 1280;
  std::filesystem::path persistentDataPath;
  std::vector<std::string> openedUrls;
  std::string deviceId;
};

// The world: every object, the frame loop, the scenes. One is current at a time; the static
// facades (Time, Application, PlayerPrefs, Scenes) and the object lookups use the current one.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();
  static Engine& Get();  // the current engine; aborts when there is none

  // One frame, in the order of docs/frame-contract.md.
  void Step(float unscaledDelta);

  FrameClock& Clock() { return clock_; }
  const FrameClock& Clock() const { return clock_; }
  // The step of a fixed-step run: one frame at the target frame rate (30 when none is set).
  float FixedStep() const;
  // The fixed-step pass: seconds of game time per FixedUpdate (0.02 by default) and the most
  // steps one frame runs (8). Refused (logged) unless finite and above 0, or at least 1.
  float FixedDeltaTime() const { return clock_.fixedDelta; }
  void SetFixedDeltaTime(float seconds);
  int MaxFixedStepsPerFrame() const { return clock_.maxFixedSteps; }
  void SetMaxFixedStepsPerFrame(int steps);
  ApplicationState& App() { return app_; }
  PrefStore& Prefs();

  // Scenes, by registration order as their build index.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  void SetSceneResolver(SceneResolver resolver) { resolver_ = std::move(resolver); }
  // Builds the first scene at once (no OnLevelWasLoaded). False when the name is unknown.
  bool Boot(const std::string& sceneName);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& sceneName);
  bool IsLoadingScene() const { return pendingLoad_ != nullptr; }
  const std::string& ActiveSceneName() const { return activeScene_; }
  int ActiveSceneIndex() const { return activeSceneIndex_; }
  int SceneIndex(const std::string& name) const;
  // The index of a registered scene or one the resolver supplies; -1 (logged) when neither.
  int ResolveScene(const std::string& name);

  void AddSystem(std::shared_ptr<EngineSystem> system);

  // Calls OnApplicationFocus / OnApplicationPause / OnApplicationQuit on every behaviour of an
  // active object.
  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  void NotifyQuit();

  // Errors that escaped a callback (logged, then the frame went on).
  int EscapedErrorCount() const { return escapedErrors_; }

  // The top-level objects in order (released ones leave the list at once for every reader).
  const std::vector<std::shared_ptr<GameObject>>& Roots() const {
    if (rootsDirty_) CompactRoots();
    return roots_;
  }
  size_t BehaviourCount() const { return behaviours_.size(); }
  // The behaviours a frame pass visits: those whose type overrides the pass's function and that
  // have started (for Behaviour::kUpdatePass and the others); those waiting for Start, which are
  // the ones enabled on an active object and not yet started.
  size_t PassListSize(Behaviour::Pass pass) const;
  size_t StartListSize() const { return unstarted_.size(); }

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Transform;
  friend void Destroy(Object*, float);

  struct Routine {
    CoroutineId id;
    std::weak_ptr<Object> owner;
    const Behaviour* ownerRaw;  // identity only; a live routine's owner is alive
    Coroutine::Handle handle;
    bool stopped = false;
  };
  // A behaviour in one of the frame's lists, which are kept in creation order.
  struct Listed {
    uint64_t order;
    std::weak_ptr<Behaviour> behaviour;
    bool drop = false;
  };
  struct DelayedDestroy {
    std::weak_ptr<Object> target;
    double at;
  };

  // Object lifecycle, called by GameObject and Behaviour.
  void AddRoot(std::shared_ptr<GameObject> object);
  std::shared_ptr<GameObject> DetachRoot(GameObject* object);
  void Register(Behaviour* behaviour);
  void Wake(Behaviour* behaviour);  // Awake, then OnEnable when enabled
  void CallOnEnable(Behaviour* behaviour);  // and lists it for Start when it has not started
  static void InsertInOrder(std::vector<Listed>& list, Listed entry);
  void Activate(GameObject* object, bool becameActive);
  void SetBehaviourEnabled(Behaviour* behaviour, bool enabled);
  void MarkForDestroy(Object* target, float delaySeconds);
  void FinishBehaviour(Behaviour* behaviour);
  void ReleaseNow(GameObject* object);
  static void Mark(GameObject* node);  // the subtree as released
  void ReleaseComponentNow(Component* component);
  CoroutineId StartRoutine(Behaviour* owner, Coroutine routine);
  void StopRoutines(Behaviour* owner, CoroutineId id);  // id 0: every routine of owner
  void StopRoutine(CoroutineId id);
  void Resume(CoroutineId id, Coroutine::Handle handle);
  void SweepRoutines();
  bool RoutineReady(const Routine& routine) const;
  // Released objects stay in their parent's (or the top level's) list until it is next read or
  // the frame ends, so releasing many siblings costs one pass over the list, not one each.
  void NoteReleasedChild(GameObject* parent);
  void CompactRoots() const;
  void CompactReleased();

  // Frame passes.
  void RunStarts();
  void RunFixedSteps();
  void RunPass(const std::vector<Listed>& list, void (Behaviour::*call)());
  void RunWaits();
  void CompleteSceneLoad();
  void RunEndOfFrame();
  void Broadcast(const std::function<void(Behaviour&)>& call);
  // Runs a callback; an exception escaping it is logged and counted. A template, so the frame's
  // passes call behaviours without making a std::function for each.
  template <class F>
  void Guard(F&& call) {
    try {
      call();
    } catch (const std::exception& error) {
      Escaped(&error);
    } catch (...) {
      Escaped(nullptr);
    }
  }
  void Escaped(const std::exception* error);

  FrameClock clock_;
  ApplicationState app_;
  std::unique_ptr<PrefStore> prefs_;
  Engine* previous_ = nullptr;

  mutable std::vector<std::shared_ptr<GameObject>> roots_;
  mutable bool rootsDirty_ = false;
  std::vector<std::weak_ptr<GameObject>> releasedFrom_;  // parents with released children listed
  std::vector<std::weak_ptr<Behaviour>> behaviours_;  // creation order
  bool behavioursDirty_ = false;
  uint64_t registered_ = 0;  // behaviours registered, awoken or enabled so far
  uint64_t nextOrder_ = 0;
  // The start pass's list: behaviours enabled on an active object and not yet started. One that
  // is found disabled or inactive leaves it and comes back with its next OnEnable.
  std::vector<Listed> unstarted_;
  bool inStartPass_ = false;
  uint64_t startingOrder_ = 0;          // the behaviour the start pass is at
  std::vector<Listed> listedInStarts_;  // listed during the start pass, before that behaviour
  // Started behaviours whose type overrides FixedUpdate, Update, LateUpdate.
  std::vector<Listed> fixedUpdaters_;
  std::vector<Listed> updaters_;
  std::vector<Listed> lateUpdaters_;
  std::vector<std::weak_ptr<Object>> doomed_;
  std::vector<DelayedDestroy> delayed_;
  std::vector<Routine> routines_;  // creation order
  std::unordered_map<CoroutineId, size_t> routineAt_;  // id -> index in routines_
  size_t stoppedRoutines_ = 0;  // stopped, not yet swept
  CoroutineId nextRoutine_ = 1;
  int resumeDepth_ = 0;
  std::vector<std::shared_ptr<EngineSystem>> systems_;

  std::vector<std::pair<std::string, SceneBuilder>> scenes_;
  SceneResolver resolver_;
  std::shared_ptr<AsyncOperation> pendingLoad_;
  std::string activeScene_;
  int activeSceneIndex_ = -1;
  int escapedErrors_ = 0;
};

}  // namespace engine
