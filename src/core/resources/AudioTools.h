#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>

#include "core/resources/AudioPlayerInfo.h"
#include "engine/core/Behaviour.h"

// The game's music and sound effects on ten channels: nine sound channels and one music channel.
// Clips are requested by name through the resource registry; a channel keeps its clip's reference
// until it takes another name. Playing is static, so any code can call it; the component sits on
// the boot scene's "AudioTools" and binds the channels to its children "SoundSource0" ..
// "SoundSource8" and "MusicSource" when it wakes, reading the preferences "Music" and "Sound"
// ("0" is off, anything else or nothing on).
class AudioTools : public engine::Behaviour {
 public:
  using AudioPlayerInfo = ::AudioPlayerInfo;
  static constexpr int SOUND_PLAYER_COUNT = 9;

  // Starts a sound effect; the channel's ID, or 0 when nothing was started.
  static int PlaySound(const std::string& name, float fVol = 1.0f, float pitch = 1.0f);
  // Switches the music; names of 4 characters or fewer are ignored. The old track plays on until
  // the new clip arrives.
  static void PlayMusic(const std::string& name, float fVol = 1.0f, bool bLoop = true);
  static void StopMusic();
  // Mutes (false) or unmutes (true) the music channel without restarting it.
  static void SetMusic(bool _bMusic);
  static void AudioSetting(bool bMusic, bool bSound);
  static void AssetLoadSoundCallback(int resId, const std::any& obj);

  // The settings screen's switches: flip the preference between "0" and "1" and apply it.
  static void MusicSwitch();
  static void SoundSwitch();

  // Housekeeping no flow calls.
  static void PauseAllSound();
  static void StopAllSound();
  static void PlayerAllSound();
  static void StopSound(int id);
  static void Pause(const std::string& name);
  static void SetMusicVolume(float fVol);
  static void ResetMusicVolume();
  static AudioPlayerInfo* GetSoundPlayerByID(int id);

  static std::array<std::shared_ptr<AudioPlayerInfo>, SOUND_PLAYER_COUNT> m_SoundPlayer;
  static std::shared_ptr<AudioPlayerInfo> m_MusicPlayer;
  static engine::Ref<AudioTools> audiotools;
  static bool BSoundOpen;

 protected:
  void Awake() override;
};
