/*
 * Drives a map unit step by step: UpdateUnitState advances the walk that StartMove stored, and
 * StopMove ends it and runs the stored action. Scene objects are held through Ref members that are
 * tested before use, so a unit without a root, model or head display still accepts the calls.
 * SetRootTrans, SetModelTrans and BindHeadDisplay therefore have to come before the calls meant to
 * show something. Loads go through ResourceManager, and a counter runs the caller's callback after
 * the last delivery. ReleaseResource ends movement and destroys the scene objects.
 */
#include "battle/legacy/Unit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/HeadText.h"
#include "battle/HeadTextColorType.h"
#include "battle/legacy/UIFollowTarget.h"
#include "battle/legacy/UnitBehaviour.h"
#include "core/GlobalFunction.h"
#include "core/GlobalScripts.h"
#include "core/GlobalVariable.h"
#include "core/LookAtCamera.h"
#include "core/TimerManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"

namespace {

using engine::Vector3;

// Null both when nothing is held under the name and when the resource is of another type, since
// the cast then fails. The pointer is borrowed, and the callers here use it at once.
const engine::ObjectTemplate* TemplateNamed(const std::string& name) {
  return dynamic_cast<const engine::ObjectTemplate*>(ResourceManager::Instance().GetResource(name).get());
}

// Null at either step, for a missing object or a component it lacks, so callers can store the
// result in a Ref and test that later.
template <class T>
T* ComponentBelow(engine::Transform* root, const std::string& name) {
  engine::Transform* found = root != nullptr ? Unit::findChildTransform(root, name) : nullptr;
  return found != nullptr ? found->GetGameObject()->GetComponent<T>() : nullptr;
}

void SetLocalY(engine::Transform* t, float y) {
  if (t == nullptr) return;
  Vector3 p = t->LocalPosition();
  p.y = y;
  t->SetLocalPosition(p);
}

}  // namespace

Unit::Unit(int uid, EUnitType type) : m_iUniqueID(uid), m_eUnitType(type) {}

Unit::~Unit() {
  // Only the timer needs removing: pending load callbacks hold a weak pointer to alive_ and do
  // nothing once it has expired. The empty callback carries the same owner and name as the
  // scheduled one, which is what identifies the timer.
  if (TimerManager::Instance().IsInited()) {
    TimerManager::Instance().Dispose(TimerTickCallback::Keyed(this, "unit instance load", {}));
  }
}

// Remembers one earlier state; setting the same state twice makes both fields equal.
void Unit::setLifeState(ELifeState state) {
  m_eunitStateLast = m_eUnitState;
  m_eUnitState = state;
}

void Unit::UpdateUnitState(float time) {
  // A walk started before the model exists stays stored and begins once modelTransform is set.
  if (modelTransform.Get() != nullptr && m_eUnitState == ELifeState::Move) UpdateMoveState(time);
}

// --- movement

void Unit::StartMove(std::vector<Vector3> path, std::function<void()> action) {
  if (path.empty()) return;
  // Has to come before the two assignments: the old walk's action runs here, while
  // m_movebackAction still holds it.
  if (m_eUnitState == ELifeState::Move) StopMove();
  m_vMovePath = std::move(path);
  m_movebackAction = std::move(action);
  setLifeState(ELifeState::Move);
}

void Unit::UpdateMoveState(float time) {
  // The last point is erased on arrival, so the walk ends, and its action runs, one update later.
  if (m_vMovePath.empty()) {
    StopMove();
    return;
  }
  const Vector3 p = m_vMovePath.front();
  Vector3 now = Position();
  // Equal x keeps the present facing, so a walk straight along z does not flip the unit.
  if (now.x > p.x) {
    SetLeft();
  } else if (now.x < p.x) {
    SetRight();
  }
  const Vector3 gap = p - now;
  const float length = gap.Length();
  const float step = MoveSpeed * time;
  // Does not step past the point. With a gap of (3, 0, 4), length 5, MoveSpeed 1 and 0.5 s, the
  // step is 0.5, a tenth of the gap, so the unit moves by (0.3, 0, 0.4). A zero gap takes the
  // first branch and stays out of the division.
  now = length <= step || length == 0 ? p : now + gap * (step / length);
  SetPosition(now);
  // An intermediate point counts as reached when the unit is merely near it, and is dropped
  // without landing on it. The last one is snapped to, so the walk ends exactly there. At most one
  // point is used up per update.
  if (GlobalFunction::XZSqrMagnitude(now, p) < 0.2f) {
    if (m_vMovePath.size() == 1) SetPosition(p);
    m_vMovePath.erase(m_vMovePath.begin());
  }
}

void Unit::StopMove() {
  // Idle is set before the action runs, so an action that calls StartMove finds no walk in
  // progress and does not re-enter StopMove.
  setLifeState(ELifeState::Idle);
  if (m_movebackAction) {
    auto action = m_movebackAction;  // a copy: the action may start another walk
    action();
  }
}

void Unit::SetLeft() {
  // The sign of x does the mirroring: a hero faces right at scale 1, other units face left at
  // scale 1. The whole local scale is written, so a size given through SetScale is replaced.
  if (engine::Transform* root = rootTransform.Get()) root->SetLocalScale(IsHero() ? Vector3{-1, 1, 1} : Vector3{1, 1, 1});
}

void Unit::SetRight() {
  if (engine::Transform* root = rootTransform.Get()) root->SetLocalScale(IsHero() ? Vector3{1, 1, 1} : Vector3{-1, 1, 1});
}

void Unit::FaceToUnit(const Unit& other) {
  engine::Transform* mine = rootTransform.Get();
  engine::Transform* theirs = other.rootTransform.Get();
  if (mine == nullptr || theirs == nullptr) return;
  // Compares local positions, so the result holds when both roots share a parent space. At equal x
  // the unit faces left.
  if (mine->LocalPosition().x < theirs->LocalPosition().x) {
    SetRight();
  } else {
    SetLeft();
  }
}

// --- animation

void Unit::PlayAnimation(const std::string& name) {
  // Requests are ignored once ReleaseResource has run. The fade below lasts 0.3 s longer than the
  // one in PlayAnim.
  if (isReleaseResource) return;
  engine::ClipAnimation* anim = m_Animation.Get();
  if (anim != nullptr && anim->State(name) != nullptr) anim->CrossFade(name, GlobalVariable::ANIM_CROSS_TIME + 0.3f);
}

void Unit::PlayAnim(const std::vector<std::string>& names) {
  m_PlaytAnimLst.clear();
  if (names.empty()) return;
  engine::ClipAnimation* anim = m_Animation.Get();
  if (anim != nullptr && anim->State(names.front()) != nullptr) anim->CrossFade(names.front(), GlobalVariable::ANIM_CROSS_TIME);
  m_PlaytAnimLst.assign(names.begin() + 1, names.end());
}

void Unit::PlayAnim(const std::string& name, float time, bool flag) {
  (void)flag;
  engine::ClipAnimation* anim = m_Animation.Get();
  engine::AnimationClipState* state = anim != nullptr ? anim->State(name) : nullptr;
  if (state == nullptr) return;
  anim->CrossFade(name, GlobalVariable::ANIM_CROSS_TIME);
  // Starts the clip partway in. A time past the end is held to the clip's length, so 3 s into a 2
  // s clip becomes 2 s.
  state->time = std::min(time, state->Length());
}

void Unit::StopAnim(const std::string& name) {
  if (engine::ClipAnimation* anim = m_Animation.Get()) anim->Stop(name);
}

void Unit::SetAnimTime(const std::string& name, float time) {
  engine::ClipAnimation* anim = m_Animation.Get();
  if (engine::AnimationClipState* state = anim != nullptr ? anim->State(name) : nullptr) state->time = time;
}

void Unit::SetAnimSpeed(const std::string& name, float speed) {
  engine::ClipAnimation* anim = m_Animation.Get();
  if (engine::AnimationClipState* state = anim != nullptr ? anim->State(name) : nullptr) state->speed = speed;
}

void Unit::EnableAnim(bool enabled) {
  engine::ClipAnimation* anim = m_Animation.Get();
  if (anim == nullptr) return;
  for (const auto& [name, state] : anim->States()) {
    if (engine::AnimationClipState* s = anim->State(name)) s->enabled = enabled;
  }
}

bool Unit::isPlaying(const std::string& name) const {
  const engine::ClipAnimation* anim = m_Animation.Get();
  // An empty name or a missing animation counts as playing here, whereas IsPlaying answers false
  // without an animation. The two are not interchangeable for a unit that has no model yet.
  if (name.empty() || anim == nullptr) return true;
  return anim->IsPlaying(name);
}

bool Unit::IsPlaying(const std::string& name) const {
  const engine::ClipAnimation* anim = m_Animation.Get();
  if (anim == nullptr) return false;
  // An empty or unknown name falls back to asking about the animation as a whole.
  if (name.empty() || anim->State(name) == nullptr) return anim->IsPlaying();
  return anim->IsPlaying(name);
}

float Unit::GetAnimCurrTime(const std::string& name) const {
  const engine::ClipAnimation* anim = m_Animation.Get();
  const engine::AnimationClipState* state = anim != nullptr ? anim->State(name) : nullptr;
  return state != nullptr ? state->time : 0;
}

float Unit::GetAnimTime(const std::string& name) const {
  const engine::ClipAnimation* anim = m_Animation.Get();
  const engine::AnimationClipState* state = anim != nullptr ? anim->State(name) : nullptr;
  return state != nullptr ? state->Length() : 0;
}

void Unit::InitAnimation(const std::string& anipkg, const std::string& name) {
  // The instantiated package stays in animObj and serves later calls, whatever anipkg they name,
  // until ReleaseAni clears it.
  if (animObj.Get() == nullptr) {
    if (const engine::ObjectTemplate* prefab = TemplateNamed(anipkg)) {
      animObj = engine::Instantiate(*prefab, nullptr);
    } else {
      engine::Log::Error(" ResourceManager.Instance.GetResource  null " + anipkg);
    }
  }
  if (engine::GameObject* clips = animObj.Get()) {
    engine::ClipAnimation* source = clips->GetComponentInChildren<engine::ClipAnimation>(true);
    if (source == nullptr) return;
    engine::AnimationClipState* state = source->State(name);
    engine::ClipAnimation* mine = m_Animation.Get();
    if (state == nullptr || state->clip == nullptr || mine == nullptr) return;
    state->layer = 0;
    // The clip is registered under its own name, which can differ from the state name looked up
    // above; later play calls have to use the clip's name.
    mine->AddClip(state->clip, state->clip->name);
    return;
  }
  engine::Log::Error("anipkg  error  name=" + anipkg);
  // Reached only while no package object exists. The delivery calls back into InitAnimation, and
  // testing TemplateNamed first ends the cycle when the load brought nothing; without that test a
  // failed load would be requested again and again.
  std::weak_ptr<int> alive = alive_;
  ResourceManager::Instance().CreateResource(
      anipkg, AssetLoadFinish::Keyed(this, "unit anipkg " + anipkg + "/" + name,
                                     [this, alive, anipkg, name](int, const std::any&) {
                                       if (alive.expired() || !TemplateNamed(anipkg)) return;
                                       InitAnimation(anipkg, name);
                                     }));
}

void Unit::ReleaseAni() {
  if (engine::GameObject* clips = animObj.Get()) engine::Destroy(clips);
  animObj = nullptr;
}

// --- head display

void Unit::BindHeadDisplay(engine::Transform* head) {
  m_HeadText = head;
  if (head == nullptr) return;
  m_NameLab = ComponentBelow<engine::ui::Label>(head, UNIT_HEAD_NAME);
  m_TitleLab = ComponentBelow<engine::ui::Label>(head, UNIT_HEAD_TITLE);
  if (engine::Transform* bar = findChildTransform(head, UNIT_HEAD_BLOODBAR)) {
    m_BloodBarObj = bar->GetGameObject();
    m_BloodBarBG = bar->GetGameObject()->GetComponent<engine::ui::Sprite>();
    // Cleared so that rebinding cannot keep a sprite of an earlier display. The list below can
    // include the bar object's own sprite, the background, so that one is skipped.
    m_BloodBar = nullptr;
    for (engine::ui::Sprite* sprite : bar->GetGameObject()->GetComponentsInChildren<engine::ui::Sprite>(true)) {
      if (sprite != m_BloodBarBG.Get()) {
        m_BloodBar = sprite;
        break;
      }
    }
  }
}

void Unit::CreateHeadTextComponent() {
  const engine::ObjectTemplate* prefab = TemplateNamed(GlobalVariable::HeadTextName);
  if (prefab == nullptr) return;
  engine::GameObject* text = engine::Instantiate(*prefab, nullptr);
  if (text == nullptr) return;
  // The holder, named "7_blood" for uid 7, is the object that follows the head point, while the
  // text sits at its origin.
  engine::GameObject* holder = engine::GameObject::Create(std::to_string(m_iUniqueID) + "_blood");
  holder->SetLayer(text->Layer());
  text->GetTransform()->SetParent(holder->GetTransform(), false);
  text->GetTransform()->SetLocalPosition({});
  text->GetTransform()->SetLocalScale(Vector3::One());
  auto* follow = holder->AddComponent<UIFollowTarget>();
  follow->target = getBindPoint(GlobalVariable::V_UNIT_HEAD_POINT);
  // A missing bind point does not stop the creation: UIFollowTarget leaves the holder where it is
  // while its target is null.
  if (follow->target.Get() == nullptr) engine::Log::Error("AddHeadTextInfo   getBindPoint==null ");
  follow->followObject = text;
  follow->gameCamera = GlobalScripts::g_Instance()->mGameCamera;
  headTextHolder_ = holder;
  m_HeadTextObj = text;
  m_HeadTextComponent = text->GetComponent<HeadText>();
}

void Unit::AddHeadText(HeadTextColorType type, const std::string& text) {
  if (m_HeadText.Get() == nullptr) return;
  // Created on first use. If the template is not there yet, this text is dropped and the next call
  // tries again.
  if (m_HeadTextComponent.Get() == nullptr) CreateHeadTextComponent();
  if (HeadText* component = m_HeadTextComponent.Get()) component->Add(text, component->stayDuration, type, false);
}

void Unit::AddHeadTextInfo(EHeroHeadTextLevel level, int value, bool big, bool camp) {
  (void)camp;
  if (m_HeadText.Get() == nullptr) return;
  const std::string number = value == 0 ? "" : std::to_string(value);
  if (level == EHeroHeadTextLevel::Miss) {
    AddHeadText(HeadTextColorType::Miss, "闪避" + number);
    return;
  }
  // AddHp is the default look, also for zero, whose text is empty. At level HP, -25 gives "-25" in
  // DecHp, or in DecRage when big is set; 25 gives "25" in AddHp, with no plus sign.
  HeadTextColorType type = HeadTextColorType::AddHp;
  if (value < 0 && level == EHeroHeadTextLevel::HP) type = big ? HeadTextColorType::DecRage : HeadTextColorType::DecHp;
  AddHeadText(type, number);
}

void Unit::SetBloodBar(float fraction) {
  if (engine::ui::Sprite* bar = m_BloodBar.Get()) bar->fillAmount = fraction;
}

void Unit::VisibelBloodBar(bool visible) {
  if (engine::GameObject* bar = m_BloodBarObj.Get()) bar->SetActive(visible);
}

void Unit::SetBloodBarColor(EBloodBarType type) {
  engine::ui::Sprite* bar = m_BloodBar.Get();
  engine::ui::Sprite* back = m_BloodBarBG.Get();
  if (bar == nullptr) return;
  // The background is optional and gets its own size, 2 more than the bar each way in the calls
  // below.
  auto size = [&](int w, int h, int bw, int bh) {
    bar->width = w;
    bar->height = h;
    if (back != nullptr) {
      back->width = bw;
      back->height = bh;
    }
  };
  switch (type) {
    case EBloodBarType::Enemy:
      bar->spriteName = "jindutiao_zhandou_08";
      size(78, 8, 80, 10);
      break;
    case EBloodBarType::EnemyBoss:
      bar->spriteName = "jindutiao_zhandou_08";
      // Only the sprite changes for a boss; the bar keeps the size it already had.
      break;
    case EBloodBarType::Friend:
      bar->spriteName = "jindutiao_zhandou_09";
      size(108, 8, 110, 10);
      break;
    case EBloodBarType::ControlHero:
      bar->spriteName = "jindutiao_zhandou_07";
      size(108, 8, 110, 10);
      break;
  }
}

void Unit::SetName(const std::string& name) {
  if (engine::ui::Label* label = m_NameLab.Get()) label->SetText(name);
}

std::string Unit::GetName() const {
  const engine::ui::Label* label = m_NameLab.Get();
  return label != nullptr ? label->Text() : "";
}

void Unit::SetNameColor(engine::Color color) {
  if (engine::ui::Label* label = m_NameLab.Get()) label->color = color;
}

void Unit::SetNameColor(engine::Color color, engine::Color outline) {
  if (engine::ui::Label* label = m_NameLab.Get()) {
    label->color = color;
    label->effectColor = outline;
  }
}

void Unit::SetNameSize(int size) {
  if (engine::ui::Label* label = m_NameLab.Get()) label->fontSize = size;
}

void Unit::VisibleName(bool visible) {
  if (engine::ui::Label* label = m_NameLab.Get()) label->GetGameObject()->SetActive(visible);
}

void Unit::SetTitle(const std::string& title) {
  if (engine::ui::Label* label = m_TitleLab.Get()) label->SetText(title);
}

void Unit::VisibleTitle(bool visible) {
  if (engine::ui::Label* label = m_TitleLab.Get()) label->GetGameObject()->SetActive(visible);
}

void Unit::SetHeadInfoPosition(float y) {
  // Keeps the first non-zero height; later calls move the objects without changing it. With y = 2
  // the name goes to 2.05 and the bar to 2.22.
  if (lastheight == 0) lastheight = y;
  if (engine::ui::Label* label = m_NameLab.Get()) SetLocalY(label->GetTransform(), y + 0.05f);
  if (engine::GameObject* bar = m_BloodBarObj.Get()) SetLocalY(bar->GetTransform(), y + 0.22f);
}

void Unit::SetNameTitleLookCam(bool look) {
  for (engine::ui::Label* label : {m_NameLab.Get(), m_TitleLab.Get()}) {
    if (label == nullptr) continue;
    LookAtCamera* billboard = label->GetGameObject()->GetComponent<LookAtCamera>();
    if (billboard == nullptr) continue;
    billboard->SetEnabled(look);
    // Once the billboard is off, its last rotation would stay on the label; zero local angles line
    // it up with its parent again.
    if (!look) label->GetTransform()->SetLocalEulerAngles({});
  }
}

// --- transform

void Unit::SetPosition(Vector3 position) {
  // Stored even without a root, so Position can answer early. Once a root exists, its local
  // position is the one read.
  tempPosition = position;
  if (engine::Transform* root = rootTransform.Get()) root->SetLocalPosition(position);
}

Vector3 Unit::Position() const {
  const engine::Transform* root = rootTransform.Get();
  return root != nullptr ? root->LocalPosition() : tempPosition;
}

void Unit::SetRotation(Vector3 euler) {
  tempRotation = euler;
  // Rotation is applied in world space, while position and scale are local to the parent.
  if (engine::Transform* root = rootTransform.Get()) LookAtCamera::SetWorldEuler(root, euler);
}

Vector3 Unit::Rotation() const {
  const engine::Transform* root = rootTransform.Get();
  return root != nullptr ? LookAtCamera::WorldEuler(root) : Vector3{};
}

void Unit::SetScale(Vector3 scale) {
  if (engine::Transform* root = rootTransform.Get()) root->SetLocalScale(scale);
}

Vector3 Unit::Scale() const {
  const engine::Transform* root = rootTransform.Get();
  return root != nullptr ? root->LocalScale() : Vector3{};
}

void Unit::SetRootTrans(engine::Transform* root) { rootTransform = root; }

void Unit::SetModelTrans(engine::Transform* model) {
  modelTransform = model;
  if (model == nullptr) return;
  engine::GameObject* object = model->GetGameObject();
  UnitBehaviour* tag = object->GetComponent<UnitBehaviour>();
  // Reusing the tag keeps a single marker when the same model is set again. The id is rewritten
  // each time, so a model passed on from another unit gets its new owner.
  if (tag == nullptr) tag = object->AddComponent<UnitBehaviour>();
  tag->OwnerUID = m_iUniqueID;
  if (m_Animation.Get() == nullptr) m_Animation = object->GetComponentInChildren<engine::ClipAnimation>(true);
}

engine::Transform* Unit::getBindPoint(const std::string& name) const {
  auto it = m_BindPoint.find(name);
  return it != m_BindPoint.end() ? it->second.Get() : nullptr;
}

// Searches depth first: a child is tested, then its whole subtree, before the next child, so a
// deep match under the first child wins over a second child that matches directly. Searching for
// the name of trans itself gives null, even if a descendant shares it.
engine::Transform* Unit::findChildTransform(engine::Transform* trans, const std::string& name) {
  if (trans == nullptr) return nullptr;
  const std::string& own = trans->GetGameObject()->Name();
  for (const auto& child : trans->Children()) {
    engine::Transform* t = child->GetTransform();
    if (child->Name() == name && child->Name() != own) return t;
    if (engine::Transform* found = findChildTransform(t, name)) {
      if (found->GetGameObject()->Name() != own) return found;
    }
  }
  return nullptr;
}

// --- resources

void Unit::LoadBaseResources(ResourceLoadFinish callback, std::any param) {
  // Reset before the requests go out, so a delivery made inside CreateResource would be counted
  // too. The index in each key keeps two entries with the same name apart.
  m_iLoadBaseCount = 0;
  m_LoadBaseCallback = std::move(callback);
  m_LoadBaseCallbackParam = std::move(param);
  std::weak_ptr<int> alive = alive_;
  for (size_t i = 0; i < m_szBaseResList.size(); ++i) {
    const std::string& name = m_szBaseResList[i];
    ResourceManager::Instance().CreateResource(
        name, AssetLoadFinish::Keyed(this, "unit base " + std::to_string(i) + " " + name, [this, alive](int, const std::any&) {
          if (!alive.expired()) OnBaseLoaded();
        }));
  }
}

void Unit::OnBaseLoaded() {
  // Counts deliveries without looking at their result: with three names, the third delivery runs
  // the callback.
  ++m_iLoadBaseCount;
  if (m_iLoadBaseCount == static_cast<int>(m_szBaseResList.size()) && m_LoadBaseCallback) {
    m_LoadBaseCallback(m_LoadBaseCallbackParam);
  }
}

void Unit::LoadInstanceResrouces(ResourceLoadFinish callback, std::any param) {
  m_iLoadInstanceCount = 0;
  m_LoadInstanceCallback = std::move(callback);
  m_LoadInstanceCallbackParam = std::move(param);
  std::weak_ptr<int> alive = alive_;
  for (size_t i = 0; i < m_szInstanceResList.size(); ++i) {
    const std::string& name = m_szInstanceResList[i];
    ResourceManager::Instance().CreateResource(
        name, AssetLoadFinish::Keyed(this, "unit instance " + std::to_string(i) + " " + name, [this, alive](int, const std::any&) {
          if (!alive.expired()) OnInstanceLoaded();
        }));
  }
}

void Unit::OnInstanceLoaded() {
  ++m_iLoadInstanceCount;
  if (m_iLoadInstanceCount != static_cast<int>(m_szInstanceResList.size())) return;
  // A higher MonsterIndex waits longer, which spreads the callbacks of a group over time: index 4
  // waits 0.6 s, while 0 or below runs at once.
  if (MonsterIndex <= 0) {
    RunInstanceCallback();
    return;
  }
  std::weak_ptr<int> alive = alive_;
  TimerManager::Instance().Schedule(
      static_cast<float>(MonsterIndex) * 0.15f,
      TimerTickCallback::Keyed(this, "unit instance load", [this, alive](Timer*) {
        TimerManager::Instance().Dispose(TimerTickCallback::Keyed(this, "unit instance load", {}));
        if (!alive.expired()) RunInstanceCallback();
      }),
      true);
}

void Unit::RunInstanceCallback() {
  // Taken out of the member before the call, so it runs once per load, and a new load started
  // inside it keeps its own callback.
  ResourceLoadFinish callback = std::move(m_LoadInstanceCallback);
  m_LoadInstanceCallback = {};
  if (callback) callback(m_LoadInstanceCallbackParam);
}

void Unit::ReleaseResource(bool flag) {
  (void)flag;
  // Setting the state directly, not through StopMove, ends a walk without running its action. Any
  // path left over is ignored by UpdateUnitState.
  setLifeState(ELifeState::None);
  if (engine::ClipAnimation* anim = m_Animation.Get()) anim->Stop();
  isReleaseResource = true;
  if (engine::Transform* root = rootTransform.Get()) engine::Destroy(root->GetGameObject());
  rootTransform = nullptr;
  // The holder was not created under the unit's root, so destroying the root does not take it
  // along.
  if (engine::GameObject* holder = headTextHolder_.Get()) engine::Destroy(holder);
  if (engine::GameObject* text = m_HeadTextObj.Get()) engine::Destroy(text);
  headTextHolder_ = nullptr;
  m_HeadTextObj = nullptr;
  m_HeadTextComponent = nullptr;
  // The emptied list also silences instance loads still on their way: a late delivery raises the
  // count to at least 1, which cannot equal a size of 0, so it does not start the callback.
  m_szInstanceResList.clear();
  m_BindPoint.clear();
  ReleaseAni();
  for (const std::string& name : otherResourceList) ResourceManager::Instance().ReleaseResource(name);
  otherResourceList.clear();
}
