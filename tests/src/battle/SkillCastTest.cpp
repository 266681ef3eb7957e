// The cast of a skill with the shipped status-effect, item and text tables: the hooks that the
// effects on the caster start (unstable magic, growth, mana to a friend, the basic-attack shield)
// and the choice of the skill a unit casts.

#include <set>

#include "SkillFixture.h"
#include "ShippedTables.h"
#include "battle/UnitView.h"
#include "battle/base/MersenneTwister.h"
#include "battle/skills/EBuffType.h"
#include "battle/skills/ESkillType.h"
#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"

namespace skilltest {
namespace {

// Status-effect records of the shipped table that the hooks read.
constexpr int kShieldOnBasic = 201;   // kind 24, gives effect 103 (+20% attack, 2 rounds)
constexpr int kManaToFriend = 215;    // kind 41
constexpr int kUnstableMagic = 219;   // kind 45
constexpr int kGrowth = 221;          // kind 47
constexpr int kAttackUp = 103;        // kind 0, attribute 15 +20
constexpr int kFreeze = 109;          // kind 13
constexpr int kStun = 111;            // kind 15

// The first seed from 1 whose first GetRandomPCT roll is `roll`.
int SeedWithFirstRoll(int roll) {
  for (uint32_t seed = 1; seed < 100000; ++seed) {
    MersenneTwister m(seed);
    if (static_cast<int>(m.rand(0u, 100u)) == roll) return static_cast<int>(seed);
  }
  ADD_FAILURE() << "no seed for roll " << roll;
  return 1;
}

class SkillCastTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    battletables::LoadShipped("BuffConfig", ETXT_NAME::BuffConfig);
    battletables::LoadShipped("ItemConfig", ETXT_NAME::ItemConfig);
    battletables::LoadShipped("LanguageConfig", ETXT_NAME::LanguageConfig);
    // The hooks' records are the shipped ones.
    for (int id : {kShieldOnBasic, kManaToFriend, kUnstableMagic, kGrowth, kAttackUp, kFreeze, kStun}) {
      ASSERT_TRUE(DataManager::Instance().GetBuffData(id)) << "status effect " << id;
    }
    ASSERT_EQ(DataManager::Instance().GetBuffData(kUnstableMagic)->Buff_type, BuffType_buwendingmofa);
    ASSERT_EQ(DataManager::Instance().GetBuffData(kGrowth)->Buff_type, BuffType_youtang);
  }
  static RecordingUnitView* Watch(BUnitbase& unit) {
    auto view = std::make_unique<RecordingUnitView>();
    RecordingUnitView* raw = view.get();
    unit.SetView(std::move(view));
    return raw;
  }
  // A card of the shipped item table in the player's bag, equipped on hero in slot; its uid.
  static int Equip(HeroData& hero, int slot, int itemId) {
    GameData::Instance().AddItem(itemId, 1);
    auto card = GameData::Instance().CardList.back();
    hero.EquipCardUID[static_cast<size_t>(slot)] = card->UID;
    card->bEquip = true;
    return card->UID;
  }
};

// Unstable magic: a cast whose first target is a monster rolls once; below 40 the caster takes 25,
// otherwise that monster takes 50. A first target of the hero side rolls nothing.
TEST_F(SkillCastTest, UnstableMagicHurtsTheCasterOnFortyRollsAndTheTargetOtherwise) {
  PutSkills({Record(500, 1, 0, ETarget_enemy_one), Record(501, 1, 0, ETarget_friend_one)});
  struct Row {
    const char* what;
    bool monsterCaster;
    int skill;
    int roll;
    int casterLoss;
    int targetLoss;  // the first target's (the first enemy, or the caster's first friend)
  };
  const Row rows[] = {
      {"hero at a monster, roll 0", false, 500, 0, 25, 0},
      {"hero at a monster, roll 39", false, 500, 39, 25, 0},
      {"hero at a monster, roll 40", false, 500, 40, 0, 50},
      {"hero at a monster, roll 100", false, 500, 100, 0, 50},
      {"hero at a friend", false, 501, 0, 0, 0},
      {"monster at a hero", true, 500, 0, 0, 0},
      {"monster at a hero, roll 40", true, 500, 40, 0, 0},
      {"monster at a monster friend, roll 40", true, 501, 40, 0, 50},
      {"monster at a monster friend, roll 39", true, 501, 39, 25, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    field.heroes.clear();
    field.enemies.clear();
    auto hero = Hero(1, 1000);
    auto mate = Hero(3, 1000);
    auto monster = Enemy(2, 1000);
    auto other = Enemy(4, 1000);
    auto caster = row.monsterCaster ? monster : hero;
    // The caster's first friend is a unit other than itself.
    if (row.monsterCaster) field.enemies = {other, monster};
    else field.heroes = {mate, hero};
    auto firstTarget = row.skill == 501 ? (row.monsterCaster ? other : mate) : (row.monsterCaster ? hero : monster);
    ASSERT_TRUE(caster->buffManager->AddBuff(kUnstableMagic, caster.get(), false));
    auto skill = SkillManager::MakeSkill(row.skill, caster.get());
    const int seed = SeedWithFirstRoll(row.roll);
    BattleFuncion::SetRandomSeed(seed);
    skill->OnPlay();
    EXPECT_EQ(1000 - caster->HP(), row.casterLoss);
    EXPECT_EQ(1000 - firstTarget->HP(), row.targetLoss);
    // Exactly one roll when the first target is a monster, none otherwise.
    const bool rolls = (row.skill == 500) != row.monsterCaster;
    MersenneTwister mirror(static_cast<uint32_t>(seed));
    if (rolls) mirror.rand();
    EXPECT_EQ(BattleFuncion::seedRandom().rand(), mirror.rand()) << "rolls drawn";
  }
  // Without the effect nobody is hurt and nothing is drawn.
  field.heroes.clear();
  field.enemies.clear();
  auto hero = Hero(1, 1000);
  auto monster = Enemy(2, 1000);
  BattleFuncion::SetRandomSeed(5);
  SkillManager::MakeSkill(500, hero.get())->OnPlay();
  EXPECT_EQ(hero->HP(), 1000);
  EXPECT_EQ(monster->HP(), 1000);
  EXPECT_EQ(BattleFuncion::seedRandom().rand(), MersenneTwister(5).rand());
}

// Growth: a roll of 9 or less gives +1 maximum HP and +1 attack, +3 each when the item-type-3 cards
// in equipment slots 0 to 2 of the caster's hero record add up to a quality of 9 or more.
TEST_F(SkillCastTest, GrowthGainsOneOrThreeByTheQualityOfTheFirstThreeEquipmentCards) {
  PutSkills({Record(500, 1, 0, ETarget_enemy_one)});
  struct Cards {
    int slot;
    int item;  // shipped item ids: 55-72 equipment quality 3, 37-54 quality 2, 19-36 quality 1,
               // 73-87 slot cards (type 4) quality 3
  };
  struct Row {
    const char* what;
    int roll;
    std::vector<Cards> cards;
    int gain;
  };
  const std::vector<Row> rows = {
      {"roll 9, no cards", 9, {}, 1},
      {"roll 10", 10, {{0, 55}, {1, 56}, {2, 57}}, 0},
      {"roll 0, quality 3+3+3", 0, {{0, 55}, {1, 56}, {2, 57}}, 3},
      {"quality 3+3+2 = 8", 5, {{0, 55}, {1, 56}, {2, 37}}, 1},
      {"quality 3+3+3 with a quality-1 card in slot 3", 5, {{0, 55}, {1, 56}, {2, 57}, {3, 19}}, 3},
      {"quality 3+3 and a quality-3 card in slot 3 only", 5, {{0, 55}, {1, 56}, {3, 57}}, 1},
      {"a quality-3 slot card (type 4) in slot 2 does not count", 5, {{0, 55}, {1, 56}, {2, 73}}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetUp();  // a new player: no heroes, no cards
    field.heroes.clear();
    field.enemies.clear();
    PutSkills({Record(500, 1, 0, ETarget_enemy_one)});
    GameData::Instance().Init();  // a new game: hero 1, no equipment
    auto data = GameData::Instance().GetHeroData(1);
    ASSERT_TRUE(data);
    for (const Cards& c : row.cards) Equip(*data, c.slot, c.item);
    auto hero = Hero(1, 1000, 100);
    Enemy(2, 1000);
    RecordingUnitView* view = Watch(*hero);
    ASSERT_TRUE(hero->buffManager->AddBuff(kGrowth, hero.get(), false));
    BattleFuncion::SetRandomSeed(SeedWithFirstRoll(row.roll));
    SkillManager::MakeSkill(500, hero.get())->OnPlay();
    EXPECT_EQ(hero->MaxHp(), 1000 + row.gain);
    EXPECT_EQ(hero->Attack(), 100 + row.gain);
    const std::string n = "+" + std::to_string(row.gain);
    EXPECT_EQ(view->LinesStartingWith("text"),
              row.gain == 0 ? std::vector<std::string>{} : std::vector<std::string>{"text 生命上限" + n + "攻击" + n + " AddHp"});
  }
  // A caster without a hero record (a monster) gets nothing, even on a winning roll.
  auto monster = Enemy(700, 1000, 100);
  Hero(1, 1000);
  ASSERT_TRUE(monster->buffManager->AddBuff(kGrowth, monster.get(), false));
  BattleFuncion::SetRandomSeed(SeedWithFirstRoll(0));
  SkillManager::MakeSkill(500, monster.get())->OnPlay();
  EXPECT_EQ(monster->MaxHp(), 1000);
  EXPECT_EQ(monster->Attack(), 100);
}

// Mana to a friend (kind 41) on every cast, the basic-attack shield (kind 24) only on basic
// attacks, both to the unit chosen as a single friend; the cast plays the skill's animator state.
TEST_F(SkillCastTest, FriendHooksGiveManaOnEveryCastAndTheShieldOnBasicAttacksOnly) {
  PutSkills({Record(1000, 0), Record(500, 1)});
  auto mate = Hero(3, 1000, 100);
  auto hero = Hero(1, 1000, 100);
  Enemy(2);
  RecordingUnitView* view = Watch(*hero);
  mate->DecMp(mate->MP());  // its mana spent on its casts, 25 a cast
  ASSERT_TRUE(hero->buffManager->AddBuff(kShieldOnBasic, hero.get(), false));
  auto basic = SkillManager::MakeSkill(1000, hero.get());
  auto special = SkillManager::MakeSkill(500, hero.get());
  special->OnPlay();
  EXPECT_FALSE(mate->buffManager->BHaveBuffByID(kAttackUp)) << "a special skill gives no shield";
  EXPECT_EQ(mate->MP(), 0) << "no mana without kind 41";
  EXPECT_EQ(view->LinesStartingWith("ani"), std::vector<std::string>{"ani attack"});
  basic->OnPlay();
  ASSERT_TRUE(mate->buffManager->BHaveBuffByID(kAttackUp)) << "the basic attack gives effect 103";
  EXPECT_EQ(mate->buffManager->List().front()->Adder(), hero) << "added by the caster";
  EXPECT_EQ(mate->Attack(), 120);
  ASSERT_TRUE(hero->buffManager->AddBuff(kManaToFriend, hero.get(), false));
  special->OnPlay();
  EXPECT_EQ(mate->MP(), 10);
  basic->OnPlay();
  EXPECT_EQ(mate->MP(), 20);
  EXPECT_EQ(hero->MP(), 100) << "the friend chosen is the first living one, not the caster";
}

// The castable skill: none while frozen or stunned by the shipped records; otherwise the first
// skill of the list whose cooldown is over and whose mana is there, so a ready special skill
// comes before the basic attack added last.
TEST_F(SkillCastTest, TheFirstReadySkillInListOrderIsCast) {
  PutSkills({Record(500, 2, 40), Record(501, 3), Record(1000, 0)});
  struct Row {
    const char* what;
    int cd500;
    int cd501;
    int mp;
    int borne;  // a status effect on the unit, 0 for none
    int expected;  // the skill id cast, 0 for none
  };
  const Row rows[] = {
      {"both ready, mana there", 0, 0, 25, 0, 500},
      {"the first on cooldown", 1, 0, 25, 0, 501},
      {"the first lacks mana", 0, 0, 24, 0, 501},
      {"both waiting", 1, 1, 100, 0, 1000},
      {"a cooldown below zero is ready", -3, 1, 100, 0, 500},
      {"frozen", 0, 0, 100, kFreeze, 0},
      {"stunned", 0, 0, 100, kStun, 0},
      {"attack up does not hold it", 0, 0, 100, kAttackUp, 500},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto hero = Hero(1);
    for (int id : {500, 501, 1000}) hero->skillManager->AddSKill(id);
    ASSERT_EQ(hero->skillManager->SkillList.size(), 3u);
    // The choice's own inputs, as rounds and casts leave them (a cooldown not cast falls below 0).
    hero->skillManager->SkillList[0]->currentCD = row.cd500;
    hero->skillManager->SkillList[1]->currentCD = row.cd501;
    hero->SetMP(row.mp);
    if (row.borne) {
      ASSERT_TRUE(hero->buffManager->AddBuff(row.borne, nullptr, false));
    }
    auto skill = hero->skillManager->GetCanUseSkill();
    EXPECT_EQ(skill ? skill->SkillID : 0, row.expected);
  }
}

// Cooldowns by round: a skill of Cd N is cast in the N-th round of its unit's life, then every N
// rounds; Cd 0 and 1 every round. The perk and kill helpers work on the first skill only.
TEST_F(SkillCastTest, CooldownsCountRoundsFromTheRecordAndTheHelpersTouchTheFirstSkill) {
  struct Row {
    int cd;
    std::vector<int> rounds;
  };
  const Row rows[] = {{0, {1, 2, 3, 4, 5, 6}}, {1, {1, 2, 3, 4, 5, 6}}, {2, {2, 4, 6}}, {4, {4}}};
  for (const Row& row : rows) {
    PutSkills({Record(500, row.cd)});
    auto hero = Hero(1);
    hero->skillManager->AddSKill(500);
    std::vector<int> cast;
    for (int round = 1; round <= 6; ++round) {
      hero->skillManager->UpdateCD();
      if (auto s = hero->skillManager->GetCanUseSkill()) {
        cast.push_back(round);
        s->OnPlay();
      }
    }
    EXPECT_EQ(cast, row.rounds) << "Cd " << row.cd;
  }
  PutSkills({Record(500, 5), Record(501, 5)});
  auto hero = Hero(1);
  hero->skillManager->AddSKill(500);
  hero->skillManager->AddSKill(501);
  auto& list = hero->skillManager->SkillList;
  hero->skillManager->ActiveSkillCDjian1();
  EXPECT_EQ(list[0]->currentCD, 4);
  EXPECT_EQ(list[1]->currentCD, 5);
  hero->skillManager->ClearActiveSkillCD();
  EXPECT_EQ(list[0]->currentCD, 0);
  EXPECT_EQ(list[1]->currentCD, 5);
  hero->skillManager->UpdateCD();
  EXPECT_EQ(list[0]->currentCD, -1);
  EXPECT_EQ(list[1]->currentCD, 4);
}


// The random multiplier entry with values 2, 4, 6: every multiple from 2 to 4 on normal monsters,
// 6 on bosses; in the trial tower every multiple from 1 to 3 for everyone.
TEST_F(SkillCastTest, TheRandomMultiplierReachesEveryValueOfItsRange) {
  PutSkills({Record(503, 1, 0, ETarget_enemy_all, {{ESkillType_randomdamage_boss_big, ETarget_enemy_all, 2, 4, 6}})});
  auto hero = Hero(1, 10000, 100);
  auto monster = Enemy(2, 1000000);
  auto boss = Enemy(4, 1000000);
  boss->bBoss = true;  // what a boss record gives (the shipped bosses' set-up is pinned elsewhere)
  boss->enemyType = EEnemyType_boss;
  auto skill = SkillManager::MakeSkill(503, hero.get());
  skill->OnPlay();
  struct Row {
    int map;
    std::set<int> monster, boss;
  };
  const Row rows[] = {{1, {200, 300, 400}, {600}}, {100, {200, 300, 400}, {600}}, {400, {100, 200, 300}, {100, 200, 300}}};
  for (const Row& row : rows) {
    field.mapID = row.map;
    std::set<int> seenMonster, seenBoss;
    for (int i = 0; i < 40; ++i) {
      const int m0 = monster->HP(), b0 = boss->HP();
      skill->SkillEffect(0);
      seenMonster.insert(m0 - monster->HP());
      seenBoss.insert(b0 - boss->HP());
    }
    EXPECT_EQ(seenMonster, row.monster) << "map " << row.map;
    EXPECT_EQ(seenBoss, row.boss) << "map " << row.map;
  }
}


// The perk hooks of a cast, one row a perk and a cast: a hero's cast whose first target is a
// monster lowers that monster's stage attack on a roll below the perk's chance (14), or hurts
// the hero and then the monster (20); any cast of a monster hurts it (12). A hero's cast at its
// own side and a monster's cast set off neither hero perk.
TEST_F(SkillCastTest, PerkHooksOfTheCast) {
  PutSkills({Record(500, 1, 0, ETarget_enemy_one), Record(501, 1, 0, ETarget_friend_one)});
  struct Row {
    const char* what;
    int perk;
    BattleField::HeldPerk held;  // level, value 0, value 1, chance
    bool monsterCaster;
    int skill;
    int roll;
    int casterLoss;
    int targetLoss;
    int targetAttack;  // TempAddAttack of the first target after the cast
    int rolls;         // rolls drawn
  };
  const Row rows[] = {
      {"14: roll 39 below 40", BattleField::EBST_jiangdi_enemy_attack, {2, 5, 0, 40}, false, 500, 39, 0, 0, -10, 1},
      {"14: roll 40", BattleField::EBST_jiangdi_enemy_attack, {2, 5, 0, 40}, false, 500, 40, 0, 0, 0, 1},
      {"14: at a friend", BattleField::EBST_jiangdi_enemy_attack, {2, 5, 0, 101}, false, 501, 0, 0, 0, 0, 0},
      {"14: a monster's cast", BattleField::EBST_jiangdi_enemy_attack, {2, 5, 0, 101}, true, 500, 0, 0, 0, 0, 0},
      {"20: a hero at a monster", BattleField::EBST_heroaction_decallhp, {2, 5, 40, 0}, false, 500, 0, 10, 80, 0, 0},
      {"20: a hero at a friend", BattleField::EBST_heroaction_decallhp, {2, 5, 40, 0}, false, 501, 0, 0, 0, 0, 0},
      {"20: a monster's cast", BattleField::EBST_heroaction_decallhp, {2, 5, 40, 0}, true, 500, 0, 0, 0, 0, 0},
      {"12: a monster at a hero", BattleField::EBST_enemyplayskill_adddamage, {3, 20, 0, 0}, true, 500, 0, 60, 0, 0, 0},
      {"12: a monster at a friend", BattleField::EBST_enemyplayskill_adddamage, {3, 20, 0, 0}, true, 501, 0, 60, 0, 0, 0},
      {"12: a hero's cast", BattleField::EBST_enemyplayskill_adddamage, {3, 20, 0, 0}, false, 500, 0, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    field.heroes.clear();
    field.enemies.clear();
    field.perks = {{row.perk, row.held}};
    auto mate = Hero(3, 1000);
    auto hero = Hero(1, 1000);
    auto other = Enemy(4, 1000);
    auto monster = Enemy(2, 1000);
    field.enemies = {other, monster};
    auto caster = row.monsterCaster ? monster : hero;
    auto first = row.skill == 501 ? (row.monsterCaster ? other : mate) : (row.monsterCaster ? mate : other);
    const int seed = SeedWithFirstRoll(row.roll);
    BattleFuncion::SetRandomSeed(seed);
    SkillManager::MakeSkill(row.skill, caster.get())->OnPlay();
    EXPECT_EQ(1000 - caster->HP(), row.casterLoss);
    EXPECT_EQ(1000 - first->HP(), row.targetLoss);
    EXPECT_EQ(first->TempAddAttack, row.targetAttack);
    MersenneTwister mirror(static_cast<uint32_t>(seed));
    for (int i = 0; i < row.rolls; ++i) mirror.rand();
    EXPECT_EQ(BattleFuncion::seedRandom().rand(), mirror.rand()) << "rolls drawn";
  }
}

// The rolls of the entries at their boundaries: a status-effect entry succeeds when its chance
// is at least the roll; gold drops on a roll below 60, GetRandom(2 L, 5 L) of the first target's
// level L, both ends included.
TEST_F(SkillCastTest, EntryRollsAtTheirBoundaries) {
  PutSkills({Record(501, 1, 0, ETarget_enemy_one, {{ESkillType_adbuff, ETarget_enemy_one, 107, 0, 0, 37}}),
             Record(507, 1, 0, ETarget_enemy_one, {{ESkillType_randomGold, ETarget_enemy_one}})});
  auto hero = Hero(1);
  auto enemy = Enemy(2);
  enemy->Level = 3;
  auto adbuff = SkillManager::MakeSkill(501, hero.get());
  auto gold = SkillManager::MakeSkill(507, hero.get());
  adbuff->OnPlay();
  gold->OnPlay();
  for (int roll : {0, 37, 38, 100}) {
    BattleFuncion::SetRandomSeed(SeedWithFirstRoll(roll));
    adbuff->SkillEffect(0);
    EXPECT_EQ(enemy->buffManager->BHaveBuffByID(107), roll <= 37) << "roll " << roll;
    enemy->buffManager->RemoveBuffByType(BuffType_liuxue);
  }
  for (int roll : {0, 59, 60, 100}) {
    BattleFuncion::SetRandomSeed(SeedWithFirstRoll(roll));
    const int g0 = field.gold;
    gold->SkillEffect(0);
    EXPECT_EQ(field.gold > g0, roll < 60) << "roll " << roll;
  }
  std::set<int> amounts;
  for (int seed = 1; seed <= 200; ++seed) {
    BattleFuncion::SetRandomSeed(seed);
    const int g0 = field.gold;
    gold->SkillEffect(0);
    if (field.gold > g0) amounts.insert(field.gold - g0);
  }
  EXPECT_EQ(*amounts.begin(), 6);
  EXPECT_EQ(*amounts.rbegin(), 15);
  // Without a target nothing is drawn.
  ASSERT_TRUE(battletest::FellByHit(*enemy, hero));
  BattleFuncion::SetRandomSeed(9);
  gold->SkillEffect(0);
  EXPECT_EQ(BattleFuncion::seedRandom().rand(), MersenneTwister(9).rand());
}

// An entry whose target kind is the cast's reuses the cast's list while someone in it lives,
// dead units included; once all of it has died, or for another kind, it chooses afresh.
TEST_F(SkillCastTest, EntriesReuseTheCastsTargetsWhileOneOfThemLives) {
  PutSkills({Record(500, 1, 0, ETarget_enemy_all,
                    {{ESkillType_Damage, ETarget_enemy_all, 100}, {ESkillType_Damage, ETarget_enemy_one, 100}})});
  auto hero = Hero(1);
  auto a = Enemy(2, 1000);
  auto b = Enemy(3, 1000);
  auto skill = SkillManager::MakeSkill(500, hero.get());
  skill->OnPlay();
  auto late = Enemy(4, 1000);  // joins after the cast
  ASSERT_TRUE(battletest::FellByHit(*a, hero));  // falls between the cast and its entry
  skill->SkillEffect(0);
  EXPECT_EQ(a->HP(), 0);
  EXPECT_EQ(b->HP(), 900);
  EXPECT_EQ(late->HP(), 1000) << "the cast's list, the dead unit included";
  EXPECT_EQ(view.LinesStartingWith("hit"), (std::vector<std::string>{"hit u2 100", "hit u3 100"}));
  skill->SkillEffect(1);
  EXPECT_EQ(b->HP(), 800) << "another kind: a new single choice (the first living)";
  ASSERT_TRUE(battletest::FellByHit(*b, hero));
  skill->SkillEffect(0);
  EXPECT_EQ(late->HP(), 900) << "all of the cast's list dead: chosen afresh";
  EXPECT_FALSE(SkillBase::bTargetCanuse({}));
  EXPECT_FALSE(SkillBase::bTargetCanuse({a, b}));
  EXPECT_TRUE(SkillBase::bTargetCanuse({a, late}));
}

// A casting hero is drawn above the others from the cast of a special skill to its end; basic
// attacks (which never end by themselves), reinforcements and monsters leave the order alone.
TEST_F(SkillCastTest, ACastingHeroIsDrawnAboveTheOthersUntilTheEnd) {
  PutSkills({Record(500, 1), Record(1000, 0)});
  struct Row {
    const char* what;
    EUnitType type;
    bool reinforcement;
    int skill;
    std::vector<std::string> cast;  // order lines of the cast
    std::vector<std::string> end;   // and of the end
  };
  const std::vector<Row> rows = {
      {"a hero's special skill", EUnitType::Hero, false, 500, {"order u1 2"}, {"order u1 0"}},
      {"a reinforcement", EUnitType::Hero, true, 500, {}, {}},
      {"a monster", EUnitType::Monster, false, 500, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    field.heroes.clear();
    field.enemies.clear();
    field.skillBacks.clear();
    auto caster = Unit(1, row.type);
    caster->bjiubing = row.reinforcement;  // the rule's own flag (no reinforcement casts in play)
    Unit(2, row.type == EUnitType::Hero ? EUnitType::Monster : EUnitType::Hero);
    auto skill = SkillManager::MakeSkill(row.skill, caster.get());
    view.Clear();
    skill->OnPlay();
    EXPECT_TRUE(skill->bPlay);
    EXPECT_EQ(view.LinesStartingWith("order"), row.cast);
    view.Clear();
    skill->OnEnd();
    EXPECT_FALSE(skill->bPlay);
    EXPECT_EQ(field.skillBacks, std::vector<BUnitbase*>{caster.get()}) << "the end hands the turn back";
    EXPECT_EQ(view.LinesStartingWith("order"), row.end);
  }
  auto hero = Unit(5, EUnitType::Hero);
  view.Clear();
  SkillManager::MakeSkill(1000, hero.get())->OnPlay();
  EXPECT_EQ(view.LinesStartingWith("order"), std::vector<std::string>{}) << "a basic attack";
}

}  // namespace
}  // namespace skilltest
