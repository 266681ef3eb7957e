#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"

namespace engine::testing {

// Points the built-in store at `roots` while it lives (empty cache), then restores the roots
// it found.
class ScopedAssetRoots {
 public:
  explicit ScopedAssetRoots(std::vector<std::filesystem::path> roots);
  ~ScopedAssetRoots();
  ScopedAssetRoots(const ScopedAssetRoots&) = delete;
  ScopedAssetRoots& operator=(const ScopedAssetRoots&) = delete;

 private:
  std::vector<std::filesystem::path> previous_;
};

// The project's roots, as the game searches them: the build tree's compiled content, then
// the source tree's assets/. Defined in every test executable (tests/ProjectAssetRoots.cpp, which the
// build adds with the executable's paths).
std::vector<std::filesystem::path> ProjectAssetRoots();

// Records what the store does while it lives: loads from a root, cache hits, misses, refusals
// and unloads, by path.
class ResourceProbe {
 public:
  ResourceProbe();
  ~ResourceProbe();
  ResourceProbe(const ResourceProbe&) = delete;
  ResourceProbe& operator=(const ResourceProbe&) = delete;

  int Count(AssetEvent::Type type, std::string_view path) const;
  int Loads(std::string_view path) const { return Count(AssetEvent::Type::Loaded, path); }
  int Hits(std::string_view path) const { return Count(AssetEvent::Type::Hit, path); }
  const std::vector<AssetEvent>& Events() const { return events_; }
  // Holders of a cached asset outside the store; -1 when it is not cached.
  static long Holders(std::string_view path) { return Resources::Holders(path); }

 private:
  std::vector<AssetEvent> events_;
  int id_ = 0;
};

// Records every sound started while it lives.
class SoundProbe {
 public:
  SoundProbe();
  ~SoundProbe();
  SoundProbe(const SoundProbe&) = delete;
  SoundProbe& operator=(const SoundProbe&) = delete;

  const std::vector<PlayedSound>& Played() const { return played_; }
  int Count(std::string_view clip) const;  // starts of that clip path
  bool Contains(std::string_view clip) const { return Count(clip) > 0; }
  void Clear() { played_.clear(); }

 private:
  std::vector<PlayedSound> played_;
  int id_ = 0;
};

}  // namespace engine::testing
