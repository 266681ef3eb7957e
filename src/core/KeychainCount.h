#pragma once

#include <optional>
#include <string_view>

// A purchase count kept in the keychain as decimal text, read as outside input: optional
// surrounding blanks and a '+', then digits only. Negative values, values past the int range and
// anything else give nothing.
std::optional<int> ParseKeychainCount(std::string_view text);
