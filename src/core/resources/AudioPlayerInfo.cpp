#include "core/resources/AudioPlayerInfo.h"

#include "core/resources/ResourceManager.h"

void AudioPlayerInfo::Clear() {
  name.clear();
  audioClip.reset();
  usedTime = 0;
  loop = false;
  pitch = 1;
  vol = 1;
  playTime = 0;
}

void AudioPlayerInfo::Release() {
  if (!name.empty()) ResourceManager::Instance().ReleaseResource(name);
  Clear();
}

bool AudioPlayerInfo::HasData() const { return audioSource && audioClip; }

bool AudioPlayerInfo::isPlaying() const { return HasData() && audioSource->IsPlaying(); }

void AudioPlayerInfo::Play(float time, float volume, float p, bool bLoop) {
  if (!HasData()) return;
  engine::AudioSource* source = audioSource.Get();
  source->Stop();
  source->SetClip(audioClip);
  source->SetVolume(volume);
  source->SetLoop(bLoop);
  source->SetTime(time);
  source->SetPitch(p);
  source->Play();
}

void AudioPlayerInfo::Play() { Play(playTime, vol, pitch, loop); }

void AudioPlayerInfo::Pause() {
  if (!HasData()) return;
  playTime = audioSource->Time();
  audioSource->Pause();
}

void AudioPlayerInfo::SetAssetBundle(ResObject asset) {
  assetObj = asset;
  if (auto clip = std::dynamic_pointer_cast<const engine::AudioClip>(asset)) audioClip = clip;
}
