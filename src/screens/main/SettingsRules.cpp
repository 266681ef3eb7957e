/*
 * Picks a switch's label and pages through the tips by index.
 */
#include "screens/main/SettingsRules.h"

#include "data/text/Language.h"

namespace SettingsRules {

int SwitchTextId(const std::string& stored) { return stored == "0" ? Language::guangbi : Language::kaiqi; }

int NextTip(int index, int count) {
  if (count <= 0) return 0;
  return index + 1 >= count || index < 0 ? 0 : index + 1;
}

int PreviousTip(int index, int count) {
  if (count <= 0) return 0;
  // Of 5 tips, 0 or a stray 7 gives 4.
  return index <= 0 || index >= count ? count - 1 : index - 1;
}

}  // namespace SettingsRules
