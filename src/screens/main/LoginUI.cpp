/*
 * Runs the title menu: building it wires the buttons to their screens, loads the player's state
 * once, then fills in the diamond count and a random hero picture. The state has to be loaded
 * before the count is drawn, because updateDiamond reads it straight from GameData. After that the
 * gold-change event keeps the count current until Destroy removes the handler.
 */
#include "screens/main/LoginUI.h"

#include <stdexcept>

#include "battle/base/BattleConfig.h"
#include "battle/base/BattleFuncion.h"
#include "core/GameEventMgr.h"
#include "core/resources/AudioTools.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "screens/main/ChengJiuUI.h"
#include "screens/main/GameSetUI.h"
#include "screens/main/LoadGameUI.h"
#include "screens/main/MenuWidgets.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"

using namespace TitleMenuRules;

QUESSEL_SCREEN(LoginUI);

namespace {

// Bounds handed to GetRandom for the title picture. The rolled id also indexes
// BattleConfig::heroColor, so a wider range needs colours there as well as hero records.
constexpr int kFirstHero = 1, kLastHero = 17;

// Opens a screen by its type; a type without a registered logic is passed over silently.
void OpenLogic(EUILogicType type) {
  if (UILogicBase* logic = UILogicManager::GetUILogic(type)) logic->Open();
}

}  // namespace

void LoginUI::Open() {
  PopWordUI::Instance().Open();
  UILogicBase::Open();
}

void LoginUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  MenuWidgets::SetActive(FindChild(kGrid), true);
  ui->AddClick(FindChild(kNew), [this](engine::GameObject* go) { NewGame(go); });
  ui->AddClick(FindChild(kHero), [this](engine::GameObject* go) { OpenHero(go); });
  ui->AddClick(FindChild(kCard), [this](engine::GameObject* go) { OpenCard(go); });
  ui->AddClick(FindChild(kChengjiu), [this](engine::GameObject* go) { OpenChengjiu(go); });
  ui->AddClick(FindChild(kSettings), [this](engine::GameObject* go) { OpenSetting(go); });
  // The flag belongs to the screen object, not to one build of it, so coming back to the title
  // keeps the state in memory instead of reading the file over it. It is cleared after a failed
  // load too, so the load is not tried again.
  if (bfirstopen) {
    LoadPlayerState();
    bfirstopen = false;
  }
  GameEventMgr::Instance().RegisterEvent(BattleConfig::GoldChange_event, HandlerEvent(this, &LoginUI::updateDiamond));
  // The event only reports later changes, so the first count is drawn by a direct call; the
  // handler ignores its argument and an empty one will do.
  updateDiamond({});
  ShowHero(*ui);
  AudioTools::PlayMusic(kMusic, kMusicVolume, true);
  MenuWidgets::SetActive(FindChild(kMask), true);
}

void LoginUI::LoadPlayerState() {
  GameData& data = GameData::Instance();
  if (!FileUtils::FileExists(FilePath::GetDataFilePath(GameData::FileName))) {
    data.Init();
    return;
  }
  try {
    data.Load();
  } catch (const std::exception& error) {
    // The state in memory stays: starting a new one here would be saved over the player's file.
    engine::Log::Error(std::string("LoginUI: the save did not load, the current state stays: ") + error.what());
  }
}

void LoginUI::ShowHero(UIBehaviourBase& ui) {
  int id = BattleFuncion::GetRandom(kFirstHero, kLastHero);
  // A first roll of 12 or 15 is not used directly: HeroPicture gets it with a second roll and
  // settles the id. A first roll of 7, say, stands as it is.
  if (id == 12 || id == 15) id = HeroPicture(id, BattleFuncion::GetRandom(kFirstHero, kLastHero));
  if (const auto hero = DataManager::Instance().GetHeroData(id)) {
    if (engine::GameObject* picture = FindChild(kHeroTexture)) {
      if (auto* texture = picture->GetComponent<engine::ui::Texture>()) ui.SetUITexture(texture, hero->Icon);
    }
  } else {
    engine::Log::Error("LoginUI: no hero record " + std::to_string(id) + " for the title picture");
  }
  if (engine::GameObject* light = FindChild(kHeroLight)) {
    if (auto* widget = light->GetComponent<engine::ui::Widget>()) {
      // Uses the settled id, so the light matches the picture. It is tinted even when the hero
      // record was not found.
      widget->color = BattleConfig::HexToColor(BattleConfig::heroColor[static_cast<size_t>(id)]);
    }
  }
}

void LoginUI::Destroy() {
  UILogicBase::Destroy();
  GameEventMgr::Instance().UnRegisterEvent(BattleConfig::GoldChange_event, HandlerEvent(this, &LoginUI::updateDiamond));
}

void LoginUI::updateDiamond(const std::any&) {
  if (!IsBuilt()) return;
  MenuWidgets::SetText(FindChild(kDiamondLabel), std::to_string(GameData::Instance().GetDiamond()));
}

void LoginUI::NewGame(engine::GameObject*) { LoadGameUI::Instance().Open(); }
void LoginUI::OpenHero(engine::GameObject*) { OpenLogic(EUILogicType::HeroListUI); }
void LoginUI::OpenCard(engine::GameObject*) { OpenLogic(EUILogicType::CardUI); }
void LoginUI::OpenChengjiu(engine::GameObject*) { ChengJiuUI::Instance().Open(); }
void LoginUI::OpenSetting(engine::GameObject*) { GameSetUI::Instance().Open(); }
