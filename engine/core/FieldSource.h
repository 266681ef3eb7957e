#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

// The fields of one component in an object template, handed to the component type's reader.
// Reads are typed: a missing key leaves the value as it is, a value of the wrong type fails the
// read. References are strings "#a/b" relative to the template's root ("#" alone is the root);
// they are resolved by the template loader once the whole tree is built. After the reader, every
// key it did not read counts as an unknown field and refuses the template.
class FieldSource {
 public:
  struct PendingRef {
    std::string key;
    std::string path;                              // without the leading '#'
    std::function<bool(GameObject* target)> assign;  // false: the target lacks the component
  };

  explicit FieldSource(const nlohmann::json& fields);

  bool Read(std::string_view key, bool& out);
  bool Read(std::string_view key, int& out);
  bool Read(std::string_view key, float& out);
  bool Read(std::string_view key, std::string& out);
  bool Read(std::string_view key, Vector2& out);   // [x, y]
  bool Read(std::string_view key, Vector3& out);   // [x, y] or [x, y, z]
  bool Read(std::string_view key, Color& out);     // [r, g, b(, a)] in 0..1 or "RRGGBB(AA)"
  bool Read(std::string_view key, std::vector<std::string>& out);
  bool Read(std::string_view key, std::vector<int>& out);
  bool Read(std::string_view key, std::vector<float>& out);
  // Keys [[time, value], [time, value, inTangent, outTangent], ...], times rising; a key given
  // without tangents takes the slopes to its neighbours (keys of two numbers make straight lines).
  bool Read(std::string_view key, AnimationCurve& out);
  // The raw value, for readers with their own shapes; nullptr when absent. Marks the key read.
  const nlohmann::json* Raw(std::string_view key);

  template <class T>
  bool ReadRef(std::string_view key, Ref<T>& out) {
    const nlohmann::json* value = Take(key);
    if (value == nullptr || value->is_null()) return true;
    if (!value->is_string() || value->get<std::string>().empty() ||
        value->get<std::string>()[0] != '#') {
      return Fail(std::string(key) + ": a reference must be a string \"#path\"");
    }
    Ref<T>* slot = &out;
    pending_.push_back({std::string(key), value->get<std::string>().substr(1),
                        [slot](GameObject* target) {
                          if constexpr (std::is_same_v<T, GameObject>) {
                            *slot = target;
                            return true;
                          } else {
                            T* component = target->GetComponent<T>();
                            if (component == nullptr) return false;
                            *slot = component;
                            return true;
                          }
                        }});
    return true;
  }

  bool Fail(std::string message);
  // Call after the reader: fails on keys nobody read ("type" is the loader's).
  bool Finish();
  const std::string& Error() const { return error_; }
  bool Ok() const { return error_.empty(); }
  std::vector<PendingRef>& PendingRefs() { return pending_; }

 private:
  const nlohmann::json* Take(std::string_view key);
  bool WrongType(std::string_view key, const char* expected);

  const nlohmann::json& fields_;
  std::set<std::string, std::less<>> read_;
  std::vector<PendingRef> pending_;
  std::string error_;
};

}  // namespace engine
