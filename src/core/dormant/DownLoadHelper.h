#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "sdk/PlatformMessage.h"

// The transfers of the resource update flow, on the persistent "AppMain" object: a resumable
// HTTP download of one file, GZIP unpacking of one file, ZIP unpacking of one archive into a
// folder, and the Android copy of the packed resources. Every task advances one chunk per frame
// on the main thread and reports through a completion and a progress callback; every task ends
// with exactly one completion report. Only the update flow uses it, and nothing starts that yet.
class DownLoadHelper : public engine::Behaviour, public sdk::PlatformMessageTarget {
 public:
  using CompleteCallback = std::function<void(bool)>;
  using ProgressCallback = std::function<void(const std::string&, float)>;

  DownLoadHelper() = default;
  // A copy takes the settings and counters, not the running tasks.
  DownLoadHelper(const DownLoadHelper& other);
  ~DownLoadHelper() override;

  static constexpr int BUFF_SIZE = 1048576;
  int updateFram = 2;
  int runFram = 0;
  int runIndex = 0;
  float Percent = 0;
  // The response time-out of a transfer, and the longest wait for one chunk, in milliseconds.
  int timeoutMs = 10000;

  // The recorded instance; when there is none, a DownLoadHelper added to "AppMain" (nullptr,
  // logged, when there is no "AppMain").
  static DownLoadHelper* GetInstance();

  void StartDownload(const std::string& url, const std::string& saveFile,
                     const std::string& outFile, CompleteCallback complete,
                     ProgressCallback progress);
  void StartUnZip(const std::string& ZipFile, const std::string& outFile,
                  CompleteCallback complete, ProgressCallback progress, bool isUnZipOverRelease);
  void UnGZ(const std::string& ZipFile, const std::string& outFile, CompleteCallback complete,
            ProgressCallback progress);
  // The number of entries in the archive (folders included); 0 for an empty path. Throws
  // std::runtime_error when the archive cannot be opened.
  static int GetDecompressedFileSize(const std::string& zipPath, const std::string& directoryPath);

  void DoAndroidPreDeCompression();
  // The Android layer's message when its copy has ended.
  void startUnZip(const std::string& data);
  float mStaPercentAndroid();
  void mStaPercentAndroid(float value) { Percent = value; }
  void Refresh() {}

  int RunningTaskCount() const { return static_cast<int>(tasks_.size()); }

  class Task;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnPlatformMessage(const std::string& method, const std::string& data) override;

 private:
  friend class DownloadTask;
  friend class GzipTask;
  friend class ZipTask;
  void Launch(std::unique_ptr<Task> task);
  // Advances the step counter; true when it completed a period.
  bool AdvanceStep(int period);

  std::vector<std::unique_ptr<Task>> tasks_;
  bool updating_ = false;
  std::vector<std::unique_ptr<Task>> started_;
};
