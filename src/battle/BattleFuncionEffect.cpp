// The battle's pooled effect objects and its ground-plane area tests (BattleFuncion).

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "battle/base/BattleFuncion.h"
#include "core/GlobalFunction.h"
#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The cache's state: the effect objects in creation order and the hidden holder. Held by a
// process-wide manager so that tests can start from an empty cache.
class BattleEffectCache : public Singleton<BattleEffectCache> {
 public:
  // Holds shown and hidden effects alike; an inactive object counts as free for reuse. An entry
  // reads as null once its object is destroyed, so every reader checks for that.
  std::vector<Ref<GameObject>> EffectObjList;
  Ref<Transform> EffectParent;
};

BattleEffectCache& Cache() { return BattleEffectCache::Instance(); }

// Gives null both when there is no asset and when the asset is not an object template, so callers
// treat the two cases alike.
const engine::ObjectTemplate* TemplateOf(const ResObject& asset) {
  return dynamic_cast<const engine::ObjectTemplate*>(asset.get());
}

// Hides obj after `time` scaled seconds, on a timer of its own; nothing once obj is gone.
void StartHideTimer(GameObject* obj, float time) {
  // The timer captures a Ref and not the raw pointer: if the object is destroyed first, Get gives
  // null and HideObj returns at once.
  Ref<GameObject> target = obj;
  TimerManager::Instance().Once(time, [target] { BattleFuncion::HideObj(target.Get()); }, obj);
}

// What a completion of a pending effect request needs: the name, where to put the new object and
// for how long.
struct PendingEffect {
  std::string effectname;
  Ref<Transform> parent;
  // Records whether a parent was asked for. An empty parent Ref alone could not tell a parentless
  // effect from one whose parent was destroyed during the load.
  bool hasParent = true;
  Vector3 position;
  bool isSpecial = false;
  float time = 0;
};

GameObject* MakeFromAsset(const std::string& effectname) {
  const engine::ObjectTemplate* prefab = TemplateOf(ResourceManager::Instance().GetResource(effectname));
  if (prefab == nullptr) return nullptr;
  GameObject* obj = engine::Instantiate(*prefab, nullptr);
  if (obj == nullptr) return nullptr;
  // The name is the cache key: GetEffectObj and DestroyEffect compare it, and RemoveAllEffect
  // hands it to ReleaseResource.
  obj->SetName(effectname);
  return obj;
}

// Places a fresh object and enters it in the cache. The transform is reset after the parent is
// set, because the reset values are local, and the position comes last because the reset would
// wipe it. A parented effect takes a local position, a parentless one a world position.
void PlaceNew(GameObject* obj, const PendingEffect& p) {
  Transform* trans = obj->GetTransform();
  if (p.hasParent) {
    trans->SetParent(p.parent.Get(), false);
    BattleFuncion::InitializeTransform(trans);
    trans->SetLocalPosition(p.position);
  } else {
    if (p.isSpecial) GlobalFunction::SetLayerRecurrence(obj, engine::Layers::NameToLayer("SpecialEffect"));
    BattleFuncion::InitializeTransform(trans);
    trans->SetPosition(p.position);
  }
  Cache().EffectObjList.emplace_back(obj);
}

struct CreateRequest {
  std::string effectRes;
  Vector3 pos;
  Vector3 ros;
  std::string key;
  bool active = false;
};

// Completions of the cache's own requests: an effect to show (ShowEffect) or to cache
// (CreateEffectObj).
class EffectArrival {
 public:
  // The load callbacks hold a pointer to this object, so it is a static that outlives any single
  // request.
  static EffectArrival& Get() {
    static EffectArrival arrival;
    return arrival;
  }
  void OnShowLoaded(int /*resid*/, const std::any& param) {
    // The pointer form of any_cast gives null for a parameter of another type where the value form
    // would throw.
    const auto* p = std::any_cast<PendingEffect>(&param);
    if (p == nullptr) return;
    // Tested before MakeFromAsset so that a missing asset is logged, while a vanished parent below
    // ends the request silently.
    if (TemplateOf(ResourceManager::Instance().GetResource(p->effectname)) == nullptr) {
      engine::Log::Error("ShowAddackedEffect  null  effectname=" + p->effectname);
      return;
    }
    // The parent went away while the asset loaded: the effect has nowhere to be shown.
    if (p->hasParent && !p->parent) return;
    // Makes a new object without searching the cache, so two completions for one name produce two
    // objects.
    GameObject* obj = MakeFromAsset(p->effectname);
    if (obj == nullptr) return;
    PlaceNew(obj, *p);
    if (p->time > 0) StartHideTimer(obj, p->time);
  }
  void OnCreateLoaded(int /*resid*/, const std::any& param) {
    const auto* c = std::any_cast<CreateRequest>(&param);
    if (c == nullptr) return;
    const engine::ObjectTemplate* prefab = TemplateOf(ResourceManager::Instance().GetResource(c->effectRes));
    if (prefab == nullptr) {
      engine::Log::Error("CreateEffectObj  null  effectname=" + c->effectRes);
      return;
    }
    GameObject* obj = engine::Instantiate(*prefab, nullptr);
    if (obj == nullptr) return;
    obj->GetTransform()->SetPosition(c->pos);
    obj->GetTransform()->SetLocalEulerAngles(c->ros);
    // Named by key and not by the resource, so later lookups must use the key.
    obj->SetName(c->key);
    if (!c->active) BattleFuncion::HideObj(obj);
    Cache().EffectObjList.emplace_back(obj);
  }
};

// The shared part of both ShowEffect forms.
void Show(const PendingEffect& p) {
  // Tries the cheapest source first: a hidden object from the cache, then a new copy of an asset
  // already loaded, then a load request whose completion does the placing.
  GameObject* obj = BattleFuncion::GetEffectObj(p.effectname);
  if (obj != nullptr) {
    Transform* trans = obj->GetTransform();
    if (p.hasParent) {
      trans->SetParent(p.parent.Get(), false);
      BattleFuncion::InitializeTransform(trans);
      trans->SetLocalPosition(p.position);
    } else {
      // Leaving the holder is needed even without a new parent, since the holder is inactive and
      // would keep the effect hidden.
      trans->SetParent(nullptr, false);
      BattleFuncion::InitializeTransform(trans);
      trans->SetPosition(p.position);
    }
    // Activated last, so the effect does not appear at its former place.
    obj->SetActive(true);
  } else if (TemplateOf(ResourceManager::Instance().GetResource(p.effectname)) != nullptr) {
    obj = MakeFromAsset(p.effectname);
    if (obj == nullptr) return;
    PlaceNew(obj, p);
  } else {
    ResourceManager::Instance().CreateResource(
        p.effectname, AssetLoadFinish(&EffectArrival::Get(), &EffectArrival::OnShowLoaded), p);
    // Returns before the timer below; OnShowLoaded starts it instead, so the display time does not
    // run during the load.
    return;
  }
  if (p.time > 0) StartHideTimer(obj, p.time);
}

}  // namespace

void BattleFuncion::ShowEffect(const std::string& effectname, Transform* parent, Vector3 position, float time) {
  if (parent == nullptr || effectname.empty()) return;
  PendingEffect p;
  p.effectname = effectname;
  p.parent = parent;
  p.position = position;
  p.time = time;
  Show(p);
}

void BattleFuncion::ShowEffect(const std::string& effectname, Vector3 pos, bool isSpecial, float time) {
  if (effectname.empty()) return;
  PendingEffect p;
  p.effectname = effectname;
  p.hasParent = false;
  p.position = pos;
  p.isSpecial = isSpecial;
  p.time = time;
  Show(p);
}

// Deactivates the object and parks it under the hidden holder, which moves it out of its former
// parent. The holder is made on first use, and again if it has been destroyed.
void BattleFuncion::HideObj(GameObject* obj) {
  if (obj == nullptr) return;
  obj->SetActive(false);
  if (!Cache().EffectParent) {
    GameObject* holder = GameObject::Create("EffectParent");
    holder->SetActive(false);
    Cache().EffectParent = holder->GetTransform();
  }
  obj->GetTransform()->SetParent(Cache().EffectParent.Get());
}

// Finds the first inactive object of that name and drops dead entries met on the way. The result
// stays in the list and inactive, so a caller must activate it before the next call or it will be
// handed out again.
GameObject* BattleFuncion::GetEffectObj(const std::string& key) {
  auto& list = Cache().EffectObjList;
  for (size_t i = 0; i < list.size();) {
    GameObject* obj = list[i].Get();
    if (obj == nullptr) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      // The erase moved the next entry into slot i, so the index must not advance.
      continue;
    }
    if (obj->Name() == key && !obj->ActiveSelf()) return obj;
    ++i;
  }
  return nullptr;
}

void BattleFuncion::InitializeTransform(Transform* trans) {
  if (trans == nullptr) return;
  trans->SetLocalPosition(Vector3());
  trans->SetLocalEulerAngles(Vector3());
  trans->SetLocalScale(Vector3::One());
}

void BattleFuncion::CreateEffectObj(const std::string& effectRes, Vector3 pos, Vector3 ros, const std::string& key,
                                    bool active) {
  if (effectRes.empty()) return;
  ResourceManager::Instance().CreateResource(
      effectRes, AssetLoadFinish(&EffectArrival::Get(), &EffectArrival::OnCreateLoaded),
      CreateRequest{effectRes, pos, ros, key, active});
}

// Destroys the first living match only, shown or hidden; further objects of the same name stay
// cached.
void BattleFuncion::DestroyEffect(const std::string& key) {
  auto& list = Cache().EffectObjList;
  for (size_t i = 0; i < list.size(); ++i) {
    GameObject* obj = list[i].Get();
    if (obj != nullptr && obj->Name() == key) {
      engine::Destroy(obj);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void BattleFuncion::RemoveAllEffect() {
  // The list is moved out first, so the cache is already empty while the objects are released and
  // destroyed. The clear that follows gives the moved-from vector a definite state.
  auto list = std::move(Cache().EffectObjList);
  Cache().EffectObjList.clear();
  for (const Ref<GameObject>& entry : list) {
    GameObject* obj = entry.Get();
    if (obj == nullptr) continue;
    ResourceManager::Instance().ReleaseResource(obj->Name());
    engine::Destroy(obj);
  }
}

std::vector<GameObject*> BattleFuncion::EffectObjects() {
  std::vector<GameObject*> out;
  for (const Ref<GameObject>& entry : Cache().EffectObjList) {
    if (GameObject* obj = entry.Get()) out.push_back(obj);
  }
  return out;
}

Transform* BattleFuncion::EffectParentTransform() { return Cache().EffectParent.Get(); }

// ---- Area tests ----

namespace {

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The angle between two vectors in degrees (0 when either is zero).
float AngleDeg(Vector3 a, Vector3 b) {
  const float la = a.Length();
  const float lb = b.Length();
  if (la <= 1e-15f || lb <= 1e-15f) return 0.0f;
  // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
  const float c = std::clamp(Dot(a, b) / (la * lb), -1.0f, 1.0f);
  return std::acos(c) * 57.29578f;
}

// dir turned about the vertical axis by `degrees` (positive turns x toward -z, as a rotation
// about +y does), normalised on the ground plane.
Vector3 TurnY(Vector3 dir, float degrees) {
  const float k = degrees * 3.14159265358979323846f / 180.0f;
  const float c = std::cos(k);
  const float s = std::sin(k);
  // With degrees 90, c is about 0 and s is 1, so (0, 0, 1) becomes (1, 0, 0).
  Vector3 out{dir.x * c + dir.z * s, dir.y, -dir.x * s + dir.z * c};
  const float len = out.Length();
  if (len > 1e-15f) out = out * (1.0f / len);
  return out;
}

}  // namespace

// Compares squares and so needs no root; height is ignored and the edge counts as inside. Offsets
// 3 and 4 with range 5 give 25 <= 25, which is true.
bool BattleFuncion::CheckInRange(Vector3 source, Vector3 target, float fRange) {
  const float dx = source.x - target.x;
  const float dz = source.z - target.z;
  return dx * dx + dz * dz <= fRange * fRange;
}

// The limit r is compared as given with XZSqrMagnitude's result, whereas CheckInRange squares its
// range. The angle opens half to each side of dirPos, edge excluded: 90 accepts less than 45
// degrees. That angle includes height.
bool BattleFuncion::chenkInSector(Vector3 startPos, Vector3 dirPos, float angel, float r, Vector3 checkpos) {
  if (GlobalFunction::XZSqrMagnitude(startPos, checkpos) > r) return false;
  return AngleDeg(checkpos - startPos, dirPos) < angel * 0.5f;
}

// Builds a rectangle that starts at rcStartPos and runs forward along dir, with the width split
// evenly. From the origin with dir (0, 0, 1), length 10 and width 4 it covers x from -2 to 2 and z
// from 0 to 10. Since dir is multiplied by the length, it must have length 1 for the size to hold.
bool BattleFuncion::checkInRectange(Vector3 check, Vector3 rcStartPos, Vector3 dir, float rcLength, float width) {
  const Vector3 left = TurnY(dir, -90.0f);
  const Vector3 right = TurnY(dir, 90.0f);
  const Vector3 a = rcStartPos + left * (width / 2);
  const Vector3 b = a + dir * rcLength;
  const Vector3 c = rcStartPos + right * (width / 2) + dir * rcLength;
  const Vector3 d = rcStartPos + right * (width / 2);
  return checkPointInRect({a, b, c, d}, check);
}

// Here rcStartPos is the middle, and dir is passed to TRS as the rotation, not used as a heading.
// Unturned, length 10 and width 4 reach 5 either way in x and 2 in z.
bool BattleFuncion::checkInRectange_Center(Vector3 check, Vector3 rcStartPos, Vector3 dir, float rcLength,
                                           float width) {
  const float hx = rcLength / 2;
  const float hz = width / 2;
  std::vector<Vector3> corners = {{-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}};
  const bool turned = !(dir.x == 0 && dir.y == 0 && dir.z == 0);
  const engine::Matrix4 rot = engine::Matrix4::TRS(Vector3(), dir, Vector3::One());
  for (Vector3& corner : corners) {
    if (turned) corner = rot.MultiplyPoint(corner);
    corner = corner + rcStartPos;
  }
  return checkPointInRect(corners, check);
}

// Counts the edges that lie toward greater z from the point; an odd count means inside. The
// corners must follow each other around the outline. For a square from 0 to 4, point (2, 2)
// crosses only the edge at z = 4 and is inside, while (2, 5) crosses none.
bool BattleFuncion::checkPointInRect(const std::vector<Vector3>& points, Vector3 Checkpoint) {
  bool inside = false;
  const size_t n = points.size();
  if (n == 0) return false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector3& pi = points[i];
    const Vector3& pj = points[j];
    // An edge matters only if its ends lie on different sides in x. This also keeps the divisor
    // below from being zero, as vertical edges fail the test.
    if ((Checkpoint.x < pj.x) != (Checkpoint.x < pi.x) &&
        Checkpoint.z < (pj.z - pi.z) * (Checkpoint.x - pi.x) / (pj.x - pi.x) + pi.z) {
      inside = !inside;
    }
  }
  return inside;
}
