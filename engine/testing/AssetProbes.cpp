/*
 * Scoped test helpers that hook into the asset store and the mixer for their own lifetime.
 * Constructors swap the roots or subscribe, and destructors undo it. Events are kept in arrival
 * order and counted by a linear scan.
 */
#include "engine/testing/AssetProbes.h"

namespace engine::testing {

// The old roots are saved before SetRoots replaces them, so nested scopes must end in reverse
// order.
ScopedAssetRoots::ScopedAssetRoots(std::vector<std::filesystem::path> roots)
    : previous_(Resources::Roots()) {
  Resources::SetRoots(std::move(roots));
}

ScopedAssetRoots::~ScopedAssetRoots() { Resources::SetRoots(std::move(previous_)); }

ResourceProbe::ResourceProbe() {
  // The callback holds this, so it has to be unsubscribed before the probe goes.
  id_ = Resources::Subscribe([this](const AssetEvent& event) { events_.push_back(event); });
}

ResourceProbe::~ResourceProbe() { Resources::Unsubscribe(id_); }

int ResourceProbe::Count(AssetEvent::Type type, std::string_view path) const {
  int count = 0;
  for (const AssetEvent& event : events_) count += event.type == type && event.path == path;
  return count;
}

SoundProbe::SoundProbe() {
  id_ = AudioMixer::Subscribe([this](const PlayedSound& sound) { played_.push_back(sound); });
}

SoundProbe::~SoundProbe() { AudioMixer::Unsubscribe(id_); }

int SoundProbe::Count(std::string_view clip) const {
  int count = 0;
  for (const PlayedSound& sound : played_) count += sound.clip == clip;
  return count;
}

}  // namespace engine::testing
