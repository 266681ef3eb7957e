#pragma once

#include <any>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Delegate.h"

// One dependent load: its dependencies first (asset-bundle mode only), then the asset itself.
class DependResource : public std::enable_shared_from_this<DependResource> {
 public:
  using Back = engine::Delegate<void()>;

  DependResource(std::string name, std::vector<std::string> dependl, Back back);
  // Starts the requests; separate from the constructor so the callbacks can hold a weak handle.
  void Start();
  // One dependency has arrived; the last one requests the asset itself.
  void dependBack(int resid, const std::any& param);
  void CreateResource();
  // Gives back the dependencies in list order, then the asset.
  void ReleaseResource();

  std::string resourceName;
  std::vector<std::string> dependList;
  Back resourceBack;
  int dependBackIndex = 0;
};

// Screens are loaded through here: the assets a screen depends on (asset-bundle mode only, which
// this build never enables), then the screen asset; each load is remembered so that it can be
// given back as a whole. Created at its first use by the screen manager.
class DependResourceManager : public Singleton<DependResourceManager> {
 public:
  // loadback runs once the asset has arrived, in a later pump pass; never when the asset cannot
  // be requested, nor when loadback's target object is gone by then.
  void CreateResource(const std::string& name, DependResource::Back loadback);
  // Gives back the oldest dependent load of the name; nothing without one.
  void ReleaseResource(const std::string& name);
  // Reads the dependency table from the data folder (the update flow only).
  void InitDependInfo();

  size_t LoadCount() const { return dependList.size(); }
  const std::map<std::string, std::vector<std::string>>& DependsData() const {
    return m_dependsData;
  }

 private:
  std::map<std::string, std::vector<std::string>> m_dependsData;
  std::list<std::shared_ptr<DependResource>> dependList;
};
