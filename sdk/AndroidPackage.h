#pragma once

#include <filesystem>
#include <string>

namespace sdk {

// Stand-in for the Android application layer's copy class: copies a packed archive out of the
// application package to a writable path, then tells the object "AppMain" with the message
// "startUnZip" (see PlatformMessage.h). The package is a folder here, "assets" under the working
// folder unless set.
class AndroidPackage {
 public:
  // Copies the package's asset to destPath; false (logged) when it is missing or cannot be
  // written, and then no message follows. The asset name must be a plain file name.
  static bool copyFile(const std::string& assetName, const std::string& destPath);
  // Progress of the last copy, 0 to 1.
  static float GetPercent();

  static void SetPackageFolder(std::filesystem::path folder);
  static std::filesystem::path PackageFolder();
};

}  // namespace sdk
