// The interface side of HeroData: the weapon sprites of a hero model. It lives with the widgets so
// that the player state includes no widget header.
#include "data/save/HeroData.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

void HeroData::InitHeroShow(engine::GameObject* model) const {
  if (model == nullptr) return;
  std::string first = heroConfig ? heroConfig->W1_str : "";
  std::string second = heroConfig ? heroConfig->W2_str : "";
  for (int slot = 0; slot < 3; ++slot) {
    std::shared_ptr<ItemConfig> config = SlotCardConfig(slot);
    if (!config || config->Type != 3) continue;
    if (config->Subtype == 2) second = config->Icon;
    if (config->Subtype == 1) first = config->Icon;
  }
  auto spriteAt = [model](const char* weapon) -> engine::GameObject* {
    engine::GameObject* holder = model->FindChild(weapon);
    return holder != nullptr ? holder->FindChild("Sprite") : nullptr;
  };
  if (engine::GameObject* weapon1 = spriteAt("weapon1")) {
    if (auto* sprite = weapon1->GetComponent<engine::ui::Sprite>()) sprite->spriteName = first;
  }
  engine::GameObject* weapon2 = spriteAt("weapon2");
  if (weapon2 == nullptr) return;
  if (second.empty()) {
    weapon2->SetActive(false);
    return;
  }
  if (auto* sprite = weapon2->GetComponent<engine::ui::Sprite>()) sprite->spriteName = second;
  weapon2->SetActive(true);
}
