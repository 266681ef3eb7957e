/*
 * Runs the trial party generator under chosen seeds and layer records and checks the heroes and
 * cards it leaves in the singleton. Cases that need other limits replace a config table first and
 * generate afterwards, since the generator works from the records then in the store. Results are
 * compared either as one flat string for the whole party or rule by rule. Later cases cover
 * refusals, which must leave the earlier party alone, and a round trip through the save bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include "SaveTestSupport.h"
#include "data/save/BinaryStream.h"
#include "data/save/ShiLianData.h"

namespace savetest {
namespace {

class ShiLianDataTest : public SaveTest {
 protected:
  // Looked up afresh on each call, so cases that reset the singletons midway carry on with the new
  // instance.
  ShiLianData& trial() { return ShiLianData::Instance(); }

  // Flattens the party so that two can be compared with one string test. A hero 4 at level 2
  // wearing card UID 1 and without training reads "4 L2 1 0 0 0 0 t0 t0 t0 t0 t0;". The slots show
  // UIDs, so UID numbering counts as a difference too. Each hero pointer is dereferenced, so call
  // it only with a full party.
  std::string Party() {
    std::string out = "leader " + std::to_string(trial().TeamLaderId) + ";";
    for (const auto& hero : trial().Herodatas) {
      out += std::to_string(hero->ID) + " L" + std::to_string(hero->Level);
      for (int uid : hero->EquipCardUID) out += " " + std::to_string(uid);
      for (int t : hero->TrainData) out += " t" + std::to_string(t);
      out += ";";
    }
    for (const auto& card : trial().EquipsList) out += "c" + std::to_string(card->ID) + "/" + std::to_string(card->Level);
    return out;
  }

  // Loads a table holding layer 1 alone. Passing the same minimum and maximum pins a draw:
  // PutLayer(0, 0, 2, 2) gives no card draws and a training factor of 2.
  void PutLayer(int equipMin, int equipMax, int trainMin, int trainMax, int starMin = 1, int starMax = 3) {
    ShiLianConfigTable layers;
    ShiLianConfig row;
    row.__set_Id(1);
    row.__set_Hero_level_min(2);
    row.__set_Hero_level_max(2);
    row.__set_Equip_num_min(equipMin);
    row.__set_Equip_num_max(equipMax);
    row.__set_Equip_level_min(1);
    row.__set_Equip_level_max(5);
    row.__set_Equip_star_min(starMin);
    row.__set_Equip_star_max(starMax);
    row.__set_Train_min(trainMin);
    row.__set_Train_max(trainMax);
    layers.Data.push_back(row);
    Put(ETXT_NAME::ShiLianConfig, layers);
  }
};

TEST_F(ShiLianDataTest, AFixedSeedGivesTheSameSixHeroesTwice) {
  BattleFuncion::SetRandomSeed(99);
  trial().ReInit();
  const std::string first = Party();
  ResetSingletonsForTesting();  // a new process: the card UIDs start again at 1
  // The reset emptied the stores as well, so the generator needs its records back before the
  // second run.
  PutRecords();
  BattleFuncion::SetRandomSeed(99);
  trial().ReInit();
  EXPECT_EQ(Party(), first);
  BattleFuncion::SetRandomSeed(100);
  trial().ReInit();
  EXPECT_NE(Party(), first);
}

TEST_F(ShiLianDataTest, GeneratedPartiesKeepTheRules) {
  for (int seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    BattleFuncion::SetRandomSeed(seed);
    // The layers take turns: seed 1 runs layer 2, seed 2 layer 3 and seed 3 layer 1.
    trial().Layer = 1 + seed % 3;
    trial().Init();
    std::set<int> ids;
    for (size_t p = 0; p < 6; ++p) {
      const auto& hero = trial().Herodatas[p];
      ASSERT_TRUE(hero);
      EXPECT_TRUE(hero->bshilian);
      ids.insert(hero->ID);
      const int profession = hero->heroConfig->Profession;
      // Comparing two truth values checks both halves: places 0 to 2 must hold profession 3 or 4,
      // and places 3 to 5 must not.
      EXPECT_EQ(p < 3, profession == 3 || profession == 4);
      std::set<int> cardIds;
      std::set<int> subtypes;
      for (size_t slot = 0; slot < 5; ++slot) {
        const int uid = hero->EquipCardUID[slot];
        if (uid == 0) continue;
        auto card = trial().GetCardData(uid);
        ASSERT_TRUE(card);
        const int type = card->Config->Type;
        EXPECT_EQ(type, slot < 3 ? 3 : 4);
        // insert reports false for a repeat, so one hero can't carry the same item twice. The set
        // is made anew per hero, so two heroes may share an item.
        EXPECT_TRUE(cardIds.insert(card->ID).second);
        // These three ids are in the item table with types that fit a slot, so only a rule in the
        // generator can keep them out.
        EXPECT_NE(card->ID, 76);
        EXPECT_NE(card->ID, 82);
        EXPECT_NE(card->ID, 87);
        if (type == 3) {
          // One equipment card per subtype. With the barred ids gone, the records have subtypes 1
          // and 2 only, so at most two of the three equipment slots fill up.
          EXPECT_TRUE(subtypes.insert(card->Config->Subtype).second);
          EXPECT_GE(card->Level, 1);
          EXPECT_LE(card->Level, 3);
        }
      }
      if (hero->EquipCardUID[3] > 0) {
        // A slot card in slot 3 needs a weapon in slot 0 or 1. Empty slots hold 0 and UIDs start
        // at 1, so a sum above 0 means that at least one is filled.
        EXPECT_GT(hero->EquipCardUID[0] + hero->EquipCardUID[1], 0);
      }
    }
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_TRUE(ids.count(trial().TeamLaderId) == 1);
  }
}

TEST_F(ShiLianDataTest, TrainingByTheDrawnFactor) {
  // Each count is a base of 90, 30, 6, 3 or 2 times the factor, so factor 2 gives 180, 60, 12, 6
  // and 4. A negative factor gives no training instead of negative counts.
  const std::vector<std::pair<int, std::array<int, 5>>> rows = {
      {0, {0, 0, 0, 0, 0}}, {1, {90, 30, 6, 3, 2}}, {2, {180, 60, 12, 6, 4}}, {-3, {0, 0, 0, 0, 0}}};
  for (const auto& [factor, counts] : rows) {
    PutLayer(0, 0, factor, factor);
    trial().ReInit();
    for (const auto& hero : trial().Herodatas) EXPECT_EQ(hero->TrainData, counts) << factor;
    EXPECT_TRUE(trial().EquipsList.empty());
  }
}

TEST_F(ShiLianDataTest, OneDrawIsAnyEquipmentCardAndNeverASlotCard) {
  PutLayer(1, 1, 0, 0, 1, 1);
  // Gathered over all seeds: a lone draw has to turn up both weapon subtypes, unlike the two-draw
  // case, where slot 0 is held to subtype 1.
  std::set<int> subtypes;
  for (int seed = 1; seed <= 60; ++seed) {
    BattleFuncion::SetRandomSeed(seed);
    trial().ReInit();
    for (const auto& hero : trial().Herodatas) {
      EXPECT_EQ(hero->EquipCardUID[3], 0);
      if (hero->EquipCardUID[0] > 0) subtypes.insert(trial().GetCardData(hero->EquipCardUID[0])->Config->Subtype);
    }
  }
  EXPECT_EQ(subtypes, (std::set<int>{1, 2}));
}

TEST_F(ShiLianDataTest, WithTwoDrawsTheFirstEquipmentCardIsAFirstWeapon) {
  PutLayer(2, 2, 0, 0, 1, 2);
  for (int seed = 1; seed <= 60; ++seed) {
    BattleFuncion::SetRandomSeed(seed);
    trial().ReInit();
    for (const auto& hero : trial().Herodatas) {
      if (hero->EquipCardUID[0] > 0) {
        EXPECT_EQ(trial().GetCardData(hero->EquipCardUID[0])->Config->Subtype, 1);
      }
    }
  }
}

TEST_F(ShiLianDataTest, TheLayerIsHeldTo100AndAMissingLayerKeepsTheParty) {
  trial().ReInit();
  const std::string party = Party();
  trial().Layer = 101;
  // Drops the messages of the first generation, so the one checked below comes from the refused
  // layer.
  bed.log().Clear();
  trial().Init();  // no record for layer 100 in this set
  EXPECT_EQ(trial().Layer, 100);
  EXPECT_TRUE(bed.log().Contains("shilian error no config for layer 100"));
  EXPECT_EQ(Party(), party);
}

TEST_F(ShiLianDataTest, ALayerAskingForMoreCardDrawsThanSlotsIsRefusedWhenTheTableLoads) {
  // The rows go one past the five slots, far past them at both ends, below zero, and up to the
  // largest int.
  for (const auto& [low, high] : std::vector<std::pair<int, int>>{
           {0, 6}, {2000000000, 2000000000}, {-1, 3}, {0, std::numeric_limits<int>::max()}}) {
    ShiLianConfigTable layers;
    ShiLianConfig row;
    row.__set_Id(7);
    row.__set_Equip_num_min(low);
    row.__set_Equip_num_max(high);
    layers.Data.push_back(row);
    try {
      Put(ETXT_NAME::ShiLianConfig, layers);
      ADD_FAILURE() << low << " to " << high << " loaded";
    } catch (const std::out_of_range& error) {
      EXPECT_NE(std::string(error.what()).find("trial layer 7"), std::string::npos) << error.what();
    }
    // The fixture has no layer 7, so finding one here would mean that the refused table got into
    // the store.
    EXPECT_EQ(DataManager::Instance().GetShiLianConfig(7), nullptr);
  }
  PutLayer(0, 5, 0, 0);  // the full range of the slots loads
  EXPECT_NE(DataManager::Instance().GetShiLianConfig(1), nullptr);
}

TEST_F(ShiLianDataTest, NoMoreCardDrawsThanAHeroHasSlots) {
  // A card type that takes no slot could be drawn without end; a layer changed in code after the
  // load asks for a thousand draws. The save repair's new tower goes the same way.
  ItemConfigTable items = *DataManager::Instance().GetItemTable();
  items.Data.push_back(Item(90, 6, 1, 0));
  Put(ETXT_NAME::ItemConfig, items);
  std::shared_ptr<ShiLianConfig> layer = DataManager::Instance().GetShiLianConfig(1);
  layer->Equip_num_min = 1000;
  layer->Equip_num_max = 1000;
  trial().ReInit();
  // The sixth place is filled last, so it shows that generation ran to its end and did not stop
  // early.
  ASSERT_TRUE(trial().Herodatas[5]);
  EXPECT_LE(trial().EquipsList.size(), 6u * ShilianDataBase::kMaxCardDraws);
}

TEST_F(ShiLianDataTest, TooFewHeroesKeepThePreviousParty) {
  HeroConfigTable heroes;
  // One hero for each half of the party, where three are needed.
  heroes.Data = {Hero(1, 1, 1), Hero(2, 3, 1)};
  Put(ETXT_NAME::HeroConfig, heroes);
  trial().ReInit();
  EXPECT_TRUE(bed.log().Contains("shilian error too few heroes"));
  EXPECT_FALSE(trial().Herodatas[0]);
  BinaryWriter writer;
  trial().Save(writer);  // the empty places still write whole records
  // 12 bytes ahead of the places and six records of 48 bytes make 300, with no cards.
  EXPECT_EQ(writer.Bytes().size(), 12u + 6 * 48);
}

TEST_F(ShiLianDataTest, SavedAndLoadedTheSamePartyComesBack) {
  trial().ReInit();
  const std::string party = Party();
  BinaryWriter writer;
  trial().Save(writer);
  // Each card adds 17 bytes: ten cards would give 12 + 170 + 288 = 470.
  EXPECT_EQ(writer.Bytes().size(), 12 + 17 * trial().EquipsList.size() + 6 * 48);
  ResetSingletonsForTesting();
  PutRecords();
  // The reader only views the writer's bytes, so the writer must outlive it.
  BinaryReader reader(std::span(reinterpret_cast<const uint8_t*>(writer.Bytes().data()), writer.Bytes().size()));
  trial().Load(reader);
  EXPECT_EQ(Party(), party);
  // Checked apart because Party() leaves this flag out.
  for (const auto& hero : trial().Herodatas) EXPECT_TRUE(hero->bshilian);
  EXPECT_EQ(trial().index, 1);
  bed.log().Clear();
  EXPECT_FALSE(trial().GetCardData(999));
  EXPECT_TRUE(bed.log().Contains("shilian error GetCardData null uid=999"));
}

}  // namespace
}  // namespace savetest
