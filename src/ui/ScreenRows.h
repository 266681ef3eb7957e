#pragma once

// The screen table: one row per member of EUILogicType, read by the enumeration, the registry
// (names and fill order), the screen manager (layers) and the asset lint (templates and widget
// paths). A new screen is one row here plus its own class (see UIScreen.h).
//
//   SCREEN(Name, value, layer, template)  a screen served by the logic class Name:
//       layer     Screen (".../UIParent") or Tip (".../UITips", above every screen);
//       template  Shipped: "BuildResData/ResUI/UIPKG/<Name>_uipkg" is in assets/, so the lint
//                 requires it and every widget path in Name::kWidgets; Later: not made yet.
//   NO_SCREEN(Name, value)                a member without logic or screen.
//
// The screens stand in the registry's fill order: its first lookup makes every logic in this
// order. The values are the game's fixed numbering; 51 is reserved and names nothing.
#define QUESSEL_SCREEN_ROWS(SCREEN, NO_SCREEN) \
  SCREEN(LoginUI, 0, Screen, Shipped)           \
  SCREEN(LoadingUI, 1, Screen, Shipped)         \
  SCREEN(MainUI, 2, Screen, Shipped)            \
  SCREEN(GMUI, 4, Tip, Shipped)                 \
  SCREEN(MessageBoxUI, 3, Screen, Shipped)      \
  SCREEN(PopWordUI, 5, Tip, Shipped)            \
  SCREEN(ChangeDayEffectUI, 9, Tip, Shipped)    \
  SCREEN(WaitLoadingUI, 14, Screen, Shipped)    \
  SCREEN(GameSetUI, 15, Screen, Shipped)        \
  SCREEN(BattleUI, 13, Screen, Shipped)         \
  SCREEN(TeamUI, 16, Screen, Shipped)           \
  SCREEN(HeroListUI, 17, Screen, Shipped)       \
  SCREEN(HeroInfoUI, 18, Screen, Shipped)       \
  SCREEN(CardUI, 19, Screen, Shipped)           \
  SCREEN(BossBoxOpenUI, 20, Screen, Shipped)    \
  SCREEN(HeroTipUI, 21, Screen, Shipped)        \
  SCREEN(ShopUI, 22, Screen, Shipped)           \
  SCREEN(GetAdBuffUI, 23, Screen, Shipped)      \
  SCREEN(MonsterTipUI, 24, Screen, Shipped)     \
  SCREEN(LoadGameUI, 25, Screen, Shipped)       \
  SCREEN(ChengJiuUI, 26, Screen, Shipped)       \
  SCREEN(CardAttUI, 27, Screen, Shipped)        \
  SCREEN(EmailUI, 28, Screen, Shipped)          \
  SCREEN(ShowCardUI, 29, Screen, Shipped)       \
  SCREEN(HeroUpUI, 30, Screen, Shipped)         \
  SCREEN(LanguageUI, 31, Screen, Shipped)       \
  SCREEN(TeachUI, 32, Screen, Shipped)          \
  SCREEN(HeroTalentUI, 33, Screen, Shipped)     \
  SCREEN(BossListUI, 34, Screen, Shipped)       \
  SCREEN(PlayUI, 35, Screen, Shipped)           \
  SCREEN(PackageUI, 36, Screen, Shipped)        \
  SCREEN(SelectHeroUI, 37, Screen, Shipped)     \
  SCREEN(CardInfoUI, 38, Screen, Shipped)       \
  SCREEN(SelectCardUI, 39, Screen, Shipped)     \
  SCREEN(BuyUI, 40, Screen, Shipped)            \
  SCREEN(SelectSkillUI, 41, Screen, Shipped)    \
  SCREEN(QiyueUI, 42, Screen, Shipped)          \
  SCREEN(GetItemPopUI, 43, Screen, Shipped)     \
  SCREEN(BattlePauseUI, 44, Screen, Shipped)    \
  SCREEN(OpenBoxUI, 45, Screen, Shipped)        \
  SCREEN(BuyKeyUI, 46, Screen, Shipped)         \
  SCREEN(BattleResultUI, 47, Screen, Shipped)   \
  SCREEN(OpenGiftUI, 48, Screen, Shipped)       \
  SCREEN(FuhuoUI, 49, Screen, Shipped)          \
  SCREEN(ActivityUI, 50, Screen, Shipped)       \
  SCREEN(TujianUI, 52, Screen, Shipped)         \
  SCREEN(HeroCardInfoUI, 53, Screen, Shipped)   \
  SCREEN(InfoTipUI, 54, Screen, Shipped)        \
  SCREEN(HeroTrainUI, 55, Screen, Shipped)      \
  SCREEN(ShilaimuListUI, 56, Screen, Shipped)   \
  SCREEN(ShiLianUI, 57, Screen, Shipped)        \
  SCREEN(ShiLianHeroInfoUI, 58, Screen, Shipped) \
  SCREEN(FenjieUI, 59, Screen, Shipped)         \
  SCREEN(XieyiUI, 60, Screen, Shipped)          \
  SCREEN(AdVideoUI, 61, Tip, Shipped)           \
  NO_SCREEN(MapUI, 6)                           \
  NO_SCREEN(HeroBodyRenderUI, 7)                \
  NO_SCREEN(ChoiceTaskUI, 8)                    \
  NO_SCREEN(EventUI, 10)                        \
  NO_SCREEN(BuildHouseUI, 11)                   \
  NO_SCREEN(MenuUI, 12)                         \
  NO_SCREEN(Max, 62)
