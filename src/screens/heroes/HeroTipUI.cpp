/*
 * Fills a pop-up from one hero's config record when the screen wakes; a click on the backdrop
 * closes it.
 */
#include "screens/heroes/HeroTipUI.h"

#include <string>

#include "data/config/DataManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Typewriter.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "ui/UIBehaviourBase.h"

using namespace HeroScreenWidgets;

QUESSEL_SCREEN(HeroTipUI);

void HeroTipUI::Open(int id) {
  // Stored before the screen opens, because Awake reads it to find the record.
  heroid = id;
  UILogicBase::Open();
}

void HeroTipUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  // Wired before the record check, so a pop-up without a record can still be closed.
  ui->AddClick(FindChild(kBackdrop), [this](engine::GameObject*) { CloseUI(); });
  auto config = DataManager::Instance().GetHeroData(heroid);
  if (!config) {
    engine::Log::Error("HeroTipUI: no hero record for id " + std::to_string(heroid));
    return;
  }
  SetText(FindChild(kTitle), config->Name);
  if (engine::GameObject* picture = FindChild(kPicture)) {
    ui->SetUITexture(picture->GetComponent<engine::ui::Texture>(), config->Icon);
  }
  engine::GameObject* desc = FindChild(kDesc);
  SetText(desc, config->Desc);
  if (desc != nullptr) {
    // Restarted after the text is set, so the typing begins with the new description.
    if (auto* typing = desc->GetComponent<engine::ui::Typewriter>()) typing->ResetToBeginning();
  }
}
