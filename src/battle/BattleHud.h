#pragma once

#include <string>

// The battle screen's head-up display rules, without widgets: the speed switch, the bars, the
// attack line and the potions.
namespace BattleHud {

// The engine time scale of a battle speed: 1.6 for 2, 2.2 for 4, 1.0 for any other value.
float SpeedTimeScale(int speed);
// The speed after a tap on the switch: 1 -> 2, 2 -> 4, any other value -> 1.
int NextSpeed(int speed);
// The speed a stored "battlespeed" gives at launch: values below 2 read as 1, others as stored.
int StoredSpeed(int stored);
// A panel bar's fill: value / max within 0..1; 0 when max is 0 or less (a unit not built yet).
float BarFraction(int value, int max);
// "value/max" for a bar's label.
std::string BarText(int value, int max);
// The attack line: "<attack name>:<attack>  <crit name>:<crit, at most 80>  <dodge name>:<dodge,
// at most 60>".
std::string AttackLine(const std::string& attackName, int attack, const std::string& critName, int crit,
                       const std::string& missName, int miss);
// The heal of an HP potion and the mana of an MP potion: more when hero 5 leads the party.
int HpPotion(int leaderId);
int MpPotion(int leaderId);
// Whether the automatic HP potion fires for a hero: potions left, the switch on, the hero alive
// with less than a fifth of its hit points, outside the trial (map 400).
bool AutoPotionFires(int potions, bool autoOn, int hp, int maxHp, int mapID);

}  // namespace BattleHud
