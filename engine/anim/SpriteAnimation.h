#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/PlaybackClock.h"
#include "engine/assets/Asset.h"
#include "engine/core/Behaviour.h"

namespace engine {

// A sprite frame animation: the frames are the atlas's sprites whose names begin with a prefix,
// in name order, shown at a rate (frames per second), on real time unless told otherwise.
// The drawing widget reads CurrentFrame(). Template fields: "atlas" (asset path), "prefix",
// "fps" (30), "loop" (true), "ignoreTimeScale" (true).
class SpriteAnimation : public Behaviour {
 public:
  SpriteAnimation();

  void SetAtlas(std::shared_ptr<const AtlasAsset> atlas);
  const std::shared_ptr<const AtlasAsset>& Atlas() const { return atlas_; }
  // Takes the frames anew and restarts from the first.
  void SetNamePrefix(std::string prefix);
  const std::string& NamePrefix() const { return prefix_; }
  void SetFramesPerSecond(int fps);  // 0 or less holds the first frame
  int FramesPerSecond() const { return fps_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }
  void SetIgnoreTimeScale(bool ignore) { clock_.SetUnscaled(ignore); }

  const std::vector<std::string>& Frames() const { return frames_; }
  int FrameIndex() const;            // -1 without frames
  std::string CurrentFrame() const;  // "" without frames
  bool IsPlaying() const;            // false once a non-looping run has shown its last frame
  void Play() { clock_.Start(); }
  void Pause() { clock_.Stop(); }
  void ResetToBeginning();

 protected:
  void OnEnable() override { clock_.Start(); }
  void OnDisable() override { clock_.Stop(); }

 private:
  void CollectFrames();

  std::shared_ptr<const AtlasAsset> atlas_;
  std::string prefix_;
  int fps_ = 30;
  bool loop_ = true;
  std::vector<std::string> frames_;
  PlaybackClock clock_;
  double startedAt_ = 0;
};

// Registers "SkeletalAnimation", "Animator" and "SpriteAnimation" for templates; idempotent (also
// done when the library is linked in).
void RegisterAnimComponents();

}  // namespace engine
