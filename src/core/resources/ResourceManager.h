#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "core/resources/AssetManager.h"
#include "core/EAssetType.h"
#include "core/resources/ResourceData.h"

// The single entry through which the game asks for an asset by name, reads it once it has
// arrived and gives it back. Every CreateResource that returns an id adds one reference in the
// cache and is balanced by one ReleaseResource. Callbacks never run inside the request: they run
// in the next frame's pump (AssetManager::Update), each with its own id and parameter, in request
// order. A callback whose target object has been destroyed is skipped, so a caller that goes
// away before its delivery is never called.
//
// Created at its first use (the table loader at start-up).
class ResourceManager : public Singleton<ResourceManager> {
 public:
  ResourceManager();

  // -1 for an empty name or a kind the registry keeps no list for (logged); 0 when the asset
  // does not exist; otherwise the request id.
  int CreateResource(const std::string& szResourceName, AssetLoadFinish callBack = {},
                     std::any callBackParam = {}, AssetLoadProgress progressCallBack = {});
  // The delivered asset of the name; nothing before its first delivery or without a record.
  ResObject GetResource(const std::string& szResourceName) const;
  template <class T>
  std::shared_ptr<const T> GetResourceAs(const std::string& szResourceName) const {
    return std::dynamic_pointer_cast<const T>(GetResource(szResourceName));
  }
  ResourceData* GetResource(EAssetType eType, const std::string& szResourceName) const;
  // The raw bytes of a delivered text asset; nothing otherwise.
  std::optional<std::string> GetBytesResource(const std::string& szResourceName) const;
  // Gives back one reference of the name.
  void ReleaseResource(const std::string& szResourceName);

  // The cache's handlers (called during its pump).
  void LoadLocalResourceCallback(EAssetType eType, const std::string& strName, const ResObject& obj,
                                 int nResId, const std::any& param);
  void LoadLocalProgress(EAssetType eType, const std::string& strName, float fProgress, int nResId,
                         const std::any& param);

  // Housekeeping no flow calls: drops one cache reference of every sound but the tap effect's.
  void ReleaseUselessResource();
  void ReleaseResourceType(EAssetType type);
  static std::string GetBundleName(const std::string& rname) { return rname; }

  // Asset-bundle mode; off in this build.
  static inline bool isUseBundle = false;

 private:
  using Records = std::map<std::string, std::shared_ptr<ResourceData>>;
  Records* ListOf(EAssetType eType);
  const Records* ListOf(EAssetType eType) const;
  std::shared_ptr<ResourceData> Find(const std::string& name) const;

  std::map<EAssetType, Records> m_ResourceData;
};
