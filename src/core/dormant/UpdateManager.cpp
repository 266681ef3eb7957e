#include "core/dormant/UpdateManager.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/GlobalVariable.h"
#include "core/TimerManager.h"
#include "core/resources/DependResourceManager.h"
#include "core/dormant/DownLoadHelper.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "core/resources/ResourceManager.h"
#include "core/dormant/UpdataDataManger.h"
#include "core/ServiceSettings.h"
#include "engine/core/Log.h"
#include "sdk/AndroidPackage.h"

namespace {

std::string Data(const std::string& name) { return FilePath::GetDataFilePath(name); }

DownLoadHelper* Helper() {
  DownLoadHelper* helper = DownLoadHelper::GetInstance();
  if (helper == nullptr) engine::Log::Error("UpdateManager: no DownLoadHelper");
  return helper;
}

}  // namespace

std::string UpdateManager::ServerAddress() { return ServiceSettings::Get("dormant.resourceServer"); }

void UpdateManager::After(float seconds, void (UpdateManager::*method)(Timer*)) {
  TimerManager::Instance().Schedule(seconds, TimerTickCallback(this, method), true);
}

void UpdateManager::OnCheckUnZipTimer(Timer* timer) {
  TimerManager::Instance().Dispose(timer->onTimerTick);
  CheckResourceUnZip();
}

void UpdateManager::OnCheckClientTimer(Timer* timer) {
  TimerManager::Instance().Dispose(timer->onTimerTick);
  CheckClientAndRes();
}

void UpdateManager::CheckResource(const std::string& url) {
  UpdateResUrl = url;
  After(0.5f, &UpdateManager::OnCheckUnZipTimer);
}

void UpdateManager::CheckResourceUnZip() {
  if (FileUtils::FileExists(Data(GlobalVariable::Resource_AssetBundle_Info_Name))) {
    preLoadResource();
    After(1.0f, &UpdateManager::OnCheckClientTimer);
    return;
  }
  FileUtils::ensureFolder(Data(""));
  if (DownLoadHelper* helper = Helper()) helper->DoAndroidPreDeCompression();
}

void UpdateManager::preLoadResource() {
  if (bPreLoad) return;
  bPreLoad = true;
  if (ResourceManager::isUseBundle) {
    for (const char* name : {"BlairMdITC_num_fontpkg", "bbbbb_atlaspkg", "aaaaa_atlaspkg",
                             "Chinese_fontpkg", "SystemUseRender_texpkg"}) {
      ResourceManager::Instance().CreateResource(name);
    }
  }
  DependResourceManager::Instance().InitDependInfo();
}

void UpdateManager::CheckClientAndRes() {
  if (UpdateResUrl.empty()) return;
  NewCheckClientAndRes();
}

void UpdateManager::NewCheckClientAndRes() {
  UpdataDataManger::Instance();
  engine::Log::Error("backInfo");
}

void UpdateManager::UnZipResource(bool isStringAssets) {
  if (reUnzip) return;
  reUnzip = true;
  std::string archive = isStringAssets
                            ? (sdk::AndroidPackage::PackageFolder() / "Resource.zip").string()
                            : Data("Resource.zip");
  DownLoadHelper* helper = Helper();
  if (helper == nullptr) return;
  helper->StartUnZip(
      archive, Data(""),
      [this](bool success) {
        if (!success) return;
        CheckResourceUnZip();
        FileUtils::DeleteFile(Data("Resource.zip"));
      },
      {}, false);
}

void UpdateManager::CheckBack(const std::string& info) {
  engine::Log::Error("checkBack info=" + info);
  nlohmann::json reply = nlohmann::json::parse(info);
  if (!reply.is_object() || !reply.contains("ret") || !reply["ret"].is_number_integer()) {
    throw std::invalid_argument("version reply without an integer \"ret\"");
  }
  clientRet = reply["ret"].get<int>();
  if (reply.contains("version") && reply["version"].is_number_integer()) {
    serverResVersion = reply["version"].get<int>();
    if (reply.contains("url") && reply["url"].is_string()) serverUrl = reply["url"].get<std::string>();
  }
  engine::Log::Error("clientRet=" + std::to_string(clientRet));
  switch (clientRet) {
    case 2:
      return;
    case 4:
      serverResVersion = 0;
      break;
    case 3:
      if (isShowSuggestUpdata) {
        isShowSuggestUpdata = false;
        return;
      }
      break;
    default:
      break;
  }
  CheckOrDownLoadNewVersion();
}

void UpdateManager::checkErrorBack(const std::string& info) {
  engine::Log::Error("checkErrorBack=" + info);
}

void UpdateManager::CheckOrDownLoadNewVersion() {
  DownLoadHelper* helper = Helper();
  if (helper == nullptr) return;
  if (clientResVersion != serverResVersion && serverResVersion != 0) {
    std::string url = serverUrl;
    int version = serverResVersion;
    helper->StartDownload(
        url, Data(std::to_string(version) + ".zip"), Data(""),
        [this, url, version](bool success) {
          if (!success) {
            engine::Log::Error("CheckAssetBundleResourceFromServer   server data error " + url);
            return;
          }
          clientResVersion = version;
          After(0.5f, &UpdateManager::OnCheckClientTimer);
        },
        [this](const std::string& tip, float progress) { sendLoadingEvent(tip, progress); });
    return;
  }
  std::string package = Data(std::to_string(clientResVersion) + ".zip");
  if (!FileUtils::FileExists(package)) return;
  helper->StartUnZip(
      package, Data(""),
      [this, package](bool success) {
        if (!success) FileUtils::DeleteFile(package);
        CheckClientAndRes();
      },
      {}, true);
}

void UpdateManager::CheckAssetBundleResourceFromServer() {
  DownLoadHelper* helper = Helper();
  if (helper == nullptr) return;
  const std::string& info = GlobalVariable::Resource_AssetBundle_Info_Name;
  std::string url = UpdateResUrl + "/" + info + ".gz";
  std::string serverPath = Data(info + "server");
  FileUtils::ensureFolder(Data(info));
  helper->StartDownload(
      url, Data(info + ".gz"), serverPath,
      [this, url, serverPath](bool success) {
        if (!success) {
          engine::Log::Error("CheckAssetBundleResourceFromServer   server data error " + url);
          return;
        }
        CheckClientWithServerAssetBundle(serverPath);
      },
      [this](const std::string& tip, float progress) { sendLoadingEvent(tip, progress); });
}

void UpdateManager::CheckClientWithServerAssetBundle(const std::string& serverPath) {
  localVersionData.Clear();
  localVersionData =
      VersionList::Parse(FileUtils::LoadStringFile(Data(GlobalVariable::Resource_AssetBundle_Info_Name)));
  VersionList server = VersionList::Parse(FileUtils::LoadStringFile(serverPath));
  VersionList selection;
  for (const auto& [name, checksum] : server.Entries()) {
    if (!VersionList::IsSafeName(name)) {
      engine::Log::Error("CheckClientWithServerAssetBundle refused the name " + name);
      continue;
    }
    const std::string* local = localVersionData.Find(name);
    if (FileUtils::FileExists(Data(name)) && local != nullptr && *local == checksum) continue;
    selection.Set(name, checksum);
  }
  DownLoadGZFile(std::move(selection));
}

void UpdateManager::DownLoadGZFile(VersionList data) {
  if (data.Empty()) return;
  DownLoadHelper* helper = Helper();
  if (helper == nullptr) return;
  // Plain copies, not a structured binding: those cannot be captured by the callback below
  // under every compiler the project builds with.
  std::string name = data.Entries().front().first;
  std::string checksum = data.Entries().front().second;
  std::string url = UpdateResUrl + "/" + name + ".gz";
  std::string target = Data(name);
  // Unpacked beside the file first: only a copy that matches its checksum replaces it.
  std::string staged = target + ".new";
  FileUtils::ensureFolder(target);
  helper->StartDownload(
      url, target + ".gz", staged,
      [this, data, name, checksum, url, target, staged](bool success) mutable {
        if (!success) {
          engine::Log::Error("CheckAssetBundleResourceFromServer   server data error " + url);
          return;
        }
        if (!VersionList::MatchesChecksum(staged, checksum)) {
          engine::Log::Error("CheckAssetBundleResourceFromServer   checksum mismatch " + url);
          FileUtils::DeleteFile(staged);
          return;
        }
        std::error_code error;
        std::filesystem::rename(staged, target, error);
        if (error) {
          engine::Log::Error("CheckAssetBundleResourceFromServer   cannot install " + target);
          FileUtils::DeleteFile(staged);
          return;
        }
        saveLocalVersion(name, checksum);
        data.Remove(name);
        DownLoadGZFile(std::move(data));
      },
      [this](const std::string& tip, float progress) { sendLoadingEvent(tip, progress); });
}

void UpdateManager::saveLocalVersion(const std::string& name, const std::string& md5) {
  localVersionData.Set(name, md5);
  FileUtils::SaveStringFile(Data(GlobalVariable::Resource_AssetBundle_Info_Name),
                            localVersionData.Text());
}
