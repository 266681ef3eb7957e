/*
 * Plays named animations as timed entries on a playback clock, one ordered list per track.
 * SetAnimation and AddAnimation fix an entry's start when they are called; the queries work out
 * the current entry from the clock, so they follow time even between updates. Update is where
 * events are raised and passed entries dropped. The clock is started by OnEnable and stopped by
 * OnDisable, so a disabled component holds its place.
 */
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
  // An unknown start name is only logged by SetAnimation, and track 0 stays as it was.
  if (!startName_.empty()) SetAnimation(0, startName_, startLoop_);
}

const std::vector<SkeletalAnimation::Entry>* SkeletalAnimation::Track(int track) const {
  auto it = tracks_.find(track);
  // An empty list counts as no track, so callers can index the entries at CurrentIndex without a
  // check.
  return it == tracks_.end() || it->second.empty() ? nullptr : &it->second;
}

// Relies on starts in ascending order, which AddAnimation keeps. Of entries with equal starts the
// later one wins.
size_t SkeletalAnimation::CurrentIndex(const std::vector<Entry>& entries, double now) {
  size_t current = 0;
  while (current + 1 < entries.size() && entries[current + 1].start <= now) ++current;
  return current;
}

bool SkeletalAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  if (!HasAnimation(name)) {
    Log::Error("Animation not found: " + std::string(name));
    return false;
  }
  // The whole list is replaced, so events of the old entries not yet told are lost with them.
  tracks_[track] = {Entry{std::string(name), loop, Duration(name), clock_.Read()}};
  return true;
}

bool SkeletalAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  if (!HasAnimation(name)) {
    Log::Error("Animation not found: " + std::string(name));
    return false;
  }
  std::vector<Entry>& entries = tracks_[track];
  const double now = clock_.Read();
  Entry entry{std::string(name), loop, Duration(name), 0, true};
  if (entries.empty()) {
    entry.start = now + (delay > 0 ? delay : 0);
    entries.push_back(std::move(entry));
    return true;
  }
  const Entry& previous = entries.back();
  if (delay > 0) {
    entry.start = previous.start + delay;
  } else {
    double end = previous.start + previous.duration;
    // A loop that has not begun keeps its first end, and a zero duration must not reach the
    // division.
    if (previous.loop && previous.duration > 0 && previous.start <= now) {
      // Start 2, duration 1.5, now 6: floor(4 / 1.5) + 1 = 3 loops, so the current loop ends at 2
      // + 4.5 = 6.5.
      const double loops = std::floor((now - previous.start) / previous.duration) + 1;
      end = previous.start + loops * previous.duration;
    }
    // A negative delay overlaps the previous entry but cannot start before it, which keeps the
    // list in order.
    entry.start = std::max(previous.start, end + delay);
  }
  entries.push_back(std::move(entry));
  return true;
}

void SkeletalAnimation::ClearTrack(int track) { tracks_.erase(track); }

void SkeletalAnimation::ClearTracks() { tracks_.clear(); }

void SkeletalAnimation::Update() {
  const double now = clock_.Read();
  due_.clear();
  for (auto& [track, entries] : tracks_) {
    if (entries.empty()) continue;
    const size_t current = CurrentIndex(entries, now);
    // Walks from the oldest entry, so when one frame passes several entries their starts and ends
    // are still told, in order.
    for (size_t i = 0; i <= current; ++i) {
      Entry& entry = entries[i];
      if (entry.start > now) break;  // a first entry queued with a delay: not begun yet
      if (entry.queued && !entry.startHeard) {
        entry.startHeard = true;
        due_.push_back({Event::Kind::Start, track, entry.name});
      }
      if (entry.loop || entry.endHeard) continue;
      const double end = entry.start + entry.duration;
      // With an end at 2, a next start of 1.5 cuts the entry off and no End is raised; a next
      // start of exactly 2 does not.
      const bool replaced = i + 1 < entries.size() && entries[i + 1].start < end;
      if (replaced) {
        if (entries[i + 1].start <= now) entry.endHeard = true;  // cut off before its end
      } else if (end <= now) {
        entry.endHeard = true;
        due_.push_back({Event::Kind::End, track, entry.name});
      }
    }
    // Entries before the current one have had their say; the current one moves to index 0 with its
    // heard flags, so it is not told twice.
    if (current > 0) entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(current));
  }
  // Told after the walk: a listener may set or queue animations.
  for (const Event& event : due_) listeners_.Invoke(event);
}

std::string SkeletalAnimation::CurrentAnimation(int track) const {
  const std::vector<Entry>* entries = Track(track);
  if (entries == nullptr) return {};
  const double now = clock_.Read();
  const Entry& entry = (*entries)[CurrentIndex(*entries, now)];
  return entry.start > now ? std::string() : entry.name;
}

float SkeletalAnimation::TrackTime(int track) const {
  const std::vector<Entry>* entries = Track(track);
  if (entries == nullptr) return 0;
  const double now = clock_.Read();
  const Entry& entry = (*entries)[CurrentIndex(*entries, now)];
  const double at = now - entry.start;
  if (at <= 0) return 0;
  if (entry.duration <= 0) return 0;
  // At 2.5 seconds a 1-second loop gives 0.5, while a non-looping one stays at 1.
  return static_cast<float>(entry.loop ? std::fmod(at, entry.duration) : std::min(at, entry.duration));
}

bool SkeletalAnimation::IsComplete(int track) const {
  const std::vector<Entry>* entries = Track(track);
  if (entries == nullptr) return false;
  const double now = clock_.Read();
  const Entry& entry = (*entries)[CurrentIndex(*entries, now)];
  // Before a delayed first entry begins the difference is negative, so it is not complete.
  return now - entry.start >= entry.duration;
}

int SkeletalAnimation::QueuedCount(int track) const {
  const std::vector<Entry>* entries = Track(track);
  if (entries == nullptr) return 0;
  // A first entry still waiting out its delay counts as the current one, not as queued.
  return static_cast<int>(entries->size() - CurrentIndex(*entries, clock_.Read())) - 1;
}

}  // namespace engine
