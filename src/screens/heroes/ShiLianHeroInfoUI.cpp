#include "screens/heroes/ShiLianHeroInfoUI.h"

#include <string>

#include "core/resources/AudioTools.h"
#include "data/config/DataManager.h"
#include "data/save/ShiLianData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UITools.h"

using namespace HeroScreenWidgets;

QUESSEL_SCREEN(ShiLianHeroInfoUI);

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kPopSeconds = 0.2f;

std::string IndexPath(std::string_view base, int index) { return std::string(base) + "/" + std::to_string(index); }

// The slot or skill position a tapped object's name gives (0 to 4), or -1.
int SlotOf(const engine::GameObject* go) {
  if (go == nullptr) return -1;
  const std::string& name = go->Name();
  if (name.size() != 1 || name[0] < '0' || name[0] > '4') return -1;
  return name[0] - '0';
}

HeroRules::CardLookup TrialCards() {
  return [](int uid) { return ShiLianData::Instance().GetCardData(uid); };
}

}  // namespace

HeroRules::AttArray ShiLianHeroInfoUI::TrialAtt(const HeroConfig& config, HeroData& hero) {
  return HeroRules::GetAtt(config, &hero, TrialCards(), false);
}

void ShiLianHeroInfoUI::Open(std::shared_ptr<HeroData> hero) {
  AudioTools::PlaySound("ui_dianji_soundpkg");
  if (!hero || !DataManager::Instance().GetHeroData(hero->ID)) {
    engine::Log::Error("ShiLianHeroInfoUI: no hero record for the tapped opponent");
    return;
  }
  hdata = std::move(hero);
  heroID = hdata->ID;
  UILogicBase::Open();
}

void ShiLianHeroInfoUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  if (ui == nullptr) return;
  openEffect();
  ui->AddClick(FindChild(kClose), [this](engine::GameObject* go) { Close(go); });
  SetActive(FindChild(kSkillInfo), false);
  SetText(FindChild(kAttLine), "");
  heroconfig = DataManager::Instance().GetHeroData(heroID);
  if (!heroconfig || !hdata) {
    engine::Log::Error("ShiLianHeroInfoUI: no hero record for id " + std::to_string(heroID));
    return;
  }
  SetText(FindChild(kTitle), heroconfig->Name);
  SetText(FindChild(kProfession), ProfessionText(heroconfig->Type) + RankNumeral(hdata->Level));
  SetActive(FindChild(kCardItem), false);
  for (int slot = 0; slot < 5; ++slot) {
    ui->AddClick(FindChild(IndexPath(kCards, slot)), [this](engine::GameObject* go) { EquipPosClick(go); });
  }
  UpdateEquipCard();
  if (auto team = DataManager::Instance().GetSkillConfig(heroconfig->Team_skill)) {
    SetText(FindChild(kTeamSkill), team->Name + ":" + team->Describe);
  } else {
    SetText(FindChild(kTeamSkill), "技能 空 id=" + std::to_string(heroconfig->Team_skill));
  }
  for (int position = 0; position < 5; ++position) {
    ui->AddClick(FindChild(IndexPath(kSkills, position)), [this](engine::GameObject* go) { skillClick(go); });
  }
  initSkill();
  ui->AddClick(FindChild(kSkillInfoBg), [this](engine::GameObject* go) { CloseSkillInfo(go); });

  heroobj.Reset();
  const std::shared_ptr<HeroData> shown = hdata;
  LoadHeroModel(ui, FindChild(kModelHolder), heroconfig->Model, kModelDepth, [this, shown](engine::GameObject* model) {
    if (shown != hdata) return;
    heroobj = model;
    shown->InitHeroShow(model);  // weapons from the trial cards
  });
}

void ShiLianHeroInfoUI::Destroy() { UILogicBase::Destroy(); }

void ShiLianHeroInfoUI::openEffect() {
  Fade(gameObject.Get(), 0, 1, kSlideSeconds);
  Slide(FindChild(kPanel), {0, -200, 0}, 0.15f, kSlideSeconds);
}

HeroRules::AttArray ShiLianHeroInfoUI::GetAtt() {
  if (!heroconfig || !hdata) return {};
  return TrialAtt(*heroconfig, *hdata);
}

void ShiLianHeroInfoUI::updateAtt() {
  if (!IsBuilt()) return;
  const HeroRules::AttArray att = GetAtt();
  SetText(FindChild(kAttLine), HeroRules::AttLine(att));
  SetText(FindChild(kAtt1), std::to_string(att[1]));
  SetText(FindChild(kAtt2), std::to_string(att[2]));
  SetText(FindChild(kAtt3), std::to_string(att[3]));
}

void ShiLianHeroInfoUI::UpdateEquipCard() {
  if (!IsBuilt() || !hdata) return;
  engine::GameObject* itemTemplate = FindChild(kCardItem);
  for (int slot = 0; slot < 5; ++slot) {
    // Each slot in its own guard: a failure is logged and ends the rebuild.
    try {
      engine::GameObject* holder = FindChild(IndexPath(kCards, slot));
      if (holder == nullptr) continue;
      engine::GameObject* view = holder->FindChild("card");
      const int uid = hdata->EquipCardUID[static_cast<size_t>(slot)];
      std::shared_ptr<CardData> card = uid >= 1 ? ShiLianData::Instance().GetCardData(uid) : nullptr;
      if (!card || !card->Config) {
        SetActive(view, false);
        continue;
      }
      if (view == nullptr) {
        if (itemTemplate == nullptr) continue;
        view = engine::GameObject::Instantiate(*itemTemplate, holder->GetTransform());
        view->GetTransform()->SetLocalScale(engine::Vector3::One());
        view->GetTransform()->SetLocalPosition(engine::Vector3());
        view->SetName("card");
      }
      view->SetActive(true);
      const ItemConfig& item = *card->Config;
      SetSprite(Child(view, "Sprite"), item.Icon);
      if (auto* sprite = Child(view, "Sprite") ? Child(view, "Sprite")->GetComponent<engine::ui::Sprite>() : nullptr) {
        sprite->width = item.Type == 3 && (item.Subtype == 0 || item.Subtype == 1) ? 64 : 90;
        sprite->height = item.Type == 3 && item.Subtype == 2 ? 127 : 90;
      }
      UITools::SetCardBg(Child(view, "bg"), card->Config.get());
      engine::GameObject* stars = Child(view, "Grid");
      SetActive(stars, item.Type == 3);
      if (item.Type == 3) {
        for (int k = 1; k <= 3; ++k) SetActive(Child(stars, std::to_string(k)), item.Quality >= k);
        SetText(Child(view, "up"), "Lv." + std::to_string(card->Level));
        if (auto* grid = stars != nullptr ? stars->GetComponent<engine::ui::Grid>() : nullptr) grid->Reposition();
      } else {
        SetText(Child(view, "up"), "");
      }
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("ShiLianHeroInfoUI UpdateEquipCard: ") + error.what());
      break;
    }
  }
  updateAtt();
}

void ShiLianHeroInfoUI::initSkill() {
  if (!IsBuilt() || !heroconfig || !hdata) return;
  for (int position = 0; position < 5; ++position) {
    engine::GameObject* slot = FindChild(IndexPath(kSkills, position));
    auto skill = DataManager::Instance().GetSkillConfig(HeroRules::SkillAt(*heroconfig, position));
    engine::GameObject* icon = Child(slot, "Sprite");
    SetSprite(icon, skill ? skill->Icon : "");
    if (hdata->Level < position + 1) {
      SetColor(icon, kGrey);
      SetText(Child(slot, "Label"), "");
    } else {
      SetColor(icon, kWhite);
      SetText(Child(slot, "Label"), skill ? skill->Name : "", skill && skill->Cast_type == 1 ? kGreen : kWhite);
    }
  }
}

void ShiLianHeroInfoUI::skillClick(engine::GameObject* go) {
  const int position = SlotOf(go);
  if (position < 0 || !heroconfig) return;
  ShowSkillInfo(HeroRules::SkillAt(*heroconfig, position), position);
  AudioTools::PlaySound("ui_dianji_soundpkg");
}

void ShiLianHeroInfoUI::ShowSkillInfo(int skillid, int index) {
  auto skill = DataManager::Instance().GetSkillConfig(skillid);
  if (!skill) {
    engine::Log::Error("ShiLianHeroInfoUI: no skill record for id " + std::to_string(skillid));
    return;
  }
  SetActive(FindChild(kSkillInfo), true);
  SetSprite(FindChild(kSkillInfoIcon), skill->Icon);
  SetText(FindChild(kSkillInfoName), skill->Name, skill->Cast_type == 1 ? kGreen : kWhite);
  SetText(FindChild(kSkillInfoDesc), skill->Describe);
  Scale(FindChild(kSkillInfoPanel), {0, 0, 0}, {1, 1, 1}, kPopSeconds);
  ReplayFade(FindChild(kSkillInfoFade));
  if (skill->Cast_type == 2) {
    SetText(FindChild(kSkillInfoType), "【" + Language::GetLanguage(Language::beidong) + "】");
  } else {
    SetText(FindChild(kSkillInfoType),
            "【" + Language::GetLanguage(Language::zhudong) + "】CD:" + std::to_string(skill->Cd));
  }
  if (hdata && hdata->Level >= index + 1) {
    SetText(FindChild(kSkillInfoTip), "");
  } else {
    SetText(FindChild(kSkillInfoTip), Language::GetLanguage(Language::yingxiong) + RankNumeral(index + 1) + " " +
                                          Language::GetLanguage(Language::xuexi));
  }
}

void ShiLianHeroInfoUI::CloseSkillInfo(engine::GameObject*) {
  Scale(FindChild(kSkillInfoPanel), {1, 1, 1}, {0, 0, 0}, kPopSeconds);
  if (UIBehaviourBase* ui = uibase.Get()) {
    ui->BehaviourInvoke([this] { SetActive(FindChild(kSkillInfo), false); }, kPopSeconds);
  }
}

void ShiLianHeroInfoUI::EquipPosClick(engine::GameObject* go) {
  const int slot = SlotOf(go);
  if (slot < 0 || !hdata) return;
  const int uid = hdata->EquipCardUID[static_cast<size_t>(slot)];
  if (uid < 1) return;  // an empty slot does nothing
  engine::Log::Info("ShiLianHeroInfoUI: trial card slot " + std::to_string(slot) + " of hero " +
                    std::to_string(heroID) + " uid=" + std::to_string(uid));
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::CardInfoUI);
}

void ShiLianHeroInfoUI::Close(engine::GameObject*) { CloseUI(); }
