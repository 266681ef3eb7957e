/*
 * Gives the units of a running battle their scene objects. Attach stores the screen and the two
 * parent transforms, Update goes through the battle's three unit lists each time it runs, and
 * Request loads the model of a unit not asked for before and calls Build when it arrives. Build
 * puts container, model, head point and bar together and hands the unit a SceneUnitView. The list
 * of asked units holds weak pointers, so it keeps no unit alive. ShowPanelModels is a separate
 * path for the party panels; it too needs Attach to have stored a screen first.
 */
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
#include "engine/anim/SpriteAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UIDrawOrder.h"

namespace {

constexpr const char* kBarAsset = "unitbase_modelpkg";

// Null both when the resource is absent and when it is of another type. The raw pointer does not
// keep the resource alive, so callers use it at once and do not store it.
const engine::ObjectTemplate* Template(const std::string& name) {
  return dynamic_cast<const engine::ObjectTemplate*>(ResourceManager::Instance().GetResource(name).get());
}

}  // namespace

// The reinforcement flag is tested before the class, so it decides the model whatever the unit's
// type. An empty result means that there is no record to take a model from, and Request then loads
// nothing.
std::string BattleUnitViews::ModelName(const BUnitbase& unit) {
  if (unit.bjiubing) return "m_jiubing_modelpkg";
  if (const auto* monster = dynamic_cast<const Enemy*>(&unit)) {
    // Normal monsters share one sprite model; the others have their own.
    return monster->monsterConfig ? monster->modelstr : std::string();
  }
  return unit.heroConfig ? unit.heroConfig->Model : std::string();
}

// Passing a null screen is allowed: the pointers are stored, nothing is loaded, and Update and
// ShowPanelModels return at once.
void BattleUnitViews::Attach(UIBehaviourBase* ui, engine::Transform* field, engine::Transform* enemyRow) {
  ui_ = ui;
  field_ = field;
  enemyRow_ = enemyRow != nullptr ? enemyRow : field;
  // Forgetting earlier requests makes Update ask again for units that were already handled, so
  // that they get objects under the new parents.
  asked_.clear();
  if (ui_ == nullptr) return;
  // The bar and the floating-text templates first: the views clone them.
  ui_->LoadAsset(kBarAsset, [](const std::string&) {});
  // Nothing waits for these two loads, hence the empty callbacks. Build looks the bar template up
  // itself and goes on without a bar if it is not there yet.
  ui_->LoadAsset(GlobalVariable::HeadTextName, [](const std::string&) {});
}

void BattleUnitViews::Update() {
  if (ui_ == nullptr || field_ == nullptr) return;
  // Entries of destroyed units are dropped first, which keeps the list, and the search through it
  // below, as short as the set of living units.
  std::erase_if(asked_, [](const std::weak_ptr<BUnitbase>& w) { return w.expired(); });
  const Battlelogic& logic = Battlelogic::Instance();
  // The loop runs over pointers to the lists, because naming the lists themselves in the braces
  // would copy them.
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

namespace {

// The units' scene layout. The model templates are drawn at field size, so the scale units of the
// model records are folded in: a hero's "m" stays at scale 1 (the same template is the party panel's
// picture at scale 1), and a skeletal model's `model_scale` counts in hundredths (100 is the
// template's own size).
constexpr float kSkeletalScaleUnit = 0.01f;

// Gives null for a null root as well, so the helpers below can skip any part that a template does
// not have.
engine::Transform* Child(engine::GameObject* root, const char* path) {
  return root != nullptr ? root->GetTransform()->Find(path) : nullptr;
}

void SetShown(engine::GameObject* root, const char* path, bool shown) {
  if (engine::Transform* t = Child(root, path)) t->GetGameObject()->SetActive(shown);
}

void SetColour(engine::GameObject* root, const char* path, engine::Color colour) {
  engine::Transform* t = Child(root, path);
  if (auto* widget = t != nullptr ? t->GetGameObject()->GetComponent<engine::ui::Widget>() : nullptr) {
    widget->color = colour;
  }
}

void SetSize(engine::GameObject* root, const char* path, int width, int height) {
  engine::Transform* t = Child(root, path);
  if (auto* widget = t != nullptr ? t->GetGameObject()->GetComponent<engine::ui::Widget>() : nullptr) {
    widget->width = width;
    widget->height = height;
  }
}

// An empty label of depth 100 on the container, so that the container takes taps.
void AddTapLabel(engine::GameObject* container) {
  auto* label = container->AddComponent<engine::ui::Label>();
  label->SetText("");
  label->depth = 100;
}

// The boss's big bar, and in the boss challenge its rage bar (returned).
engine::GameObject* BigBar(engine::GameObject* bar, bool rage) {
  if (engine::Transform* hp = Child(bar, "bar/hp")) hp->SetLocalPosition({-40, 0, 0});
  SetSize(bar, "bar/hp/Foreground", 176, 18);
  SetSize(bar, "bar/hp/Background", 180, 22);
  SetSize(bar, "bar/hp/Label", 180, 22);
  if (engine::Transform* t = Child(bar, "bar/hp/Label")) {
    t->SetLocalPosition({90, 0, 0});
    if (auto* label = t->GetGameObject()->GetComponent<engine::ui::Label>()) {
      label->fontSize = 21;
      label->effectDistance = {2, 2};
    }
  }
  engine::Transform* fill = Child(bar, "bar/hp/Foreground");
  // The bar has its new size by now whatever is returned; null only says that there is no rage
  // bar.
  if (!rage || fill == nullptr) return nullptr;
  // The rage bar is a copy of the hit point fill under the same parent, set 15 units down, so it
  // needs no template of its own.
  engine::GameObject* kb = engine::GameObject::Instantiate(*fill->GetGameObject(), Child(bar, "bar/hp"));
  if (kb == nullptr) return nullptr;
  kb->GetTransform()->SetLocalPosition({0, -15, 0});
  kb->GetTransform()->SetLocalScale(engine::Vector3::One());
  if (auto* widget = kb->GetComponent<engine::ui::Widget>()) {
    widget->width = 180;
    widget->height = 6;
    widget->color = engine::Color{1, 1, 1, 1};
    widget->width = 18;
  }
  if (auto* sprite = kb->GetComponent<engine::ui::Sprite>()) sprite->fillAmount = 1;
  return kb;
}

}  // namespace

void BattleUnitViews::Request(const std::shared_ptr<BUnitbase>& unit) {
  // Recorded before the load starts, so the unit counts as asked even if it has no model or its
  // load fails. Without this Update would request it again on every frame.
  asked_.push_back(unit);
  const std::string model = ModelName(*unit);
  if (model.empty()) return;
  // The load may finish much later, so the callback holds the unit weakly and does not prolong its
  // life.
  std::weak_ptr<BUnitbase> weak = unit;
  // The parent follows the unit type, not the class: Hero goes under the field and every other
  // type under the enemy row. The Ref lets the callback notice that the transform has been
  // destroyed meanwhile.
  engine::Ref<engine::Transform> field = unit->unitType == EUnitType::Hero ? field_ : enemyRow_;
  UIBehaviourBase* ui = ui_;
  // The completion runs only while the screen's component exists, so `ui` is alive there.
  ui_->LoadAsset(model, [weak, field, ui](const std::string& name) {
    auto u = weak.lock();
    const engine::ObjectTemplate* prefab = Template(name);
    // Unit, parent and template are all checked on arrival, since each may have changed since the
    // request. If one fails, nothing is built, and the unit is not tried again until the next
    // Attach.
    if (!u || u->brelease || !field || prefab == nullptr) return;
    Build(*u, *prefab, field.Get(), ui);
  });
}

// Works from the outside in: container, model, head point, bar, view, tap. The head point is read
// from the placed and scaled model, and the view needs the finished bar, so the order matters. A
// model that could not be created is tolerated; the unit still gets its container, bar and view.
void BattleUnitViews::Build(BUnitbase& u, const engine::ObjectTemplate& prefab, engine::Transform* parent,
                            UIBehaviourBase* ui) {
  auto* monster = dynamic_cast<Enemy*>(&u);
  auto* hero = dynamic_cast<BHero*>(&u);
  // The lower limit of 1 keeps a record scale of zero or less from hiding or flipping the model.
  // Units without a monster record use 1.
  const int scale = monster != nullptr && monster->monsterConfig ? std::max(1, monster->monsterConfig->Model_scale) : 1;
  const bool skeletal = monster != nullptr && (monster->type == 2 || monster->type == 3);
  // The place follows the prefix directly: place 2 gives "enemy_2" for a monster but "hero2" for a
  // hero.
  const char* kind = monster != nullptr ? "enemy_" : u.bjiubing ? "jiubing_" : "hero";
  // The container (ModelTrans) at the unit's place, its "m" child and the model copy "m/model".
  engine::GameObject* container = engine::GameObject::Create(kind + std::to_string(u.PosIndex), parent);
  container->GetTransform()->SetLocalPosition(u.Position());
  engine::GameObject* m = engine::GameObject::Create("m", container->GetTransform());
  engine::GameObject* body = engine::Instantiate(prefab, m->GetTransform());
  if (body != nullptr) {
    body->SetName("model");
    engine::Vector3 bodyScale = engine::Vector3::One();
    engine::Vector3 bodyPosition;
    if (hero != nullptr) bodyPosition = {0, 12, 0};
    // A negative x scale mirrors the model, which turns it to face the other way.
    if (u.bShilianHero || u.bjiubing) bodyScale = {-1, 1, 1};
    if (skeletal) {
      // A record scale of 80 gives s = 0.8 and a body scale of {-0.8, 0.8, 1}. The two tall units
      // add 50 to the height alone: (80 + 50) * 0.01 = 1.3. This replaces any scale chosen above.
      const float s = static_cast<float>(scale) * kSkeletalScaleUnit;
      const bool tall = u.ID == 1001 || u.ID == 1002;
      bodyScale = {-s, tall ? static_cast<float>(scale + 50) * kSkeletalScaleUnit : s, 1};
    }
    body->GetTransform()->SetLocalPosition(bodyPosition);
    body->GetTransform()->SetLocalScale(bodyScale);
    // A model that brings its own panel draws above the field's background.
    if (auto* panel = body->GetComponent<engine::ui::Panel>()) panel->depth = UIDrawOrder::ModelDepth(container);
    // A hero's picture is its two weapons, dressed from its record.
    if (hero != nullptr && hero->heroData) hero->heroData->InitHeroShow(body);
    // A normal monster's sprite animation takes its record's model as the frame-name prefix.
    if (monster != nullptr && monster->type <= 1 && monster->monsterConfig) {
      // The path starts at the model copy, which is itself called "model", so this is its child of
      // the same name.
      engine::Transform* sprite = body->GetTransform()->Find("model");
      if (auto* frames = sprite != nullptr ? sprite->GetGameObject()->GetComponent<engine::SpriteAnimation>() : nullptr) {
        frames->SetNamePrefix(monster->monsterConfig->Model);
      }
    }
  }
  // The head point: at the model's own head point (a monster's scaled by its model scale).
  engine::GameObject* head = engine::GameObject::Create("point_tou", container->GetTransform());
  if (engine::Transform* own = body != nullptr ? body->GetTransform()->Find("point_tou") : nullptr) {
    if (monster != nullptr) {
      // Skeletal scales are hundredths and the others whole factors. A head point at height 150
      // lands at 120 for a skeletal scale of 80, and at 300 for a normal monster's scale of 2.
      const float s = static_cast<float>(scale) * (skeletal ? kSkeletalScaleUnit : 1.0f);
      head->GetTransform()->SetLocalPosition(own->LocalPosition() * s);
    } else {
      // The world position already contains the model's offset and mirroring, so it is taken over
      // unscaled.
      head->GetTransform()->SetPosition(own->Position());
    }
  }
  if (monster != nullptr || u.bjiubing) AddTapLabel(container);
  // The bar (BarTrans): beside the container at the unit's place.
  engine::GameObject* bar = nullptr;
  if (const engine::ObjectTemplate* barPrefab = Template(kBarAsset)) bar = engine::Instantiate(*barPrefab, parent);
  engine::GameObject* rage = nullptr;
  if (bar != nullptr) {
    bar->GetTransform()->SetLocalPosition(u.startPosition);
    bar->GetTransform()->SetLocalScale(engine::Vector3::One());
    const bool trial = Battlelogic::Instance().mapID == 400;
    if (monster != nullptr || u.bjiubing) {
      SetShown(bar, "bar/mp", false);
      SetShown(bar, "bar/hp/Sprite", false);
      SetColour(bar, "bar/hp/Foreground",
                u.bjiubing ? engine::Color{0.16470589f, 0.75686276f, 0.20392157f, 1} : engine::Color{228.0f / 255, 0, 0, 1});
    } else if (u.bShilianHero || trial) {
      SetShown(bar, "bar/hp/Sprite", false);
      SetShown(bar, "bar/mp/Sprite", false);
    }
    if (skeletal) {
      // Runs after the monster colour above and replaces it.
      SetColour(bar, "bar/hp/Foreground", engine::Color{1, 181.0f / 255, 0, 1});
      SetShown(bar, "eshadow", true);
      // Only a monster can be skeletal, so the pointer is not null here.
      if (monster->type == 3) rage = BigBar(bar, Battlelogic::Instance().mapID == 200);
    }
    // The party leader's marker rides on the model's head.
    if (hero != nullptr && u.ID == GameData::Instance().TeamLeaderID) {
      engine::Transform* marker = Child(bar, "bar/leader");
      engine::Transform* modelHead = body != nullptr ? body->GetTransform()->Find("head") : nullptr;
      if (marker != nullptr) {
        marker->GetGameObject()->SetActive(true);
        // If the model has no "head" child, the marker is still shown but stays on the bar.
        if (modelHead != nullptr) marker->SetParent(modelHead);
      }
    }
  }
  auto view = std::make_unique<SceneUnitView>(container, bar, u.unitType == EUnitType::Hero || u.bShilianHero, u.bBoss);
  view->SetRageBar(rage);
  // The unit owns the view from here on, and the local pointer is empty, so the calls below go
  // through the unit.
  u.SetView(std::move(view));
  // The unit may have fought for a while before its model arrived, so the bars are set to its
  // present values now and do not wait for the next change.
  u.View().ShowHp(u.GetHPSliderValue(), u.HP());
  if (u.View().HasMpBar()) u.View().ShowMp(u.GetMPSliderValue(), u.MP());
  if (monster == nullptr) return;
  // A tap on a monster focuses the heroes' single-target attacks on it.
  auto* collider = container->AddComponent<engine::ui::BoxCollider>();
  collider->size = {100, 110, 0};
  collider->center = {0, 40, 0};
  // The click handler belongs to the container and can outlast the unit, so it locks a weak
  // pointer on every tap and does nothing once the unit is gone.
  std::weak_ptr<BUnitbase> weak = u.weak_from_this();
  if (ui == nullptr) return;
  ui->AddClick(container, [weak](engine::GameObject*) {
    if (auto tapped = weak.lock()) Battlelogic::Instance().SetJIHuoEnemy(tapped);
  });
}

void BattleUnitViews::ShowPanelModels(engine::Transform* panelGrid) {
  if (ui_ == nullptr || panelGrid == nullptr) return;
  const GameData& data = GameData::Instance();
  for (int slot = 0; slot < 6; ++slot) {
    // An id of zero or less marks an empty slot; its panel is left as it is.
    const int id = data.TeamIdList[static_cast<size_t>(slot)];
    auto config = id > 0 ? DataManager::Instance().GetHeroData(id) : nullptr;
    engine::Transform* holder = panelGrid->Find(std::to_string(slot) + "/hero/model");
    if (!config || config->Model.empty() || holder == nullptr) continue;
    // The panel may be destroyed while the model loads, so the callback tests this reference
    // before it adds the picture. The hero id is captured by value, so a later change of the party
    // does not alter it.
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
      // A picture without a panel of its own gets one, because the depth set next needs a panel to
      // act on.
      if (panel == nullptr) panel = picture->AddComponent<engine::ui::Panel>();
      panel->depth = UIDrawOrder::ModelDepth(picture);
      if (auto* animator = picture->GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(false);
      // Weapons come from the player's own hero record. Without such a record the picture keeps
      // the look of its template.
      if (auto owned = GameData::Instance().GetHeroData(id)) owned->InitHeroShow(picture);
    });
  }
}
