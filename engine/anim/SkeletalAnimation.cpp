#include "engine/anim/SkeletalAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void SkeletalAnimation::SetAnimations(std::map<std::string, float, std::less<>> durations) {
  durations_ = std::move(durations);
}

bool SkeletalAnimation::HasAnimation(std::string_view name) const {
  return !name.empty() && durations_.find(name) != durations_.end();
}

float SkeletalAnimation::Duration(std::string_view name) const {
  if (name.empty()) return 0;
  auto it = durations_.find(name);
  return it == durations_.end() ? 0.0f : it->second;
}

void SkeletalAnimation::SetStartAnimation(std::string name, bool loop) {
  startName_ = std::move(name);
  startLoop_ = loop;
}

void SkeletalAnimation::Awake() {
  if (!startName_.empty()) SetAnimation(0, startName_, startLoop_);
}

std::vector<SkeletalAnimation::Entry>* SkeletalAnimation::Settle(int track) const {
  auto it = tracks_.find(track);
  if (it == tracks_.end()) return nullptr;
  std::vector<Entry>& entries = it->second;
  const double now = clock_.Read();
  size_t current = 0;
  while (current + 1 < entries.size() && entries[current + 1].start <= now) ++current;
  entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(current));
  return &entries;
}

bool SkeletalAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  if (!HasAnimation(name)) {
    Log::Error("Animation not found: " + std::string(name));
    return false;
  }
  tracks_[track] = {Entry{std::string(name), loop, Duration(name), clock_.Read()}};
  return true;
}

bool SkeletalAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  if (!HasAnimation(name)) {
    Log::Error("Animation not found: " + std::string(name));
    return false;
  }
  std::vector<Entry>* entries = Settle(track);
  const double now = clock_.Read();
  Entry entry{std::string(name), loop, Duration(name), 0};
  if (entries == nullptr || entries->empty()) {
    entry.start = now + (delay > 0 ? delay : 0);
    tracks_[track].push_back(std::move(entry));
    return true;
  }
  const Entry& previous = entries->back();
  if (delay > 0) {
    entry.start = previous.start + delay;
  } else {
    double end = previous.start + previous.duration;
    if (previous.loop && previous.duration > 0 && previous.start <= now) {
      const double loops = std::floor((now - previous.start) / previous.duration) + 1;
      end = previous.start + loops * previous.duration;
    }
    entry.start = std::max(previous.start, end + delay);
  }
  entries->push_back(std::move(entry));
  return true;
}

void SkeletalAnimation::ClearTrack(int track) { tracks_.erase(track); }

void SkeletalAnimation::ClearTracks() { tracks_.clear(); }

std::string SkeletalAnimation::CurrentAnimation(int track) const {
  std::vector<Entry>* entries = Settle(track);
  if (entries == nullptr || entries->empty() || entries->front().start > clock_.Read()) return {};
  return entries->front().name;
}

float SkeletalAnimation::TrackTime(int track) const {
  std::vector<Entry>* entries = Settle(track);
  if (entries == nullptr || entries->empty()) return 0;
  const Entry& entry = entries->front();
  const double at = clock_.Read() - entry.start;
  if (at <= 0) return 0;
  if (entry.duration <= 0) return 0;
  return static_cast<float>(entry.loop ? std::fmod(at, entry.duration) : std::min(at, entry.duration));
}

bool SkeletalAnimation::IsComplete(int track) const {
  std::vector<Entry>* entries = Settle(track);
  if (entries == nullptr || entries->empty()) return false;
  const Entry& entry = entries->front();
  return clock_.Read() - entry.start >= entry.duration;
}

int SkeletalAnimation::QueuedCount(int track) const {
  std::vector<Entry>* entries = Settle(track);
  return entries == nullptr || entries->empty() ? 0 : static_cast<int>(entries->size()) - 1;
}

}  // namespace engine
