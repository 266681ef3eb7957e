#pragma once

#include <array>
#include <string>
#include <vector>

class Battlelogic;
class GameData;
class ShiLianData;

// What a finished battle run earns, worked out and granted without any widget: the party cards'
// bonuses on the run's counters, the mode's grants to the player state (run gold and bones,
// reward boxes, diamonds, the boss, slime and trial branches, stage records, spent attempts), and
// the layout the result screen shows for it. Settle runs once per run end, before the one save of
// the result; the player state is not saved here.
struct BattleSettlement {
  // The mode by scene id: 200 the boss challenge, 400 the trial, 300 the slime hunt, any other
  // id (adventure maps 1 to 99, the arena 100) a plain run.
  enum class Mode { Boss, Trial, Slime, Run };
  // The icon an entry shows beside its count.
  enum class Icon { Box, Diamond, Gold, Bone };

  // One reward line: a box picture or a currency icon, its count text and when it pops up.
  struct Entry {
    Icon icon = Icon::Box;
    std::string picture;  // the box sprite ("box1" ... "box3") for Icon::Box
    std::string label;    // "x3", "+10000"
    float delay = 0;      // seconds of game time before it shows
  };

  // The boss challenge's panel.
  struct BossPanel {
    std::string level;  // "Lv." and the boss level
    std::string name;
    int beforeWidth = 0;  // the bar of the hit points before the fight, of 370
    int leftWidth = 0;    // the bar of the hit points left
    int damage = 0;
    bool killed = false;
  };

  // The trial's panel.
  struct TrialPanel {
    std::string layer;   // "层数:" and the layer fought
    std::string result;  // "胜利" or "失败"
    bool win = false;
  };

  static constexpr int kBarWidth = 370;
  static constexpr int kSlimeKills = 20;
  static constexpr int kTrialBones = 2000;
  static constexpr int kCardDiamonds = 30;

  Mode mode = Mode::Run;
  std::string title;  // the scene's name ("" without a scene record)
  // The run's gold and bones after the card bonuses (granted in the run modes; the video pays
  // them once more).
  int gold = 0;
  int bones = 0;
  // Run modes: the counters, the progress line and bar, the record mark and the video button.
  bool runPanel = false;
  std::string progressText;
  float progress = 0;  // 0 to 1
  bool newRecord = false;
  // The reward template shown in place (slime bonus gold, trial bones); none when icon-less.
  bool itemShown = false;
  Entry item;
  // Copies of the template placed in the grid, in order.
  std::vector<Entry> entries;
  float continueDelay = 1.5f;
  BossPanel boss;
  TrialPanel trial;

  // Works the run out and grants it (see above). The run's counters take the card bonuses.
  static BattleSettlement Settle(Battlelogic& run, GameData& data, ShiLianData& tower);

  // The count-up speed toward `target`: max(2, target / divisor) per frame.
  static int CountSpeed(int target, int divisor);
  // The party cards' effect on the run's gold (94) or bones (95): each such card in slot order
  // adds int(value x 0.3) of the value as it stands.
  static int CardBonus(int value, int cards);
  // The diamonds of a plain run: 30 for a won run with card 98, then 10, 20 or 30 by map on a win.
  static int RunDiamonds(int mapID, bool success, bool card98);
  // "x" and the count.
  static std::string Times(long long count);
  // The mode of a scene id.
  static Mode ModeOf(int mapID);
};
