/*
 * Formats numbers for display with integer arithmetic and converts a skill's cooldown to seconds.
 */
#include "core/Function.h"

#include <cstdio>

#include "data/config/GameConfig_types.h"

// Negative numbers of any size take the first branch and are printed in full.
std::string Function::GetNumShowStr(int num) {
  char text[32];
  if (num < 1000) {
    std::snprintf(text, sizeof text, "%d", num);
  } else if (num <= 9999) {
    // The padding keeps inner zeros: 1005 becomes "1,005".
    std::snprintf(text, sizeof text, "%d,%03d", num / 1000, num % 1000);
  } else if (num <= 9999999) {
    // For 12345 this is 123, printed as "12.3K".
    int q = num / 100;  // tenths of a thousand, truncated
    std::snprintf(text, sizeof text, "%d.%dK", q / 10, q % 10);
  } else {
    int q = num / 100000;  // tenths of a million, truncated
    std::snprintf(text, sizeof text, "%d.%dM", q / 10, q % 10);
  }
  return text;
}

float Function::GetSkillCD(const SkillConfig& skillConfig, int level) {
  (void)level;
  return static_cast<float>(skillConfig.Cd) * 0.1f;
}
