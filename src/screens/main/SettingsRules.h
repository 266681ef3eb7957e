#pragma once

#include <string>

// The settings screen's rules, free of widgets: the switches' label texts and the tips' paging.
namespace SettingsRules {

// A switch preference's label text id: off for "0", on for any other value or none.
int SwitchTextId(const std::string& stored);
// The tip after / before `index` of `count`, wrapping; 0 when there are none.
int NextTip(int index, int count);
int PreviousTip(int index, int count);

}  // namespace SettingsRules
