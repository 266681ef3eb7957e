/*
 * Copies one asset from the package folder to a given path and announces success by a platform
 * message. The folder and the progress value sit in one mutex-guarded state, which is locked
 * briefly and not during the copy itself. Progress therefore reads 0 from the start of a copy, and
 * stays 0 if it fails, then jumps to 1.
 */
#include "sdk/AndroidPackage.h"

#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "sdk/PlatformMessage.h"

namespace sdk {
namespace {

struct State {
  std::mutex mutex;
  std::filesystem::path folder = "assets";
  float percent = 0;
};

State& TheState() {
  static State state;
  return state;
}

// Refuses both separators on every platform, so "a/b" and "a\b" fail alike. An absolute name
// joined to the folder would replace it, so this check must precede any file access.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

}  // namespace

bool AndroidPackage::copyFile(const std::string& assetName, const std::string& destPath) {
  std::filesystem::path source;
  {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    state.percent = 0;
    source = state.folder / assetName;
  }
  if (!IsPlainName(assetName)) {
    engine::Log::Error("AndroidPackage.copyFile: not a plain asset name: " + assetName);
    return false;
  }
  // With an error code these calls report failure by value instead of throwing; a directory or an
  // unreadable path counts as a missing asset.
  std::error_code error;
  if (!std::filesystem::is_regular_file(source, error)) {
    engine::Log::Error("AndroidPackage.copyFile: no asset " + assetName + " in the package");
    return false;
  }
  std::filesystem::copy_file(source, destPath, std::filesystem::copy_options::overwrite_existing,
                             error);
  if (error) {
    engine::Log::Error("AndroidPackage.copyFile: cannot write " + destPath + ": " +
                       error.message());
    return false;
  }
  {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    state.percent = 1;
  }
  // Sent after progress is 1 and with the lock released, so a receiver may call GetPercent.
  SendPlatformMessage("AppMain", "startUnZip", "");
  return true;
}

float AndroidPackage::GetPercent() {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  return state.percent;
}

void AndroidPackage::SetPackageFolder(std::filesystem::path folder) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  state.folder = std::move(folder);
}

std::filesystem::path AndroidPackage::PackageFolder() {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  return state.folder;
}

}  // namespace sdk
