#pragma once

#include <string>
#include <vector>

#include "battle/HeadTextColorType.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What a unit shows. The unit's position, pools and state live in the unit (BUnitbase); a view
// mirrors them on scene objects (model, bars, floating texts, effects). Every roll and every
// number is decided by the unit before a view hears of it, so a battle gives the same result with
// the null view, the recording view or the scene view.
class UnitView {
 public:
  virtual ~UnitView() = default;

  // The model container's local position.
  virtual void SetPosition(const engine::Vector3& position) = 0;
  // An animator state on a sprite-animated model (nothing without an animator).
  virtual void PlayAni(const std::string& state) = 0;
  // Skeletal models: the attack once, the idle queued after it, at speed 1.5.
  virtual void PlaySkeletalAttack(const std::string& attack, const std::string& idle) = 0;
  // Skeletal models: the idle looping on track 0 at speed 1.
  virtual void PlaySkeletalIdle(const std::string& idle) = 0;
  // A floating text above the head; false when the view has no floating-text component.
  virtual bool AddHeadText(const std::string& text, HeadTextColorType color, bool big) = 0;
  // The hit-point bar (slider value and label number), and the mana bar where the view has one.
  virtual void ShowHp(float value, int hp) = 0;
  virtual void ShowMp(float value, int mp) = 0;
  virtual bool HasMpBar() const = 0;
  // An effect at the head point, at an offset.
  virtual void ShowHeadEffect(const std::string& effect, const engine::Vector3& offset) = 0;
  // A status effect's asset on the model, named by the effect's token, and its removal.
  virtual void ShowBuffEffect(int token, const std::string& effect) = 0;
  virtual void HideBuffEffect(int token) = 0;
  // The status-icon grid (ids with their icon sprites); no view attaches one so far.
  virtual void ShowBuffIcons(const std::vector<std::pair<int, std::string>>& icons) = 0;
  // The monster's appearance effect at the start of a wave.
  virtual void ShowAppearEffect() = 0;
  // The bar, the model container and the floating texts go.
  virtual void Release() = 0;

  // The hit reaction of a model that carries hit tweens: the colour tween of the model's own
  // "model" child replayed when `colour`, then the model's position tween set to end at
  // (10, 0, 0) and replayed (a small knock-back); without that tween `missingLog`, when given, is
  // logged as an error.
  virtual void PlayHitReaction(bool /*colour*/, const char* /*missingLog*/) {}
  // The red hit flash on the model's first mesh renderer (the monsters' dormant ChangeMat).
  virtual void ChangeMat() {}
  // The boss challenge's rage bar under the boss's bar: its width (nothing without one).
  virtual void ShowRageBar(int /*width*/) {}
  // A fallen hero: the container is hidden and a copy of the field's tombstone template is put
  // under `parentPath` of the battle root at the container's world position; the copy, or none.
  virtual engine::GameObject* ShowTombstone(const std::string& /*parentPath*/) { return nullptr; }
  // A revived hero: the bar and the container are shown again.
  virtual void ShowAgain() {}

  // The unit's container object on the field (ModelTrans), where skills put their effects;
  // none for views without scene objects.
  virtual engine::Transform* ModelTrans() const { return nullptr; }
  // The bar object, the container's head point "point_tou" and the shoot point
  // "m/model/weapon1/fazhangpos" (presentation only; none without scene objects).
  virtual engine::Transform* BarTrans() const { return nullptr; }
  virtual engine::Transform* PointTou() const { return nullptr; }
  virtual engine::Transform* PointShoot() const { return nullptr; }
};

// Shows nothing; floating texts count as shown (no "not create" logs in a run without screens).
class NullUnitView : public UnitView {
 public:
  void SetPosition(const engine::Vector3&) override {}
  void PlayAni(const std::string&) override {}
  void PlaySkeletalAttack(const std::string&, const std::string&) override {}
  void PlaySkeletalIdle(const std::string&) override {}
  bool AddHeadText(const std::string&, HeadTextColorType, bool) override { return true; }
  void ShowHp(float, int) override {}
  void ShowMp(float, int) override {}
  bool HasMpBar() const override { return false; }
  void ShowHeadEffect(const std::string&, const engine::Vector3&) override {}
  void ShowBuffEffect(int, const std::string&) override {}
  void HideBuffEffect(int) override {}
  void ShowBuffIcons(const std::vector<std::pair<int, std::string>>&) override {}
  void ShowAppearEffect() override {}
  void Release() override {}
};

// Keeps one line per call, for tests and traces: "text -150 DecHp crit", "hp 0.5 50",
// "pos 10 0 0", "ani hit", "effect shouji1_effectpkg 3 -7 0", ...
class RecordingUnitView : public UnitView {
 public:
  explicit RecordingUnitView(bool hasMpBar = true, bool hasHeadText = true)
      : hasMpBar_(hasMpBar), hasHeadText_(hasHeadText) {}

  void SetPosition(const engine::Vector3& position) override;
  void PlayAni(const std::string& state) override;
  void PlaySkeletalAttack(const std::string& attack, const std::string& idle) override;
  void PlaySkeletalIdle(const std::string& idle) override;
  bool AddHeadText(const std::string& text, HeadTextColorType color, bool big) override;
  void ShowHp(float value, int hp) override;
  void ShowMp(float value, int mp) override;
  bool HasMpBar() const override { return hasMpBar_; }
  void ShowHeadEffect(const std::string& effect, const engine::Vector3& offset) override;
  void ShowBuffEffect(int token, const std::string& effect) override;
  void HideBuffEffect(int token) override;
  void ShowBuffIcons(const std::vector<std::pair<int, std::string>>& icons) override;
  void ShowAppearEffect() override;
  void Release() override;
  void PlayHitReaction(bool colour, const char* missingLog) override;
  void ChangeMat() override;
  void ShowRageBar(int width) override;
  engine::GameObject* ShowTombstone(const std::string& parentPath) override;
  void ShowAgain() override;

  // The lines so far; the ones that begin with prefix.
  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string> LinesStartingWith(const std::string& prefix) const;
  void Clear() { lines_.clear(); }

 private:
  bool hasMpBar_;
  bool hasHeadText_;
  std::vector<std::string> lines_;
};

const char* HeadTextColorName(HeadTextColorType color);
// A number as the recording views write it: shortest form, in the C locale ("0.5", "120").
std::string RecordedNumber(float value);
