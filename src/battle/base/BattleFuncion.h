#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/base/MersenneTwister.h"
#include "engine/core/Math.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// The game's random source (its effect cache and area tests belong to the battle). Every roll of
// the game, battle, screens, draws and the trial party, comes from the one generator here, so
// every draw consumes the same stream. It includes nothing of the battle. Main thread only.
class BattleFuncion {
 public:
  // A whole number from min to max, both included. min == max gives max without a draw; a
  // negative max is logged ("GetRandom max <0 " + max) and taken as 0; with min above max the
  // result lies between max and min; a negative min draws from 0 to max - min and adds min. Any
  // call with distinct bounds (after that) consumes exactly one draw.
  static int GetRandom(int min, int max);
  // 0 to 100, both included: 101 outcomes, one draw. A chance of p percent tested as roll < p
  // succeeds p times in 101.
  static int GetRandomPCT();
  // Replaces the generator with one seeded with Seed (its bits taken as unsigned). No flow of
  // the game calls it; tests do.
  static void SetRandomSeed(int Seed);

  // The process-wide generator, seeded from the clock at its first use.
  static MersenneTwister& seedRandom();

  // ---- Effect cache (BattleFuncionEffect.cpp) ----
  // Short battle effects are pooled by name: made from their effect asset on first demand,
  // shown under a parent, hidden after `time` scaled seconds (never when time is 0 or less) and
  // parked inactive under the hidden holder "EffectParent", then reused by the next request of
  // the same name. An effect whose asset is still loading is made when it arrives, unless its
  // parent has been destroyed meanwhile (then nothing is made). Main thread only.
  static void ShowEffect(const std::string& effectname, engine::Transform* parent,
                         engine::Vector3 position, float time);
  // The same at a world position with no parent; a new object gets the layer "SpecialEffect"
  // on its whole subtree when isSpecial is set. No flow of the game calls it.
  static void ShowEffect(const std::string& effectname, engine::Vector3 pos, bool isSpecial, float time);
  // Deactivates obj and parks it under the holder (made again when it is gone).
  static void HideObj(engine::GameObject* obj);
  // The first free (inactive, live) cached object named key; dead entries met on the way are
  // dropped from the list.
  static engine::GameObject* GetEffectObj(const std::string& key);
  // Local position zero, no rotation, scale one.
  static void InitializeTransform(engine::Transform* trans);
  // Loads effectRes and caches one object named key (hidden unless active). No caller.
  static void CreateEffectObj(const std::string& effectRes, engine::Vector3 pos, engine::Vector3 ros,
                              const std::string& key, bool active);
  // Destroys the first live cached object named key. No caller.
  static void DestroyEffect(const std::string& key);
  // Releases and destroys every cached object. No caller.
  static void RemoveAllEffect();
  // Every cached object that is still alive, in creation order (dead entries are not listed).
  static std::vector<engine::GameObject*> EffectObjects();
  // The holder's transform, or nothing before the first hide.
  static engine::Transform* EffectParentTransform();

  // ---- Area tests on the ground plane (x and z; angles in degrees). No caller. ----
  static bool CheckInRange(engine::Vector3 source, engine::Vector3 target, float fRange);
  static bool chenkInSector(engine::Vector3 startPos, engine::Vector3 dirPos, float angel, float r,
                            engine::Vector3 checkpos);
  static bool checkInRectange(engine::Vector3 check, engine::Vector3 rcStartPos, engine::Vector3 dir,
                              float rcLength, float width);
  static bool checkInRectange_Center(engine::Vector3 check, engine::Vector3 rcStartPos,
                                     engine::Vector3 dir, float rcLength, float width);
  static bool checkPointInRect(const std::vector<engine::Vector3>& points, engine::Vector3 Checkpoint);

  // Child searches. No caller.
  // Whether tans or any object of its subtree carries a T (depth first, children in order).
  template <class T>
  static bool ChildsIsHaveComponent(engine::Transform* tans) {
    if (tans == nullptr) return false;
    if (tans->GetGameObject()->GetComponent<T>() != nullptr) return true;
    for (int i = 0; i < tans->ChildCount(); ++i) {
      if (ChildsIsHaveComponent<T>(tans->GetChild(i))) return true;
    }
    return false;
  }
  // tans when it carries a T, else its first direct child whose subtree carries one.
  template <class T>
  static engine::Transform* GetTransChildsIsHaveComponent(engine::Transform* tans) {
    if (tans == nullptr) return nullptr;
    if (tans->GetGameObject()->GetComponent<T>() != nullptr) return tans;
    for (int i = 0; i < tans->ChildCount(); ++i) {
      if (ChildsIsHaveComponent<T>(tans->GetChild(i))) return tans->GetChild(i);
    }
    return nullptr;
  }

 private:
  static std::unique_ptr<MersenneTwister>& Generator();
};
