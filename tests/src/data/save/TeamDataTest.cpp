/*
 * Checks the team slot files byte by byte: hand-built files are loaded into the team and map
 * singletons, and one is saved again for comparison. A slot file holds the masked gold, the hero
 * count, the hero records and then the map state, and loading follows that order. TeamIndex picks
 * the file, so a case that uses a slot other than 1 sets it before Load.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ByteBuilder.h"
#include "SaveTestSupport.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/save/BinaryStream.h"
#include "data/save/MapData.h"
#include "data/save/TeamData.h"
#include "core/GameEventMgr.h"
#include "engine/core/AtomicFile.h"

namespace savetest {
namespace {

using TeamDataTest = SaveTest;

std::string Slot(int n) { return FilePath::GetDataFilePath("teamdata" + std::to_string(n)); }

TEST_F(TeamDataTest, ASlotFileReadsBack) {
  ByteBuilder b;
  // Gold is stored as an offset and the amount less that offset: 300 and 900 read back as 1200.
  // The last number is the hero count.
  b.ints({300, 1200 - 300, 2});
  b.ints({3, 2, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5}).ints({4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  b.ints({3, 17, 1, 2, 3, 4, 5, 6, 7, 8});
  // 12 bytes of header, two heroes of 48 bytes and ten map ints: 12 + 96 + 40 = 148.
  ASSERT_EQ(b.str().size(), 148u);
  ASSERT_TRUE(engine::WriteFileAtomically(Slot(2), b.str()));
  TeamData& team = TeamData::Instance();
  team.TeamIndex = 2;
  team.Load();
  EXPECT_EQ(team.GetGold(), 1200);
  ASSERT_EQ(team.HeroDataList.size(), 2u);
  EXPECT_EQ(team.GetHeroDataByID(3)->TrainData[4], 5);
  EXPECT_EQ(team.GetHeroData(4)->Level, 1);
  EXPECT_FALSE(team.GetHeroDataByID(5));
  EXPECT_EQ(MapData::Instance().mapID, 3);
  EXPECT_EQ(MapData::Instance().mapConfigID, 17);
  EXPECT_EQ(MapData::Instance().mapProgress, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));

  // Written again, the same bytes.
  team.Save();
  // This also requires the save to keep the loaded offset, as a newly drawn one would change the
  // first two ints.
  EXPECT_EQ(engine::ReadWholeFile(Slot(2)).value(), b.str());
}

TEST_F(TeamDataTest, AnEmptyTeamStillReadsTheMap) {
  ASSERT_TRUE(engine::WriteFileAtomically(Slot(1), ByteBuilder().ints({0, 5, 0, 9, 1}).zeros(8).str()));
  TeamData::Instance().Load();
  EXPECT_TRUE(TeamData::Instance().HeroDataList.empty());
  EXPECT_EQ(MapData::Instance().mapID, 9);
}

TEST_F(TeamDataTest, AShortSlotFileRaisesTheEndOfFileError) {
  // The count promises a million heroes, but only two ints follow. The gold comes before the
  // count, so it is already in place when reading fails.
  ASSERT_TRUE(engine::WriteFileAtomically(Slot(1), ByteBuilder().ints({0, 5, 1000000, 1, 1}).str()));
  EXPECT_THROW(TeamData::Instance().Load(), EndOfStreamError);
  EXPECT_EQ(TeamData::Instance().GetGold(), 5);
  EXPECT_TRUE(TeamData::Instance().HeroDataList.empty());
  TeamData::Instance().TeamIndex = 4;
  EXPECT_THROW(TeamData::Instance().Load(), std::runtime_error);  // no file
}

TEST_F(TeamDataTest, DeletingOneSlotLeavesTheOthers) {
  for (int n = 1; n <= 4; ++n) ASSERT_TRUE(engine::WriteFileAtomically(Slot(n), "x"));
  FileUtils::DeleteFile(Slot(2));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(FileUtils::FileExists(Slot(n)), n != 2) << n;
}

TEST_F(TeamDataTest, ANewTeamAndItsGold) {
  TeamData& team = TeamData::Instance();
  team.init({1, 2, 3});
  EXPECT_EQ(team.HeroDataList.size(), 3u);
  EXPECT_EQ(team.GetGold(), 0);
  EXPECT_EQ(MapData::Instance().mapConfigID, 1);
  int raised = 0;
  int owner = 0;
  GameEventMgr::Instance().RegisterEvent(1100, HandlerEvent::Keyed(&owner, "t", [&raised](const std::any&) { ++raised; }));
  team.AddGold(50);
  // Spending 80 out of 50 stops at 0 and still raises the event, which makes two in all.
  team.UseGold(80);
  EXPECT_EQ(team.GetGold(), 0);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(team.GetTeamNum(), 0);
}

}  // namespace
}  // namespace savetest
