/*
 * Places marker objects in the scene and takes them away again. Position markers are clones of one
 * template, m_posObj, and are tracked in m_posObjList until cleared; spheres and planes are
 * untracked and destroyed after two seconds. Drawing and clearing by position need isDebug, while
 * clearing the whole list does not.
 */
#include "core/dormant/DebugManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "core/AppMainComponent.h"

namespace {

engine::Ref<DebugManager>& Known() {
  static engine::Ref<DebugManager> known;
  return known;
}

// The engine's approximate vector equality: closer than 1e-5.
bool Approximately(engine::Vector3 a, engine::Vector3 b) {
  engine::Vector3 d = a - b;
  // Compares the squared distance with the squared limit, which spares a square root.
  return d.x * d.x + d.y * d.y + d.z * d.z < 9.99999944e-11f;
}

}  // namespace

DebugManager* DebugManager::GetInstace() { return AppMainComponent(Known(), "DebugManager"); }

void DebugManager::ShowPostionList(const std::vector<engine::Vector3>& posList) {
  if (!isDebug) return;
  // Each call replaces the markers of the one before; they do not add up.
  clearPostionList();
  // The template is made on the first use and reused for later lists while the reference is still
  // set.
  if (m_posObj.Get() == nullptr) {
    engine::GameObject* cube = engine::GameObject::Create("Cube");
    m_posObj = engine::GameObject::Instantiate(*cube);
  }
  for (const engine::Vector3& pos : posList) {
    engine::GameObject* marker = engine::GameObject::Instantiate(*m_posObj.Get());
    marker->GetTransform()->SetLocalPosition(pos);
    marker->GetTransform()->SetLocalScale({0.1f, 0.8f, 0.1f});
    m_posObjList.emplace_back(marker);
  }
}

void DebugManager::clearPostionList() {
  for (auto& marker : m_posObjList) {
    // An entry may read as null; it then just leaves the list with the others.
    if (engine::GameObject* object = marker.Get()) engine::Destroy(object);
  }
  m_posObjList.clear();
}

void DebugManager::clearPostion(const std::vector<engine::Vector3>& posList) {
  if (!isDebug) return;
  for (const engine::Vector3& pos : posList) clearPostion(pos);
}

void DebugManager::clearPostion(engine::Vector3 pos) {
  if (!isDebug) return;
  // Removes the first marker that matches, so of two markers at one position one call takes one.
  // The return must follow erase directly, because erase invalidates the iterator.
  for (auto it = m_posObjList.begin(); it != m_posObjList.end(); ++it) {
    engine::GameObject* object = it->Get();
    if (object != nullptr && Approximately(object->GetTransform()->LocalPosition(), pos)) {
      engine::Destroy(object);
      m_posObjList.erase(it);
      return;
    }
  }
}

void DebugManager::ShowSphere(engine::Vector3 pos, float scale) {
  if (!isDebug) return;
  engine::GameObject* sphere = engine::GameObject::Create("Sphere");
  sphere->GetTransform()->SetPosition(pos);
  // scale acts as a radius: 1.5 gives a scale of 3 along x and z, with the height fixed at 0.3.
  sphere->GetTransform()->SetLocalScale({2 * scale, 0.3f, 2 * scale});
  engine::Destroy(sphere, 2.0f);
}

void DebugManager::ShowSkillRangeRect(engine::Vector3 pos, engine::Vector3 rotation, float h,
                                      float w) {
  if (!isDebug) return;
  engine::GameObject* plane = engine::GameObject::Create("Plane");
  plane->GetTransform()->SetLocalPosition(pos);
  plane->GetTransform()->SetLocalEulerAngles(rotation);
  // Width and height enter as tenths: w 5 and h 20 give a scale of 0.5 along x and 2 along z.
  plane->GetTransform()->SetLocalScale({w * 0.1f, 1.0f, h * 0.1f});
  engine::Destroy(plane, 2.0f);
}
