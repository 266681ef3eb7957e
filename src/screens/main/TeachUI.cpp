/*
 * Steps through the tutorial's pages on taps and pays the reward at the end. tipindex holds the
 * current page; Next raises it and then either lets inittip show that page or calls Finish. Page
 * texts and the hidden next button appear through delayed calls on the screen's behaviour.
 */
#include "screens/main/TeachUI.h"

#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "screens/main/MenuWidgets.h"
#include "ui/UIBehaviourBase.h"

using namespace TutorialRules;

QUESSEL_SCREEN(TeachUI);

using MenuWidgets::SetActive;
using MenuWidgets::SetText;

void TeachUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kNextButton), [this](engine::GameObject* go) { Next(go); });
  tipindex = 0;
  SetActive(FindChild(kNext), true);
  SetText(FindChild(kPage), "");
  SetText(FindChild(kTitle), TitleText(0));
  inittip(0);
}

void TeachUI::inittip(int index) {
  UIBehaviourBase* ui = uibase.Get();
  if (ui == nullptr) return;
  MenuWidgets::RestartAlpha(FindChild(kPage));
  ui->BehaviourInvoke(
      [this, index] {
        SetText(FindChild(kTitle), TitleText(index));
        SetText(FindChild(kPage), PageText(index));
      },
      kPageDelay);
}

void TeachUI::Next(engine::GameObject*) {
  UIBehaviourBase* ui = uibase.Get();
  // A tap after the last page (while the screen fades out) grants nothing more.
  if (ui == nullptr || tipindex >= kPages) return;
  // Five taps take tipindex from 0 to 5; the sixth makes it 6, equal to kPages, and leads to
  // Finish.
  ++tipindex;
  if (tipindex < kPages) {
    inittip(tipindex);
    SetActive(FindChild(kNext), false);
    ui->BehaviourInvoke([this] { SetActive(FindChild(kNext), true); }, kNextHidden);
    return;
  }
  Finish();
}

void TeachUI::Finish() {
  engine::GameObject* from = FindChild(kInfo);
  GameData& data = GameData::Instance();
  data.AddDiamond(kDiamonds);
  MenuWidgets::FlyDiamonds(gameObject.Get(), from, MenuWidgets::DiamondCounter(), kFlownIcons);
  data.TeachIndex = kFinished;
  // Comes after both changes, so the diamonds and the finished mark are saved together.
  data.Save();
  SetActive(FindChild(kNext), false);
  CloseUI();
}
