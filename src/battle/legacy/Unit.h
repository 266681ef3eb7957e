#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BUnitbase.h"
#include "core/Timer.h"
#include "core/resources/ResourceData.h"
#include "data/config/GameConfig_types.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class HeadText;
enum class HeadTextColorType;

// Life states of a legacy unit.
enum class ELifeState { None = 0, Idle = 1, Move = 2, Attack = 3, Attacked = 4, Die = 5, Disapper = 6, Born = 7, Abnormal = 8, Max = 9 };

// What a head text tells: a hit-point change or a dodge.
enum class EHeroHeadTextLevel { HP = 0, Miss = 1 };

// Looks of the health bar over a unit's head.
enum class EBloodBarType { Enemy = 0, EnemyBoss = 1, Friend = 2, ControlHero = 3 };

// Something with a life state.
class Life {
 public:
  virtual ~Life() = default;
  virtual void setLifeState(ELifeState state) = 0;
  virtual ELifeState getLifeState() const = 0;
};

// A unit of the older three-dimensional map framework: life state, path movement, named clips,
// the head display (name, title, health bar, floating texts) and its model's resources. The
// battle uses its own combatants (BUnitbase); no flow of this version makes a Unit.
class Unit : public Life {
 public:
  static constexpr int MAX_TEXT_POS = 3;
  static inline const std::string UNIT_COMMON_BASE = "modelbase_modelpkg";
  static inline const std::string UNIT_POINT = "point_modelpkg";
  static inline const std::string UNIT_HEAD_TEXT = "Text";
  static inline const std::string UNIT_HEAD_BLOODBAR = "BloodBar";
  static inline const std::string UNIT_HEAD_TITLE = "Title";
  static inline const std::string UNIT_HEAD_NAME = "Name";

  Unit(int uid, EUnitType type);
  ~Unit() override;
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;

  // --- state
  void setLifeState(ELifeState state) override;
  ELifeState getLifeState() const override { return m_eUnitState; }
  virtual void Instance() { isInstanceOk = true; }
  // While a model exists and the unit moves, steps the movement by `time` seconds.
  void UpdateUnitState(float time);

  int UID() const { return m_iUniqueID; }
  EUnitType UnitType() const { return m_eUnitType; }
  int Camp() const { return m_camp; }
  void SetCamp(int camp) { m_camp = camp; }
  int ResID() const { return m_iResID; }
  void SetResID(int id) { m_iResID = id; }
  Unit* AttackTarget() const { return m_target; }
  void SetAttackTarget(Unit* target) { m_target = target; }

  // --- movement
  // Walks the path (nothing for an empty one), stopping a walk in progress first; `action` runs
  // when the unit stops.
  void StartMove(std::vector<engine::Vector3> path, std::function<void()> action);
  virtual void UpdateMoveState(float time);
  // Idle, then the stored action (which stays stored).
  void StopMove();
  void SetLeft();
  void SetRight();
  void FaceToUnit(const Unit& other);

  // --- animation (on the model's clip animation)
  void PlayAnimation(const std::string& name);
  void PlayAnim(const std::vector<std::string>& names);
  void PlayAnim(const std::string& name, float time, bool flag);
  void StopAnim(const std::string& name);
  void SetAnimTime(const std::string& name, float time);
  void SetAnimSpeed(const std::string& name, float speed);
  void EnableAnim(bool enabled);
  bool isPlaying(const std::string& name) const;
  bool IsPlaying(const std::string& name) const;
  float GetAnimCurrTime(const std::string& name) const;
  float GetAnimTime(const std::string& name) const;
  // Adds the clip `name` of the clip package `anipkg` to the unit's animation, loading the
  // package first when needed.
  void InitAnimation(const std::string& anipkg, const std::string& name);
  void InitAnimation(const std::string& name) { (void)name; }
  void InitAnimData(int id) { (void)id; }
  void ReleaseAni();

  // --- head display
  // Finds the name and title labels and the health bar under the head display object: the
  // "BloodBar" object's sprite is the bar's background, the first sprite below it the bar.
  void BindHeadDisplay(engine::Transform* head);
  void CreateHeadTextComponent();
  void AddHeadText(HeadTextColorType type, const std::string& text);
  void AddHeadTextInfo(EHeroHeadTextLevel level, int value, bool big, bool camp);
  void AddHeadBubble(const std::string& text) { (void)text; }
  void SetBloodBar(float fraction);
  void VisibelBloodBar(bool visible);
  void SetBloodBarColor(EBloodBarType type);
  void SetName(const std::string& name);
  std::string GetName() const;
  void SetNameColor(engine::Color color);
  void SetNameColor(engine::Color color, engine::Color outline);
  void SetNameSize(int size);
  void VisibleName(bool visible);
  void SetTitle(const std::string& title);
  void ResetTitle() { SetTitle(""); }
  void VisibleTitle(bool visible);
  void SetHeadInfoPosition(float y);
  void SetNameTitleLookCam(bool look);

  // --- transform
  virtual void SetPosition(engine::Vector3 position);
  virtual engine::Vector3 Position() const;
  virtual void SetRotation(engine::Vector3 euler);
  virtual engine::Vector3 Rotation() const;
  virtual void SetScale(engine::Vector3 scale);
  virtual engine::Vector3 Scale() const;
  virtual void SetRootTrans(engine::Transform* root);
  virtual engine::Transform* RootTrans() const { return rootTransform.Get(); }
  void SetModelTrans(engine::Transform* model);
  engine::Transform* ModelTrans() const { return modelTransform.Get(); }
  engine::Transform* getBindPoint(const std::string& name) const;
  static engine::Transform* findChildTransform(engine::Transform* trans, const std::string& name);

  // --- resources
  virtual void ReleaseResource(bool flag);
  virtual void LoadBaseResources(ResourceLoadFinish callback, std::any param);
  virtual void LoadInstanceResrouces(ResourceLoadFinish callback, std::any param);

  // identity
  int m_iUniqueID;
  EUnitType m_eUnitType;
  int m_camp = 0;
  int m_iResID = 0;
  std::shared_ptr<HeroConfig> resConfig;
  bool isBoss = false;
  int MonsterIndex = 0;
  // state
  ELifeState m_eUnitState = ELifeState::None;
  ELifeState m_eunitStateLast = ELifeState::None;
  bool isInstanceOk = false;
  bool isReleaseResource = false;
  Unit* m_target = nullptr;
  // movement
  std::vector<engine::Vector3> m_vMovePath;
  std::function<void()> m_movebackAction;
  float MoveSpeed = 1;
  engine::Vector3 tempPosition;
  engine::Vector3 tempRotation;
  engine::Vector3 lastposition;
  // model
  engine::Ref<engine::Transform> rootTransform, modelTransform;
  float m_modelHeight = 0, m_modelRadius = 0.5f, m_modelScale = 1;
  engine::Ref<engine::Transform> VHeadPoint, VFootPoint, VBodyPoint, AttackEffectPoint;
  std::map<std::string, engine::Ref<engine::Transform>> m_BindPoint;
  // animation
  engine::Ref<engine::ClipAnimation> m_Animation;
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<engine::GameObject> animObj;
  std::string aniName;
  std::vector<std::string> m_PlaytAnimLst;
  // head display
  engine::Ref<engine::Transform> m_HeadText;
  engine::Ref<HeadText> m_HeadTextComponent;
  engine::Ref<engine::GameObject> m_HeadTextObj;
  engine::Vector2 mHeadTextBias[MAX_TEXT_POS] = {{0, 0}, {-0.6f, 0}, {0.6f, 0}};
  engine::Ref<engine::ui::Sprite> m_BloodBar, m_BloodBarBG;
  engine::Ref<engine::GameObject> m_BloodBarObj;
  engine::Ref<engine::ui::Label> m_NameLab, m_TitleLab;
  float lastheight = 0;
  // resources
  std::vector<std::string> m_szBaseResList, m_szInstanceResList, otherResourceList;
  ResourceLoadFinish m_LoadBaseCallback, m_LoadInstanceCallback;
  std::any m_LoadBaseCallbackParam, m_LoadInstanceCallbackParam;
  int m_iLoadBaseCount = 0, m_iLoadInstanceCount = 0;

 private:
  void OnBaseLoaded();
  void OnInstanceLoaded();
  void RunInstanceCallback();
  bool IsHero() const { return m_eUnitType == EUnitType::Hero; }

  engine::Ref<engine::GameObject> headTextHolder_;
  // Alive while the unit is: late deliveries and timers test it before touching the unit.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
