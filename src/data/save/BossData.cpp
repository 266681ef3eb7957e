/*
 * Works out a boss's strength from its base level and kills, times its respawn and moves it to and
 * from the save record. Level and maximum are computed afresh at each call, so a change of Level
 * or killNum shows at once, while HP keeps its value until it is set again.
 */
#include "data/save/BossData.h"

#include <algorithm>
#include <limits>

#include "battle/base/ClampToInt.h"
#include "data/save/BinaryStream.h"
#include "data/save/GameClock.h"

int BossData::MaxHPOfLevel(long long level) {
  // |level| is at most about 1.1e10 (an int plus five ints), so the product needs a bound
  // before it is formed: beyond 2^20 any level's maximum is outside the int range anyway.
  constexpr long long kBound = 1LL << 20;
  if (level > kBound) return std::numeric_limits<int>::max();
  if (level < -kBound) return std::numeric_limits<int>::min();
  // Level 10 gives 10 x 70 x 71 + 1000 = 50700.
  return ClampToInt(level * (level + 60) * (level + 61) + 1000);
}

int BossData::GetLevel() const { return ClampToInt(static_cast<long long>(Level) + 5LL * killNum); }

int BossData::GetBossMaxHP() const {
  return MaxHPOfLevel(static_cast<long long>(Level) + 5LL * killNum);
}

void BossData::Init() {
  killTime = 0;
  killNum = 0;
  // Set last, as the maximum depends on killNum.
  HP = GetBossMaxHP();
}

void BossData::KillBoss() {
  if (killNum < std::numeric_limits<int>::max()) ++killNum;
  killTime = GameClock::Now();
  HP = GetBossMaxHP();
}

int BossData::GetBossLefeCDTime() const {
  const long long r = static_cast<long long>(killTime) + kRespawnSeconds - GameClock::Now();
  // A kill 600 seconds ago leaves 1200; a stamp 10 seconds ahead of the clock gives 1810 and
  // counts as ready.
  if (r < 0 || r > kRespawnSeconds) return 0;
  return static_cast<int>(r);
}

float BossData::HitPointShare(long long hp, long long level) {
  const int max = MaxHPOfLevel(level);
  if (max <= 0) return 0.0f;
  return static_cast<float>(std::clamp(static_cast<double>(hp) / max, 0.0, 1.0));
}

float BossData::GetHossHpBarValue() const {
  return HitPointShare(HP, static_cast<long long>(Level) + 5LL * killNum);
}

void BossData::reInit() { HP = GetBossMaxHP(); }

void BossData::Save(BinaryWriter& writer) const {
  writer.Write(ID);
  writer.Write(Level);
  writer.Write(Index);
  writer.Write(killNum);
  writer.Write(killTime);
  writer.Write(HP);
}

void BossData::Load(BinaryReader& reader) {
  ID = reader.ReadInt32();
  Level = reader.ReadInt32();
  Index = reader.ReadInt32();
  killNum = reader.ReadInt32();
  killTime = reader.ReadInt32();
  // Level and killNum must be read by now, as the cap is computed from them.
  HP = std::min(reader.ReadInt32(), GetBossMaxHP());
}
