/*
 * Maps a boost type to its panel view and reward length, and adds a reward's seconds to the
 * matching clock in the save data. Grant alone changes that data; the attack reset hook is set
 * apart from it.
 */
#include "services/AdBuff.h"

#include "data/save/GameData.h"

namespace AdBuff {

namespace {
std::function<void()>& HeroAttackReset() {
  static std::function<void()> reset;
  return reset;
}
}  // namespace

View ViewFor(int type) {
  switch (type) {
    case 1: return {true, "", "sudu", "x2", "+10分钟"};
    case 2: return {true, "获得金币x2", "jinbi", "x2", ""};
    case 3: return {true, "英雄攻击+50%", "attack", "+50%", ""};
    default: return {};
  }
}

const std::vector<std::string>& Icons() {
  static const std::vector<std::string> icons = {"sudu", "jinbi", "attack"};
  return icons;
}

float Seconds(int type) {
  switch (type) {
    case 1: return 601;
    case 2:
    case 3: return 301;
    default: return 0;
  }
}

bool Grant(GameData& data, int type) {
  float* clock = type == 1 ? &data.DoubleSpeedTime : type == 2 ? &data.DoubleGoldTime
               : type == 3 ? &data.DoubleAttackTime : nullptr;
  if (clock == nullptr) return false;
  // Rewards stack: a type 2 clock at 100 becomes 401, while one at -3 becomes 301, not 298.
  const float seconds = Seconds(type);
  *clock = *clock <= 0 ? seconds : *clock + seconds;
  if (type == 3 && HeroAttackReset()) HeroAttackReset()();
  return true;
}

void SetHeroAttackReset(std::function<void()> reset) { HeroAttackReset() = std::move(reset); }

}  // namespace AdBuff
