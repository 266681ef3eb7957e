/*
 * Runs one perk offer from the draw to the close. Awake clears the state and calls ResetSkill,
 * which draws, fills the cards and stores the ids in sid; a tap reads its id back from sid, and a
 * rewarded ad draws again through movieBack. The flag taken_ is set by a pick or by an offer with
 * no perks, and from then on taps and rewards are ignored while the closing animation runs. Either
 * way SelectSkillBack is called once, before close.
 */
#include "battle/screens/SelectSkillUI.h"

#include <charconv>
#include <exception>

#include "battle/BattleSkillManager.h"
#include "battle/Battlelogic.h"
#include "core/TimerManager.h"
#include "core/resources/AudioTools.h"
#include "data/config/DataManager.h"
#include "data/text/Language.h"
#include "engine/assets/AssetRequirements.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "services/AdManager.h"
#include "services/AnalyticsBridge.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UITools.h"
#include "ui/WidgetSteps.h"

using namespace PerkOfferRules;

using WidgetSteps::SetText;

QUESSEL_SCREEN(SelectSkillUI);

namespace {

// The cards' pictures, for the asset lint.
const bool kPicturesDeclared = [] {
  // Counts from 1 to kPictures inclusive, the same range FillSlot picks from, so a picture that
  // can be shown has been declared.
  for (int n = 1; n <= SelectSkillUI::kPictures; ++n) {
    engine::AssetRequirements::RequireAsset("ResIcon/" + PerkOfferRules::PictureName(n), "the perk offer's pictures");
  }
  return true;
}();

// The widget at `below` in slot `slot` (0 to 2).
std::string SlotPath(int slot, std::string_view below) {
  // Slot 1 with "name" gives "info/Grid/1/name". A slot outside 0 to 2 makes at() throw.
  return std::string(SelectSkillUI::kSlotPaths.at(static_cast<size_t>(slot))) + "/" + std::string(below);
}

}  // namespace

// ---- rules ----

// ---- the screen ----

void SelectSkillUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  taken_ = false;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    ui->AddClick(FindChild(SlotPath(slot, kButton)), [this](engine::GameObject* go) { ClickItem(go); });
  }
  // Cleared before the first draw, because ResetSkill passes sid to both the pool and the merge;
  // old ids would otherwise count as offers on show.
  sid = {0, 0, 0};
  ui->AddClick(FindChild(kReRollButton), [this](engine::GameObject*) {
    const Battlelogic& battle = Battlelogic::Instance();
    // Checked at the tap as well as in the row's visibility. With a maximum of 2, the taps at 0
    // and 1 used ads go through and the one at 2 does not.
    if (taken_ || battle.ShowAdTimes >= battle.ShowAdMaxTimes) return;
    AdManager* ads = AdManager::Instance();
    if (ads == nullptr) return;
    // A reward that arrives after the screen closed re-rolls nothing.
    ads->ShowAd(WhileOpen([this] { movieBack(); }));
  });
  ResetSkill();
}

// Serves the first draw and the re-roll alike. On a re-roll sid still holds the three cards on
// show until MergeOffers replaces it, so the pool is chosen with those in view.
void SelectSkillUI::ResetSkill() {
  try {
    const Battlelogic& battle = Battlelogic::Instance();
    if (engine::GameObject* row = FindChild(kReRollRow)) {
      const bool shown = ReRollShown(battle.ShowAdTimes, battle.ShowAdMaxTimes, battle.mapID, battle.currentStage);
      row->SetActive(shown);
      if (shown) SetText(FindChild(kReRollLabel), ReRollText(battle.ShowAdTimes, battle.ShowAdMaxTimes));
    }
    configList = SelectSkillPool(battle.mapID, battle.currentStage, sid);
    const std::array<int, kSlotCount> drawn = DrawSkillOffers(configList);
    bool failed = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      const int id = drawn[static_cast<size_t>(slot)];
      if (id <= 0) {
        failed = true;
        // The slot's widgets are left as they are; whether its card shows is decided below from
        // the merged ids.
        continue;
      }
      const auto record = DataManager::Instance().GetBattleSkillConfig(id);
      if (record) FillSlot(slot, *record);
    }
    sid = MergeOffers(sid, drawn);
    for (int slot = 0; slot < kSlotCount; ++slot) {
      // Visibility follows sid, the same array ClickItem reads, so a visible card has an id behind
      // it.
      if (engine::GameObject* card = FindChild(kSlotPaths.at(static_cast<size_t>(slot)))) card->SetActive(sid[static_cast<size_t>(slot)] > 0);
    }
    // Reported once after the loop, however many slots came up short.
    if (failed) {
      engine::Log::Error("SelectSkillUI ResetSkill: the draw left a slot without an offer");
      AnalyticsBridge::ErrorAD("");
    }
    if (sid == std::array<int, kSlotCount>{0, 0, 0}) SkipWithoutOffers();
  } catch (const std::exception& error) {
    // The exception stops here, so it does not pass into Awake or the ad's callback.
    engine::Log::Error(std::string("SelectSkillUI ResetSkill: ") + error.what());
    AnalyticsBridge::ErrorAD("");
  }
}

void SelectSkillUI::FillSlot(int slot, const BattleSkillConfig& record) {
  SetText(FindChild(SlotPath(slot, kName)), record.Name);
  if (engine::GameObject* desc = FindChild(SlotPath(slot, kDesc))) {
    if (auto* label = desc->GetComponent<engine::ui::Label>()) {
      if (Language::Type == 3) label->spacingY = 0;
      label->SetText(UITools::GetBattleSkillDesc(&record, 1));
    }
  }
  if (engine::GameObject* picture = FindChild(SlotPath(slot, kTexture))) {
    std::uniform_int_distribution<int> pick(1, kPictures);
    if (UIBehaviourBase* ui = uibase.Get()) {
      ui->SetUITexture(picture->GetComponent<engine::ui::Texture>(), PictureName(pick(pictures_)));
    }
  }
  // The number held is read before any pick, so the card shows what the player has now.
  SetText(FindChild(SlotPath(slot, kNum)), HeldText(BattleSkillManager::Instance().GetBattleSkillNum(record.Id)));
  SetText(FindChild(SlotPath(slot, kButtonLabel)), Language::GetLanguage(kButtonText));
}

void SelectSkillUI::ClickItem(engine::GameObject* go) {
  if (taken_ || go == nullptr) return;
  engine::Transform* parent = go->GetTransform()->Parent();
  // The handler is shared by the three buttons; the slot comes from the name of the tapped
  // button's parent, the card.
  const std::optional<int> slot = parent != nullptr ? SlotOf(parent->GetGameObject()->Name()) : std::nullopt;
  if (!slot) {
    engine::Log::Error("SelectSkillUI ClickItem: the button's parent names no slot");
    return;
  }
  const int id = sid[static_cast<size_t>(*slot)];
  const auto record = id > 0 ? DataManager::Instance().GetBattleSkillConfig(id) : nullptr;
  if (!record) {
    engine::Log::Error("SelectSkillUI ClickItem: slot " + std::to_string(*slot) + " holds no offer (id " +
                       std::to_string(id) + "); refused");
    return;
  }
  // Set before anything else happens, so a second tap or a late ad reward during the 0.2 s of
  // closing cannot grant another perk.
  taken_ = true;
  BattleSkillManager::Instance().AddBattleSkill(id);
  // The perk is added first, so the controller goes on with it already in place.
  Battlelogic::Instance().SelectSkillBack();
  AudioTools::PlaySound(kClickSound, 1, 1);
  PopWordUI::Instance().Pop(PickedText(record->Name));
  close(go);
}

void SelectSkillUI::movieBack() {
  if (!IsBuilt() || taken_) return;
  // Counted before ResetSkill, which writes the row's label from this number. A reward refused
  // above uses up no re-roll.
  ++Battlelogic::Instance().ShowAdTimes;
  ResetSkill();
  // Comes after ResetSkill, which may have switched the row on again when ads remain; this is what
  // limits an opening to one re-roll.
  if (engine::GameObject* row = FindChild(kReRollRow)) row->SetActive(false);
}

void SelectSkillUI::SkipWithoutOffers() {
  engine::Log::Error("SelectSkillUI: no perk to offer; the run goes on without one");
  // Blocks taps and rewards just as a real pick does, though no perk was added.
  taken_ = true;
  Battlelogic::Instance().SelectSkillBack();
  close(nullptr);
}

void SelectSkillUI::close(engine::GameObject*) {
  try {
    engine::GameObject* info = FindChild(kInfo);
    // Thrown only to reach the catch below, which closes the screen without the animation.
    if (info == nullptr) throw std::runtime_error("no info object");
    auto* shrink = info->GetComponent<engine::ui::TweenScale>();
    if (shrink == nullptr) shrink = engine::ui::TweenScale::Begin(info, kCloseSeconds, engine::Vector3());
    shrink->from = engine::Vector3::One();
    shrink->to = engine::Vector3();
    shrink->ResetToBeginning();
    shrink->PlayForward();
    // The timer, not the tween, closes the screen, so it closes even if the animation does not
    // finish.
    TimerManager::Instance().Schedule(kCloseSeconds, TimerTickCallback(this, &SelectSkillUI::OnCloseTimer), true);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("SelectSkillUI close: ") + error.what());
    AnalyticsBridge::ErrorAD("");
    CloseUI();
  }
}

void SelectSkillUI::OnCloseTimer(Timer* timer) {
  // The timer is removed by its own callback before the screen it points to is closed.
  TimerManager::Instance().Dispose(timer->onTimerTick);
  CloseUI();
}
