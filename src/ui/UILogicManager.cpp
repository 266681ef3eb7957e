#include "ui/UILogicManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "battle/screens/BattlePauseUI.h"
#include "battle/screens/BattleUI.h"
#include "battle/screens/FuhuoUI.h"
#include "battle/screens/PlayUI.h"
#include "battle/screens/SelectSkillUI.h"
#include "screens/heroes/CardAttUI.h"
#include "screens/heroes/CardInfoUI.h"
#include "screens/heroes/CardUI.h"
#include "screens/heroes/FenjieUI.h"
#include "screens/heroes/HeroCardInfoUI.h"
#include "screens/heroes/HeroInfoUI.h"
#include "screens/heroes/HeroListUI.h"
#include "screens/heroes/HeroTalentUI.h"
#include "screens/heroes/HeroTipUI.h"
#include "screens/heroes/HeroTrainUI.h"
#include "screens/heroes/HeroUpUI.h"
#include "screens/heroes/QiyueUI.h"
#include "screens/heroes/SelectCardUI.h"
#include "screens/heroes/SelectHeroUI.h"
#include "screens/heroes/ShiLianHeroInfoUI.h"
#include "screens/heroes/ShiLianUI.h"
#include "screens/heroes/ShilaimuListUI.h"
#include "screens/heroes/ShowCardUI.h"
#include "screens/heroes/TeamUI.h"
#include "screens/heroes/TujianUI.h"
#include "screens/main/ActivityUI.h"
#include "screens/main/BattleResultUI.h"
#include "screens/main/BossBoxOpenUI.h"
#include "screens/main/BossListUI.h"
#include "screens/main/BuyKeyUI.h"
#include "screens/main/BuyUI.h"
#include "screens/main/ChengJiuUI.h"
#include "services/screens/EmailUI.h"
#include "screens/main/GMUI.h"
#include "screens/main/GameSetUI.h"
#include "services/screens/GetAdBuffUI.h"
#include "screens/main/GetItemPopUI.h"
#include "screens/main/InfoTipUI.h"
#include "screens/main/LoadGameUI.h"
#include "screens/main/LoginUI.h"
#include "screens/main/MainUI.h"
#include "screens/main/MonsterTipUI.h"
#include "screens/main/OpenBoxUI.h"
#include "screens/main/OpenGiftUI.h"
#include "screens/main/PackageUI.h"
#include "screens/main/ShopUI.h"
#include "screens/main/TeachUI.h"
#include "screens/main/XieyiUI.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/LanguageUI.h"
#include "ui/LoadingUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/PopWordUI.h"
#include "ui/WaitLoadingUI.h"

std::string UILogicManager::GetUIName(int type) {
  switch (static_cast<EUILogicType>(type)) {
    case EUILogicType::LoginUI: return "LoginUI";
    case EUILogicType::LoadingUI: return "LoadingUI";
    case EUILogicType::MainUI: return "MainUI";
    case EUILogicType::MessageBoxUI: return "MessageBoxUI";
    case EUILogicType::GMUI: return "GMUI";
    case EUILogicType::PopWordUI: return "PopWordUI";
    case EUILogicType::MapUI: return "MapUI";
    case EUILogicType::HeroBodyRenderUI: return "HeroBodyRenderUI";
    case EUILogicType::ChoiceTaskUI: return "ChoiceTaskUI";
    case EUILogicType::ChangeDayEffectUI: return "ChangeDayEffectUI";
    case EUILogicType::EventUI: return "EventUI";
    case EUILogicType::BuildHouseUI: return "BuildHouseUI";
    case EUILogicType::MenuUI: return "MenuUI";
    case EUILogicType::BattleUI: return "BattleUI";
    case EUILogicType::WaitLoadingUI: return "WaitLoadingUI";
    case EUILogicType::GameSetUI: return "GameSetUI";
    case EUILogicType::TeamUI: return "TeamUI";
    case EUILogicType::HeroListUI: return "HeroListUI";
    case EUILogicType::HeroInfoUI: return "HeroInfoUI";
    case EUILogicType::CardUI: return "CardUI";
    case EUILogicType::BossBoxOpenUI: return "BossBoxOpenUI";
    case EUILogicType::HeroTipUI: return "HeroTipUI";
    case EUILogicType::ShopUI: return "ShopUI";
    case EUILogicType::GetAdBuffUI: return "GetAdBuffUI";
    case EUILogicType::MonsterTipUI: return "MonsterTipUI";
    case EUILogicType::LoadGameUI: return "LoadGameUI";
    case EUILogicType::ChengJiuUI: return "ChengJiuUI";
    case EUILogicType::CardAttUI: return "CardAttUI";
    case EUILogicType::EmailUI: return "EmailUI";
    case EUILogicType::ShowCardUI: return "ShowCardUI";
    case EUILogicType::HeroUpUI: return "HeroUpUI";
    case EUILogicType::LanguageUI: return "LanguageUI";
    case EUILogicType::TeachUI: return "TeachUI";
    case EUILogicType::HeroTalentUI: return "HeroTalentUI";
    case EUILogicType::BossListUI: return "BossListUI";
    case EUILogicType::PlayUI: return "PlayUI";
    case EUILogicType::PackageUI: return "PackageUI";
    case EUILogicType::SelectHeroUI: return "SelectHeroUI";
    case EUILogicType::CardInfoUI: return "CardInfoUI";
    case EUILogicType::SelectCardUI: return "SelectCardUI";
    case EUILogicType::BuyUI: return "BuyUI";
    case EUILogicType::SelectSkillUI: return "SelectSkillUI";
    case EUILogicType::QiyueUI: return "QiyueUI";
    case EUILogicType::GetItemPopUI: return "GetItemPopUI";
    case EUILogicType::BattlePauseUI: return "BattlePauseUI";
    case EUILogicType::OpenBoxUI: return "OpenBoxUI";
    case EUILogicType::BuyKeyUI: return "BuyKeyUI";
    case EUILogicType::BattleResultUI: return "BattleResultUI";
    case EUILogicType::OpenGiftUI: return "OpenGiftUI";
    case EUILogicType::FuhuoUI: return "FuhuoUI";
    case EUILogicType::ActivityUI: return "ActivityUI";
    case EUILogicType::TujianUI: return "TujianUI";
    case EUILogicType::HeroCardInfoUI: return "HeroCardInfoUI";
    case EUILogicType::InfoTipUI: return "InfoTipUI";
    case EUILogicType::HeroTrainUI: return "HeroTrainUI";
    case EUILogicType::ShilaimuListUI: return "ShilaimuListUI";
    case EUILogicType::ShiLianUI: return "ShiLianUI";
    case EUILogicType::ShiLianHeroInfoUI: return "ShiLianHeroInfoUI";
    case EUILogicType::FenjieUI: return "FenjieUI";
    case EUILogicType::XieyiUI: return "XieyiUI";
    case EUILogicType::Max: return "Max";
  }
  return std::to_string(type);
}

void UILogicManager::Add(EUILogicType type, UILogicBase& logic) {
  m_uiLogic.emplace(GetUIName(static_cast<int>(type)), &logic);
}

void UILogicManager::Fill() {
  Add(EUILogicType::LoginUI, LoginUI::Instance());
  Add(EUILogicType::LoadingUI, LoadingUI::Instance());
  Add(EUILogicType::MainUI, MainUI::Instance());
  Add(EUILogicType::GMUI, GMUI::Instance());
  Add(EUILogicType::MessageBoxUI, MessageBoxUI::Instance());
  Add(EUILogicType::PopWordUI, PopWordUI::Instance());
  Add(EUILogicType::ChangeDayEffectUI, ChangeDayEffectUI::Instance());
  Add(EUILogicType::WaitLoadingUI, WaitLoadingUI::Instance());
  Add(EUILogicType::GameSetUI, GameSetUI::Instance());
  Add(EUILogicType::BattleUI, BattleUI::Instance());
  Add(EUILogicType::TeamUI, TeamUI::Instance());
  Add(EUILogicType::HeroListUI, HeroListUI::Instance());
  Add(EUILogicType::HeroInfoUI, HeroInfoUI::Instance());
  Add(EUILogicType::CardUI, CardUI::Instance());
  Add(EUILogicType::BossBoxOpenUI, BossBoxOpenUI::Instance());
  Add(EUILogicType::HeroTipUI, HeroTipUI::Instance());
  Add(EUILogicType::ShopUI, ShopUI::Instance());
  Add(EUILogicType::GetAdBuffUI, GetAdBuffUI::Instance());
  Add(EUILogicType::MonsterTipUI, MonsterTipUI::Instance());
  Add(EUILogicType::LoadGameUI, LoadGameUI::Instance());
  Add(EUILogicType::ChengJiuUI, ChengJiuUI::Instance());
  Add(EUILogicType::CardAttUI, CardAttUI::Instance());
  Add(EUILogicType::EmailUI, EmailUI::Instance());
  Add(EUILogicType::ShowCardUI, ShowCardUI::Instance());
  Add(EUILogicType::HeroUpUI, HeroUpUI::Instance());
  Add(EUILogicType::LanguageUI, LanguageUI::Instance());
  Add(EUILogicType::TeachUI, TeachUI::Instance());
  Add(EUILogicType::HeroTalentUI, HeroTalentUI::Instance());
  Add(EUILogicType::BossListUI, BossListUI::Instance());
  Add(EUILogicType::PlayUI, PlayUI::Instance());
  Add(EUILogicType::PackageUI, PackageUI::Instance());
  Add(EUILogicType::SelectHeroUI, SelectHeroUI::Instance());
  Add(EUILogicType::CardInfoUI, CardInfoUI::Instance());
  Add(EUILogicType::SelectCardUI, SelectCardUI::Instance());
  Add(EUILogicType::BuyUI, BuyUI::Instance());
  Add(EUILogicType::SelectSkillUI, SelectSkillUI::Instance());
  Add(EUILogicType::QiyueUI, QiyueUI::Instance());
  Add(EUILogicType::GetItemPopUI, GetItemPopUI::Instance());
  Add(EUILogicType::BattlePauseUI, BattlePauseUI::Instance());
  Add(EUILogicType::OpenBoxUI, OpenBoxUI::Instance());
  Add(EUILogicType::BuyKeyUI, BuyKeyUI::Instance());
  Add(EUILogicType::BattleResultUI, BattleResultUI::Instance());
  Add(EUILogicType::OpenGiftUI, OpenGiftUI::Instance());
  Add(EUILogicType::FuhuoUI, FuhuoUI::Instance());
  Add(EUILogicType::ActivityUI, ActivityUI::Instance());
  Add(EUILogicType::TujianUI, TujianUI::Instance());
  Add(EUILogicType::HeroCardInfoUI, HeroCardInfoUI::Instance());
  Add(EUILogicType::InfoTipUI, InfoTipUI::Instance());
  Add(EUILogicType::HeroTrainUI, HeroTrainUI::Instance());
  Add(EUILogicType::ShilaimuListUI, ShilaimuListUI::Instance());
  Add(EUILogicType::ShiLianUI, ShiLianUI::Instance());
  Add(EUILogicType::ShiLianHeroInfoUI, ShiLianHeroInfoUI::Instance());
  Add(EUILogicType::FenjieUI, FenjieUI::Instance());
  Add(EUILogicType::XieyiUI, XieyiUI::Instance());
}

size_t UILogicManager::Count() { return m_uiLogic.size(); }

UILogicBase* UILogicManager::ReplaceForTesting(EUILogicType type, UILogicBase* logic) {
  if (m_uiLogic.empty()) Fill();
  UILogicBase*& slot = m_uiLogic[GetUIName(static_cast<int>(type))];
  return std::exchange(slot, logic);
}

UILogicBase* UILogicManager::GetUILogic(const std::string& name) {
  if (m_uiLogic.empty()) Fill();
  if (name.empty()) {
    engine::Log::Error("UILogicManager GetUILogic name =null");
    return nullptr;
  }
  auto found = m_uiLogic.find(name);
  if (found == m_uiLogic.end()) {
    engine::Log::Error("UILogicManager GetUILogic notfind" + name);
    return nullptr;
  }
  return found->second;
}

UILogicBase* UILogicManager::GetUILogic(EUILogicType type) {
  return GetUILogic(GetUIName(static_cast<int>(type)));
}
