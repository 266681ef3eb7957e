/*
 * Finds assets by path under an ordered list of roots, reads them and keeps them in one
 * process-wide store. Load checks the path, then the cache, then the roots; ReadFromRoots does the
 * reading, and only a success enters the cache. Reading a template may call Load again, which is
 * why the store's mutex is recursive and the paths in progress are recorded. Handlers run inside
 * the call that caused the event, with the mutex held. Roots have to be set before a load can find
 * anything, and setting them drops what was cached.
 */
#include "engine/assets/Resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "engine/assets/Manifest.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/StrictJson.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store {
  std::recursive_mutex mutex;
  std::vector<fs::path> roots;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache;
  std::map<fs::path, Manifest> manifests;  // by manifest file
  std::set<std::string, std::less<>> loading;  // paths being read, whose readers may load more
  std::vector<std::pair<int, std::function<void(const AssetEvent&)>>> handlers;
  int nextHandler = 1;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Walks a copy of the list, so a handler may subscribe or unsubscribe while it runs; one removed
// meanwhile still gets this event.
void Notify(Store& store, AssetEvent::Type type, std::string_view path) {
  if (store.handlers.empty()) return;
  AssetEvent event{type, std::string(path)};
  auto handlers = store.handlers;
  for (auto& [id, handler] : handlers) handler(event);
}

bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// The manifest of a folder of a root; a damaged one is logged once and reads as empty.
const Manifest& ManifestAt(Store& store, const fs::path& file) {
  auto it = store.manifests.find(file);
  if (it != store.manifests.end()) return it->second;
  // The entry is made before the file is read, so a missing or damaged manifest is remembered too
  // and is not looked for again until Clear or SetRoots. The map keeps this reference valid while
  // other manifests are added.
  Manifest& manifest = store.manifests[file];
  std::string error;
  if (IsFile(file) && !Manifest::ReadFile(file, manifest, error)) {
    Log::Error("Manifest '" + file.string() + "' refused: " + error);
  }
  return manifest;
}

// "ResSound/click_soundpkg" asks `ResSound/_index.json` for "click_soundpkg"; a path without '/'
// asks the manifest in the root itself.
const ManifestEntry* FindInManifest(Store& store, const fs::path& root, std::string_view path) {
  const size_t slash = path.rfind('/');
  const std::string_view folder = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const fs::path file = (folder.empty() ? root : root / fs::path(folder)) / "_index.json";
  return ManifestAt(store, file).Find(name);
}

// Without this test "ResSound/_index" would match the manifest file as if it were a template.
bool IsReservedName(std::string_view path) {
  const size_t slash = path.rfind('/');
  return (slash == std::string_view::npos ? path : path.substr(slash + 1)) == "_index";
}

// Reads the path from the first root that has it. `found` tells a refusal from a miss.
std::shared_ptr<Asset> ReadFromRoots(Store& store, std::string_view path, bool& found) {
  found = false;
  for (const fs::path& root : store.roots) {
    const fs::path base = root / fs::path(path);
    // `+=` appends to the whole name, so "a.b" becomes "a.b.json"; replacing the extension would
    // lose ".b".
    fs::path file = base;
    file += ".json";
    if (IsFile(file)) {
      found = true;
      std::string error;
      auto asset = ReadTemplateFile(file, std::string(path), error);
      if (!asset) Log::Error("Template '" + file.string() + "' refused" + error);
      // A refused file ends the search: a later root's file of the same path does not stand in for
      // it.
      return asset;
    }
    file = base;
    file += ".bytes";
    if (IsFile(file)) {
      found = true;
      std::optional<std::string> bytes = ReadWholeFile(file);
      if (!bytes) {
        Log::Error("Asset '" + file.string() + "' cannot be read");
        return nullptr;
      }
      return std::make_shared<TextAsset>(std::string(path), std::move(*bytes));
    }
    if (const ManifestEntry* entry = FindInManifest(store, root, path)) {
      found = true;
      return entry->MakeAsset(std::string(path));
    }
  }
  return nullptr;
}

// Exists passes through here too, so a bad path is logged and announced as Refused even when
// merely asked about.
bool CheckPath(Store& store, std::string_view path) {
  std::string reason;
  if (Resources::IsValidPath(path, &reason)) return true;
  Log::Error("Asset path '" + std::string(path) + "' refused: " + reason);
  Notify(store, AssetEvent::Type::Refused, path);
  return false;
}

}  // namespace

std::shared_ptr<Asset> ReadTemplateFile(const fs::path& file, std::string path, std::string& error) {
  constexpr uintmax_t kMaxBytes = 16u << 20;  // as ParseStrictJson takes; checked before reading
  std::error_code ec;
  if (const uintmax_t size = fs::file_size(file, ec); !ec && size > kMaxBytes) {
    error = ": damaged JSON: the file is larger than " + std::to_string(kMaxBytes) + " bytes";
    return nullptr;
  }
  std::optional<std::string> text = ReadWholeFile(file);
  if (!text) {
    error = ": it cannot be read";
    return nullptr;
  }
  auto document = std::make_shared<nlohmann::json>();
  if (!ParseStrictJson(*text, *document, error)) {
    error = ": damaged JSON: " + error;
    return nullptr;
  }
  auto asset = MakeTemplateAsset(std::move(path), file.string(), std::move(document), error);
  if (!asset) error = " at " + error;
  return asset;
}

bool Resources::IsValidPath(std::string_view path, std::string* reason) {
  auto refuse = [&](const char* why) {
    if (reason != nullptr) *reason = why;
    return false;
  };
  if (path.empty()) return refuse("the path is empty");
  if (path.front() == '/') return refuse("an absolute path leaves the asset roots");
  if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return refuse("a path uses '/' and no '\\', ':' or NUL");
  }
  size_t start = 0;
  // `<=` allows one more round after a trailing '/': for "a/" the second round starts at 2, finds
  // an empty part and refuses. For "a/b" start goes 0, 2, 4 and the loop ends.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty()) return refuse("a path has no empty parts");
    if (part == "." || part == "..") return refuse("'.' and '..' would leave the asset roots");
    start = end + 1;
  }
  return true;
}

void Resources::SetRoots(std::vector<fs::path> roots) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.roots = std::move(roots);
  store.cache.clear();
  store.manifests.clear();
}

std::vector<fs::path> Resources::Roots() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  return store.roots;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  if (!CheckPath(store, path)) return nullptr;
  if (auto it = store.cache.find(path); it != store.cache.end()) {
    Notify(store, AssetEvent::Type::Hit, path);
    return it->second;
  }
  if (IsReservedName(path)) {
    Notify(store, AssetEvent::Type::Missing, path);
    return nullptr;
  }
  // A template whose component reader loads the template itself (or one that loads it back)
  // would recurse until the stack runs out.
  if (store.loading.find(path) != store.loading.end()) {
    Log::Error("Asset '" + std::string(path) + "' refused: it needs itself while it loads");
    Notify(store, AssetEvent::Type::Refused, path);
    return nullptr;
  }
  // Takes the path off the list on every way out, after the notifications but before the mutex is
  // released, since `lock` was made earlier. Nested loads add and remove other paths, which leaves
  // a set iterator valid.
  struct Loading {
    Store& store;
    std::set<std::string, std::less<>>::iterator at;
    ~Loading() { store.loading.erase(at); }
  } loading{store, store.loading.emplace(path).first};
  bool found = false;
  std::shared_ptr<Asset> asset = ReadFromRoots(store, path, found);
  if (!asset) {
    Notify(store, found ? AssetEvent::Type::Refused : AssetEvent::Type::Missing, path);
    return nullptr;
  }
  // Failures are not cached, so the next Load of the path searches the roots again.
  store.cache.emplace(std::string(path), asset);
  Notify(store, AssetEvent::Type::Loaded, path);
  return asset;
}

// True does not promise that Load succeeds: a damaged template file counts as present.
bool Resources::Exists(std::string_view path) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  if (!CheckPath(store, path)) return false;
  if (store.cache.find(path) != store.cache.end()) return true;
  if (IsReservedName(path)) return false;
  for (const fs::path& root : store.roots) {
    const fs::path base = root / fs::path(path);
    fs::path json = base, bytes = base;
    json += ".json";
    bytes += ".bytes";
    if (IsFile(json) || IsFile(bytes) || FindInManifest(store, root, path) != nullptr) return true;
  }
  return false;
}

std::optional<std::string> Resources::LoadBytes(std::string_view path) {
  auto text = Load<TextAsset>(path);
  if (!text) return std::nullopt;
  return text->Bytes();
}

int Resources::UnloadUnusedAssets() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  int released = 0;
  for (auto it = store.cache.begin(); it != store.cache.end();) {
    // A count of 1 is the cache's own reference. There is a single pass in path order: if "a" is
    // held only by the asset "b", "a" is passed over, "b" goes, and "a" is left for the next call.
    if (it->second.use_count() == 1) {
      std::string path = it->first;
      it = store.cache.erase(it);
      ++released;
      Notify(store, AssetEvent::Type::Unloaded, path);
    } else {
      ++it;
    }
  }
  return released;
}

// Sends no Unloaded events and leaves the roots and handlers as they are.
void Resources::Clear() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.cache.clear();
  store.manifests.clear();
}

long Resources::Holders(std::string_view path) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  auto it = store.cache.find(path);
  // Three references in all, one of them the cache's, give 2; a cached asset nobody holds gives 0.
  return it == store.cache.end() ? -1 : it->second.use_count() - 1;
}

int Resources::Subscribe(std::function<void(const AssetEvent&)> handler) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  // Ids count up from 1 and are not reused, so a stale id given to Unsubscribe removes nothing.
  const int id = store.nextHandler++;
  store.handlers.emplace_back(id, std::move(handler));
  return id;
}

void Resources::Unsubscribe(int id) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  std::erase_if(store.handlers, [id](const auto& entry) { return entry.first == id; });
}

std::vector<fs::path> Resources::DefaultRoots(const fs::path& executable) {
  std::vector<fs::path> roots;
  if (const char* list = std::getenv("QUESSEL_ASSETS"); list != nullptr && *list != '\0') {
    std::string_view text = list;
    size_t start = 0;
    while (start <= text.size()) {
      // Empty items are skipped: "a::b" gives "a" and "b". A set list is final, so ":" alone gives
      // no roots at all.
      size_t end = text.find(':', start);
      if (end == std::string_view::npos) end = text.size();
      if (end > start) roots.emplace_back(std::string(text.substr(start, end - start)));
      start = end + 1;
    }
    return roots;
  }
  std::error_code ec;
  // Symbolic links are resolved so that the climb starts from the real folder. On failure the path
  // is empty, the loop does not run and no roots are returned.
  fs::path dir = fs::weakly_canonical(executable, ec).parent_path();
  for (fs::path at = dir; !at.empty(); at = at.parent_path()) {
    // At each level a build tree is tested before a plain `assets/` folder, so a build folder that
    // holds both can still add the source tree's root.
    if (IsFile(at / "CMakeCache.txt")) {
      roots.push_back(at / "assets");
      std::ifstream cache(at / "CMakeCache.txt");
      const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
      for (std::string line; std::getline(cache, line);) {
        if (line.rfind(key, 0) == 0) {
          roots.push_back(fs::path(line.substr(key.size())) / "assets");
          break;
        }
      }
      return roots;
    }
    if (fs::is_directory(at / "assets", ec)) {
      roots.push_back(at / "assets");
      return roots;
    }
    // The parent of "/" is "/" itself, so without this the climb would not end.
    if (at == at.parent_path()) break;
  }
  return roots;
}

}  // namespace engine
