#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses JSON strictly: a syntax error, a key given twice in one object, nesting deeper than
// `maxDepth` or a text longer than `maxBytes` fails with a reason in `error` (the value is then
// null). Never throws.
bool ParseStrictJson(std::string_view text, nlohmann::json& out, std::string& error,
                     size_t maxDepth = 256, size_t maxBytes = 16u << 20);

// A JSON number as a float: false for other values and for numbers a float cannot hold.
bool JsonFloat(const nlohmann::json& value, float& out);

}  // namespace engine
