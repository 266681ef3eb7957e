#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {

// A named clip of a given length in seconds.
struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
};

// The playback state of one clip in a ClipAnimation.
struct AnimationClipState {
  std::shared_ptr<const AnimationClip> clip;
  float time = 0;
  float speed = 1;
  float weight = 0;  // 1 once a cross-fade to it has ended
  int layer = 0;
  bool enabled = false;  // playing
  float Length() const { return clip != nullptr ? clip->length : 0; }
};

// Plays named clips, fading between them. Each frame the enabled clips advance by scaled time
// times their speed; a clip that does not loop stops at its end. Cross-fading to a clip starts
// it (from its current time) and fades the others out over the fade length, after which they
// stop.
class ClipAnimation : public Behaviour {
 public:
  void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name);
  // The state of that clip, or nullptr.
  AnimationClipState* State(std::string_view name);
  const AnimationClipState* State(std::string_view name) const;
  const std::map<std::string, AnimationClipState, std::less<>>& States() const { return states_; }

  // False (and nothing changes) without that clip.
  bool Play(std::string_view name);
  bool CrossFade(std::string_view name, float fadeLength);
  void Stop(std::string_view name);
  void Stop();
  bool IsPlaying(std::string_view name) const;
  bool IsPlaying() const;  // any clip
  // The clip that was last played or cross-faded to ("" before any).
  const std::string& Current() const { return current_; }
  float FadeLength() const { return fadeLength_; }

 protected:
  void Update() override;

 private:
  std::map<std::string, AnimationClipState, std::less<>> states_;
  std::string current_;
  float fadeLength_ = 0;
  float fadeLeft_ = 0;
};

}  // namespace engine
