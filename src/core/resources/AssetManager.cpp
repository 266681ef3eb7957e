#include "core/resources/AssetManager.h"

#include "core/GlobalVariable.h"
#include "core/resources/FilePath.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

int AssetInfoBase::s_nIDs = 0;

int AssetInfoBase::MakeID() { return ++s_nIDs; }

void LoadResourceCallback::HandleFinish(EAssetType type, const std::string& name,
                                        const ResObject& obj, int id) const {
  if (m_LoadFinishCallback) m_LoadFinishCallback(type, name, obj, id, m_CallbackParam);
}

void LoadResourceCallback::HandleProgress(EAssetType type, const std::string& name, float progress,
                                          int id) const {
  if (m_LoadProgressCallback) m_LoadProgressCallback(type, name, progress, id, m_CallbackParam);
}

LoadAssetInfo::LoadAssetInfo(std::string name, EAssetType type, ResObject obj) {
  m_strName = std::move(name);
  m_eStatus = ELoadStatus::Finish;
  m_eType = type;
  m_resObject = std::move(obj);
}

int LoadAssetInfo::AddCallbackParam(LoadResourceCallback holder) {
  AddRef();
  int id = MakeID();
  if (m_mapResourceCallbackList.empty()) m_mapResourceCallbackList.emplace(id, std::move(holder));
  return id;
}

void LoadAssetInfo::HandleProgress() {
  // Copies: a callback may request the name again, which touches the holders.
  auto holders = m_mapResourceCallbackList;
  for (const auto& [id, holder] : holders) holder.HandleProgress(m_eType, m_strName, 1.0f, id);
}

void LoadAssetInfo::HandleFinish() {
  // Taken out before the calls: a request that a callback makes, also after giving the name back,
  // then finds no pending holder and registers its own, which its due entry later in the same
  // pass delivers. Cleared only afterwards, that holder would be dropped and never called.
  auto holders = std::move(m_mapResourceCallbackList);
  m_mapResourceCallbackList.clear();
  for (const auto& [id, holder] : holders) holder.HandleFinish(m_eType, m_strName, m_resObject, id);
}

void LoadAssetInfo::Reset() {
  m_eStatus = ELoadStatus::Finish;
  m_fNullRefTime = 0;
}

int LoadAssetInfo::Delete() {
  DelRef();
  if (m_nRefCount > 0) return m_nRefCount;
  m_fNullRefTime = engine::Time::GameTime();
  m_eStatus = ELoadStatus::Delete;
  return 0;
}

int LoadAssetInfo::Delete(int nID) {
  DelCallbackParam(nID);
  return Delete();
}

void LoadAssetInfo::DelCallbackParam(int nID) { m_mapResourceCallbackList.erase(nID); }

void LoadAssetInfo::UnloadAssetBundle() { m_resObject.reset(); }

std::optional<AssetLoadRet> AssetManager::LoadLocalResource(EAssetType eType,
                                                            const std::string& strAssetName,
                                                            LoadLocalResourceCallback loadCallBack,
                                                            LoadLocalProgress loadProgress,
                                                            std::any callBackParam) {
  if (strAssetName.empty()) {
    engine::Log::Error("LoadLocalResource failed asset name is null");
    return std::nullopt;
  }
  LoadResourceCallback holder{std::move(loadCallBack), std::move(loadProgress),
                              std::move(callBackParam)};
  auto found = m_mapLocalAssetLoadFinish.find(strAssetName);
  if (found != m_mapLocalAssetLoadFinish.end()) {
    LoadAssetInfo& info = *found->second;
    if (info.LoadStatus() == ELoadStatus::Delete) info.Reset();
    int id = info.AddCallbackParam(std::move(holder));
    m_listLoadFinishCallback.push_back(strAssetName);
    return AssetLoadRet{id, ELoadStatus::Start, strAssetName};
  }

  std::string path = FilePath::GetBuiltinPath(eType, strAssetName);
  ResObject obj = engine::Resources::Load(path);
  if (!obj) {
    engine::Log::Error(path + ": Load resource error!!!");
    return std::nullopt;
  }
  auto info = std::make_shared<LoadAssetInfo>(strAssetName, eType, std::move(obj));
  int id = info->AddCallbackParam(std::move(holder));
  bool due = false;
  for (const auto& name : m_listLoadFinishCallback) due = due || name == strAssetName;
  if (!due) m_listLoadFinishCallback.push_back(strAssetName);
  m_mapLocalAssetLoadFinish.emplace(strAssetName, std::move(info));
  return AssetLoadRet{id, ELoadStatus::Start, strAssetName};
}

bool AssetManager::DeleteAsset(const std::string& sResName) {
  LoadAssetInfo* info = GetLocalAssetFinsishInfo(sResName);
  if (info == nullptr) return true;
  return info->Delete() == 0;
}

bool AssetManager::DeleteAsset(const std::string& sResName, int nId) {
  LoadAssetInfo* info = GetLocalAssetFinsishInfo(sResName);
  if (info == nullptr) {
    engine::Log::Error("Delete not exist asset : " + sResName);
    return true;
  }
  return info->Delete(nId) == 0;
}

void AssetManager::ForceRemoveResource(const std::string& name) {
  auto found = m_mapLocalAssetLoadFinish.find(name);
  if (found == m_mapLocalAssetLoadFinish.end() ||
      found->second->LoadStatus() != ELoadStatus::Delete) {
    return;
  }
  std::shared_ptr<LoadAssetInfo> info = found->second;
  m_mapLocalAssetLoadFinish.erase(found);
  info->UnloadAssetBundle();
  UnloadUnusedAssets();
}

std::optional<AssetLoadRet> AssetManager::LoadResourceSynchro(
    const std::string& name, LoadLocalResourceCallback loadCallBack) {
  auto found = m_mapLocalAssetLoadFinish.find(name);
  if (found == m_mapLocalAssetLoadFinish.end()) return AssetLoadRet{};
  std::shared_ptr<LoadAssetInfo> info = found->second;
  info->AddRef();
  if (info->LoadStatus() == ELoadStatus::Delete) info->Reset();
  if (loadCallBack) loadCallBack(info->AssetType(), name, info->resObject(), 1, std::any());
  return AssetLoadRet{0, ELoadStatus::Start, name};
}

void AssetManager::Update() {
  UpdateFinishCallback();
  UpdateNullRefAsset();
}

void AssetManager::UpdateFinishCallback() {
  // Names appended by callbacks during the pass are handled in the same pass.
  for (size_t i = 0; i < m_listLoadFinishCallback.size(); ++i) {
    std::string name = m_listLoadFinishCallback[i];
    auto found = m_mapLocalAssetLoadFinish.find(name);
    if (found == m_mapLocalAssetLoadFinish.end()) continue;
    std::shared_ptr<LoadAssetInfo> info = found->second;  // kept while its callbacks run
    info->HandleProgress();
    info->HandleFinish();
  }
  m_listLoadFinishCallback.clear();
}

void AssetManager::UpdateNullRefAsset() {
  if (m_mapLocalAssetLoadFinish.empty()) return;
  UpdateTime += engine::Time::DeltaTime();
  if (!(UpdateTime > 2.0f)) return;
  UpdateTime = 0;
  double now = engine::Time::GameTime();
  for (auto it = m_mapLocalAssetLoadFinish.begin(); it != m_mapLocalAssetLoadFinish.end(); ++it) {
    LoadAssetInfo& info = *it->second;
    if (info.LoadStatus() != ELoadStatus::Delete) continue;
    if (now - info.NullRefTime() < GlobalVariable::g_fAssetKeepTime) continue;
    std::shared_ptr<LoadAssetInfo> unloaded = it->second;
    m_mapLocalAssetLoadFinish.erase(it);
    unloaded->UnloadAssetBundle();
    UnloadUnusedAssets();
    return;
  }
}

void AssetManager::UnloadUnusedAssets() { engine::Resources::UnloadUnusedAssets(); }

LoadAssetInfo* AssetManager::GetLocalAssetFinsishInfo(const std::string& strName) const {
  if (strName.empty()) return nullptr;
  auto found = m_mapLocalAssetLoadFinish.find(strName);
  return found == m_mapLocalAssetLoadFinish.end() ? nullptr : found->second.get();
}

LoadAssetInfo* AssetManager::GetLocalAssetLoadingInfo(const std::string& strName) const {
  (void)strName;
  return nullptr;
}
