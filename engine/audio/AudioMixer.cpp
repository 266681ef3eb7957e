/*
 * Keeps the recent sounds and the subscribers in one function-local static, built at first use and
 * shared by all callers without a lock.
 */
#include "engine/audio/AudioMixer.h"

#include <deque>
#include <utility>

namespace engine {
namespace {
constexpr size_t kKept = 256;
struct Mixer {
  std::deque<PlayedSound> recent;
  std::vector<std::pair<int, std::function<void(const PlayedSound&)>>> handlers;
  int nextId = 1;
};
Mixer& TheMixer() {
  static Mixer mixer;
  return mixer;
}
}  // namespace

void AudioMixer::Record(PlayedSound sound) {
  Mixer& mixer = TheMixer();
  // Looping over a copy lets a handler subscribe or unsubscribe meanwhile; one removed midway
  // still gets this sound.
  auto handlers = mixer.handlers;
  for (auto& [id, handler] : handlers) handler(sound);
  // Stored after the handlers ran, so Recent() called from a handler lacks this sound.
  mixer.recent.push_back(std::move(sound));
  while (mixer.recent.size() > kKept) mixer.recent.pop_front();
}

std::vector<PlayedSound> AudioMixer::Recent() {
  Mixer& mixer = TheMixer();
  return {mixer.recent.begin(), mixer.recent.end()};
}

void AudioMixer::ClearRecent() { TheMixer().recent.clear(); }

int AudioMixer::Subscribe(std::function<void(const PlayedSound&)> handler) {
  Mixer& mixer = TheMixer();
  const int id = mixer.nextId++;
  mixer.handlers.emplace_back(id, std::move(handler));
  return id;
}

void AudioMixer::Unsubscribe(int id) {
  std::erase_if(TheMixer().handlers, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
