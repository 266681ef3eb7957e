#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Draws simple marker objects into the scene to show positions and skill ranges while debugging;
// lives on "AppMain". Its switch isDebug is off and nothing sets it, so drawing does nothing in
// the game. The engine has no meshes: a marker is an object named after its shape ("Cube",
// "Sphere", "Plane").
class DebugManager : public engine::Behaviour {
 public:
  bool isDebug = false;
  std::vector<engine::Ref<engine::GameObject>> m_posObjList;
  engine::Ref<engine::GameObject> m_posObj;

  // The recorded instance; when there is none, a DebugManager added to "AppMain".
  static DebugManager* GetInstace();

  void ShowPostionList(const std::vector<engine::Vector3>& posList);
  void clearPostionList();
  void clearPostion(const std::vector<engine::Vector3>& posList);
  void clearPostion(engine::Vector3 pos);
  void ShowSphere(engine::Vector3 pos, float scale);
  void ShowSkillRangeRect(engine::Vector3 pos, engine::Vector3 rotation, float h, float w);
  void ShowSector(engine::Vector3 start, engine::Vector3 direction, float angel, float r) {
    (void)start, (void)direction, (void)angel, (void)r;
  }
};
