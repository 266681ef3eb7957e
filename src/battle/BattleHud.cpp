/*
 * Computes the numbers and texts of the battle display from plain arguments, with no state kept
 * between calls. AutoPotionFires shares BarFraction with the bars, so the potion threshold follows
 * the fill the player sees.
 */
#include "battle/BattleHud.h"

#include <algorithm>

namespace BattleHud {

float SpeedTimeScale(int speed) {
  if (speed == 2) return 1.6f;
  if (speed == 4) return 2.2f;
  return 1.0f;
}

int NextSpeed(int speed) {
  if (speed == 1) return 2;
  if (speed == 2) return 4;
  return 1;
}

// A stored 3 passes through: SpeedTimeScale then gives 1.0 and the next tap goes to 1.
int StoredSpeed(int stored) { return stored < 2 ? 1 : stored; }

float BarFraction(int value, int max) {
  if (max <= 0) return 0.0f;
  const float f = static_cast<float>(value) / static_cast<float>(max);
  return std::clamp(f, 0.0f, 1.0f);
}

std::string BarText(int value, int max) { return std::to_string(value) + "/" + std::to_string(max); }

std::string AttackLine(const std::string& attackName, int attack, const std::string& critName, int crit,
                       const std::string& missName, int miss) {
  // The caps of 80 and 60 limit only the printed numbers.
  return attackName + ":" + std::to_string(attack) + "  " + critName + ":" + std::to_string(std::min(crit, 80)) + "  " +
         missName + ":" + std::to_string(std::min(miss, 60));
}

int HpPotion(int leaderId) { return leaderId == 5 ? 300 : 200; }
int MpPotion(int leaderId) { return leaderId == 5 ? 75 : 50; }

bool AutoPotionFires(int potions, bool autoOn, int hp, int maxHp, int mapID) {
  if (potions <= 0 || !autoOn || hp <= 0 || maxHp <= 0 || mapID == 400) return false;
  // The comparison is strict: with 200 maximum, 39 fires and 40 does not.
  return BarFraction(hp, maxHp) < 0.2f;
}

}  // namespace BattleHud
