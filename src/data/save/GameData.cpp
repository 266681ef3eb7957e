/*
 * Keeps the player's state in memory, changes it by the game's rules and carries it to and from
 * the save file. Currencies are masked with baseRandom, so that offset must be in place before
 * they are set or read. Cards, heroes and slots refer to each other by id or UID, not by pointer,
 * so references are checked again after a load. Saving writes one flat run of bytes; loading reads
 * it in the same order, records how far it came and lets Repair fill in the rest. The trial's
 * state lives in ShiLianData's shared instance, which is reset, saved and loaded along with this
 * one.
 */
#include "battle/base/ClampToInt.h"
#include "data/save/GameData.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "battle/base/BattleConfig.h"
#include "battle/base/BattleFuncion.h"
#include "core/GameEventMgr.h"
#include "core/resources/FilePath.h"
#include "data/save/BinaryStream.h"
#include "data/save/GameClock.h"
#include "data/save/PartyRules.h"
#include "data/save/ShiLianData.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace {

// Raised after the new amount is stored, so a handler that reads the currency finds it. It is
// raised even when the amount did not change.
void RaiseCurrencyChanged() { GameEventMgr::Instance().ExecuteEvent(BattleConfig::GoldChange_event); }

// A card without an item record counts as type 0, which CardBefore places among the items.
int ItemType(const CardData& card) { return card.Config ? card.Config->Type : 0; }

// Init computes the hit points from the level, so the level has to be set by the constructor
// first.
BossData FreshRecord(int id, int level, int index) {
  BossData record(id, level, index);
  record.Init();
  return record;
}

// Index 0 is slime 600 at level 10, index 4 is slime 604 at level 50.
BossData FreshSlime(int index) { return FreshRecord(600 + index, 10 * (index + 1), index); }

// Adds 1 in 32-bit wrap-around: the counters come from the save file and may stand at the top
// of the int range.
int Next(int value) { return static_cast<int>(static_cast<uint32_t>(value) + 1u); }

}  // namespace

GameData::GameData() = default;

// ---- currencies ----

int GameData::GetDiamond() const { return _diamond.Get(baseRandom); }
int GameData::GetGold() const { return _gold.Get(baseRandom); }
int GameData::GetBone() const { return _bone.Get(baseRandom); }

// Unmasks, adds in 64 bits and masks the result again, so a sum past the int range stops at its
// edge: 2147483000 + 1000 becomes 2147483647.
void GameData::AddTo(MaskedInt& currency, long long delta) {
  const long long value = static_cast<long long>(currency.Get(baseRandom)) + delta;
  currency.Set(ClampToInt(value), baseRandom);
}

void GameData::AddDiamond(int num) {
  AddTo(_diamond, num);
  RaiseCurrencyChanged();
}
void GameData::AddGold(int num) {
  AddTo(_gold, num);
  RaiseCurrencyChanged();
}
void GameData::AddBone(int num) {
  AddTo(_bone, num);
  RaiseCurrencyChanged();
}

void GameData::UseDiamond(int num) {
  // Widened before the sign is turned, because the lowest int has no positive counterpart in 32
  // bits.
  AddTo(_diamond, -static_cast<long long>(num));
  // Spending more than is held leaves 0: 50 less 80 is 0, with no refusal. A caller that must
  // refuse compares first, as CardRules::LevelUp does.
  if (GetDiamond() < 0) _diamond.Set(0, baseRandom);
  RaiseCurrencyChanged();
}
void GameData::UseGold(int num) {
  AddTo(_gold, -static_cast<long long>(num));
  if (GetGold() < 0) _gold.Set(0, baseRandom);
  RaiseCurrencyChanged();
}
void GameData::UseBone(int num) {
  AddTo(_bone, -static_cast<long long>(num));
  if (GetBone() < 0) _bone.Set(0, baseRandom);
  RaiseCurrencyChanged();
}

// ---- cards and items ----

std::shared_ptr<CardData> GameData::FirstWithID(int id) const {
  // Several entries may share an id below 1000; only the first in list order is found, so
  // GetItemNum reports that one entry's count and not a total.
  for (const std::shared_ptr<CardData>& card : CardList) {
    if (card->ID == id) return card;
  }
  return nullptr;
}

void GameData::AddItem(int id, int num) {
  // Ids from 1000 join the stack already held. Lower ids, and the first of an item, get an entry
  // with a UID of its own.
  if (id >= 1000) {
    if (std::shared_ptr<CardData> stack = FirstWithID(id)) {
      stack->ChangeNum(num);
      return;
    }
  }
  auto card = std::make_shared<CardData>(id);
  card->UID = cardUIDIndex;
  cardUIDIndex = Next(cardUIDIndex);
  // A new entry already counts 1, so only the rest is added: 5 of a new item is 1 + 4.
  if (num > 1) card->ChangeNum(num - 1);
  CardList.push_back(std::move(card));
}

int GameData::GetItemNum(int id) const {
  std::shared_ptr<CardData> card = FirstWithID(id);
  return card ? card->GetNum() : 0;
}

// Finds by UID rather than id, and gives null when no card has it; CardRules depends on that to
// turn down unknown UIDs.
std::shared_ptr<CardData> GameData::GetItemData(int uid) const {
  for (const std::shared_ptr<CardData>& card : CardList) {
    if (card->UID == uid) return card;
  }
  return nullptr;
}

// num is the amount to take away. An entry that falls below 1 leaves the list, so a used-up stack
// is found as missing rather than as a zero count. An id not held changes nothing.
void GameData::ChangeItemNum(int id, int num) {
  auto it = std::find_if(CardList.begin(), CardList.end(), [id](const auto& c) { return c->ID == id; });
  if (it == CardList.end()) return;
  (*it)->ChangeNum(-num);
  if ((*it)->GetNum() < 1) CardList.erase(it);
}

namespace {
// Compares before subtracting: taking 5 from a count of 3 drops the entry, taking 2 leaves 1. Only
// the first match is touched, and what is still owed is not taken from a second one.
template <class Pred>
void RemoveFirst(std::vector<std::shared_ptr<CardData>>& list, int num, Pred pred) {
  auto it = std::find_if(list.begin(), list.end(), pred);
  if (it == list.end()) return;
  if (num >= (*it)->GetNum()) {
    list.erase(it);
  } else {
    (*it)->ChangeNum(-num);
  }
}
}  // namespace

void GameData::RemoveItemByID(int id, int num) {
  RemoveFirst(CardList, num, [id](const auto& c) { return c->ID == id; });
}

void GameData::RemoveItemByUID(int uid, int num) {
  RemoveFirst(CardList, num, [uid](const auto& c) { return c->UID == uid; });
}

// Types above 2 are cards and come before items. Items go by newest UID. Cards go by higher type,
// equipment then by quality, level and lower subtype, and the rest by ID.
bool GameData::CardBefore(const CardData& a, const CardData& b) {
  const int ta = ItemType(a);
  const int tb = ItemType(b);
  const bool aItem = ta <= 2;
  const bool bItem = tb <= 2;
  // Items against cards: every card first, so that the order stays total.
  if (aItem != bItem) return !aItem;
  if (aItem) return a.UID > b.UID;
  if (ta != tb) return ta > tb;
  // Type 3 can only come from a present item record, so Config is not null in this block.
  if (ta == 3) {
    if (a.Config->Quality != b.Config->Quality) return a.Config->Quality > b.Config->Quality;
    if (a.Level != b.Level) return a.Level > b.Level;
    if (a.Config->Subtype != b.Config->Subtype) return a.Config->Subtype < b.Config->Subtype;
  }
  if (a.ID != b.ID) return a.ID < b.ID;
  // std::sort does not keep ties in place; without the UID, two equal copies of a card could
  // change places from one sort to the next.
  return a.UID < b.UID;
}

void GameData::SortCard() {
  std::sort(CardList.begin(), CardList.end(),
            [](const std::shared_ptr<CardData>& a, const std::shared_ptr<CardData>& b) {
              return CardBefore(*a, *b);
            });
}

// Draws from the same counter as AddItem, so a number handed out here is not given to the next
// card.
int GameData::GetCardUID() {
  const int uid = cardUIDIndex;
  cardUIDIndex = Next(cardUIDIndex);
  return uid;
}

// ---- heroes and party ----

void GameData::AddHero(int heroid) {
  if (!BHaveHero(heroid)) HeroDataList.push_back(std::make_shared<HeroData>(heroid));
  // Runs for a hero already owned too, which brings the stored hero count back in line with the
  // list.
  ChengjiuCheck();
}

bool GameData::BHaveHero(int id) const { return GetHeroData(id) != nullptr; }

std::shared_ptr<HeroData> GameData::GetHeroData(int hid) const {
  for (const std::shared_ptr<HeroData>& hero : HeroDataList) {
    if (hero->ID == hid) return hero;
  }
  return nullptr;
}

bool GameData::BInTeam(int id) const {
  return std::find(TeamIdList.begin(), TeamIdList.end(), id) != TeamIdList.end();
}

int GameData::GetTeamHeroNum() const { return PartyRules::PartyHeroes(TeamIdList); }

void GameData::HeroEquipCheck() {
  // One pass over the cards, then a lookup per slot: a save with many heroes and cards loads in
  // time proportional to its size, not to heroes times cards.
  std::unordered_set<int> owned;
  owned.reserve(CardList.size());
  for (const std::shared_ptr<CardData>& card : CardList) owned.insert(card->UID);
  for (const std::shared_ptr<HeroData>& hero : HeroDataList) {
    for (int& uid : hero->EquipCardUID) {
      // 0 is an empty slot and is passed over. A UID that no card carries is emptied, as happens
      // when a file ends among its cards and the heroes before them still name the lost ones.
      if (uid > 0 && owned.count(uid) == 0) uid = 0;
    }
  }
}

// ---- progress ----

bool GameData::UpdateStageInfo() {
  const BattleRunResult& run = lastBattle_;
  // A record is a stored value that rises: a defeat at the stage already stored as reached
  // (progress one below it) stores the same value again and is no record.
  if (run.mapID == 100) {
    // Stages already covered store nothing. With 12 stored, a win at stage 13 stores 13 and is a
    // record, while a defeat there stores 12 again and is not.
    if (JingjiChangNum >= run.currentStage) return false;
    const int before = JingjiChangNum;
    JingjiChangNum = run.bSuccess ? run.currentStage : run.currentStage - 1;
    return JingjiChangNum > before;
  }
  if (run.mapID < 1 || run.mapID > 99) return false;
  if (StageID < run.mapID) StageID = run.mapID;
  if (run.mapID != StageID || StageProgressNum >= run.currentStage) return false;
  const int before = StageProgressNum;
  // The count kept is one below the stage reached: stage 8 stores 7, which is a record over 5 but
  // not over 7.
  StageProgressNum = run.currentStage - 1;
  // Winning the last stage opens the next map with its progress at 0.
  if (run.currentStage == run.MaxStage && run.bSuccess) {
    ++StageID;
    StageProgressNum = run.currentStage;
    // Beyond the final map there is nothing to open, so the id is held there and the progress
    // keeps the full stage count. Later runs on that map then end at the comparison above and
    // return false.
    if (StageID > MaxNormalStageNum) {
      StageID = MaxNormalStageNum;
      return true;
    }
    StageProgressNum = 0;
    return true;
  }
  return StageProgressNum > before;
}

// Taken from the list's size instead of counted up, so repeated calls do no harm. The other
// counters rise by one a call.
void GameData::ChengjiuCheck() { ChengjiuData[5] = static_cast<int>(HeroDataList.size()); }
void GameData::AddKillMonster() { ChengjiuData[2] = Next(ChengjiuData[2]); }
void GameData::AddKillBoss() { ChengjiuData[3] = Next(ChengjiuData[3]); }
void GameData::AddOpenBox() { ChengjiuData[6] = Next(ChengjiuData[6]); }

// ---- bosses, slimes and cool-downs ----

void GameData::InitBoss() {
  BossList.clear();
  for (int i = 0; i < static_cast<int>(BossID.size()); ++i) {
    // The base levels rise by 10 a boss: 10, 20, 30 and so on. The position is stored as Index,
    // which KillBossCheckOpen later uses to find the following boss.
    BossList.push_back(std::make_shared<BossData>(FreshRecord(BossID[static_cast<size_t>(i)], 10 * (i + 1), i)));
  }
  OpenBossIDList = {BossID[0]};
  BossTimes = kMaxAttempts;
  // 0 means that no refill is being timed.
  BossTimesAddTime = 0;
}

void GameData::InitShilaimu() {
  ShilaimuDataList.clear();
  for (int i = 0; i < kSlimeCount; ++i) ShilaimuDataList.push_back(std::make_shared<BossData>(FreshSlime(i)));
}

std::shared_ptr<BossData> GameData::GetBossData(int id) const {
  for (const std::shared_ptr<BossData>& boss : BossList) {
    if (boss->ID == id) return boss;
  }
  return nullptr;
}

// Matches the Index field, not the place in the list.
std::shared_ptr<BossData> GameData::GetShilaimuData(int index) const {
  for (const std::shared_ptr<BossData>& slime : ShilaimuDataList) {
    if (slime->Index == index) return slime;
  }
  return nullptr;
}

void GameData::KillBossCheckOpen(int index) {
  // The index comes from a boss record of the file: compared without adding to it.
  if (index < 0 || index >= static_cast<int>(BossID.size()) - 1) return;
  const int next = BossID[static_cast<size_t>(index) + 1];
  // A boss can be killed many times, but its follower is listed once.
  if (std::find(OpenBossIDList.begin(), OpenBossIDList.end(), next) == OpenBossIDList.end()) {
    OpenBossIDList.push_back(next);
  }
}

void GameData::DelBossTimes() {
  // One less, never below 0; a count read from the file may be the lowest int.
  BossTimes = BossTimes > 0 ? BossTimes - 1 : 0;
  // Only the first attempt used starts the timer. Starting it again at each use would push back a
  // refill already partly waited for.
  if (BossTimesAddTime == 0) BossTimesAddTime = GameClock::Now();
}

void GameData::DelShilaimuTimes() {
  ShilaimuTimes = ShilaimuTimes > 0 ? ShilaimuTimes - 1 : 0;
  if (ShilaimuTimesAddTime == 0) ShilaimuTimesAddTime = GameClock::Now();
}

int GameData::RefillTimes(int& times, int& addTime) {
  const int now = GameClock::Now();
  long long e = static_cast<long long>(now) - addTime;
  // The stamp lies ahead of the clock, for instance after the clock was set back. Waiting starts
  // again from now, so it lasts one period at most.
  if (e < 0) {
    addTime = now;
    e = 0;
  } else if (e >= kAttemptPeriod) {
    const long long periods = e / kAttemptPeriod;
    const long long refilled = static_cast<long long>(times) + periods;
    // At the maximum the stamp returns to 0, which lets the next attempt used start a new timer.
    if (refilled > kMaxAttempts - 1) {
      times = kMaxAttempts;
      addTime = 0;
    } else {
      times = static_cast<int>(refilled);
      // Moved on by whole periods, not set to now, so that the part of a period already waited
      // still counts.
      addTime = ClampToInt(addTime + periods * kAttemptPeriod);
    }
    // The remainder is below one period, so the result lies between 1 and kAttemptPeriod and is
    // never 0.
    e %= kAttemptPeriod;
  }
  return static_cast<int>(kAttemptPeriod - e);
}

int GameData::GetMovieBoxCDTime(int index) const {
  if (index < 0 || index >= static_cast<int>(timeStap.size())) return 0;
  const long long cd = index == 1 ? (bPay ? 3600 : 1200) : (bPay ? 7200 : 1800);
  // With a wait of 1800, a box opened 300 seconds ago has 1500 left.
  const long long r = timeStap[static_cast<size_t>(index)] + cd - GameClock::Now();
  // A stamp ahead of the clock by more than one cool-down counts as ready, so a clock set far back
  // cannot lock the box for long: at 1800, a stamp 2000 ahead gives 3800, above 3600, and returns
  // 0.
  if (r < 0 || r > 2 * cd) return 0;
  return static_cast<int>(r);
}

void GameData::SetMovieBoxCDTime(int index) {
  if (index < 0 || index >= static_cast<int>(timeStap.size())) return;
  timeStap[static_cast<size_t>(index)] = GameClock::Now();
}

int GameData::GetGiftTime() const {
  const long long r = static_cast<long long>(GiftTime) + kGiftCoolDown - GameClock::Now();
  // The same bound as for the boxes above, with the gift's own cool-down.
  if (r < 0 || r > 2 * kGiftCoolDown) return 0;
  return static_cast<int>(r);
}

void GameData::SetGiftTime() { GiftTime = GameClock::Now(); }

// ---- whole state ----

void GameData::ResetPresets() {
  // Each slot gets its own new object, so none is null or shared afterwards. A pointer taken
  // earlier keeps showing the old preset.
  for (std::shared_ptr<TeamTagData>& preset : TeamTag) preset = std::make_shared<TeamTagData>();
}

void GameData::Init() {
  ShilaimuOpenIndex = 0;
  // Drawn before the currencies are masked with it on the next line; a later change of the offset
  // alone would make them read as other amounts.
  baseRandom = BattleFuncion::GetRandom(100000, 999999);
  _diamond = _gold = _bone = MaskedInt(0, baseRandom);
  Hero8MovieNum = 0;
  GiftTime = 0;
  goldboxOpenTimes = 0;
  DoubleGoldTime = DoubleSpeedTime = DoubleAttackTime = 0;
  cardUIDIndex = 1;
  ChengjiuData = {};
  ChengjiuStar = {};
  TeachIndex = 0;
  HeroDataList.clear();
  bBuyfirst = false;
  bBuyHero = false;
  StageID = 1;
  StageProgressNum = 0;
  HeroDataList.push_back(std::make_shared<HeroData>(1));
  timeStap = {};
  // Hero 1 starts in the second of the six places and leads. The first preset below is given the
  // same party.
  TeamIdList = {0, 1, 0, 0, 0, 0};
  TeamLeaderID = 1;
  TeamEquipCardUIDs = {};
  JingjiChangNum = 0;
  // Follows the reset of the UID counter, so on an empty card list these three take the UIDs 1 to
  // 3.
  AddItem(1000, 1);
  AddItem(1001, 1);
  AddItem(1002, 1);
  InitBoss();
  InitShilaimu();
  ShiLianData::Instance().ReInit();
  ResetPresets();
  // ResetPresets replaces the objects, so the first preset can be filled only after it.
  TeamTag[0]->TeamID[1] = 1;
  TeamTag[0]->TeamLeader = TeamLeaderID;
  TeamTagIndex = 0;
}

// The order of these writes is the file format: there are no tags or section marks, and Read takes
// the values back one by one in the same order. A field added, dropped or moved here needs the
// same change there, or everything after it is misread.
void GameData::Write(BinaryWriter& writer) const {
  writer.Write(baseRandom);
  writer.Write(_diamond.Stored());
  writer.Write(_gold.Stored());
  writer.Write(_bone.Stored());
  writer.Write(cardUIDIndex);
  // Lists of changing length have their count in front. The fixed arrays below have none, so
  // changing their sizes changes the format.
  writer.Write(static_cast<int32_t>(HeroDataList.size()));
  for (const std::shared_ptr<HeroData>& hero : HeroDataList) hero->Save(writer);
  writer.Write(static_cast<int32_t>(CardList.size()));
  for (const std::shared_ptr<CardData>& card : CardList) card->Save(writer);
  for (size_t i = 0; i < ChengjiuData.size(); ++i) {
    writer.Write(ChengjiuData[i]);
    writer.Write(ChengjiuStar[i]);
  }
  writer.Write(TeachIndex);
  for (int id : TeamIdList) writer.Write(id);
  for (int uid : TeamEquipCardUIDs) writer.Write(uid);
  writer.Write(TeamLeaderID);
  writer.Write(bBuyfirst);
  writer.Write(bBuyHero);
  writer.Write(StageID);
  writer.Write(StageProgressNum);
  for (int stamp : timeStap) writer.Write(stamp);
  writer.Write(GiftTime);
  writer.Write(JingjiChangNum);
  writer.Write(goldboxOpenTimes);
  writer.Write(Hero8MovieNum);
  // Read steps over these three bytes; without them all that follows would shift.
  for (int i = 0; i < 3; ++i) writer.WriteByte(0);
  writer.Write(static_cast<int32_t>(BossList.size()));
  for (const std::shared_ptr<BossData>& boss : BossList) boss->Save(writer);
  writer.Write(static_cast<int32_t>(OpenBossIDList.size()));
  for (int id : OpenBossIDList) writer.Write(id);
  writer.Write(BossTimesAddTime);
  writer.Write(BossTimes);
  writer.Write(ShilaimuOpenIndex);
  writer.Write(ShilaimuTimes);
  writer.Write(ShilaimuTimesAddTime);
  // No count precedes the slime levels, so exactly kSlimeCount records must go out. Missing ones
  // are written as fresh levels to keep the length.
  for (int i = 0; i < kSlimeCount; ++i) {
    const size_t at = static_cast<size_t>(i);
    if (at < ShilaimuDataList.size()) {
      ShilaimuDataList[at]->Save(writer);
    } else {
      FreshSlime(i).Save(writer);
    }
  }
  ShiLianData::Instance().Save(writer);
  writer.Write(TeamTagIndex);
  const TeamTagData empty;
  // A missing preset is written as an empty one, again to keep the length.
  for (const std::shared_ptr<TeamTagData>& preset : TeamTag) (preset ? *preset : empty).Save(writer);
}

std::string GameData::SaveBytes() const {
  BinaryWriter writer;
  Write(writer);
  return writer.Bytes();
}

bool GameData::Save() {
  const std::string path = FilePath::GetDataFilePath(FileName);
  std::string error;
  // On failure the state in memory is untouched and false is returned, so the caller can save
  // again.
  if (!engine::WriteFileAtomically(path, SaveBytes(), &error)) {
    engine::Log::Error("save failed, the previous file is kept: " + error);
    return false;
  }
  engine::Log::Info("save");
  return true;
}

// Throws when the bytes run out. `reached` is set before a section is read, so on a throw it names
// the section that was cut short; what was read until then stays in place.
void GameData::Read(BinaryReader& reader, Section& reached) {
  reached = Section::Head;
  baseRandom = reader.ReadInt32();
  _diamond = MaskedInt::FromStored(reader.ReadInt32());
  _gold = MaskedInt::FromStored(reader.ReadInt32());
  _bone = MaskedInt::FromStored(reader.ReadInt32());
  cardUIDIndex = reader.ReadInt32();

  reached = Section::Heroes;
  // The count is read before the list is cleared, so bytes that end right here leave the old list
  // standing.
  const int heroCount = reader.ReadInt32();
  HeroDataList.clear();
  ReadRecords(reader, heroCount, HeroDataList);

  reached = Section::Cards;
  const int cardCount = reader.ReadInt32();
  CardList.clear();
  ReadRecords(reader, cardCount, CardList);

  reached = Section::Fixed;
  for (size_t i = 0; i < ChengjiuData.size(); ++i) {
    ChengjiuData[i] = reader.ReadInt32();
    ChengjiuStar[i] = reader.ReadInt32();
  }
  TeachIndex = reader.ReadInt32();
  for (int& id : TeamIdList) id = reader.ReadInt32();
  for (int& uid : TeamEquipCardUIDs) uid = reader.ReadInt32();
  TeamLeaderID = reader.ReadInt32();
  bBuyfirst = reader.ReadBoolean();
  bBuyHero = reader.ReadBoolean();
  StageID = reader.ReadInt32();
  StageProgressNum = reader.ReadInt32();
  for (int& stamp : timeStap) stamp = reader.ReadInt32();
  GiftTime = reader.ReadInt32();
  JingjiChangNum = reader.ReadInt32();
  goldboxOpenTimes = reader.ReadInt32();
  Hero8MovieNum = reader.ReadInt32();
  for (int i = 0; i < 3; ++i) reader.ReadByte();

  reached = Section::Bosses;
  // Cleared before its count is read, so a file that ends here leaves no bosses and Repair sets up
  // new ones.
  BossList.clear();
  ReadRecords(reader, reader.ReadInt32(), BossList);
  OpenBossIDList.clear();
  const int openCount = reader.ReadInt32();
  // Each id takes 4 bytes, so a count larger than the data ends in the reader's exception instead
  // of a huge list.
  for (int i = 0; i < openCount; ++i) OpenBossIDList.push_back(reader.ReadInt32());
  BossTimesAddTime = reader.ReadInt32();
  BossTimes = reader.ReadInt32();

  reached = Section::Slimes;
  ShilaimuOpenIndex = reader.ReadInt32();
  ShilaimuTimes = reader.ReadInt32();
  ShilaimuTimesAddTime = reader.ReadInt32();
  ShilaimuDataList.clear();
  // Records are appended only once whole, so after a cut the list's size is the index of the first
  // level missing, which Repair builds on.
  ReadRecords(reader, kSlimeCount, ShilaimuDataList);

  reached = Section::Trial;
  ShiLianData::Instance().Load(reader);

  reached = Section::Presets;
  TeamTagIndex = reader.ReadInt32();
  // Load below needs an object in each slot, and none of the old values may remain.
  ResetPresets();
  for (const std::shared_ptr<TeamTagData>& preset : TeamTag) preset->Load(reader);
  reached = Section::Done;
}

// Runs after every load, whole or cut. It first completes the lists, then the presets, and last
// checks the party against the heroes held.
void GameData::Repair(Section reached, bool interrupted) {
  // Also resets the open list and the attempts, not just the bosses.
  if (BossList.empty()) InitBoss();
  if (ShilaimuDataList.empty()) {
    InitShilaimu();
  } else if (ShilaimuDataList.size() < static_cast<size_t>(kSlimeCount)) {
    // A file that ends inside the slime levels: the missing levels start fresh.
    for (int i = static_cast<int>(ShilaimuDataList.size()); i < kSlimeCount; ++i) {
      ShilaimuDataList.push_back(std::make_shared<BossData>(FreshSlime(i)));
    }
    engine::Log::Error("slime levels repaired");
  }
  ShiLianData& trial = ShiLianData::Instance();
  // An empty first place is taken as no trial party at all. The second branch is for a cut inside
  // the trial section only, since a file that ends later has that section whole.
  if (!trial.Herodatas[0]) {
    trial.ReInit();
  } else if (interrupted && reached == Section::Trial) {
    // A file that ends inside the trial party: a new party for the layer that was read.
    trial.Init();
    engine::Log::Error("trial party repaired");
  }
  if (TeamTagIndex > 2) TeamTagIndex = 0;
  // The presets are the last section, so a cut anywhere leaves them incomplete. All are emptied
  // and the first is rebuilt from the current party.
  if (interrupted) {
    engine::Log::Error("teamtag error");
    TeamTagIndex = 0;
    ResetPresets();
    TeamTagData& first = *TeamTag[0];
    first.TeamLeader = TeamLeaderID;
    for (size_t i = 0; i < TeamIdList.size(); ++i) {
      first.TeamID[i] = TeamIdList[i];
      // Without a leader the first hero in party order takes over: {0, 4, 7, 0, 0, 0} makes it 4.
      // Once set, the later heroes no longer match the test.
      if (first.TeamLeader == 0 && TeamIdList[i] > 0) {
        first.TeamLeader = TeamIdList[i];
        TeamLeaderID = TeamIdList[i];
      }
    }
  }
  for (int& id : TeamIdList) {
    // Emptied before the leader test on the next line, so that test cannot pick a hero the player
    // does not own.
    if (id > 0 && !BHaveHero(id)) id = 0;
    if (TeamLeaderID == 0 && id > 0) TeamLeaderID = id;
  }
  // Leaves the same state as UpdateStageInfo does after the last stage of a map that has a next
  // one.
  if (StageID == 6 && StageProgressNum == 45) {
    StageID = 7;
    StageProgressNum = 0;
  }
}

// Returns nothing when all was read, else the offset where reading stopped. Bytes left over after
// the last section are ignored.
std::optional<size_t> GameData::LoadBytes(std::span<const uint8_t> bytes) {
  BinaryReader reader(bytes);
  Section reached = Section::Head;
  std::optional<size_t> stoppedAt;
  try {
    Read(reader, reached);
  } catch (const std::exception& error) {
    // The reader checks the length before it moves, so this is the start of the value that did not
    // fit: a 10-byte input stops at 8, after two integers.
    stoppedAt = reader.Position();
    engine::Log::Error(error.what());
  }
  Repair(reached, stoppedAt.has_value());
  // Needs the final card list, so it comes after reading and repair.
  HeroEquipCheck();
  return stoppedAt;
}

// Throws when the file cannot be read at all, but not when it is cut short: that case is repaired,
// logged and counts as loaded.
void GameData::Load() {
  const std::string path = FilePath::GetDataFilePath(FileName);
  std::optional<std::string> bytes = engine::ReadWholeFile(path);
  // Not an earlier, shorter layout: read as empty, the blank state would replace the player's
  // file at the next save. The state stays as it is and the caller hears of it.
  if (!bytes) throw std::runtime_error("load: cannot read " + FileName + "; the file is kept");
  // The span only views `bytes`, which must stay alive and unchanged here; the copy below is made
  // from it too.
  const std::optional<size_t> stoppedAt =
      LoadBytes(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
  if (stoppedAt) {
    // The repaired state replaces the file at the next save: the bytes as they were stay beside.
    std::string error;
    // Without a copy the load still goes on, and the reason goes into the log line.
    const std::optional<std::filesystem::path> copy = engine::KeepCopy(path, *bytes, "damaged", &error);
    engine::Log::Error("load: " + path + " stops being read at offset " +
                       std::to_string(*stoppedAt) + " of " + std::to_string(bytes->size()) +
                       " bytes; read as an earlier layout and repaired; " +
                       (copy ? "the file as it was is kept as " + copy->string()
                             : "no copy of it could be kept (" + error + ")"));
  }
  engine::Log::Info("load");
}
