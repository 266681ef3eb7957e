/*
 * Drops a gift widget in from above the screen and turns the first tap on it into one random
 * currency reward. The tap handler does all the paying: it rolls, adds the currency, shows the
 * text and flying icons, and queues the close. It then stamps the gift time and saves, so reward
 * and waiting time reach the disk together.
 */
#include "screens/main/OpenGiftUI.h"

#include "battle/base/BattleFuncion.h"
#include "core/GameEventMgr.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/ui/Tween.h"
#include "screens/main/ShopWidgets.h"
#include "ui/ScreenEvents.h"
#include "ui/UIBehaviourBase.h"

using namespace ShopWidgets;

QUESSEL_SCREEN(OpenGiftUI);

// A roll outside 0 to 100 still picks a row: a negative one gives gold, a large one diamonds.
OpenGiftUI::Reward OpenGiftUI::RewardFor(int roll) {
  static const Reward kRewards[] = {
      {1000, 0, 0, Language::jinbi, "+1000", "gold", 20, "TR/Panel/Button1"},
      {0, 300, 0, Language::gutou, "+300", "gutou", 20, "TR/Panel/Button2"},
      {0, 0, 20, Language::zuanshi, "+20", "diamond", 10, "TR/Panel/Button"},
  };
  return kRewards[roll < 40 ? 0 : roll < 80 ? 1 : 2];
}

void OpenGiftUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  // The same screen object can be opened again, so the flag has to be cleared for the next gift.
  bopen = false;
  engine::GameObject* gift = FindChild(kGift);
  SetPosition(gift, engine::Vector3{0, 700, 0});
  // From up there (off the top of the screen) it drops in to where it can be seen and tapped.
  if (gift != nullptr) {
    if (auto* drop = engine::ui::TweenPosition::Begin(gift, kDropSeconds, kGiftRest)) {
      drop->method = engine::ui::Tweener::Method::EaseOut;
    }
  }
  ui->AddClick(gift, [this](engine::GameObject* go) { OpenGift(go); });
  SetText(FindChild(kTip), "");
}

void OpenGiftUI::OpenGift(engine::GameObject*) {
  // The screen stays up for a second after the tap; without this a second tap would pay again.
  if (bopen) return;
  bopen = true;
  UIBehaviourBase* ui = uibase.Get();
  engine::GameObject* gift = FindChild(kGift);
  PlaceEffect(ui, "opengift_effectpkg", gift != nullptr ? gift->GetTransform() : nullptr, engine::Vector3{300, 300, 1},
              {engine::Vector3{0, 0, 0}}, 0);
  const Reward reward = RewardFor(BattleFuncion::GetRandomPCT());
  GameData& data = GameData::Instance();
  // Each table row has one amount above zero, so one of these three calls runs.
  if (reward.gold > 0) data.AddGold(reward.gold);
  if (reward.bones > 0) data.AddBone(reward.bones);
  if (reward.diamonds > 0) data.AddDiamond(reward.diamonds);
  SetText(FindChild(kTip), Language::GetLanguage(reward.textId) + reward.amountText);
  FlyIcons(FindChild(kFlyer), reward.icon, reward.icons, gift, MainScreenObject(reward.target));
  if (ui != nullptr) ui->BehaviourInvoke([this] { CloseUI(); }, 1.0f);
  Replay<engine::ui::TweenAlpha>(gift);
  data.SetGiftTime();
  data.Save();
  GameEventMgr::Instance().ExecuteEvent(ScreenEvents::GiftTaken);  // the stage map's gift button
  engine::Log::Info("OpenGiftUI: the gift gave " + Language::GetLanguage(reward.textId) + reward.amountText +
                    "; the next one is due in " + std::to_string(GameData::kGiftCoolDown) + " s");
}
