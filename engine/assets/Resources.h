#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

struct AssetEvent {
  enum class Type {
    Loaded,    // read from a root
    Hit,       // handed out from the cache
    Missing,   // no root has it
    Refused,   // a damaged or ill-formed file, or a path outside the roots
    Unloaded,  // released by UnloadUnusedAssets
  };
  Type type = Type::Loaded;
  std::string path;
};

// The built-in store: assets by path ("BuildResData/ResUI/UIPKG/MainUI_uipkg", "ResTxt/x_txtpkg",
// "ResSound/click_soundpkg"), searched in each root in order. In a root a path is, first found
// first: `<path>.json` (an object template, or a scene when it holds "roots"), `<path>.bytes`
// (raw bytes), or the entry named as the path's last part in the manifest `_index.json` of its
// folder. Loads are synchronous and cached; a loaded asset is shared until nobody holds it and
// UnloadUnusedAssets releases it. Process-wide; main thread, like the rest of the engine.
class Resources {
 public:
  // The roots to search, first first (the build tree's compiled content, then `assets/`).
  // Setting them empties the cache.
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static std::vector<std::filesystem::path> Roots();

  // The asset, or nullptr when no root has it or it is refused (logged with file and node).
  static std::shared_ptr<Asset> Load(std::string_view path);
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(path));
  }
  // Whether some root has the path (a file or a manifest entry); does not read templates.
  static bool Exists(std::string_view path);
  // The raw bytes of a `.bytes` asset; nothing for other kinds and missing paths.
  static std::optional<std::string> LoadBytes(std::string_view path);

  // Releases every cached asset that nobody else holds; returns how many.
  static int UnloadUnusedAssets();
  // Forgets every cached asset and manifest (holders keep theirs).
  static void Clear();
  // How many holders outside the store a cached asset has; -1 when it is not cached.
  static long Holders(std::string_view path);

  static int Subscribe(std::function<void(const AssetEvent&)> handler);
  static void Unsubscribe(int id);

  // A path is relative, '/'-separated, without empty, "." or ".." parts, backslashes or colons.
  static bool IsValidPath(std::string_view path, std::string* reason = nullptr);

  // The roots of a program started from `executable`: the list in $QUESSEL_ASSETS (':'-separated)
  // when set; else, from the build tree holding the executable, `<build>/assets` and the
  // source tree's `assets/`; else the nearest `assets/` folder above the executable.
  static std::vector<std::filesystem::path> DefaultRoots(const std::filesystem::path& executable);
};

// Reads one `.json` file as a template or scene, strictly; nullptr with the reason in `error`,
// worded to follow "refused": ": damaged JSON: ..." or " at node '<path>': ...". For the store
// and the asset lint.
std::shared_ptr<Asset> ReadTemplateFile(const std::filesystem::path& file, std::string path,
                                        std::string& error);

}  // namespace engine
