#pragma once

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The hero list (EUILogicType 17), opened from the title menu: it builds no items of its own and
// shows the items its template holds (named by hero id); an item shows the hero as owned or not
// and opens the hero detail screen. Its widgets are looked up quietly: a template without them
// is a plain screen.
class HeroListUI : public UIScreen<HeroListUI, EUILogicType::HeroListUI> {
 public:
  static constexpr std::string_view kList = "info";
  static constexpr std::string_view kPanel = "B/info";
  static constexpr std::string_view kClose = "B/info/Sprite2/Button";
  static constexpr std::string_view kGrid = "info/ScrollView/Grid";
  static constexpr std::array kWidgets = {kList, kPanel, kClose, kGrid};

  static constexpr float kCloseSeconds = 0.2f;

  void Awake(UIBehaviourBase* ui) override;
  // Builds nothing: the list is the template's.
  void InitHeroList() {}
  // Shows one item: owned (unlocked, picture in colour) or not (locked, a silhouette).
  void initItem(engine::GameObject* go, bool bhave, int heroid);
  // The item of `heroid` shown as owned; nothing while the list is not built or has no such item.
  void UnLockHero(int heroid);
  void itemClick(engine::GameObject* go);
  // Fades the screen out and closes it 0.2 s later.
  void Close(engine::GameObject* obj);

 private:
  engine::GameObject* Quiet(std::string_view path) const;
  void openEffect();
};
