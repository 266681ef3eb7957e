/*
 * Drives a battle run as a state machine that Update advances each frame. InitBattle resets the
 * run and builds both sides; then each round passes from RoundStart through the heroes' normal and
 * skill phases to the enemies' two phases and back, until ChectResult finds a side down. A won
 * stage leads through the perk offer, and at times the shop, to the next wave, while the last
 * stage or a final defeat ends in Finish, which hands the result to GameData. Delayed steps share
 * the keyed timers_, and runId_ keeps steps of an ended run from firing. mapID selects the mode:
 * 100, 200, 300 and 400 have waves and rules of their own.
 */
#include "battle/Battlelogic.h"

#include <algorithm>
#include <cstdio>

#include "battle/BHero.h"
#include "battle/BUnitbase.h"
#include "battle/BattleGoldFlyManager.h"
#include "battle/BattleSkillManager.h"
#include "battle/Enemy.h"
#include "battle/base/BattleFuncion.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillManager.h"
#include "data/config/DataManager.h"
#include "data/save/BossData.h"
#include "data/save/CardData.h"
#include "data/save/ShiLianData.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "engine/core/Log.h"
#include "core/resources/AudioTools.h"
#include "engine/assets/AssetRequirements.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "services/AdBuff.h"

namespace {

constexpr int kBuffTypeJiubing = 52;

// The effects of a stage start and of the slime hunt's refills, and the field background of the
// maps from 100 on.
const std::string kHealEffect = "HealOne_effectpkg";
// A number of 23 gives "dl023_diaoluo2_effectpkg".
std::string SlimeDropEffect(int n) { return "dl0" + std::to_string(n) + "_diaoluo2_effectpkg"; }
// The initializer runs at program start, so the assets are declared before a battle asks for them.
// The range 23 to 27 has to match the roll in CreateShiLaimuEnemy.
const bool kDeclared = [] {
  for (int n = 23; n <= 27; ++n) {
    engine::AssetRequirements::RequireAsset("BuildResData/ResEffect/EffectPKG/" + SlimeDropEffect(n), "the slime hunt's refills");
  }
  engine::AssetRequirements::RequireAsset("BuildResData/ResEffect/EffectPKG/appear_effectpkg", "a monster's appearance");
  return true;
}();

// Slots 0 to 2 form the upper row and 3 to 5 the lower, running away from the enemy: slot 4 stands
// at x -240, y 20.
engine::Vector3 HeroPosition(int slot) {
  return engine::Vector3{-150.0f - 90.0f * static_cast<float>(slot % 3), 120.0f - 100.0f * static_cast<float>(slot / 3), 0};
}
// Unlike the heroes, places fill column by column: 0 to 2 are the front column at x 150, 3 to 5
// the back one at x 240.
engine::Vector3 EnemyPosition(int p) {
  return engine::Vector3{150.0f + 90.0f * static_cast<float>(p / 3), 120.0f - 100.0f * static_cast<float>(p % 3), 0};
}
const engine::Vector3 kLoneBoss{200, 50, 0};

// The result shares ownership, so its units stay alive for as long as the caller keeps the list.
std::vector<std::shared_ptr<BUnitbase>> Living(const std::vector<std::shared_ptr<BUnitbase>>& list) {
  std::vector<std::shared_ptr<BUnitbase>> out;
  for (const auto& unit : list) {
    if (unit && !unit->BDie()) out.push_back(unit);
  }
  return out;
}

bool AnyLiving(const std::vector<std::shared_ptr<BUnitbase>>& list) {
  for (const auto& unit : list) {
    if (unit && !unit->BDie()) return true;
  }
  return false;
}

int SideHp(const std::vector<std::shared_ptr<BUnitbase>>& list) {
  // Summed in 64 bits and capped at the largest int, so large hit points cannot overflow the
  // traced number.
  long long sum = 0;
  for (const auto& unit : list) {
    if (unit && unit->HP() > 0) sum += unit->HP();
  }
  return static_cast<int>(std::min<long long>(sum, 2147483647));
}

int ListAt(const std::vector<int32_t>& list, size_t i) { return i < list.size() ? list[i] : 0; }

}  // namespace

const char* BattleStateName(EBattleState state) {
  switch (state) {
    case EBattleState_null: return "null";
    case EBattleState_Start: return "Start";
    case EBattleState_RoundStart: return "RoundStart";
    case EBattleState_MyTeam_normalskill: return "MyTeam_normalskill";
    case EBattleState_MyTeam_skill: return "MyTeam_skill";
    case EBattleState_Enemy_normalskill: return "Enemy_normalskill";
    case EBattleState_Enemy_skill: return "Enemy_skill";
    case EBattleState_End: return "End";
    case EBattleState_kongjiantemp: return "kongjiantemp";
    case EBattleState_shilaimu_success: return "shilaimu_success";
  }
  return "?";
}

Battlelogic::Battlelogic() {
  // The callback looks the instance up when it runs instead of holding a pointer to this object.
  AdBuff::SetHeroAttackReset([] { Battlelogic::Instance().ReSetHeroAtt(); });
}

void Battlelogic::ReSetHeroAtt() {
  if (!transform) return;
  for (auto& hero : std::vector(HeroList)) {
    if (hero) hero->initAtt();
  }
}

// ---- Launch and frame ----

void Battlelogic::InitBattle() {
  // A new run number tells a timer pass still in progress that its collected steps belong to the
  // earlier run.
  ++runId_;
  timers_.clear();
  BattleField::SetCurrent(this);
  KongjianCheckRound = 0;
  bfuhuo = false;
  killShilaimuNum = 0;
  ShilaimuNum = 0;
  ShowAdTimes = 0;
  ShowAdMaxTimes = mapID == 200 ? 1 : mapID == 100 ? 3 : 2;
  RewardBoxNum = {0, 0, 0};
  // Clear has to come before init: the tables are built from the list, so the other order would
  // carry the last run's perks over.
  BattleSkillManager::Instance().Clear();
  BattleSkillManager::Instance().init();
  HeroList.clear();
  EnemyList.clear();
  jiubingList.clear();
  sceneConfig = DataManager::Instance().GetSceneConfig(mapID);
  if (!sceneConfig) engine::Log::Error("Battlelogic: no map record for map " + std::to_string(mapID));
  currentStage = 1;
  jihuoEnmey.reset();
  // At least one stage, even without a map record, so the stage comparisons still lead to an end.
  MaxStage = sceneConfig && sceneConfig->__isset.Stagenum ? std::max(1, sceneConfig->Stagenum) : 1;
  // The counters are stored and read with this number, so it is drawn before the first Set and
  // must stay the same for the whole run. It also seeds the pickups.
  grandom = BattleFuncion::GetRandom(1000, 90000);
  GoldNum.Set(0, grandom);
  GutouNum.Set(0, grandom);
  pickups.Reset(static_cast<uint32_t>(grandom));
  bSuccess = false;
  bboxopen = false;
  boxShown = false;
  frame = 0;
  finished = false;
  // The units come after the reset of stage and map record, because CreateEnemy picks the wave and
  // its level from those.
  CreateMyTeam();
  CreateEnemy();
  // Two of each consumable to begin with; the cards add to that, so card 88 brings index 0 from 2
  // to 6.
  for (auto& count : UseItemNum) count.Set(2, grandom);
  // Set below with the party cards; then the mode's music.
  for (int uid : GameData::Instance().TeamEquipCardUIDs) {
    if (uid <= 0) continue;
    auto card = GameData::Instance().GetItemData(uid);
    if (!card) continue;
    switch (card->ID) {
      case 88: AddUseItemNum(0, 4); break;
      case 89: AddUseItemNum(0, 8); break;
      case 90: AddUseItemNum(1, 4); break;
      case 91: AddUseItemNum(1, 8); break;
      case 92: AddUseItemNum(2, 2); break;
      case 93: AddUseItemNum(2, 4); break;
      default: break;
    }
  }
  const std::string music = mapID == 200 ? "bossTheme_soundpkg" : mapID == 300 ? "shilaimu_soundpkg" : "battle_soundpkg";
  engine::Log::Info("Battlelogic: music " + music);
  AudioTools::PlayMusic(music, 1.0f, true);
  // In the null state Update ticks neither the units nor the state clock, while timers and pickups
  // go on; the "start" timer below leads out of it.
  battleState = EBattleState_null;
  RoundNum = 0;
  // Comes after the cards so that it overrides them: this mode is played without consumables.
  if (mapID == 400) {
    for (auto& count : UseItemNum) count.Set(0, grandom);
  }
  After("start", 0.6f, [this] { ChangeState(EBattleState_Start); });
}

void Battlelogic::Update() {
  const float dt = engine::Time::DeltaTime();
  ++frame;
  if (battleState != EBattleState_null) {
    // Units may leave their list while they update (a release): walk a snapshot.
    std::vector<std::shared_ptr<BUnitbase>> all = std::move(frameUnits_);
    // The buffer is moved out and back to keep its capacity, so a frame that needs no more room
    // allocates nothing.
    all.clear();
    all.insert(all.end(), HeroList.begin(), HeroList.end());
    all.insert(all.end(), EnemyList.begin(), EnemyList.end());
    all.insert(all.end(), jiubingList.begin(), jiubingList.end());
    for (const auto& unit : all) {
      if (unit) unit->Update();
    }
    all.clear();  // the units are not held past their frame
    frameUnits_ = std::move(all);
    // Counted down after the units' updates, so a report made during this frame has already set a
    // new state and time before the limit is tested.
    stateTime -= dt;
    // Only these states have a time limit; the others wait for a timer or a screen. The test
    // relies on the enum keeping them in one unbroken range.
    if (battleState >= EBattleState_Start && battleState <= EBattleState_Enemy_skill && stateTime < 0) {
      switch (battleState) {
        case EBattleState_Start: ChangeState(EBattleState_RoundStart); break;
        case EBattleState_RoundStart: ChangeState(EBattleState_MyTeam_normalskill); break;
        case EBattleState_MyTeam_normalskill: ChangeState(EBattleState_MyTeam_skill); break;
        // Entering the same state again hands the turn to the next unit: the one that overran its
        // 4 seconds has bAction set and is passed over.
        case EBattleState_MyTeam_skill: ChangeState(EBattleState_MyTeam_skill); break;
        case EBattleState_Enemy_normalskill: ChangeState(EBattleState_Enemy_skill); break;
        case EBattleState_Enemy_skill:
          engine::Log::Error("强制结束技能");
          ChangeState(EBattleState_Enemy_skill);
          break;
        default: break;
      }
    }
  }
  // Runs in the null state too, and counters change only through this callback, not when a pickup
  // is spawned.
  pickups.Step(dt, [this](PickupKind kind, int num) { CreditPickup(kind, num); });
  UpdateTimers(dt);
}

void Battlelogic::AddPickup(PickupKind kind, engine::Vector3 from, int num, int shownum) {
  // The pieces are spawned before the screen is looked for, so a run without one earns the same.
  // The ids link the shown pieces to the counted ones.
  const std::vector<int> ids = pickups.Spawn(kind, from, BattleGoldFlyManager::Pieces(kind, num, shownum));
  if (!transform) return;
  if (BattleGoldFlyManager* shown = BattleGoldFlyManager::Instance.Get()) shown->Show(kind, ids, from);
}

void Battlelogic::CreditPickup(PickupKind kind, int num) {
  switch (kind) {
    case PickupKind::Gold: return AddGoldNum(num);
    case PickupKind::Gutou: return AddGutouNum(num);
    // Consumables count one per piece whatever num says; gold and bones credit num.
    case PickupKind::Xueping: return AddUseItemNum(0, 1);
    case PickupKind::Moping: return AddUseItemNum(1, 1);
    case PickupKind::Fuhuoshi: return AddUseItemNum(2, 1);
  }
}

void Battlelogic::After(const std::string& key, float seconds, std::function<void()> step) {
  // A key holds one step at most: scheduling it again replaces the waiting one and restarts its
  // time. The growing order number lets UpdateTimers tell the two apart.
  timers_[key] = Step{seconds, std::move(step), ++timerOrder_};
}

void Battlelogic::UpdateTimers(float dt) {
  std::vector<std::pair<long long, std::string>> due = std::move(dueTimers_);
  due.clear();
  // Due steps are only collected here and run afterwards, since a step may add or clear timers and
  // so break this loop.
  for (auto& [key, step] : timers_) {
    step.left -= dt;
    if (step.left <= 0) due.emplace_back(step.order, key);
  }
  // Steps due in the same frame run in the order they were scheduled, not in the order of their
  // keys.
  std::sort(due.begin(), due.end());
  const int run = runId_;
  for (const auto& [order, key] : due) {
    auto it = timers_.find(key);
    if (it == timers_.end() || it->second.order != order) continue;  // restarted or disposed
    auto step = std::move(it->second.run);
    // Erased before it runs, so the step can schedule its own key again without losing it.
    timers_.erase(it);
    // A step of this pass that ended or restarted the run has changed runId_, and the steps
    // collected before that are dropped.
    if (run != runId_) return;
    step();
  }
  due.clear();
  dueTimers_ = std::move(due);
}

void Battlelogic::Trace(EBattleState state) {
  if (!traceSink) return;
  char line[160];
  // Traced before the step of the state runs, so RoundStart still shows the previous round: the
  // first round of a stage is announced with round=0.
  std::snprintf(line, sizeof line, "%lld %s round=%d stage=%d/%d heroes=%d enemies=%d", frame,
                BattleStateName(state), RoundNum, currentStage, MaxStage, SideHp(HeroList), SideHp(EnemyList));
  std::string text = line;
  // A stage's start names its wave: the monster id at each place, in list order.
  if (state == EBattleState_Start) {
    text += " wave=";
    for (size_t i = 0; i < EnemyList.size(); ++i) {
      if (i > 0) text += ",";
      text += EnemyList[i] ? std::to_string(EnemyList[i]->PosIndex) + ":" + std::to_string(EnemyList[i]->ID) : "-";
    }
  }
  traceSink(text);
}

// ---- State machine ----

void Battlelogic::ChangeState(EBattleState state) {
  // Set before the step runs, because a step may itself change the state, and that inner change
  // has to be the one that stands.
  battleState = state;
  Trace(state);
  switch (state) {
    case EBattleState_null:
      // The run is over: no step of it may fire later (pause screen, result, close).
      timers_.clear();
      ++runId_;
      acting_.clear();
      pickups.Clear();
      break;
    case EBattleState_Start: StartStep(); break;
    case EBattleState_RoundStart: RoundStartStep(); break;
    case EBattleState_MyTeam_normalskill: NormalPhase(HeroList); break;
    case EBattleState_MyTeam_skill:
      if (ChectResult() > 0) return ChangeState(EBattleState_End);
      // The limit is set before SkillPhase: if no hero can act, the nested change starts the enemy
      // phase with its own time, which a later line here would overwrite.
      stateTime = 4;
      if (!SkillPhase(HeroList)) ChangeState(EBattleState_Enemy_normalskill);
      break;
    case EBattleState_Enemy_normalskill:
      if (ChectResult() > 0) return ChangeState(EBattleState_End);
      NormalPhase(EnemyList);
      break;
    case EBattleState_Enemy_skill:
      if (ChectResult() > 0) return ChangeState(EBattleState_End);
      stateTime = 4;
      // When no enemy has a skill left to use, the round is over and the next one starts.
      if (!SkillPhase(EnemyList)) ChangeState(EBattleState_RoundStart);
      break;
    case EBattleState_End: {
      const int r = ChectResult();
      if (r == 1 && mapID == 300 && ShilaimuNum < 20) {
        // The slime hunt is one stage that ends at its twentieth kill: a wave felled whole before
        // its releases is refilled by them, and the rounds go on. (Its stage end would open the
        // perk offer and build a new wave over the refills already counted as spawned, so the
        // twentieth kill could never come.)
        After("end", 1, [this] { ChangeState(EBattleState_RoundStart); });
      } else if (r == 1) {
        After("end", 1, [this] { StageEndCheck(); });
      } else if (r == 2) {
        After("end", 1, [this] { DefeatStep(); });
      } else {
        engine::Log::Error("EBattleState_End error");
      }
      break;
    }
    case EBattleState_kongjiantemp: break;
    case EBattleState_shilaimu_success:
      After("end", 1, [this] { Finish(); });
      break;
  }
}

void Battlelogic::StartStep() {
  stateTime = 2;
  RoundNum = 0;
  ShowRound();
  // Brings in the perks taken since the last stage and drops the round gains; BattleStartEffect
  // below needs the list and tables in this state.
  BattleSkillManager::Instance().init();
  if (mapID != 400) {
    for (auto& enemy : std::vector(EnemyList)) enemy->ShowEnemyAppearEffect();
  }
  // Cleared before BattleStartEffect adds to it, so temporary attack does not carry over from one
  // stage to the next.
  for (auto& hero : HeroList) hero->TempAddAttack = 0;
  if (currentStage > 1) {
    // From the second stage on: 5 more maximum hit points, a heal of a fifth of the maximum and
    // two fifths of the mana.
    RefreshParty(5, 0.2f, 0.4f);
  }
  // Reinforcements for the heroes that carry the reinforcement effect, at most two.
  for (auto& hero : HeroList) {
    if (jiubingList.size() > 1) break;
    if (!hero->buffManager->FirstBuffOfType(kBuffTypeJiubing)) continue;
    // The free field slot by occupancy, so two never share one.
    int slot = 0;
    for (const auto& j : jiubingList) {
      // At most one reinforcement is in the list here, so moving off its slot is enough: with slot
      // 0 taken the new one gets 1.
      if (j->PosIndex == slot) slot = 1;
    }
    auto unit = std::make_shared<Jiubing>(1, engine::Vector3{-60, 120.0f - 100.0f * static_cast<float>(slot), 0});
    unit->PosIndex = slot;
    auto* bhero = dynamic_cast<BHero*>(hero.get());
    // A hero of nine stars or more brings a level 2 reinforcement; missing hero data counts as
    // level 1.
    unit->Level = bhero && bhero->heroData && bhero->heroData->GetStarNum() >= 9 ? 2 : 1;
    unit->Instance();
    jiubingList.push_back(unit);
  }
  BattleSkillManager::Instance().BattleStartEffect();
  // Done last so that the attack shown takes in the stage start bonuses.
  for (auto& hero : HeroList) UpdateHeroAtt(*hero);
}

void Battlelogic::RefreshParty(int maxHp, float healPart, float manaPart) {
  // Every hero, fallen or not, gains maximum hit points; the living heal a part of it and mana.
  for (auto& hero : HeroList) hero->ChangAtt(EAID_MaxHP, maxHp);
  for (auto& hero : HeroList) {
    if (hero->BDie()) continue;
    const int heal = static_cast<int>((static_cast<float>(hero->GetAtt(EAID_battlestart_addhp_pct)) * 0.01f + healPart) *
                                      static_cast<float>(hero->MaxHp()));
    hero->IncHp(heal, nullptr, true, "");
    hero->IncMP(static_cast<int>(static_cast<float>(hero->MaxMP()) * manaPart), nullptr);
    BattleFuncion::ShowEffect(kHealEffect, hero->ModelTrans(), {0, 0, 0}, 1.0f);
  }
}

void Battlelogic::RoundStartStep() {
  if (ChectResult() > 0) return ChangeState(EBattleState_End);
  // After every fifth round the boss challenge stops for a perk. The check round is set to 6 at
  // round 5, so when this step is entered again, still at round 5, the test fails and round 6
  // begins; at round 10 it holds again.
  if (mapID == 200 && RoundNum > 0 && RoundNum % 5 == 0 && KongjianCheckRound < RoundNum) {
    KongjianCheckRound = RoundNum + 1;
    // This state has no time limit, so the rounds rest until SelectSkillBack resumes them.
    ChangeState(EBattleState_kongjiantemp);
    OpenScreen("SelectSkillUI", [this] { TakeFirstOffer(); });
    return;
  }
  ++RoundNum;
  // The slime hunt gets twenty full rounds; entering the twenty-first ends it.
  if (mapID == 300 && RoundNum >= 21) return ChangeState(EBattleState_shilaimu_success);
  ShowRound();
  for (auto& hero : std::vector(HeroList)) {
    // bAction marks a unit that has had its turn; clearing it lets the unit act once more in this
    // round.
    hero->bAction = false;
    hero->skillManager->UpdateCD();
    hero->buffManager->UpdateRound();
  }
  for (auto& enemy : std::vector(EnemyList)) {
    enemy->bAction = false;
    enemy->skillManager->UpdateCD();
    enemy->buffManager->UpdateRound();
    if (mapID == 200) enemy->Updatekb(RoundNum);
  }
  // Actions left open from the last round are forgotten, so their late reports no longer count.
  acting_.clear();
  // True at rounds 11, 21, 31 and so on. Such a round, like the first, waits a full second.
  const bool rage = mapID == 200 && RoundNum > 10 && RoundNum % 10 == 1;
  stateTime = (RoundNum == 1 || rage) ? 1.0f : 0.5f;
  if (rage) ShowRage();
  // Needs the raised RoundNum, and runs before the attack lines are refreshed so that they include
  // its bonuses.
  BattleSkillManager::Instance().RoundEffect();
  for (auto& hero : HeroList) UpdateHeroAtt(*hero);
}

// All units with a normal skill strike together. They are not entered in acting_, so PlaySkillBack
// ignores their reports and the phase ends by time alone.
void Battlelogic::NormalPhase(std::vector<std::shared_ptr<BUnitbase>>& list) {
  bool started = false;
  for (auto& unit : std::vector(list)) {
    if (unit->BDie()) continue;
    auto skill = unit->skillManager->GetCanUseSkill();
    if (!skill || !skill->bnormalskill) continue;
    // Using the normal skill spends the round's turn: SkillPhase passes over units with bAction
    // set.
    unit->bAction = true;
    unit->PlayAction(skill);
    started = true;
  }
  stateTime = started ? 1.5f : 0.2f;
}

// Starts one unit at a time and returns; the next gets its turn when PlaySkillBack or the 4 second
// limit enters the phase again. False means nobody is left to act.
bool Battlelogic::SkillPhase(std::vector<std::shared_ptr<BUnitbase>>& list) {
  for (auto& unit : std::vector(list)) {
    if (unit->bAction || unit->BDie()) continue;
    auto skill = unit->skillManager->GetCanUseSkill();
    if (!skill || skill->bnormalskill) continue;
    unit->bAction = true;
    // Entered before the action plays, so that a report made during PlayAction itself would
    // already find its entry.
    acting_.push_back(unit);
    unit->PlayAction(skill);
    return true;
  }
  return false;
}

void Battlelogic::PlaySkillBack(BUnitbase& unit) {
  // Honoured only in the skill phase of the unit's own side, from a unit whose action is still
  // open: a late or foreign report must not start another turn (or rounds under the result).
  const EBattleState phase = unit.unitType == EUnitType::Hero ? EBattleState_MyTeam_skill : EBattleState_Enemy_skill;
  auto it = std::find_if(acting_.begin(), acting_.end(), [&](const std::weak_ptr<BUnitbase>& w) {
    // A unit already destroyed locks to null and so cannot match the reporting one.
    auto p = w.lock();
    return p.get() == &unit;
  });
  if (it == acting_.end()) return;
  // Removed even when the phase no longer fits, so one action can pass the turn on once at most.
  acting_.erase(it);
  if (battleState != phase) return;
  ChangeState(phase);
}

int Battlelogic::ChectResult() const {
  // The enemies are tested first, so if both sides fall together the heroes win. An empty list
  // counts as fallen.
  if (!AnyLiving(EnemyList)) return 1;
  if (!AnyLiving(HeroList)) return 2;
  return 0;
}

// ---- Perks ----

int Battlelogic::HeroAtt(int etype) const {
  const auto& t = BattleSkillManager::Instance().heroAtt;
  // A type outside the table reads as 0 instead of reaching past the array.
  return etype >= 0 && etype < EAID_max ? t[static_cast<size_t>(etype)] : 0;
}
int Battlelogic::EnemyAtt(int etype) const {
  const auto& t = BattleSkillManager::Instance().enemyAtt;
  return etype >= 0 && etype < EAID_max ? t[static_cast<size_t>(etype)] : 0;
}
std::optional<BattleField::HeldPerk> Battlelogic::GetBattleSkillItem(int type) const {
  auto item = BattleSkillManager::Instance().GetBattleSkillItem(static_cast<EBattleSkillType>(type));
  if (!item) return std::nullopt;
  // The values are copied out, so a level gained later shows only in a new query.
  return HeldPerk{item->Level, item->AttValue0(), item->AttValue1(), item->AttType0()};
}

void Battlelogic::TakeFirstOffer() {
  const auto offers = DrawSkillOffers(SelectSkillPool(mapID, currentStage, {0, 0, 0}));
  // With nothing drawn the run goes on without a new perk instead of stopping here.
  if (offers[0] > 0) BattleSkillManager::Instance().AddBattleSkill(offers[0]);
  SelectSkillBack();
}

// ---- Stages ----

void Battlelogic::OpenScreen(const std::string& name, std::function<void()> fallback) {
  // With a screen hook the fallback is not run: the run waits until the screen reports its own
  // choice. Without a hook the fallback answers at once.
  if (openScreen) {
    openScreen(name);
  } else if (fallback) {
    fallback();
  }
}

void Battlelogic::StageEndCheck() {
  if (currentStage < MaxStage) {
    OpenScreen("SelectSkillUI", [this] { TakeFirstOffer(); });
  } else {
    // Set before Finish, which copies it into the result.
    bSuccess = true;
    Finish();
  }
}

void Battlelogic::SelectSkillBack() {
  After("selectback", 1, [this] {
    if (mapID != 200) return CheckEvnet();
    // The boss challenge goes on in the same stage and skips StartStep, so the tables are rebuilt
    // here for the new perk to count.
    BattleSkillManager::Instance().init();
    RefreshParty(10, 0.15f, 0.15f);
    ChangeState(EBattleState_RoundStart);
  });
}

void Battlelogic::CheckEvnet() {
  // The shop may come after stages 8, 16, 24 and so on of the ordinary maps. The chance is rolled
  // only when the other two conditions hold.
  if (mapID < 100 && currentStage % 8 == 0 && BattleFuncion::GetRandomPCT() < 80) {
    OpenScreen("ShopUI", [this] { EventBack(); });
    return;
  }
  ++currentStage;
  ChangeToNextBattle();
}

void Battlelogic::EventBack() {
  After("eventback", 0.5f, [this] {
    // The stage is raised before the wave is built, because CreateEnemy takes both monsters and
    // level from it.
    ++currentStage;
    ChangeToNextBattle();
  });
}

void Battlelogic::ChangeToNextBattle() {
  CreateEnemy();
  After("start", 0.6f, [this] { ChangeState(EBattleState_Start); });
}

void Battlelogic::DefeatStep() {
  // The revive offer comes once per run: bfuhuo stays set until the next InitBattle. Map 400 has
  // no such offer.
  if (bfuhuo || mapID == 400) return Finish();
  bfuhuo = true;
  // Without the revive offer the run takes the refusal.
  OpenScreen("FuhuoUI", [this] { Finish(); });
}

void Battlelogic::Finish() {
  // The result takes the run's counters as they stand: what still flies is lost with the field.
  pickups.Clear();
  BattleRunResult result;
  result.mapID = mapID;
  result.currentStage = currentStage;
  result.MaxStage = MaxStage;
  result.bSuccess = bSuccess;
  GameData::Instance().SetBattleResult(result);
  if (traceSink) {
    // The boss challenge adds the boss's hit points left, the slime hunt its kills.
    std::string mode;
    if (mapID == 200) mode = " boss=" + std::to_string(GetKongjianBossLeftHP());
    if (mapID == 300) mode = " kills=" + std::to_string(killShilaimuNum);
    traceSink(std::string("result ") + (bSuccess ? "win" : "lose") + " stage=" + std::to_string(currentStage) + "/" +
              std::to_string(MaxStage) + " gold=" + std::to_string(GetGoldNum()) + " bones=" + std::to_string(GetGutouNum()) +
              mode);
  }
  finished = true;
  OpenScreen("BattleResultUI", nullptr);
}

void Battlelogic::RemoveEnemy(BUnitbase* unit) {
  // Only the list's share is given up; a snapshot such as the one in Update keeps the unit alive
  // until its walk is done.
  std::erase_if(EnemyList, [unit](const std::shared_ptr<BUnitbase>& u) { return u.get() == unit; });
}

void Battlelogic::RemoveJiubing(BUnitbase* unit) {
  std::erase_if(jiubingList, [unit](const std::shared_ptr<BUnitbase>& u) { return u.get() == unit; });
}

// ---- Waves ----

void Battlelogic::CreateMyTeam() {
  const auto& team = GameData::Instance().TeamIdList;
  for (int i = 0; i < 6; ++i) {
    const int id = team[static_cast<size_t>(i)];
    // An empty slot is skipped but not closed up: PosIndex keeps the team slot, so it can differ
    // from the index in HeroList.
    if (id <= 0) continue;
    if (!DataManager::Instance().GetHeroData(id) || !GameData::Instance().GetHeroData(id)) {
      engine::Log::Error("hero=null" + std::to_string(id));
      continue;  // a slot without its records gives no unit
    }
    auto hero = std::make_shared<BHero>(id, HeroPosition(i));
    hero->PosIndex = i;
    HeroList.push_back(hero);
  }
  // A second pass, so that the whole party is in HeroList before the first hero is set up.
  for (auto& hero : std::vector(HeroList)) static_cast<BHero*>(hero.get())->Instance();
}

int Battlelogic::EnemyLevel(int m, int s) {
  if (m == 100) {
    // The quotients are whole numbers, so the level jumps at round stages: stage 50 gives 65 + 15
    // + 5 + 2 + 1 + 3 = 91.
    float v = static_cast<float>(s) * 1.3f + 15.0f + static_cast<float>(s / 10) + static_cast<float>(s / 20) +
              static_cast<float>(s / 30) + static_cast<float>(3 * (s / 50));
    return static_cast<int>(v);
  }
  // Later maps add steeper steps on top of each other: map 7 at stage 15 gives 15 + 14 - 2 = 27,
  // then 5 and 3 more, so 35.
  int level = s + 2 * m - 2;
  if (m >= 5) level += s / 3;
  if (m >= 7) level += s / 5;
  if (m >= 10) level += s / 6;
  return level;
}

int Battlelogic::GetEnemyLevel() const {
  if (mapID == 200) return 10;
  if (mapID == 300) return ShilaimuData ? ShilaimuData->GetLevel() : 1;
  return EnemyLevel(mapID, currentStage);
}

int Battlelogic::GetEliteID() {
  if (!sceneConfig) return 0;
  std::vector<int> ids;
  for (int id : sceneConfig->Monster_elite_id) {
    if (id > 0) ids.push_back(id);
  }
  // 0 means that the map has no elite; CreateEnemy then keeps the back monster.
  if (ids.empty()) return 0;
  return ids[static_cast<size_t>(BattleFuncion::GetRandom(0, static_cast<int>(ids.size()) - 1))];
}

namespace {
std::shared_ptr<Enemy> MakeEnemy(int id, engine::Vector3 pos, int posIndex, int level) {
  if (!DataManager::Instance().GetMonsterConfig(id)) {
    engine::Log::Error("enemy null id=" + std::to_string(id));
    return nullptr;  // no record: the place stays empty
  }
  auto enemy = std::make_shared<Enemy>(id, pos);
  enemy->PosIndex = posIndex;
  enemy->Level = level;
  return enemy;
}
}  // namespace

void Battlelogic::CreateEnemy() {
  EnemyList.clear();
  // The focus belongs to the old wave and must not carry over to the new one.
  jihuoEnmey.reset();
  if (mapID == 100) {
    CreateJingjichangEnemy();
  } else if (mapID == 200) {
    CreateKongjianEnemy();
  } else if (mapID == 300) {
    CreateShiLaimuEnemy();
  } else if (mapID == 400) {
    CreateShiLianEnemy();
  } else if (sceneConfig) {
    const int level = GetEnemyLevel();
    // The last stage holds the boss alone, in the middle of the field.
    if (currentStage >= MaxStage) {
      if (auto boss = MakeEnemy(sceneConfig->Bossid, kLoneBoss, 1, level)) EnemyList.push_back(boss);
    } else {
      const auto& pro = sceneConfig->Monster_pro_id;
      const auto& back = sceneConfig->Monster_back_id;
      int a = ListAt(pro, 0), b = ListAt(back, 0);
      // The first stage has fixed monsters. Later ones roll an id between the first and second
      // entries; with a single entry both ends are the same and so is the result.
      if (currentStage > 1) {
        a = BattleFuncion::GetRandom(ListAt(pro, 0), pro.size() > 1 ? pro[1] : ListAt(pro, 0));
        b = BattleFuncion::GetRandom(ListAt(back, 0), back.size() > 1 ? back[1] : ListAt(back, 0));
      }
      // Rolled at each of these stages, whether or not the stage has an elite place to fill.
      const int e = GetEliteID();
      for (int p = 0; p < 6; ++p) {
        int id = p < 3 ? a : b;
        // Every third stage has elites in the back column: its middle place up to map 6, its two
        // outer places after that.
        const bool elitePlace = mapID <= 6 ? p == 4 : (p == 3 || p == 5);
        if (elitePlace && currentStage % 3 == 0) id = e != 0 ? e : b;
        if (auto enemy = MakeEnemy(id, EnemyPosition(p), p, level)) EnemyList.push_back(enemy);
      }
    }
  }
  for (auto& enemy : std::vector(EnemyList)) {
    if (auto* monster = dynamic_cast<Enemy*>(enemy.get())) {
      // Monsters are set up once the whole wave is listed; an empty SkillList marks one that has
      // not been set up yet.
      if (monster->skillManager->SkillList.empty()) monster->Instance();
    } else if (auto* hero = dynamic_cast<BHero*>(enemy.get())) {
      hero->Instance();
    }
  }
}

void Battlelogic::CreateKongjianEnemy() {
  if (!KongjianBossData) {
    engine::Log::Error("Battlelogic: the boss challenge has no boss");
    return;
  }
  if (auto boss = MakeEnemy(KongjianBossData->ID, kLoneBoss, 1, 10)) EnemyList.push_back(boss);
}

void Battlelogic::CreateShiLaimuEnemy() {
  // ShilaimuNum counts spawned slimes, not kills, and caps the hunt at twenty.
  if (ShilaimuNum >= 20) return;
  const int level = GetEnemyLevel();
  if (EnemyList.empty()) {
    for (int p = 0; p < 6; ++p) {
      if (auto slime = MakeEnemy(ShilaimuMonsterID, EnemyPosition(p), p, level)) {
        EnemyList.push_back(slime);
        ++ShilaimuNum;
      }
    }
    return;
  }
  for (int p = 0; p < 6 && ShilaimuNum < 20; ++p) {
    // A place stays held while its slime is in the list, fallen or not, so it is free only after
    // RemoveEnemy.
    const bool held = std::any_of(EnemyList.begin(), EnemyList.end(), [p](const auto& u) { return u->PosIndex == p; });
    if (held) continue;
    if (auto slime = MakeEnemy(BattleFuncion::GetRandom(600, 606), EnemyPosition(p), p, level)) {
      EnemyList.push_back(slime);
      ++ShilaimuNum;
      // The drop effect's draw comes with every refill, with or without a screen to show it.
      const std::string drop = SlimeDropEffect(BattleFuncion::GetRandom(23, 27));
      if (transform) BattleFuncion::ShowEffect(drop, transform->Find("c/enemypos"), slime->startPosition, 1.0f);
      // CreateEnemy empties the list first and so takes the branch above; refills miss its set-up
      // pass and are set up here.
      slime->Instance();
    }
  }
}

void Battlelogic::CreateShiLianEnemy() {
  const auto& heroes = ShiLianData::Instance().Herodatas;
  // The opposing team takes the enemy places in its own order; a hero without records leaves a
  // gap.
  for (size_t p = 0; p < 6 && p < heroes.size(); ++p) {
    if (!heroes[p] || !DataManager::Instance().GetHeroData(heroes[p]->ID)) continue;
    auto hero = std::make_shared<ShiLianHero>(heroes[p], EnemyPosition(static_cast<int>(p)));
    hero->PosIndex = static_cast<int>(p);
    hero->Level = 1;
    EnemyList.push_back(hero);
  }
}

void Battlelogic::CreateJingjichangEnemy() {
  const int level = GetEnemyLevel();
  if (currentStage % 10 == 0) {
    if (auto boss = MakeEnemy(BattleFuncion::GetRandom(1000, 1005), kLoneBoss, 1, level)) EnemyList.push_back(boss);
    return;
  }
  // Three scenes take turns by tens of stages: stage 25 uses scene 3, stages 30 to 39 scene 1
  // again.
  auto scene = DataManager::Instance().GetSceneConfig((currentStage / 10) % 3 + 1);
  if (!scene) return;
  const auto& pro = scene->Monster_pro_id;
  const auto& back = scene->Monster_back_id;
  const int a = BattleFuncion::GetRandom(ListAt(pro, 0), pro.size() > 1 ? pro[1] : ListAt(pro, 0));
  const int b = BattleFuncion::GetRandom(ListAt(back, 0), back.size() > 1 ? back[1] : ListAt(back, 0));
  const int c = BattleFuncion::GetRandom(500, 527);
  for (int p = 0; p < 6; ++p) {
    int id = p < 3 ? a : b;
    // Below stage 30 a third stage has one special monster, from 30 on it has two.
    if (currentStage % 3 == 0 && (currentStage < 30 ? p == 4 : (p == 3 || p == 5))) id = c;
    if (auto enemy = MakeEnemy(id, EnemyPosition(p), p, level)) EnemyList.push_back(enemy);
  }
}

// ---- Counters ----

int Battlelogic::GetUseItemNum(int index) const {
  if (index < 0 || index > 2) return 0;
  // Read with the run number that InitBattle stored the counts with.
  return UseItemNum[static_cast<size_t>(index)].Get(grandom);
}
void Battlelogic::AddGoldNum(int num) {
  GoldNum.Add(num);
  updateGoldShow();
}
void Battlelogic::AddGutouNum(int num) {
  GutouNum.Add(num);
  updateGoldShow();
}
void Battlelogic::AddUseItemNum(int index, int num) {
  // Any other index is ignored, and the display is not refreshed either.
  if (index < 0 || index > 2) return;
  UseItemNum[static_cast<size_t>(index)].Add(num);
  UpdateUseItem();
}

// ---- Targets ----

std::vector<std::shared_ptr<BUnitbase>> Battlelogic::GetSkillTarget(BUnitbase& player, ETargetType type) {
  const bool hero = player.unitType == EUnitType::Hero;
  // The sides are seen from the acting unit, so "own" means the enemy list when a monster acts.
  const auto& own = hero ? HeroList : EnemyList;
  const auto& other = hero ? EnemyList : HeroList;
  switch (type) {
    // Needs a unit held by a shared_ptr, as the units in the side lists are.
    case ETarget_self: return {player.shared_from_this()};
    case ETarget_friend_one: {
      auto l = Living(own);
      if (l.empty()) return {};
      return {l[static_cast<size_t>(BattleFuncion::GetRandom(0, static_cast<int>(l.size()) - 1))]};
    }
    case ETarget_friend_all:
    case ETarget_enemy_all: {
      auto l = Living(type == ETarget_friend_all ? own : other);
      if (!hero) {
        for (auto& j : Living(jiubingList)) l.push_back(j);
      }
      return l;
    }
    case ETarget_enemy_one: {
      if (!hero) {
        auto j = Living(jiubingList);
        // A living reinforcement draws the enemies' single strikes ahead of the heroes and of the
        // rolls below.
        if (!j.empty()) return {j.front()};
      }
      auto candidates = Living(other);
      // A focused unit is struck without a roll. A fallen one is forgotten, and one outside the
      // candidates, as when a monster acts, is ignored but kept.
      if (auto focus = jihuoEnmey.lock()) {
        if (focus->BDie()) {
          jihuoEnmey.reset();
        } else if (std::find(candidates.begin(), candidates.end(), focus) != candidates.end()) {
          return {focus};
        }
      }
      // This roll narrows the choice to places 0 to 2. If it misses, or nobody stands there, the
      // choice is among all living candidates, front included.
      if (BattleFuncion::GetRandomPCT() <= 54) {
        std::vector<std::shared_ptr<BUnitbase>> front;
        for (auto& c : candidates) {
          if (c->PosIndex >= 0 && c->PosIndex <= 2) front.push_back(c);
        }
        if (!front.empty()) return {front[static_cast<size_t>(BattleFuncion::GetRandom(0, static_cast<int>(front.size()) - 1))]};
      }
      if (candidates.empty()) return {};
      return {candidates[static_cast<size_t>(BattleFuncion::GetRandom(0, static_cast<int>(candidates.size()) - 1))]};
    }
    default: return {};
  }
}

std::shared_ptr<BUnitbase> Battlelogic::GetHeroMinHp(BUnitbase& player) {
  std::shared_ptr<BUnitbase> best;
  for (const auto& u : Living(player.unitType == EUnitType::Hero ? HeroList : EnemyList)) {
    // Compares the bar value instead of the bare hit points. On a tie the earlier unit stays, and
    // null comes back when nobody lives.
    if (!best || u->GetHPSliderValue() < best->GetHPSliderValue()) best = u;
  }
  return best;
}

std::vector<std::shared_ptr<BUnitbase>> Battlelogic::OwnSideList(BUnitbase& unit) {
  // Returns a copy that still includes fallen units.
  return unit.unitType == EUnitType::Hero ? HeroList : EnemyList;
}

std::shared_ptr<BUnitbase> Battlelogic::ChooseFriend(BUnitbase& unit) {
  auto l = GetSkillTarget(unit, ETarget_friend_one);
  return l.empty() ? nullptr : l.front();
}

// Reads the first unit of the list, which in the boss challenge is the boss; an empty list gives
// 0.
int Battlelogic::GetKongjianBossLeftHP() const { return EnemyList.empty() ? 0 : EnemyList.front()->HP(); }

int Battlelogic::OpenBox() {
  // A box gives its reward once; -1 tells the caller that nothing was opened.
  if (bboxopen || !boxShown) return -1;
  bboxopen = true;
  After("box", 2, [this] {
    // The box vanishes after two seconds, unless bboxopen has been reset in the meantime.
    if (bboxopen) boxShown = false;
  });
  const int r = BattleFuncion::GetRandomPCT();
  // The bounds are cumulative, so their order matters: a roll of 40 passes the gold bound of 34
  // and lands on bones, 28 of them at stage 8.
  if (r <= 4) {
    for (auto& hero : std::vector(HeroList)) {
      if (!hero->BDie()) hero->IncHp(100, nullptr, true, "");
    }
  } else if (r <= 9) {
    for (auto& hero : std::vector(HeroList)) {
      if (!hero->BDie()) hero->IncMP(50, nullptr);
    }
  } else if (r <= 34) {
    // Sent as a pickup, so the counter rises when the pickup is credited, not at this call.
    BattleGoldFlyManager::AddGold(PickupFlights::kChestPosition, currentStage * 2 + 50, 0);
  } else if (r <= 49) {
    BattleGoldFlyManager::AddGutou(PickupFlights::kChestPosition, currentStage + 20, 0);
  } else if (r <= 69) {
    BattleGoldFlyManager::AddXueping(PickupFlights::kChestPosition, 2);
  } else if (r <= 89) {
    BattleGoldFlyManager::Addmoping(PickupFlights::kChestPosition, 2);
  } else {
    BattleGoldFlyManager::Addfuhuoshi(PickupFlights::kChestPosition, 1);
  }
  return r;
}

// Adds to the counts that InitBattle set to zero, so a second call in a run would add again.
// bSuccess has to be settled first, as card 97 pays only for a win.
void Battlelogic::RewardBox() {
  const int leader = GameData::Instance().TeamLeaderID;
  if (leader == 17 && currentStage > 3) ++RewardBoxNum[0];
  bool card96 = false;
  for (int uid : GameData::Instance().TeamEquipCardUIDs) {
    if (uid <= 0) continue;
    auto card = GameData::Instance().GetItemData(uid);
    if (!card) continue;
    if (card->ID == 97 && bSuccess) ++RewardBoxNum[2];
    if (card->ID == 96) card96 = true;
  }
  if (currentStage >= MaxStage && MaxStage > 10) ++RewardBoxNum[2];
  int s = mapID == 100 ? 9 : 8;
  // Leader 17 and card 96 shorten the step by one between them; having both does not shorten it
  // twice.
  if (leader == 17 || card96) --s;
  // One box for each step left behind, the current stage not included: with a step of 8, stage 25
  // gives three (8, 16, 24) and stage 24 gives two.
  for (int b = s; b < currentStage; b += s) {
    const int r = BattleFuncion::GetRandomPCT();
    if (r < 40) {
      ++RewardBoxNum[0];
    } else if (r < 80) {
      ++RewardBoxNum[1];
    } else {
      ++RewardBoxNum[2];
    }
  }
}
