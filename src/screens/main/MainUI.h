#pragma once

#include <any>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "sdk/AgeCheckKit.h"
#include "screens/main/MainScreenRules.h"
#include "ui/UIScreen.h"

// The main screen (EUILogicType 2): the hub after start-up and after every battle. A bar of five
// tabs along the bottom switches between five tab pages (each a screen of its own: 1 shop BuyUI,
// 2 party TeamUI, 3 stage map PlayUI, 4 bag PackageUI, 5 activities ActivityUI), three currency
// counters along the top follow event 1100, guide markers point a new player at the first two
// tabs. Its set-up also holds the start-up gate on the preference "tapshiming": the agreement
// (XieyiUI) is asked for once, then the age-check kit runs, and only after the agreement are the
// analytics and ad components attached to "AppMain".
//
// A closed main screen is destroyed; every opening runs the whole set-up again. Its rules are
// MainScreenRules.
class MainUI : public UIScreen<MainUI, EUILogicType::MainUI> {
 public:
  // Widget paths below the screen root.
  static constexpr std::string_view kGoldButton = "TR/Panel/Button1";
  static constexpr std::string_view kDiamondButton = "TR/Panel/Button";
  static constexpr std::string_view kBoneButton = "TR/Panel/Button2";
  static constexpr std::string_view kGoldLabel = "TR/Panel/Button1/Label";
  static constexpr std::string_view kDiamondLabel = "TR/Panel/Button/Label";
  static constexpr std::string_view kBoneLabel = "TR/Panel/Button2/Label";
  static constexpr std::string_view kTabs = "B/Grid/";  // + the tab number 1 to 5
  static constexpr std::string_view kShopGuide = "B/Grid/1/guild";
  static constexpr std::string_view kPartyGuide = "B/Grid/2/guild";
  static constexpr std::array kWidgets = {
      kGoldButton,        kDiamondButton,       kBoneButton,          kGoldLabel,           kDiamondLabel,
      kBoneLabel,         kShopGuide,           kPartyGuide,          std::string_view("B/Grid/1"),
      std::string_view("B/Grid/1/Button"),      std::string_view("B/Grid/1/Label"),
      std::string_view("B/Grid/1/Sprite"),      std::string_view("B/Grid/2"),
      std::string_view("B/Grid/2/Button"),      std::string_view("B/Grid/2/Label"),
      std::string_view("B/Grid/2/Sprite"),      std::string_view("B/Grid/3"),
      std::string_view("B/Grid/3/Button"),      std::string_view("B/Grid/3/Label"),
      std::string_view("B/Grid/3/Sprite"),      std::string_view("B/Grid/4"),
      std::string_view("B/Grid/4/Button"),      std::string_view("B/Grid/4/Label"),
      std::string_view("B/Grid/4/Sprite"),      std::string_view("B/Grid/5"),
      std::string_view("B/Grid/5/Button"),      std::string_view("B/Grid/5/Label"),
      std::string_view("B/Grid/5/Sprite")};

  // The stored gate: 0 no agreement yet, 1 the kit started without a passing result, 100 passed
  // (any value but 0 and 1 counts as 100).
  static inline const std::string kGatePref = "tapshiming";
  static inline const std::string kRealNameToast = "请先实名认证";
  static inline const std::string kTimeLimitMessage = "时长限制,将退出游戏";
  static inline const std::string kBlockedMessage = "用户当前无法进行游戏,将退出游戏";
  static inline const std::string kMusic = "main_soundpkg";
  static inline const std::string kUnitModel = "unitbase_modelpkg";
  static constexpr int kTeachDone = 200;

  // ---- the screen ----

  MainUI();

  // The set-up, in this order: base, preloads, time scale, tab pages, event 1100, counters, tab
  // buttons, tutorial, music, the start tab, the guide markers, the gate.
  void Awake(UIBehaviourBase* ui) override;
  // Unsubscribes UpdateMoney; does not run the base version (the weak bindings read as "not
  // built" all the same).
  void Destroy() override;
  // Closes the main screen, then its five tab pages and an unfinished tutorial.
  void CloseUI() override;
  // The tab buttons: the tab is the number in the name of the button's parent.
  void Click(engine::GameObject* button);
  // Lays the bar out for tab t and makes it the current tab.
  void initshow(int t);
  // Shows the guide marker the player needs now; never hides one. Nothing while not built.
  void ShowGuild();
  // ScreenEvents::PartyGuide: ShowGuild.
  void PartyGuide(const std::any&) { ShowGuild(); }
  // Event 1100: rewrites the three counters; nothing while not built.
  void UpdateMoney(const std::any& data);
  // Stores 1 in the gate and starts the kit for this device.
  void StartShiming();
  // Attaches the analytics and ad components to "AppMain", once per process.
  void addCommont();
  // The kit's result (on the main thread).
  void OnKitResult(int code, const std::string& message);
  // The application lost focus: no effect (it only tests whether the screen is built).
  void Onpause();
  // Activate or deactivate the screen object when it exists; no flow calls them.
  void Show() override;
  void Hide() override;

  int currenttab = 0;
  std::array<UILogicBase*, MainScreenRules::kTabCount> tabLogic{};
  sdk::AgeCheckKit::Config config;
  sdk::AgeCheckKit::ResultHandler callback;

 private:
  engine::GameObject* TabButton(int tab) const;
  void SetCounters();
};
