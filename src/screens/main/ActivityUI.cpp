/*
 * Runs the activity hub: a tap on an entry moves the selection frame, and the play button checks
 * that entry's rule before opening its mode or starting the arena. The selected index is the only
 * link between the two taps. Beside that, a per-frame step counts down and cross-fades the boss
 * picture using two stacked sprites. Awake has to find the frame before it makes the first
 * selection.
 */
#include "screens/main/ActivityUI.h"

#include "battle/BattleLaunch.h"
#include "battle/base/BattleFuncion.h"
#include "core/TimerManager.h"
#include "data/save/GameData.h"
#include "data/save/PartyRules.h"
#include "data/text/Language.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "screens/main/BossListUI.h"
#include "screens/main/InfoTipUI.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"

using namespace ActivityRules;

QUESSEL_SCREEN(ActivityUI);

namespace {


void OpenByType(EUILogicType type) {
  if (UILogicBase* logic = UILogicManager::GetUILogic(type)) logic->Open();
}

}  // namespace

// The first call builds the page through Open. After that, Hide and Show only toggle visibility,
// so the selection and the picture's state survive a tab change.
void ActivityUI::Show() {
  if (!IsBuilt()) {
    Open();
  } else {
    SetShown(true);
  }
}

void ActivityUI::Hide() { SetShown(false); }

void ActivityUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kPlay), [this](engine::GameObject* go) { PlayClick(go); });
  const std::array<std::string_view, 4> items = {kItem1, kItem2, kItem3, kItem4};
  for (size_t i = 0; i < items.size(); ++i) {
    // Entries count from 1 while the array counts from 0. The index is captured by value, so each
    // handler keeps its own number.
    const int index = static_cast<int>(i) + 1;
    ui->AddClick(FindChild(items[i]), [this, index](engine::GameObject*) { Select(index); });
  }
  ui->AddClick(FindChild(kArenaTip), [](engine::GameObject*) { InfoTipUI::Instance().Open(1); });
  ui->AddClick(FindChild(kBossTip), [](engine::GameObject*) { InfoTipUI::Instance().Open(2); });

  if (engine::GameObject* record = FindChild(kRecord)) {
    if (auto* label = record->GetComponent<engine::ui::Label>()) {
      label->SetText(Language::GetLanguage(Language::zuigaojilu) + ":" +
                     std::to_string(GameData::Instance().JingjiChangNum));
    }
  }
  engine::GameObject* frame = FindChild(kSelect);
  // Must be set before Select(1) below, which returns without placing the frame when this
  // reference is empty.
  selectTrans = frame != nullptr ? frame->GetTransform() : nullptr;
  Select(1);

  kongjianindex = BattleFuncion::GetRandom(1, kPictures);
  ShowPicture(kPicture, kongjianindex);
  showtime = kPictureSeconds;
  ui->UpdateAction = [this] { Step(engine::Time::DeltaTime()); };
}

void ActivityUI::Select(int index) {
  selectIndex = index;
  engine::Transform* frame = selectTrans.Get();
  engine::GameObject* item = FindChild("info/item" + std::to_string(index));
  if (frame == nullptr || item == nullptr) return;
  // The frame becomes a child of the chosen item, and zeroing its local position then puts it on
  // that item's origin.
  frame->SetParent(item->GetTransform(), false);
  frame->SetLocalPosition({0, 0, 0});
}

void ActivityUI::PlayClick(engine::GameObject*) {
  const GameData& data = GameData::Instance();
  // The refusal covers both stage and party, so the switch below is reached only by an entry that
  // may open.
  if (const auto refusal = Refusal(selectIndex, data.StageID, data.GetTeamHeroNum())) {
    PopWordUI::Instance().Pop(*refusal, 1, 0, 0, 1);
    return;
  }
  switch (selectIndex) {
    case kArena:
      GotoJingjichang();
      break;
    case kBoss:
      BossListUI::Instance().Open();
      break;
    case kSlime:
      OpenByType(EUILogicType::ShilaimuListUI);
      break;
    case kTrial:
      OpenByType(EUILogicType::ShiLianUI);
      break;
    default:
      break;
  }
}

void ActivityUI::GotoJingjichang() {
  // PlayClick has already checked this, but the method is public and can be called directly, so it
  // keeps its own check.
  if (!PartyRules::ActivityPartyReady(GameData::Instance().GetTeamHeroNum())) {
    PopWordUI::Instance().Pop(Language::GetLanguage(Language::duiwurenshubuzu6ren), 1, 0, 0, 1);
    return;
  }
  // The launch of every mode: a second tap while it is under way is refused.
  BattleLaunch::Start(*this, kArenaMap, {this});
}

void ActivityUI::Step(float deltaTime) {
  showtime -= deltaTime;
  if (showtime >= 0) return;
  // The front sprite takes over the picture now on view before the back one gets the next.
  // Swapping these steps would make the old picture vanish at once instead of fading out.
  ShowPicture(kPicture, kongjianindex);
  kongjianindex = NextPicture(kongjianindex, BattleFuncion::GetRandom(1, kPictures));
  ShowPicture(kNextPicture, kongjianindex);
  if (engine::GameObject* picture = FindChild(kPicture)) {
    if (auto* fade = picture->GetComponent<engine::ui::TweenAlpha>()) {
      // Fading the front sprite from 1 to 0 uncovers the next picture. The tween must be rewound
      // each time, since it stands at its end after the previous turn.
      fade->from = 1;
      fade->to = 0;
      fade->ResetToBeginning();
      fade->PlayForward();
    }
  }
  showtime = kPictureSeconds;
}

void ActivityUI::ShowPicture(std::string_view path, int index) {
  if (engine::GameObject* go = FindChild(path)) {
    if (auto* sprite = go->GetComponent<engine::ui::Sprite>()) sprite->spriteName = "boss" + std::to_string(index);
  }
}
