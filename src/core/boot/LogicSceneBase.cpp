/*
 * Ties a step's life to its scene: LoadScene requests it, OnLevelLoadEnd completes the set-up
 * through the virtual OnInit, and Deactive releases it through the virtual OnDestroy.
 */
#include "core/boot/LogicSceneBase.h"

#include "core/boot/SceneManager.h"

void LogicSceneBase::OnInit() { isInit = true; }

void LogicSceneBase::OnDestroy() {
  SceneManager::Instance().ReleaseScene(m_nSceneId);
  isInit = false;
}

void LogicSceneBase::Deactive() {
  OnDestroy();
  isInit = false;
}

void LogicSceneBase::LoadScene(const std::string& name) {
  SceneInfo info(name, [this] { LoadSceneFinish(); }, [this](float progress) { LoadSceneProgress(progress); });
  // CreateScene runs both callbacks before it returns, so they still see the previous m_nSceneId.
  m_nSceneId = SceneManager::Instance().CreateScene(info);
}

void LogicSceneBase::OnLevelLoadEnd(int level) {
  (void)level;
  OnInit();
}
