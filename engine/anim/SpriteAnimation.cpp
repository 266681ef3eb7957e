/*
 * Picks a frame name from the time since a restart instead of stepping per update. Changing the
 * atlas or prefix collects the frames again, and that restarts the run.
 */
#include "engine/anim/SpriteAnimation.h"

#include <cmath>

namespace engine {

SpriteAnimation::SpriteAnimation() : clock_(true) {}

void SpriteAnimation::SetAtlas(std::shared_ptr<const AtlasAsset> atlas) {
  atlas_ = std::move(atlas);
  CollectFrames();
}

void SpriteAnimation::SetNamePrefix(std::string prefix) {
  prefix_ = std::move(prefix);
  CollectFrames();
}

void SpriteAnimation::SetFramesPerSecond(int fps) {
  // Elapsed time is multiplied by the rate, so changing it mid-run would make the frame jump.
  ResetToBeginning();
  fps_ = fps;
}

void SpriteAnimation::CollectFrames() {
  frames_.clear();
  if (atlas_) {
    for (auto& [name, size] : atlas_->Sprites()) {
      // True when the name begins with the prefix; an empty prefix takes every sprite.
      if (name.rfind(prefix_, 0) == 0) frames_.push_back(name);
    }
  }
  ResetToBeginning();
}

void SpriteAnimation::ResetToBeginning() { startedAt_ = clock_.Read(); }

int SpriteAnimation::FrameIndex() const {
  if (frames_.empty()) return -1;
  if (fps_ <= 0) return 0;
  const double elapsed = clock_.Read() - startedAt_;
  // The small addition absorbs rounding: 0.29 * 100 comes out just below 29 and would floor to 28.
  const auto shown = static_cast<long long>(std::floor(elapsed * fps_ + 1e-9));
  const auto count = static_cast<long long>(frames_.size());
  return static_cast<int>(loop_ ? shown % count : std::min(shown, count - 1));
}

std::string SpriteAnimation::CurrentFrame() const {
  const int index = FrameIndex();
  return index < 0 ? std::string() : frames_[static_cast<size_t>(index)];
}

bool SpriteAnimation::IsPlaying() const {
  if (!clock_.Running() || frames_.empty()) return false;
  if (loop_ || fps_ <= 0) return true;
  const double elapsed = clock_.Read() - startedAt_;
  return elapsed * fps_ < static_cast<double>(frames_.size());
}

}  // namespace engine
