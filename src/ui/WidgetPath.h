#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Widget paths joined at compile time, so a path below a row template or a slot is spelled once
// and the screen's widget list (kWidgets) holds the whole path:
//   static constexpr std::string_view kRowTemplate = "info/item";
//   static constexpr std::string_view kRowName = "name";
//   ... WidgetPath::Below<kRowTemplate, kRowName> ...   // "info/item/name"
namespace WidgetPath {

template <size_t N>
struct Joined {
  std::array<char, N> chars{};
  constexpr std::string_view View() const { return {chars.data(), N}; }
};

// The parts with a '/' between each two.
template <const std::string_view&... Parts>
inline constexpr auto kJoined = [] {
  Joined<(Parts.size() + ...) + sizeof...(Parts) - 1> out{};
  size_t at = 0;
  for (std::string_view part : {Parts...}) {
    if (at > 0) out.chars[at++] = '/';
    for (char c : part) out.chars[at++] = c;
  }
  return out;
}();

template <const std::string_view&... Parts>
inline constexpr std::string_view Below = kJoined<Parts...>.View();

}  // namespace WidgetPath
