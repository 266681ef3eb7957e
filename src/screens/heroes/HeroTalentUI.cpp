/*
 * Stores the chosen hero's id and data on opening, and fades the screen in and out.
 */
#include "screens/heroes/HeroTalentUI.h"

#include "data/save/TeamData.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "ui/UIBehaviourBase.h"

using namespace HeroScreenWidgets;

namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

QUESSEL_SCREEN(HeroTalentUI);

void HeroTalentUI::Open(int id) {
  heroID = id;
  herodata = TeamData::Instance().GetHeroDataByID(id);
  UILogicBase::Open();
}

void HeroTalentUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  Fade(gameObject.Get(), 0, 1, kFadeSeconds);
  // Starts 0.15 s in and ends at 0.45 s, after the 0.2 s fade is over.
  Slide(FindChild(kPanel), {0, -200, 0}, 0.15f, 0.3f);
}

void HeroTalentUI::Destroy() { UILogicBase::Destroy(); }

void HeroTalentUI::Close(engine::GameObject*) {
  UIBehaviourBase* ui = uibase.Get();
  if (ui == nullptr) return;
  Fade(gameObject.Get(), 1, 0, kFadeSeconds);
  // Waits as long as the fade takes, so closing does not cut it short.
  ui->BehaviourInvoke([this] { CloseUI(); }, kFadeSeconds);
}
