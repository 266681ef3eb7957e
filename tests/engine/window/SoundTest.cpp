#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestBed.h"
#include "engine/window/SoundOutput.h"

namespace engine::window {
namespace {

float Peak(SoundOutput& out, int samples = 2048) {
  std::vector<float> buffer(static_cast<size_t>(samples));
  out.Mix(buffer.data(), samples);
  float peak = 0;
  for (float s : buffer) peak = std::max(peak, std::fabs(s));
  return peak;
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* object = GameObject::Create("Music");
    music = object->AddComponent<AudioSource>();
    music->SetClip(std::make_shared<AudioClip>("ResSound/main_soundpkg", 96.0f));
    music->SetLoop(true);
    GameObject* click = GameObject::Create("Click");
    sound = click->AddComponent<AudioSource>();
    sound->SetClip(std::make_shared<AudioClip>("ResSound/ui_dianji_soundpkg", 0.25f));
  }

  engine::testing::TestBed bed;
  SoundOutput out;  // no device: the mix is read by hand
  AudioSource* music = nullptr;
  AudioSource* sound = nullptr;
};

TEST_F(SoundTest, EachStartedSourceIsHeardAsItsClipsToneOneVoiceASource) {
  EXPECT_FALSE(out.HasDevice());
  sound->Play();
  music->Play();
  sound->Play();  // again: the same voice starts over
  const auto voices = out.Voices();
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_EQ(voices[0].source, "Click");
  EXPECT_EQ(voices[1].clip, "ResSound/main_soundpkg");
  EXPECT_TRUE(voices[1].loop);
  EXPECT_GT(Peak(out), 0.05f);
  // The short tone ends by itself; the loop goes on.
  Peak(out, static_cast<int>(0.3 * 22050));
  bed.run(0.5f);
  out.Follow();
  ASSERT_EQ(out.Voices().size(), 1u);
  EXPECT_EQ(out.Voices()[0].source, "Music");
}

TEST_F(SoundTest, AMutedSourcePlaysOnSilentlyAndAStoppedOneIsSilenced) {
  music->SetMute(true);  // the game's music setting is off
  music->Play();
  ASSERT_EQ(out.Voices().size(), 1u);
  EXPECT_TRUE(out.Voices()[0].muted);
  EXPECT_EQ(Peak(out), 0.0f);
  music->SetMute(false);  // switched back on while it plays
  bed.step();
  out.Follow();
  EXPECT_GT(Peak(out), 0.01f);
  music->SetVolume(0.0f);
  out.Follow();
  EXPECT_EQ(Peak(out), 0.0f);
  music->Stop();
  out.Follow();
  EXPECT_TRUE(out.Voices().empty());
  music->Play();
  music->GetGameObject()->SetActive(false);  // a source that goes away takes its voice along
  out.Follow();
  EXPECT_TRUE(out.Voices().empty());
}

}  // namespace
}  // namespace engine::window
