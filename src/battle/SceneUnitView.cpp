/*
 * Shows one battle unit in the scene: its model container, its bars, its floating texts and the
 * effects attached to it. The constructor looks up the parts once and keeps references, and the
 * later calls test these before use, so a unit lacking a part simply skips that piece of display.
 * Buff effects live in a separate shared state, because their assets may finish loading after the
 * effect was hidden or the view is gone. Release destroys the scene objects the view was given as
 * well as the head text it created.
 */
#include "battle/SceneUnitView.h"

#include <memory>

#include "battle/base/BattleFuncion.h"
#include "battle/HeadText.h"
#include "core/GlobalVariable.h"
#include "core/resources/ResourceManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/assets/AssetRequirements.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "battle/BattleField.h"
#include "battle/ChangeMatColor.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

namespace {

// Null both when there is no resource of that name and when it is not an object template, so
// callers need a single check.
const engine::ObjectTemplate* TemplateNamed(const std::string& name) {
  return dynamic_cast<const engine::ObjectTemplate*>(ResourceManager::Instance().GetResource(name).get());
}

// The hit effect a skill's hit shows without one of its own, and the monsters' appearance.
const bool kDeclared = [] {
  // The lambda runs while the constant is initialised, so both assets are declared without any
  // call from the battle code.
  for (const char* name : {"shouji1_effectpkg", "appear_effectpkg"}) {
    engine::AssetRequirements::RequireAsset(std::string("BuildResData/ResEffect/EffectPKG/") + name, "battle units");
  }
  return true;
}();

// Null for a missing root, path or component alike, which lets the constructor assign the result
// unchecked.
template <class T>
T* ComponentAt(engine::GameObject* root, const char* path) {
  if (root == nullptr) return nullptr;
  engine::Transform* found = root->GetTransform()->Find(path);
  return found != nullptr ? found->GetGameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

SceneUnitView::SceneUnitView(engine::GameObject* modelTrans, engine::GameObject* barTrans, bool isHero,
                             bool isBoss)
    : container_(modelTrans), bar_(barTrans), buffEffects_(std::make_shared<BuffEffects>()) {
  // The shared state needs its own reference to the container, since a late load callback reaches
  // only that state and not the view.
  buffEffects_->container = modelTrans;
  CreateHeadTextComponent(isBoss);
  HpBar = ComponentAt<engine::ui::Slider>(barTrans, "bar/hp");
  HpLabel = ComponentAt<engine::ui::Label>(barTrans, "bar/hp/Label");
  // Other units keep empty mana references, so HasMpBar is false for them and ShowMp changes
  // nothing.
  if (isHero) {
    MpBar = ComponentAt<engine::ui::Slider>(barTrans, "bar/mp");
    MpLabel = ComponentAt<engine::ui::Label>(barTrans, "bar/mp/Label");
  }
  if (modelTrans != nullptr) {
    animator = modelTrans->GetComponentInChildren<engine::Animator>(true);
    skelAnimation = modelTrans->GetComponentInChildren<engine::SkeletalAnimation>(true);
  }
}

// Clones the head-text template under the model container, so the texts move with the unit.
// Without a container or template the unit has no texts and AddHeadText returns false. A boss gets
// its texts higher, at 45 instead of 10, and in larger font sizes.
void SceneUnitView::CreateHeadTextComponent(bool isBoss) {
  engine::GameObject* model = container_.Get();
  const engine::ObjectTemplate* prefab = TemplateNamed(GlobalVariable::HeadTextName);
  if (model == nullptr || prefab == nullptr) return;
  engine::GameObject* object = engine::Instantiate(*prefab, model->GetTransform());
  if (object == nullptr) return;
  HeadText* text = object->GetComponent<HeadText>();
  object->GetTransform()->SetLocalPosition(isBoss ? engine::Vector3{0, 45, 0} : engine::Vector3{0, 10, 0});
  object->GetTransform()->SetLocalScale(engine::Vector3::One());
  if (text != nullptr && isBoss) {
    text->NormalFontSize = 35;
    text->CritFontSize = 40;
  }
  m_HeadTextObj = object;
  m_HeadTextComponent = text;
}

HeadText* SceneUnitView::HeadTextComponent() const { return m_HeadTextComponent.Get(); }

void SceneUnitView::SetRageBar(engine::GameObject* bar) { spritekb = bar; }
engine::GameObject* SceneUnitView::HeadTextObject() const { return m_HeadTextObj.Get(); }

engine::Transform* SceneUnitView::ModelTrans() const {
  engine::GameObject* model = container_.Get();
  return model != nullptr ? model->GetTransform() : nullptr;
}

engine::Transform* SceneUnitView::BarTrans() const {
  engine::GameObject* bar = bar_.Get();
  return bar != nullptr ? bar->GetTransform() : nullptr;
}

engine::Transform* SceneUnitView::PointTou() const {
  engine::GameObject* model = container_.Get();
  return model != nullptr ? model->GetTransform()->Find("point_tou") : nullptr;
}

engine::Transform* SceneUnitView::PointShoot() const {
  engine::GameObject* model = container_.Get();
  return model != nullptr ? model->GetTransform()->Find("m/model/weapon1/fazhangpos") : nullptr;
}

void SceneUnitView::SetPosition(const engine::Vector3& position) {
  if (engine::GameObject* model = container_.Get()) model->GetTransform()->SetLocalPosition(position);
}

void SceneUnitView::PlayAni(const std::string& state) {
  if (engine::Animator* a = animator.Get()) {
    // An unknown state is ignored and the current animation goes on.
    if (a->HasState(state)) a->Play(state);
  }
}

void SceneUnitView::PlaySkeletalAttack(const std::string& attack, const std::string& idle) {
  engine::SkeletalAnimation* skeletal = skelAnimation.Get();
  if (skeletal == nullptr || attack.empty()) return;
  // The attack plays once on track 0 and the looping idle is queued behind it on the same track.
  skeletal->SetAnimation(0, attack, false);
  skeletal->AddAnimation(0, idle, true, 0);
  // The time scale belongs to the component and not to the attack, so the queued idle also runs at
  // 1.5 until PlaySkeletalIdle sets it back to 1.0.
  skeletal->SetTimeScale(1.5f);
}

void SceneUnitView::PlaySkeletalIdle(const std::string& idle) {
  engine::SkeletalAnimation* skeletal = skelAnimation.Get();
  if (skeletal == nullptr || idle.empty()) return;
  skeletal->SetAnimation(0, idle, true);
  skeletal->SetTimeScale(1.0f);
}

bool SceneUnitView::AddHeadText(const std::string& text, HeadTextColorType color, bool big) {
  HeadText* component = m_HeadTextComponent.Get();
  if (component == nullptr) return false;
  component->Add(text, component->stayDuration, color, big);
  // True means that the unit has a text component, not that a label appeared: Add may return
  // nullptr while the component is switched off, and its result is not looked at here.
  return true;
}

void SceneUnitView::ShowHp(float value, int hp) {
  if (engine::ui::Slider* slider = HpBar.Get()) slider->SetValue(value);
  if (engine::ui::Label* label = HpLabel.Get()) label->SetText(std::to_string(hp));
}

void SceneUnitView::ShowMp(float value, int mp) {
  if (engine::ui::Slider* slider = MpBar.Get()) slider->SetValue(value);
  if (engine::ui::Label* label = MpLabel.Get()) label->SetText(std::to_string(mp));
}

// Both parts are required, although ShowMp updates whichever of the two exists.
bool SceneUnitView::HasMpBar() const { return MpBar && MpLabel; }

void SceneUnitView::ShowHeadEffect(const std::string& effect, const engine::Vector3& offset) {
  if (engine::Transform* head = PointTou()) BattleFuncion::ShowEffect(effect, head, offset, 1.0f);
}

void SceneUnitView::ShowBuffEffect(int token, const std::string& effect) {
  // Marked as wanted before anything is loaded, because the arrival callback attaches the effect
  // only if it still finds the token here.
  buffEffects_->wanted.insert(token);
  if (TemplateNamed(effect) != nullptr) {
    buffEffects_->Attach(token, effect);
    return;
  }
  // A weak reference, so a pending load does not keep the state alive once the view has gone.
  std::weak_ptr<BuffEffects> effects = buffEffects_;
  auto arrival = [effects, token, effect](int, const std::any&) {
    std::shared_ptr<BuffEffects> alive = effects.lock();
    // Hiding token 7 before its asset arrives removes it from wanted, and the late arrival then
    // attaches nothing. The test on shown keeps a second arrival for the same token from adding a
    // second copy.
    if (alive && alive->wanted.count(token) != 0 && alive->shown.count(token) == 0) alive->Attach(token, effect);
  };
  // The key combines this view's state with the token, so requests from different units or for
  // different buffs stay apart even when they wait for the same asset.
  ResourceManager::Instance().CreateResource(
      effect, AssetLoadFinish::Keyed(buffEffects_.get(), "buffeffect " + std::to_string(token), arrival));
}

void SceneUnitView::BuffEffects::Attach(int token, const std::string& effect) {
  engine::GameObject* model = container.Get();
  const engine::ObjectTemplate* prefab = TemplateNamed(effect);
  // Checked again here because on the delayed path the container may have been destroyed during
  // the load.
  if (model == nullptr || prefab == nullptr) return;
  engine::GameObject* object = engine::Instantiate(*prefab, model->GetTransform());
  if (object == nullptr) return;
  object->GetTransform()->SetLocalPosition({});
  object->GetTransform()->SetLocalScale(engine::Vector3::One());
  shown[token] = object;
}

void SceneUnitView::HideBuffEffect(int token) {
  // Erased even if nothing is shown yet, which is what cancels an effect that is still loading.
  buffEffects_->wanted.erase(token);
  auto it = buffEffects_->shown.find(token);
  if (it == buffEffects_->shown.end()) return;
  if (engine::GameObject* object = it->second.Get()) engine::Destroy(object);
  buffEffects_->shown.erase(it);
}

void SceneUnitView::ShowBuffIcons(const std::vector<std::pair<int, std::string>>&) {}

void SceneUnitView::ShowAppearEffect() {
  engine::GameObject* model = container_.Get();
  if (model == nullptr) return;
  // This looks for the head point inside the model copy, whereas PointTou looks for one directly
  // under the container.
  if (engine::Transform* head = model->GetTransform()->Find("m/model/point_tou")) {
    BattleFuncion::ShowEffect("appear_effectpkg", head, {25, 30, 0}, 2.0f);
  }
}

namespace {
// The model copy inside the container ("m/model"), where the hit tweens are.
engine::Transform* ModelOf(engine::GameObject* container) {
  return container != nullptr ? container->GetTransform()->Find("m/model") : nullptr;
}
}  // namespace

// Restarts the unit's hit tweens: the colour flash if asked for, then the knock. A missing colour
// tween is passed over silently; a missing position tween is logged only when the caller supplies
// a message.
void SceneUnitView::PlayHitReaction(bool colour, const char* missingLog) {
  engine::Transform* model = ModelOf(container_.Get());
  if (model == nullptr) return;
  if (colour) {
    engine::Transform* sprite = model->Find("model");
    if (auto* tween = sprite != nullptr ? sprite->GetGameObject()->GetComponent<engine::ui::TweenColor>() : nullptr) {
      tween->ResetToBeginning();
      tween->PlayForward();
    }
  }
  auto* knock = model->GetGameObject()->GetComponent<engine::ui::TweenPosition>();
  if (knock == nullptr) {
    if (missingLog != nullptr) engine::Log::Error(missingLog);
    return;
  }
  knock->to = {10, 0, 0};
  // Rewound before playing, so a hit that lands during a running knock starts it afresh.
  knock->ResetToBeginning();
  knock->PlayForward();
}

void SceneUnitView::ChangeMat() {
  try {
    engine::Transform* model = ModelOf(container_.Get());
    if (model == nullptr) return;
    auto* renderer = model->GetGameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    if (renderer == nullptr) return;
    engine::GameObject* owner = renderer->GetGameObject();
    // The flash component is created and configured on the first hit only; later hits find it on
    // the renderer's object and just enable it again.
    if (auto* flash = owner->GetComponent<ChangeMatColor>()) {
      flash->SetEnabled(true);
      return;
    }
    auto* flash = owner->AddComponent<ChangeMatColor>();
    // Starts and ends at white, with red in between.
    flash->StartColor = flash->EndColor = engine::Color{1, 1, 1, 1};
    flash->StayColor = flash->MaxColor = engine::Color{1, 0, 0, 1};
    flash->FadeInTime = 0.1f;
    flash->MaxFadeStayTime = 0.025f;
    flash->FadeOutTime = 0.1f;
    flash->Durtime = 0;
    flash->MaxStayTime = 0;
  } catch (const std::exception&) {
    // The flash is decoration only.
  }
}

void SceneUnitView::ShowRageBar(int width) {
  engine::GameObject* bar = spritekb.Get();
  if (bar == nullptr) return;
  if (auto* widget = bar->GetComponent<engine::ui::Widget>()) widget->width = width;
}

// Hides the unit and puts a copy of the "dieitem" object in its place under parentPath. The view
// keeps no reference to the stone, so removing it is up to the caller.
engine::GameObject* SceneUnitView::ShowTombstone(const std::string& parentPath) {
  engine::GameObject* container = container_.Get();
  if (container == nullptr) return nullptr;
  // Hidden before the lookups, so the unit disappears even when no stone can be made and nullptr
  // is returned.
  container->SetActive(false);
  engine::Transform* root = BattleField::Current().BattleRoot();
  engine::Transform* item = root != nullptr ? root->Find("c/info/dieitem") : nullptr;
  engine::Transform* parent = root != nullptr ? root->Find(parentPath) : nullptr;
  if (item == nullptr || parent == nullptr) return nullptr;
  engine::GameObject* stone = engine::GameObject::Instantiate(*item->GetGameObject(), parent);
  if (stone == nullptr) return nullptr;
  // The world position is copied because the stone hangs under a different parent, where the
  // container's local position would mean another place.
  stone->GetTransform()->SetPosition(container->GetTransform()->Position());
  stone->GetTransform()->SetLocalScale(engine::Vector3::One());
  // The copy is switched on explicitly, so the stone shows even if the object it was copied from
  // is inactive.
  stone->SetActive(true);
  return stone;
}

void SceneUnitView::ShowAgain() {
  // Brings back the container that ShowTombstone hid, and the bar with it; a tombstone already
  // placed is not touched.
  for (engine::GameObject* object : {bar_.Get(), container_.Get()}) {
    if (object != nullptr) object->SetActive(true);
  }
}

void SceneUnitView::Release() {
  // Emptied first, so a load that finishes after the release finds its token unwanted and attaches
  // nothing. The effects already shown are children of the container and go with it, so dropping
  // their references is enough.
  buffEffects_->wanted.clear();
  buffEffects_->shown.clear();
  for (engine::GameObject* object : {bar_.Get(), container_.Get(), m_HeadTextObj.Get()}) {
    if (object != nullptr) engine::Destroy(object);
  }
  m_HeadTextComponent = nullptr;
}
