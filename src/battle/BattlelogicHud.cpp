// The battle screen's head-up display, as operations of the controller: party panels, potions,
// the consumable counts, the automatic potion and speed switches, the focus marker.
#include <string>

#include "battle/BUnitbase.h"
#include "battle/BattleHud.h"
#include "battle/Battlelogic.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "data/text/Language.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/assets/AssetRequirements.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Slider.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UIShakeBehaviour.h"

namespace {

constexpr const char* kPanelGrid = "info2/ScrollView/Grid";
constexpr const char* kPanelTemplate = "info2/heroitem";
constexpr int kTrialMap = 400;
const std::string kOtherFieldBackground = "map3_iconpkg";
const bool kDeclared = (engine::AssetRequirements::RequireAsset("ResIcon/" + kOtherFieldBackground, "the battle field of the maps from 100 on"), true);

engine::GameObject* Child(engine::GameObject* go, const std::string& path) {
  if (go == nullptr) return nullptr;
  engine::Transform* t = go->GetTransform()->Find(path);
  return t != nullptr ? t->GetGameObject() : nullptr;
}

void Text(engine::GameObject* go, const std::string& text) {
  if (go == nullptr) return;
  if (auto* label = go->GetComponent<engine::ui::Label>()) label->SetText(text);
}

void Fill(engine::GameObject* go, float value) {
  if (go == nullptr) return;
  if (auto* slider = go->GetComponent<engine::ui::Slider>()) slider->SetValue(value);
}

void Show(engine::GameObject* go, bool shown) {
  if (go != nullptr) go->SetActive(shown);
}

// The party slot that names the panel holding a button ("<slot>/HP"), or -1.
int PanelSlot(engine::GameObject* button) {
  if (button == nullptr) return -1;
  engine::Transform* parent = button->GetTransform()->Parent();
  if (parent == nullptr) return -1;
  const std::string& name = parent->GetGameObject()->Name();
  if (name.empty() || name.size() > 1 || name[0] < '0' || name[0] > '5') return -1;
  return name[0] - '0';
}

// The red of refusals and the green of gains.
void ToastRed(const std::string& text) { PopWordUI::Instance().Pop(text, 1, 0, 0, 1); }
void ToastGreen(const std::string& text) { PopWordUI::Instance().Pop(text, 0, 1, 0, 1); }

}  // namespace

engine::Transform* Battlelogic::BattleRoot() { return transform.Get(); }

engine::Vector3 Battlelogic::CenterPosition() const {
  engine::Transform* center = transform ? transform->Find("c/center") : nullptr;
  return center != nullptr ? center->LocalPosition() : kFieldCenter;
}

void Battlelogic::SetLabel(const std::string& path, const std::string& text) const {
  if (!transform) return;
  if (engine::Transform* t = transform->Find(path)) Text(t->GetGameObject(), text);
}

void Battlelogic::SetShown(const std::string& path, bool shown) const {
  if (!transform) return;
  if (engine::Transform* t = transform->Find(path)) t->GetGameObject()->SetActive(shown);
}

engine::GameObject* Battlelogic::Panel(int posIndex) const {
  if (!transform) return nullptr;
  engine::Transform* t = transform->Find(std::string(kPanelGrid) + "/" + std::to_string(posIndex));
  return t != nullptr ? t->GetGameObject() : nullptr;
}

void Battlelogic::AttachScreen(engine::Transform* root) {
  transform = root;
  if (!transform) return;
  if (engine::Transform* tip = transform->Find("c/info/tip")) tip->SetLocalPosition({-2170, 515, 0});
  SetShown("top/kongjianLabel", false);
  ShowFieldBackground();
  if (mapID == 200) {
    SetShown("top/m1", false);
    SetShown("top/m2", false);
  }
  SetShown("c/info/posl", false);
  SetShown("c/info/posr", false);
  SetShown("c/info/starteffect", false);
  if (engine::Transform* row = transform->Find("c/enemypos")) row->SetLocalPosition({400, 0, 0});
  updateGoldShow();
  InitHeroInfo();
  ShowRound();
  WriteAutoLabel();
  TimeScale = BattleHud::StoredSpeed(engine::PlayerPrefs::GetInt("battlespeed", 0));
  WriteSpeedLabel();
  SetTimeScale();
  if (mapID == kTrialMap) {
    SetShown("info2/itemGrid", false);
    SetShown("info2/Button1", false);
  }
  UpdateUseItem();
}

void Battlelogic::ShakeEffect(float seconds, int shakexy) {
  if (!transform) return;
  engine::Transform* field = transform->Find("c");
  auto* shake = field != nullptr ? field->GetGameObject()->GetComponent<UIShakeBehaviour>() : nullptr;
  if (shake == nullptr) return;
  shake->shakex = shakexy;
  shake->shakey = shakexy;
  shake->Shake(seconds);
}

void Battlelogic::ShowFieldBackground() {
  // The maps from 100 on (arena, boss challenge, slime hunt, trial) share one field picture; the
  // adventure maps keep the screen's.
  if (!transform || mapID < 100) return;
  engine::Transform* field = transform->Find("c/info/Texture");
  auto* texture = field != nullptr ? field->GetGameObject()->GetComponent<engine::ui::Texture>() : nullptr;
  auto* ui = transform->GetGameObject()->GetComponent<UIBehaviourBase>();
  if (texture != nullptr && ui != nullptr) ui->SetUITexture(texture, kOtherFieldBackground);
}

void Battlelogic::ClearBattle() {
  transform = nullptr;
  ChangeState(EBattleState_null);
}

void Battlelogic::InitHeroInfo() {
  if (!transform) return;
  engine::Transform* templ = transform->Find(kPanelTemplate);
  engine::Transform* grid = transform->Find(kPanelGrid);
  if (templ == nullptr || grid == nullptr) {
    engine::Log::Error("Battlelogic: the battle screen has no party panel template or grid");
    return;
  }
  templ->GetGameObject()->SetActive(true);
  const GameData& data = GameData::Instance();
  for (int i = 0; i < 6; ++i) {
    const int id = data.TeamIdList[static_cast<size_t>(i)];
    if (id <= 0) continue;
    engine::GameObject* panel = engine::GameObject::Instantiate(*templ->GetGameObject(), grid);
    panel->SetName(std::to_string(i));
    panel->GetTransform()->SetLocalScale({1, 1, 1});
    auto config = DataManager::Instance().GetHeroData(id);
    auto owned = data.GetHeroData(id);
    if (config) {
      const int profession = config->Profession;
      const int level = owned ? owned->Level : 1;
      std::string name = config->Name + "·";
      if (profession >= 0 && profession < static_cast<int>(Language::profession.size())) {
        name += Language::GetLanguage(Language::profession[static_cast<size_t>(profession)]);
      }
      if (level >= 0 && level < static_cast<int>(Language::LevelN.size())) name += Language::LevelN[static_cast<size_t>(level)];
      Text(Child(panel, "Panel/name"), name);
    }
    if (auto hero = GetMyhero(i)) {
      RefreshPanel(*hero);
      UpdateHeroAtt(*hero);
    } else {
      // No unit for the slot (its records are missing): empty bars, never a division.
      Fill(Child(panel, "bar"), BattleHud::BarFraction(0, 0));
      Text(Child(panel, "bar/num"), BattleHud::BarText(0, 0));
      Fill(Child(panel, "bar1"), BattleHud::BarFraction(0, 0));
      Text(Child(panel, "bar1/num"), BattleHud::BarText(0, 0));
    }
    if (engine::GameObject* root = panel) {
      if (auto* ui = transform->GetGameObject()->GetComponent<UIBehaviourBase>()) {
        ui->AddClick(Child(root, "HP"), [this](engine::GameObject* go) { HPItemClick(go); });
        ui->AddClick(Child(root, "MP"), [this](engine::GameObject* go) { MPItemClick(go); });
        ui->AddClick(Child(root, "fuhuo"), [this](engine::GameObject* go) { FuhuoItemClick(go); });
      }
    }
    const bool trial = mapID == kTrialMap;
    Show(Child(panel, "HP"), !trial);
    Show(Child(panel, "MP"), !trial);
    Show(Child(panel, "fuhuo"), false);
    Show(Child(panel, "Panel/leader"), id == data.TeamLeaderID);
  }
  templ->GetGameObject()->SetActive(false);
  UpdateUseItem();
}

void Battlelogic::RefreshPanel(BUnitbase& hero) {
  engine::GameObject* panel = Panel(hero.PosIndex);
  if (panel == nullptr) return;
  Fill(Child(panel, "bar"), BattleHud::BarFraction(hero.HP(), hero.MaxHp()));
  Text(Child(panel, "bar/num"), BattleHud::BarText(hero.HP(), hero.MaxHp()));
  Fill(Child(panel, "bar1"), BattleHud::BarFraction(hero.MP(), hero.MaxMP()));
  Text(Child(panel, "bar1/num"), BattleHud::BarText(hero.MP(), hero.MaxMP()));
}

void Battlelogic::UpdateHeroInfo(BUnitbase& hero) {
  RefreshPanel(hero);
  // The automatic potion runs with or without a screen: it is part of the run.
  if (!BattleHud::AutoPotionFires(GetUseItemNum(0), autoUseHPitem, hero.HP(), hero.MaxHp(), mapID)) return;
  AddUseItemNum(0, -1);
  UpdateUseItem();
  // The heal refreshes the bars through this operation again, so the hero drinks until it is at
  // a fifth of its hit points or the potions are gone.
  hero.IncHp(BattleHud::HpPotion(GameData::Instance().TeamLeaderID), nullptr, true, "");
}

void Battlelogic::UpdateHeroAtt(BUnitbase& hero) {
  engine::GameObject* panel = Panel(hero.PosIndex);
  if (panel == nullptr) return;
  Text(Child(panel, "att"), BattleHud::AttackLine(Language::AttName(3), hero.Attack(), Language::AttName(5),
                                                 hero.GetAtt(EAID_Crit), Language::AttName(4), hero.GetAtt(EAID_Miss)));
}

void Battlelogic::ShowReviveButton(BUnitbase& hero, bool fallen) {
  if (mapID == kTrialMap) return;
  engine::GameObject* panel = Panel(hero.PosIndex);
  Show(Child(panel, "HP"), !fallen);
  Show(Child(panel, "MP"), !fallen);
  Show(Child(panel, "fuhuo"), fallen);
}

void Battlelogic::SetHeroDie(BUnitbase& hero) { ShowReviveButton(hero, true); }
void Battlelogic::SetHeroRevive(BUnitbase& hero) { ShowReviveButton(hero, false); }

std::shared_ptr<BUnitbase> Battlelogic::GetMyhero(int index) const {
  for (const auto& hero : HeroList) {
    if (hero && hero->PosIndex == index) return hero;
  }
  return nullptr;
}

void Battlelogic::UsePotion(engine::GameObject* button, int index) {
  auto hero = GetMyhero(PanelSlot(button));
  if (!hero) return;
  if (hero->BDie()) {
    SetHeroDie(*hero);
    return;
  }
  if (battleState == EBattleState_null || battleState == EBattleState_End) return;
  const bool room = index == 0 ? hero->HP() < hero->MaxHp() : hero->MP() < hero->MaxMP();
  if (!room || GetUseItemNum(index) <= 0) return;
  AddUseItemNum(index, -1);
  UpdateUseItem();
  const int leader = GameData::Instance().TeamLeaderID;
  if (index == 0) {
    hero->IncHp(BattleHud::HpPotion(leader), nullptr, true, "");
  } else {
    hero->IncMP(BattleHud::MpPotion(leader), nullptr);
  }
}

void Battlelogic::HPItemClick(engine::GameObject* button) { UsePotion(button, 0); }
void Battlelogic::MPItemClick(engine::GameObject* button) { UsePotion(button, 1); }

void Battlelogic::FuhuoItemClick(engine::GameObject* button) {
  if (battleState == EBattleState_null || battleState == EBattleState_End) return;
  auto hero = GetMyhero(PanelSlot(button));
  if (!hero || !hero->BDie()) return;
  if (GetUseItemNum(2) <= 0) {
    ToastRed(Language::GetLanguage(Language::fuhuoshibuzu));
    return;
  }
  AddUseItemNum(2, -1);
  UpdateUseItem();
  hero->ReviveHero(1);
  SetHeroRevive(*hero);
}

void Battlelogic::ShowRound() {
  if (RoundNum <= 0) return SetLabel("top/round", Language::GetLanguage(Language::zhunbei));
  std::string text = Language::GetLanguage(Language::huihe) + "：" + std::to_string(RoundNum);
  if (mapID == 300) text += "/20";
  SetLabel("top/round", text);
}

void Battlelogic::UpdateUseItem() {
  for (int i = 0; i < 3; ++i) SetLabel("info2/itemGrid/" + std::to_string(i) + "/Label", std::to_string(GetUseItemNum(i)));
}

void Battlelogic::updateGoldShow() {
  SetLabel("top/m1/Label", std::to_string(GetGoldNum()));
  SetLabel("top/m2/Label", std::to_string(GetGutouNum()));
}

void Battlelogic::WriteAutoLabel() {
  SetLabel("info2/Button1/Label", Language::GetLanguage(Language::Auto) + " " +
                                      Language::GetLanguage(autoUseHPitem ? Language::kai : Language::guan));
}

void Battlelogic::SetAuto(engine::GameObject*) {
  autoUseHPitem = !autoUseHPitem;
  WriteAutoLabel();
  if (autoUseHPitem) ToastGreen(Language::GetLanguage(Language::zidongtip));
}

void Battlelogic::WriteSpeedLabel() {
  SetLabel("info2/Button/Label", Language::GetLanguage(Language::sudu) + "x" + std::to_string(TimeScale));
}

void Battlelogic::SpeedClick(engine::GameObject*) {
  TimeScale = BattleHud::NextSpeed(TimeScale);
  engine::PlayerPrefs::SetInt("battlespeed", TimeScale);
  WriteSpeedLabel();
  SetTimeScale();
}

void Battlelogic::SetTimeScale() { engine::Time::SetTimeScale(BattleHud::SpeedTimeScale(TimeScale)); }

void Battlelogic::SetJIHuoEnemy(const std::shared_ptr<BUnitbase>& enemy) {
  if (!enemy) return;
  auto focused = jihuoEnmey.lock();
  if (focused == enemy) return;
  if (focused && !focused->BDie()) {
    if (engine::Transform* container = focused->ModelTrans()) {
      if (engine::Transform* marker = container->Find("jihuoeffect")) engine::Destroy(marker->GetGameObject());
    }
  }
  jihuoEnmey = enemy;
  engine::Transform* container = enemy->ModelTrans();
  engine::Transform* templ = transform ? transform->Find("c/info/jihuo") : nullptr;
  if (container == nullptr || templ == nullptr) return;
  engine::GameObject* marker = engine::GameObject::Instantiate(*templ->GetGameObject(), container);
  marker->GetTransform()->SetLocalPosition({0, 0, 0});
  marker->GetTransform()->SetLocalScale({1, 1, 1});
  marker->SetActive(true);
  marker->SetName("jihuoeffect");
}
