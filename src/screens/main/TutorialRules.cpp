/*
 * Builds page titles and texts from the language table; index 0 is shown as page 1.
 */
#include "screens/main/TutorialRules.h"

#include "data/text/Language.h"

namespace TutorialRules {

std::string TitleText(int index) {
  return Language::GetLanguage(Language::jiaocheng) + "[" + std::to_string(index + 1) + "/" + std::to_string(kPages) +
         "]";
}

std::string PageText(int index) {
  // A negative index must stop here, before the cast turns it into a huge one.
  if (index < 0 || index >= static_cast<int>(Language::tipinfo.size())) return "";
  return Language::GetLanguage(Language::tipinfo[static_cast<size_t>(index)]);
}

}  // namespace TutorialRules
