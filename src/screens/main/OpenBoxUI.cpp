/*
 * Opens a reward box: set-up settles the whole result at once, and the taps afterwards only play
 * it back. The chosen box and payment are stored before the screen opens; set-up turns them into
 * rewardList, which the taps read but do not change. boxState decides what a tap does, itemnum
 * counts the rewards revealed, and itemlist holds their objects so that they can be moved. Delayed
 * calls lead from one state to the next, so taps during a movement are ignored.
 */
#include "screens/main/OpenBoxUI.h"

#include <string>

#include "core/GameEventMgr.h"
#include "core/resources/ResourceManager.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "screens/main/BuyUI.h"
#include "screens/main/PackageUI.h"
#include "screens/main/ShopWidgets.h"
#include "ui/ScreenEvents.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UIDrawOrder.h"
#include "ui/UITools.h"
#include "ui/WidgetSteps.h"

using WidgetSteps::Child;

using namespace ShopWidgets;

QUESSEL_SCREEN(OpenBoxUI);

namespace {

// A missing table reads as an empty list. The reference relies on DataManager keeping the table,
// as the local pointer is gone on return.
const std::vector<ItemConfig>& ItemRecords() {
  static const std::vector<ItemConfig> none;
  const std::shared_ptr<ItemConfigTable> table = DataManager::Instance().GetItemTable();
  return table != nullptr ? table->Data : none;
}

std::string ModeName(const OpenBoxUI& box) {
  // Diamonds win when both flags are set, the same precedence as the video test in OpenItem.
  return box.bzuanshi ? "diamonds" : box.bMoviemodel ? "a video" : "its key";
}

}  // namespace

void OpenBoxUI::Open(int id, bool bmovie, bool _bzuanshi) {
  // All three are stored before the base call, since the set-up pays by them.
  boxid = id;
  bMoviemodel = bmovie;
  bzuanshi = _bzuanshi;
  UILogicBase::Open();
}

std::string OpenBoxUI::BoxSprite(int id, bool opened) {
  const std::string number = std::to_string(id - 999);
  return "box" + number + (opened ? "open" : number);
}

float OpenBoxUI::GridScale(int rewards) {
  // Neighbours lie kStep (175) apart while revealed, so 4 rewards span 525 and 5 would span 700,
  // which 0.85 brings to 595. From 8 on the scale stays at 0.6 and the row grows again. An empty
  // list gives 1.
  if (rewards <= 4) return 1;
  if (rewards == 5) return 0.85f;
  if (rewards == 6) return 0.75f;
  if (rewards == 7) return 0.65f;
  return 0.6f;
}

void OpenBoxUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  SetSprite(FindChild(kBoxSprite), BoxSprite(boxid, false));
  // kItem and kHero are the templates ShowReward copies, so they stay hidden themselves.
  for (std::string_view hidden : {kBoxEffect, kNum, kItem, kHero}) Display(FindChild(hidden), false);
  Display(FindChild(kTipLabel), true);
  ui->AddClick(FindChild(kBg), [this](engine::GameObject* go) { BoxClick(go); });
  boxState = kClosed;
  itemnum = 0;
  itemlist.clear();
  // Comes after the state reset and runs on every set-up, so building this screen again pays for
  // and draws another box.
  OpenItem();
}

int OpenBoxUI::GetCard(int type) { return BoxDraw(ItemRecords(), GameData::Instance()).GetCard(type); }
int OpenBoxUI::GetCard() { return BoxDraw(ItemRecords(), GameData::Instance()).GetCard(); }
int OpenBoxUI::GetHeroID() { return BoxDraw(ItemRecords(), GameData::Instance()).GetHeroID(); }

void OpenBoxUI::OpenItem() {
  GameData& data = GameData::Instance();
  const BoxDraw::Mode mode{boxid, bMoviemodel, bzuanshi};
  // The order matters: payment comes before the draw, the grant before the hero events, so that
  // listeners find the rewards already granted, and the save after both payment and grant, so that
  // one write covers them.
  BoxDraw::Pay(data, mode);
  if (!bzuanshi && bMoviemodel) BuyUI::Instance().UpdateMovieBox();
  BoxDraw draw(ItemRecords(), data);
  rewardList = draw.Draw(mode);
  BoxDraw::Grant(data, rewardList);
  for (const RewardItem& reward : rewardList) {
    if (reward.type == 1) GameEventMgr::Instance().ExecuteEvent(ScreenEvents::HeroGained, reward.id);  // the party's list
  }
  const bool saved = data.Save();
  // Called on the same BoxDraw that made the draw, and whether or not the save succeeded; a failed
  // save is only logged and the reveal goes on.
  draw.MarkOneTimeCardGiven();
  engine::Log::Info("OpenBoxUI: box " + std::to_string(boxid) + " paid by " + ModeName(*this) + ", " +
                    std::to_string(rewardList.size()) + " rewards granted" + (saved ? " and saved" : ", the save failed"));
}

void OpenBoxUI::BoxEffect() {
  engine::GameObject* box = FindChild(kBox);
  if (box == nullptr) return;
  auto* bump = box->GetComponent<engine::ui::TweenPosition>();
  // The tween is added on the first use and reused later; each call restarts the hop of 60 units
  // from -185 to -125.
  if (bump == nullptr) bump = box->AddComponent<engine::ui::TweenPosition>();
  bump->from = engine::Vector3{0, -185, 0};
  bump->to = engine::Vector3{0, -125, 0};
  bump->ResetToBeginning();
  bump->PlayForward();
}

void OpenBoxUI::ShowHidden() {
  // The number still in the box: with 5 rewards and 2 revealed it shows 3.
  SetText(FindChild(kNumLabel), std::to_string(static_cast<int>(rewardList.size()) - itemnum));
}

void OpenBoxUI::BoxClick(engine::GameObject*) {
  UIBehaviourBase* ui = uibase.Get();
  if (ui == nullptr) return;
  // There is no return in this branch: the tap that opens the box goes on below and reveals the
  // first reward too. With an empty reward list it goes straight to settling the grid.
  if (boxState == kClosed) {
    boxState = kReady;
    itemnum = 0;
    Display(FindChild(kTipLabel), false);
    Display(FindChild(kNum), true);
    SetSprite(FindChild(kBoxSprite), BoxSprite(boxid, true));
    Display(FindChild(kBoxEffect), true);
    ShowHidden();
    BoxEffect();
  }
  if (boxState == kReady && itemnum < static_cast<int>(rewardList.size())) {
    BoxEffect();
    boxState = kMoving;
    engine::GameObject* entry = ShowReward(rewardList[static_cast<size_t>(itemnum)]);
    // The rewards shown before move one step to the right.
    const int shown = static_cast<int>(itemlist.size());
    for (int i = 0; i < shown; ++i) {
      engine::GameObject* old = itemlist[static_cast<size_t>(i)].Get();
      if (old == nullptr) continue;
      // With two rewards shown, the older moves from 175 to 350 and the newer from 0 to 175, which
      // frees 0 for the new one. Setting from explicitly starts each slide exactly one step back,
      // wherever the object stands.
      const float to = static_cast<float>(shown - i) * kStep;
      auto* slide = engine::ui::TweenPosition::Begin(old, 0.3f, engine::Vector3{to, 0, 0});
      if (slide != nullptr) slide->from = engine::Vector3{to - kStep, 0, 0};
    }
    if (entry != nullptr) {
      entry->GetTransform()->SetLocalPosition(engine::Vector3{0, -210, 0});
      auto* rise = engine::ui::TweenPosition::Begin(entry, 0.3f, engine::Vector3{0, 0, 0});
      if (rise != nullptr) rise->from = engine::Vector3{0, -210, 0};
      // Only entries that were made are listed, so one that failed leaves no gap in the row.
      itemlist.emplace_back(entry);
    }
    // The 0.5 seconds outlast the 0.3 second slides, so the next tap finds every reward at rest.
    ui->BehaviourInvoke([this] { boxState = kReady; }, 0.5f);
    ++itemnum;
    ShowHidden();
    if (itemnum == static_cast<int>(rewardList.size())) {
      Display(FindChild(kBoxEffect), false);
      SetColor(FindChild(kBoxSprite), engine::Color{200.0f / 255, 200.0f / 255, 200.0f / 255, 1});
    }
    return;
  }
  if (boxState == kReady) {
    engine::GameObject* grid = FindChild(kGrid);
    if (grid != nullptr) {
      if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
      const float scale = GridScale(static_cast<int>(rewardList.size()));
      if (scale < 1) {
        auto* shrink = engine::ui::TweenScale::Begin(grid, 0.3f, engine::Vector3{scale, scale, 1});
        if (shrink != nullptr) shrink->from = engine::Vector3::One();
      }
    }
    boxState = kAllShown;
    return;
  }
  if (boxState == kAllShown) {
    // Set first so that further taps match no branch while the fade runs; the close follows 0.2
    // seconds later.
    boxState = kClosing;
    PackageUI::Instance().updateBoxAndKey();
    PackageUI::Instance().InitPackageItem();
    Replay<engine::ui::TweenAlpha>(gameObject.Get());
    if (engine::GameObject* bg = FindChild(kBg)) {
      if (auto* collider = bg->GetComponent<engine::ui::BoxCollider>()) collider->enabled = false;
    }
    ui->BehaviourInvoke([this] { CloseUI(); }, 0.2f);
  }
}

engine::GameObject* OpenBoxUI::ShowReward(const RewardItem& reward) {
  engine::GameObject* templ = FindChild(reward.type == 1 ? kHero : kItem);
  engine::GameObject* grid = FindChild(kGrid);
  // On nullptr the caller still counts the reward as revealed, so a missing widget cannot block
  // the screen from closing.
  if (templ == nullptr || grid == nullptr) return nullptr;
  engine::GameObject* entry = engine::GameObject::Instantiate(*templ, grid->GetTransform());
  if (entry == nullptr) return nullptr;
  // The newest goes first in the grid's child order, matching the reveal, where it stands at 0
  // with older ones to its right.
  entry->GetTransform()->SetAsFirstSibling();
  entry->GetTransform()->SetLocalScale(engine::Vector3::One());
  entry->SetActive(true);
  if (reward.type == 1) {
    FillHero(entry, reward);
  } else {
    FillItem(entry, reward);
  }
  return entry;
}

void OpenBoxUI::FillItem(engine::GameObject* entry, const RewardItem& reward) const {
  engine::GameObject* icon = Child(entry, "icon/Sprite");
  engine::GameObject* stars = Child(entry, "Grid");
  // This is the reward's type, not the item record's Type tested further down. Such a reward is
  // shown by its amount alone, for example "x50", and needs no item record.
  if (reward.type == 3) {
    Display(Child(entry, "effect"), false);
    Display(stars, false);
    SetSprite(icon, "c98");
    SetSize(icon, 90, 90);
    SetText(Child(entry, "name"), "x" + std::to_string(reward.num));
    return;
  }
  const std::shared_ptr<ItemConfig> item = DataManager::Instance().GetItemConfig(reward.id);
  if (item == nullptr) {
    engine::Log::Error("OpenBoxUI: no item record " + std::to_string(reward.id));
    return;
  }
  SetSprite(icon, item->Icon);
  Display(stars, item->Type == 3);
  if (item->Type == 3) {
    // Quality 2 shows stars 1 and 2 and hides 3; the layout then runs again so that the visible
    // ones are placed anew.
    for (int star = 1; star <= 3; ++star) Display(Child(entry, "Grid/" + std::to_string(star)), item->Quality >= star);
    if (stars != nullptr) {
      if (auto* layout = stars->GetComponent<engine::ui::Grid>()) layout->Reposition();
    }
  }
  SetText(Child(entry, "name"), item->Name);
  UITools::SetCardBg(Child(entry, "bg"), item.get());
  // A Type 3 item gets the effect only at Quality 3, higher types always, lower types never.
  Display(Child(entry, "effect"), (item->Type == 3 && item->Quality == 3) || item->Type > 3);
  // Type 3 with Subtype 2 gets a tall icon moved up by 15, Type 3 with a lower Subtype a narrow
  // one, and everything else a 90 by 90 square.
  if (item->Type != 3 || item->Subtype >= 3) {
    SetSize(icon, 90, 90);
  } else if (item->Subtype == 2) {
    SetSize(icon, 90, 127);
    SetPosition(icon, engine::Vector3{0, 15, 0});
  } else {
    SetSize(icon, 64, 90);
  }
}

void OpenBoxUI::FillHero(engine::GameObject* entry, const RewardItem& reward) {
  const std::shared_ptr<HeroConfig> hero = DataManager::Instance().GetHeroData(reward.id);
  if (hero == nullptr) {
    engine::Log::Error("OpenBoxUI: no hero record " + std::to_string(reward.id));
    return;
  }
  SetText(Child(entry, "name"), hero->Name);
  Replay<engine::ui::TweenScale>(Child(entry, "Texture"));
  engine::GameObject* holder = Child(entry, "model");
  UIBehaviourBase* ui = uibase.Get();
  if (holder == nullptr || ui == nullptr || hero->Model.empty()) return;
  // The load may finish after the screen has closed, so the callback holds a checked reference and
  // a copy of the id, not this or the reward.
  engine::Ref<engine::GameObject> under = holder;
  const int heroId = reward.id;
  ui->LoadAsset(hero->Model, [under, heroId](const std::string& name) {
    engine::GameObject* parent = under.Get();
    auto prefab = std::dynamic_pointer_cast<const engine::ObjectTemplate>(ResourceManager::Instance().GetResource(name));
    // A closed screen, a failed load or an asset of another kind ends here, and the entry keeps
    // its name without a model.
    if (parent == nullptr || prefab == nullptr) return;
    engine::GameObject* model = engine::Instantiate(*prefab, parent->GetTransform());
    if (model == nullptr) return;
    model->SetName("hero");
    model->GetTransform()->SetLocalScale(engine::Vector3::One());
    model->GetTransform()->SetLocalPosition(engine::Vector3{0, 0, 0});
    if (auto* panel = model->GetComponent<engine::ui::Panel>()) panel->depth = UIDrawOrder::ModelDepth(parent);
    if (const std::shared_ptr<HeroData> owned = GameData::Instance().GetHeroData(heroId)) owned->InitHeroShow(model);
  });
}
