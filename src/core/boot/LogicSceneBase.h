#pragma once

#include <string>

// The base of a logic step: loads the step's scene through SceneManager and sets the step up
// when the engine reports the level loaded. GameManager ticks a step only while isInit is set.
class LogicSceneBase {
 public:
  LogicSceneBase() = default;
  virtual ~LogicSceneBase() = default;
  LogicSceneBase(const LogicSceneBase&) = delete;
  LogicSceneBase& operator=(const LogicSceneBase&) = delete;

  // Sets isInit.
  virtual void OnInit();
  // Releases the step's scene (SceneManager::ReleaseScene with m_nSceneId), clears isInit.
  virtual void OnDestroy();
  virtual void Active() {}
  // OnDestroy, then isInit cleared.
  virtual void Deactive();
  virtual void Update() {}
  virtual void OnLevelLoadProgress(float progress) { (void)progress; }
  virtual void LoadSceneProgress(float progress) { OnLevelLoadProgress(progress); }
  virtual void LoadSceneFinish() {}

  // Starts the load of the scene `name`, with this step's LoadSceneFinish and LoadSceneProgress
  // as its callbacks.
  void LoadScene(const std::string& name);
  // The engine has loaded a level: runs OnInit (the level index is not used).
  void OnLevelLoadEnd(int level);

  bool IsInit() const { return isInit; }
  int SceneId() const { return m_nSceneId; }

 protected:
  int m_nSceneId = -1;
  int m_nUIResId = -1;
  bool isInit = false;
};
