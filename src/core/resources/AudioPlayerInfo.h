#pragma once

#include <memory>
#include <string>

#include "core/resources/AssetManager.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

// One audio channel: the source it plays on, the asset name it holds (and the registry reference
// that goes with it), the clip once it has arrived, and what the next start plays with.
class AudioPlayerInfo {
 public:
  engine::Ref<engine::AudioSource> audioSource;  // empty when its scene object is missing
  std::string name;                              // empty when free
  float usedTime = 0;                            // game time the channel took its name
  std::shared_ptr<const engine::AudioClip> audioClip;
  ResObject assetObj;
  float vol = 1;
  float playTime = 0;  // position to resume from
  bool loop = false;
  float pitch = 1;
  int ID = 1;

  void Clear();
  // Gives the held name back to the registry, then Clear.
  void Release();
  bool HasData() const;
  bool isPlaying() const;
  void Play(float time, float volume, float p, bool bLoop);
  // Replays with the channel's own position, volume, pitch and loop.
  void Play();
  void Pause();
  // Keeps the loaded object, and takes it as the clip when it is one.
  void SetAssetBundle(ResObject asset);
};
