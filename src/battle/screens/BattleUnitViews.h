#pragma once

#include <memory>
#include <string>
#include <vector>

class BUnitbase;
class UIBehaviourBase;
namespace engine {
class ObjectTemplate;
class Transform;
}  // namespace engine

// The units' scene objects on the battle field: every unit of the run gets, once its model has
// arrived, a container ("hero_", "jiubing_" under the field, "enemy_" under the enemy row,
// followed by the unit's place) with the model and its bar, mirrored through a
// SceneUnitView; a monster's container takes taps, which focus the heroes' attacks on it. The
// views only show: the run plays the same with or without them (the units keep the animation
// lengths of a run without models).
class BattleUnitViews {
 public:
  // The screen that requests the models (released with it), the field the heroes' containers go
  // to and the enemy row the monsters' containers go to.
  void Attach(UIBehaviourBase* ui, engine::Transform* field, engine::Transform* enemyRow);
  // The party panels' still pictures: each panel's hero model under "<panel>/hero/model", named
  // "hero", on a panel at the battle screen's model depth, its animator stopped and its weapons dressed.
  void ShowPanelModels(engine::Transform* panelGrid);
  // Requests the model of every unit that has none yet; run once per frame.
  void Update();
  // The model asset of a unit: the record's model, the reinforcement's own.
  static std::string ModelName(const BUnitbase& unit);
  // The unit's scene objects once its model has arrived: the container (ModelTrans) named
  // "hero"/"jiubing_"/"enemy_" + its place under `parent`, its "m" child holding the model copy
  // "m/model", the head point "point_tou", the bar beside it (BarTrans) with its colours and the
  // boss's big bar, the leader's marker, and a monster's tap focus.
  static void Build(BUnitbase& unit, const engine::ObjectTemplate& prefab, engine::Transform* parent,
                    UIBehaviourBase* ui);

 private:
  void Request(const std::shared_ptr<BUnitbase>& unit);
  UIBehaviourBase* ui_ = nullptr;
  engine::Transform* field_ = nullptr;
  engine::Transform* enemyRow_ = nullptr;
  std::vector<std::weak_ptr<BUnitbase>> asked_;
};
