#include "battle/screens/BattleUnitViews.h"

#include <algorithm>

#include "battle/BHero.h"
#include "battle/BUnitbase.h"
#include "battle/Battlelogic.h"
#include "battle/Enemy.h"
#include "battle/SceneUnitView.h"
#include "core/GlobalVariable.h"
#include "core/resources/ResourceManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UIDrawOrder.h"

namespace {

constexpr const char* kBarAsset = "unitbase_modelpkg";

const engine::ObjectTemplate* Template(const std::string& name) {
  return dynamic_cast<const engine::ObjectTemplate*>(ResourceManager::Instance().GetResource(name).get());
}

}  // namespace

std::string BattleUnitViews::ModelName(const BUnitbase& unit) {
  if (unit.bjiubing) return "m_jiubing_modelpkg";
  if (const auto* monster = dynamic_cast<const Enemy*>(&unit)) {
    // Normal monsters share one sprite model; elites and bosses have their own.
    if (monster->type <= 1) return "m_1_modelpkg";
    return monster->monsterConfig ? monster->monsterConfig->Model : std::string();
  }
  return unit.heroConfig ? unit.heroConfig->Model : std::string();
}

void BattleUnitViews::Attach(UIBehaviourBase* ui, engine::Transform* field, engine::Transform* enemyRow) {
  ui_ = ui;
  field_ = field;
  enemyRow_ = enemyRow != nullptr ? enemyRow : field;
  asked_.clear();
  if (ui_ == nullptr) return;
  // The bar and the floating-text templates first: the views clone them.
  ui_->LoadAsset(kBarAsset, [](const std::string&) {});
  ui_->LoadAsset(GlobalVariable::HeadTextName, [](const std::string&) {});
}

void BattleUnitViews::Update() {
  if (ui_ == nullptr || field_ == nullptr) return;
  std::erase_if(asked_, [](const std::weak_ptr<BUnitbase>& w) { return w.expired(); });
  const Battlelogic& logic = Battlelogic::Instance();
  for (const auto* list : {&logic.HeroList, &logic.EnemyList, &logic.jiubingList}) {
    for (const auto& unit : *list) {
      if (!unit || unit->brelease) continue;
      const bool asked = std::any_of(asked_.begin(), asked_.end(), [&](const std::weak_ptr<BUnitbase>& w) {
        return w.lock() == unit;
      });
      if (!asked) Request(unit);
    }
  }
}

void BattleUnitViews::Request(const std::shared_ptr<BUnitbase>& unit) {
  asked_.push_back(unit);
  const std::string model = ModelName(*unit);
  if (model.empty()) return;
  std::weak_ptr<BUnitbase> weak = unit;
  engine::Ref<engine::Transform> field = unit->unitType == EUnitType::Hero ? field_ : enemyRow_;
  UIBehaviourBase* ui = ui_;
  // The completion runs only while the screen's component exists, so `ui` is alive there.
  ui_->LoadAsset(model, [weak, field, ui](const std::string& name) {
    auto u = weak.lock();
    const engine::ObjectTemplate* prefab = Template(name);
    if (!u || u->brelease || !field || prefab == nullptr) return;
    const char* kind = u->bjiubing ? "jiubing_" : u->unitType == EUnitType::Hero ? "hero_" : "enemy_";
    engine::GameObject* container = engine::GameObject::Create(kind + std::to_string(u->PosIndex), field.Get());
    container->GetTransform()->SetLocalPosition(u->Position());
    if (engine::GameObject* body = engine::Instantiate(*prefab, container->GetTransform())) {
      body->SetName("m");
      // A model that brings its own panel draws above the field's background.
      if (auto* panel = body->GetComponent<engine::ui::Panel>()) panel->depth = UIDrawOrder::ModelDepth(container);
      // A hero's picture is its two weapons, dressed from its record.
      if (auto* hero = dynamic_cast<BHero*>(u.get()); hero != nullptr && hero->heroData) hero->heroData->InitHeroShow(body);
    }
    engine::GameObject* bar = nullptr;
    if (const engine::ObjectTemplate* barPrefab = Template(kBarAsset)) {
      bar = engine::Instantiate(*barPrefab, container->GetTransform());
      if (bar != nullptr) {
        bar->GetTransform()->SetLocalPosition({0, 0, 0});
        // The bar's marker sprite is not used on the field; monsters have no mana bar.
        for (const char* part : {"bar/hp/Sprite", "bar/mp"}) {
          if (engine::Transform* t = bar->GetTransform()->Find(part)) {
            t->GetGameObject()->SetActive(part[4] == 'm' ? u->unitType == EUnitType::Hero : false);
          }
        }
      }
    }
    const bool hero = u->unitType == EUnitType::Hero;
    u->SetView(std::make_unique<SceneUnitView>(container, bar, hero, u->bBoss));
    u->View().ShowHp(u->GetHPSliderValue(), u->HP());
    if (u->View().HasMpBar()) u->View().ShowMp(u->GetMPSliderValue(), u->MP());
    if (hero) return;
    // A tap on a monster focuses the heroes' single-target attacks on it.
    auto* collider = container->AddComponent<engine::ui::BoxCollider>();
    collider->size = {100, 110, 0};
    collider->center = {0, 40, 0};
    ui->AddClick(container, [weak](engine::GameObject*) {
      if (auto tapped = weak.lock()) Battlelogic::Instance().SetJIHuoEnemy(tapped);
    });
  });
}

void BattleUnitViews::ShowPanelModels(engine::Transform* panelGrid) {
  if (ui_ == nullptr || panelGrid == nullptr) return;
  const GameData& data = GameData::Instance();
  for (int slot = 0; slot < 6; ++slot) {
    const int id = data.TeamIdList[static_cast<size_t>(slot)];
    auto config = id > 0 ? DataManager::Instance().GetHeroData(id) : nullptr;
    engine::Transform* holder = panelGrid->Find(std::to_string(slot) + "/hero/model");
    if (!config || config->Model.empty() || holder == nullptr) continue;
    engine::Ref<engine::Transform> place = holder;
    ui_->LoadAsset(config->Model, [place, id](const std::string& name) {
      const engine::ObjectTemplate* prefab = Template(name);
      if (!place || prefab == nullptr) return;
      engine::GameObject* picture = engine::Instantiate(*prefab, place.Get());
      if (picture == nullptr) return;
      picture->SetName("hero");
      picture->GetTransform()->SetLocalPosition({0, 0, 0});
      picture->GetTransform()->SetLocalScale({1, 1, 1});
      auto* panel = picture->GetComponent<engine::ui::Panel>();
      if (panel == nullptr) panel = picture->AddComponent<engine::ui::Panel>();
      panel->depth = UIDrawOrder::ModelDepth(picture);
      if (auto* animator = picture->GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(false);
      if (auto owned = GameData::Instance().GetHeroData(id)) owned->InitHeroShow(picture);
    });
  }
}
