/*
 * Passes a scene load to AppMain and answers the caller at once: the finish callback tells that
 * the load was requested, not that the scene is present.
 */
#include "core/boot/SceneManager.h"

#include "core/boot/AppMain.h"
#include "engine/core/Log.h"

SceneManager::SceneManager() = default;

int SceneManager::CreateScene(const SceneInfo& info) {
  if (AppMain* app = AppMain::sInstance.Get()) {
    app->LoadLevelAsync(info.name);
  } else {
    engine::Log::Error("SceneManager: no AppMain to load the scene " + info.name);
  }
  // Progress is reported before the finish, and both before the caller receives the id.
  if (info.progresscallback) info.progresscallback(1.0f);
  if (info.callback) info.callback();
  return -1;
}

void SceneManager::ReleaseScene(int id) { m_SceneInfo.erase(id); }

const SceneInfo* SceneManager::GetSceneInfo(int id) const {
  auto it = m_SceneInfo.find(id);
  return it == m_SceneInfo.end() ? nullptr : &it->second;
}
