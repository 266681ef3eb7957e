#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <cmath>
#include <string>
#include <vector>

#include "Falls.h"
#include "ScreenFixture.h"
#include "UiFixture.h"
#include "battle/BUnitbase.h"
#include "battle/BattleHud.h"
#include "battle/BattleGoldFlyManager.h"
#include "battle/BattleSkillManager.h"
#include "battle/GlodFlyBehaviour.h"
#include "battle/PickupFlights.h"
#include "battle/base/BattleFuncion.h"
#include "battle/BHero.h"
#include "battle/Battlelogic.h"
#include "battle/Enemy.h"
#include "battle/screens/BattleUnitViews.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SkillView.h"
#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "data/save/PartyRules.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "battle/screens/BattlePauseUI.h"
#include "battle/screens/BattleUI.h"
#include "battle/screens/FuhuoUI.h"
#include "battle/screens/SelectSkillUI.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/PlayerPrefs.h"
#include "screens/main/ActivityRules.h"
#include "engine/testing/AssetProbes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "ui/UILogicManager.h"
#include "ui/UITools.h"
#include "ui/UIShakeBehaviour.h"

namespace {

// ---- Rules without widgets ----

TEST(BattleHudRules, SpeedsTheirTimeScalesAndTheSwitchOrder) {
  struct Case {
    int speed;
    float scale;
    int next;
  };
  for (const Case& c : {Case{1, 1.0f, 2}, Case{2, 1.6f, 4}, Case{4, 2.2f, 1}, Case{3, 1.0f, 1}, Case{0, 1.0f, 1},
                        Case{-2, 1.0f, 1}}) {
    EXPECT_FLOAT_EQ(BattleHud::SpeedTimeScale(c.speed), c.scale) << c.speed;
    EXPECT_EQ(BattleHud::NextSpeed(c.speed), c.next) << c.speed;
  }
  struct Stored {
    int stored, speed;
  };
  for (const Stored& s : {Stored{0, 1}, Stored{1, 1}, Stored{-7, 1}, Stored{2, 2}, Stored{3, 3}, Stored{4, 4}}) {
    EXPECT_EQ(BattleHud::StoredSpeed(s.stored), s.speed) << s.stored;
  }
}

TEST(BattleHudRules, BarsNeverDivideByAnEmptyMaximum) {
  struct Case {
    int value, max;
    float fill;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{50, 0, 0}, Case{50, -3, 0}, Case{50, 100, 0.5f}, Case{150, 100, 1},
                        Case{-5, 100, 0}}) {
    EXPECT_FLOAT_EQ(BattleHud::BarFraction(c.value, c.max), c.fill) << c.value << "/" << c.max;
  }
  EXPECT_EQ(BattleHud::BarText(0, 0), "0/0");
}

TEST(BattleHudRules, TheAttackLineCapsCritAndDodge) {
  EXPECT_EQ(BattleHud::AttackLine("攻击", 120, "暴击", 95, "闪避", 70), "攻击:120  暴击:80  闪避:60");
  EXPECT_EQ(BattleHud::AttackLine("A", 7, "C", 80, "M", 60), "A:7  C:80  M:60");
  EXPECT_EQ(BattleHud::AttackLine("A", 7, "C", 12, "M", 3), "A:7  C:12  M:3");
}

TEST(BattleHudRules, PotionsAndTheAutomaticPotion) {
  EXPECT_EQ(BattleHud::HpPotion(5), 300);
  EXPECT_EQ(BattleHud::HpPotion(1), 200);
  EXPECT_EQ(BattleHud::MpPotion(5), 75);
  EXPECT_EQ(BattleHud::MpPotion(2), 50);
  struct Case {
    int potions;
    bool on;
    int hp, maxHp, map;
    bool fires;
  };
  for (const Case& c : {Case{1, true, 99, 500, 1, true}, Case{1, true, 100, 500, 1, false}, Case{0, true, 10, 500, 1, false},
                        Case{1, false, 10, 500, 1, false}, Case{1, true, 0, 500, 1, false}, Case{1, true, 10, 500, 400, false},
                        Case{1, true, 10, 0, 1, false}, Case{3, true, 10, 500, 100, true}}) {
    EXPECT_EQ(BattleHud::AutoPotionFires(c.potions, c.on, c.hp, c.maxHp, c.map), c.fires)
        << c.potions << " " << c.on << " " << c.hp << "/" << c.maxHp << " map " << c.map;
  }
}

TEST(ReviveOfferRules, TheCountdownShowsWholeSeconds) {
  struct Case {
    float left;
    const char* text;
  };
  for (const Case& c : {Case{6, "6"}, Case{5.99f, "5"}, Case{1.01f, "1"}, Case{0.5f, "0"}, Case{0, "0"}, Case{-0.2f, "0"}}) {
    EXPECT_EQ(FuhuoUI::CountText(c.left), c.text) << c.left;
  }
}

// ---- The screens on the booted game ----

class BattleScreen : public UiFixture {
 public:
  static constexpr const char* kBattle = "/UIRoot_uipkg/Camera/UIParent/BattleUI/";

  Battlelogic& logic() { return Battlelogic::Instance(); }

  void SetUp() override {
    UiFixture::SetUp();
    ASSERT_TRUE(PlayThroughFirstStart(*this));
  }

  // Opens the battle screen on the map and runs until the first round state; with `defaults`
  // every hand-over but the result takes the choice of a run without screens. Only a launch the
  // map's launcher makes: its party size and its map unlocked by the save's progress.
  void Launch(int map = 1, bool defaults = true) {
    const GameData& data = GameData::Instance();
    ASSERT_EQ(PartyRules::LaunchPartyRefusal(map, data.GetTeamHeroNum()), "") << "no launcher starts this battle";
    if (map >= 100) {
      ASSERT_EQ(ActivityRules::Refusal(map / 100, data.StageID, data.GetTeamHeroNum()), std::nullopt) << map;
    } else {
      ASSERT_LE(map, data.StageID) << "the stage map launches no locked map";
    }
    // The launch closes the main screen.
    if (UILogicBase* screen = UILogicManager::GetUILogic("MainUI"); screen != nullptr && screen->IsBuilt()) screen->CloseUI();
    BattleUI::Instance().defaultChoices = defaults;
    BattleUI::Instance().OpenMap(map);
    for (int i = 0; i < 200 && logic().battleState == EBattleState_null; ++i) bed.step();
    ASSERT_NE(Screen("BattleUI"), nullptr);
    ASSERT_NE(logic().battleState, EBattleState_null);
  }
  void TearDown() override {
    BattleUI::Instance().defaultChoices = false;
    if (BattleUI::Instance().IsBuilt()) BattleUI::Instance().CloseBattle();
    logic().autoUseHPitem = false;
    engine::Time::SetTimeScale(1.0f);
    engine::PlayerPrefs::SetInt("battlespeed", 0);
  }
  std::string Text(const std::string& path) {
    engine::GameObject* go = bed.find(kBattle + path);
    auto* label = go != nullptr ? go->GetComponent<engine::ui::Label>() : nullptr;
    return label != nullptr ? label->Text() : "<no label " + path + ">";
  }
  bool Active(const std::string& path) {
    engine::GameObject* go = bed.find(kBattle + path);
    return go != nullptr && go->ActiveInHierarchy();
  }
  static bool Played(const engine::testing::SoundProbe& sounds, const std::string& clip) {
    for (const auto& played : sounds.Played()) {
      if (played.clip.find(clip) != std::string::npos) return true;
    }
    return false;
  }
  // The texture the field background "c/info/Texture" shows.
  std::string FieldPicture() {
    engine::GameObject* field = bed.find(std::string(kBattle) + "c/info/Texture");
    auto* texture = field != nullptr ? field->GetComponent<engine::ui::Texture>() : nullptr;
    return texture != nullptr ? texture->mainTexture : "<no field texture>";
  }
  std::shared_ptr<BUnitbase> FirstHero() {
    for (const auto& hero : logic().HeroList) {
      if (hero) return hero;
    }
    return nullptr;
  }
  std::string Panel(const BUnitbase& hero) { return "info2/ScrollView/Grid/" + std::to_string(hero.PosIndex) + "/"; }
  // Taps a panel button, past the buttons' repeat guard since the last tap.
  void TapPanel(const BUnitbase& hero, const std::string& button) {
    bed.step(12);
    ASSERT_TRUE(bed.tap(kBattle + Panel(hero) + button)) << button;
  }
  // What the party screen leaves: `hero` owned and in party slot `slot` (the new game's hero 1
  // stands in slot 1).
  static void JoinParty(int hero, int slot) {
    GameData::Instance().AddHero(hero);
    GameData::Instance().TeamIdList[static_cast<size_t>(slot)] = hero;
  }
  // The fewest the stage map launches: hero 2 joins the new game's hero in slot 0.
  static void PartyOfTwo() { JoinParty(2, 0); }
  // A party of four of rank 1 in slots 0 to 3, the new game's hero 1 among them and leading, on
  // a save whose progress `stageID` opens the activity (the arena past map 1, the boss challenge
  // past map 2, the slime hunt and the trial past map 3).
  static void PartyOfFour(std::array<int, 4> heroes, int stageID) {
    GameData& data = GameData::Instance();
    data.TeamIdList = {};
    for (size_t slot = 0; slot < heroes.size(); ++slot) JoinParty(heroes[slot], static_cast<int>(slot));
    data.StageID = std::max(data.StageID, stageID);
  }
  // Four weak heroes (1, 3, 9, 21) in the arena: with seed 8 and the first perk of every offer,
  // hero 9 (slot 2) falls first, in the third stage, and the whole party in the fifth.
  // Four heroes the boss of the new game's list (1101) does not beat before round 21 (seed 7).
  static void BossParty() {
    PartyOfFour({1, 6, 7, 9}, 3);
    BattleFuncion::SetRandomSeed(7);
  }
  static void WeakArenaParty() {
    PartyOfFour({1, 3, 9, 21}, 2);
    BattleFuncion::SetRandomSeed(8);
  }
  std::shared_ptr<BUnitbase> FirstMonster() {
    for (const auto& monster : logic().EnemyList) {
      if (monster && !monster->BDie()) return monster;
    }
    return nullptr;
  }
  // A monster's hit through the unit's own hit intake that takes it down to `hp` hit points
  // (what the hit sets off, such as the automatic potion, follows).
  void HitDownTo(BUnitbase& unit, int hp) {
    DamageResult hit;
    hit.Damage = unit.HP() - hp;
    hit.AttackUnit = FirstMonster();
    unit.DecHp(hit, true, "");
  }
  // Plays frames until `done` holds (at most `frames`); returns the frames played.
  template <class Done>
  int PlayUntil(Done done, int frames) {
    int played = 0;
    while (played < frames && !done()) {
      bed.step();
      ++played;
    }
    return played;
  }
};

// A hero's fall (its own death reaction is the base one) shakes the field; the party fights on.
TEST_F(BattleScreen, ADeathShakesTheFieldAndTheShakeLeavesTheRollsAlone) {
  JoinParty(2, 0);
  Launch();
  engine::GameObject* field = bed.find(std::string(kBattle) + "c");
  ASSERT_NE(field, nullptr);
  auto* shake = field->GetComponent<UIShakeBehaviour>();
  ASSERT_NE(shake, nullptr);
  EXPECT_FALSE(shake->IsEnabled());
  ASSERT_FALSE(logic().EnemyList.empty());
  BattleFuncion::SetRandomSeed(77);
  const int roll = BattleFuncion::GetRandom(0, 100000);
  BattleFuncion::SetRandomSeed(77);
  // The base death reaction of any unit: 0.4 s with amplitude 10.
  auto fallen = logic().GetMyhero(1);
  ASSERT_TRUE(fallen && logic().GetMyhero(0));
  ASSERT_TRUE(battletest::FellByHit(*fallen, FirstMonster()));
  EXPECT_TRUE(shake->IsEnabled());
  EXPECT_EQ(shake->shakex, 10);
  EXPECT_EQ(shake->shakey, 10);
  EXPECT_FLOAT_EQ(shake->maxtime, 0.4f);
  bool moved = false;
  for (int i = 0; i < 8; ++i) {
    bed.step();
    const engine::Vector3 at = field->GetTransform()->LocalPosition();
    EXPECT_LE(std::fabs(at.x), 10.0f);
    EXPECT_LE(std::fabs(at.y), 10.0f);
    moved = moved || at.x != 0 || at.y != 0;
  }
  EXPECT_TRUE(moved);
  bed.run(0.5f);
  EXPECT_FALSE(shake->IsEnabled());
  EXPECT_EQ(field->GetTransform()->LocalPosition().x, 0);
  // The next shake takes its caller's length and amplitude (an elite's stunning attack shakes for
  // 0.3 s; every shipped caller shakes at 10, so 20 shows that the amplitude is the call's).
  logic().ShakeEffect(0.3f, 20);
  EXPECT_EQ(shake->shakex, 20);
  EXPECT_FLOAT_EQ(shake->maxtime, 0.3f);
  bed.run(0.5f);
  // Frames of shaking drew nothing from the battle's random source (beyond the run's own draws,
  // which a frozen run does not make).
  engine::Time::SetTimeScale(0.0f);
  BattleFuncion::SetRandomSeed(77);
  logic().ShakeEffect(0.3f, 20);
  bed.step(4);
  EXPECT_EQ(BattleFuncion::GetRandom(0, 100000), roll);
}

// A monster's own death reaction keeps the base one: a kill by a hit shakes the field.
TEST_F(BattleScreen, AMonsterKilledByAHitShakesTheField) {
  PartyOfTwo();
  Launch();
  auto* shake = bed.find(std::string(kBattle) + "c")->GetComponent<UIShakeBehaviour>();
  ASSERT_NE(shake, nullptr);
  ASSERT_FALSE(shake->IsEnabled());
  DamageResult kill;
  kill.Damage = 1000000;
  kill.AttackUnit = FirstHero();
  logic().EnemyList.front()->DecHp(kill, true, "");
  ASSERT_TRUE(logic().EnemyList.front()->BDie());
  EXPECT_TRUE(shake->IsEnabled());
  EXPECT_EQ(shake->shakex, 10);
  EXPECT_FLOAT_EQ(shake->maxtime, 0.4f);
}

TEST_F(BattleScreen, CoinsFlyToTheCounterWhichChangesOnlyOnTheirArrival) {
  PartyOfTwo();
  Launch();
  engine::GameObject* root = Screen("BattleUI");
  ASSERT_NE(root, nullptr);
  // The flights aim at the counters where the screen shows them.
  struct Target {
    PickupKind kind;
    std::vector<std::string> paths;
  };
  for (const Target& t : {Target{PickupKind::Gold, {"top", "top/m1", "top/m1/Sprite"}},
                          Target{PickupKind::Gutou, {"top", "top/m2", "top/m2/Sprite"}},
                          Target{PickupKind::Xueping, {"info2", "info2/itemGrid", "info2/itemGrid/0"}},
                          Target{PickupKind::Moping, {"info2", "info2/itemGrid", "info2/itemGrid/1"}},
                          Target{PickupKind::Fuhuoshi, {"info2", "info2/itemGrid", "info2/itemGrid/2"}}}) {
    engine::Vector3 sum;
    for (const std::string& path : t.paths) {
      engine::Transform* node = root->GetTransform()->Find(path);
      ASSERT_NE(node, nullptr) << path;
      sum = sum + node->LocalPosition();
    }
    EXPECT_EQ(sum.x, PickupFlights::Target(t.kind).x) << t.paths.back();
    EXPECT_EQ(sum.y, PickupFlights::Target(t.kind).y) << t.paths.back();
  }
  // The hero's kill drops the monster's gold (and its bones), before the heroes' first round.
  const std::string before = Text("top/m1/Label");
  const int gold = logic().GetGoldNum();
  ASSERT_TRUE(battletest::FellByHit(*FirstMonster(), FirstHero()));
  auto coins = [&] {
    size_t gold = 0;
    for (GlodFlyBehaviour* coin : root->GetComponentsInChildren<GlodFlyBehaviour>()) {
      auto* sprite = coin->GetGameObject()->GetComponent<engine::ui::Sprite>();
      gold += sprite != nullptr && sprite->spriteName == "jinbi" && coin->GetGameObject()->ActiveInHierarchy();
    }
    return gold;
  };
  bed.step();
  const size_t flying = coins();
  EXPECT_GT(flying, 0u);
  bed.run(1.0f);
  EXPECT_EQ(Text("top/m1/Label"), before) << "nothing counts before the coins arrive";
  EXPECT_EQ(logic().GetGoldNum(), gold);
  EXPECT_EQ(coins(), flying);
  for (int i = 0; i < 96 && coins() > 0; ++i) bed.step();
  EXPECT_EQ(coins(), 0u);
  const int drop = logic().GetGoldNum() - gold;
  EXPECT_GT(drop, 0);
  // A first stage's monster drops less than 12 gold: three coins, the fewest a drop shows.
  EXPECT_EQ(flying, 3u) << drop << " gold";
  EXPECT_EQ(Text("top/m1/Label"), std::to_string(gold + drop));
}

TEST_F(BattleScreen, TheBossChallengePlaysItsMusicShowsTheSharedFieldAndItsRageFromRoundEleven) {
  engine::testing::SoundProbe sounds;
  BossParty();
  logic().KongjianBossData = GameData::Instance().BossList.front();
  engine::PlayerPrefs::SetInt("battlespeed", 4);
  Launch(200);
  EXPECT_TRUE(Played(sounds, "bossTheme_soundpkg"));
  bed.run(0.2f);
  EXPECT_EQ(FieldPicture(), "map3_iconpkg");
  EXPECT_FALSE(Active("top/kongjianLabel"));
  // The fight plays on (the perk offers of every fifth round taking their default).
  struct Case {
    int round;
    const char* rage;  // nullptr: no label yet
  };
  for (const Case& c : {Case{10, nullptr}, Case{11, ":1"}, Case{20, ":1"}, Case{21, ":2"}}) {
    PlayUntil([&] { return logic().RoundNum == c.round; }, 3000);
    ASSERT_EQ(logic().RoundNum, c.round);
    bed.step();
    EXPECT_EQ(Active("top/kongjianLabel"), c.rage != nullptr) << c.round;
    if (c.rage != nullptr) {
      EXPECT_EQ(Text("top/kongjianLabel"), Language::GetLanguage(Language::kuangbao) + c.rage) << c.round;
    }
  }
}

TEST_F(BattleScreen, AdventureMapsKeepTheirFieldAndMusic) {
  PartyOfTwo();
  engine::testing::SoundProbe sounds;
  Launch(1);
  EXPECT_TRUE(Played(sounds, "battle_soundpkg"));
  bed.run(0.2f);
  EXPECT_NE(FieldPicture(), "map3_iconpkg");
}

// Whether an active child of `under` has a name starting with `prefix` (an effect shown there).
bool Shows(engine::Transform* under, const std::string& prefix) {
  for (const auto& child : under->Children()) {
    if (child && child->Name().rfind(prefix, 0) == 0 && child->ActiveSelf()) return true;
  }
  return false;
}

// A party of two wins map 1's first stage (at the fastest speed, the perk offer taking its
// default): the second stage's start heals the hero with its effect.
TEST_F(BattleScreen, ALaterStageHealsWithItsEffect) {
  PartyOfTwo();
  engine::PlayerPrefs::SetInt("battlespeed", 4);
  Launch(1);
  auto hero = FirstHero();
  ASSERT_TRUE(hero && hero->ModelTrans());
  PlayUntil([&] { return logic().currentStage == 2 && logic().battleState == EBattleState_Start; }, 3000);
  ASSERT_EQ(logic().currentStage, 2);
  ASSERT_EQ(logic().battleState, EBattleState_Start);
  EXPECT_FALSE(Shows(hero->ModelTrans(), "HealOne"));
  bed.step(2);
  EXPECT_TRUE(Shows(hero->ModelTrans(), "HealOne")) << "the stage start's heal";
}

// The slime hunt of level 0 as its list launches it: at the hero's first kill the slime is
// released a second after its fall and a new one drops in.
TEST_F(BattleScreen, ASlimeRefillDropsInAfterTheKilledSlimesRelease) {
  PartyOfFour({1, 2, 5, 8}, 4);
  logic().ShilaimuData = GameData::Instance().GetShilaimuData(0);
  Launch(300);
  engine::GameObject* row = bed.find(std::string(kBattle) + "c/enemypos");
  ASSERT_NE(row, nullptr);
  PlayUntil([&] { return logic().killShilaimuNum > 0; }, 6000);
  ASSERT_EQ(logic().killShilaimuNum, 1);
  EXPECT_FALSE(Shows(row->GetTransform(), "dl02")) << "no refill before the release";
  const int frames = PlayUntil([&] { return Shows(row->GetTransform(), "dl02"); }, 60);
  EXPECT_TRUE(Shows(row->GetTransform(), "dl02")) << "the refill's drop effect";
  EXPECT_GE(frames, 30) << "the release comes a second after the fall";
  EXPECT_EQ(logic().ShilaimuNum, 7);
}

TEST_F(BattleScreen, ThePartyPanelsCountsAndSwitchesAtLaunch) {
  PartyOfTwo();
  Launch();
  auto hero = FirstHero();
  ASSERT_TRUE(hero);
  const std::string panel = Panel(*hero);
  EXPECT_EQ(Text(panel + "bar/num"), std::to_string(hero->HP()) + "/" + std::to_string(hero->MaxHp()));
  EXPECT_EQ(Text(panel + "bar1/num"), std::to_string(hero->MP()) + "/" + std::to_string(hero->MaxMP()));
  EXPECT_NE(Text(panel + "att").find(":" + std::to_string(hero->Attack()) + "  "), std::string::npos) << Text(panel + "att");
  EXPECT_NE(Text(panel + "Panel/name").find("·"), std::string::npos);
  EXPECT_EQ(Active(panel + "Panel/leader"), hero->ID == GameData::Instance().TeamLeaderID);
  EXPECT_TRUE(Active(panel + "HP"));
  EXPECT_FALSE(Active(panel + "fuhuo"));
  EXPECT_FALSE(Active("info2/heroitem"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Text("info2/itemGrid/" + std::to_string(i) + "/Label"), std::to_string(logic().GetUseItemNum(i)));
  }
  EXPECT_EQ(Text("info2/Button1/Label"), "自动 关");
  EXPECT_EQ(Text("info2/Button/Label"), "速度x1");
}

// A party slot whose hero has no records gets a panel without a unit: empty bars, no division.
// A damaged save: the stage map counts the id as a party hero, so it launches the new game's hero
// beside it.
TEST_F(BattleScreen, APanelWithoutItsUnitShowsEmptyBars) {
  GameData::Instance().TeamIdList[5] = 9999;
  Launch();
  ASSERT_FALSE(logic().GetMyhero(5));
  EXPECT_EQ(Text("info2/ScrollView/Grid/5/bar/num"), "0/0");
  engine::GameObject* bar = bed.find(std::string(kBattle) + "info2/ScrollView/Grid/5/bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->GetComponent<engine::ui::Slider>()->Value(), 0.0f);
}

TEST_F(BattleScreen, StoredSpeedsAtLaunchAndTheSwitchKeepsItsChoice) {
  PartyOfTwo();
  struct Case {
    int stored;
    const char* label;
    float scale;
    int afterTap;
  };
  for (const Case& c : {Case{0, "速度x1", 1.0f, 2}, Case{3, "速度x3", 1.0f, 1}, Case{4, "速度x4", 2.2f, 1}}) {
    engine::PlayerPrefs::SetInt("battlespeed", c.stored);
    Launch();
    EXPECT_EQ(Text("info2/Button/Label"), c.label) << c.stored;
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.scale) << c.stored;
    ASSERT_TRUE(bed.tap(std::string(kBattle) + "info2/Button"));
    EXPECT_EQ(logic().TimeScale, c.afterTap) << c.stored;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("battlespeed"), c.afterTap) << c.stored;
    BattleUI::Instance().CloseBattle();
    bed.step(20);
  }
}

TEST_F(BattleScreen, PotionsHealOnlyWhereThereIsRoomAndWhilePotionsLast) {
  PartyOfTwo();
  Launch();
  auto hero = FirstHero();
  ASSERT_TRUE(hero);
  const int potions = logic().GetUseItemNum(0);
  ASSERT_GT(potions, 0);
  TapPanel(*hero, "HP");  // full: nothing
  EXPECT_EQ(logic().GetUseItemNum(0), potions);
  // Each potion of the run's supply on a wound; the heal is the potion's, capped at the maximum.
  const int heal = BattleHud::HpPotion(GameData::Instance().TeamLeaderID);
  for (int left = potions; left > 0; --left) {
    HitDownTo(*hero, hero->MaxHp() - 300);
    TapPanel(*hero, "HP");
    EXPECT_EQ(logic().GetUseItemNum(0), left - 1);
    EXPECT_EQ(hero->HP(), hero->MaxHp() - 300 + heal);
    EXPECT_EQ(Text("info2/itemGrid/0/Label"), std::to_string(left - 1));
  }
  HitDownTo(*hero, hero->MaxHp() / 2);
  const int hp = hero->HP();
  TapPanel(*hero, "HP");  // none left: nothing, no toast
  EXPECT_EQ(hero->HP(), hp);
  EXPECT_TRUE(ToastTexts().empty());
  // The hero's skill spends its mana: the mana potion has room.
  PlayUntil([&] { return hero->MP() < hero->MaxMP(); }, 600);
  ASSERT_LT(hero->MP(), hero->MaxMP());
  const int manaPotions = logic().GetUseItemNum(1), mana = hero->MP();
  TapPanel(*hero, "MP");
  EXPECT_EQ(logic().GetUseItemNum(1), manaPotions - 1);
  EXPECT_GT(hero->MP(), mana);
}

// Hero 1 of a party of two falls to a monster's hits while hero 2 fights on: a second later its
// panel offers the revive stone in place of the potions. The run's two stones revive it twice;
// at its third fall the stone is refused with a toast.
TEST_F(BattleScreen, TheReviveStoneWantsAFallenHeroAndAStone) {
  JoinParty(2, 0);
  Launch();
  auto hero = logic().GetMyhero(1), other = logic().GetMyhero(0);
  ASSERT_TRUE(hero && other);
  const int stones = logic().GetUseItemNum(2);
  ASSERT_EQ(stones, 2);
  for (int fall = 0; fall <= stones; ++fall) {
    ASSERT_TRUE(battletest::FellByHit(*hero, FirstMonster())) << fall;
    EXPECT_FALSE(Active(Panel(*hero) + "fuhuo")) << "not before its release";
    const int frames = PlayUntil([&] { return Active(Panel(*hero) + "fuhuo"); }, 60);
    EXPECT_GE(frames, 30) << "the release comes a second after the fall";
    ASSERT_TRUE(Active(Panel(*hero) + "fuhuo")) << fall;
    EXPECT_FALSE(Active(Panel(*hero) + "HP"));
    EXPECT_FALSE(other->BDie());
    ASSERT_NE(logic().battleState, EBattleState_End) << "the party fights on";
    TapPanel(*hero, "fuhuo");
    if (fall == stones) break;
    EXPECT_FALSE(hero->BDie()) << fall;
    EXPECT_EQ(hero->HP(), hero->MaxHp());
    EXPECT_EQ(logic().GetUseItemNum(2), stones - fall - 1);
    EXPECT_EQ(Text("info2/itemGrid/2/Label"), std::to_string(stones - fall - 1));
    EXPECT_TRUE(Active(Panel(*hero) + "HP"));
    EXPECT_FALSE(Active(Panel(*hero) + "fuhuo"));
  }
  EXPECT_TRUE(hero->BDie());
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{Language::GetLanguage(Language::fuhuoshibuzu)});
  EXPECT_TRUE(Active(Panel(*hero) + "fuhuo"));
}

// With the switch on, a hit that leaves a hero below a fifth of its hit points makes it drink
// until it is past a fifth or the potions are gone (party card 88 adds four to the run's two); a
// fallen hero drinks none.
TEST_F(BattleScreen, TheAutomaticPotionDrinksUntilAFifthOrThePotionsRunOut) {
  auto card = std::make_shared<CardData>(88);
  do card->UID = GameData::Instance().GetCardUID();
  while (card->UID <= 0);
  GameData::Instance().CardList.push_back(card);
  GameData::Instance().TeamEquipCardUIDs[0] = card->UID;
  JoinParty(2, 0);
  Launch();
  auto hero = logic().GetMyhero(1), other = logic().GetMyhero(0);
  ASSERT_TRUE(hero && other);
  ASSERT_EQ(logic().GetUseItemNum(0), 6);
  ASSERT_TRUE(bed.tap(std::string(kBattle) + "info2/Button1"));
  EXPECT_TRUE(logic().autoUseHPitem);
  EXPECT_EQ(Text("info2/Button1/Label"), "自动 开");
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{Language::GetLanguage(Language::zidongtip)});
  const int heal = BattleHud::HpPotion(GameData::Instance().TeamLeaderID);
  const int fifth = hero->MaxHp() / 5;  // the new game's hero: 1950, a fifth 390
  ASSERT_LT(10 + heal, fifth) << "one potion from 10 stays below a fifth";
  ASSERT_GE(10 + 2 * heal, fifth);
  struct Case {
    int hitTo, drunk;
  };
  // Two from 10, none from a fifth, one from just below it, two from 10 again: one left.
  for (const Case& c : {Case{10, 2}, Case{fifth, 0}, Case{fifth - 1, 1}, Case{10, 2}}) {
    const int before = logic().GetUseItemNum(0);
    HitDownTo(*hero, c.hitTo);
    EXPECT_EQ(before - logic().GetUseItemNum(0), c.drunk) << "hit to " << c.hitTo;
    EXPECT_EQ(hero->HP(), c.hitTo + c.drunk * heal) << "hit to " << c.hitTo;
  }
  ASSERT_EQ(logic().GetUseItemNum(0), 1);
  ASSERT_TRUE(battletest::FellByHit(*other, FirstMonster()));
  EXPECT_EQ(logic().GetUseItemNum(0), 1) << "a fallen hero does not drink";
  // The last potion from 10 is not enough.
  HitDownTo(*hero, 10);
  EXPECT_EQ(logic().GetUseItemNum(0), 0);
  EXPECT_EQ(hero->HP(), 10 + heal);
  EXPECT_LT(hero->HP(), fifth);
}

TEST_F(BattleScreen, TheStageBarShowsTheStageOfTheRun) {
  PartyOfTwo();
  engine::PlayerPrefs::SetInt("battlespeed", 4);
  Launch();
  EXPECT_EQ(Text("top/bar/bar2/Label"), "1/" + std::to_string(logic().MaxStage));
  engine::GameObject* fill = bed.find(std::string(kBattle) + "top/bar/bar");
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->GetComponent<engine::ui::Sprite>()->width, 408 / logic().MaxStage);
  EXPECT_TRUE(Active("top/bar"));
  EXPECT_FALSE(Active("top/shilaimu"));
  // The first stage won (the perk offer taking its default), the second one's waves come in.
  PlayUntil([&] { return logic().currentStage == 2; }, 3000);
  ASSERT_EQ(logic().currentStage, 2);
  bed.step();
  EXPECT_EQ(Text("top/bar/bar2/Label"), "2/" + std::to_string(logic().MaxStage));
}

TEST_F(BattleScreen, ThePhaseTipStandsOverTheSideThatAttacks) {
  PartyOfTwo();
  Launch();
  engine::GameObject* tip = bed.find(std::string(kBattle) + "c/info/tip");
  ASSERT_NE(tip, nullptr);
  struct Case {
    EBattleState state;
    float x;
    int text;
  };
  for (const Case& c : {Case{EBattleState_MyTeam_normalskill, -217, Language::wofang},
                        Case{EBattleState_Enemy_normalskill, 217, Language::difang}}) {
    for (int i = 0; i < 400 && logic().battleState != c.state; ++i) bed.step();
    ASSERT_EQ(logic().battleState, c.state);
    EXPECT_FLOAT_EQ(tip->GetTransform()->LocalPosition().x, c.x);
    EXPECT_FLOAT_EQ(tip->GetTransform()->LocalPosition().y, 515);
    EXPECT_EQ(Text("c/info/tip/Label"), Language::GetLanguage(c.text));
  }
}

// Map 1's third stage brings an elite (130); the hero's kill of it leaves the chest.
TEST_F(BattleScreen, TheChestAppearsOpensOnceOnATapAndGoes) {
  PartyOfTwo();
  engine::PlayerPrefs::SetInt("battlespeed", 4);
  Launch();
  PlayUntil([&] { return logic().currentStage == 3 && logic().battleState == EBattleState_Start; }, 3000);
  ASSERT_EQ(logic().currentStage, 3);
  std::shared_ptr<BUnitbase> elite;
  for (const auto& monster : logic().EnemyList) {
    if (auto* enemy = dynamic_cast<Enemy*>(monster.get()); enemy != nullptr && enemy->enemyType == EEnemyType_elit) elite = monster;
  }
  ASSERT_TRUE(elite);
  EXPECT_FALSE(Active("box"));
  ASSERT_TRUE(battletest::FellByHit(*elite, FirstHero()));
  bed.step();
  ASSERT_TRUE(Active("box"));
  ASSERT_TRUE(bed.tap(std::string(kBattle) + "box/box"));
  EXPECT_TRUE(logic().bboxopen);
  EXPECT_EQ(bed.find(std::string(kBattle) + "box/box")->GetComponent<engine::ui::Sprite>()->spriteName, "boxopen");
  bed.step(12);
  EXPECT_EQ(logic().OpenBox(), -1);  // opened already
  bed.step(70);                      // the two seconds after the tap
  EXPECT_FALSE(Active("box"));
  struct Case {
    int roll;
    const char* text;
  };
  for (const Case& c : {Case{0, "HP+100"}, Case{4, "HP+100"}, Case{5, "MP+50"}, Case{9, "MP+50"}, Case{10, ""}, Case{100, ""}}) {
    EXPECT_EQ(BattleUI::ChestText(c.roll), c.text) << c.roll;
  }
}

TEST_F(BattleScreen, ATapOnAMonsterFocusesItAndMovesTheMarker) {
  PartyOfTwo();
  Launch();
  const std::string row = std::string(kBattle) + "c/enemypos/";
  bed.step(20);  // past the row's slide
  ASSERT_NE(bed.find(row + "enemy_1"), nullptr);
  ASSERT_TRUE(bed.tap(row + "enemy_1"));
  auto focus = logic().jihuoEnmey.lock();
  ASSERT_TRUE(focus);
  EXPECT_EQ(focus->PosIndex, 1);
  EXPECT_NE(bed.find(row + "enemy_1/jihuoeffect"), nullptr);
  ASSERT_TRUE(bed.tap(row + "enemy_4"));
  EXPECT_EQ(logic().jihuoEnmey.lock()->PosIndex, 4);
  bed.step();
  EXPECT_EQ(bed.find(row + "enemy_1/jihuoeffect"), nullptr);
  EXPECT_NE(bed.find(row + "enemy_4/jihuoeffect"), nullptr);
}

TEST_F(BattleScreen, AFocusedMonsterTakesTheHeroesSingleTargets) {
  PartyOfTwo();
  Launch();
  ASSERT_GE(logic().EnemyList.size(), 2u);
  auto first = logic().EnemyList[0], second = logic().EnemyList[1];
  logic().SetJIHuoEnemy(second);
  auto hero = FirstHero();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(logic().GetSkillTarget(*hero, ETarget_enemy_one).front(), second);
  logic().SetJIHuoEnemy(first);
  EXPECT_EQ(logic().jihuoEnmey.lock(), first);
  ASSERT_TRUE(battletest::FellByHit(*first, hero));
  EXPECT_NE(logic().GetSkillTarget(*hero, ETarget_enemy_one).front(), first);
  EXPECT_FALSE(logic().jihuoEnmey.lock());
}

// ---- The units on the field ----

engine::ui::Widget* WidgetAt(engine::Transform* root, const char* path) {
  engine::Transform* t = root != nullptr ? root->Find(path) : nullptr;
  return t != nullptr ? t->GetGameObject()->GetComponent<engine::ui::Widget>() : nullptr;
}

TEST_F(BattleScreen, EachUnitStandsInItsContainerWithItsModelHeadPointAndBar) {
  PartyOfTwo();
  Launch();
  bed.step(20);
  auto hero = FirstHero();
  ASSERT_TRUE(hero);
  const std::string h = std::string(kBattle) + "c/hero" + std::to_string(hero->PosIndex);
  for (const char* part : {"/m/model", "/point_tou", "/m/model/weapon1/fazhangpos", "/m/model/point_tou"}) {
    EXPECT_NE(bed.find(h + part), nullptr) << h << part;
  }
  EXPECT_EQ(hero->ModelTrans(), bed.find(h)->GetTransform());
  EXPECT_EQ(hero->GetPointTou(), bed.find(h + "/point_tou")->GetTransform());
  EXPECT_EQ(hero->GetPointShoot(), bed.find(h + "/m/model/weapon1/fazhangpos")->GetTransform());
  // The head point stands where the model's own head point is; the model sits 12 up in "m".
  const engine::Vector3 own = bed.find(h + "/m/model/point_tou")->GetTransform()->Position();
  EXPECT_NEAR(hero->GetPointTou()->Position().x, own.x, 0.01f);
  EXPECT_NEAR(hero->GetPointTou()->Position().y, own.y, 0.01f);
  EXPECT_EQ(bed.find(h + "/m/model")->GetTransform()->LocalPosition(), (engine::Vector3{0, 12, 0}));
  // The bar stands beside the container at the unit's place, with its mana bar.
  ASSERT_NE(hero->BarTrans(), nullptr);
  EXPECT_EQ(hero->BarTrans()->Parent(), hero->ModelTrans()->Parent());
  EXPECT_EQ(hero->BarTrans()->LocalPosition(), hero->startPosition);
  EXPECT_TRUE(hero->BarTrans()->Find("bar/mp")->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(hero->View().HasMpBar());

  auto monster = logic().EnemyList.front();
  const std::string e = std::string(kBattle) + "c/enemypos/enemy_" + std::to_string(monster->PosIndex);
  for (const char* part : {"/m/model", "/point_tou"}) EXPECT_NE(bed.find(e + part), nullptr) << e << part;
  EXPECT_EQ(monster->GetPointTou(), bed.find(e + "/point_tou")->GetTransform());
  EXPECT_EQ(monster->GetPointTou()->LocalPosition(), (engine::Vector3{0, 40, 0}));
  ASSERT_NE(monster->BarTrans(), nullptr);
  EXPECT_FALSE(monster->BarTrans()->Find("bar/mp")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(monster->BarTrans()->Find("bar/hp/Sprite")->GetGameObject()->ActiveSelf());
  const engine::Color red{228.0f / 255, 0, 0, 1};
  EXPECT_EQ(WidgetAt(monster->BarTrans(), "bar/hp/Foreground")->color, red);
}

TEST_F(BattleScreen, AHitShowsItsEffectUnderTheHeadPointAndKnocksTheMonsterBack) {
  PartyOfTwo();
  Launch();
  bed.step(20);
  auto monster = logic().EnemyList.front();
  engine::Transform* head = monster->GetPointTou();
  ASSERT_NE(head, nullptr);
  const int before = head->ChildCount();
  DamageResult hit;
  hit.Damage = 1;
  monster->DecHp(hit, true, "shouji1_effectpkg");
  bed.step(3);
  EXPECT_GT(head->ChildCount(), before) << "the hit effect goes under the head point";
  engine::Transform* model = monster->ModelTrans()->Find("m/model");
  auto* knock = model->GetGameObject()->GetComponent<engine::ui::TweenPosition>();
  ASSERT_NE(knock, nullptr);
  EXPECT_EQ(knock->to, (engine::Vector3{10, 0, 0}));
  EXPECT_TRUE(knock->IsEnabled());
  bed.run(0.5f);
  EXPECT_FALSE(knock->IsEnabled()) << "the knock-back plays once";
  EXPECT_EQ(model->LocalPosition(), (engine::Vector3{0, 0, 0})) << "and comes back";
}

// The hero's basic attack in the first round: its model lunges toward the monsters and comes back.
TEST_F(BattleScreen, TheLungeGoesOutAndComesBack) {
  PartyOfTwo();
  Launch();
  auto hero = FirstHero();
  const engine::Vector3 start = hero->startPosition;
  PlayUntil([&] { return logic().battleState == EBattleState_MyTeam_normalskill; }, 400);
  ASSERT_EQ(logic().battleState, EBattleState_MyTeam_normalskill);
  float farthest = start.x;
  for (int i = 0; i < 8; ++i) {
    bed.step();
    farthest = std::max(farthest, hero->ModelTrans()->LocalPosition().x);
  }
  EXPECT_GT(farthest, start.x + 20) << "out";
  bed.run(0.4f);
  EXPECT_NEAR(hero->ModelTrans()->LocalPosition().x, start.x, 0.01f) << "and back";
}

// In the arena hero 9 of a weak party of four falls to the monsters' hits (the third stage) while
// the others fight on; its tombstone stands a second later, and a revival (the revive stone tapped
// on its panel) takes it away.
TEST_F(BattleScreen, AFallenHeroLeavesATombstoneThatARevivalTakesAway) {
  WeakArenaParty();
  engine::PlayerPrefs::SetInt("battlespeed", 4);
  Launch(100);
  auto hero = logic().GetMyhero(2);
  ASSERT_TRUE(hero);
  ASSERT_EQ(hero->ID, 9);
  engine::Transform* container = hero->ModelTrans();
  ASSERT_NE(container, nullptr);
  auto* fallen = dynamic_cast<BHero*>(hero.get());
  ASSERT_NE(fallen, nullptr);
  PlayUntil([&] { return hero->BDie(); }, 6000);
  ASSERT_TRUE(hero->BDie());
  EXPECT_EQ(logic().currentStage, 3);
  EXPECT_FALSE(fallen->mubieobj) << "no tombstone at the fall";
  const int frames = PlayUntil([&] { return static_cast<bool>(fallen->mubieobj); }, 100);
  // A second of the battle's time: 1/32 s frames at the fastest speed's time scale 2.2.
  EXPECT_GE(static_cast<float>(frames) * 2.2f / 32.0f, 1.0f) << "the tombstone comes with the release, a second after the fall";
  engine::GameObject* stone = fallen->mubieobj.Get();
  ASSERT_NE(stone, nullptr);
  EXPECT_FALSE(container->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(stone->ActiveSelf());
  EXPECT_EQ(stone->GetTransform()->Parent(), bed.find(std::string(kBattle) + "c")->GetTransform());
  EXPECT_NEAR(stone->GetTransform()->Position().x, container->Position().x, 0.01f);
  EXPECT_NEAR(stone->GetTransform()->Position().y, container->Position().y, 0.01f);
  ASSERT_NE(logic().battleState, EBattleState_End) << "the party fights on";
  ASSERT_GT(logic().GetUseItemNum(2), 0);
  const engine::Ref<engine::GameObject> shown = fallen->mubieobj;
  TapPanel(*hero, "fuhuo");
  bed.step();
  EXPECT_FALSE(hero->BDie());
  EXPECT_FALSE(shown) << "the tombstone is gone";
  EXPECT_FALSE(fallen->mubieobj);
  EXPECT_TRUE(container->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(hero->BarTrans()->GetGameObject()->ActiveSelf());
}

// The boss challenge's boss (1101, first of the new game's list) stands with its big bar, facing
// left, and the rage bar below it fills round by round as the fight plays on.
TEST_F(BattleScreen, ABossHasItsBigBarAndInTheBossChallengeTheRageBar) {
  BossParty();
  logic().KongjianBossData = GameData::Instance().BossList.front();
  engine::PlayerPrefs::SetInt("battlespeed", 4);
  Launch(200);
  bed.step(5);
  ASSERT_EQ(logic().EnemyList.size(), 1u);
  auto boss = logic().EnemyList.front();
  ASSERT_TRUE(boss->bBoss);
  engine::Transform* bar = boss->BarTrans();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Find("bar/hp")->LocalPosition(), (engine::Vector3{-40, 0, 0}));
  EXPECT_EQ(WidgetAt(bar, "bar/hp/Foreground")->width, 176);
  EXPECT_EQ(WidgetAt(bar, "bar/hp/Foreground")->height, 18);
  EXPECT_EQ(WidgetAt(bar, "bar/hp/Background")->width, 180);
  EXPECT_EQ(bar->Find("bar/hp/Label")->LocalPosition(), (engine::Vector3{90, 0, 0}));
  EXPECT_EQ(WidgetAt(bar, "bar/hp/Foreground")->color, (engine::Color{1, 181.0f / 255, 0, 1}));
  EXPECT_TRUE(bar->Find("eshadow")->GetGameObject()->ActiveSelf());
  EXPECT_EQ(boss->ModelTrans()->Find("m/model")->LocalScale(), (engine::Vector3{-1, 1, 1})) << "facing left";
  engine::ui::Widget* rage = WidgetAt(bar, "bar/hp/Foreground(Clone)");
  ASSERT_NE(rage, nullptr);
  EXPECT_EQ(rage->GetGameObject()->GetTransform()->LocalPosition(), (engine::Vector3{0, -15, 0}));
  EXPECT_EQ(rage->width, 18);
  EXPECT_EQ(rage->height, 6);
  for (auto [round, width] : {std::pair{1, 18}, {5, 90}, {10, 180}, {11, 18}, {20, 180}}) {
    PlayUntil([&, round = round] { return logic().RoundNum == round; }, 3000);
    ASSERT_EQ(logic().RoundNum, round);
    EXPECT_EQ(rage->width, width) << round;
  }
}

// The elite's and boss's basic attack lasts its skeletal attack's length / 1.5 from the model
// template, with the unit's scene objects or without them; 0.9 s without a skeletal model.
TEST_F(BattleScreen, EliteAndBossAttacksLastTheirAnimationWithOrWithoutTheField) {
  PartyOfTwo();
  Launch();
  bed.step(5);
  engine::Transform* row = bed.find(std::string(kBattle) + "c/enemypos")->GetTransform();
  struct Case {
    int id;
    const char* idle;
    const char* attack;
    bool skeletal;
    float seconds;
  };
  for (const Case& c : {Case{130, "m130_idle", "m130_attack", true, 0.8f}, Case{527, "m527_idle", "m527_attack", true, 0.8f},
                        Case{1000, "idle", "attack", true, 0.8f}, Case{1101, "b207_idle", "b207_attack", true, 0.8f},
                        Case{1102, "b315_idle", "b315_attack", true, 0.8f}, Case{130, "m130_idle", "m130_attack", false, 0.9f}}) {
    auto unit = std::make_shared<Enemy>(c.id, engine::Vector3{200, 50, 0});
    unit->PosIndex = 1;
    unit->Instance();
    if (!c.skeletal) unit->SetSkeletalAnimations({});
    EXPECT_EQ(unit->Ani_idle, c.idle) << c.id;
    EXPECT_EQ(unit->Ani_attack, c.attack) << c.id;
    auto attack = unit->skillManager->SkillList.back();
    ASSERT_EQ(attack->SkillID, 1000);
    attack->OnPlay();
    EXPECT_FLOAT_EQ(attack->MaxTime, c.seconds) << c.id << " without the field";
    auto prefab = engine::Resources::Load<engine::ObjectTemplate>("BuildResData/ResModel/ModelPKG/" + unit->modelstr);
    ASSERT_TRUE(prefab) << unit->modelstr;
    BattleUnitViews::Build(*unit, *prefab, row, nullptr);
    ASSERT_NE(unit->ModelTrans(), nullptr);
    attack->OnPlay();
    EXPECT_FLOAT_EQ(attack->MaxTime, c.seconds) << c.id << " on the field";
    unit->ReleaseUnit();
  }
}

TEST_F(BattleScreen, ThePartyLeadersMarkerRidesOnItsModelsHead) {
  PartyOfTwo();
  int slot = 0;
  while (slot < 5 && GameData::Instance().TeamIdList[static_cast<size_t>(slot)] <= 0) ++slot;
  GameData::Instance().TeamLeaderID = GameData::Instance().TeamIdList[static_cast<size_t>(slot)];
  Launch();
  bed.step(20);
  auto leader = logic().GetMyhero(slot);
  ASSERT_TRUE(leader);
  engine::Transform* marker = leader->ModelTrans()->Find("m/model/head/leader");
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->GetGameObject()->ActiveSelf());
  for (const auto& other : logic().HeroList) {
    if (other != leader) {
      EXPECT_EQ(other->ModelTrans()->Find("m/model/head/leader"), nullptr);
    }
  }
}

class ReviveOffer : public BattleScreen {
 public:
  static constexpr const char* kPick = "/UIRoot_uipkg/Camera/UIParent/SelectSkillUI/info/Grid/0/Button";

  // Plays until `done` holds (at most `frames`), tapping the first perk of each offer that opens.
  template <class Done>
  void PlayTakingOffers(Done done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) {
      bed.step();
      if (!SelectSkillUI::Instance().IsBuilt() || bed.find(kPick) == nullptr) continue;
      bed.step(20);  // past the offer's opening
      ASSERT_TRUE(bed.tap(kPick));
      bed.step();
    }
  }
  // The weak party of four falls whole in the arena's fifth stage, each perk offer before it
  // tapped (at the fastest speed, which the offer sets back to 1 while it is shown).
  void LaunchAndFall() {
    WeakArenaParty();
    engine::PlayerPrefs::SetInt("battlespeed", 4);
    Launch(100, false);
    PlayTakingOffers([] { return FuhuoUI::Instance().IsBuilt(); }, 8000);
    ASSERT_TRUE(FuhuoUI::Instance().IsBuilt());
    ASSERT_EQ(logic().currentStage, 5);
    for (const auto& hero : logic().HeroList) ASSERT_TRUE(hero->BDie()) << hero->ID;
  }
  bool PartyDown() {
    return std::all_of(logic().HeroList.begin(), logic().HeroList.end(), [](const auto& hero) { return hero->BDie(); });
  }
};

TEST_F(ReviveOffer, AVideoRewardCountsOnlyForTheOpenOfferWhileTheBattleWaits) {
  LaunchAndFall();
  FuhuoUI& offer = FuhuoUI::Instance();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  offer.MovieBack(offer.Offer() - 1);  // a reward of an earlier offer
  EXPECT_TRUE(PartyDown());
  const int diamonds = GameData::Instance().GetDiamond();
  GameData::Instance().AddDiamond(30);
  bed.step(10);  // past the offer's opening
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "FuhuoUI/info/Button1"));
  EXPECT_EQ(GameData::Instance().GetDiamond(), diamonds);
  for (const auto& hero : logic().HeroList) EXPECT_EQ(hero->HP(), hero->MaxHp()) << hero->ID;
  GameData::Instance().AddDiamond(30);
  offer.qiYue(nullptr);  // a second tap while the offer closes (its panel shrinking) spends nothing
  EXPECT_EQ(GameData::Instance().GetDiamond(), diamonds + 30);
  // The offer is closing: its reward is ignored (a revival at 30 % would take the revived party
  // down from its full hit points).
  offer.MovieBack(offer.Offer());
  for (const auto& hero : logic().HeroList) EXPECT_EQ(hero->HP(), hero->MaxHp());
}

// Revived with diamonds, the party wins the stage, takes the perks of later stages and falls again:
// that fall ends the run without an offer, and the first offer's video reward, coming only now,
// revives nobody.
TEST_F(ReviveOffer, TheSecondFallEndsTheRunAndTheFirstOffersLateRewardRevivesNobody) {
  LaunchAndFall();
  FuhuoUI& offer = FuhuoUI::Instance();
  const int first = offer.Offer();
  if (GameData::Instance().GetDiamond() < 30) GameData::Instance().AddDiamond(30 - GameData::Instance().GetDiamond());
  bed.step(10);
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "FuhuoUI/info/Button1"));
  ASSERT_FALSE(PartyDown());
  PlayTakingOffers([&] { return PartyDown(); }, 12000);
  ASSERT_TRUE(PartyDown());
  EXPECT_GT(logic().currentStage, 5);
  PlayUntil([&] { return logic().finished; }, 200);
  EXPECT_TRUE(logic().finished);
  EXPECT_EQ(offer.Offer(), first) << "no second offer";
  offer.MovieBack(first);
  for (const auto& hero : logic().HeroList) {
    EXPECT_TRUE(hero->BDie()) << hero->ID;
    EXPECT_EQ(hero->HP(), 0) << hero->ID;
  }
}

TEST_F(ReviveOffer, TheVideoRevivesAtThirtyPercentAndTheRoundStartsASecondLater) {
  LaunchAndFall();
  FuhuoUI::Instance().MovieBack(FuhuoUI::Instance().Offer());
  for (const auto& hero : logic().HeroList) {
    EXPECT_FALSE(hero->BDie()) << hero->ID;
    EXPECT_LE(hero->HP(), hero->MaxHp() * 3 / 10 + 1) << hero->ID;
  }
  EXPECT_EQ(logic().battleState, EBattleState_End);
  bed.step(40);
  EXPECT_NE(logic().battleState, EBattleState_End);
  EXPECT_FALSE(FuhuoUI::Instance().IsBuilt());
}

// Two stages of map 1 won (each perk offer taking its default) and the pause button tapped: the
// pause screen lists the perks taken with their levels, a tapped row describes its perk, and the
// run stands still until it is resumed.
TEST_F(BattleScreen, ThePauseScreenListsThePerksAndFreezesTheRun) {
  PartyOfTwo();
  engine::PlayerPrefs::SetInt("battlespeed", 4);
  Launch();
  const auto& perks = BattleSkillManager::Instance().BattleSkillList;
  auto levels = [&] {
    int sum = 0;
    for (const auto& perk : perks) sum += perk->Level;
    return sum;
  };
  PlayUntil([&] { return levels() == 2; }, 3000);
  ASSERT_EQ(levels(), 2);
  bed.step(12);
  ASSERT_TRUE(bed.tap(std::string(kBattle) + "top/pause"));
  for (int i = 0; i < 60 && !BattlePauseUI::Instance().IsBuilt(); ++i) bed.step();
  ASSERT_TRUE(BattlePauseUI::Instance().IsBuilt());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  const std::string rows = std::string(kLayer) + "BattlePauseUI/info/ScrollView/Grid/";
  for (size_t i = 0; i < perks.size(); ++i) {
    const std::string row = rows + std::to_string(i);
    ASSERT_NE(bed.find(row), nullptr) << i;
    EXPECT_EQ(bed.find(row + "/name")->GetComponent<engine::ui::Label>()->Text(), perks[i]->battleSkillConfig->Name) << i;
    EXPECT_EQ(bed.find(row + "/lv")->GetComponent<engine::ui::Label>()->Text(), "Lv " + std::to_string(perks[i]->Level)) << i;
  }
  EXPECT_EQ(bed.find(rows + std::to_string(perks.size())), nullptr);
  engine::GameObject* desc = bed.find(std::string(kLayer) + "BattlePauseUI/info/desc");
  EXPECT_EQ(desc->GetComponent<engine::ui::Label>()->Text(), "");
  bed.step(12);
  ASSERT_TRUE(bed.tap(rows + std::to_string(perks.size() - 1)));
  EXPECT_EQ(desc->GetComponent<engine::ui::Label>()->Text(),
            UITools::GetBattleSkillDesc(perks.back()->battleSkillConfig.get(), perks.back()->Level));
  const float timer = logic().stateTime;
  const EBattleState state = logic().battleState;
  bed.step(90);
  EXPECT_FLOAT_EQ(logic().stateTime, timer);
  EXPECT_EQ(logic().battleState, state);
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "BattlePauseUI/info/jixu"));
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.2f) << "back at the run's speed";
}

TEST_F(BattleScreen, EndingFromThePauseScreenHandsTheRunOverAndStopsTheRounds) {
  PartyOfTwo();
  Launch();
  bed.step(12);
  ASSERT_TRUE(bed.tap(std::string(kBattle) + "top/pause"));
  for (int i = 0; i < 60 && !BattlePauseUI::Instance().IsBuilt(); ++i) bed.step();
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "BattlePauseUI/info/jieshu"));
  const std::string confirm = std::string(kLayer) + "MessageBoxUI/ButtonConfim/Button";
  PlayUntil([&] { return bed.find(confirm) != nullptr; }, 60);
  bed.step(12);
  EXPECT_FALSE(logic().finished) << "not before the confirmation";
  ASSERT_TRUE(bed.tap(confirm));
  EXPECT_TRUE(logic().finished);
  EXPECT_EQ(logic().battleState, EBattleState_null);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(logic().PendingCount(), 0u);
}

}  // namespace
