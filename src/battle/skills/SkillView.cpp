/*
 * Shows skill effects on the battle's scene objects, or writes them down as text lines when a
 * recording view is set. Skills reach either one through SkillView::Current. In the scene view,
 * immediate placements look up a template that is already loaded and do nothing without it, while
 * delayed ones pack their data into a request that the resource manager hands back to the shared
 * Deliveries object. Those requests hold units weakly, because a unit may be gone before its asset
 * arrives. The recording view has no loading step and finishes delayed calls on the spot.
 */
#include "battle/skills/SkillView.h"

#include <any>
#include <cstdio>
#include <map>
#include <string>

#include "battle/BUnitbase.h"
#include "battle/BattleField.h"
#include "battle/base/BattleFuncion.h"
#include "core/FollowTarget.h"
#include "core/resources/ResourceManager.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/assets/AssetRequirements.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Not owned and never deleted here; null selects the scene view.
SkillView* g_current = nullptr;

// Built on first use and kept for the whole run, so deliveries that come late still have a view to
// draw with.
SceneSkillView& SceneView() {
  static SceneSkillView view;
  return view;
}

// Null both for an asset that is not loaded and for one of another type, since dynamic_cast passes
// null through. The pointer owns nothing, so callers use it at once and do not store it.
const engine::ObjectTemplate* TemplateOf(const std::string& asset) {
  return dynamic_cast<const engine::ObjectTemplate*>(ResourceManager::Instance().GetResource(asset).get());
}

// Head point, shoot point and skeleton are all looked up from here, so a null unit or one without
// a model object gives null for each of them.
Transform* Container(BUnitbase* unit) { return unit != nullptr ? unit->View().ModelTrans() : nullptr; }

Transform* HeadPoint(BUnitbase* unit) {
  Transform* c = Container(unit);
  return c != nullptr ? c->Find("point_tou") : nullptr;
}

// The path must match the model's object tree; a model without this child has no shoot point, and
// its cast effect does not follow one.
Transform* ShootPoint(BUnitbase* unit) {
  Transform* c = Container(unit);
  return c != nullptr ? c->Find("m/model/weapon1/fazhangpos") : nullptr;
}

engine::SkeletalAnimation* Skeletal(BUnitbase& unit) {
  Transform* c = Container(&unit);
  if (c == nullptr) return nullptr;
  return c->GetGameObject()->GetComponentInChildren<engine::SkeletalAnimation>(true);
}

// A copy of a loaded effect with its scale and position under parent (world position when
// `world` is set), destroyed after its life (kept when the life is 0 or less).
GameObject* Copy(const std::string& asset, Transform* parent, Vector3 scale, Vector3 position, bool world,
                 float life) {
  // Accepts a null parent so that callers can pass an anchor lookup straight in, as Place does
  // with HeadPoint.
  const engine::ObjectTemplate* prefab = TemplateOf(asset);
  if (prefab == nullptr || parent == nullptr) return nullptr;
  GameObject* obj = engine::Instantiate(*prefab, parent);
  if (obj == nullptr) return nullptr;
  obj->GetTransform()->SetLocalScale(scale);
  if (world) {
    obj->GetTransform()->SetPosition(position);
  } else {
    obj->GetTransform()->SetLocalPosition(position);
  }
  if (life > 0) engine::Destroy(obj, life);
  return obj;
}

// The cast effects made so far, by token (kept ones only).
std::map<int, engine::Ref<GameObject>>& KeptCastEffects() {
  static std::map<int, engine::Ref<GameObject>> kept;
  return kept;
}
// Raised before use, so the first token is 1. One counter serves all casters, which keeps the keys
// of the kept map distinct.
int g_castToken = 0;

// Deliveries of the view's own requests: a cast effect or a batch of delayed placements.
struct CastRequest {
  std::weak_ptr<BUnitbase> caster;
  std::string asset;
  float life = 1.0f;
  int token = 0;
};
struct ArrivalRequest {
  std::string asset;
  std::function<void()> arrived;
};
// The unit pointers inside placements are raw and may dangle by the time the asset arrives.
// OnPlacements therefore reads the weak list at the same index and overwrites them before use.
struct PlacementRequest {
  std::vector<SkillEffectPlacement> placements;
  std::vector<std::weak_ptr<BUnitbase>> units;  // one per placement (empty for the field)
};

// Holds no state: everything a delivery needs travels in its request, so one object can serve any
// number of loads at once. The pointer form of any_cast returns null on a wrong type instead of
// throwing, and each handler then returns.
class Deliveries {
 public:
  static Deliveries& Get() {
    static Deliveries d;
    return d;
  }
  void OnCast(int, const std::any& param) {
    const auto* r = std::any_cast<CastRequest>(&param);
    if (r == nullptr) return;
    auto caster = r->caster.lock();
    // A caster that died out of memory locks to null, and Container turns that into null as well.
    Transform* container = Container(caster.get());
    if (container == nullptr) return;
    GameObject* obj = Copy(r->asset, container, Vector3::One(), Vector3(), false, r->life);
    if (obj == nullptr) return;
    // Without a shoot point the copy stays at the container's origin.
    if (Transform* shoot = ShootPoint(caster.get())) {
      obj->AddComponent<FollowTarget>()->Target = shoot;
    }
    // Matches the test in Copy: with a life of 0 or less no timed destroy was set, so the copy is
    // filed under its token for RemoveCastEffect.
    if (r->life <= 0) KeptCastEffects()[r->token] = obj;
  }
  void OnArrival(int, const std::any& param) {
    const auto* r = std::any_cast<ArrivalRequest>(&param);
    // The template is checked again because the callback must run only when the asset is really
    // there; otherwise the request ends silently.
    if (r == nullptr || !r->arrived || TemplateOf(r->asset) == nullptr) return;
    r->arrived();
  }
  void OnPlacements(int, const std::any& param) {
    const auto* r = std::any_cast<PlacementRequest>(&param);
    if (r == nullptr) return;
    for (size_t i = 0; i < r->placements.size(); ++i) {
      SkillEffectPlacement p = r->placements[i];
      auto unit = i < r->units.size() ? r->units[i].lock() : nullptr;
      // Field entries have no unit by design. For the other anchors a null means that the unit has
      // gone, and only that entry is skipped.
      if (p.anchor != SkillEffectAnchor::Field && unit == nullptr) continue;
      // The shared pointer `unit` keeps the object alive while Place works with the raw one.
      p.unit = unit.get();
      // Goes to the scene view directly, not to Current(): the scene view took the request, even
      // if another view has been set since.
      SceneView().Place(p);
    }
  }
};

}  // namespace

const std::vector<std::string>& SkillEffectAssets() {
  static const std::vector<std::string> names = {
      "HealOne_effectpkg", "HealAll_effectpkg", "w_hongxi_effectpkg", "shifazi_effectpkg", "toudu_effectpkg",
      "hy_siwang_effectpkg", "hy_shouji_effectpkg", "xiaochou_effectpkg", "w_hongxi_xixuegui_effectpkg",
      "cisha_effectpkg", "shangjin_01_effectpkg", "jiaosha_effectpkg", "ansha_effectpkg", "w_leiji_effectpkg",
      "leishenshifa_effectpkg", "mushishishifa_effectpkg", "shuifashishifa_effectpkg", "w_qiangbingshu_effectpkg",
      "huangshifa_effectpkg", "dadi_effectpkg", "gezhe_effectpkg", "dunpai_shouji_effectpkg", "jian_effectpkg",
      "gongjianhit_effectpkg", "huofashi_ball_effectpkg", "huofashi_ball_boom_effectpkg",
      "huofashishifa_effectpkg", "boss2_effectpkg", "boss_zhangyu_effectpkg", "boss_shuyao_effectpkg",
      "boss_bing_2_effectpkg", "boss_bing_1_effectpkg", "boss_bingdu_effectpkg", "b207_effectpkg",
      "b315_effectpkg"};
  return names;
}

namespace {
// The initializer runs during static initialization for its side effect, registering each name
// under its full path, such as "BuildResData/ResEffect/EffectPKG/jian_effectpkg". The names sit in
// a function-local static, so they exist by then whatever the initialization order. An effect a
// skill starts to use has to be added to that list to be declared.
const bool kDeclared = [] {
  for (const std::string& name : SkillEffectAssets()) {
    engine::AssetRequirements::RequireAsset("BuildResData/ResEffect/EffectPKG/" + name, "battle skills");
  }
  return true;
}();
}  // namespace

// The raw unit pointer is valid for the length of each Place call because the caller's list owns
// the units.
void PlaceOnUnits(const std::vector<std::shared_ptr<BUnitbase>>& units, SkillEffectAnchor anchor,
                  const std::string& asset, Vector3 scale, Vector3 position, float life) {
  for (const auto& u : units) {
    SkillEffectPlacement p;
    p.asset = asset;
    p.anchor = anchor;
    p.unit = u.get();
    p.scale = scale;
    p.position = position;
    p.life = life;
    SkillView::Current().Place(p);
  }
}

// Only fills in the record and shows nothing. The caller hands it to Place, or gathers several for
// one PlaceWhenLoaded call.
SkillEffectPlacement FieldPlacement(const std::string& asset, Vector3 scale, Vector3 position, float life) {
  SkillEffectPlacement p;
  p.asset = asset;
  p.anchor = SkillEffectAnchor::Field;
  p.scale = scale;
  p.position = position;
  p.life = life;
  return p;
}

SkillView& SkillView::Current() { return g_current != nullptr ? *g_current : SceneView(); }
void SkillView::SetCurrent(SkillView* view) { g_current = view; }

// ---- Scene view ----

void SceneSkillView::Request(const std::string& asset) { ResourceManager::Instance().CreateResource(asset); }

bool SceneSkillView::Arrived(const std::string& asset) const { return TemplateOf(asset) != nullptr; }

// The token is returned before the asset has arrived, so holding one does not mean that a copy
// exists yet.
int SceneSkillView::CastEffect(BUnitbase& caster, const std::string& asset, float life) {
  const int token = ++g_castToken;
  CastRequest r{caster.weak_from_this(), asset, life, token};
  ResourceManager::Instance().CreateResource(asset, AssetLoadFinish(&Deliveries::Get(), &Deliveries::OnCast), r);
  return token;
}

// An unknown token is ignored. The entry is erased even if its object is already gone, so a second
// call with the same token does nothing.
void SceneSkillView::RemoveCastEffect(int token) {
  auto& kept = KeptCastEffects();
  auto it = kept.find(token);
  if (it == kept.end()) return;
  if (GameObject* obj = it->second.Get()) engine::Destroy(obj);
  kept.erase(it);
}

// Head and Container copies are children of the unit's objects and move with them. AtUnit reads
// the container's world position once and parents the copy to the battle root, so it stays behind
// when the unit moves; p.position is not used there. Only that case needs its own null test,
// because it reads the container before Copy can check it.
void SceneSkillView::Place(const SkillEffectPlacement& p) {
  switch (p.anchor) {
    case SkillEffectAnchor::Head:
      Copy(p.asset, HeadPoint(p.unit), p.scale, p.position, false, p.life);
      break;
    case SkillEffectAnchor::Container:
      Copy(p.asset, Container(p.unit), p.scale, p.position, false, p.life);
      break;
    case SkillEffectAnchor::AtUnit: {
      Transform* c = Container(p.unit);
      if (c != nullptr) Copy(p.asset, BattleField::Current().BattleRoot(), p.scale, c->Position(), true, p.life);
      break;
    }
    case SkillEffectAnchor::Field:
      Copy(p.asset, BattleField::Current().BattleRoot(), p.scale, p.position, false, p.life);
      break;
  }
}

// Only the first entry's asset is requested, and the whole batch waits for it. An entry naming
// another asset shows only if that one is loaded by then. The empty test protects front().
void SceneSkillView::PlaceWhenLoaded(const std::vector<SkillEffectPlacement>& placements) {
  if (placements.empty()) return;
  PlacementRequest r;
  r.placements = placements;
  // Adds one element per placement, an empty one where there is no unit, so that the indexes of
  // both lists stay aligned.
  for (const SkillEffectPlacement& p : placements) {
    r.units.push_back(p.unit != nullptr ? p.unit->weak_from_this() : std::weak_ptr<BUnitbase>());
  }
  ResourceManager::Instance().CreateResource(placements.front().asset,
                                             AssetLoadFinish(&Deliveries::Get(), &Deliveries::OnPlacements), r);
}

void SceneSkillView::WhenLoaded(const std::string& asset, std::function<void()> arrived) {
  ArrivalRequest r{asset, std::move(arrived)};
  ResourceManager::Instance().CreateResource(asset, AssetLoadFinish(&Deliveries::Get(), &Deliveries::OnArrival), r);
}

void SceneSkillView::ShowCachedEffect(BUnitbase& unit, const std::string& asset, Vector3 position, float time) {
  BattleFuncion::ShowEffect(asset, HeadPoint(&unit), position, time);
}

void SceneSkillView::SetSortingOrder(BUnitbase& unit, int order) {
  Transform* c = Container(&unit);
  Transform* model = c != nullptr ? c->Find("m/model") : nullptr;
  if (model == nullptr) return;
  if (auto* panel = model->GetGameObject()->GetComponent<engine::ui::Panel>()) panel->sortingOrder = order;
}

void SceneSkillView::Lunge(BUnitbase& unit, Vector3 from, Vector3 to, float seconds) {
  Transform* c = Container(&unit);
  if (c == nullptr) return;
  // Reuses the tween of an earlier lunge, so repeated attacks do not pile up components that move
  // the same object.
  auto* tween = c->GetGameObject()->GetComponent<engine::ui::TweenPosition>();
  if (tween == nullptr) tween = c->GetGameObject()->AddComponent<engine::ui::TweenPosition>();
  tween->from = from;
  tween->to = to;
  tween->duration = seconds;
  // The curve of the bar template's "model" tween: out to `to` and back to `from`.
  Transform* bar = unit.View().BarTrans();
  Transform* shape = bar != nullptr ? bar->Find("model") : nullptr;
  // Optional: without a bar or its tween, the container's tween keeps the curve it has.
  if (auto* curve = shape != nullptr ? shape->GetGameObject()->GetComponent<engine::ui::TweenPosition>() : nullptr) {
    tween->curve = curve->curve;
    tween->method = curve->method;
  }
  // A reused tween may stand at the end of its last run, so it is rewound, after the new end
  // points are set, before it plays.
  tween->ResetToBeginning();
  tween->PlayForward();
}

void SceneSkillView::PlaySkeletal(BUnitbase& unit, const std::vector<std::string>& names, bool lastLoops,
                                  float speed) {
  engine::SkeletalAnimation* skel = Skeletal(unit);
  if (skel == nullptr || names.empty()) return;
  for (size_t i = 0; i < names.size(); ++i) {
    // Example with lastLoops: {"skill_1", "idle"} starts skill_1 once and queues idle looping. A
    // single name never reaches the queue, so SetAnimation makes its own loop decision: {"idle"}
    // loops at once.
    const bool loop = lastLoops && i + 1 == names.size() && i > 0;
    if (i == 0) {
      skel->SetAnimation(0, names[i], lastLoops && names.size() == 1);
    } else {
      skel->AddAnimation(0, names[i], loop, 0);
    }
  }
  // A speed of 0 or less leaves the time scale alone, so one set earlier stays in force.
  if (speed > 0) skel->SetTimeScale(speed);
}

// Applies any value, 0 included, unlike the speed argument of PlaySkeletal.
void SceneSkillView::SetSkeletalSpeed(BUnitbase& unit, float speed) {
  if (engine::SkeletalAnimation* skel = Skeletal(unit)) skel->SetTimeScale(speed);
}

// ---- Recording view ----

std::string SkillViewNumber(float value) {
  // %g keeps six significant digits and drops trailing zeros. That hides float noise: 0.6f, about
  // 0.60000002 as a double, prints as "0.6".
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
  return buf;
}

namespace {
// Written without spaces, so a vector stays one word in its line: "(0,-20,0)".
std::string Vec(Vector3 v) {
  return "(" + SkillViewNumber(v.x) + "," + SkillViewNumber(v.y) + "," + SkillViewNumber(v.z) + ")";
}
// Has no default case; a new anchor needs its name here, or its lines start with "?".
const char* AnchorName(SkillEffectAnchor a) {
  switch (a) {
    case SkillEffectAnchor::Head: return "head";
    case SkillEffectAnchor::Container: return "container";
    case SkillEffectAnchor::AtUnit: return "atunit";
    case SkillEffectAnchor::Field: return "field";
  }
  return "?";
}
}  // namespace

std::string RecordingSkillView::UnitName(const BUnitbase* unit) {
  return unit == nullptr ? "-" : "u" + std::to_string(unit->ID);
}

void RecordingSkillView::Request(const std::string& asset) { lines_.push_back("request " + asset); }

// An asset counts as arrived even if it was never requested; only the `missing` list says no.
bool RecordingSkillView::Arrived(const std::string& asset) const {
  for (const std::string& m : missing) {
    if (m == asset) return false;
  }
  return true;
}

// Tokens count from 1 in each recording view and do not appear in the cast line, so "uncast 2"
// refers to the second CastEffect call.
int RecordingSkillView::CastEffect(BUnitbase& caster, const std::string& asset, float life) {
  lines_.push_back("cast " + asset + " " + UnitName(&caster) + " l" + SkillViewNumber(life));
  return ++nextToken_;
}

void RecordingSkillView::RemoveCastEffect(int token) { lines_.push_back("uncast " + std::to_string(token)); }

// A missing asset leaves no line, as the scene view would show nothing. Parts that an anchor does
// not use are left out: the unit for Field, the position for AtUnit. A head copy on unit 3 with
// default values reads "head jian_effectpkg u3 s(1,1,1) p(0,0,0) l1".
void RecordingSkillView::Place(const SkillEffectPlacement& p) {
  if (!Arrived(p.asset)) return;
  std::string line = std::string(AnchorName(p.anchor)) + " " + p.asset;
  if (p.anchor != SkillEffectAnchor::Field) line += " " + UnitName(p.unit);
  line += " s" + Vec(p.scale);
  if (p.anchor != SkillEffectAnchor::AtUnit) line += " p" + Vec(p.position);
  line += " l" + SkillViewNumber(p.life);
  lines_.push_back(line);
}

void RecordingSkillView::PlaceWhenLoaded(const std::vector<SkillEffectPlacement>& placements) {
  for (const SkillEffectPlacement& p : placements) Place(p);
}

// Runs the callback inside this call, so its lines come before whatever the skill records next; in
// the scene view it waits for the resource manager's delivery.
void RecordingSkillView::WhenLoaded(const std::string& asset, std::function<void()> arrived) {
  if (Arrived(asset) && arrived) arrived();
}

void RecordingSkillView::ShowCachedEffect(BUnitbase& unit, const std::string& asset, Vector3 position, float time) {
  lines_.push_back("cached " + asset + " " + UnitName(&unit) + " p" + Vec(position) + " l" + SkillViewNumber(time));
}

void RecordingSkillView::SetSortingOrder(BUnitbase& unit, int order) {
  lines_.push_back("order " + UnitName(&unit) + " " + std::to_string(order));
}

void RecordingSkillView::Lunge(BUnitbase& unit, Vector3 from, Vector3 to, float seconds) {
  lines_.push_back("lunge " + UnitName(&unit) + " " + Vec(from) + "->" + Vec(to) + " " + SkillViewNumber(seconds));
}

// Example: skill_1 and idle on unit 3, looping at 1.6, give "skel u3 skill_1,idle loop speed 1.6".
void RecordingSkillView::PlaySkeletal(BUnitbase& unit, const std::vector<std::string>& names, bool lastLoops,
                                      float speed) {
  std::string joined;
  for (const std::string& n : names) joined += (joined.empty() ? "" : ",") + n;
  lines_.push_back("skel " + UnitName(&unit) + " " + joined + (lastLoops ? " loop" : "") +
                   (speed > 0 ? " speed " + SkillViewNumber(speed) : ""));
}

void RecordingSkillView::SetSkeletalSpeed(BUnitbase& unit, float speed) {
  lines_.push_back("speed " + UnitName(&unit) + " " + SkillViewNumber(speed));
}

// Records the bare text, without unit or skill id, so steps of two casters can be told apart only
// by their order.
void RecordingSkillView::Step(BUnitbase& /*caster*/, int /*skillId*/, const std::string& what) {
  lines_.push_back(what);
}

std::vector<std::string> RecordingSkillView::LinesStartingWith(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& l : lines_) {
    // rfind with start 0 can match only at the beginning of the line, which makes it a prefix
    // test; an empty prefix returns every line.
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  }
  return out;
}
