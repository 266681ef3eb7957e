/*
 * Builds one row for each achievement record that has a slot in the save and turns a tap on a
 * row's backdrop into a claim. Awake clones the template and names each clone after the record's
 * id; itemClick parses that name to get back to the record, so the two must keep the same format.
 * FillRow draws a row from the counters and stars in GameData, both when the list is built and
 * after a claim. A claim changes GameData at once but only sets bsave, and Destroy does the
 * writing.
 */
#include "screens/main/ChengJiuUI.h"

#include <algorithm>
#include <charconv>

#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/ui/Grid.h"
#include "screens/main/MenuWidgets.h"
#include "ui/UIBehaviourBase.h"

using namespace AchievementRules;

QUESSEL_SCREEN(ChengJiuUI);

using MenuWidgets::Child;
using MenuWidgets::SetActive;
using MenuWidgets::SetText;

namespace {


// The achievement's slot in the player's counters and stars, when its id has one.
bool Slot(int id) { return id >= 0 && id < static_cast<int>(GameData::Instance().ChengjiuData.size()); }

}  // namespace

bool ChengJiuUI::bRedPoint() {
  GameData& data = GameData::Instance();
  data.ChengjiuCheck();
  const auto list = DataManager::Instance().GetChengjiuList();
  if (!list) return false;
  for (const ChengjiuConfig& config : *list) {
    // Ids outside the counters are skipped without a message here; Awake logs the same case.
    if (!Slot(config.Id)) continue;
    const size_t id = static_cast<size_t>(config.Id);
    const int need = Need(config, data.ChengjiuStar[id]);
    // A target below 1 means there is nothing to claim. Without the first test a counter of 0
    // would pass against a target of 0, since 0 >= 0.
    if (need > 0 && data.ChengjiuData[id] >= need) return true;
  }
  return false;
}

void ChengJiuUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kClose), [this](engine::GameObject*) { CloseUI(); });
  GameData::Instance().ChengjiuCheck();
  bsave = false;
  engine::GameObject* rowTemplate = FindChild(kRowTemplate);
  engine::GameObject* gridObject = FindChild(kGrid);
  if (rowTemplate == nullptr || gridObject == nullptr) return;
  // The template is active while it is cloned and is hidden again after the loop, so it does not
  // stand in the list as a row of its own.
  rowTemplate->SetActive(true);
  if (const auto list = DataManager::Instance().GetChengjiuList()) {
    for (const ChengjiuConfig& config : *list) {
      if (!Slot(config.Id)) {
        engine::Log::Error("ChengJiuUI: achievement " + std::to_string(config.Id) + " has no counter in the save");
        continue;
      }
      engine::GameObject* row = engine::GameObject::Instantiate(*rowTemplate, gridObject->GetTransform());
      if (row == nullptr) continue;
      row->GetTransform()->SetLocalScale({1, 1, 1});
      row->SetName(std::to_string(config.Id));
      SetText(Child(row, kRowName), config.Name);
      // The click handler receives the backdrop, not the row, which is why itemClick goes up to
      // the parent to read the name.
      ui->AddClick(Child(row, kRowBackdrop), [this](engine::GameObject* go) { itemClick(go); });
      FillRow(*row, config);
    }
  }
  rowTemplate->SetActive(false);
  if (auto* grid = gridObject->GetComponent<engine::ui::Grid>()) grid->Reposition();
}

// Requires an id that has passed Slot, because the counters and stars are indexed here without a
// check.
void ChengJiuUI::FillRow(engine::GameObject& row, const ChengjiuConfig& config) {
  const GameData& data = GameData::Instance();
  const size_t id = static_cast<size_t>(config.Id);
  const Row look = RowFor(config, data.ChengjiuData[id], data.ChengjiuStar[id]);
  SetText(Child(&row, kRowDesc), look.desc);
  for (int k = 0; k < kTiers; ++k) {
    MenuWidgets::SetSpriteName(Child(&row, kRowStars[static_cast<size_t>(k)]), look.stars[static_cast<size_t>(k)]);
  }
  SetText(Child(&row, kRowProgress), look.progress);
  MenuWidgets::SetSlider(Child(&row, kRowBar), look.bar);
  SetText(Child(&row, kRowReward), look.reward);
  SetActive(Child(&row, kRowMarker), look.claimable);
  SetActive(Child(&row, kRowDone), look.complete);
  for (std::string_view part : {kRowDesc, kRowBar, kRowReward}) SetActive(Child(&row, part), !look.complete);
}

void ChengJiuUI::itemClick(engine::GameObject* tapped) {
  if (tapped == nullptr || !IsBuilt()) return;
  engine::Transform* parent = tapped->GetTransform()->Parent();
  if (parent == nullptr) return;
  engine::GameObject* row = parent->GetGameObject();
  const std::string& name = row->Name();
  int id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  // The whole name must be a number: "12" gives 12, while "12a" stops at the letter and is
  // refused.
  if (error != std::errc() || end != name.data() + name.size() || !Slot(id)) {
    engine::Log::Error("ChengJiuUI: the row " + name + " names no achievement");
    return;
  }
  const auto config = DataManager::Instance().GetChengjiuConfig(id);
  if (!config) {
    engine::Log::Error("ChengJiuUI: no achievement record " + name);
    return;
  }
  GameData& data = GameData::Instance();
  const size_t slot = static_cast<size_t>(id);
  const int claimed = data.ChengjiuStar[slot];
  const int need = Need(*config, claimed);
  // The test runs on the current star count at each tap, so a quick second tap is measured against
  // the next tier's target, not the one just paid.
  if (need < 1 || data.ChengjiuData[slot] < need) return;
  data.ChengjiuStar[slot] = claimed + 1;
  FillRow(*row, *config);
  // Reward takes the count from before the claim. With one star held, the star count becomes 2 and
  // the payment is Reward(config, 1).
  data.AddDiamond(Reward(*config, claimed));
  // One icon per unit of the target would be thousands of objects for a large target: the
  // flight is capped.
  MenuWidgets::FlyDiamonds(gameObject.Get(), Child(row, kRowProgress), MenuWidgets::DiamondCounter(), need);
  bsave = true;
}

void ChengJiuUI::Destroy() {
  UILogicBase::Destroy();
  if (!bsave) return;
  // Cleared before saving, so another Destroy without a new claim writes nothing.
  bsave = false;
  GameData::Instance().Save();
}
