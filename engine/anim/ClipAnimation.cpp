/*
 * Keeps one playback state per clip name and moves them all forward in Update. Play is a
 * cross-fade of length 0, which switches at once; a longer fade only records its target and
 * length, and Update then shifts the weights frame by frame. Clips that are fading out keep
 * advancing until the fade ends.
 */
#include "engine/anim/ClipAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

// Adding under a name already in use swaps the clip and rewinds it, but keeps that state's speed,
// weight and enabled flag.
void ClipAnimation::AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
  if (clip == nullptr || name.empty()) return;
  AnimationClipState& state = states_[name];
  state.clip = std::move(clip);
  state.time = 0;
}

AnimationClipState* ClipAnimation::State(std::string_view name) {
  auto it = states_.find(name);
  return it != states_.end() ? &it->second : nullptr;
}

const AnimationClipState* ClipAnimation::State(std::string_view name) const {
  auto it = states_.find(name);
  return it != states_.end() ? &it->second : nullptr;
}

bool ClipAnimation::Play(std::string_view name) { return CrossFade(name, 0); }

bool ClipAnimation::CrossFade(std::string_view name, float fadeLength) {
  AnimationClipState* target = State(name);
  if (target == nullptr) return false;
  // A clip that is still playing goes on from where it is, so playing it again does not restart
  // it.
  if (!target->enabled) target->time = 0;
  target->enabled = true;
  current_ = std::string(name);
  fadeLength_ = std::max(fadeLength, 0.0f);
  fadeLeft_ = fadeLength_;
  // Update handles fades only while time is left, so a fade of 0 or less must be finished here.
  if (fadeLeft_ == 0) {
    for (auto& [key, state] : states_) {
      if (&state != target) state.enabled = false;
      state.weight = &state == target ? 1 : 0;
    }
  }
  return true;
}

void ClipAnimation::Stop(std::string_view name) {
  if (name.empty()) {
    Stop();
    return;
  }
  if (AnimationClipState* state = State(name)) {
    state->enabled = false;
    state->time = 0;
    state->weight = 0;
  }
}

void ClipAnimation::Stop() {
  for (auto& [key, state] : states_) {
    state.enabled = false;
    state.time = 0;
    state.weight = 0;
  }
  fadeLeft_ = 0;
}

bool ClipAnimation::IsPlaying(std::string_view name) const {
  const AnimationClipState* state = State(name);
  return state != nullptr && state->enabled;
}

bool ClipAnimation::IsPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& entry) { return entry.second.enabled; });
}

void ClipAnimation::Update() {
  const float dt = Time::DeltaTime();
  if (fadeLeft_ > 0) {
    fadeLeft_ = std::max(fadeLeft_ - dt, 0.0f);
    // With a fade of 0.4 s and 0.3 s left, done is 0.25: the target's weight is at least 0.25 and
    // the others' at most 0.75. The max and min keep a weight from jumping back when a new fade
    // interrupts an old one.
    const float done = fadeLength_ > 0 ? 1 - fadeLeft_ / fadeLength_ : 1;
    for (auto& [key, state] : states_) {
      if (key == current_) {
        state.weight = std::max(state.weight, done);
      } else if (state.enabled) {
        state.weight = std::min(state.weight, 1 - done);
        if (fadeLeft_ == 0) state.enabled = false;
      }
    }
  }
  for (auto& [key, state] : states_) {
    if (!state.enabled) continue;
    state.time += dt * state.speed;
    const float length = state.Length();
    // A clip that ends holds its last time and its weight; being disabled, it starts from 0 when
    // next played.
    if (state.clip != nullptr && !state.clip->loop && state.time >= length) {
      state.time = length;
      state.enabled = false;
    }
  }
}

}  // namespace engine
