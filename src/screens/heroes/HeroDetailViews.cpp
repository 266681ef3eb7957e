/*
 * Draws the parts that screens with the HeroInfoUI widget layout have in common. The functions
 * keep no state: the caller passes its screen, and the widgets are found under it by HeroInfoUI's
 * paths. Skills come from the configuration records by position, while the hero's level decides
 * what counts as learned. Card views are the one thing created here; they stay under their slots
 * and are found again by name on the next refresh.
 */
#include "screens/heroes/HeroDetailViews.h"

#include <string>
#include <string_view>

#include "data/config/DataManager.h"
#include "data/save/CardData.h"
#include "data/save/HeroData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"
#include "screens/heroes/HeroInfoUI.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicBase.h"
#include "ui/UITools.h"

using namespace HeroScreenWidgets;

namespace {

constexpr float kPopSeconds = 0.2f;

std::string IndexPath(std::string_view base, int index) { return std::string(base) + "/" + std::to_string(index); }

// The icon size of a card view by item type and subtype.
void SizeCardIcon(engine::GameObject* icon, const ItemConfig& item) {
  if (icon == nullptr) return;
  auto* sprite = icon->GetComponent<engine::ui::Sprite>();
  if (sprite == nullptr) return;
  // Icons are 90x90 except for type 3: subtype 2 becomes 90x127, and subtypes 0 and 1 become
  // 64x90.
  int width = 90, height = 90;
  if (item.Type == 3 && item.Subtype == 2) height = 127;
  if (item.Type == 3 && (item.Subtype == 0 || item.Subtype == 1)) width = 64;
  sprite->width = width;
  sprite->height = height;
}

}  // namespace

namespace HeroDetailViews {

void ShowSkillSlots(const UILogicBase& screen, const HeroConfig& config, const HeroData* hero) {
  for (int position = 0; position < 5; ++position) {
    engine::GameObject* slot = screen.FindChild(IndexPath(HeroInfoUI::kSkills, position));
    auto skill = DataManager::Instance().GetSkillConfig(HeroRules::SkillAt(config, position));
    engine::GameObject* icon = Child(slot, "Sprite");
    engine::GameObject* label = Child(slot, "Label");
    // A position without a record still gets an empty icon name and label instead of being
    // skipped, since the slot may have shown another hero's skill before.
    SetSprite(icon, skill ? skill->Icon : "");
    const std::string name = skill ? skill->Name : "";
    if (hero == nullptr) {
      SetColor(icon, kWhite);
      SetText(label, name);
    } else if (hero->Level < position + 1) {
      SetColor(icon, kGrey);
      SetText(label, "");
    } else {
      SetColor(icon, kWhite);
      SetText(label, name, skill && skill->Cast_type == 1 ? kGreen : kWhite);
    }
  }
}

bool ShowSkillInfo(const UILogicBase& screen, int skillid, int index, const HeroData* hero, const std::string& who) {
  auto skill = DataManager::Instance().GetSkillConfig(skillid);
  // Checked before any widget is touched, so an unknown id leaves the pop-up as it was.
  if (!skill) {
    engine::Log::Error(who + ": no skill record for id " + std::to_string(skillid));
    return false;
  }
  SetActive(screen.FindChild(HeroInfoUI::kSkillInfo), true);
  SetSprite(screen.FindChild(HeroInfoUI::kSkillInfoIcon), skill->Icon);
  SetText(screen.FindChild(HeroInfoUI::kSkillInfoName), skill->Name, skill->Cast_type == 1 ? kGreen : kWhite);
  SetText(screen.FindChild(HeroInfoUI::kSkillInfoDesc), skill->Describe);
  Scale(screen.FindChild(HeroInfoUI::kSkillInfoPanel), {0, 0, 0}, {1, 1, 1}, kPopSeconds);
  ReplayFade(screen.FindChild(HeroInfoUI::kSkillInfoFade));
  engine::GameObject* type = screen.FindChild(HeroInfoUI::kSkillInfoType);
  // Cast_type 2 gets the passive label without a cooldown; any other value shows Cd.
  if (skill->Cast_type == 2) {
    SetText(type, "【" + Language::GetLanguage(Language::beidong) + "】");
  } else {
    SetText(type, "【" + Language::GetLanguage(Language::zhudong) + "】CD:" + std::to_string(skill->Cd));
  }
  engine::GameObject* tip = screen.FindChild(HeroInfoUI::kSkillInfoTip);
  // The same rule as for the slots: index 3 needs level 4. At level 4 the tip is cleared; at level
  // 3, or without a hero, it names rank 4 as the one that teaches the skill.
  if (hero != nullptr && hero->Level >= index + 1) {
    SetText(tip, "");
  } else {
    SetText(tip, Language::GetLanguage(Language::yingxiong) + RankNumeral(index + 1) + " " +
                     Language::GetLanguage(Language::xuexi));
  }
  return true;
}

void CloseSkillInfo(const UILogicBase& screen) {
  // The shrink and the delayed hide share kPopSeconds. Hiding at once would cut the animation off.
  Scale(screen.FindChild(HeroInfoUI::kSkillInfoPanel), {1, 1, 1}, {0, 0, 0}, kPopSeconds);
  if (UIBehaviourBase* ui = screen.uibase.Get()) {
    const UILogicBase* owner = &screen;  // a screen logic lives as long as the game
    ui->BehaviourInvoke([owner] { SetActive(owner->FindChild(HeroInfoUI::kSkillInfo), false); }, kPopSeconds);
  }
}

void ShowAtt(const UILogicBase& screen, const HeroRules::AttArray& att) {
  SetText(screen.FindChild(HeroInfoUI::kAttLine), HeroRules::AttLine(att));
  // The labels use entries 1 to 3 of the array, not 0 to 2. This differs from
  // HeroConfig::Att_value, where the same three values start at 0.
  SetText(screen.FindChild(HeroInfoUI::kAtt1), std::to_string(att[1]));
  SetText(screen.FindChild(HeroInfoUI::kAtt2), std::to_string(att[2]));
  SetText(screen.FindChild(HeroInfoUI::kAtt3), std::to_string(att[3]));
}

void ShowCardSlots(const UILogicBase& screen, const HeroData& hero, const HeroRules::CardLookup& cards) {
  engine::GameObject* itemTemplate = screen.FindChild(HeroInfoUI::kCardItem);
  for (int slot = 0; slot < 5; ++slot) {
    engine::GameObject* holder = screen.FindChild(IndexPath(HeroInfoUI::kCards, slot));
    if (holder == nullptr) continue;
    engine::GameObject* view = holder->FindChild("card");
    const int uid = hero.EquipCardUID[static_cast<size_t>(slot)];
    // UIDs start at 1; anything lower means an empty slot and is not looked up.
    std::shared_ptr<CardData> card = uid >= 1 ? cards(uid) : nullptr;
    if (!card || !card->Config) {
      SetActive(view, false);  // an empty slot, or a UID that names no card
      continue;
    }
    if (view == nullptr) {
      if (itemTemplate == nullptr) continue;
      view = engine::GameObject::Instantiate(*itemTemplate, holder->GetTransform());
      // The copy is put at its slot's origin in normal scale. The name "card" given below is what
      // the search above finds on the next refresh; without it each refresh would add another
      // copy.
      view->GetTransform()->SetLocalScale(engine::Vector3::One());
      view->GetTransform()->SetLocalPosition(engine::Vector3());
      view->SetName("card");
    }
    // An existing view may have been hidden while its slot was empty.
    view->SetActive(true);
    const ItemConfig& item = *card->Config;
    SetSprite(Child(view, "Sprite"), item.Icon);
    SizeCardIcon(Child(view, "Sprite"), item);
    UITools::SetCardBg(Child(view, "bg"), card->Config.get());
    engine::GameObject* stars = Child(view, "Grid");
    if (item.Type == 3) {
      SetActive(stars, true);
      // One star per quality step, at most three: quality 2 shows stars 1 and 2 and hides 3, and
      // quality 4 still shows three. Each star is set both ways because the view is reused for
      // other cards. The grid is laid out afterwards, once the visible stars are settled.
      for (int k = 1; k <= 3; ++k) SetActive(Child(stars, std::to_string(k)), item.Quality >= k);
      SetText(Child(view, "up"), "Lv." + std::to_string(card->Level));
      if (auto* grid = stars != nullptr ? stars->GetComponent<engine::ui::Grid>() : nullptr) grid->Reposition();
    } else {
      SetActive(stars, false);
      SetText(Child(view, "up"), "");
    }
  }
}

}  // namespace HeroDetailViews
