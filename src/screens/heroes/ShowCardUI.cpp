/*
 * Shows one item as a card, with its icon, name and quality, and raises the hero refresh event
 * when it is collected. Open stores the id and Awake reads it to look up the item record.
 */
#include "screens/heroes/ShowCardUI.h"

#include <algorithm>
#include <memory>

#include "battle/base/BattleConfig.h"
#include "core/GameEventMgr.h"
#include "data/config/DataManager.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "ui/UIBehaviourBase.h"

using namespace HeroScreenWidgets;

QUESSEL_SCREEN(ShowCardUI);

void ShowCardUI::Open(int id) {
  // The id is set before the base Open, so that Awake finds the new card's id and not the previous
  // one.
  cardID = id;
  UILogicBase::Open();
}

std::string ShowCardUI::QualityWord(int quality) {
  switch (quality) {
    case 3:
      return Language::chuangshuo;
    case 2:
      return Language::xiyou;
    case 1:
      return Language::putong;
    default:
      return "";
  }
}

void ShowCardUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kCollectButton), [this](engine::GameObject*) {
    GameEventMgr::Instance().ExecuteEvent(BattleConfig::HeroRefresh_event, kCollectParam);
    CloseUI();
  });
  if (engine::GameObject* collect = FindChild(kCollect)) {
    // Zero alpha makes this sprite invisible but leaves its object active.
    if (auto* sprite = collect->GetComponent<engine::ui::Sprite>()) sprite->color.a = 0;
  }
  std::shared_ptr<ItemConfig> config = DataManager::Instance().GetItemConfig(cardID);
  // The collect button is already wired, so a card without a record can still be closed.
  if (!config) {
    engine::Log::Error("ShowCardUI: item " + std::to_string(cardID) + " has no record");
    return;
  }
  const int quality = config->Quality;
  SetText(FindChild(kName), config->Name + ":");
  SetText(FindChild(kNameLabel), "");
  // The sprite names count from one step above the quality: quality 3 takes "q4" and "qq4".
  SetSprite(FindChild(kQuality), "q" + std::to_string(quality + 1));
  SetSprite(FindChild(kQualityFrame), "qq" + std::to_string(quality + 1));
  if (engine::GameObject* card = FindChild(kCard)) {
    ui->SetUITexture(card->GetComponent<engine::ui::Texture>(), config->Icon);
  }
  // The colour uses the same step, clamped to the palette's ends: quality -5 gives -4 and so entry
  // 0, and a quality beyond the palette takes its last entry.
  const size_t colour = static_cast<size_t>(std::clamp(quality + 1, 0, static_cast<int>(BattleConfig::SkillColor.size()) - 1));
  SetText(FindChild(kWord), "[" + QualityWord(quality) + "]", BattleConfig::SkillColor[colour]);
}
