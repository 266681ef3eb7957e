/*
 * Checks how AudioTools spreads sounds over nine channels and plays music on a separate player.
 * Each test calls Boot to build the object tree and add the component, then works through the
 * static functions and looks at the engine sources behind them. A new clip is not there when the
 * play call returns, so the tests run a Frame before they expect it to be heard.
 */
#include <string>

#include "ResourceFixture.h"
#include "core/resources/AudioTools.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"

namespace {

class AudioToolsTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    // The flag is static and the preferences test below leaves it false, so each test starts by
    // switching it on.
    AudioTools::BSoundOpen = true;
  }
  // The boot scene's "AudioTools" with its ten sources, then the component.
  void Boot(bool withSources = true) {
    auto* root = engine::GameObject::Create("AudioTools");
    if (withSources) {
      for (int i = 0; i < 9; ++i) {
        engine::GameObject::Create("SoundSource" + std::to_string(i), root->GetTransform())
            ->AddComponent<engine::AudioSource>();
      }
      engine::GameObject::Create("MusicSource", root->GetTransform())
          ->AddComponent<engine::AudioSource>();
    }
    // Added last, because the sources are looked up as the component comes in; without them the
    // errors are in the log right after Boot.
    root->AddComponent<AudioTools>();
  }
  engine::AudioSource* Source(int i) { return AudioTools::m_SoundPlayer[i]->audioSource.Get(); }
  engine::AudioSource* Music() { return AudioTools::m_MusicPlayer->audioSource.Get(); }
};

TEST_F(AudioToolsTest, TenSoundsTakeChannelsEightDownToZeroThenEightAgain) {
  Boot();
  Frame();  // game time above 0: free channels hold a use time of 0
  std::vector<int> ids;
  // All ten requests fall into one frame. The first nine take the free channels from 8 down to 0,
  // and the tenth goes back to 8, the channel that was taken first.
  for (int i = 0; i < 10; ++i) ids.push_back(AudioTools::PlaySound("s" + std::to_string(i) + "_soundpkg"));
  EXPECT_EQ(ids, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0, 8}));
  Frame();
  EXPECT_EQ(AudioTools::m_SoundPlayer[8]->name, "s9_soundpkg");
  EXPECT_TRUE(Source(8)->IsPlaying());
  EXPECT_EQ(Source(8)->Clip()->Name(), "s9_soundpkg");
  EXPECT_TRUE(Source(0)->IsPlaying());
  // The first of the ten gave its reference back when its channel was taken over.
  EXPECT_EQ(ResourceManager::Instance().GetResource(EAssetType::Sound, "s0_soundpkg"), nullptr);
}

TEST_F(AudioToolsTest, TheSameSoundTwiceUsesOneChannelAndReplaysWithoutANewRequest) {
  Boot();
  EXPECT_EQ(AudioTools::PlaySound("s1_soundpkg"), 8);
  EXPECT_EQ(AudioTools::PlaySound("s1_soundpkg"), 8);
  // The repeated call must not add a reference, so the count stays at 1 for the one channel that
  // holds the clip.
  EXPECT_EQ(AssetManager::Instance().GetLocalAssetFinsishInfo("s1_soundpkg")->RefCount(), 1);
  Frame();
  EXPECT_TRUE(Source(8)->IsPlaying());
  float usedTime = AudioTools::m_SoundPlayer[8]->usedTime;
  // One second outlasts the clip, so the next call is a replay. It takes the new volume and starts
  // within the call, with no Frame between, and leaves the use time and the reference count alone.
  bed.run(1.0f);
  EXPECT_FALSE(Source(8)->IsPlaying());
  EXPECT_EQ(AudioTools::PlaySound("s1_soundpkg", 0.5f), 8);
  EXPECT_TRUE(Source(8)->IsPlaying());
  EXPECT_FLOAT_EQ(Source(8)->Volume(), 0.5f);
  EXPECT_EQ(AudioTools::m_SoundPlayer[8]->usedTime, usedTime);
  EXPECT_EQ(AssetManager::Instance().GetLocalAssetFinsishInfo("s1_soundpkg")->RefCount(), 1);
}

TEST_F(AudioToolsTest, MusicIgnoresShortNamesAndRestartsTheSameTrack) {
  Boot();
  AudioTools::PlayMusic("a_so");
  EXPECT_EQ(AudioTools::m_MusicPlayer->name, "");
  AudioTools::PlayMusic("main_soundpkg");
  Frame();
  EXPECT_TRUE(Music()->IsPlaying());
  EXPECT_TRUE(Music()->Loop());
  bed.run(2.0f);
  EXPECT_GT(Music()->Time(), 1.5f);
  AudioTools::PlayMusic("main_soundpkg");
  // The clip is already loaded, so the restart happens inside the call: the time drops from above
  // 1.5 to almost 0 without a Frame.
  EXPECT_LT(Music()->Time(), 0.1f);

  // A new track: the old one plays on until the new clip arrives.
  AudioTools::PlayMusic("battle_soundpkg", 1.0f, true);
  EXPECT_EQ(Music()->Clip()->Name(), "main_soundpkg");
  Frame();
  EXPECT_EQ(Music()->Clip()->Name(), "battle_soundpkg");
  AudioTools::StopMusic();
  EXPECT_FALSE(Music()->IsPlaying());
  EXPECT_EQ(AudioTools::m_MusicPlayer->name, "");
}

TEST_F(AudioToolsTest, PreferencesSwitchSoundAndMusic) {
  // Written before Boot, because the component reads both preferences when it is added.
  engine::PlayerPrefs::SetString("Sound", "0");
  engine::PlayerPrefs::SetString("Music", "0");
  Boot();
  EXPECT_FALSE(AudioTools::BSoundOpen);
  // With sound off the search for a channel is not entered; it would have given 8, as it does
  // further down once sound is on.
  EXPECT_EQ(AudioTools::PlaySound("s1_soundpkg"), 0);
  EXPECT_TRUE(Music()->Mute());
  AudioTools::PlayMusic("main_soundpkg");
  Frame();
  EXPECT_TRUE(Music()->IsPlaying());  // muted, not stopped

  // The saved value and the mute flag flip together: "0" becomes "1" and the source is heard, then
  // back again.
  AudioTools::MusicSwitch();
  EXPECT_EQ(engine::PlayerPrefs::GetString("Music"), "1");
  EXPECT_FALSE(Music()->Mute());
  AudioTools::MusicSwitch();
  EXPECT_EQ(engine::PlayerPrefs::GetString("Music"), "0");
  EXPECT_TRUE(Music()->Mute());

  AudioTools::SoundSwitch();
  EXPECT_EQ(engine::PlayerPrefs::GetString("Sound"), "1");
  EXPECT_TRUE(AudioTools::BSoundOpen);
  EXPECT_EQ(AudioTools::PlaySound("s1_soundpkg"), 8);
  AudioTools::SoundSwitch();
  EXPECT_FALSE(AudioTools::BSoundOpen);
}

TEST_F(AudioToolsTest, MissingSourcesAndAMissingClipStaySilent) {
  Boot(false);
  // One error for each of the nine sound channels; the missing music source is not part of this
  // count.
  EXPECT_EQ(bed.log().Count("sound init error"), 9);
  // A channel is handed out even though it has no source, so isPlaying has to cope with that and
  // answer false.
  EXPECT_EQ(AudioTools::PlaySound("nothing_soundpkg"), 8);
  Frame();
  EXPECT_FALSE(AudioTools::m_SoundPlayer[8]->isPlaying());
  AudioTools::PlayMusic("main_soundpkg");
  Frame();
  EXPECT_FALSE(AudioTools::m_MusicPlayer->isPlaying());
}

}  // namespace
