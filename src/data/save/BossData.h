#pragma once

class BinaryReader;
class BinaryWriter;

// One boss of the boss challenge or one slime level. Effective level L = Level + 5 x killNum;
// maximum hit points L x (L + 60) x (L + 61) + 1000, worked in 64 bits and held to the int range.
// Save record: int ID, int Level, int Index, int killNum, int killTime, int HP (24 bytes).
class BossData {
 public:
  static constexpr int kRecordSize = 24;
  // Seconds a killed boss waits before it can be fought again.
  static constexpr int kRespawnSeconds = 1800;

  BossData() = default;
  BossData(int id, int lv, int i) : ID(id), Index(i), Level(lv) {}

  // No kills, never killed, full hit points.
  void Init();
  int GetLevel() const;
  int GetBossMaxHP() const;
  // One more kill, killed now, full hit points of the new level.
  void KillBoss();
  // Respawn seconds left: 0 when ready, also for a remainder above the respawn time.
  int GetBossLefeCDTime() const;
  void SetHP(int value) { HP = value; }
  int getBossCurrentHP() const { return HP; }
  // HP over the maximum, within 0..1; 0 when the maximum is 0 or below.
  float GetHossHpBarValue() const;
  void reInit();

  void Save(BinaryWriter& writer) const;
  // Caps HP at the maximum of the effective level.
  void Load(BinaryReader& reader);

  // The maximum hit points of an effective level, held to the int range.
  static int MaxHPOfLevel(long long level);
  // `hp` over MaxHPOfLevel(level), within 0..1; 0 when the maximum is 0 or below. The battle's
  // boss, its bar on the boss list and the result's bars all read their share from here.
  static float HitPointShare(long long hp, long long level);

  int ID = 0;
  int Index = 0;
  int Level = 0;
  int killTime = 0;
  int killNum = 0;
  int HP = 0;
};
