/*
 * Builds the strip of map pictures once, in Awake, and afterwards only moves it and rewrites the
 * widgets around it. currentStage is the shared state: the arrow handlers change it and then call
 * showMap, which reads it for the strip's position, the labels and the buttons, and GotoBattle
 * launches the map it names. The gift button runs on its own cycle, in which UpdateGift starts a
 * countdown whose callback is UpdateGift again.
 */
#include "battle/screens/PlayUI.h"

#include <algorithm>

#include "battle/BattleLaunch.h"
#include "core/GameEventMgr.h"
#include "data/config/DataManager.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "ui/PopWordUI.h"
#include "ui/ScreenEvents.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILabelTimeUpDownCount.h"
#include "ui/UILogicManager.h"
#include "ui/WidgetSteps.h"

using namespace StageMapRules;

using WidgetSteps::SetText;
using WidgetSteps::SetActive;

QUESSEL_SCREEN(PlayUI);

namespace {

// Replays the position tween of `go` from `from` to `to`.
void Replay(engine::ui::TweenPosition* tween, engine::Vector3 from, engine::Vector3 to) {
  // Callers pass the result of GetComponent straight in, so an object without the tween keeps the
  // position it was given.
  if (tween == nullptr) return;
  tween->from = from;
  tween->to = to;
  // The new ends are set before the rewind, so the replay starts at the new from and not at the
  // previous one.
  tween->ResetToBeginning();
  tween->PlayForward();
}

}  // namespace

// ---- rules ----

// ---- the screen ----

void PlayUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  // Destroy unregisters with the same event and method pair; change both together, or the event
  // keeps a handler to a destroyed screen.
  GameEventMgr::Instance().RegisterEvent(ScreenEvents::GiftTaken, HandlerEvent(this, &PlayUI::GiftTaken));
  ui->AddClick(FindChild(kPlay), [this](engine::GameObject* go) { GotoBattle(go); });
  ui->AddClick(FindChild(kSettings), [](engine::GameObject*) { UILogicManager::Open(EUILogicType::GameSetUI); });
  ui->AddClick(FindChild(kBook), [](engine::GameObject*) { UILogicManager::Open(EUILogicType::TujianUI); });
  InitMap();
}

void PlayUI::Show() {
  if (IsBuilt()) {
    SetShown(true);
  } else {
    Open();
  }
}

void PlayUI::Hide() { SetShown(false); }

void PlayUI::InitMap() {
  GameData& data = GameData::Instance();
  engine::GameObject* mapTemplate = FindChild(kMapTemplate);
  engine::GameObject* strip = FindChild(kStrip);
  if (mapTemplate != nullptr && strip != nullptr) {
    // The template is active only while it is copied, so the copies start active and the template
    // itself does not show among them.
    mapTemplate->SetActive(true);
    for (int i = 1; i <= kMaps; ++i) {
      engine::GameObject* map = engine::GameObject::Instantiate(*mapTemplate, strip->GetTransform());
      if (map == nullptr) continue;
      const float x = MapX(i);
      map->SetName(std::to_string(i));
      map->GetTransform()->SetLocalScale(engine::Vector3::One());
      map->GetTransform()->SetLocalPosition({x, 0, 0});
      // The picture drops ten units into its resting place; x is the same at both ends, so only
      // the height moves.
      Replay(map->GetComponent<engine::ui::TweenPosition>(), {x, 10, 0}, {x, 0, 0});
      if (auto* sprite = map->GetComponent<engine::ui::Sprite>()) {
        sprite->spriteName = MapSprite(i);
        sprite->MakePixelPerfect();
        sprite->color = i > data.StageID ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
      }
    }
    mapTemplate->SetActive(false);
  }
  if (data.StageID < 1) {
    engine::Log::Error("PlayUI: the highest unlocked map " + std::to_string(data.StageID) + " is repaired to 1");
    // The repair is written back to the save data, because GotoBattle and ViewFor compare the
    // shown map with StageID: a stored 0 would leave even map 1 locked.
    data.StageID = RepairStageID(data.StageID);
  }
  // Must precede showMap, which reads currentStage. A StageID of 15 opens on map 12.
  currentStage = FirstShownMap(data.StageID);
  showMap(true);
  if (UIBehaviourBase* ui = uibase.Get()) {
    ui->AddClick(FindChild(kRight), [this](engine::GameObject*) {
      // Page would return the same map at the end of the strip; returning here also spares the
      // replayed slide and the rewritten labels.
      if (currentStage >= kMaps) return;
      currentStage = Page(currentStage, 1);
      showMap(false);
    });
    ui->AddClick(FindChild(kLeft), [this](engine::GameObject*) {
      if (currentStage <= 1) return;
      currentStage = Page(currentStage, -1);
      showMap(false);
    });
    ui->AddClick(FindChild(kGift), [this](engine::GameObject* go) { OpenGift(go); });
  }
  UpdateGift();
}

// With bforce the strip jumps to the map, as on the first build; without it the strip slides there
// from wherever it stands, so a tap during a slide continues from the middle of it.
void PlayUI::showMap(bool bforce) {
  const GameData& data = GameData::Instance();
  if (engine::GameObject* strip = FindChild(kStrip)) {
    const engine::Vector3 to{StripX(currentStage), 0, 0};
    auto* tween = strip->GetComponent<engine::ui::TweenPosition>();
    if (bforce || tween == nullptr) {
      // A tween still running would overwrite the position set on the next line.
      if (tween != nullptr) tween->SetEnabled(false);
      strip->GetTransform()->SetLocalPosition(to);
    } else {
      Replay(tween, strip->GetTransform()->LocalPosition(), to);
    }
  }
  const auto config = DataManager::Instance().GetSceneConfig(currentStage);
  // A missing record is logged but does not stop the page: ViewFor accepts null and returns a
  // title of the number alone, such as "5.", with no progress text.
  if (!config) engine::Log::Error("PlayUI: SceneConfig null id=" + std::to_string(currentStage));
  const MapView view = ViewFor(currentStage, data.StageID, data.StageProgressNum, config.get());
  SetActive(FindChild(kPlay), view.playShown);
  SetText(FindChild(kTitle), view.title);
  SetText(FindChild(kProgress), view.progress);
  SetActive(FindChild(kRight), view.rightShown);
  SetActive(FindChild(kLeft), true);
}

void PlayUI::Destroy() {
  GameEventMgr::Instance().UnRegisterEvent(ScreenEvents::GiftTaken, HandlerEvent(this, &PlayUI::GiftTaken));
  UILogicBase::Destroy();
}

void PlayUI::UpdateGift() {
  // The GiftTaken event can arrive while the page is not built, when there are no widgets to
  // write.
  if (!IsBuilt()) return;
  const int left = GameData::Instance().GetGiftTime();
  const bool ready = GiftReady(left);
  SetActive(FindChild(kGiftGlow), ready);
  engine::GameObject* countdown = FindChild(kGiftCountdown);
  SetActive(countdown, !ready);
  if (engine::GameObject* picture = FindChild(kGiftPicture)) {
    if (auto* sprite = picture->GetComponent<engine::ui::Sprite>()) {
      sprite->color = ready ? engine::Color{1, 1, 1, 1} : engine::Color{0.75f, 0.75f, 0.75f, 1};
    }
  }
  // A ready gift needs no clock, so the chain of countdown and callback ends here until the next
  // call.
  if (ready || countdown == nullptr) return;
  auto* clock = countdown->GetComponent<UILabelTimeUpDownCount>();
  if (clock == nullptr) clock = countdown->AddComponent<UILabelTimeUpDownCount>();
  if (!clock->label) clock->label = countdown->GetComponent<engine::ui::Label>();
  // When the countdown calls back, the remaining time is read afresh, so the button turns ready or
  // a new countdown starts. WhileOpen keeps a late callback from reaching a closed screen.
  clock->RegiserTimeFunc(WhileOpen([this] { UpdateGift(); }));
  clock->SetTimeDown(left);
}

void PlayUI::OpenGift(engine::GameObject*) {
  // The time is read again at the tap, not taken from the glow drawn earlier.
  if (GiftReady(GameData::Instance().GetGiftTime())) {
    // The taken gift refreshes this button (GiftTaken, while the stage map is open).
    UILogicManager::Open(EUILogicType::OpenGiftUI);
    return;
  }
  if (engine::GameObject* countdown = FindChild(kGiftCountdown)) {
    if (auto* blink = countdown->GetComponent<engine::ui::TweenColor>()) {
      blink->ResetToBeginning();
      blink->PlayForward();
    }
  }
}

void PlayUI::GotoBattle(engine::GameObject*) {
  const GameData& data = GameData::Instance();
  if (!PartyReady(data.TeamIdList)) {
    PopWordUI::Instance().Pop(Language::GetLanguage(Language::duiwurenshubuzu2ren), 1, 0, 0, 1);
    // The main screen's pointer to the party tab and the party screen's own.
    GameEventMgr::Instance().ExecuteEvent(ScreenEvents::PartyGuide);
    return;
  }
  // The play button is hidden on locked maps, but currentStage is a public field, so it is checked
  // again before the launch. With StageID 5, map 6 is refused and map 5 starts.
  if (currentStage > data.StageID || currentStage < 1 || currentStage > kMaps) {
    engine::Log::Error("PlayUI: map " + std::to_string(currentStage) + " is locked");
    return;
  }
  BattleLaunch::Start(*this, currentStage, {this});
}
