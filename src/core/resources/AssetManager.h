#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/EAssetType.h"
#include "engine/assets/Asset.h"
#include "engine/core/Delegate.h"

// A loaded asset as the built-in store hands it out; shared by everyone who holds it.
using ResObject = std::shared_ptr<const engine::Asset>;

// The handlers a load request passes to the cache: delivery and progress of one request, with the
// request id and the caller's parameter.
using LoadLocalResourceCallback = engine::Delegate<void(
    EAssetType type, const std::string& name, const ResObject& obj, int resid, const std::any& param)>;
using LoadLocalProgress = engine::Delegate<void(
    EAssetType type, const std::string& name, float progress, int resid, const std::any& param)>;

// The result of a load request.
struct AssetLoadRet {
  int id = 0;
  ELoadStatus status = ELoadStatus::Start;
  std::string name;
};

// The holder of one pending built-in request.
struct LoadResourceCallback {
  LoadLocalResourceCallback m_LoadFinishCallback;
  LoadLocalProgress m_LoadProgressCallback;
  std::any m_CallbackParam;

  void HandleFinish(EAssetType type, const std::string& name, const ResObject& obj, int id) const;
  void HandleProgress(EAssetType type, const std::string& name, float progress, int id) const;
};

// Base of a cache record: name, state, kind, reference count and the loaded object.
class AssetInfoBase {
 public:
  // The next request id of the process: 1, 2, 3 ... over all requests, never repeated.
  static int MakeID();

  void AddRef() { ++m_nRefCount; }
  void DelRef() { --m_nRefCount; }
  const std::string& Name() const { return m_strName; }
  ELoadStatus LoadStatus() const { return m_eStatus; }
  EAssetType AssetType() const { return m_eType; }
  int RefCount() const { return m_nRefCount; }
  const ResObject& resObject() const { return m_resObject; }
  void set_resObject(ResObject obj) { m_resObject = std::move(obj); }

 protected:
  static int s_nIDs;
  std::string m_strName;
  ELoadStatus m_eStatus = ELoadStatus::Max;
  EAssetType m_eType = EAssetType::Max;
  int m_nRefCount = 0;
  ResObject m_resObject;
};

// The cache record of one name.
class LoadAssetInfo : public AssetInfoBase {
 public:
  LoadAssetInfo(std::string name, EAssetType type, ResObject obj);

  // Counts one request and gives its id; the holder is kept only when none is pending, since one
  // pending holder triggers the delivery of every request of the name.
  int AddCallbackParam(LoadResourceCallback holder);
  void HandleProgress();
  // Calls the pending holders' completions; they are no longer pending while they run.
  void HandleFinish();
  // Revives a record whose references were all given back.
  void Reset();
  // Gives back one reference; the count left (0 when none is left, which marks it Delete).
  int Delete();
  // Gives back the reference of request nID and drops its pending holder.
  int Delete(int nID);
  void DelCallbackParam(int nID);
  // Forgets the loaded object.
  void UnloadAssetBundle();

  double NullRefTime() const { return m_fNullRefTime; }
  bool BundleRes() const { return m_bBundleRes; }
  bool HasPendingHolder() const { return !m_mapResourceCallbackList.empty(); }

 private:
  double m_fNullRefTime = 0;  // game time at which the count last reached zero
  bool m_bBundleRes = false;
  std::map<int, LoadResourceCallback> m_mapResourceCallbackList;
};

// Owns every loaded asset. A built-in asset is loaded synchronously at its first request and kept
// under its name with a reference count; every completion is deferred to the pump (Update), so a
// callback never runs inside the call that made the request. An asset whose references are all
// given back stays for GlobalVariable::g_fAssetKeepTime seconds of game time, then a sweep (every
// two seconds of game time) unloads it, at most one asset per sweep.
//
// Created at its first use; MainGame::Update calls Update once per frame, before the logic step.
class AssetManager : public Singleton<AssetManager> {
 public:
  // Loads or reuses the asset and schedules its completion; nothing for an empty name (logged)
  // or an asset the built-in store does not have (logged with its path).
  std::optional<AssetLoadRet> LoadLocalResource(EAssetType eType, const std::string& strAssetName,
                                                LoadLocalResourceCallback loadCallBack,
                                                LoadLocalProgress loadProgress,
                                                std::any callBackParam);
  // Drops one reference; true when none is left or the name has no record.
  bool DeleteAsset(const std::string& sResName);
  bool DeleteAsset(const std::string& sResName, int nId);
  // Unloads a record whose references are all given back, at once.
  void ForceRemoveResource(const std::string& name);
  // Adds a reference to a cached asset and calls back at once.
  std::optional<AssetLoadRet> LoadResourceSynchro(const std::string& name,
                                                  LoadLocalResourceCallback loadCallBack);

  // The per-frame pump: the completion pass, then the release sweep.
  void Update();

  LoadAssetInfo* GetLocalAssetFinsishInfo(const std::string& strName) const;
  // The asset-bundle downloads in flight: there are none in this build.
  LoadAssetInfo* GetLocalAssetLoadingInfo(const std::string& strName) const;
  size_t CachedCount() const { return m_mapLocalAssetLoadFinish.size(); }
  float SweepClock() const { return UpdateTime; }

 private:
  void UpdateFinishCallback();
  void UpdateNullRefAsset();
  static void UnloadUnusedAssets();

  std::map<std::string, std::shared_ptr<LoadAssetInfo>> m_mapLocalAssetLoadFinish;
  std::vector<std::string> m_listLoadFinishCallback;  // names due in the next pass
  float UpdateTime = 0;
};
