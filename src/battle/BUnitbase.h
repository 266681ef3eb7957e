#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "battle/DamageResult.h"
#include "battle/EAttID.h"
#include "battle/HeadTextColorType.h"
#include "battle/UnitView.h"
#include "battle/base/MaskedInt.h"
#include "data/config/GameConfig_types.h"
#include "engine/core/Math.h"

class BuffManager;
class SkillBase;
class SkillManager;

enum class EUnitType { Hero = 0, Monster = 1, Max = 2 };
enum EEnemyType : int { EEnemyType_normal = 0, EEnemyType_elit = 1, EEnemyType_boss = 2 };
enum EAIState : int {
  EAIState_null = 0,
  EAIState_idle = 1,
  EAIState_playskill = 2,
  EAIState_die = 3,
  EAIState_Move = 4,
};

// The base of every combatant: heroes, trial heroes, reinforcements and monsters. It holds the
// unit's masked hit points and mana, its two attribute arrays, its skills and status effects,
// its small AI state machine with the walk to the field centre and back, and the application of
// hits, heals and mana changes. Its scene objects mirror it through a UnitView; without one
// (NullUnitView) the unit plays the same battle.
//
// Units are owned by the controller's lists through std::shared_ptr (make them with
// std::make_shared); every other holder keeps a std::weak_ptr. Main thread only.
class BUnitbase : public std::enable_shared_from_this<BUnitbase> {
 public:
  static constexpr float kMoveSpeed = 900.0f;
  // DecHp may nest (transfer, counter, thorns, reactions of deaths and perks); deeper hits are
  // dropped with an error log.
  static constexpr int kMaxHitDepth = 16;

  // The masking offset of hp and mp is fixed here: a per-process sequence by default, never a
  // draw of the battle's random source.
  BUnitbase();
  explicit BUnitbase(int32_t maskOffset);
  virtual ~BUnitbase();
  BUnitbase(const BUnitbase&) = delete;
  BUnitbase& operator=(const BUnitbase&) = delete;

  // ---- What a unit class may replace ----
  // The end of every applied hit; empty.
  virtual void OnDecHp(BUnitbase* attacker);
  // The death reaction: shakes the battle view for 0.4 s with amplitude 10.
  virtual void OnDie();
  // When the one-second death countdown ends; empty.
  virtual void DieRelease();
  // Each round start of the boss challenge; empty.
  virtual void Updatekb(int round);
  virtual void initAtt();
  // The per-frame step: UpdateAI.
  virtual void Update();
  virtual void ChangeBianYang();
  virtual void BianYangBack();
  // Revival at pct of maximum hit points; empty.
  virtual void ReviveHero(float pct);

  // ---- Attributes and pools ----
  // Side value + baseAtt + addAtt; the side value is the heroes' perk table for units of type
  // Hero, minus the monsters' table for units of type Monster. 0 for an id outside 0 to 34.
  int GetAtt(int etype) const;
  int MaxHp() const;
  int MaxMP() const;
  int Attack() const;
  int Miss() const { return GetAtt(EAID_Miss); }
  int HP() const;
  void SetHP(int value);
  int MP() const;
  void SetMP(int value);
  // HP / MaxHp and MP / MaxMP; with a maximum of 0 or less, 1 while the pool is above 0, else 0.
  float GetHPSliderValue() const;
  float GetMPSliderValue() const;
  bool BDie() const { return HP() <= 0; }
  // Adds num to addAtt[etype]; for EAID_MaxHP and EAID_MaxMP refreshes the bars.
  void ChangAtt(EAttID etype, int num);
  // Adds num to addAtt[etype]; on a hero refreshes the attack line for attack, miss, crit and the
  // attack bonuses, and the bars for EAID_MaxHP and EAID_MaxMP. Status effects, kill perks and
  // self-buffs use this form.
  void ChangAttByID(int etype, int num);

  // ---- Hits, heals and mana ----
  // Applies one hit: every defence, reaction and on-hit rule in order (see the .cpp).
  void DecHp(DamageResult damage, bool breturn, const std::string& hitEffect);
  void IncHp(int value, BUnitbase* addunit, bool bincadd, const std::string& effect);
  void IncMP(int value, BUnitbase* addunit);
  void DecMp(int value);

  // ---- Floating texts and bars ----
  void AddHeadText(const DamageResult& damage);
  void AddHeadText(const std::string& info);
  void AddHeadTextRed(const std::string& info);
  void AddHeadTextInfo(HeadTextColorType eColorType, int iValue, bool bBig);
  void UpdateHpBar();
  void BuffChangeEvent();

  // ---- Actions and movement ----
  void PlayAction(const std::shared_ptr<SkillBase>& skill);
  void PlaySkill();
  void PlaySkillBack(SkillBase* skill);
  void MoveToCenter();
  void MoveToStartPosition();
  void MoveTo(const engine::Vector3& position, std::function<void()> callback);
  void PreSkillMoveBack();
  void AntionEnd();
  // The model container's local position: startPosition until the unit first moves.
  engine::Vector3 Position() const { return positionSet_ ? position_ : startPosition; }
  void SetPosition(const engine::Vector3& position);
  void ChangeAI(EAIState state);
  void UpdateAI();
  void UpdateMove();
  void PlayAni(const std::string& aniname);
  void ElietPlaySkill();
  // The named skeletal animation's length (from the model template); 0 without a skeletal
  // model, for "" or a name the model lacks.
  float GetAnimTime(const std::string& szAnimName) const;
  // The shoot point ("m/model/weapon1/fazhangpos") and the head point ("point_tou") of the
  // container, and the container and bar; nothing without a scene view.
  engine::Transform* GetPointShoot() const { return View().PointShoot(); }
  engine::Transform* GetPointTou() const { return View().PointTou(); }
  engine::Transform* ModelTrans() const { return View().ModelTrans(); }
  engine::Transform* BarTrans() const { return View().BarTrans(); }
  void ShowEnemyAppearEffect();
  void ReleaseUnit();
  void ChangDie();

  // ---- View and model ----
  // The view that mirrors this unit (a NullUnitView until set); never null.
  UnitView& View() const { return *view_; }
  void SetView(std::unique_ptr<UnitView> view);
  // The skeletal animations of the unit's model with their lengths (read from its template);
  // empty for sprite-animated models.
  void SetSkeletalAnimations(std::map<std::string, float, std::less<>> durations);
  bool HasSkeletalModel() const { return !skeletal_.empty(); }
  int32_t MaskOffset() const { return random_; }

  // ---- Fields ----
  int ID = 0;
  int Level = 1;
  EUnitType unitType = EUnitType::Hero;
  EEnemyType enemyType = EEnemyType_normal;
  bool bBoss = false;
  bool bShilianHero = false;
  bool bjiubing = false;
  std::shared_ptr<HeroConfig> heroConfig;
  int PosIndex = 0;
  std::array<int, EAID_max> baseAtt{};
  std::array<int, EAID_max> addAtt{};
  int TempAddAttack = 0;
  EAIState AIState = EAIState_idle;
  float dieTime = 0;
  std::shared_ptr<SkillBase> currentskill;
  engine::Vector3 MoveDesPosition;
  float MoveSpeed = kMoveSpeed;
  std::function<void()> m_movebackAction;
  engine::Vector3 startPosition;
  bool bAction = false;
  std::weak_ptr<BUnitbase> lastAttackUnit;
  std::weak_ptr<BUnitbase> AttackDieUnit;
  bool bfuhuoshufuhuo = false;
  int EnemySpeciltype = 0;
  std::shared_ptr<SkillManager> skillManager;
  std::unique_ptr<BuffManager> buffManager;
  std::string Ani_idle;
  std::string Ani_attack;
  bool brelease = false;

 private:
  void ApplyHit(DamageResult damage, bool breturn, const std::string& hitEffect);

  MaskedInt hp_;  // the value less random_; read and written through HP and MP
  MaskedInt mp_;
  int32_t random_ = 0;
  engine::Vector3 position_;
  bool positionSet_ = false;
  std::unique_ptr<UnitView> view_;
  std::map<std::string, float, std::less<>> skeletal_;
  static int s_hitDepth;
};
