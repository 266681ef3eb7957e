#pragma once

#include <string>

// The tutorial's rules, free of widgets: its six pages' titles and texts.
namespace TutorialRules {

inline constexpr int kPages = 6;

// The title of page `index` (from 0): the tutorial's title, then "[index + 1/6]".
std::string TitleText(int index);
// Page `index`'s text (from 0); "" outside the six pages.
std::string PageText(int index);

}  // namespace TutorialRules
