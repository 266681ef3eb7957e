/*
 * Previews a hero's next rank and carries out the rank-up. Awake fills the whole screen once from
 * the hero's current Level: skill, costs, attributes and rank names. Jinjie leaves the decision to
 * HeroRules::RankUp, answers a refusal with a toast, and on success closes the screen after a
 * short delay and passes on to HeroInfoUI, so the preview is not redrawn here.
 */
#include "screens/heroes/HeroUpUI.h"

#include <string>

#include "core/resources/AudioTools.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/save/HeroRules.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "screens/heroes/HeroInfoUI.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"

using namespace HeroScreenWidgets;

QUESSEL_SCREEN(HeroUpUI);

void HeroUpUI::Open(int id) {
  heroid = id;
  UILogicBase::Open();
}

void HeroUpUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kClose), [this](engine::GameObject*) { CloseUI(); });
  hdata = GameData::Instance().GetHeroData(heroid);
  std::shared_ptr<HeroConfig> config = hdata ? hdata->heroConfig : nullptr;
  // Without a hero or its record the entry panel is hidden and the rank-up button gets no handler.
  // The close button is already wired, so the player can still leave.
  if (!hdata || !config) {
    engine::Log::Error("HeroUpUI: hero " + std::to_string(heroid) + " is not owned or has no record");
    SetActive(FindChild(kEntry), false);
    return;
  }
  LoadHeroModel(ui, FindChild(kModelHolder), config->Model, [this](engine::GameObject* model) {
    if (hdata) hdata->InitHeroShow(model);
  });

  // The current rank also serves as the position of the skill taught next, counted from 0: at rank
  // 2 the screen shows position 2.
  const int level = hdata->Level;
  // The skill the next rank teaches; none past the list (at the top rank).
  auto skill = DataManager::Instance().GetSkillConfig(HeroRules::SkillAt(*config, level));
  // Empty values overwrite whatever the widgets held, so no earlier skill stays on screen when
  // there is none to teach.
  SetSprite(FindChild(kSkillIcon), skill ? skill->Icon : "");
  SetText(FindChild(kSkillName), skill ? skill->Name : "");
  SetText(FindChild(kSkillDesc), skill ? skill->Describe : "");

  GameData& data = GameData::Instance();
  const int need = HeroRules::RankUpStones(level);
  const int have = data.GetItemNum(HeroRules::kStoneItem);
  const int gold = HeroRules::RankUpGold(level);
  SetText(FindChild(kGold), std::to_string(gold), data.GetGold() < gold ? kRed : kWhite);
  // The colour tags sit inside the text so that only the needed amount turns red. With 5 needed
  // and 3 owned it reads "[ff0000]5[ffffff]/3".
  SetText(FindChild(kStones), std::string(have < need ? "[ff0000]" : "[ffffff]") + std::to_string(need) + "[ffffff]/" +
                                  std::to_string(have));
  ui->AddClick(FindChild(kButton), [this](engine::GameObject* go) { Jinjie(go); });

  const HeroRules::AttArray att = HeroRules::GetAtt(*config, hdata.get(), HeroRules::PlayerCards(), true);
  for (int k = 1; k <= 3; ++k) {
    const std::string path = std::string(kAtt) + "/" + std::to_string(k);
    const auto index = static_cast<size_t>(k - 1);
    // Level_att counts from 0 while the attribute rows count from 1. With att[1] at 100 and
    // Level_att[0] at 12, row 1 shows 100 and 112. A record with fewer entries counts as no gain
    // for the missing rows.
    const long long gain = index < config->Level_att.size() ? config->Level_att[index] : 0;
    SetText(FindChild(path), std::to_string(att[static_cast<size_t>(k)]));
    SetText(FindChild(path + "/num"), std::to_string(att[static_cast<size_t>(k)] + gain));
  }
  const std::string profession = ProfessionText(config->Type);
  SetText(FindChild(kProfessionNow), profession + RankNumeral(level));
  SetText(FindChild(kProfessionNext), profession + RankNumeral(level + 1));
}

void HeroUpUI::Jinjie(engine::GameObject*) {
  if (!hdata) return;
  // Each refusal returns from its own case, so the code below the switch runs only after Done.
  switch (HeroRules::RankUp(GameData::Instance(), *hdata)) {
    case HeroRules::RankUpResult::TopRank:
      PopWordUI::Instance().Pop(Language::GetLanguage(Language::yidazuigaodengji), 1, 0, 0, 1);
      return;
    case HeroRules::RankUpResult::Stones:
      PopWordUI::Instance().Pop(Language::GetLanguage(Language::jingshibuzu), 1, 0, 0, 1);
      return;
    case HeroRules::RankUpResult::Gold:
      PopWordUI::Instance().Pop(Language::GetLanguage(Language::jinbibuzu), 1, 0, 0, 1);
      return;
    case HeroRules::RankUpResult::Done:
      break;
  }
  engine::Log::Info("HeroUpUI: hero " + std::to_string(heroid) + " rank " + std::to_string(hdata->Level));
  // Both panels go at once, so neither the rank-up nor the close button can be tapped while the
  // delayed close is pending.
  SetActive(FindChild(kEntry), false);
  SetActive(FindChild(kClose), false);
  UIBehaviourBase* ui = uibase.Get();
  if (ui == nullptr) return;
  ui->BehaviourInvoke(
      [this] {
        // This screen closes before the detail screen starts its rank-up show.
        CloseUI();
        HeroInfoUI::Instance().HeroUpShow();
      },
      0.1f);
  // The effect hangs on the screen's parent, not on the screen itself, so it does not go away with
  // the screen 0.1 seconds later.
  engine::GameObject* root = gameObject.Get();
  engine::Transform* parent = root != nullptr ? root->GetTransform()->Parent() : nullptr;
  PlaceEffect(ui, parent != nullptr ? parent->GetGameObject() : nullptr, "ConfettiBlastRainbow_effectpkg", 200,
              {{-150, 200, 0}, {150, 200, 0}});
  AudioTools::PlaySound("ui_levelup1_soundpkg");
}
