/*
 * Parses JSON under tighter rules than the library's own: limits on size and depth, and no key
 * twice in one object. The parser callback only records the first breach, which is reported after
 * the parse, so a syntax error anywhere takes precedence. A refused document leaves `out` null.
 */
#include "engine/assets/StrictJson.h"

#include <cfloat>
#include <cmath>
#include <set>
#include <vector>

namespace engine {

bool JsonFloat(const nlohmann::json& value, float& out) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  // The range is checked as a double because casting an out-of-range value to float is undefined;
  // 1e39 is refused and `out` stays as it was.
  if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) return false;
  out = static_cast<float>(number);
  return true;
}

bool ParseStrictJson(std::string_view text, nlohmann::json& out, std::string& error,
                     size_t maxDepth, size_t maxBytes) {
  out = nullptr;
  if (text.size() > maxBytes) {
    error = "the file is larger than " + std::to_string(maxBytes) + " bytes";
    return false;
  }
  std::vector<std::set<std::string>> keys;  // one set per open object
  size_t depth = 0;
  std::string problem;
  auto callback = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
        keys.emplace_back();
        [[fallthrough]];
      case Event::array_start:
        // With a limit of 2, "[[1]]" passes and "[[[1]]]" reaches 3 and is refused.
        if (++depth > maxDepth && problem.empty()) {
          problem = "nesting deeper than " + std::to_string(maxDepth) + " levels";
        }
        break;
      case Event::object_end:
        if (!keys.empty()) keys.pop_back();
        [[fallthrough]];
      case Event::array_end:
        if (depth > 0) --depth;
        break;
      case Event::key:
        // The set on top belongs to the innermost open object, so {"a": {"a": 1}} passes while
        // {"a": 1, "a": 2} does not.
        if (!keys.empty() && parsed.is_string() &&
            !keys.back().insert(parsed.get<std::string>()).second && problem.empty()) {
          problem = "the key \"" + parsed.get<std::string>() + "\" appears twice in one object";
        }
        break;
      case Event::value:
        break;
    }
    return true;
  };
  try {
    out = nlohmann::json::parse(text.begin(), text.end(), callback);
  } catch (const nlohmann::json::exception& e) {
    out = nullptr;
    error = e.what();
    return false;
  }
  if (!problem.empty()) {
    out = nullptr;
    error = problem;
    return false;
  }
  return true;
}

}  // namespace engine
