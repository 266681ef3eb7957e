/*
 * Compares a server's list of names and checksums with the local one and downloads the entries
 * that differ, one after another. CheckUpdataFile makes the selection and DownLoadData works
 * through it, calling itself from each finished download. UpdateURL must be set before either
 * runs, as the download addresses are built from it. saveLocalVersion records progress after each
 * step, so a later check can pick up what is left.
 */
#include "core/dormant/UpdataDataManger.h"

#include <algorithm>

#include "core/dormant/DownLoadHelper.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/config/DataManager.h"
#include "core/ServiceSettings.h"
#include "engine/core/Log.h"

namespace {

bool IsTableName(const std::string& name) {
  const auto& names = DataManager::TXT_NAME_ARRAY;
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::string UpdataDataManger::ServerAddress() { return ServiceSettings::Get("dormant.dataServer"); }

void UpdataDataManger::StartCheckDataUpdate(const std::string& URL) {
  UpdateURL = URL;
  std::string local = FilePath::GetDataFilePath(localres + md5File);
  if (FileUtils::FileExists(local)) {
    CheckUpdataFile("", FileUtils::LoadStringFile(local));
  } else {
    FileUtils::ensureFolder(local);
    CheckUpdataFile("", "");
  }
}

void UpdataDataManger::CheckUpdataFile(std::string serverdata, const std::string& localdata) {
  if (serverdata.empty()) {
    engine::Log::Error(" httperror   url=" + UpdateURL);
    return;
  }
  // Drops one closing "#" before parsing; back() needs the non-empty text ensured above.
  if (serverdata.back() == '#') serverdata.pop_back();
  localVersionData.Clear();
  updateVersionData.Clear();
  VersionList selection;
  if (localdata.empty()) {
    // With no local list there is nothing to compare, so every parsed entry is selected.
    selection = VersionList::Parse(serverdata, true);
  } else {
    localVersionData = VersionList::Parse(localdata);
    VersionList server = VersionList::Parse(serverdata);
    for (const auto& [name, checksum] : server.Entries()) {
      // A ".bytes" entry counts only if its name up to the first dot is a known table; other kinds
      // of file skip this test.
      if (name.find(".bytes") != std::string::npos && !IsTableName(name.substr(0, name.find('.')))) {
        continue;
      }
      const std::string* local = localVersionData.Find(name);
      // Fetches an entry when its file is missing, the local list lacks it, or the checksums
      // differ. Checking the file as well catches one deleted after it was recorded.
      if (!FileUtils::FileExists(FilePath::GetDataFilePath(localres + name)) || local == nullptr ||
          *local != checksum) {
        selection.Set(name, checksum);
      }
    }
  }
  updateVersionData = VersionList();
  for (const auto& [name, checksum] : selection.Entries()) {
    // Names become local paths and parts of the address in DownLoadData, so a refused one is
    // dropped here and the rest continue.
    if (!VersionList::IsSafeName(name)) {
      engine::Log::Error("CheckUpdataFile refused the name " + name);
      continue;
    }
    updateVersionData.Set(name, checksum);
  }
  DownLoadData(updateVersionData);
}

// Handles the first entry and leaves the others to the callback, so one file is in progress per
// chain. An empty list ends the chain, and so does a failed download or checksum, leaving the
// remaining entries for a later check.
void UpdataDataManger::DownLoadData(VersionList fileList) {
  if (fileList.Empty()) return;
  DownLoadHelper* helper = DownLoadHelper::GetInstance();
  if (helper == nullptr) return;
  // Plain copies, not a structured binding: those cannot be captured by the callback below
  // under every compiler the project builds with.
  std::string name = fileList.Entries().front().first;
  std::string checksum = fileList.Entries().front().second;
  // Written before the old file is deleted, so an interruption from here on cannot leave the old
  // checksum recorded for a missing or partial file.
  saveLocalVersion(name, "12121211");
  std::string file = FilePath::GetDataFilePath(localres + name);
  FileUtils::DeleteFile(file);
  FileUtils::ensureFolder(file);
  std::string url = UpdateURL + "/" + name;
  // The callback owns its copy of the list and is mutable because it removes the finished name and
  // moves the rest on. It also captures this, so the manager must outlive the download.
  helper->StartDownload(
      url, file, file,
      [this, fileList, name, checksum, url, file](bool success) mutable {
        if (!success) {
          engine::Log::Error("DownLoadData   error " + url);
          return;
        }
        if (!VersionList::MatchesChecksum(file, checksum)) {
          // Not installed: the name keeps its placeholder checksum, so the next check fetches it.
          engine::Log::Error("DownLoadData   checksum mismatch " + url);
          FileUtils::DeleteFile(file);
          return;
        }
        // The real checksum is recorded only once the file has matched it.
        saveLocalVersion(name, checksum);
        fileList.Remove(name);
        DownLoadData(std::move(fileList));
      },
      [this](const std::string& tip, float progress) { sendLoadingEvent(tip, progress); });
}

// Saves the complete list on every change, which keeps the file in step with localVersionData
// between downloads.
void UpdataDataManger::saveLocalVersion(const std::string& name, const std::string& md5) {
  localVersionData.Set(name, md5);
  FileUtils::SaveStringFile(FilePath::GetDataFilePath(localres + md5File), localVersionData.Text());
}
