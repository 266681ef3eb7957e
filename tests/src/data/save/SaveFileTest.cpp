/*
 * Takes the whole game state through the save file and back, and checks what loading does with
 * files that are short, damaged, missing or out of range. Played builds a state with progress in
 * it, Dump turns a state into text, and Reload loads the file into fresh singletons, so a round
 * trip is a comparison of two dumps. Older layouts are assembled by hand in steps, each builder
 * adding sections to the one before. Loading runs past the end of such a file, keeps what it has
 * read and repairs the rest, and the next save must then be complete.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "ByteBuilder.h"
#include "SaveTestSupport.h"
#include "core/resources/FilePath.h"
#include "data/save/ShiLianData.h"
#include "engine/core/AtomicFile.h"

namespace savetest {
namespace {

class SaveFileTest : public SaveTest {
 protected:
  std::string Path() const { return FilePath::GetDataFilePath(GameData::FileName); }
  // A file that cannot be read gives an empty string here, the same as an empty file; tests that
  // care about the difference check that the file exists.
  std::string FileBytes() const { return engine::ReadWholeFile(Path()).value_or(""); }
  // A failed ASSERT ends only this helper, not the test that called it.
  void WriteFile(const std::string& bytes) { ASSERT_TRUE(engine::WriteFileAtomically(Path(), bytes)); }

  // A new game with some progress in every section.
  void Played() {
    GameData& game = data();
    game.Init();
    game.AddDiamond(900);
    game.AddGold(12345);
    game.AddBone(6);
    game.AddHero(3);
    game.AddHero(4);
    game.AddItem(5, 2);
    game.AddItem(9, 1);
    // Slots hold card UIDs, not card IDs. UID 4 has to belong to an owned card, since loading sets
    // slots that name a missing card to 0 and the round trip would then differ.
    game.GetHeroData(3)->EquipCardUID = {4, 0, 0, 0, 0};
    game.GetHeroData(3)->TrainData = {1, 2, 3, 4, 5};
    game.GetHeroData(3)->Level = 3;
    game.ChengjiuData[5] = 3;
    game.ChengjiuStar[5] = 1;
    game.TeachIndex = 200;
    game.TeamIdList = {3, 1, 4, 0, 0, 0};
    game.TeamEquipCardUIDs = {5, 0, 0, 0, 0};
    game.TeamLeaderID = 4;
    game.bBuyHero = true;
    game.StageID = 4;
    game.StageProgressNum = 7;
    game.timeStap = {0, 99000, 98000, 0, 0};
    game.GiftTime = 99500;
    game.JingjiChangNum = 33;
    game.goldboxOpenTimes = 1;
    game.Hero8MovieNum = 2;
    game.BossList[0]->KillBoss();
    // Set after KillBoss, which refills the hit points. 4000 lies below the boss's maximum, so the
    // cap applied on loading leaves it alone.
    game.BossList[0]->HP = 4000;
    game.KillBossCheckOpen(0);
    game.DelBossTimes();
    game.ShilaimuOpenIndex = 2;
    game.ShilaimuTimes = 4;
    game.ShilaimuTimesAddTime = 99999;
    game.ShilaimuDataList[1]->KillBoss();
    game.TeamTagIndex = 2;
    game.TeamTag[2]->TeamID = {3, 4, 0, 0, 0, 1};
    game.TeamTag[2]->TeamLeader = 3;
  }

  // Everything the save holds, as text, to compare two states field for field.
  static std::string Dump(const GameData& g) {
    // One name=value line per number, so a failed comparison shows the field that differs. A new
    // saved field needs a line here, or the round trip tests will not notice its loss. The names
    // layer= and tagindex= also serve as markers for cutting out the trial section.
    std::string out;
    auto add = [&out](const std::string& name, long long v) { out += name + "=" + std::to_string(v) + "\n"; };
    add("diamond", g.GetDiamond());
    add("gold", g.GetGold());
    add("bone", g.GetBone());
    // The masking offset is part of the comparison: equal currencies under another offset would
    // still count as a difference.
    add("base", SavedOffset(g));
    add("uid", g.cardUIDIndex);
    for (const auto& h : g.HeroDataList) {
      add("hero", h->ID);
      add(" level", h->Level);
      for (int v : h->EquipCardUID) add(" slot", v);
      for (int v : h->TrainData) add(" train", v);
    }
    for (const auto& c : g.CardList) {
      add("card", c->ID);
      add(" num", c->GetNum());
      add(" uid", c->UID);
      add(" level", c->Level);
      add(" equip", c->bEquip);
    }
    for (size_t i = 0; i < 10; ++i) {
      add("cj", g.ChengjiuData[i]);
      add("star", g.ChengjiuStar[i]);
    }
    add("teach", g.TeachIndex);
    for (int v : g.TeamIdList) add("team", v);
    for (int v : g.TeamEquipCardUIDs) add("teamcard", v);
    add("leader", g.TeamLeaderID);
    add("first", g.bBuyfirst);
    add("buyhero", g.bBuyHero);
    add("stage", g.StageID);
    add("progress", g.StageProgressNum);
    for (int v : g.timeStap) add("stamp", v);
    add("gift", g.GiftTime);
    add("arena", g.JingjiChangNum);
    add("goldbox", g.goldboxOpenTimes);
    add("hero8", g.Hero8MovieNum);
    for (const auto* list : {&g.BossList, &g.ShilaimuDataList}) {
      for (const auto& b : *list) {
        for (long long v : {b->ID, b->Level, b->Index, b->killNum, b->killTime, b->HP}) add("boss", v);
      }
    }
    for (int v : g.OpenBossIDList) add("open", v);
    add("bosstimes", g.BossTimes);
    add("bossadd", g.BossTimesAddTime);
    add("slimeopen", g.ShilaimuOpenIndex);
    add("slimetimes", g.ShilaimuTimes);
    add("slimeadd", g.ShilaimuTimesAddTime);
    const ShiLianData& t = ShiLianData::Instance();
    add("layer", t.Layer);
    add("tleader", t.TeamLaderId);
    for (const auto& c : t.EquipsList) {
      for (long long v : {c->ID, c->GetNum(), c->UID, c->Level}) add("tcard", v);
    }
    for (const auto& h : t.Herodatas) {
      // An empty place in the trial party is dumped as -1 so that it shows up as a difference
      // instead of being dereferenced.
      add("thero", h ? h->ID : -1);
      if (!h) continue;
      add(" level", h->Level);
      add(" shilian", h->bshilian);
      for (int v : h->EquipCardUID) add(" slot", v);
      for (int v : h->TrainData) add(" train", v);
    }
    add("tagindex", g.TeamTagIndex);
    for (const auto& p : g.TeamTag) {
      for (int v : p->TeamID) add("tag", v);
      add("tagleader", p->TeamLeader);
    }
    return out;
  }

  // Reads the file into a fresh game state (as a new process would).
  void Reload() {
    // The records go in before Load because heroes and cards look up their configuration while
    // they are being read.
    ResetSingletonsForTesting();
    PutRecords();
    data().Load();
  }
};

TEST_F(SaveFileTest, ANewGameSavedIsItsSizeAndReadsBack) {
  data().Init();
  ASSERT_TRUE(data().Save());
  EXPECT_TRUE(bed.log().Contains("save"));
  const size_t trialCards = ShiLianData::Instance().EquipsList.size();
  EXPECT_GT(trialCards, 0u);
  // 992 bytes cover a new game with one hero (48), three cards (51), six bosses (144), one
  // unlocked boss id (4), five slimes (120), six trial heroes (288) and three presets (84), plus
  // the single fields and counts. Only the trial cards are added separately, at 17 bytes each.
  EXPECT_EQ(FileBytes().size(), 992 + 17 * trialCards);
  EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));
  const std::string before = Dump(data());
  Reload();
  EXPECT_EQ(Dump(data()), before);
  EXPECT_TRUE(bed.log().Contains("load"));
  EXPECT_FALSE(bed.log().Contains("teamtag error"));
}

TEST_F(SaveFileTest, APlayedGameReadsBackFieldForField) {
  Played();
  ASSERT_TRUE(data().Save());
  const std::string before = Dump(data());
  const std::string bytes = FileBytes();
  Reload();
  EXPECT_EQ(Dump(data()), before);
  // Dump cannot show a difference in bytes it has no line for, such as the reserved ones;
  // comparing the second save with the first does.
  EXPECT_EQ(data().SaveBytes(), bytes);  // and writes the same bytes again
}

TEST_F(SaveFileTest, MaskedCurrenciesRoundTripThroughTheFileAtExtremeOffsets) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // The stored number is the value minus the offset and has to wrap. With the lowest int as
  // offset, the largest int is stored as -1, and adding the offset back wraps round to the largest
  // int again.
  for (int offset : {kMin, -1, 0, 1, kMax}) {
    SCOPED_TRACE(offset);
    ResetSingletonsForTesting();
    PutRecords();
    data().Init();
    // The currencies start from zero under the chosen offset, so adding the largest int does not
    // overflow the real amount.
    ZeroCurrenciesUnder(offset);
    data().AddDiamond(kMax);
    data().AddGold(1);
    ASSERT_TRUE(data().Save());
    Reload();
    EXPECT_EQ(SavedOffset(data()), offset);
    EXPECT_EQ(data().GetDiamond(), kMax);
    EXPECT_EQ(data().GetGold(), 1);
    EXPECT_EQ(data().GetBone(), 0);
  }
}

TEST_F(SaveFileTest, TheHeadOfTheFileIsTheOffsetThenTheMaskedCurrencies) {
  Played();
  const std::string bytes = data().SaveBytes();
  const GameData& g = data();
  const int offset = SavedOffset(g);
  // Five ints make the 20 bytes. The offset comes first because the three amounts after it mean
  // nothing without it; the card UID counter that follows is not masked.
  EXPECT_EQ(bytes.substr(0, 20), ByteBuilder().ints({offset, MaskedInt(900, offset).Stored(), MaskedInt(12345, offset).Stored(),
                                                     MaskedInt(6, offset).Stored(), g.cardUIDIndex}).str());
}

TEST_F(SaveFileTest, FewerCardsGiveAShorterFile) {
  Played();
  ASSERT_TRUE(data().Save());
  const size_t longer = FileBytes().size();
  // Asking for 99 takes more than the two owned, so the card's whole record goes and the file
  // loses 17 bytes. No tail of the longer file may stay behind.
  data().RemoveItemByUID(4, 99);
  ASSERT_TRUE(data().Save());
  EXPECT_EQ(FileBytes().size(), longer - 17);
  EXPECT_EQ(FileBytes(), data().SaveBytes());
}

// The sections 1 to 20 of a hand-made file: 2 heroes, 2 cards, party {0, 5, 0, 2, 0, 9}, leader 0.
ByteBuilder EarlyFile() {
  ByteBuilder b;
  // Offset 1000 with a stored 50 - 1000 = -950 reads as 50 diamonds; gold and bone come out as 60
  // and 70. The last number is the card UID counter.
  b.ints({1000, 50 - 1000, 60 - 1000, 70 - 1000, 8});
  // Hero 2 wears card UID 7, which is in the list below, and UID 99, which is not, so one slot
  // must survive and the other be cleared.
  b.i32(2).ints({2, 1, 7, 99, 0, 0, 0, 0, 0, 0, 0, 0}).ints({5, 2, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1});
  b.i32(2).ints({1000, 3 - CardData::random, 1, 1}).b(false).ints({7, 1 - CardData::random, 7, 2}).b(true);
  for (int i = 0; i < 10; ++i) b.ints({i, 0});
  b.i32(200);
  b.ints({0, 5, 0, 2, 0, 9});
  b.ints({7, 0, 0, 0, 0});
  b.i32(0);
  b.b(true).b(false);
  // Stage 6 with progress 45 is the pair that loading moves on to stage 7 with progress 0.
  b.ints({6, 45});
  b.ints({0, 1, 2, 3, 4});
  b.ints({5, 6, 1, 2});
  b.byte(1).byte(2).byte(3);  // reserved bytes are ignored whatever they hold
  return b;
}

TEST_F(SaveFileTest, AFileOfTheEarliestLayoutLoadsWithEveryRepairInOrder) {
  WriteFile(EarlyFile().str());
  data().Load();
  GameData& g = data();
  // Reading past the end is the expected way out for this layout: it is logged, and the repairs
  // carry on from what was read.
  EXPECT_TRUE(bed.log().Contains("Unable to read beyond the end of the stream."));
  EXPECT_TRUE(bed.log().Contains("teamtag error"));
  EXPECT_EQ(g.GetDiamond(), 50);
  EXPECT_EQ(g.GetGold(), 60);
  EXPECT_EQ(g.HeroDataList.size(), 2u);
  EXPECT_EQ(g.GetHeroData(2)->EquipCardUID[0], 7);
  EXPECT_EQ(g.GetHeroData(2)->EquipCardUID[1], 0);  // card 99 is missing
  EXPECT_EQ(g.GetItemNum(1000), 3);
  EXPECT_TRUE(g.GetItemData(7)->bEquip);
  // Repair 1 and 2: fresh bosses and slimes; the slime counters keep their construction values.
  ASSERT_EQ(g.BossList.size(), 6u);
  EXPECT_EQ(g.BossTimes, 6);
  EXPECT_EQ(g.OpenBossIDList, std::vector<int>{1101});
  ASSERT_EQ(g.ShilaimuDataList.size(), 5u);
  EXPECT_EQ(g.ShilaimuTimes, 0);
  // Repair 3: a new trial tower.
  EXPECT_EQ(ShiLianData::Instance().Layer, 1);
  EXPECT_TRUE(ShiLianData::Instance().Herodatas[0]);
  // Repair 5 before 6: preset 0 from the slots as read, its leader the first id above 0.
  EXPECT_EQ(g.TeamTagIndex, 0);
  EXPECT_EQ(g.TeamTag[0]->TeamID, (std::array<int, 6>{0, 5, 0, 2, 0, 9}));
  EXPECT_EQ(g.TeamTag[0]->TeamLeader, 5);
  EXPECT_EQ(g.TeamTag[1]->TeamLeader, 0);
  // Repair 6: heroes not owned leave the party.
  EXPECT_EQ(g.TeamIdList, (std::array<int, 6>{0, 5, 0, 2, 0, 0}));
  EXPECT_EQ(g.TeamLeaderID, 5);
  // Repair 7.
  EXPECT_EQ(g.StageID, 7);
  EXPECT_EQ(g.StageProgressNum, 0);
  EXPECT_EQ(g.timeStap[4], 4);
  EXPECT_EQ(g.Hero8MovieNum, 2);
  // The next save writes a whole file.
  ASSERT_TRUE(g.Save());
  // Against a new game there is one hero more (+48) and one card fewer (-17).
  EXPECT_EQ(FileBytes().size(), 992 + 48 - 17 + 17 * ShiLianData::Instance().EquipsList.size());
}

// The earliest layout followed by the boss sections (21 to 23): two bosses, boss 1102 unlocked.
ByteBuilder WithBosses() {
  ByteBuilder b = EarlyFile();
  // Six ints per boss: id, level, index, kills, kill time, hit points. The second boss's hit
  // points are far above its maximum, to be capped on loading.
  b.i32(2).ints({1101, 10, 0, 1, 900, 3000}).ints({1102, 20, 1, 0, 0, 99999999});
  b.i32(2).ints({1101, 1102});
  // The time stamp is written before the number of tries, so 950 is BossTimesAddTime and 3 is
  // BossTimes.
  b.ints({950, 3});
  return b;
}

// ... and the slime sections (24 and 25).
ByteBuilder WithSlimes() {
  ByteBuilder b = WithBosses();
  // Open index, tries and time stamp, then five slimes with no count in front, unlike the bosses.
  // A reader therefore expects five records here.
  b.ints({1, 2, 970});
  for (int i = 0; i < 5; ++i) b.ints({600 + i, 10 * (i + 1), i, i, 0, 100});
  return b;
}

TEST_F(SaveFileTest, FilesOfLaterEarlyLayoutsKeepWhatTheyHold) {
  WriteFile(WithBosses().str());
  data().Load();
  GameData& g = data();
  ASSERT_EQ(g.BossList.size(), 2u);  // not rebuilt: the list has records
  EXPECT_EQ(g.BossList[0]->HP, 3000);
  EXPECT_EQ(g.BossList[1]->HP, g.BossList[1]->GetBossMaxHP());  // capped
  EXPECT_EQ(g.OpenBossIDList, (std::vector<int>{1101, 1102}));
  EXPECT_EQ(g.BossTimesAddTime, 950);
  EXPECT_EQ(g.BossTimes, 3);
  ASSERT_EQ(g.ShilaimuDataList.size(), 5u);  // rebuilt
  // The file stops before the slimes, so a rebuilt slime starts with no kills.
  EXPECT_EQ(g.ShilaimuDataList[2]->killNum, 0);
  EXPECT_EQ(ShiLianData::Instance().Layer, 1);
  EXPECT_TRUE(bed.log().Contains("teamtag error"));

  ResetSingletonsForTesting();
  PutRecords();
  WriteFile(WithSlimes().str());
  data().Load();
  EXPECT_EQ(data().ShilaimuOpenIndex, 1);
  EXPECT_EQ(data().ShilaimuTimes, 2);
  EXPECT_EQ(data().ShilaimuTimesAddTime, 970);
  ASSERT_EQ(data().ShilaimuDataList.size(), 5u);
  // Three kills and 100 hit points are the numbers WithSlimes wrote for index 3, which shows the
  // slimes were read and not rebuilt.
  EXPECT_EQ(data().ShilaimuDataList[3]->killNum, 3);
  EXPECT_EQ(data().ShilaimuDataList[3]->HP, 100);
  EXPECT_EQ(ShiLianData::Instance().Layer, 1);  // a new trial tower
  EXPECT_TRUE(ShiLianData::Instance().Herodatas[5]);
  EXPECT_EQ(data().TeamTag[0]->TeamLeader, 5);
}

TEST_F(SaveFileTest, AFileEndingAfterTheTrialRebuildsOnlyThePresets) {
  Played();
  const std::string full = data().SaveBytes();
  // The presets are the last section: an index of 4 bytes and three records of 28, 88 bytes in
  // all.
  const std::string withoutPresets = full.substr(0, full.size() - 4 - 3 * 28);
  const std::string trialBefore = Dump(data()).substr(Dump(data()).find("layer="));
  WriteFile(withoutPresets);
  Reload();
  EXPECT_TRUE(bed.log().Contains("teamtag error"));
  const std::string after = Dump(data());
  // Only the text from layer= up to tagindex= is compared, because the presets after it are
  // expected to change.
  EXPECT_EQ(after.substr(after.find("layer="), after.find("tagindex=") - after.find("layer=")),
            trialBefore.substr(0, trialBefore.find("tagindex=")));
  EXPECT_EQ(data().TeamTag[0]->TeamID, (std::array<int, 6>{3, 1, 4, 0, 0, 0}));
  // The party already has leader 4, so the rebuilt preset takes him and not hero 3, the first in
  // the slots. The first id above 0 is used when the leader is 0, as in EarlyFile.
  EXPECT_EQ(data().TeamTag[0]->TeamLeader, 4);
  EXPECT_EQ(data().BossList[0]->HP, 4000);
}

TEST_F(SaveFileTest, ACountThatIsNegativeReadsNothing) {
  ByteBuilder b;
  // A negative count stands for an empty list and consumes nothing more: the -5 for heroes is
  // followed at once by the -1 for cards.
  b.ints({0, 0, 0, 0, 1}).i32(-5).i32(-1);
  WriteFile(b.str());
  data().Load();
  EXPECT_TRUE(data().HeroDataList.empty());
  EXPECT_TRUE(data().CardList.empty());
  EXPECT_TRUE(bed.log().Contains("teamtag error"));
}

TEST_F(SaveFileTest, AHugeCountEndsAtTheEndOfTheFile) {
  ByteBuilder b;
  // The count promises 2147483647 heroes but one record follows. The loop has to end with the
  // data, and memory must not be set aside by the count.
  b.ints({0, 0, 0, 0, 1}).i32(std::numeric_limits<int>::max()).ints({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  WriteFile(b.str());
  data().Load();
  ASSERT_EQ(data().HeroDataList.size(), 1u);
  EXPECT_EQ(data().TeamLeaderID, 1);
}

TEST_F(SaveFileTest, RepairsOfSingleFields) {
  struct Row {
    const char* name;
    int tagIndex, stage, progress;
    int tagAfter, stageAfter, progressAfter;
  };
  // An index above the last preset goes back to 0, while -1 is kept as it is. Progress 45 moves
  // stage 6 on to 7, but 44 on stage 6 and 45 on stage 3 stay.
  const std::vector<Row> rows = {{"index 7", 7, 6, 44, 0, 6, 44},
                                 {"index -1", -1, 6, 45, -1, 7, 0},
                                 {"index 2", 2, 3, 45, 2, 3, 45}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Played();
    data().TeamTagIndex = row.tagIndex;
    data().StageID = row.stage;
    data().StageProgressNum = row.progress;
    data().BossList[1]->HP = 2000000000;
    data().TeamIdList = {0, 9, 3, 0, 0, 0};  // hero 9 is not owned
    data().TeamLeaderID = 0;
    data().GetHeroData(3)->EquipCardUID = {4, 555, 0, 0, 0};
    ASSERT_TRUE(data().Save());
    Reload();
    EXPECT_EQ(data().TeamTagIndex, row.tagAfter);
    EXPECT_EQ(data().StageID, row.stageAfter);
    EXPECT_EQ(data().StageProgressNum, row.progressAfter);
    EXPECT_EQ(data().BossList[1]->HP, data().BossList[1]->GetBossMaxHP());
    // The missing hero leaves a gap; the others do not move up. With leader 0 the first remaining
    // id, 3, takes the lead.
    EXPECT_EQ(data().TeamIdList, (std::array<int, 6>{0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(data().TeamLeaderID, 3);
    EXPECT_EQ(data().GetHeroData(3)->EquipCardUID, (std::array<int, 5>{4, 0, 0, 0, 0}));
    // These repairs belong to complete files too: reading never ran out of data, so the presets
    // were not rebuilt.
    EXPECT_FALSE(bed.log().Contains("teamtag error"));
  }
}

TEST_F(SaveFileTest, AFileCutAtEveryOffsetLoadsAndTheNextSaveIsWhole) {
  Played();
  const std::string full = data().SaveBytes();
  for (size_t cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE(cut);
    ResetSingletonsForTesting();
    PutRecords();
    // LoadBytes works on memory, so trying each length needs no file. The temporary string behind
    // the span lives until the call returns.
    data().LoadBytes(AsSpan(full.substr(0, cut)));
    const GameData& g = data();
    // A cut inside the boss list keeps the bosses already read, so fewer than six are allowed
    // here, but never none.
    ASSERT_GE(g.BossList.size(), 1u);
    ASSERT_EQ(g.ShilaimuDataList.size(), 5u);
    for (const auto& hero : ShiLianData::Instance().Herodatas) ASSERT_TRUE(hero);
    for (const auto& preset : g.TeamTag) ASSERT_TRUE(preset);
    ASSERT_LE(g.TeamTagIndex, 2);
    const std::string again = g.SaveBytes();
    // The new game's 992 bytes, corrected for lists of other lengths. With no hero read, size() -
    // 1 wraps round, but unsigned arithmetic wraps back in the sum, which then comes out 48 bytes
    // lower as it should.
    const size_t expected = 992 + 48 * (g.HeroDataList.size() - 1) + 17 * g.CardList.size() - 17 * 3 +
                            24 * (g.BossList.size() - 6) + 4 * (g.OpenBossIDList.size() - 1) +
                            17 * ShiLianData::Instance().EquipsList.size();
    ASSERT_EQ(again.size(), expected);
  }
}

TEST_F(SaveFileTest, AFileEndingInsideTheSlimesOrTheTrialPartyIsRepaired) {
  Played();
  const std::string full = data().SaveBytes();
  const size_t trialCards = ShiLianData::Instance().EquipsList.size();
  const size_t trialEnd = full.size() - 4 - 3 * 28;
  // Counted back from the end of the trial: six heroes, the cards, 12 bytes for layer, leader and
  // card count, then five slimes. A change in one of these sections moves this offset.
  const size_t slimeStart = trialEnd - 6 * 48 - 17 * trialCards - 12 - 5 * 24;
  const int layer = 1;

  // Two whole slimes and five bytes of the third are left, so the broken record must be replaced
  // along with the two that are absent.
  data().LoadBytes(AsSpan(full.substr(0, slimeStart + 2 * 24 + 5)));
  EXPECT_TRUE(bed.log().Contains("slime levels repaired"));
  ASSERT_EQ(data().ShilaimuDataList.size(), 5u);
  EXPECT_EQ(data().ShilaimuDataList[1]->killNum, 1);  // read
  EXPECT_EQ(data().ShilaimuDataList[4]->ID, 604);     // rebuilt
  EXPECT_EQ(data().ShilaimuDataList[4]->Index, 4);

  ResetSingletonsForTesting();
  PutRecords();
  // Set to 0 first so that the 1 expected below cannot be a value left over from construction.
  ShiLianData::Instance().Layer = 0;
  data().LoadBytes(AsSpan(full.substr(0, trialEnd - 48 * 2)));
  EXPECT_TRUE(bed.log().Contains("trial party repaired"));
  EXPECT_EQ(ShiLianData::Instance().Layer, layer);
  for (const auto& hero : ShiLianData::Instance().Herodatas) {
    ASSERT_TRUE(hero);
    // The 48-byte hero record has no place for this flag, so it must be set on the heroes read as
    // well as on those rebuilt.
    EXPECT_TRUE(hero->bshilian);
    EXPECT_GT(hero->ID, 0);
  }
}

TEST_F(SaveFileTest, AFileReadOnlyInPartIsKeptAsItWasBeforeTheRepairIsSavedOverIt) {
  Played();
  const std::string full = data().SaveBytes();
  const std::string cut = full.substr(0, 333);
  WriteFile(cut);
  bed.log().Clear();
  // The copy is made during this load, not at the next save: by then the repaired state would
  // already replace the only evidence of the damage.
  data().Load();
  const std::string copy = Path() + ".damaged-1";
  EXPECT_TRUE(bed.log().Contains("load: " + Path() + " stops being read at offset "));
  EXPECT_TRUE(bed.log().Contains(" of 333 bytes; read as an earlier layout and repaired; "
                                 "the file as it was is kept as " + copy));
  EXPECT_TRUE(bed.log().Contains("load"));
  ASSERT_TRUE(data().Save());
  EXPECT_EQ(engine::ReadWholeFile(copy).value_or(""), cut);
  EXPECT_NE(FileBytes(), cut);
  // The whole file it saved reads without a copy; loading the same damage again makes none.
  data().Load();
  EXPECT_FALSE(std::filesystem::exists(Path() + ".damaged-2"));
  // Copies are told apart by content: these bytes equal those in .damaged-1, so no second copy
  // appears, however often the same file is loaded.
  WriteFile(cut);
  data().Load();
  EXPECT_FALSE(std::filesystem::exists(Path() + ".damaged-2"));
  // Other damage gets a copy of its own; the first is never replaced.
  WriteFile(full.substr(0, 77));
  data().Load();
  EXPECT_EQ(engine::ReadWholeFile(Path() + ".damaged-2").value_or(""), full.substr(0, 77));
  EXPECT_EQ(engine::ReadWholeFile(copy).value_or(""), cut);
}

TEST_F(SaveFileTest, ALargeSaveLoadsInTimeProportionalToItsSize) {
  // About 3.6 MB: 40,000 heroes whose every slot names a card, and 100,000 cards. Checking each
  // slot against the whole card list took minutes; the guard leaves wide room above a second.
  GameData& game = data();
  game.Init();
  for (int i = 0; i < 100000; ++i) {
    auto card = std::make_shared<CardData>(1 + i % 12);
    card->UID = 10 + i;
    game.CardList.push_back(card);
  }
  // Five slots for each of 40,000 heroes against 100,000 cards would be 20 billion comparisons if
  // the list were searched for each slot.
  for (int i = 0; i < 40000; ++i) {
    auto hero = std::make_shared<HeroData>(1 + i % 12);
    // UIDs from 200000 up belong to no card, the worst case for a search because it runs to the
    // end. Only slot 0, overwritten below, names a real card, going backwards from the last.
    for (int slot = 0; slot < 5; ++slot) hero->EquipCardUID[static_cast<size_t>(slot)] = 200000 + slot;
    hero->EquipCardUID[0] = 10 + 99999 - i;
    game.HeroDataList.push_back(hero);
  }
  ASSERT_TRUE(game.Save());
  ASSERT_GT(FileBytes().size(), 3000000u);
  const auto start = std::chrono::steady_clock::now();
  game.Load();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  // One hero from Init and 40,000 added. Load runs over the filled state without a reset, so this
  // also shows that it replaces the lists and does not append to them.
  ASSERT_EQ(game.HeroDataList.size(), 40001u);
  EXPECT_EQ(game.HeroDataList[1]->EquipCardUID, (std::array<int, 5>{10 + 99999, 0, 0, 0, 0}));
}

TEST_F(SaveFileTest, ASaveThatCannotBeWrittenKeepsThePreviousFile) {
  Played();
  ASSERT_TRUE(data().Save());
  const std::string previous = FileBytes();
  data().AddGold(1);
  // A directory with the temporary file's name keeps that file from being opened, which makes the
  // save fail before the real file is touched.
  std::filesystem::create_directories(Path() + ".tmp");  // the temporary file cannot be made
  bed.log().Clear();
  EXPECT_FALSE(data().Save());
  EXPECT_TRUE(bed.log().Contains("save failed, the previous file is kept"));
  // The texts are compared whole, because Contains looks for a part and would find "save" in the
  // failure message too.
  for (const engine::LogMessage& message : bed.log().Messages()) EXPECT_NE(message.text, "save");
  EXPECT_EQ(FileBytes(), previous);
  std::filesystem::remove_all(Path() + ".tmp");
  EXPECT_TRUE(data().Save());
  EXPECT_NE(FileBytes(), previous);
}

// A save that cannot be read is not an empty earlier version: the state is left alone and the
// caller hears of it, so that no later save replaces the player's file with a blank game.
TEST_F(SaveFileTest, AFileThatCannotBeReadRaisesAndLeavesTheState) {
  data().Init();
  data().AddGold(1234);
  std::filesystem::remove(Path());
  // The exception must come before the state is changed: the added gold, the one hero and the
  // three cards of the new game are still there afterwards.
  EXPECT_THROW(data().Load(), std::runtime_error);
  EXPECT_EQ(data().GetGold(), 1234);
  EXPECT_EQ(data().HeroDataList.size(), 1u);
  EXPECT_EQ(data().CardList.size(), 3u);
  EXPECT_FALSE(bed.log().Contains("teamtag error"));
  EXPECT_FALSE(std::filesystem::exists(Path()));
}

TEST_F(SaveFileTest, AnEmptyFileKeepsTheStateAndRepairs) {
  // Unlike a missing file, an empty one can be read. It counts as a layout that ends before its
  // first field, so loading goes through the repairs and does not throw.
  WriteFile("");
  data().Load();
  EXPECT_TRUE(bed.log().Contains("teamtag error"));
  EXPECT_EQ(data().TeamLeaderID, 0 + 1);
  EXPECT_EQ(data().BossList.size(), 6u);
}

}  // namespace
}  // namespace savetest
