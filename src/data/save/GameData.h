#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/base/MaskedInt.h"
#include "core/Singleton.h"
#include "data/save/BossData.h"
#include "data/save/CardData.h"
#include "data/save/HeroData.h"
#include "data/save/TeamTagData.h"

class BinaryReader;
class BinaryWriter;

// What the player state reads of the battle that just ended. The battle controller fills it
// (through GameData::SetBattleResult) before the result screen records the run.
struct BattleRunResult {
  int mapID = 0;
  int currentStage = 0;  // the stage the run reached, counted from 1
  int MaxStage = 0;      // the number of stages of the map
  bool bSuccess = false;
};

// The player's whole persistent state: currencies (held masked), heroes, cards and items, the
// party with its presets, stage, boss and slime progress, cool-down stamps, achievements and the
// tutorial. Filled once per process by Load or Init, written whole by Save at the save points.
// Records in the lists are shared: a holder keeps a removed record alive.
class GameData : public Singleton<GameData> {
 public:
  static constexpr int AllHeroNum = 21;
  static constexpr int MaxNormalStageNum = 12;
  // The paid build variant; off in this version (tests turn it on).
  static inline bool bPay = false;
  // The save file's name in the writable data root.
  static inline const std::string FileName = "gamedata2_";
  // The cool-downs of the advertisement boxes and of the gift, in seconds.
  static constexpr int kGiftCoolDown = 1200;
  // Seconds per returning boss or slime attempt, and the full count.
  static constexpr int kAttemptPeriod = 600;
  static constexpr int kMaxAttempts = 6;

  GameData();

  // ---- currencies (each add and use raises BattleConfig::GoldChange_event once) ----
  int GetDiamond() const;
  int GetGold() const;
  int GetBone() const;
  void AddDiamond(int num);
  void AddGold(int num);
  void AddBone(int num);
  // Subtract; a result below 0 becomes 0.
  void UseDiamond(int num);
  void UseGold(int num);
  void UseBone(int num);

  // ---- cards and items ----
  void AddItem(int id, int num);
  int GetItemNum(int id) const;
  std::shared_ptr<CardData> GetItemData(int uid) const;
  void ChangeItemNum(int id, int num);
  void RemoveItemByID(int id, int num);
  void RemoveItemByUID(int uid, int num);
  // Cards first by type (highest first), equipment cards by quality, level and subtype, then id
  // and UID; items (type 2 and below, or no item record) after every card, newest first.
  void SortCard();
  // The card order of SortCard: whether a goes before b.
  static bool CardBefore(const CardData& a, const CardData& b);
  int GetCardUID();

  // ---- heroes and party ----
  void AddHero(int heroid);
  bool BHaveHero(int id) const;
  std::shared_ptr<HeroData> GetHeroData(int hid) const;
  bool BInTeam(int id) const;
  int GetTeamHeroNum() const;
  void HeroEquipCheck();

  // ---- progress ----
  // The battle controller's hand-over of the run that just ended, read by UpdateStageInfo.
  void SetBattleResult(const BattleRunResult& result) { lastBattle_ = result; }
  const BattleRunResult& BattleResult() const { return lastBattle_; }
  bool UpdateStageInfo();
  void ChengjiuCheck();
  void AddKillMonster();
  void AddKillBoss();
  void AddOpenBox();

  // ---- bosses, slimes and cool-downs ----
  void InitBoss();
  void InitShilaimu();
  std::shared_ptr<BossData> GetBossData(int id) const;
  std::shared_ptr<BossData> GetShilaimuData(int index) const;
  void KillBossCheckOpen(int index);
  void DelBossTimes();
  void DelShilaimuTimes();
  // The list screens' refill of attempts (T attempts, S the refill stamp): returns the seconds
  // left of the running period (600 - e), also when full.
  static int RefillTimes(int& times, int& addTime);
  int GetMovieBoxCDTime(int index) const;
  void SetMovieBoxCDTime(int index);
  int GetGiftTime() const;
  void SetGiftTime();

  // ---- whole state ----
  void Init();
  // Writes the save file through a temporary file; on an error logs it and keeps the old file.
  // Returns whether the file was written.
  bool Save();
  // Reads the save file, then repairs (a short file is an earlier layout). Throws
  // std::runtime_error, changing nothing, when the file cannot be read. A file whose reading
  // stops early is first kept as it was, as "gamedata2_.damaged-N" beside it (never replaced;
  // an identical earlier copy is reused), so the repaired state saved over it later loses none
  // of the player's bytes; the log names the file, the offset and the copy.
  void Load();
  // The save file's bytes for the current state.
  std::string SaveBytes() const;
  // Reads save bytes into the state, then repairs, as Load does for the file. Returns the offset
  // at which an error stopped the reading, nothing when it read the whole layout.
  std::optional<size_t> LoadBytes(std::span<const uint8_t> bytes);

  float DoubleGoldTime = 0, DoubleSpeedTime = 0, DoubleAttackTime = 0;
  std::vector<std::shared_ptr<HeroData>> HeroDataList;
  std::array<int, 10> ChengjiuData{};
  std::array<int, 10> ChengjiuStar{};
  int TeachIndex = 0;
  bool bBuyfirst = false;
  bool bBuyHero = false;
  std::array<int, 5> timeStap{};
  int GiftTime = 0;
  int goldboxOpenTimes = 0;
  int Hero8MovieNum = 0;
  std::array<std::shared_ptr<TeamTagData>, 3> TeamTag{};
  int TeamTagIndex = 0;
  int ShilaimuOpenIndex = 0;
  int ShilaimuTimes = 0;
  int ShilaimuTimesAddTime = 0;
  std::vector<std::shared_ptr<BossData>> ShilaimuDataList;
  std::array<int, 6> BossDiamond = {100, 150, 200, 250, 300, 400};
  std::array<int, 6> BossCard = {1, 2, 3, 4, 5, 6};
  std::array<int, 6> BossID = {1101, 1102, 1002, 1001, 1004, 1000};
  std::vector<std::shared_ptr<BossData>> BossList;
  std::vector<int> OpenBossIDList;
  int BossTimes = 0;
  int BossTimesAddTime = 0;
  int StageID = 0;
  int StageProgressNum = 0;
  int JingjiChangNum = 0;
  int TeamLeaderID = 1;
  std::array<int, 6> TeamIdList{};
  std::array<int, 5> TeamEquipCardUIDs{};
  std::vector<std::shared_ptr<CardData>> CardList;
  int cardUIDIndex = 0;

 private:
  static constexpr int kSlimeCount = 5;
  enum class Section { Head, Heroes, Cards, Fixed, Bosses, Slimes, Trial, Presets, Done };

  void Write(BinaryWriter& writer) const;
  void Read(BinaryReader& reader, Section& reached);
  void Repair(Section reached, bool interrupted);
  void ResetPresets();
  void AddTo(MaskedInt& currency, long long delta);
  std::shared_ptr<CardData> FirstWithID(int id) const;

  // Read and changed only through the currency operations above; the save carries the stored
  // words, after the masking offset they are held under (drawn once per game by Init).
  MaskedInt _diamond, _gold, _bone;
  int baseRandom = 0;
  BattleRunResult lastBattle_;
};
