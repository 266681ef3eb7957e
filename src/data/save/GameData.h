#pragma once

#include <string>

#include "core/Singleton.h"

// Stand-in for the player's state (its own issue replaces this file): only what start-up uses.
class GameData : public Singleton<GameData> {
 public:
  // The paid build variant; off in this version (tests turn it on).
  static inline bool bPay = false;
  // The save file's name in the writable data root.
  static inline const std::string FileName = "gamedata2_";

  GameData();

  // A new game.
  void Init();
  // Restores the player's progress from the save file.
  void Load();
  // Adds diamonds and raises BattleConfig::GoldChange_event.
  void AddDiamond(int num);
  int GetDiamond() const;

 private:
  int diamond_ = 0;
};
