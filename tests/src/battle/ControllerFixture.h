// The battle controller's fixture: a party, maps and monsters in memory, real launches through
// Battlelogic::InitBattle and frames on a test bed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/BHero.h"
#include "battle/BattleSkillManager.h"
#include "battle/DamageResult.h"
#include "battle/Battlelogic.h"
#include "battle/HeadlessBattle.h"
#include "battle/Enemy.h"
#include "battle/UnitView.h"
#include "data/text/Language.h"
#include "battle/base/BattleFuncion.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/EBuffType.h"
#include "battle/skills/SkillManager.h"
#include "core/Singleton.h"
#include "data/config/DataManager.h"
#include "data/config/ThriftSerialize.h"
#include "data/save/BossData.h"
#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "data/save/ShiLianData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestBed.h"
#include "services/AdBuff.h"

#include "tests/src/battle/BattleFixture.h"
#include "tests/src/battle/BattleRun.h"
#include "tests/src/battle/Falls.h"

namespace battletest {

inline SceneConfig Scene(int id, int stages, std::vector<int32_t> pro, std::vector<int32_t> back,
                         std::vector<int32_t> elite, int boss) {
  SceneConfig s;
  s.__set_Id(id);
  s.__set_Stagenum(stages);
  s.__set_Monster_pro_id(pro);
  s.__set_Monster_back_id(back);
  s.__set_Monster_elite_id(elite);
  s.__set_Bossid(boss);
  return s;
}

inline MonsterConfig Monster(int id, int type) {
  MonsterConfig m;
  m.Id = id;
  m.Model = "m_1";
  m.__set_Type(type);
  m.__set_Model_scale(0);
  m.__set_Skill_list({});
  m.__set_Normal_special_type(0);
  return m;
}

inline SkillConfig Skill(int id, int castType, std::vector<int32_t> kinds = {}, std::vector<int32_t> targets = {},
                         std::vector<int32_t> v1 = {}, std::vector<int32_t> v2 = {}, int cd = 0) {
  SkillConfig r;
  r.Id = id;
  r.__set_Name("skill" + std::to_string(id));
  r.__set_Cd(cd);
  r.__set_Cast_type(castType);
  r.__set_Cast_target_type(4);
  r.__set_Mp(0);
  r.__set_Play_position_type(0);
  r.__set_Skill_type(kinds);
  r.__set_Skill_target_list(targets);
  r.__set_Skill_value1(v1);
  r.__set_Skill_value2(v2);
  r.__set_Skill_value3(std::vector<int32_t>(kinds.size(), 0));
  r.__set_Skill_target_pct(std::vector<int32_t>(kinds.size(), 100));
  return r;
}

inline HeroConfig Hero(int id, std::vector<int32_t> skills, int type = 2, int teamSkill = 0) {
  HeroConfig h;
  h.Id = id;
  h.Model = "hero1_modelpkg";
  h.W1_str = "";
  h.W2_str = "";
  h.__set_Skill_list(skills);
  h.__set_Type(type);
  h.__set_Team_skill(teamSkill);
  h.__set_Att_value({200, 10, 40});
  h.__set_Level_att({0, 0, 0});
  return h;
}

inline ItemConfig CardRecord(int id, int quality, int attType, int attValue, int starlimit = 0, int attType2 = 0,
                             int attValue2 = 0) {
  ItemConfig c;
  c.__set_Id(id);
  c.__set_Type(3);
  c.__set_Quality(quality);
  c.__set_Att_type({attType});
  c.__set_Att_value({attValue});
  c.__set_Att_type2({attType2});
  c.__set_Att_value2({attValue2});
  c.__set_Starlimit(starlimit);
  c.__set_Buffid(0);
  return c;
}

class Controller : public BattleRun {
 protected:
  void SetUp() override {
    BattleRun::SetUp();
    std::vector<MonsterConfig> monsters = {Monster(1, 1), Monster(2, 1), Monster(3, 1), Monster(4, 1),
                                          Monster(500, 2), Monster(510, 2), Monster(900, 3)};
    for (int id : {1000, 1001, 1002, 1003, 1004, 1005, 1101, 1102}) monsters.push_back(Monster(id, 3));
    for (int id = 5; id <= 40; ++id) monsters.push_back(Monster(id, 1));
    for (int id = 600; id <= 606; ++id) monsters.push_back(Monster(id, 1));
    for (int id = 501; id <= 527; ++id) {
      if (id != 510) monsters.push_back(Monster(id, 2));
    }
    MonsterConfigTable mt;
    mt.Data = monsters;
    Put(ETXT_NAME::MonsterConfig, mt);
    SceneConfigTable st;
    st.Data = {Scene(1, 5, {1}, {2}, {500}, 900),  Scene(2, 30, {1, 4}, {2, 3}, {500}, 900),
               Scene(3, 6, {5, 6}, {7, 8}, {500}, 900), Scene(8, 12, {1}, {2}, {510, 0}, 900),
               Scene(100, 60, {1}, {2}, {}, 900),    Scene(400, 3, {1}, {2}, {}, 900),
               Scene(9, 1, {1}, {2}, {}, 900),       Scene(10, 7, {1}, {2}, {0}, 900),
               Scene(200, 1, {1}, {2}, {}, 900),     Scene(300, 1, {1}, {2}, {}, 900)};
    Put(ETXT_NAME::SceneConfig, st);
    skills_ = {Skill(1000, 1)};
    heroes_ = {Hero(1, {}), Hero(2, {}), Hero(9, {})};
    PutSkillsAndHeroes();
    BuffConfigTable bt;
    Put(ETXT_NAME::BuffConfig, bt);
  }
  void PutSkillsAndHeroes() {
    SkillConfigTable t;
    t.Data = skills_;
    Put(ETXT_NAME::SkillConfig, t);
    HeroConfigTable h;
    h.Data = heroes_;
    Put(ETXT_NAME::HeroConfig, h);
  }
  // Puts heroes into the party (slot order) with their levels.
  void Party(std::vector<std::pair<int, int>> members) {
    auto& game = GameData::Instance();
    game.TeamIdList = {};
    for (size_t i = 0; i < members.size(); ++i) {
      auto hero = std::make_shared<HeroData>(members[i].first);
      hero->Level = members[i].second;
      game.HeroDataList.push_back(hero);
      game.TeamIdList[i] = members[i].first;
    }
  }
  // A party every mode launches (more than three heroes): the members, then plain heroes of the
  // hero table's own (ids from 61, rank 1, no skills, the first member's attributes) up to four.
  void LaunchableParty(std::vector<std::pair<int, int>> members) {
    const int first = members.empty() ? 0 : members.front().first;
    auto record = std::find_if(heroes_.begin(), heroes_.end(), [first](const HeroConfig& h) { return h.Id == first; });
    const std::vector<int32_t> att = record != heroes_.end() ? record->Att_value : std::vector<int32_t>{200, 10, 40};
    for (int id = 61; members.size() < 4; ++id) {
      heroes_.erase(std::remove_if(heroes_.begin(), heroes_.end(), [id](const HeroConfig& h) { return h.Id == id; }),
                    heroes_.end());
      heroes_.push_back(Hero(id, {}));
      heroes_.back().__set_Att_value(att);
      members.emplace_back(id, 1);
    }
    PutSkillsAndHeroes();
    Party(members);
  }
  // Every living unit of the list falls to a hit without attacker.
  static void Fell(const std::vector<std::shared_ptr<BUnitbase>>& list) {
    for (const auto& unit : std::vector(list)) {
      if (!unit->BDie()) FellByHit(*unit);
    }
  }
  // Plays the run on to the start of `stage`, felling every wave before it as it comes.
  bool PlayToStage(int stage) {
    return FramesUntil(
        [&] {
          if (Logic().currentStage < stage) Fell(Logic().EnemyList);
          return Logic().currentStage == stage && Logic().battleState == EBattleState_Start;
        },
        32 * 8 * stage);
  }
  // Plays stage 1 to its end, where the perk screen picks the perks (in order) and closes, and on
  // to the start of stage 2, whose start puts the picks to work.
  bool PickPerksAfterStageOne(const std::vector<int>& perks) {
    Logic().openScreen = [this, perks](const std::string& name) {
      if (name != "SelectSkillUI") return;
      for (int id : perks) BattleSkillManager::Instance().AddBattleSkill(id);
      Logic().SelectSkillBack();
    };
    return PlayToStage(2);
  }
  // The item records: the given ones and the content's reinforcement horn (card 86) with its
  // status effect, the one that calls a reinforcement at each stage start.
  static constexpr int kHorn = 86;
  void PutItems(std::vector<ItemConfig> records) {
    const std::vector<ItemConfig> horn = ShippedRecords<ItemConfigTable>("ItemConfig", {kHorn});
    ASSERT_EQ(horn.size(), 1u);
    records.push_back(horn[0]);
    ItemConfigTable items;
    items.Data = records;
    Put(ETXT_NAME::ItemConfig, items);
    BuffConfigTable buffs;
    buffs.Data = ShippedRecords<BuffConfigTable>("BuffConfig", {horn[0].Buffid});
    Put(ETXT_NAME::BuffConfig, buffs);
  }
  // A new card of the item, owned by the player and equipped in the next free card slot of the
  // hero in the party slot (as the card screen equips it).
  void Equip(size_t partySlot, int item) {
    auto& game = GameData::Instance();
    auto card = std::make_shared<CardData>(item);
    card->UID = static_cast<int>(game.CardList.size()) + 1;
    game.CardList.push_back(card);
    auto hero = game.GetHeroData(game.TeamIdList.at(partySlot));
    ASSERT_NE(hero, nullptr);
    auto free = std::find(hero->EquipCardUID.begin(), hero->EquipCardUID.end(), 0);
    ASSERT_NE(free, hero->EquipCardUID.end());
    *free = card->UID;
  }
  // A layer of the trial tower: its heroes' level, cards drawn per hero, the cards' stars and level.
  static ShiLianConfig TrialLayer(int id, int heroLevel, int cards, int cardStars, int cardLevel) {
    ShiLianConfig layer;
    layer.Id = id;
    layer.__set_Hero_num(6);
    layer.__set_Hero_level_min(heroLevel);
    layer.__set_Hero_level_max(heroLevel);
    layer.__set_Equip_num_min(cards);
    layer.__set_Equip_num_max(cards);
    layer.__set_Equip_level_min(cardLevel);
    layer.__set_Equip_level_max(cardLevel);
    layer.__set_Equip_star_min(cardStars);
    layer.__set_Equip_star_max(cardStars);
    layer.__set_Train_min(0);
    layer.__set_Train_max(0);
    return layer;
  }
  // The trial tower as a new game builds it (`ShiLianData::ReInit`, layer 1 of `layer`'s table):
  // six heroes drawn from the hero table's two groups (professions 3 and 4 to slots 0-2, the
  // others to slots 3-5), their levels and cards by the layer's record, and the trial's leader.
  // Plain heroes (ids from 41 and 51) fill a group that holds fewer than three.
  void NewTrialTower(const ShiLianConfig& layer = TrialLayer(1, 1, 0, 0, 1)) {
    auto firstGroup = [](const HeroConfig& h) { return h.Profession == 3 || h.Profession == 4; };
    const auto inFirst = std::count_if(heroes_.begin(), heroes_.end(), firstGroup);
    const auto inSecond = static_cast<std::ptrdiff_t>(heroes_.size()) - inFirst;
    for (int i = static_cast<int>(inFirst); i < 3; ++i) {
      heroes_.push_back(Hero(41 + i, {}));
      heroes_.back().__set_Profession(3);
    }
    for (int i = static_cast<int>(inSecond); i < 3; ++i) heroes_.push_back(Hero(51 + i, {}));
    PutSkillsAndHeroes();
    ShiLianConfigTable layers;
    layers.Data = {layer};
    Put(ETXT_NAME::ShiLianConfig, layers);
    ShiLianData::Instance().ReInit();
    for (const auto& hero : ShiLianData::Instance().Herodatas) ASSERT_NE(hero, nullptr) << "the trial party was not built";
  }
  // Two heroes with a castable special skill; the first has just started it.
  void TwoCastersInTheirSkillPhase() {
    skills_.push_back(Skill(401, 1, {}, {}, {}, {}, 0));
    heroes_ = {Hero(1, {401}), Hero(2, {401})};
    PutSkillsAndHeroes();
    Party({{1, 1}, {2, 1}});
    Launch(1);
    ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_MyTeam_skill; }));
  }
  std::vector<int> WaveIds() {
    std::vector<int> ids;
    for (auto& e : Logic().EnemyList) ids.push_back(e->ID);
    return ids;
  }

  std::vector<SkillConfig> skills_;
  std::vector<HeroConfig> heroes_;
};

}  // namespace battletest
