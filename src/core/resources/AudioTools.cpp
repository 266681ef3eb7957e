#include "core/resources/AudioTools.h"

#include "core/resources/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"

std::array<std::shared_ptr<AudioPlayerInfo>, AudioTools::SOUND_PLAYER_COUNT>
    AudioTools::m_SoundPlayer;
std::shared_ptr<AudioPlayerInfo> AudioTools::m_MusicPlayer;
engine::Ref<AudioTools> AudioTools::audiotools;
bool AudioTools::BSoundOpen = true;

namespace {

engine::AudioSource* SourceAt(const std::string& path) {
  engine::GameObject* object = engine::GameObject::Find(path);
  return object != nullptr ? object->GetComponent<engine::AudioSource>() : nullptr;
}

// Asks the registry for the channel's name; the channel goes with the request, held weakly.
void RequestClip(const std::shared_ptr<AudioPlayerInfo>& channel) {
  ResourceManager::Instance().CreateResource(channel->name,
                                             AssetLoadFinish(&AudioTools::AssetLoadSoundCallback),
                                             std::weak_ptr<AudioPlayerInfo>(channel));
}

float Now() { return static_cast<float>(engine::Time::GameTime()); }

}  // namespace

void AudioTools::Awake() {
  audiotools = this;
  for (int i = 0; i < SOUND_PLAYER_COUNT; ++i) {
    auto channel = std::make_shared<AudioPlayerInfo>();
    channel->ID = i;
    channel->audioSource = SourceAt("AudioTools/SoundSource" + std::to_string(i));
    if (!channel->audioSource) engine::Log::Error("sound init error");
    m_SoundPlayer[i] = channel;
  }
  m_MusicPlayer = std::make_shared<AudioPlayerInfo>();
  m_MusicPlayer->audioSource = SourceAt("AudioTools/MusicSource");
  AudioSetting(engine::PlayerPrefs::GetString("Music") != "0",
               engine::PlayerPrefs::GetString("Sound") != "0");
}

int AudioTools::PlaySound(const std::string& name, float fVol, float pitch) {
  if (name.empty() || !BSoundOpen) return 0;
  for (const auto& channel : m_SoundPlayer) {
    if (channel && channel->name == name && !channel->isPlaying()) {
      channel->Play(channel->playTime, fVol, pitch, false);
      return channel->ID;
    }
  }
  std::shared_ptr<AudioPlayerInfo> chosen;
  for (const auto& channel : m_SoundPlayer) {
    if (channel && (!chosen || channel->usedTime <= chosen->usedTime)) chosen = channel;
  }
  if (!chosen) {
    engine::Log::Error("sound use over   name= " + name);
    return 0;
  }
  chosen->Release();
  chosen->name = name;
  chosen->vol = fVol;
  chosen->pitch = pitch;
  chosen->usedTime = Now();
  RequestClip(chosen);
  return chosen->ID;
}

void AudioTools::PlayMusic(const std::string& name, float fVol, bool bLoop) {
  if (name.size() <= 4 || !m_MusicPlayer) return;
  if (m_MusicPlayer->name == name) {
    m_MusicPlayer->Play(0, fVol, 1, bLoop);
    return;
  }
  m_MusicPlayer->Release();
  m_MusicPlayer->name = name;
  m_MusicPlayer->vol = fVol;
  m_MusicPlayer->usedTime = Now();
  m_MusicPlayer->loop = bLoop;
  RequestClip(m_MusicPlayer);
}

void AudioTools::StopMusic() {
  if (!m_MusicPlayer) return;
  m_MusicPlayer->Pause();
  m_MusicPlayer->Release();
}

void AudioTools::SetMusic(bool _bMusic) {
  if (m_MusicPlayer && m_MusicPlayer->audioSource) m_MusicPlayer->audioSource->SetMute(!_bMusic);
}

void AudioTools::AudioSetting(bool bMusic, bool bSound) {
  BSoundOpen = bSound;
  SetMusic(bMusic);
}

void AudioTools::AssetLoadSoundCallback(int resId, const std::any& obj) {
  (void)resId;
  const auto* handle = std::any_cast<std::weak_ptr<AudioPlayerInfo>>(&obj);
  if (handle == nullptr) return;
  std::shared_ptr<AudioPlayerInfo> channel = handle->lock();
  if (!channel) return;
  // A channel that took another name meanwhile gets that name's object (nothing while it has
  // not arrived; its own arrival starts it).
  channel->SetAssetBundle(ResourceManager::Instance().GetResource(channel->name));
  channel->Play();
}

void AudioTools::MusicSwitch() {
  if (engine::PlayerPrefs::GetString("Music") == "0") {
    engine::PlayerPrefs::SetString("Music", "1");
    SetMusic(true);
  } else {
    SetMusic(false);
    engine::PlayerPrefs::SetString("Music", "0");
  }
}

void AudioTools::SoundSwitch() {
  bool on = engine::PlayerPrefs::GetString("Sound") == "0";
  engine::PlayerPrefs::SetString("Sound", on ? "1" : "0");
  BSoundOpen = on;
}

void AudioTools::PauseAllSound() {
  for (const auto& channel : m_SoundPlayer) {
    if (channel) channel->Pause();
  }
}

void AudioTools::StopAllSound() {
  for (const auto& channel : m_SoundPlayer) {
    if (!channel) continue;
    channel->Pause();
    channel->Release();
  }
}

void AudioTools::PlayerAllSound() {
  for (const auto& channel : m_SoundPlayer) {
    if (channel) channel->Play();
  }
}

void AudioTools::StopSound(int id) {
  if (id < 0) return;
  if (AudioPlayerInfo* channel = GetSoundPlayerByID(id)) {
    channel->Pause();
    channel->Release();
  }
}

void AudioTools::Pause(const std::string& name) {
  for (const auto& channel : m_SoundPlayer) {
    if (channel && channel->name == name && !channel->isPlaying()) {
      channel->Pause();
      return;
    }
  }
}

void AudioTools::SetMusicVolume(float fVol) {
  if (m_MusicPlayer && m_MusicPlayer->audioSource) m_MusicPlayer->audioSource->SetVolume(fVol);
}

void AudioTools::ResetMusicVolume() {
  if (m_MusicPlayer) SetMusicVolume(m_MusicPlayer->vol);
}

AudioPlayerInfo* AudioTools::GetSoundPlayerByID(int id) {
  for (const auto& channel : m_SoundPlayer) {
    if (channel && channel->ID == id) return channel.get();
  }
  return nullptr;
}
