#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleField.h"
#include "battle/EBattleState.h"
#include "battle/base/MaskedInt.h"
#include "core/Singleton.h"
#include "engine/core/Object.h"

class BUnitbase;
class BattleHudView;
class Enemy;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BossData;
struct SceneConfig;

// The battle controller: owns a run from launch to result, its three unit lists, the round
// state machine and the run state the result screen reads afterwards. Answers the units' and
// skills' questions as the current BattleField while a run is on.
class Battlelogic : public Singleton<Battlelogic>, public BattleField {
 public:
  Battlelogic();

  // ---- Run ----
  void InitBattle();
  void Update();
  void ChangeState(EBattleState state);
  int ChectResult() const;
  void PlaySkillBack(BUnitbase& unit) override;
  void StageEndCheck();
  void SelectSkillBack();
  void CheckEvnet();
  void EventBack();
  void ChangeToNextBattle();
  // The run's end: hands the result to the player state (GameData::SetBattleResult), then the
  // result screen's turn. The revive offer's refusal calls it too.
  void Finish();
  void RemoveEnemy(BUnitbase* unit);
  void RemoveJiubing(BUnitbase* unit);

  // ---- Waves ----
  void CreateMyTeam();
  void CreateEnemy();
  void CreateJingjichangEnemy();
  void CreateKongjianEnemy();
  void CreateShiLaimuEnemy();
  void CreateShiLianEnemy();
  int GetEnemyLevel() const;
  int GetEliteID();
  static int EnemyLevel(int mapID, int stage);

  // ---- Counters (held masked under the run's offset, drawn at every launch) ----
  int GetGoldNum() const { return GoldNum.Get(grandom); }
  int GetGutouNum() const { return GutouNum.Get(grandom); }
  int GetUseItemNum(int index) const;
  void AddGoldNum(int num) override;
  void AddGutouNum(int num) override;
  void AddUseItemNum(int index, int num) override;
  // Loot flies (pickups) and is credited piece by piece on arrival; the battle screen's
  // BattleGoldFlyManager shows the pieces.
  void AddPickup(PickupKind kind, engine::Vector3 from, int num, int shownum) override;

  // ---- Field ----
  std::vector<std::shared_ptr<BUnitbase>> GetSkillTarget(BUnitbase& player, ETargetType type) override;
  std::shared_ptr<BUnitbase> GetHeroMinHp(BUnitbase& player) override;
  std::vector<std::shared_ptr<BUnitbase>> OwnSideList(BUnitbase& unit) override;
  std::shared_ptr<BUnitbase> ChooseFriend(BUnitbase& unit) override;
  int MapID() const override { return mapID; }
  // The local position of the screen's "c/center"; without a screen the template's (0, 60, 0),
  // so a run walks the same way with or without screens.
  engine::Vector3 CenterPosition() const override;
  static constexpr engine::Vector3 kFieldCenter{0, 60, 0};
  int HeroAtt(int etype) const override;
  int EnemyAtt(int etype) const override;
  std::optional<HeldPerk> GetBattleSkillItem(int type) const override;
  // The perk offer without its screen: the first of the three drawn offers is taken.
  void TakeFirstOffer();
  void RewardBox();
  int GetKongjianBossLeftHP() const;
  void CreateBox() { bboxopen = false; boxShown = true; }
  // A tap on the chest: one roll decides its content; ignored while it is open. Returns the roll
  // (-1 when ignored).
  int OpenBox();

  // ---- Head-up display (the battle screen's; nothing while no screen is attached) ----
  // The operations below decide what the display shows and hand it to the screen's
  // BattleHudView; without a screen they go to a view that shows nothing, so a run needs no
  // widgets.
  //
  // The screen's launch part of a run, after InitBattle: `root` is the battle screen's root (kept
  // weakly as `transform`) and `hud` its display; then the launch layout, the gold display, the
  // party panels, the consumable counts, the automatic potion and speed switches (speed from
  // "battlespeed").
  void AttachScreen(engine::Transform* root, std::shared_ptr<BattleHudView> hud);
  // Clears `transform` and the display, and ends the run (EBattleState_null).
  void ClearBattle();
  // While a battle screen is attached: every hero's initAtt (the attack boost changed). The ad
  // buff's attack reset calls it (set at construction).
  void ReSetHeroAtt();
  void InitHeroInfo();
  void UpdateHeroInfo(BUnitbase& hero) override;
  void UpdateHeroAtt(BUnitbase& hero) override;
  void SetHeroDie(BUnitbase& hero);
  void SetHeroRevive(BUnitbase& hero);
  // The first unit of HeroList whose PosIndex is index, or none.
  std::shared_ptr<BUnitbase> GetMyhero(int index) const;
  // The party panel buttons; the hero is the one of the panel that holds the button.
  void HPItemClick(engine::GameObject* button);
  void MPItemClick(engine::GameObject* button);
  void FuhuoItemClick(engine::GameObject* button);
  void UpdateUseItem();
  void updateGoldShow();
  // The round label: "preparing" before the first round, else the round number.
  void ShowRound();
  // The boss challenge's rage label: "rage:" and the tens of the round.
  void ShowRage();
  // The automatic HP potion switch: flips autoUseHPitem (a toast when it turns on).
  void SetAuto(engine::GameObject* button);
  // The battle speed switch: 1 -> 2 -> 4 -> 1, stored in "battlespeed".
  void SpeedClick(engine::GameObject* button);
  // TimeScale onto the engine's time scale (1.0, 1.6 or 2.2).
  void SetTimeScale();
  // Focuses the heroes' single-target attacks on a tapped monster and moves the marker.
  void SetJIHuoEnemy(const std::shared_ptr<BUnitbase>& enemy);
  engine::Transform* BattleRoot() override;
  // The battle field shakes for `seconds` with `shakexy` units on both axes; nothing without a
  // screen.
  void ShakeEffect(float seconds, int shakexy) override;

  // ---- One-shot steps, keyed ----
  // Starts (or restarts) the step of that key after seconds of scaled time.
  void After(const std::string& key, float seconds, std::function<void()> step);
  bool Pending(const std::string& key) const { return timers_.count(key) > 0; }
  size_t PendingCount() const { return timers_.size(); }

  // The trace: one line per state change (frame, state, round, stage, both sides' HP; at a stage's
  // start also the monster id at each place of its wave), and the frame counter Update advances.
  std::function<void(const std::string&)> traceSink;
  // The run's loot in flight, stepped by Update after the units and before the one-shot steps.
  // Pieces still in flight when the run hands its result over (or ends) credit nothing.
  PickupFlights pickups;
  long long frame = 0;
  // A hook in place of the screens the run hands over to (perk offer, event shop, revive offer,
  // result). Without one the run goes on as if the player took the default choice.
  std::function<void(const std::string&)> openScreen;
  // Set when the run handed its result over (the result screen's turn).
  bool finished = false;

  std::vector<std::shared_ptr<BUnitbase>> HeroList;
  std::vector<std::shared_ptr<BUnitbase>> EnemyList;
  std::vector<std::shared_ptr<BUnitbase>> jiubingList;
  EBattleState battleState = EBattleState_null;
  std::array<int, 3> RewardBoxNum{};
  bool bSuccess = false;
  int mapID = 1;
  int currentStage = 1;
  int MaxStage = 1;
  int RoundNum = 0;
  std::shared_ptr<SceneConfig> sceneConfig;
  bool bfuhuo = false;
  int TimeScale = 1;
  // The perk offer's video re-rolls used in this run, and allowed per run (set by mode at launch).
  int ShowAdTimes = 0;
  int ShowAdMaxTimes = 2;
  int KongjianCheckRound = 0;
  int killShilaimuNum = 0;
  // The boss of the boss challenge and the hunted slime level (set by their launchers), and the
  // hunted level's own slime id (the slime list's id for that level).
  std::shared_ptr<BossData> KongjianBossData;
  std::shared_ptr<BossData> ShilaimuData;
  int ShilaimuMonsterID = 600;
  int ShilaimuNum = 0;
  float stateTime = 0;
  std::weak_ptr<BUnitbase> jihuoEnmey;
  bool bboxopen = false;
  bool boxShown = false;
  // Automatic HP potions; kept from run to run.
  bool autoUseHPitem = false;
  // The battle screen's root while one is attached.
  engine::Ref<engine::Transform> transform;

 private:
  struct Step {
    float left;
    std::function<void()> run;
    long long order;
  };
  void Trace(EBattleState state);
  void CreditPickup(PickupKind kind, int num);
  void StartStep();
  void RoundStartStep();
  void RefreshParty(int maxHp, float healPart, float manaPart);
  void NormalPhase(std::vector<std::shared_ptr<BUnitbase>>& list);
  bool SkillPhase(std::vector<std::shared_ptr<BUnitbase>>& list);
  void DefeatStep();
  void OpenScreen(const std::string& name, std::function<void()> fallback);
  void UpdateTimers(float dt);
  // The installed display, or one that shows nothing.
  BattleHudView& Hud() const;
  void RefreshPanel(BUnitbase& hero);
  void WriteAutoLabel();
  void WriteSpeedLabel();
  // A potion of the panel's hero: consumable index 0 (hit points) or 1 (mana).
  void UsePotion(engine::GameObject* button, int index);
  // The panel's potion buttons, or its revive button for a fallen hero.
  void ShowReviveButton(BUnitbase& hero, bool fallen);

  // The run's gold, bones and consumable counts, read and changed only through the counter
  // operations; the offset they are held under.
  MaskedInt GoldNum;
  MaskedInt GutouNum;
  std::array<MaskedInt, 3> UseItemNum{};
  int grandom = 0;
  std::shared_ptr<BattleHudView> hud_;
  std::map<std::string, Step> timers_;
  // Kept between frames for their storage: the units a frame updates, and the timers due.
  std::vector<std::shared_ptr<BUnitbase>> frameUnits_;
  std::vector<std::pair<long long, std::string>> dueTimers_;
  std::vector<std::weak_ptr<BUnitbase>> acting_;
  long long timerOrder_ = 0;
  int runId_ = 0;
};
