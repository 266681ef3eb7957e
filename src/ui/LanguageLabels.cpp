// The interface side of Language: relabelling a screen's labels into the current language. It lives
// with the widgets so that the localisation includes no widget header.
#include "data/text/Language.h"

#include <memory>

#include "data/config/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"

void Language::ChangLanguage(engine::GameObject* obj) {
  if (obj == nullptr || Type == 1) return;
  CheckLabel(obj);
  engine::Transform* transform = obj->GetTransform();
  if (transform == nullptr) return;
  for (const std::shared_ptr<engine::GameObject>& child : transform->Children()) {
    ChangLanguage(child.get());
  }
}

void Language::CheckLabel(engine::GameObject* obj) {
  if (obj == nullptr) return;
  auto* label = obj->GetComponent<engine::ui::Label>();
  if (label == nullptr || label->Text().empty()) return;
  if (changList.empty()) {
    std::shared_ptr<LanguageConfigTable> table = DataManager::Instance().GetLanguageTable();
    if (!table) return;
    for (LanguageConfig& record : table->Data) {
      if (record.Id >= 10000) changList.emplace_back(table, &record);
    }
  }
  for (const std::shared_ptr<LanguageConfig>& record : changList) {
    if (record->Cn != label->Text()) continue;
    if (Type == 2) {
      label->SetText(record->Cn_hk);
    } else if (Type == 3) {
      label->SetText(record->En);
    }
  }
}
