/*
 * Shows an opponent's hero from the trial, read-only: slots and skills can be tapped for details,
 * but nothing here equips or trains. Open checks and stores the hero, then Awake fills the screen
 * and wires the taps. The drawing is shared through HeroDetailViews, while this class supplies the
 * hero, its record and the trial's own card lookup. Widgets named 0 to 4 tie a tapped object to
 * its slot or skill position.
 */
#include "screens/heroes/ShiLianHeroInfoUI.h"

#include <string>

#include "core/resources/AudioTools.h"
#include "data/config/DataManager.h"
#include "data/save/ShiLianData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "screens/heroes/CardInfoUI.h"
#include "screens/heroes/HeroDetailViews.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "ui/UIBehaviourBase.h"

using namespace HeroScreenWidgets;

QUESSEL_SCREEN(ShiLianHeroInfoUI);

namespace {

constexpr float kSlideSeconds = 0.3f;

std::string IndexPath(std::string_view base, int index) { return std::string(base) + "/" + std::to_string(index); }

// The slot or skill position a tapped object's name gives (0 to 4), or -1.
int SlotOf(const engine::GameObject* go) {
  if (go == nullptr) return -1;
  const std::string& name = go->Name();
  // One digit from 0 to 4 is accepted: "3" gives 3, while "5", "12" and an empty name give -1.
  if (name.size() != 1 || name[0] < '0' || name[0] > '4') return -1;
  return name[0] - '0';
}

// The hero's card UIDs belong to the trial's store, so they are resolved there and not in the
// player's own cards. The function captures nothing and can outlive this call.
HeroRules::CardLookup TrialCards() {
  return [](int uid) { return ShiLianData::Instance().GetCardData(uid); };
}

}  // namespace

// Works from its arguments and the trial cards alone, so the values can be had without the screen
// being built.
HeroRules::AttArray ShiLianHeroInfoUI::TrialAtt(const HeroConfig& config, HeroData& hero) {
  return HeroRules::GetAtt(config, &hero, TrialCards(), false);
}

void ShiLianHeroInfoUI::Open(std::shared_ptr<HeroData> hero) {
  AudioTools::PlaySound("ui_dianji_soundpkg");
  // Checked before any member changes, so a refused opening keeps the previously stored hero and
  // id.
  if (!hero || !DataManager::Instance().GetHeroData(hero->ID)) {
    engine::Log::Error("ShiLianHeroInfoUI: no hero record for the tapped opponent");
    return;
  }
  hdata = std::move(hero);
  // Read from hdata because the move has left the parameter empty.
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
  // The close button is wired before this return, so a screen without a record can still be left.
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
  // Fills the attributes as well, since UpdateEquipCard ends with updateAtt.
  UpdateEquipCard();
  if (auto team = DataManager::Instance().GetSkillConfig(heroconfig->Team_skill)) {
    SetText(FindChild(kTeamSkill), team->Name + ":" + team->Describe);
  } else {
    // A missing team skill shows a line with its id in place of the text.
    SetText(FindChild(kTeamSkill), "技能 空 id=" + std::to_string(heroconfig->Team_skill));
  }
  for (int position = 0; position < 5; ++position) {
    ui->AddClick(FindChild(IndexPath(kSkills, position)), [this](engine::GameObject* go) { skillClick(go); });
  }
  initSkill();
  ui->AddClick(FindChild(kSkillInfoBg), [this](engine::GameObject* go) { CloseSkillInfo(go); });

  heroobj.Reset();
  // The callback keeps the hero it was requested for. If another hero has been opened before the
  // model arrives, shown and hdata differ and the late model is ignored, so it cannot replace
  // heroobj or be dressed with the wrong cards.
  const std::shared_ptr<HeroData> shown = hdata;
  LoadHeroModel(ui, FindChild(kModelHolder), heroconfig->Model, [this, shown](engine::GameObject* model) {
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
  // Nothing is drawn before the widgets exist, so callers need not check whether the screen is
  // built.
  if (!IsBuilt()) return;
  HeroDetailViews::ShowAtt(*this, GetAtt());
}

void ShiLianHeroInfoUI::UpdateEquipCard() {
  if (!IsBuilt() || !hdata) return;
  try {
    HeroDetailViews::ShowCardSlots(*this, *hdata, TrialCards());
  } catch (const std::exception& error) {
    // A failure ends the rebuild; the attributes still show.
    engine::Log::Error(std::string("ShiLianHeroInfoUI UpdateEquipCard: ") + error.what());
  }
  updateAtt();
}

void ShiLianHeroInfoUI::initSkill() {
  // The record gives the skills and hdata the hero's own state, so both must be present.
  if (!IsBuilt() || !heroconfig || !hdata) return;
  HeroDetailViews::ShowSkillSlots(*this, *heroconfig, hdata.get());
}

void ShiLianHeroInfoUI::skillClick(engine::GameObject* go) {
  const int position = SlotOf(go);
  // A name that is no position ends here, without a panel or a sound.
  if (position < 0 || !heroconfig) return;
  // The position serves twice: it finds the skill id in the record and goes along to the panel as
  // the index.
  ShowSkillInfo(HeroRules::SkillAt(*heroconfig, position), position);
  AudioTools::PlaySound("ui_dianji_soundpkg");
}

void ShiLianHeroInfoUI::ShowSkillInfo(int skillid, int index) {
  HeroDetailViews::ShowSkillInfo(*this, skillid, index, hdata.get(), "ShiLianHeroInfoUI");
}

void ShiLianHeroInfoUI::CloseSkillInfo(engine::GameObject*) { HeroDetailViews::CloseSkillInfo(*this); }

void ShiLianHeroInfoUI::EquipPosClick(engine::GameObject* go) {
  const int slot = SlotOf(go);
  if (slot < 0 || !hdata) return;
  // SlotOf has limited the slot to 0 to 4, which keeps this subscript inside the five card slots.
  const int uid = hdata->EquipCardUID[static_cast<size_t>(slot)];
  if (uid < 1) return;  // an empty slot does nothing
  engine::Log::Info("ShiLianHeroInfoUI: trial card slot " + std::to_string(slot) + " of hero " +
                    std::to_string(heroID) + " uid=" + std::to_string(uid));
  CardInfoUI::Instance().Open(uid, hdata);
}

void ShiLianHeroInfoUI::Close(engine::GameObject*) { CloseUI(); }
