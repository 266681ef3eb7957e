#pragma once

#include <any>
#include <array>
#include <string>
#include <string_view>

#include "data/save/GameData.h"
#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

struct SceneConfig;

// The stage map (EUILogicType 35), the adventure tab of the main screen: a strip of the twelve
// adventure maps paged by two arrows, each map's title and progress, the play button for the
// unlocked ones, the free-gift button with its countdown, and shortcuts to the settings and the
// collection book. Play starts an adventure battle on the map shown (BattleLaunch). The main
// screen shows and hides the page through Show and Hide; each build starts on the highest
// unlocked map. The rules are the widget-free statics below.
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

  // ---- rules (no widgets) ----

  static constexpr int kMaps = GameData::MaxNormalStageNum;
  static constexpr float kSpacing = 200;
  // The gift is ready to open with this many seconds or fewer left.
  static constexpr int kGiftReadySeconds = 10;

  // The highest unlocked map as the player data must hold it: a value below 1 names no map
  // record and becomes 1.
  static int RepairStageID(int stageID);
  // The map a build shows first: the (repaired) highest unlocked map, at most the last map.
  static int FirstShownMap(int stageID);
  // The picture of map i: "map_1" to "map_6"; maps 7 to 12 reuse the first six.
  static std::string MapSprite(int map);
  // The strip's x for showing map `shown`, and map i's x in the strip.
  static float StripX(int shown) { return kSpacing - kSpacing * static_cast<float>(shown); }
  static float MapX(int map) { return kSpacing * static_cast<float>(map) - kSpacing; }
  // The arrows: the map after paging by `step` (+1 right, -1 left); the ends stay.
  static int Page(int shown, int step);

  // What the page shows for map `shown`.
  struct MapView {
    bool playShown = false;
    bool rightShown = true;
    std::string title;     // "n." + the map's name
    std::string progress;  // the progress text
  };
  // `config` is the map's record (nullptr: the title is "n." and the progress empty).
  static MapView ViewFor(int shown, int stageID, int progressNum, const SceneConfig* config);

  // Play needs at least two party heroes.
  static bool PartyReady(const std::array<int, 6>& team);
  static bool GiftReady(int secondsLeft) { return secondsLeft <= kGiftReadySeconds; }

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
