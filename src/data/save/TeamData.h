#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/base/MaskedInt.h"
#include "core/Singleton.h"
#include "data/save/HeroData.h"

// A legacy slot save ("teamdata1" to "teamdata4"): a small hero team, its gold (masked by
// randomseed) and, through MapData, a map position. This version reads and deletes such files;
// the writer and the new-team set-up are kept but nothing starts them.
// Layout: int randomseed, int masked gold, int count n, n hero records, then MapData's fields.
class TeamData : public Singleton<TeamData> {
 public:
  static inline const std::string FileName = "teamdata";

  TeamData() = default;

  // The slot file's path in the writable data root.
  std::string SlotPath() const;
  // Reads slot TeamIndex into TeamData and MapData. A file that ends early raises the end-of-file
  // error (EndOfStreamError) to the caller, with what was read before the end kept; a missing
  // file raises std::runtime_error.
  void Load();
  // Writes slot TeamIndex through a temporary file; raises std::runtime_error on failure.
  void Save() const;
  // A new slot team of these heroes with 0 gold and a fresh map position.
  void init(const std::vector<int>& heroidlist);

  std::shared_ptr<HeroData> GetHeroDataByID(int id) const;
  std::shared_ptr<HeroData> GetHeroData(int hid) const { return GetHeroDataByID(hid); }
  int GetGold() const;
  void AddGold(int num);
  void UseGold(int num);
  int GetTeamNum() const { return 0; }
  void ChangeHeroPos(const std::vector<int>& /*newpos*/) {}

  int TeamIndex = 1;
  int randomseed = 4271;
  std::vector<std::shared_ptr<HeroData>> HeroDataList;

 private:
  // The slot's gold less randomseed; read and changed through the gold operations.
  MaskedInt gold;
};
