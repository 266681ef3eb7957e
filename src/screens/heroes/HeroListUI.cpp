/*
 * Runs the hero list screen, where an item's object name is the link between widget and hero.
 * initItem writes the id as the name, itemClick parses it back to open the detail screen, and
 * UnLockHero searches the grid for it. Awake starts the opening slides and wires the close button.
 */
#include "screens/heroes/HeroListUI.h"

#include <charconv>
#include <string>

#include "data/config/DataManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "screens/heroes/HeroInfoUI.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "ui/UIBehaviourBase.h"

using namespace HeroScreenWidgets;

namespace {

constexpr float kSlideSeconds = 0.3f;

// True only when the whole name is a number: "12" gives 12, while "12a" and an empty name fail.
// `id` counts only on true, since "12a" still writes 12 to it.
bool HeroIdOf(const engine::GameObject* go, int& id) {
  if (go == nullptr) return false;
  const std::string& name = go->Name();
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  return error == std::errc() && end == name.data() + name.size();
}

}  // namespace

QUESSEL_SCREEN(HeroListUI);

engine::GameObject* HeroListUI::Quiet(std::string_view path) const { return Child(gameObject.Get(), std::string(path)); }

void HeroListUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  openEffect();
  ui->AddClick(Quiet(kClose), [this](engine::GameObject* go) { Close(go); });
  InitHeroList();
}

void HeroListUI::openEffect() {
  Slide(Quiet(kList), {0, -500, 0}, 0, kSlideSeconds);
  // Starts 0.15 s after the list and so ends at 0.45 s, the list at 0.3 s.
  Slide(Quiet(kPanel), {0, -200, 0}, 0.15f, kSlideSeconds);
}

void HeroListUI::initItem(engine::GameObject* go, bool bhave, int heroid) {
  if (go == nullptr) return;
  go->GetTransform()->SetLocalScale(engine::Vector3::One());
  go->SetName(std::to_string(heroid));
  if (UIBehaviourBase* ui = uibase.Get()) ui->AddClick(go, [this](engine::GameObject* item) { itemClick(item); });
  auto config = DataManager::Instance().GetHeroData(heroid);
  engine::GameObject* picture = Child(go, "model/Texture");
  if (UIBehaviourBase* ui = uibase.Get(); ui != nullptr && picture != nullptr) {
    // A hero without a config record gets an empty picture name here and an empty label below, not
    // an error.
    ui->SetUITexture(picture->GetComponent<engine::ui::Texture>(), config ? config->Icon : "");
  }
  SetActive(Child(go, "level"), false);
  SetActive(Child(go, "lock"), !bhave);
  if (bhave) {
    if (engine::GameObject* model = Child(go, "model")) model->GetTransform()->SetLocalPosition({-8, -108, 0});
    SetColor(picture, kWhite);
  } else {
    SetColor(go, {200.0f / 255, 200.0f / 255, 200.0f / 255, 1});
    SetColor(picture, kBlack);
  }
  SetText(Child(go, "name"), config ? config->Name : "");
}

void HeroListUI::UnLockHero(int heroid) {
  if (!IsBuilt()) return;
  engine::GameObject* grid = Quiet(kGrid);
  engine::GameObject* item = grid != nullptr ? grid->FindChild(std::to_string(heroid)) : nullptr;
  // The item goes through the full setup again with the owned flag set, which hides the lock and
  // turns the picture white.
  if (item != nullptr) initItem(item, true, heroid);
}

void HeroListUI::itemClick(engine::GameObject* go) {
  int id = 0;
  if (HeroIdOf(go, id)) HeroInfoUI::Instance().Open(id);
}

void HeroListUI::Close(engine::GameObject*) {
  UIBehaviourBase* ui = uibase.Get();
  if (ui == nullptr) return;
  Fade(gameObject.Get(), 1, 0, kCloseSeconds);
  // The delay equals the fade's length, so the screen is closed when the fade has run and not
  // before it can be seen.
  ui->BehaviourInvoke([this] { CloseUI(); }, kCloseSeconds);
}
