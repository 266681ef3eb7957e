/*
 * Lists the player's cards by sorting the held list and cloning a template once per entry, and
 * counts taps on the caption for a one-time reward. Awake builds the whole list in one go, so
 * later changes to the held cards do not show until it runs again. The tap state lives in
 * clickindex and clicktime, which CaptionTap passes through CardRules::TapReward; the preference
 * kRewardKey remembers that the reward is gone.
 */
#include "screens/heroes/CardUI.h"

#include <string>

#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CurrencyFlyer.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"
#include "screens/heroes/CardAttUI.h"
#include "screens/heroes/HeroItemViews.h"
#include "ui/UIBehaviourBase.h"

QUESSEL_SCREEN(CardUI);

namespace {

void SetSpriteName(engine::GameObject* go, const std::string& name) {
  auto* sprite = go != nullptr ? go->GetComponent<engine::ui::Sprite>() : nullptr;
  if (sprite != nullptr) sprite->spriteName = name;
}

// The diamond counter of the title menu, else of the main screen; nullptr (the origin) for none.
engine::GameObject* DiamondCounter() {
  // LoginUI is tried first, so its counter wins when both screens exist.
  for (const char* screen : {"LoginUI", "MainUI"}) {
    engine::GameObject* root = engine::GameObject::Find(std::string("/UIRoot_uipkg/Camera/UIParent/") + screen);
    engine::Transform* counter = root != nullptr ? root->GetTransform()->Find("TR/Panel/Button") : nullptr;
    if (counter != nullptr) return counter->GetGameObject();
  }
  return nullptr;
}

}  // namespace

void CardUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kClose), [this](engine::GameObject*) { CloseUI(); });
  ui->AddClick(FindChild(kHelp), [](engine::GameObject*) { CardAttUI::Instance().Open(); });

  GameData& data = GameData::Instance();
  // Sorted before the cloning because the clones enter the grid in list order.
  CardRules::SortList(data.CardList);
  engine::GameObject* original = FindChild(kItem);
  engine::GameObject* grid = FindChild(kGrid);
  if (original != nullptr && grid != nullptr) {
    for (const std::shared_ptr<CardData>& card : data.CardList) {
      if (!card) continue;
      engine::GameObject* item = HeroItemViews::Clone(*original, grid, std::to_string(card->UID));
      if (item == nullptr) continue;
      const int quality = CardRules::QualityOf(*card);
      HeroItemViews::SetText(HeroItemViews::LiveChild(item, "name"), card->Config ? card->Config->Name : "");
      HeroItemViews::SetText(HeroItemViews::LiveChild(item, "num"), "x" + std::to_string(card->GetNum()));
      engine::GameObject* texture = HeroItemViews::LiveChild(item, "Texture");
      // Sprite names count from 1 while quality counts from 0: quality 0 uses "q1" and "qq1",
      // quality 3 uses "q4" and "qq4".
      SetSpriteName(HeroItemViews::LiveAt(item, "Texture/quality"), "q" + std::to_string(quality + 1));
      SetSpriteName(HeroItemViews::LiveAt(item, "Texture/Sprite"), "qq" + std::to_string(quality + 1));
      if (texture != nullptr && card->Config) {
        ui->SetUITexture(texture->GetComponent<engine::ui::Texture>(), card->Config->Icon);
      }
    }
    // Laid out once, after the last clone has joined the grid.
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
  }
  // The template is hidden, not removed, and so is the diamond icon, which CaptionTap later hands
  // to the flyer.
  HeroItemViews::SetActive(original, false);
  HeroItemViews::SetActive(FindChild(kDiamondIcon), false);

  // The tap count starts afresh with each Awake, so taps from an earlier visit do not add up.
  clickindex = 0;
  ui->AddClick(FindChild(kCaption), [this](engine::GameObject*) {
    CaptionTap(static_cast<float>(engine::Time::GameTime()));
  });
}

void CardUI::CaptionTap(float now) {
  // The counter is a temporary built from the two fields, so its state must be copied back after
  // the tap.
  CardRules::TapReward counter{clickindex, clicktime};
  const bool taken = engine::PlayerPrefs::GetInt(kRewardKey, 0) == 1;
  const bool reward = counter.Tap(now, taken);
  // Stored before the early return; otherwise the taps that lead up to the reward would be
  // forgotten.
  clickindex = counter.clickindex;
  clicktime = counter.clicktime;
  if (!reward) return;
  engine::Log::Info("CardUI: the hidden reward of " + std::to_string(CardRules::kTapRewardDiamonds) + " diamonds");
  // The flight is only for show: without a root object it is skipped, and the diamonds are still
  // added below.
  if (engine::GameObject* root = gameObject.Get()) {
    auto* flyer = root->GetComponent<engine::ui::CurrencyFlyer>();
    // The flyer is added once and found again by later calls on the same root.
    if (flyer == nullptr) flyer = root->AddComponent<engine::ui::CurrencyFlyer>();
    if (flyer != nullptr) {
      flyer->SetIcon(FindChild(kDiamondIcon));
      flyer->Fly(CardRules::kTapRewardDiamonds, FindChild(kCaption), DiamondCounter());
    }
  }
  // Granted and saved first, then marked as taken: a stop between the two writes may give the
  // reward twice, but never loses it.
  GameData& data = GameData::Instance();
  data.AddDiamond(CardRules::kTapRewardDiamonds);
  data.Save();
  engine::PlayerPrefs::SetInt(kRewardKey, 1);
}
