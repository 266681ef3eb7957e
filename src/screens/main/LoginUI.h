#pragma once

#include <any>
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "screens/main/TitleMenuRules.h"
#include "ui/UIScreen.h"

// The title menu (EUILogicType 0), reached through the settings screen's back-to-title: the save
// slots, the hero list, the card list, the achievements and the settings, the diamond count and
// a random hero picture. Its first set-up in a process loads the save (or starts a new state).
class LoginUI : public UIScreen<LoginUI, EUILogicType::LoginUI> {
 public:
  static constexpr std::string_view kGrid = "Grid";
  static constexpr std::string_view kNew = "Grid/new";
  static constexpr std::string_view kHero = "Grid/hero";
  static constexpr std::string_view kHeroTexture = "Grid/hero/Texture";
  static constexpr std::string_view kHeroLight = "Grid/hero/light";
  static constexpr std::string_view kCard = "Grid/card";
  static constexpr std::string_view kChengjiu = "Grid/chengjiu";
  static constexpr std::string_view kSettings = "TR/btn/Button";
  static constexpr std::string_view kDiamondButton = "TR/Panel/Button";
  static constexpr std::string_view kDiamondLabel = "TR/Panel/Button/Label";
  static constexpr std::string_view kMask = "mask";
  static constexpr std::array kWidgets = {kGrid, kNew,      kHero,          kHeroTexture,  kHeroLight, kCard,
                                          kChengjiu, kSettings, kDiamondButton, kDiamondLabel, kMask};

  static constexpr const char* kMusic = "bgm_login_soundpkg";
  static constexpr float kMusicVolume = 0.3f;

  bool bfirstopen = true;

  // ---- the screen ----

  // Opens the toast layer, then the title menu.
  void Open() override;
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
  // Event 1100: the diamond counter (left alone while the menu is not built).
  void updateDiamond(const std::any& object);

  void NewGame(engine::GameObject* go);
  void OpenHero(engine::GameObject* go);
  void OpenCard(engine::GameObject* go);
  void OpenChengjiu(engine::GameObject* go);
  void OpenSetting(engine::GameObject* go);
  // Kept for the menu's old start button; nothing calls it.
  void startGame() {}

 private:
  void LoadPlayerState();
  void ShowHero(UIBehaviourBase& ui);
};
