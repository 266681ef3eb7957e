/*
 * Hides every listed object on waking, then swaps the shown one for the next each time a countdown
 * runs out.
 */
#include "ui/UIBlinkBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void UIBlinkBehaviour::OnCloned(const engine::CloneMap& map) {
  for (auto& entry : objList) entry = map.Remap(entry);
}

void UIBlinkBehaviour::Awake() {
  for (auto& entry : objList) {
    engine::GameObject* go = entry.Get();
    if (go == nullptr) {
      engine::Log::Error("UIBlinkBehaviour an entry is missing on " + GetGameObject()->Name());
      engine::Destroy(GetGameObject());
      return;
    }
    go->SetActive(false);
  }
  if (objList.empty()) engine::Destroy(GetGameObject());
}

void UIBlinkBehaviour::Update() {
  if (objList.empty()) return;
  lTime -= engine::Time::DeltaTime();
  if (lTime > 0) return;
  // The countdown starts at 0, so the first update already switches: with three objects and the
  // default index 0 it shows 1, then 2, then 0.
  lTime = changeTime;
  const int count = static_cast<int>(objList.size());
  // The index is a public field, so a value outside the list is brought back to 0 before it is
  // used.
  if (index < 0 || index >= count) index = 0;
  if (engine::GameObject* shown = objList[static_cast<size_t>(index)].Get()) shown->SetActive(false);
  index = (index + 1) % count;
  if (engine::GameObject* next = objList[static_cast<size_t>(index)].Get()) next->SetActive(true);
}
