#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "battle/UnitView.h"
#include "engine/core/Object.h"

class HeadText;
namespace engine {
class Animator;
class GameObject;
class SkeletalAnimation;
class Transform;
namespace ui {
class Label;
class Slider;
}  // namespace ui
}  // namespace engine

// A unit's scene objects: the container on the field (ModelTrans) with its model, animator or
// skeletal animation, the bar object (BarTrans) with its sliders and labels, and the floating
// texts. Built when the unit's model has arrived (baseInstance); every handle is weak, so a
// destroyed battle screen leaves a view that shows nothing.
class SceneUnitView : public UnitView {
 public:
  // Clones the floating-text template under the container (CreateHeadTextComponent), then finds
  // "bar/hp" and "bar/hp/Label" under the bar object, and for heroes "bar/mp" and "bar/mp/Label".
  SceneUnitView(engine::GameObject* modelTrans, engine::GameObject* barTrans, bool isHero, bool isBoss);

  void SetPosition(const engine::Vector3& position) override;
  void PlayAni(const std::string& state) override;
  void PlaySkeletalAttack(const std::string& attack, const std::string& idle) override;
  void PlaySkeletalIdle(const std::string& idle) override;
  bool AddHeadText(const std::string& text, HeadTextColorType color, bool big) override;
  void ShowHp(float value, int hp) override;
  void ShowMp(float value, int mp) override;
  bool HasMpBar() const override;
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

  // The boss challenge's rage bar (spritekb), made by the unit's set-up.
  void SetRageBar(engine::GameObject* bar);

  engine::Transform* ModelTrans() const override;
  engine::Transform* BarTrans() const override;
  engine::Transform* PointTou() const override;
  engine::Transform* PointShoot() const override;

  HeadText* HeadTextComponent() const;
  engine::GameObject* HeadTextObject() const;

 private:
  // The status effects' scene objects, shared with the asset callbacks (held weakly there), so a
  // view dropped while an effect loads is never reached.
  struct BuffEffects {
    engine::Ref<engine::GameObject> container;
    std::map<int, engine::Ref<engine::GameObject>> shown;
    std::set<int> wanted;  // asked for, possibly still loading
    void Attach(int token, const std::string& effect);
  };

  void CreateHeadTextComponent(bool isBoss);

  engine::Ref<engine::GameObject> container_;  // ModelTrans
  engine::Ref<engine::GameObject> bar_;        // BarTrans
  engine::Ref<engine::GameObject> m_HeadTextObj;
  engine::Ref<HeadText> m_HeadTextComponent;
  engine::Ref<engine::ui::Slider> HpBar;
  engine::Ref<engine::ui::Label> HpLabel;
  engine::Ref<engine::ui::Slider> MpBar;
  engine::Ref<engine::ui::Label> MpLabel;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SkeletalAnimation> skelAnimation;
  engine::Ref<engine::GameObject> spritekb;
  std::shared_ptr<BuffEffects> buffEffects_;
};
