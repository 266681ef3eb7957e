/*
 * Keeps one record per requested asset name, grouped by kind, and passes requests on to
 * AssetManager. CreateResource queues the caller's callbacks on the record; AssetManager later
 * reports to LoadLocalProgress and LoadLocalResourceCallback, which find the record by name and
 * run what is queued. After delivery the object can be read through the getters. ReleaseResource
 * removes the record once DeleteAsset returns true, and a report that comes after that is dropped.
 */
#include "core/resources/ResourceManager.h"

#include <exception>

#include "core/resources/FilePath.h"
#include "engine/core/Log.h"

namespace {

// Both report handlers log a throwing callback here and go on with the next entry, so one caller's
// exception does not cost the others their call.
void LogCallbackError(const std::string& name, const char* what) {
  engine::Log::Error("资源加载回调出错 name=" + name + what);
}

}  // namespace

ResourceManager::ResourceManager() {
  // Indexing creates an empty list for each kind, and ListOf only looks lists up. A kind left out
  // here, such as Music, Movie or the Max of a name without a known suffix, is therefore refused
  // by CreateResource with -1.
  for (EAssetType type : {EAssetType::Lua, EAssetType::Sound, EAssetType::Effect,
                          EAssetType::Model, EAssetType::Scene, EAssetType::Txt,
                          EAssetType::Animation, EAssetType::Texture, EAssetType::UI,
                          EAssetType::Font, EAssetType::Icon, EAssetType::Atlas,
                          EAssetType::Other}) {
    m_ResourceData[type];
  }
}

ResourceManager::Records* ResourceManager::ListOf(EAssetType eType) {
  auto found = m_ResourceData.find(eType);
  return found == m_ResourceData.end() ? nullptr : &found->second;
}

const ResourceManager::Records* ResourceManager::ListOf(EAssetType eType) const {
  auto found = m_ResourceData.find(eType);
  return found == m_ResourceData.end() ? nullptr : &found->second;
}

// Returns shared ownership, so a caller can go on using the record even if a callback releases the
// name meanwhile.
std::shared_ptr<ResourceData> ResourceManager::Find(const std::string& name) const {
  if (name.empty()) return nullptr;
  const Records* list = ListOf(FilePath::GetAssetType(name));
  if (list == nullptr) return nullptr;
  auto found = list->find(name);
  return found == list->end() ? nullptr : found->second;
}

// Returns -1 for an empty name or a kind without a list, 0 when AssetManager found nothing, and
// otherwise the request's id. Repeated requests for a name share one record, but each queues its
// own callbacks.
int ResourceManager::CreateResource(const std::string& szResourceName, AssetLoadFinish callBack,
                                    std::any callBackParam, AssetLoadProgress progressCallBack) {
  if (szResourceName.empty()) return -1;
  EAssetType type = FilePath::GetAssetType(szResourceName);
  Records* list = ListOf(type);
  if (list == nullptr) {
    engine::Log::Error("资源加载出错  name=" + szResourceName);
    return -1;
  }
  std::shared_ptr<ResourceData>& record = (*list)[szResourceName];
  if (!record) {
    record = std::make_shared<ResourceData>();
    record->m_szAssetName = szResourceName;
  }
  // Holds the record itself, since the reference into the map would dangle if the entry were
  // erased during the call below.
  std::shared_ptr<ResourceData> held = record;
  // The leading "::" picks the global delegate types, which the member functions of the same names
  // would otherwise hide.
  std::optional<AssetLoadRet> ret = AssetManager::Instance().LoadLocalResource(
      type, szResourceName,
      ::LoadLocalResourceCallback(this, &ResourceManager::LoadLocalResourceCallback),
      ::LoadLocalProgress(this, &ResourceManager::LoadLocalProgress), callBackParam);
  // A request that found nothing is never delivered: its callbacks are not kept.
  if (!ret) return 0;
  // Queued only now because the id comes from the call above, so a delivery made inside that call
  // would miss this entry. The parameter is copied here because the progress entry below may still
  // need it.
  if (callBack) held->m_callBackList.push_back({ret->id, callBackParam, std::move(callBack)});
  if (progressCallBack) {
    held->m_ProgressCallBack.push_back({ret->id, std::move(callBackParam),
                                        std::move(progressCallBack)});
  }
  return ret->id;
}

// Null means either that the name has no record or that its object has not been delivered yet.
ResObject ResourceManager::GetResource(const std::string& szResourceName) const {
  std::shared_ptr<ResourceData> record = Find(szResourceName);
  return record ? record->m_resObject : nullptr;
}

// The pointer belongs to the list and must not be used after the record is released.
ResourceData* ResourceManager::GetResource(EAssetType eType,
                                           const std::string& szResourceName) const {
  if (szResourceName.empty()) return nullptr;
  const Records* list = ListOf(eType);
  if (list == nullptr) return nullptr;
  auto found = list->find(szResourceName);
  return found == list->end() ? nullptr : found->second.get();
}

std::optional<std::string> ResourceManager::GetBytesResource(
    const std::string& szResourceName) const {
  // The cast gives null for an undelivered asset and for one that is not text, so both end as
  // nullopt.
  auto text = std::dynamic_pointer_cast<const engine::TextAsset>(GetResource(szResourceName));
  if (!text) return std::nullopt;
  return text->Bytes();
}

void ResourceManager::ReleaseResource(const std::string& szResourceName) {
  if (szResourceName.empty()) return;
  Records* list = ListOf(FilePath::GetAssetType(szResourceName));
  if (list == nullptr) {
    engine::Log::Error("ReleaseResource   type null  name=" + szResourceName);
    return;
  }
  auto found = list->find(szResourceName);
  if (found == list->end()) return;
  // While DeleteAsset returns false the record stays, with its object and waiting callbacks.
  if (AssetManager::Instance().DeleteAsset(szResourceName)) list->erase(found);
}

void ResourceManager::LoadLocalProgress(EAssetType eType, const std::string& strName,
                                        float fProgress, int nResId, const std::any& param) {
  (void)eType;
  (void)nResId;
  (void)param;
  std::shared_ptr<ResourceData> record = Find(strName);
  if (!record) return;
  auto progress = record->m_ProgressCallBack;  // a callback may add to the list
  for (const auto& entry : progress) {
    try {
      entry.callBack(entry.id, entry.param, fProgress);
    } catch (const std::exception& e) {
      LogCallbackError(strName, e.what());
    } catch (...) {
      LogCallbackError(strName, "unknown error");
    }
  }
}

// One delivery serves all requests waiting for the name, each with its own stored id and
// parameter, which is why nResId and param go unused. With requests 7 and 8 queued, the first
// report completes both, and the second finds the queue empty unless new requests have come in.
void ResourceManager::LoadLocalResourceCallback(EAssetType eType, const std::string& strName,
                                                const ResObject& obj, int nResId,
                                                const std::any& param) {
  (void)eType;
  (void)nResId;
  (void)param;
  std::shared_ptr<ResourceData> record = Find(strName);
  if (!record) return;  // released before the pump reached it
  // Stored before the callbacks run, so they can already fetch the object by name.
  record->m_resObject = obj;

  std::vector<ResourceData::PendingProgress> progress;
  // Swapping empties the record's list, so each entry gets its final 1.0 once, ahead of the
  // completions, and a callback can add entries without disturbing this loop.
  progress.swap(record->m_ProgressCallBack);
  for (const auto& entry : progress) {
    try {
      entry.callBack(entry.id, entry.param, 1.0f);
    } catch (const std::exception& e) {
      LogCallbackError(strName, e.what());
    } catch (...) {
      LogCallbackError(strName, "unknown error");
    }
  }

  // Entries added while this runs (a callback asking for the name again) are delivered in the
  // same loop. A callback that raises is logged and the others are still delivered. Delivery
  // stops when a callback gave back the last reference (the record is gone).
  while (!record->m_callBackList.empty() && Find(strName) == record) {
    // Taken out of the queue before the call, because the callback may append to the same queue or
    // trigger another delivery.
    ResourceData::PendingFinish entry = std::move(record->m_callBackList.front());
    record->m_callBackList.pop_front();
    try {
      entry.callBack(entry.id, entry.param);
    } catch (const std::exception& e) {
      LogCallbackError(strName, e.what());
    } catch (...) {
      LogCallbackError(strName, "unknown error");
    }
  }
}

void ResourceManager::ReleaseUselessResource() { ReleaseResourceType(EAssetType::Sound); }

// Calls DeleteAsset once per name of the kind, except for names containing "ui019". The result is
// ignored and the list is left unchanged, so the loop's iterators stay valid.
void ResourceManager::ReleaseResourceType(EAssetType type) {
  Records* list = ListOf(type);
  if (list == nullptr) return;
  for (const auto& [name, record] : *list) {
    if (name.find("ui019") == std::string::npos) AssetManager::Instance().DeleteAsset(name);
  }
}
