/*
 * Runs the main screen: the five-tab bar, the money counters, the guide markers and the age-check
 * gate. A build consumes what the last battle left in Battlelogic, opens the matching tab and
 * list, and then takes the gate step for the stored preference. Tab changes go through Click,
 * which redraws the bar and shows one page while hiding the others. The screen object outlives its
 * builds, so state such as currenttab is reset in Awake, and the kit's answer is handled whether
 * or not the screen is built.
 */
#include "screens/main/MainUI.h"

#include <charconv>

#include "battle/Battlelogic.h"
#include "battle/base/BattleConfig.h"
#include "core/Function.h"
#include "core/GameEventMgr.h"
#include "core/GlobalVariable.h"
#include "core/ServiceSettings.h"
#include "core/resources/AudioTools.h"
#include "core/resources/ResourceManager.h"
#include "data/save/GameData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screens/main/BossListUI.h"
#include "screens/main/BuyUI.h"
#include "screens/main/TeachUI.h"
#include "screens/main/XieyiUI.h"
#include "services/ServiceComponents.h"
#include "ui/MessageBoxUI.h"
#include "ui/PopWordUI.h"
#include "ui/ScreenEvents.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"
#include "ui/WidgetSteps.h"
#include "screens/main/MainScreenRules.h"

using namespace MainScreenRules;

using WidgetSteps::SetText;

QUESSEL_SCREEN(MainUI);

namespace {

// Page n - 1 belongs to tab n, so the order has to follow the tab numbers in MainScreenRules. If
// kTabCount grew without a new entry here, the array would still compile and the gap would hold
// type 0, which is the title menu.
constexpr std::array<EUILogicType, MainScreenRules::kTabCount> kTabPages = {
    EUILogicType::BuyUI, EUILogicType::TeamUI, EUILogicType::PlayUI, EUILogicType::PackageUI,
    EUILogicType::ActivityUI};

void OpenByType(EUILogicType type) {
  if (UILogicBase* logic = UILogicManager::GetUILogic(type)) logic->Open();
}

}  // namespace

// ---- rules ----

// ---- the screen ----

MainUI::MainUI() {
  // Read once, when the object is made; StartShiming is where an empty value is reported.
  config.clientId = ServiceSettings::Get("ageCheck.clientId");
  config.storeLogin = true;
  config.showSwitchAccount = true;
  // The kit may answer while the main screen is closed (during a battle): the result is the
  // game's, not the screen's.
  callback = [](int code, const std::string& message) { MainUI::Instance().OnKitResult(code, message); };
}

void MainUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  // The battle's units need these two; they stay loaded.
  ResourceManager::Instance().CreateResource(GlobalVariable::HeadTextName);
  ResourceManager::Instance().CreateResource(kUnitModel);
  // Drops whatever time scale was in force before this build.
  engine::Time::SetTimeScale(1.0f);
  // Looked up once per build for Click, which skips an entry that came back null.
  for (size_t i = 0; i < kTabPages.size(); ++i) tabLogic[i] = UILogicManager::GetUILogic(kTabPages[i]);
  GameEventMgr::Instance().RegisterEvent(BattleConfig::GoldChange_event, HandlerEvent(this, &MainUI::UpdateMoney));
  GameEventMgr::Instance().RegisterEvent(ScreenEvents::PartyGuide, HandlerEvent(this, &MainUI::PartyGuide));
  SetCounters();
  // The shop's grants answer a purchase and the hero detail's third hero-8 video, built or not.
  BuyUI::SetPurchaseGrants();

  // No tab has number 0, so the Click on the start tab below goes through. If the last build's 3
  // were still here and the start tab were 3 again, Click would return early and leave the bar and
  // pages unset.
  currenttab = 0;
  for (int tab = 1; tab <= kTabCount; ++tab) {
    ui->AddClick(TabButton(tab), [this](engine::GameObject* button) { Click(button); });
  }

  GameData& data = GameData::Instance();
  // Comes up at each build until the saved index reaches kTeachDone.
  if (data.TeachIndex < kTeachDone) TeachUI::Instance().Open();
  AudioTools::PlayMusic(kMusic, 1.0f, true);

  // The start tab: what the last battle left is consumed here.
  Battlelogic& battle = Battlelogic::Instance();
  const StartTab start = ChooseStartTab(battle.KongjianBossData != nullptr, battle.ShilaimuData != nullptr,
                                        battle.mapID);
  // Only the record that decided the tab is dropped. If a boss and a slime record are both
  // present, the boss list opens now and the slime record waits for the next build.
  if (start.list == StartList::BossList) battle.KongjianBossData.reset();
  if (start.list == StartList::SlimeList) battle.ShilaimuData.reset();
  if (start.resetMap) battle.mapID = 1;
  // Uses the same path as a player's press, and runs before the list is opened so that the list
  // comes after its page has been shown.
  Click(TabButton(start.tab));
  switch (start.list) {
    case StartList::BossList:
      BossListUI::Instance().Open();
      break;
    case StartList::SlimeList:
      OpenByType(EUILogicType::ShilaimuListUI);
      break;
    case StartList::Trial:
      OpenByType(EUILogicType::ShiLianUI);
      break;
    case StartList::StageMap:
      OpenByType(EUILogicType::PlayUI);
      break;
  }

  // ShowGuild only switches a marker on, so both are switched off first.
  for (std::string_view guide : {kShopGuide, kPartyGuide}) {
    if (engine::GameObject* go = FindChild(guide)) go->SetActive(false);
  }
  ShowGuild();

  // A preference that was never stored reads as 0 and leads to the agreement. A stored 1 starts
  // the kit again at each build until a pass writes 100.
  const int stored = engine::PlayerPrefs::GetInt(kGatePref, 0);
  switch (GateFor(stored)) {
    case GateStep::AskAgreement:
      XieyiUI::Instance().Open();
      break;
    case GateStep::StartKitAndAttach:
      StartShiming();
      addCommont();
      break;
    case GateStep::AttachOnly:
      addCommont();
      break;
  }
}

void MainUI::Destroy() {
  // Mirrors the registrations in Awake; a handler added there needs its counterpart here.
  GameEventMgr::Instance().UnRegisterEvent(BattleConfig::GoldChange_event, HandlerEvent(this, &MainUI::UpdateMoney));
  GameEventMgr::Instance().UnRegisterEvent(ScreenEvents::PartyGuide, HandlerEvent(this, &MainUI::PartyGuide));
}

void MainUI::CloseUI() {
  UILogicBase::CloseUI();
  // The five tab pages and an unfinished tutorial go with the main screen (a battle launch, back
  // to the title): none stays over the battle field or the title menu; the next build of the
  // main screen opens its tab and, while the tutorial is unfinished, the tutorial again.
  for (EUILogicType type : kTabPages) {
    if (UILogicBase* logic = UILogicManager::GetUILogic(type); logic != nullptr && logic->IsBuilt()) logic->CloseUI();
  }
  if (TeachUI::Instance().IsBuilt()) TeachUI::Instance().CloseUI();
}

// Finds a tab's button by number. The button's parent is named with the bare tab number, which
// Click reads back.
engine::GameObject* MainUI::TabButton(int tab) const {
  return FindChild(std::string(kTabs) + std::to_string(tab) + "/Button");
}

void MainUI::Click(engine::GameObject* button) {
  if (button == nullptr || !IsBuilt()) return;
  engine::Transform* parent = button->GetTransform()->Parent();
  if (parent == nullptr) return;
  const std::string& name = parent->GetGameObject()->Name();
  int tab = 0;
  // The whole name has to be a number from 1 to 5: "3" is accepted, while "3a" stops before the
  // end, an empty name gives an error and "9" is out of range.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), tab);
  if (error != std::errc() || end != name.data() + name.size() || tab < 1 || tab > kTabCount) {
    engine::Log::Error("MainUI: the tab button's parent " + name + " names no tab");
    return;
  }
  // Pressing the tab that is already open changes nothing, and its page gets no second Show.
  if (tab == currenttab) return;
  initshow(tab);
  for (int n = 1; n <= kTabCount; ++n) {
    UILogicBase* logic = tabLogic[static_cast<size_t>(n - 1)];
    if (logic == nullptr) continue;
    if (n == tab) {
      logic->Show();
    } else {
      logic->Hide();
    }
  }
  // Visiting the tab answers its marker for this build only. Nothing is stored, so the next build
  // shows it again if GuideFor still asks for it.
  if (tab == kShopTab || tab == kPartyTab) {
    if (engine::GameObject* guide = FindChild(tab == kShopTab ? kShopGuide : kPartyGuide)) guide->SetActive(false);
  }
}

// Records the chosen tab and applies TabBarLayout to the widgets. All five tabs are rewritten,
// since choosing one shifts others and the previous choice has to shrink back. A missing tab or
// child is skipped and the rest are still drawn.
void MainUI::initshow(int t) {
  currenttab = t;
  const std::array<TabLook, kTabCount> bar = TabBarLayout(t);
  for (int n = 1; n <= kTabCount; ++n) {
    const TabLook& look = bar[static_cast<size_t>(n - 1)];
    engine::GameObject* tab = FindChild(std::string(kTabs) + std::to_string(n));
    if (tab == nullptr) continue;
    tab->GetTransform()->SetLocalPosition({look.x, 0, 0});
    if (auto* own = tab->GetComponent<engine::ui::Sprite>()) {
      own->width = look.width;
      own->spriteName = look.tabSprite;
    }
    engine::Transform* root = tab->GetTransform();
    if (engine::Transform* button = root->Find("Button")) {
      if (auto* sprite = button->GetGameObject()->GetComponent<engine::ui::Sprite>()) {
        sprite->width = look.width;
        sprite->height = look.buttonHeight;
        sprite->spriteName = look.buttonSprite;
      }
    }
    if (engine::Transform* label = root->Find("Label")) label->GetGameObject()->SetActive(look.labelShown);
    if (engine::Transform* icon = root->Find("Sprite")) icon->SetLocalPosition({0, look.iconY, 0});
  }
}

void MainUI::ShowGuild() {
  if (!IsBuilt()) return;
  const GameData& data = GameData::Instance();
  const int guide = GuideFor(data.HeroDataList.size(), data.GetTeamHeroNum());
  if (guide == 0) return;
  // The guide is 1 or 2 here, so whatever is not the shop is the party tab.
  if (engine::GameObject* go = FindChild(guide == kShopTab ? kShopGuide : kPartyGuide)) go->SetActive(true);
}

// Handles the gold-change event. The payload is ignored, as SetCounters reads all three amounts
// afresh; while the screen is not built there are no labels to fill.
void MainUI::UpdateMoney(const std::any&) {
  if (!IsBuilt()) return;
  SetCounters();
}

void MainUI::SetCounters() {
  const GameData& data = GameData::Instance();
  SetText(FindChild(kGoldLabel), Function::GetNumShowStr(data.GetGold()));
  SetText(FindChild(kDiamondLabel), Function::GetNumShowStr(data.GetDiamond()));
  SetText(FindChild(kBoneLabel), Function::GetNumShowStr(data.GetBone()));
}

void MainUI::StartShiming() {
  // Written before the kit runs, so if the game ends without a passing answer, the next build
  // starts the kit again rather than asking for the agreement.
  engine::PlayerPrefs::SetInt(kGatePref, kGateAgreed);
  engine::Log::Info("MainUI: starting the age-check kit");
  // Static because StartShiming can run several times in a process, at a later build or after code
  // 9002; the warning is logged once.
  static bool reported = false;
  if (config.clientId.empty() && !reported) {
    reported = true;
    engine::Log::Warning("MainUI: setting ageCheck.clientId missing; the age-check kit starts without a client id");
  }
  sdk::AgeCheckKit& kit = sdk::GetAgeCheckKit();
  // The callback is handed over before Start, so it is in place for any answer.
  kit.Init(config, callback);
  kit.Start(engine::Application::DeviceUniqueIdentifier());
  engine::Log::Info("MainUI: the age-check kit is started");
}

void MainUI::addCommont() { ServiceComponents::Attach(); }

// Acts on the kit's answer without touching this screen's widgets. Code 9002 shows a toast and
// starts the kit over; 1050 and 1030 open a message box whose action quits. In these cases the
// preference stays at 1, so the check is due again at the next build.
void MainUI::OnKitResult(int code, const std::string& message) {
  engine::Log::Info("code: " + std::to_string(code) + " error Message: " + message);
  switch (KitOutcomeFor(code)) {
    case KitOutcome::AskRealNameAgain:
      PopWordUI::Instance().Pop(kRealNameToast);
      MainUI::Instance().StartShiming();
      break;
    case KitOutcome::QuitTimeLimit:
      MessageBoxUI::Instance().OpenMassageTip(kTimeLimitMessage, [] { engine::Application::Quit(); });
      break;
    case KitOutcome::QuitBlocked:
      MessageBoxUI::Instance().OpenMassageTip(kBlockedMessage, [] { engine::Application::Quit(); });
      break;
    case KitOutcome::Pass:
      // Every code but the three above lets the player in, as the kit intends; each is logged so
      // that a code the kit adds later shows up.
      engine::Log::Info("MainUI: the age-check kit's code " + std::to_string(code) + " is taken as a pass");
      // From now on GateFor answers AttachOnly, and later builds neither ask for the agreement nor
      // start the kit.
      engine::PlayerPrefs::SetInt(kGatePref, kGatePassed);
      break;
  }
}

void MainUI::Onpause() {
  if (!IsBuilt()) return;
}

void MainUI::Show() { SetShown(true); }

void MainUI::Hide() { SetShown(false); }
