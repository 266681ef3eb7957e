/*
 * Swaps out two values of a draw: (12, 7) gives 7, (5, 7) gives 5.
 */
#include "screens/main/TitleMenuRules.h"

namespace TitleMenuRules {

int HeroPicture(int first, int second) { return first == 12 || first == 15 ? second : first; }

}  // namespace TitleMenuRules
