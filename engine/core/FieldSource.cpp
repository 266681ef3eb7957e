/*
 * Reads typed values out of a JSON object of component fields, refusing wrong shapes and
 * misspelled names. Each typed read looks its key up through Take, which also records the key as
 * known, then checks the value and writes the result only when it fits. An absent key counts as
 * success and leaves the caller's value as its default. Failures go through Fail, which keeps the
 * first message in error_. Finish belongs after the last read, since it treats a key nobody asked
 * for as an error.
 */
#include "engine/core/FieldSource.h"

#include <cmath>
#include <limits>

namespace engine {

FieldSource::FieldSource(const nlohmann::json& fields) : fields_(fields) {}

// Records the key even when the field is absent. A JSON null is a present value, so it comes back
// as a non-null pointer and the typed reads refuse it as a wrong type.
const nlohmann::json* FieldSource::Take(std::string_view key) {
  read_.emplace(key);
  if (!fields_.is_object()) return nullptr;
  auto it = fields_.find(key);
  return it == fields_.end() ? nullptr : &*it;
}

// Marks the key as read but checks no type, so the caller has to validate the value.
const nlohmann::json* FieldSource::Raw(std::string_view key) { return Take(key); }

// Returns false so that callers can return its result directly. Later messages are dropped.
bool FieldSource::Fail(std::string message) {
  if (error_.empty()) error_ = std::move(message);
  return false;
}

bool FieldSource::WrongType(std::string_view key, const char* expected) {
  return Fail(std::string(key) + ": expected " + expected);
}

bool FieldSource::Read(std::string_view key, bool& out) {
  const nlohmann::json* v = Take(key);
  if (v == nullptr) return true;
  if (!v->is_boolean()) return WrongType(key, "true or false");
  out = v->get<bool>();
  return true;
}


bool FieldSource::Read(std::string_view key, std::string& out) {
  const nlohmann::json* v = Take(key);
  if (v == nullptr) return true;
  if (!v->is_string()) return WrongType(key, "a string");
  out = v->get<std::string>();
  return true;
}

namespace {
// A JSON number as a float; false when a float cannot hold it.
bool ToFloat(const nlohmann::json& v, float& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  // The range is checked while the value is still a double: 1e39 is finite there but too large for
  // a float.
  if (!std::isfinite(d) || d > std::numeric_limits<float>::max() ||
      d < -std::numeric_limits<float>::max()) {
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

bool ToInt(const nlohmann::json& v, int& out) {
  if (!v.is_number_integer()) return false;
  // Unsigned values are compared as uint64_t first, because reading 18446744073709551615 as
  // int64_t would give -1 and pass the range check.
  if (v.is_number_unsigned()) {
    if (v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return false;
  } else {
    const int64_t value = v.get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return false;
  }
  out = static_cast<int>(v.get<int64_t>());
  return true;
}

// The size is checked before anything is written, so out needs room for max floats. A bad element
// leaves the earlier ones written, which is why callers pass a local array.
bool NumberArray(const nlohmann::json& v, size_t min, size_t max, float* out) {
  if (!v.is_array() || v.size() < min || v.size() > max) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!ToFloat(v[i], out[i])) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool FieldSource::Read(std::string_view key, int& out) {
  const nlohmann::json* v = Take(key);
  if (v == nullptr) return true;
  // Tested apart from ToInt to give the more exact message: 1.5 is not a whole number, while
  // 3000000000 is one that does not fit.
  if (!v->is_number_integer()) return WrongType(key, "a whole number");
  if (!ToInt(*v, out)) return WrongType(key, "a whole number a 32-bit int can hold");
  return true;
}

bool FieldSource::Read(std::string_view key, float& out) {
  const nlohmann::json* v = Take(key);
  if (v == nullptr) return true;
  if (!ToFloat(*v, out)) return WrongType(key, "a number a float can hold");
  return true;
}

bool FieldSource::Read(std::string_view key, Vector2& out) {
  const nlohmann::json* v = Take(key);
  if (v == nullptr) return true;
  float xy[2];
  if (!NumberArray(*v, 2, 2, xy)) return WrongType(key, "[x, y]");
  out = {xy[0], xy[1]};
  return true;
}

bool FieldSource::Read(std::string_view key, Vector3& out) {
  const nlohmann::json* v = Take(key);
  if (v == nullptr) return true;
  // With two numbers z becomes 0, whatever z the caller's value had.
  float xyz[3] = {0, 0, 0};
  if (!NumberArray(*v, 2, 3, xyz)) return WrongType(key, "[x, y] or [x, y, z]");
  out = {xyz[0], xyz[1], xyz[2]};
  return true;
}

bool FieldSource::Read(std::string_view key, Color& out) {
  const nlohmann::json* v = Take(key);
  if (v == nullptr) return true;
  if (v->is_string()) {
    const std::string text = v->get<std::string>();
    if (text.size() != 6 && text.size() != 8) return WrongType(key, "\"RRGGBB\" or \"RRGGBBAA\"");
    // Alpha stays 1 when only six digits are given: "FF8000" gives 1, 128/255 (about 0.502), 0 and
    // 1.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size() / 2; ++i) {
      int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
      if (hi < 0 || lo < 0) return WrongType(key, "\"RRGGBB\" or \"RRGGBBAA\"");
      parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
  }
  // Array components are taken as they are, neither divided by 255 nor clamped to 0..1.
  float rgba[4] = {1, 1, 1, 1};
  if (!NumberArray(*v, 3, 4, rgba)) return WrongType(key, "[r, g, b] or [r, g, b, a]");
  out = {rgba[0], rgba[1], rgba[2], rgba[3]};
  return true;
}

bool FieldSource::Read(std::string_view key, std::vector<std::string>& out) {
  const nlohmann::json* v = Take(key);
  if (v == nullptr) return true;
  if (!v->is_array()) return WrongType(key, "a list of strings");
  // Collected in a local list so that a bad item leaves out untouched. An empty array is valid and
  // replaces the default with an empty list.
  std::vector<std::string> values;
  for (auto& item : *v) {
    if (!item.is_string()) return WrongType(key, "a list of strings");
    values.push_back(item.get<std::string>());
  }
  out = std::move(values);
  return true;
}

bool FieldSource::Read(std::string_view key, std::vector<int>& out) {
  const nlohmann::json* v = Take(key);
  if (v == nullptr) return true;
  if (!v->is_array()) return WrongType(key, "a list of whole numbers");
  std::vector<int> values;
  for (auto& item : *v) {
    int value = 0;
    if (!ToInt(item, value)) return WrongType(key, "a list of whole numbers a 32-bit int can hold");
    values.push_back(value);
  }
  out = std::move(values);
  return true;
}

bool FieldSource::Read(std::string_view key, std::vector<float>& out) {
  const nlohmann::json* v = Take(key);
  if (v == nullptr) return true;
  if (!v->is_array()) return WrongType(key, "a list of numbers");
  std::vector<float> values;
  for (auto& item : *v) {
    float value = 0;
    if (!ToFloat(item, value)) return WrongType(key, "a list of numbers a float can hold");
    values.push_back(value);
  }
  out = std::move(values);
  return true;
}

bool FieldSource::Read(std::string_view key, AnimationCurve& out) {
  const nlohmann::json* v = Take(key);
  if (v == nullptr) return true;
  const char* shape = "a list of keys [time, value] or [time, value, inTangent, outTangent]";
  if (!v->is_array()) return WrongType(key, shape);
  std::vector<Keyframe> keys;
  std::vector<bool> given;  // whether the key came with its tangents
  for (auto& item : *v) {
    float numbers[4] = {0, 0, 0, 0};
    // NumberArray alone would accept three numbers, so the size is tested for exactly 2 or 4
    // first.
    if (!item.is_array() || (item.size() != 2 && item.size() != 4) ||
        !NumberArray(item, 2, 4, numbers)) {
      return WrongType(key, shape);
    }
    // Times are compared as floats, so two that differ only beyond float precision are refused as
    // equal. The strict rise also keeps the divisor in slope from being zero.
    if (!keys.empty() && !(numbers[0] > keys.back().time)) {
      return Fail(std::string(key) + ": key times must rise from one key to the next");
    }
    keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    given.push_back(item.size() == 4);
  }
  // Keys without tangents get the straight-line slope to each neighbour, and 0 on a side with
  // none. For [0,0], [1,2], [3,2] the in and out tangents are 0 and 2, 2 and 0, 0 and 0. This
  // needs a second pass because the out slope depends on the next key.
  for (size_t i = 0; i < keys.size(); ++i) {
    if (given[i]) continue;
    auto slope = [&](size_t a, size_t b) {
      return (keys[b].value - keys[a].value) / (keys[b].time - keys[a].time);
    };
    keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
    keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : 0.0f;
    // A large change of value over a tiny time step can overflow the float slope to infinity.
    if (!std::isfinite(keys[i].inTangent) || !std::isfinite(keys[i].outTangent)) {
      return Fail(std::string(key) + ": keys too close for the values they change by");
    }
  }
  out = AnimationCurve(std::move(keys));
  return true;
}

bool FieldSource::Finish() {
  // An earlier failed read is reported here too, so a caller may ignore the results of single
  // reads and test only this one.
  if (!error_.empty()) return false;
  if (!fields_.is_object()) return Fail("component fields must be an object");
  for (auto& [key, value] : fields_.items()) {
    // "type" is accepted without having been read.
    if (key == "type") continue;
    if (read_.find(key) == read_.end()) return Fail("unknown field \"" + key + "\"");
  }
  return true;
}

}  // namespace engine
