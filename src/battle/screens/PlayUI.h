#pragma once

#include <any>
#include <array>
#include <string>
#include <string_view>

#include "data/save/GameData.h"
#include "engine/core/GameObject.h"
#include "battle/screens/StageMapRules.h"
#include "ui/UIScreen.h"

struct SceneConfig;

// The stage map (EUILogicType 35), the adventure tab of the main screen: a strip of the twelve
// adventure maps paged by two arrows, each map's title and progress, the play button for the
// unlocked ones, the free-gift button with its countdown, and shortcuts to the settings and the
// collection book. Play starts an adventure battle on the map shown (BattleLaunch). The main
// screen shows and hides the page through Show and Hide; each build starts on the highest
// unlocked map. Its rules are StageMapRules.
class PlayUI : public UIScreen<PlayUI, EUILogicType::PlayUI> {
 public:
  // Widget paths below the screen root.
  static constexpr std::string_view kMapTemplate = "map/m/map";
  static constexpr std::string_view kStrip = "map/m/Grid";
  static constexpr std::string_view kLeft = "map/left";
  static constexpr std::string_view kRight = "map/right";
  static constexpr std::string_view kTitle = "map/title";
  static constexpr std::string_view kProgress = "map/title/Label";
  static constexpr std::string_view kPlay = "play/Button";
  static constexpr std::string_view kSettings = "AnchorTR/Button";
  static constexpr std::string_view kBook = "AnchorTR/Button1";
  static constexpr std::string_view kGift = "AnchorTR/Button2";
  static constexpr std::string_view kGiftGlow = "AnchorTR/Button2/light";
  static constexpr std::string_view kGiftCountdown = "AnchorTR/Button2/Label";
  static constexpr std::string_view kGiftPicture = "AnchorTR/Button2/Sprite";
  static constexpr std::array kWidgets = {kMapTemplate, kStrip,    kLeft,     kRight, kTitle,    kProgress,      kPlay,
                                          kSettings,    kBook,     kGift,     kGiftGlow, kGiftCountdown, kGiftPicture};

  // ---- the screen ----

  // The map shown, 1 to 12.
  int currentStage = 1;

  // Also subscribes to the screens' GiftTaken event; Destroy unsubscribes.
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
  // The main screen's tab: opens the page when it is not built, else shows it.
  void Show() override;
  void Hide() override;

  void InitMap();
  void showMap(bool bforce);
  void UpdateGift();
  // ScreenEvents::GiftTaken: UpdateGift.
  void GiftTaken(const std::any&) { UpdateGift(); }
  void OpenGift(engine::GameObject* go);
  void GotoBattle(engine::GameObject* go);
};
