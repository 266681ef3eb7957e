#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "core/Singleton.h"

// Run when a scene load is finished.
using SceneLoadFinish = std::function<void()>;
// Run with a load's progress, 0 to 1.
using ObjectLoadProgress = std::function<void(float)>;

// One scene load.
struct SceneInfo {
  SceneInfo() = default;
  SceneInfo(std::string sceneName, SceneLoadFinish finish, ObjectLoadProgress progress)
      : name(std::move(sceneName)), callback(std::move(finish)), progresscallback(std::move(progress)) {}

  std::string name;
  std::any scene;  // the loaded scene bundle (bundle mode only)
  SceneLoadFinish callback;
  ObjectLoadProgress progresscallback;
};

// Starts the scene loads of the logic steps. Scenes load by name from the built-in scenes
// (GlobalVariable::isResourcePath is always on): CreateScene asks AppMain for the asynchronous
// level load, reports progress 1 and the finish at once, and returns -1; the engine's
// level-loaded callback, forwarded by AppMain, carries the flow on. Created when the main step
// loads its scene; main thread only.
class SceneManager : public Singleton<SceneManager> {
 public:
  SceneManager();

  int CreateScene(const SceneInfo& info);
  // Forgets a recorded load; -1 (every load of the built-in mode) does nothing.
  void ReleaseScene(int id);
  const SceneInfo* GetSceneInfo(int id) const;
  // Nothing: scenes are not held as objects.
  const SceneInfo* GetActiveScene() const { return nullptr; }

 private:
  std::map<int, SceneInfo> m_SceneInfo;  // loads of the bundle mode, by request id
};
