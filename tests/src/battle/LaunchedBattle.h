// A battle launched through the controller on tables built in memory: hero 1 leads a party of four,
// with its own passive skills (attributes of kind 100, status effects of kind 3) at the rank that
// reads them; monsters of every type with models of the content; adventure maps, the boss
// challenge and the slime hunt. Perks are picked as the perk screen picks them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/BattleSkillManager.h"
#include "battle/Battlelogic.h"
#include "battle/DamageResult.h"
#include "battle/UnitView.h"
#include "battle/base/BattleFuncion.h"
#include "core/Singleton.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "engine/testing/AssetProbes.h"
#include "engine/testing/TestBed.h"
#include "tests/src/battle/BattleRun.h"
#include "tests/src/battle/ControllerFixture.h"
#include "tests/src/battle/Falls.h"

namespace battletest {

// The content's status-effect records the heroes' passives grant, one per kill kind, and the
// poison that the kind "poison every monster" spreads.
constexpr int kCdClear = 211, kCdMinusOne = 212, kPoisonAll = 214, kGoldDrop = 216, kPoison = 113;
// The heroes' skills: an active one with a cooldown of 5, passives by what they grant.
constexpr int kActive = 401, kCooldown = 5;

class LaunchedBattle : public BattleRun {
 protected:
  void SetUp() override {
    BattleRun::SetUp();
    MonsterConfigTable monsters;
    auto monster = [](int id, int type, std::vector<int32_t> skills = {}) {
      MonsterConfig m;
      m.Id = id;
      m.Model = "m_7_modelpkg";
      m.__set_Type(type);
      m.__set_Model_scale(0);
      m.__set_Skill_list(skills);
      m.__set_Normal_special_type(0);
      return m;
    };
    monsters.Data = {monster(1, 1), monster(2, 1), monster(500, 2, {402}), monster(900, 3, {0, 1, -3, 403}),
                     monster(1001, 3)};
    // Models of the content: a skeletal elite and a skeletal boss.
    monsters.Data[2].Model = "m_130_modelpkg";
    monsters.Data[3].Model = "boss_135_modelpkg";
    for (int id : {1101, 1102}) monsters.Data.push_back(monster(id, 3));
    monsters.Data.push_back(monster(510, 2));
    monsters.Data.back().Model = "m__x_modelpkg";  // an empty second part
    monsters.Data.push_back(monster(511, 2));
    monsters.Data.back().Model = "plain";  // no "_" at all
    monsters.Data.push_back(monster(3, 4));
    monsters.Data.back().Model = "m_3_modelpkg";
    monsters.Data.back().__set_Model_scale(40);
    monsters.Data.back().__set_Normal_special_type(2);
    monsters.Data.push_back(monster(4, 1));
    monsters.Data.back().__isset.Type = false;  // a record without a type draws as type 1
    for (int id = 600; id <= 606; ++id) monsters.Data.push_back(monster(id, 1));
    Put(ETXT_NAME::MonsterConfig, monsters);
    SceneConfigTable scenes;
    auto scene = [](int id, int stages, int boss) {
      SceneConfig s;
      s.__set_Id(id);
      s.__set_Stagenum(stages);
      s.__set_Monster_pro_id({1});
      s.__set_Monster_back_id({2});
      s.__set_Monster_elite_id({500});
      s.__set_Bossid(boss);
      return s;
    };
    scenes.Data = {scene(1, 30, 900), scene(2, 1, 1001), scene(5, 1, 1101), scene(6, 1, 1102),
                   scene(200, 1, 900), scene(300, 1, 900)};
    for (auto [map, elite, front] : {std::tuple{7, 510, 3}, std::tuple{8, 511, 4}}) {
      scenes.Data.push_back(scene(map, 30, 900));
      scenes.Data.back().__set_Monster_elite_id({elite});
      scenes.Data.back().__set_Monster_pro_id({front});
    }
    Put(ETXT_NAME::SceneConfig, scenes);
    shippedBuffs_ = {kCdClear, kCdMinusOne, kPoisonAll, kGoldDrop, kPoison};
    LanguageConfigTable texts;
    auto text = [&texts](int id, const std::string& cn) {
      LanguageConfig t;
      t.Id = id;
      t.__set_Cn(cn);
      texts.Data.push_back(t);
    };
    for (int id = 1; id <= 30; ++id) text(2061 + id, "att" + std::to_string(id));  // the attribute names
    text(2007, "免疫");
    text(2046, "转移");
    Put(ETXT_NAME::LanguageConfig, texts);
    skills_ = {Skill(1000, 1), Skill(kActive, 1, {}, {}, {}, {}, kCooldown), Skill(1, 1), Skill(402, 1), Skill(403, 1)};
  }

  // A passive of the hero itself: an attribute entry (kind 100) or a status effect (kind 3).
  void Passive(int id, int kind, int value1, int value2 = 0) {
    skills_.push_back(Skill(id, 2, {kind}, {1}, {value1}, {value2}));
  }
  // Hero 1 (200 hit points, 10 mana, attack 40) with its active skill first and then the given
  // passives, at the rank that reads them all, in the party's first slot; with it three plain heroes
  // (ids 61 to 63, rank 1, no skills, attack 0), so every mode launches as the game launches it and
  // the rules under test stay on hero 1.
  void Hero(const std::vector<int32_t>& passives) {
    std::vector<int32_t> list = {kActive};
    list.insert(list.end(), passives.begin(), passives.end());
    HeroConfig h;
    h.Id = 1;
    h.Model = "hero1_modelpkg";
    h.W1_str = "";
    h.W2_str = "";
    h.__set_Skill_list(list);
    h.__set_Type(2);
    h.__set_Team_skill(0);
    h.__set_Att_value({200, 10, 40});
    h.__set_Level_att({0, 0, 0});
    HeroConfigTable heroes;
    heroes.Data = {h};
    for (int id : kCompanions) {
      heroes.Data.push_back(h);
      heroes.Data.back().Id = id;
      heroes.Data.back().__set_Skill_list({});
      heroes.Data.back().__set_Att_value({200, 10, 0});
    }
    Put(ETXT_NAME::HeroConfig, heroes);
    SkillConfigTable skills;
    skills.Data = skills_;
    Put(ETXT_NAME::SkillConfig, skills);
    BuffConfigTable buffs;
    buffs.Data = ShippedRecords<BuffConfigTable>("BuffConfig", shippedBuffs_);
    for (const BuffRow& row : buffs_) buffs.Data.push_back(MakeBuff(row));
    Put(ETXT_NAME::BuffConfig, buffs);
    auto& game = GameData::Instance();
    auto data = std::make_shared<HeroData>(1);
    data->Level = static_cast<int>(list.size());
    game.HeroDataList = {data};
    game.TeamIdList = {1, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < kCompanions.size(); ++i) {
      game.HeroDataList.push_back(std::make_shared<HeroData>(kCompanions[i]));
      game.HeroDataList.back()->Level = 1;
      game.TeamIdList[i + 1] = kCompanions[i];
    }
  }
  static void Perks(const std::vector<BattleSkillConfig>& records) {
    BattleSkillConfigTable table;
    table.Data = records;
    Put(ETXT_NAME::BattleSkillConfig, table);
  }

  static constexpr std::array<int, 3> kCompanions = {61, 62, 63};
  std::shared_ptr<BUnitbase> Hero1() { return Logic().HeroList.at(0); }
  // Gold counted once every piece of the drops has arrived.
  int GoldAfterArrival() {
    Frames(96);
    EXPECT_EQ(Logic().pickups.Flying(), 0u);
    return Logic().GetGoldNum();
  }
  static RecordingUnitView* Record(BUnitbase& unit) {
    auto view = std::make_unique<RecordingUnitView>();
    RecordingUnitView* raw = view.get();
    unit.SetView(std::move(view));
    return raw;
  }

  engine::testing::ScopedAssetRoots roots{engine::testing::ProjectAssetRoots()};  // the model templates
  std::vector<SkillConfig> skills_;
  std::vector<int> shippedBuffs_;  // the content's status effects, loaded with the hero
  std::vector<BuffRow> buffs_;     // records of the test's own, loaded with the hero
};

// The seed whose first roll of GetRandomPCT is r.
inline uint32_t SeedRolling(int r) {
  return SeedWhere([r](const std::vector<int>& rolls) { return rolls[0] == r; });
}

}  // namespace battletest
