// Template readers of the animation components.

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/assets/Resources.h"
#include "engine/assets/StrictJson.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldSource.h"

namespace engine {
namespace {

// A duration: a number of 0 seconds or more that a float holds.
bool Seconds(const nlohmann::json& value, float& out) { return JsonFloat(value, out) && out >= 0; }

// Works on local values and writes to the skeleton only after the last check, so a refused
// template leaves the component as it was. The durations and the time scale begin with the
// component's present values, while the start animation begins empty and loop begins true.
bool ReadSkeletal(SkeletalAnimation& skeleton, FieldSource& fields) {
  std::map<std::string, float, std::less<>> durations = skeleton.Animations();
  if (const nlohmann::json* list = fields.Raw("animations")) {
    if (!list->is_object()) return fields.Fail("animations: expected {\"name\": seconds, ...}");
    // A given list replaces the earlier animations as a whole; it is not merged into them.
    durations.clear();
    for (auto& [name, seconds] : list->items()) {
      float duration = 0;
      if (name.empty() || !Seconds(seconds, duration)) {
        return fields.Fail("animations: \"" + name + "\" needs a duration of 0 seconds or more");
      }
      durations.emplace(name, duration);
    }
  }
  std::string start;
  bool loop = true;
  float speed = skeleton.TimeScale();
  if (!fields.Read("animation", start) || !fields.Read("loop", loop) ||
      !fields.Read("timeScale", speed)) {
    return false;
  }
  // Checked against the list that will be in force, whether just read or kept from the component.
  // With {"run": 1}, "walk" is refused; an empty name passes and means no start animation.
  if (!start.empty() && durations.find(start) == durations.end()) {
    return fields.Fail("animation: \"" + start + "\" is not one of its animations");
  }
  if (speed < 0) return fields.Fail("timeScale: expected 0 or more");
  skeleton.SetAnimations(std::move(durations));
  skeleton.SetStartAnimation(std::move(start), loop);
  skeleton.SetTimeScale(speed);
  return true;
}

// Follows the same plan as ReadSkeletal: read into locals, check everything, then set, so that a
// failure leaves the animator untouched.
bool ReadAnimator(Animator& animator, FieldSource& fields) {
  std::map<std::string, AnimatorState, std::less<>> states = animator.States();
  if (const nlohmann::json* list = fields.Raw("states")) {
    if (!list->is_object()) return fields.Fail("states: expected {\"name\": {\"length\": seconds}}");
    states.clear();
    for (auto& [name, json] : list->items()) {
      const std::string where = "states: \"" + name + "\" ";
      if (name.empty() || !json.is_object()) return fields.Fail(where + "must be an object");
      AnimatorState state;
      for (auto& [key, value] : json.items()) {
        // Stays false for an unknown key and for a known key with the wrong type, so "loop": 1 is
        // refused just as a misspelt key is.
        bool ok = false;
        if (key == "length") {
          ok = Seconds(value, state.length);
        } else if (key == "loop" && value.is_boolean()) {
          state.loop = value.get<bool>();
          ok = true;
        } else if (key == "next" && value.is_string()) {
          state.next = value.get<std::string>();
          ok = true;
        }
        if (!ok) return fields.Fail(where + "has a bad or unknown key \"" + key + "\"");
      }
      // Without this check a state with no length would silently get the default of 0 seconds.
      if (!json.contains("length")) return fields.Fail(where + "needs a \"length\"");
      states.emplace(name, std::move(state));
    }
    // Needs a pass of its own once all states are in, since a state may name one that is read
    // later: JSON keys come sorted, so "hit" is read before the "idle" that follows it.
    for (auto& [name, state] : states) {
      if (!state.next.empty() && states.find(state.next) == states.end()) {
        return fields.Fail("states: \"" + name + "\" is followed by the unknown state \"" + state.next + "\"");
      }
    }
  }
  std::string start;
  if (!fields.Read("state", start)) return false;
  if (!start.empty() && states.find(start) == states.end()) {
    return fields.Fail("state: \"" + start + "\" is not one of its states");
  }
  animator.SetStates(std::move(states));
  animator.SetStartState(std::move(start));
  return true;
}

// All refusals, the failed atlas load included, come before the first setter, so this reader also
// changes everything or nothing. An empty atlas name leaves the animation's present atlas in
// place.
bool ReadSprite(SpriteAnimation& animation, FieldSource& fields) {
  std::string atlas, prefix = animation.NamePrefix();
  int fps = animation.FramesPerSecond();
  bool loop = animation.Loop(), ignoreTimeScale = true;
  if (!fields.Read("atlas", atlas) || !fields.Read("prefix", prefix) || !fields.Read("fps", fps) ||
      !fields.Read("loop", loop) || !fields.Read("ignoreTimeScale", ignoreTimeScale)) {
    return false;
  }
  if (fps < 0) return fields.Fail("fps: expected 0 or more");
  if (!atlas.empty()) {
    auto asset = Resources::Load<AtlasAsset>(atlas);
    if (!asset) return fields.Fail("atlas: \"" + atlas + "\" is no atlas of the store");
    animation.SetAtlas(std::move(asset));
  }
  animation.SetNamePrefix(std::move(prefix));
  animation.SetFramesPerSecond(fps);
  animation.SetLoop(loop);
  animation.SetIgnoreTimeScale(ignoreTimeScale);
  return true;
}

}  // namespace

// Can run more than once in a process: at static initialisation below, and again wherever it is
// called directly, as the template benchmark does.
void RegisterAnimComponents() {
  ComponentRegistry::Register<SkeletalAnimation>("SkeletalAnimation", ReadSkeletal);
  ComponentRegistry::Register<Animator>("Animator", ReadAnimator);
  ComponentRegistry::Register<SpriteAnimation>("SpriteAnimation", ReadSprite);
}

namespace {
// The comma expression runs the registration while the program's statics are initialised; true is
// just the value the constant needs.
const bool kRegistered = (RegisterAnimComponents(), true);
}  // namespace

}  // namespace engine
