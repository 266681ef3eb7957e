#pragma once

#include <string>

#include "core/Singleton.h"
#include "core/Timer.h"
#include "core/dormant/VersionList.h"

// Brings the writable data folder up to date with a resource server and unpacks the packed
// resources shipped in the application package: first unpack, version reply, version package and
// the per-file resource update. Transfers go through DownLoadHelper; delays are one-shot timers.
// Nothing in the game starts it; it is made on first use of Instance().
class UpdateManager : public Singleton<UpdateManager> {
 public:
  UpdateManager() = default;

  // The resource server's base address: the setting "dormant.resourceServer" ("" when unset,
  // which turns the version check off). The address to hand to CheckResource.
  static std::string ServerAddress();

  std::string UpdateResUrl;
  VersionList localVersionData;
  int clientResVersion = 0;
  int serverResVersion = 0;
  int clientRet = 0;
  std::string serverUrl;
  bool reUnzip = false;
  bool bPreLoad = false;
  static inline bool isShowSuggestUpdata = true;

  void CheckResource(const std::string& url);
  void CheckResourceUnZip();
  void preLoadResource();
  void CheckClientAndRes();
  void NewCheckClientAndRes();
  void UnZipResource(bool isStringAssets);

  // Handles the text of a version reply (JSON with "ret", "version", "url"). A reply that is not
  // JSON, or whose "ret" is missing or not an integer, throws to the caller.
  void CheckBack(const std::string& info);
  void checkErrorBack(const std::string& info);
  void CheckOrDownLoadNewVersion();

  void CheckAssetBundleResourceFromServer();
  void CheckClientWithServerAssetBundle(const std::string& serverPath);
  void DownLoadGZFile(VersionList data);
  void saveLocalVersion(const std::string& name, const std::string& md5);

  void sendLoadingEvent(const std::string& tip, float progress) { (void)tip, (void)progress; }
  void ResourceCheckOK() {}
  void luaReloadBack() {}

 private:
  void OnCheckUnZipTimer(Timer* timer);
  void OnCheckClientTimer(Timer* timer);
  void After(float seconds, void (UpdateManager::*method)(Timer*));
};
