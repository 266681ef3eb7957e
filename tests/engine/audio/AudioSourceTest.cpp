/*
 * Drives one audio source by a simulated clock and reads back its state, the log and the record of
 * started clips. The fixture builds a parent "Speakers" with a child "Left" that holds the source
 * and a 1.5 second clip, so each expected time below follows from that length. A SoundProbe is
 * made before the first Play of a test that counts starts. Further tests copy the parent,
 * deactivate it, or load sources from template files written on the spot.
 */
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "tests/engine/assets/AssetFixture.h"

namespace {

using assets_test::AssetTest;
using engine::AudioSource;

class AudioSourceTest : public AssetTest {
 protected:
  // The base fixture and its bed are built before this body runs, and the audio components are
  // registered before the first one is added. The source sits on a child, so its path has two
  // parts and activity has to reach it from the parent.
  AudioSourceTest() {
    engine::RegisterAudioComponents();
    object = engine::GameObject::Create("Speakers");
    source = engine::GameObject::Create("Left", object->GetTransform())->AddComponent<AudioSource>();
    source->SetClip(std::make_shared<engine::AudioClip>("ResSound/chime_soundpkg", 1.5f));
  }
  engine::GameObject* object = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInRealTimeWhateverTheTimeScale) {
  for (float scale : {1.0f, 0.0f, 2.2f}) {
    engine::Time::SetTimeScale(scale);
    source->Play();
    // Time moves on in whole frames, so 1.4 s ends slightly late at 1.40625, still short of 1.5.
    // The next 0.2 s crosses the end, which stops the source and rewinds it, ready for the next
    // scale.
    bed.run(1.4f);
    EXPECT_TRUE(source->IsPlaying()) << "time scale " << scale;
    EXPECT_NEAR(source->Time(), 1.40625f, 1e-5f);
    bed.run(0.2f);
    EXPECT_FALSE(source->IsPlaying()) << "time scale " << scale;
    EXPECT_EQ(source->Time(), 0.0f);
  }
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndStopRewinds) {
  source->Play();
  bed.run(0.5f);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  // Two seconds is longer than the whole clip, so a position that crept on during the pause would
  // show.
  bed.run(2.0f);
  EXPECT_FLOAT_EQ(source->Time(), 0.5f);
  source->UnPause();
  // 0.5 + 0.75 = 1.25, still inside the clip.
  bed.run(0.75f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 1.25f);
  source->Stop();
  EXPECT_EQ(source->Time(), 0.0f);
  // A position set before playing is where the clip starts.
  source->SetTime(1.0f);
  source->Play();
  // Only 0.5 s is left after starting at 1.0, so this run reaches the end exactly.
  bed.run(0.5f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopAndPitchChangeHowLongItPlays) {
  source->SetLoop(true);
  source->Play();
  // 2.0 s is one full round of 1.5 and 0.5 into the second.
  bed.run(2.0f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.5f);
  source->SetLoop(false);
  source->Stop();
  source->SetPitch(2.0f);
  source->Play();
  // At pitch 2 the clip lasts 1.5 / 2 = 0.75 s.
  bed.run(0.75f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TheMixerRecordsEachStartWithItsSettings) {
  engine::testing::SoundProbe probe;
  source->SetVolume(0.5f);
  // Muting silences a start but does not keep it out of the record.
  source->SetMute(true);
  source->Play();
  bed.step();
  source->Play();  // while playing: from the beginning, recorded again
  ASSERT_EQ(probe.Played().size(), 2u);
  const engine::PlayedSound& first = probe.Played()[0];
  EXPECT_EQ(first.clip, "ResSound/chime_soundpkg");
  EXPECT_EQ(first.source, "Speakers/Left");
  EXPECT_FLOAT_EQ(first.volume, 0.5f);
  EXPECT_TRUE(first.mute);
  EXPECT_EQ(probe.Count("ResSound/chime_soundpkg"), 2);
  EXPECT_TRUE(source->IsPlaying()) << "a muted source plays on";
}

TEST_F(AudioSourceTest, ACopyOfAPlayingSourceKeepsItsSettingsButDoesNotPlay) {
  engine::testing::SoundProbe probe;
  source->SetVolume(0.25f);
  source->Play();
  bed.run(0.5f);
  // Copied while the original is half a second in: volume and clip carry over, the running
  // position does not.
  engine::GameObject* copy = engine::GameObject::Instantiate(*object);
  auto* copied = copy->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FLOAT_EQ(copied->Volume(), 0.25f);
  EXPECT_EQ(copied->Clip(), source->Clip());
  EXPECT_FALSE(copied->IsPlaying()) << "nothing started it";
  EXPECT_EQ(copied->Time(), 0.0f);
  // UnPause resumes only what was paused, so it is no second way to start a source.
  copied->UnPause();
  EXPECT_FALSE(copied->IsPlaying());
  EXPECT_EQ(probe.Played().size(), 1u);
  EXPECT_TRUE(source->IsPlaying());

  // One that plays on awake starts from the beginning, recorded.
  source->SetPlayOnAwake(true);
  engine::GameObject* second = engine::GameObject::Instantiate(*object);
  auto* started = second->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<AudioSource>();
  EXPECT_TRUE(started->IsPlaying());
  EXPECT_EQ(started->Time(), 0.0f);
  EXPECT_EQ(probe.Played().size(), 2u);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAnInactiveSource) {
  engine::testing::SoundProbe probe;
  source->Play();
  // The parent is switched off, not the source's own object. The single recorded start at the end
  // is the one above; the two later attempts add none.
  object->SetActive(false);
  EXPECT_FALSE(source->IsPlaying()) << "deactivating stops the clip";
  source->Play();
  EXPECT_TRUE(bed.log().Contains("Can not play a disabled audio source"));
  object->SetActive(true);
  source->SetClip(nullptr);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(probe.Played().size(), 1u);
}

TEST_F(AudioSourceTest, TemplateFieldsAreReadStrictly) {
  // The index lists chime_soundpkg alone, which is why the clip named in NoClip is refused.
  Write("ResSound/_index.json", R"({"entries": {"chime_soundpkg": {"kind": "audio", "length": 1.5}}})");
  Write("fx/Good.json", R"({"name": "Good", "components": [{"type": "AudioSource",
      "clip": "ResSound/chime_soundpkg", "volume": 0.25, "pitch": 1.5, "loop": true, "mute": true,
      "playOnAwake": true}]})");
  Write("fx/NoClip.json", R"({"name": "NoClip", "components": [{"type": "AudioSource", "clip": "ResSound/gone_soundpkg"}]})");
  Write("fx/Loud.json", R"({"name": "Loud", "components": [{"type": "AudioSource", "volume": 2}]})");
  engine::testing::SoundProbe probe;
  auto good = engine::Resources::Load<engine::ObjectTemplate>("fx/Good");
  ASSERT_NE(good, nullptr);
  // No frame is run before the checks: playOnAwake takes effect within Instantiate.
  auto* copy = engine::Instantiate(*good)->GetComponent<AudioSource>();
  EXPECT_EQ(copy->Clip()->Path(), "ResSound/chime_soundpkg");
  EXPECT_FLOAT_EQ(copy->Volume(), 0.25f);
  EXPECT_FLOAT_EQ(copy->Pitch(), 1.5f);
  EXPECT_TRUE(copy->Loop() && copy->Mute());
  EXPECT_TRUE(copy->IsPlaying()) << "playOnAwake";
  EXPECT_EQ(probe.Count("ResSound/chime_soundpkg"), 1);

  // One bad field refuses the whole template, and the log names the field.
  EXPECT_EQ(engine::Resources::Load("fx/NoClip"), nullptr);
  EXPECT_TRUE(bed.log().Contains("clip: \"ResSound/gone_soundpkg\" is no audio clip of the store"));
  EXPECT_EQ(engine::Resources::Load("fx/Loud"), nullptr);
  EXPECT_TRUE(bed.log().Contains("volume: expected a number from 0 to 1"));
}

}  // namespace
