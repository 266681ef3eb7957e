/*
 * Sells single training points to one hero. Open stores the id before the base class opens the
 * screen, because Awake looks the hero up by it. Awake wires the rows and requests the model; each
 * accepted tap runs through HeroRules::Train, and UpdateTrain then redraws all five rows, since
 * the gold spent on one row can turn the other prices red.
 */
#include "screens/heroes/HeroTrainUI.h"

#include <string>

#include "core/resources/AudioTools.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "screens/heroes/HeroInfoUI.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"

using namespace HeroScreenWidgets;

QUESSEL_SCREEN(HeroTrainUI);

void HeroTrainUI::Open(int id) {
  heroid = id;
  UILogicBase::Open();
}

void HeroTrainUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kClose), [this](engine::GameObject*) { Close(); });
  // The model arrives through a callback, so the animator stays empty until then. TrainClick tests
  // it before playing, and an animator from an earlier opening is dropped here.
  animator.Reset();
  hdata = GameData::Instance().GetHeroData(heroid);
  SetActive(FindChild(kEffect), false);
  if (!hdata) {
    engine::Log::Error("HeroTrainUI: hero " + std::to_string(heroid) + " is not owned");
  } else if (hdata->heroConfig) {
    LoadHeroModel(ui, FindChild(kModelHolder), hdata->heroConfig->Model, [this](engine::GameObject* model) {
      animator = model->GetComponentInChildren<engine::Animator>(true);
      if (hdata) hdata->InitHeroShow(model);
    });
  }
  for (int row = 1; row <= 5; ++row) {
    ui->AddClick(FindChild(std::string(kRows) + "/" + std::to_string(row) + "/Button"),
                 [this](engine::GameObject* go) { TrainClick(go); });
  }
  UpdateTrain();
}

void HeroTrainUI::UpdateTrain() {
  if (!IsBuilt() || !hdata) return;
  const int gold = GameData::Instance().GetGold();
  for (int row = 1; row <= 5; ++row) {
    // Rows are named from 1 but the tables count from 0: row 3 reads TrainData[2] and transMax[2].
    const auto i = static_cast<size_t>(row - 1);
    const std::string path = std::string(kRows) + "/" + std::to_string(row);
    const int price = HeroRules::TrainPrice(*hdata, row - 1);
    SetText(FindChild(path), std::to_string(hdata->TrainData[i]) + "/" + std::to_string(transMax[i]));
    // Too little gold only colours the price. The button stays, and a tap on it brings up the
    // toast.
    SetText(FindChild(path + "/Button/Label"), std::to_string(price), gold < price ? kRed : kWhite);
    SetActive(FindChild(path + "/Button"), hdata->TrainData[i] < transMax[i]);
  }
}

void HeroTrainUI::TrainClick(engine::GameObject* obj) {
  if (obj == nullptr || !hdata) return;
  engine::Transform* parent = obj->GetTransform()->Parent();
  const std::string row = parent != nullptr ? parent->GetGameObject()->Name() : "";
  // Exactly one character from 1 to 5 passes: "3" becomes index 2, while "10" or an empty name is
  // ignored.
  if (row.size() != 1 || row[0] < '1' || row[0] > '5') return;
  switch (HeroRules::Train(GameData::Instance(), *hdata, row[0] - '1')) {
    case HeroRules::TrainResult::Gold:
      PopWordUI::Instance().Pop(Language::GetLanguage(Language::jinbibuzu), 1, 0, 0, 1);
      return;
    case HeroRules::TrainResult::AtMax:
    case HeroRules::TrainResult::BadRow:
      return;
    case HeroRules::TrainResult::Done:
      break;
  }
  UpdateTrain();
  if (engine::Animator* model = animator.Get()) model->Play("trainshow");
  if (engine::GameObject* effect = FindChild(kEffect)) {
    // Switching off and on restarts the effect when an earlier tap has left it active.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  AudioTools::PlaySound("xunlian_soundpkg");
}

void HeroTrainUI::Close() {
  CloseUI();
  HeroInfoUI::Instance().updateAtt();
}
