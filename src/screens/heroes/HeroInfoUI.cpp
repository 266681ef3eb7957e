/*
 * Drives the hero detail screen, for heroes the player owns and for those not owned. Open checks
 * the id and stores it, and SetUp then rebuilds everything from heroID, both on a first build and
 * when a shown screen switches heroes. hdata is the dividing line: with it, attributes, cards and
 * rank come from the save; without it, the configuration's base values are shown. Clicks lead to
 * other screens or change GameData directly, and the party screen is told afterwards. Several
 * methods are entered from outside or from delayed callbacks, so they check first that the screen
 * is still there.
 */
#include "screens/heroes/HeroInfoUI.h"

#include <algorithm>
#include <string>

#include "core/resources/AudioTools.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "screens/heroes/HeroDetailViews.h"
#include "screens/heroes/HeroListUI.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "screens/heroes/HeroTrainUI.h"
#include "screens/heroes/HeroUpUI.h"
#include "screens/heroes/CardInfoUI.h"
#include "screens/heroes/SelectCardUI.h"
#include "screens/heroes/TeamUI.h"
#include "services/AdManager.h"
#include "services/PurchaseManager.h"
#include "ui/PanelManager.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"

using namespace HeroScreenWidgets;

namespace {

constexpr float kSlideSeconds = 0.3f;


void Reposition(engine::GameObject* go) {
  if (go == nullptr) return;
  if (auto* grid = go->GetComponent<engine::ui::Grid>()) grid->Reposition();
}

std::string IndexPath(std::string_view base, int index) { return std::string(base) + "/" + std::to_string(index); }

}  // namespace

QUESSEL_SCREEN(HeroInfoUI);

void HeroInfoUI::Open(int id) {
  AudioTools::PlaySound("ui_dianji_soundpkg");
  // An unknown id is refused before any field changes, so a screen already open keeps its hero.
  if (!DataManager::Instance().GetHeroData(id)) {
    engine::Log::Error("HeroInfoUI: no hero record for id " + std::to_string(id));
    return;
  }
  hdata.reset();
  // Has to be set before the base Open and SetUp, which build the screen from this field.
  heroID = id;
  // A screen fading out after its close is opened anew by the manager once it is gone.
  const bool shown = IsBuilt() && !Closing();
  UILogicBase::Open();
  if (shown) SetUp(uibase.Get());  // the same screen object, set up for this hero
}

// A screen without a life object also counts as closing, so callers test IsBuilt() as well.
bool HeroInfoUI::Closing() const {
  const engine::Object* life = LifeObject();
  return life == nullptr || life->IsDoomed() || life->IsDestroyed();
}

void HeroInfoUI::Awake(UIBehaviourBase* ui) { SetUp(ui); }

void HeroInfoUI::Destroy() { UILogicBase::Destroy(); }

// Can run again on the same screen object for another hero, so widgets left over from the previous
// one must be set here, not assumed to be in their initial state.
void HeroInfoUI::SetUp(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  if (ui == nullptr) return;
  openEffect();
  ui->AddClick(FindChild(kClose), [this](engine::GameObject* go) { Close(go); });
  ui->AddClick(FindChild(kUnlockButton), [this](engine::GameObject* go) { UnlockClick(go); });
  // The handlers read heroID when clicked, not when bound, so they follow the hero now shown.
  ui->AddClick(FindChild(kRankUpButton), [this](engine::GameObject*) { HeroUpUI::Instance().Open(heroID); });
  ui->AddClick(FindChild(kTrainButton), [this](engine::GameObject*) { HeroTrainUI::Instance().Open(heroID); });

  SetActive(FindChild(kSkillInfo), false);
  bhave = GameData::Instance().BHaveHero(heroID);
  SetText(FindChild(kAttLine), "");
  heroconfig = DataManager::Instance().GetHeroData(heroID);
  if (!heroconfig) {
    engine::Log::Error("HeroInfoUI: no hero record for id " + std::to_string(heroID));
    return;
  }
  // Among the heroes not owned, only hero 8 gets the unlock entry; rank-up and training need an
  // owned hero.
  SetActive(FindChild(kUnlock), !bhave && heroID == HeroRules::kHero8);
  SetActive(FindChild(kRankUp), bhave);
  SetActive(FindChild(kTrain), bhave);
  if (!bhave) {
    // Base values straight from the configuration, with 0 for a missing one. Att_value[0] belongs
    // to the first label here, while ShowAtt takes entry 1 of the computed array for it.
    SetText(FindChild(kAtt1), std::to_string(heroconfig->Att_value.size() > 0 ? heroconfig->Att_value[0] : 0));
    SetText(FindChild(kAtt2), std::to_string(heroconfig->Att_value.size() > 1 ? heroconfig->Att_value[1] : 0));
    SetText(FindChild(kAtt3), std::to_string(heroconfig->Att_value.size() > 2 ? heroconfig->Att_value[2] : 0));
    if (heroID == HeroRules::kHero8) SetUnlockLabel();
  }

  SetText(FindChild(kTitle), heroconfig->Name);
  // Must come before UpdateEquipCard, which does nothing without hdata. For a hero not owned, the
  // base values written above therefore stay, and the loop below hides the card views.
  hdata = GameData::Instance().GetHeroData(heroID);
  SetActive(FindChild(kCardItem), false);
  UpdateEquipCard();
  for (int slot = 0; slot < 5; ++slot) {
    engine::GameObject* go = FindChild(IndexPath(kCards, slot));
    if (bhave) {
      ui->AddClick(go, [this](engine::GameObject* target) { EquipPosClick(target); });
    } else {
      SetActive(Child(go, "card"), false);
    }
  }

  if (auto team = DataManager::Instance().GetSkillConfig(heroconfig->Team_skill)) {
    SetText(FindChild(kTeamSkill), team->Name + ":" + team->Describe);
  } else {
    SetText(FindChild(kTeamSkill), "技能 空 id=" + std::to_string(heroconfig->Team_skill));
  }

  InitBtn();
  for (int position = 0; position < 5; ++position) {
    ui->AddClick(FindChild(IndexPath(kSkills, position)), [this](engine::GameObject* go) { skillClick(go); });
  }
  initSkill();
  ui->AddClick(FindChild(kSkillInfoBg), [this](engine::GameObject* go) { CloseSkillInfo(go); });

  heroobj.Reset();
  const std::shared_ptr<HeroData> shown = hdata;
  LoadHeroModel(ui, FindChild(kModelHolder), heroconfig->Model, [this, shown](engine::GameObject* model) {
    if (shown != hdata) return;  // set up again for another hero meanwhile
    heroobj = model;
    // An owned hero's record dresses the model; otherwise the configured weapons are used.
    if (hdata) {
      hdata->InitHeroShow(model);
    } else {
      InitNotHaveHero(model);
    }
  });
  SetProfessionLine();
  // Overrides the earlier SetActive for kRankUp: a hero at the top rank has nothing left to rank
  // up to.
  if (hdata && hdata->Level >= HeroRules::kTopRank) SetActive(FindChild(kRankUp), false);
}

void HeroInfoUI::openEffect() {
  Fade(gameObject.Get(), 0, 1, kSlideSeconds);
  Slide(FindChild(kPanel), {0, -200, 0}, 0.15f, kSlideSeconds);
}

void HeroInfoUI::InitNotHaveHero(engine::GameObject* model) {
  if (model == nullptr || !heroconfig) return;
  SetSprite(Child(model, "weapon1/Sprite"), heroconfig->W1_str);
  engine::GameObject* second = Child(model, "weapon2/Sprite");
  if (heroconfig->W2_str.empty()) {
    SetActive(second, false);
  } else {
    SetSprite(second, heroconfig->W2_str);
  }
}

void HeroInfoUI::SetProfessionLine() {
  if (!heroconfig) return;
  std::string line = ProfessionText(heroconfig->Type);
  // The rank numeral is added for an owned hero only; without hdata the line is the profession
  // alone.
  if (hdata) line += RankNumeral(hdata->Level);
  SetText(FindChild(kProfession), line);
}

void HeroInfoUI::SetUnlockLabel() {
  SetText(FindChild(kUnlockLabel), HeroRules::Hero8Label(GameData::Instance().Hero8MovieNum, GameData::bPay));
}

HeroRules::AttArray HeroInfoUI::GetAtt() {
  if (!heroconfig) return {};
  return HeroRules::GetAtt(*heroconfig, hdata.get(), HeroRules::PlayerCards(), true);
}

void HeroInfoUI::updateAtt() {
  if (!IsBuilt()) return;
  HeroDetailViews::ShowAtt(*this, GetAtt());
}

void HeroInfoUI::UpdateEquipCard() {
  // Callers need not know whether the screen is open or the hero owned; in either missing case
  // this is a no-op.
  if (!IsBuilt() || !hdata) return;
  // An exception from the cards or the model is logged and ends the refresh there, attributes
  // included, but does not stop the rest of SetUp.
  try {
    HeroDetailViews::ShowCardSlots(*this, *hdata, HeroRules::PlayerCards());
    // The model may not be loaded yet. In that case the load callback in SetUp dresses it later.
    if (engine::GameObject* model = heroobj.Get()) hdata->InitHeroShow(model);
    updateAtt();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("HeroInfoUI UpdateEquipCard: ") + error.what());
  }
}

void HeroInfoUI::initSkill() {
  if (!IsBuilt() || !heroconfig) return;
  HeroDetailViews::ShowSkillSlots(*this, *heroconfig, hdata.get());
}

void HeroInfoUI::InitBtn() {
  engine::GameObject* grid = FindChild(kButtons);
  // The test for a positive id matters because a vacated party slot holds 0, so id 0 could match
  // an empty slot.
  if (!GameData::Instance().BInTeam(heroID) || heroID <= 0) {
    SetActive(grid, false);
    return;
  }
  SetActive(grid, true);
  engine::GameObject* leader = FindChild(kLeader);
  engine::GameObject* remove = FindChild(kRemove);
  const bool isLeader = GameData::Instance().TeamLeaderID == heroID;
  SetActive(leader, !isLeader);
  if (remove != nullptr) {
    // For the leader, the leader button disappears while the remove button stays visible but
    // disabled.
    if (auto* button = remove->GetComponent<engine::ui::Button>()) button->SetButtonEnabled(!isLeader);
  }
  if (!isLeader && uibase) {
    uibase->AddClick(leader, [this](engine::GameObject* go) { MakeLeader(go); });
    uibase->AddClick(remove, [this](engine::GameObject* go) { RemoveFromParty(go); });
  }
  // Runs last, after the leader button has been shown or hidden.
  Reposition(grid);
}

void HeroInfoUI::MakeLeader(engine::GameObject*) {
  GameData& data = GameData::Instance();
  if (!data.BInTeam(heroID) || heroID <= 0) return;
  data.TeamLeaderID = heroID;
  // The party screen is refreshed only after the new leader is in GameData.
  TeamUI::Instance().UpdateTeam();
  CloseUI();
}

void HeroInfoUI::RemoveFromParty(engine::GameObject*) {
  GameData& data = GameData::Instance();
  if (data.TeamLeaderID == heroID) return;  // the leader stays (its button is disabled)
  auto slot = std::find(data.TeamIdList.begin(), data.TeamIdList.end(), heroID);
  // The slot is overwritten with 0, not erased, so the other members keep their places: {3, 8, 5}
  // without 8 becomes {3, 0, 5}.
  if (slot == data.TeamIdList.end() || heroID <= 0) return;
  *slot = 0;
  TeamUI::Instance().TeamRemoveHero(heroID);
  TeamUI::Instance().UpdateTeam();
  CloseUI();
}

void HeroInfoUI::skillClick(engine::GameObject* go) {
  if (go == nullptr || !heroconfig) return;
  const std::string& name = go->Name();
  // The widget's name is the skill position, so "3" means position 3. Names other than "0" to "4"
  // are ignored, which also bounds the position passed on to SkillAt.
  if (name.size() != 1 || name[0] < '0' || name[0] > '4') return;
  const int position = name[0] - '0';
  ShowSkillInfo(HeroRules::SkillAt(*heroconfig, position), position);
  AudioTools::PlaySound("ui_dianji_soundpkg");
}

void HeroInfoUI::ShowSkillInfo(int skillid, int index) {
  HeroDetailViews::ShowSkillInfo(*this, skillid, index, hdata.get(), "HeroInfoUI");
}

void HeroInfoUI::CloseSkillInfo(engine::GameObject*) { HeroDetailViews::CloseSkillInfo(*this); }

void HeroInfoUI::EquipPosClick(engine::GameObject* go) {
  // Slots bound for an owned hero may keep their handler when the screen switches to one not
  // owned; hdata is then null and the click does nothing.
  if (go == nullptr || !hdata) return;
  const std::string& name = go->Name();
  // Also keeps the index into EquipCardUID within 0 to 4.
  if (name.size() != 1 || name[0] < '0' || name[0] > '4') return;
  const int slot = name[0] - '0';
  const int uid = hdata->EquipCardUID[static_cast<size_t>(slot)];
  engine::Log::Info("HeroInfoUI: card slot " + std::to_string(slot) + " of hero " + std::to_string(heroID) +
                    " uid=" + std::to_string(uid));
  // An empty slot leads to the choice of a card for it, a filled one to the details of its card.
  if (uid < 1) {
    SelectCardUI::Instance().Open(hdata, slot);
  } else {
    CardInfoUI::Instance().Open(uid, hdata);
  }
}

void HeroInfoUI::UnlockClick(engine::GameObject*) {
  if (GameData::Instance().BHaveHero(heroID)) {
    HeroUpUI::Instance().Open(heroID);
  } else if (heroID == HeroRules::kHero8) {
    if (GameData::bPay) {
      if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::BuyUI);
    } else {
      ShowHero8Movie();
    }
  }
}

void HeroInfoUI::ShowHero8Movie() {
  AdManager* ads = AdManager::Instance();
  if (ads == nullptr) return;
  // The reward may come after the screen closed: it counts all the same.
  ads->ShowAd([] { HeroInfoUI::Instance().ShowHero8Back(); });
}

void HeroInfoUI::ShowHero8Back() {
  // The video is counted before any check of the screen, because the count belongs to the save and
  // not to what is on display.
  const bool due = HeroRules::Hero8VideoWatched(GameData::Instance());
  // By now the screen may show another hero, whose unlock label must not be touched.
  if (IsBuilt() && !Closing() && heroID == HeroRules::kHero8) SetUnlockLabel();
  if (!due) return;
  // The shop's grant, as a purchase of the hero makes it: saved as bought, the gain toast, the
  // shop's rows without the hero-8 row, this screen closed.
  if (Purchase::PurchaseGrants* grants = Purchase::PurchaseManager::GetGrants()) {
    grants->BuyHero8Back();
  } else {
    engine::Log::Error("HeroInfoUI: no shop grants; hero 8 is granted here");
    // The party screen gains the hero only if the grant reports success.
    if (HeroRules::GrantHero8(GameData::Instance())) TeamUI::Instance().AddHero(HeroRules::kHero8);
  }
  // The grant closes the detail also when the shop is not built (the hero opened from the party).
  if (IsBuilt() && !Closing() && GameData::Instance().BHaveHero(HeroRules::kHero8)) CloseUI();
}

void HeroInfoUI::UnlockHero(engine::GameObject*) {
  GameData& data = GameData::Instance();
  if (data.BHaveHero(heroID)) return;
  // Ownership is tested first, so an owned hero is never charged. The price is inclusive: 287
  // diamonds are refused with a toast, 288 are enough.
  if (data.GetDiamond() < kUnlockDiamonds) {
    PopWordUI::Instance().Pop(Language::GetLanguage(Language::zhanshibuzu), 1, 0, 0, 1);
    return;
  }
  data.UseDiamond(kUnlockDiamonds);
  data.AddHero(heroID);
  ReplayTurn(FindChild(kLock));
  SetActive(FindChild(kLock), false);
  if (UIBehaviourBase* ui = uibase.Get()) {
    ui->BehaviourInvoke(
        [this] {
          SetActive(FindChild(kLock), false);
          SetColor(FindChild(kPicture), kWhite);
        },
        0.4f);
  }
  SetActive(FindChild(kUnlock), false);
  ReplayFade(FindChild(kLightTop));
  // Saved after both the payment and the new hero are in the data, so one save holds both.
  data.Save();
  HeroListUI::Instance().UnLockHero(heroID);
}

void HeroInfoUI::HeroUpShow() {
  hdata = GameData::Instance().GetHeroData(heroID);
  // Done before the built check, since the party screen needs the new rank even when this screen
  // is gone.
  TeamUI::Instance().UpdateHeroShow(heroID);  // the new rank numeral on the party screen
  if (!IsBuilt() || !hdata) return;
  SetProfessionLine();
  UIBehaviourBase* ui = uibase.Get();
  if (ui == nullptr) return;
  // The refresh is staggered: attributes after 0.1 s, skills after 0.2 s, effects after 0.5 s, so
  // the newly learned skill is already lit when its burst plays.
  ui->BehaviourInvoke([this] { updateAtt(); }, 0.1f);
  ui->BehaviourInvoke([this] { initSkill(); }, 0.2f);
  if (hdata->Level >= HeroRules::kTopRank) SetActive(FindChild(kRankUp), false);
  // Rank n teaches position n - 1: reaching rank 3 lights position 2.
  const int learned = hdata->Level - 1;
  ui->BehaviourInvoke(
      [this, learned] {
        UIBehaviourBase* self = uibase.Get();
        engine::GameObject* root = gameObject.Get();
        // The screen can close during the half second, so both references are fetched anew and
        // checked.
        if (self == nullptr || root == nullptr) return;
        engine::Transform* parent = root->GetTransform()->Parent();
        PlaceEffect(self, parent != nullptr ? parent->GetGameObject() : nullptr, "StarExplosionGreen_effectpkg", 200,
                    {{119, 444, 0}, {-183, 357, 0}});
        // Ranks outside 1 to 5 teach no skill: rank 6 gives 5, which has no slot, and only the
        // screen-wide burst plays.
        if (learned >= 0 && learned < 5) {
          PlaceEffect(self, FindChild(IndexPath(kSkills, learned)), "StarExplosionGreen_effectpkg", 200, {{1, 1, 1}});
        }
      },
      0.5f);
}

void HeroInfoUI::Close(engine::GameObject*) { CloseUI(); }
