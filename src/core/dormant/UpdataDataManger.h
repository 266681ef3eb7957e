#pragma once

#include <string>

#include "core/Singleton.h"
#include "core/dormant/VersionList.h"

// The per-file update of the data files under "ResTxt/" from a data server's version list.
// Nothing in the game starts it; it is made on first use of Instance().
class UpdataDataManger : public Singleton<UpdataDataManger> {
 public:
  UpdataDataManger() = default;

  // The data server's base address: the setting "dormant.dataServer" ("" when unset).
  static std::string ServerAddress();

  std::string UpdateURL;
  const std::string localres = "ResTxt/";
  const std::string md5File = "md5_list.txt";
  VersionList localVersionData;
  VersionList updateVersionData;

  void StartCheckDataUpdate(const std::string& URL);
  void CheckUpdataFile(std::string serverdata, const std::string& localdata);
  void DownLoadData(VersionList fileList);
  void saveLocalVersion(const std::string& name, const std::string& md5);

  std::string GetServerfile(const std::string& url) { (void)url; return {}; }
  void sendLoadingEvent(const std::string& tip, float progress) { (void)tip, (void)progress; }
  void UpdataDataOK() {}
};
