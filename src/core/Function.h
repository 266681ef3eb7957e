#pragma once

#include <string>

class SkillConfig;

// Number formatting for the currency labels and the monster tip.
class Function {
 public:
  // Below 1000 as is; to 9999 with a "," after the first digit; to 9999999 in tenths of a
  // thousand with "K"; above in tenths of a million with "M" (truncated, never rounded).
  static std::string GetNumShowStr(int num);
  // The record's Cd in seconds (tenths); the level is not used.
  static float GetSkillCD(const SkillConfig& skillConfig, int level);
};
