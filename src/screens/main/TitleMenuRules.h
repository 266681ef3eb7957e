#pragma once

// The title menu's rules, free of widgets.
namespace TitleMenuRules {

// The hero shown for two draws of 1..17: the first, unless it is 12 or 15, then the second.
int HeroPicture(int first, int second);

}  // namespace TitleMenuRules
