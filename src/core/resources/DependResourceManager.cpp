/*
 * Loads an asset after the assets it depends on and gives the whole group back together. The
 * manager looks up the dependencies and starts a load, which requests them from ResourceManager,
 * counts the arrivals in dependBack and requests the asset itself after the last one. The
 * manager's list owns each load until it is released, so a late callback finds either a living
 * load or nothing. In bundle mode InitDependInfo has to fill the table first, or the asset is
 * requested without dependencies.
 */
#include "core/resources/DependResourceManager.h"

#include "core/GlobalVariable.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "core/resources/ResourceManager.h"
#include "engine/core/Log.h"

namespace {

// Empty pieces are kept: "a##b" split on '#' gives "a", "" and "b", and an empty text gives one
// empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    // With no separator left, at is npos, and the oversized length makes substr stop at the end of
    // the text.
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

}  // namespace

DependResource::DependResource(std::string name, std::vector<std::string> dependl, Back back)
    : resourceName(std::move(name)), dependList(std::move(dependl)), resourceBack(std::move(back)) {}

void DependResource::Start() {
  if (dependList.empty()) {
    CreateResource();
    return;
  }
  std::weak_ptr<DependResource> self = weak_from_this();
  for (const auto& depend : dependList) {
    ResourceManager::Instance().CreateResource(
        depend,
        AssetLoadFinish::Keyed(this, "dependBack",
                               [self](int resid, const std::any& param) {
                                 if (auto load = self.lock()) load->dependBack(resid, param);
                               }),
        depend);
  }
}

void DependResource::dependBack(int resid, const std::any& param) {
  (void)resid;
  (void)param;
  ++dependBackIndex;
  // Only the number of arrivals counts, not their order: with three dependencies the third call
  // requests the asset.
  if (dependBackIndex == static_cast<int>(dependList.size())) CreateResource();
}

void DependResource::CreateResource() {
  // The load may be given back before its asset arrives: the callback holds it weakly.
  std::weak_ptr<DependResource> self = weak_from_this();
  ResourceManager::Instance().CreateResource(
      resourceName, AssetLoadFinish::Keyed(this, "resourceBack", [self](int, const std::any&) {
        if (auto load = self.lock()) {
          if (load->resourceBack) load->resourceBack();
        }
      }));
}

void DependResource::ReleaseResource() {
  for (const auto& depend : dependList) ResourceManager::Instance().ReleaseResource(depend);
  ResourceManager::Instance().ReleaseResource(resourceName);
}

void DependResourceManager::CreateResource(const std::string& name,
                                           DependResource::Back loadback) {
  std::vector<std::string> depends;
  if (ResourceManager::isUseBundle) {
    auto found = m_dependsData.find(name);
    if (found != m_dependsData.end()) depends = found->second;
  }
  auto load = std::make_shared<DependResource>(name, std::move(depends), std::move(loadback));
  // The list has to own the load: the callbacks made in Start hold weak handles and would find
  // nothing once this function returned.
  dependList.push_back(load);
  load->Start();
}

void DependResourceManager::ReleaseResource(const std::string& name) {
  for (auto it = dependList.begin(); it != dependList.end(); ++it) {
    if ((*it)->resourceName != name) continue;
    // This copy keeps the load alive after erase drops the list's pointer.
    std::shared_ptr<DependResource> load = *it;
    dependList.erase(it);
    load->ReleaseResource();
    return;
  }
}

void DependResourceManager::InitDependInfo() {
  std::string text = FileUtils::LoadStringFile(
      FilePath::GetDataFilePath(GlobalVariable::Resource_AssetBundle_Depends_Name));
  if (text.empty()) {
    engine::Log::Warning("DependResourceManager   data==null");
    return;
  }
  // The text "a:x#y$b" gives a the dependencies x and y, and b none.
  for (const std::string& entry : Split(text, '$')) {
    size_t colon = entry.find(':');
    std::string name = entry.substr(0, colon);
    std::vector<std::string> depends;
    if (colon != std::string::npos) depends = Split(entry.substr(colon + 1), '#');
    // A repeated name ends the reading, but the entries stored before it stay in the table.
    if (m_dependsData.count(name) != 0) {
      engine::Log::Error("DependResourceManager   duplicate name=" + name);
      return;
    }
    m_dependsData.emplace(name, std::move(depends));
  }
}
