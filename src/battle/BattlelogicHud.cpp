// The battle screen's head-up display, as operations of the controller: what the party panels,
// the potions, the consumable counts, the switches and the focus marker show is decided here;
// the installed BattleHudView puts it on the screen (none while no battle screen is attached).
#include <string>
#include <utility>

#include "battle/BUnitbase.h"
#include "battle/BattleHud.h"
#include "battle/BattleHudView.h"
#include "battle/Battlelogic.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "data/text/Language.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// On this map the launch layout and the party panels get false for their last flag, and
// ShowReviveButton leaves the panel's buttons alone.
constexpr int kTrialMap = 400;

}  // namespace

engine::Transform* Battlelogic::BattleRoot() { return transform.Get(); }

engine::Vector3 Battlelogic::CenterPosition() const {
  // A screen without a "c/center" node falls back to kFieldCenter just as a missing screen does,
  // so the caller gets a position in either case.
  engine::Transform* center = transform ? transform->Find("c/center") : nullptr;
  return center != nullptr ? center->LocalPosition() : kFieldCenter;
}

// Callers can draw without testing for a screen. The returned display may be released by
// ClearBattle or the next AttachScreen, so fetch it anew instead of keeping the reference.
BattleHudView& Battlelogic::Hud() const {
  static NullBattleHudView none;
  return hud_ ? *hud_ : none;
}

void Battlelogic::AttachScreen(engine::Transform* root, std::shared_ptr<BattleHudView> hud) {
  transform = root;
  // A null root also drops the display passed in and any earlier one, so no display stays
  // installed without its root.
  hud_ = transform ? std::move(hud) : nullptr;
  if (!transform) return;
  Hud().ShowLaunch(mapID >= 100, mapID != 200, mapID != kTrialMap);
  updateGoldShow();
  InitHeroInfo();
  ShowRound();
  WriteAutoLabel();
  // The stored step has to be in TimeScale before the next two calls, because the label and the
  // engine's time scale are both derived from it.
  TimeScale = BattleHud::StoredSpeed(engine::PlayerPrefs::GetInt("battlespeed", 0));
  WriteSpeedLabel();
  SetTimeScale();
  UpdateUseItem();
}

void Battlelogic::ShakeEffect(float seconds, int shakexy) { Hud().Shake(seconds, shakexy); }

// The display goes before the state change, so anything ChangeState shows lands in the view that
// shows nothing.
void Battlelogic::ClearBattle() {
  transform = nullptr;
  hud_ = nullptr;
  ChangeState(EBattleState_null);
}

void Battlelogic::InitHeroInfo() {
  const GameData& data = GameData::Instance();
  for (int i = 0; i < 6; ++i) {
    // The loop index is both the team slot and the PosIndex by which GetMyhero finds the unit. A
    // slot with id 0 or less gets no panel.
    const int id = data.TeamIdList[static_cast<size_t>(i)];
    if (id <= 0) continue;
    std::string name;
    if (auto config = DataManager::Instance().GetHeroData(id)) {
      auto owned = data.GetHeroData(id);
      const int profession = config->Profession;
      // A hero without a saved record is labelled as level 1.
      const int level = owned ? owned->Level : 1;
      name = config->Name + "·";
      if (profession >= 0 && profession < static_cast<int>(Language::profession.size())) {
        name += Language::GetLanguage(Language::profession[static_cast<size_t>(profession)]);
      }
      // LevelN is indexed by the level itself, so a level outside the table adds nothing to the
      // name instead of reading past its end.
      if (level >= 0 && level < static_cast<int>(Language::LevelN.size())) name += Language::LevelN[static_cast<size_t>(level)];
    }
    Hud().AddPanel(i, name, id == data.TeamLeaderID, mapID != kTrialMap);
    if (auto hero = GetMyhero(i)) {
      RefreshPanel(*hero);
      UpdateHeroAtt(*hero);
    } else {
      // No unit for the slot (its records are missing): empty bars, never a division.
      Hud().ShowBars(i, BattleHud::BarFraction(0, 0), BattleHud::BarText(0, 0), BattleHud::BarFraction(0, 0),
                     BattleHud::BarText(0, 0));
    }
  }
  UpdateUseItem();
}

void Battlelogic::RefreshPanel(BUnitbase& hero) {
  Hud().ShowBars(hero.PosIndex, BattleHud::BarFraction(hero.HP(), hero.MaxHp()), BattleHud::BarText(hero.HP(), hero.MaxHp()),
                 BattleHud::BarFraction(hero.MP(), hero.MaxMP()), BattleHud::BarText(hero.MP(), hero.MaxMP()));
}

void Battlelogic::UpdateHeroInfo(BUnitbase& hero) {
  RefreshPanel(hero);
  // The automatic potion runs with or without a screen: it is part of the run.
  if (!BattleHud::AutoPotionFires(GetUseItemNum(0), autoUseHPitem, hero.HP(), hero.MaxHp(), mapID)) return;
  // The potion is taken before the heal because IncHp leads back here: with 2 left, the nested
  // call sees 1 and the one after it 0, which ends the chain.
  AddUseItemNum(0, -1);
  UpdateUseItem();
  // The heal refreshes the bars through this operation again, so the hero drinks until it is at
  // a fifth of its hit points or the potions are gone.
  hero.IncHp(BattleHud::HpPotion(GameData::Instance().TeamLeaderID), nullptr, true, "");
}

void Battlelogic::UpdateHeroAtt(BUnitbase& hero) {
  Hud().ShowAttack(hero.PosIndex, BattleHud::AttackLine(Language::AttName(3), hero.Attack(), Language::AttName(5),
                                                       hero.GetAtt(EAID_Crit), Language::AttName(4), hero.GetAtt(EAID_Miss)));
}

void Battlelogic::ShowReviveButton(BUnitbase& hero, bool fallen) {
  if (mapID == kTrialMap) return;
  Hud().ShowFallen(hero.PosIndex, fallen);
}

// This and SetHeroRevive change only the panel's buttons; the hero's hit points and state are left
// to the caller.
void Battlelogic::SetHeroDie(BUnitbase& hero) { ShowReviveButton(hero, true); }
void Battlelogic::SetHeroRevive(BUnitbase& hero) { ShowReviveButton(hero, false); }

// Null entries are skipped, and an index that matches no hero gives null, so callers have to test
// the result.
std::shared_ptr<BUnitbase> Battlelogic::GetMyhero(int index) const {
  for (const auto& hero : HeroList) {
    if (hero && hero->PosIndex == index) return hero;
  }
  return nullptr;
}

void Battlelogic::UsePotion(engine::GameObject* button, int index) {
  auto hero = GetMyhero(Hud().PanelSlotOf(button));
  if (!hero) return;
  // A fallen hero drinks nothing; the click just puts the revive button up again. This comes
  // before the state test, so it also works once the run is over.
  if (hero->BDie()) {
    SetHeroDie(*hero);
    return;
  }
  if (battleState == EBattleState_null || battleState == EBattleState_End) return;
  // A full bar refuses the potion, so the click costs nothing.
  const bool room = index == 0 ? hero->HP() < hero->MaxHp() : hero->MP() < hero->MaxMP();
  if (!room || GetUseItemNum(index) <= 0) return;
  // Taken before the heal, since IncHp can set off the automatic potion: with one left, that check
  // already finds 0 and can't spend it twice.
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
  auto hero = GetMyhero(Hud().PanelSlotOf(button));
  // A living hero is turned away before the count is read, so the shortage toast appears only for
  // a fallen one.
  if (!hero || !hero->BDie()) return;
  if (GetUseItemNum(2) <= 0) {
    Hud().Toast(Language::GetLanguage(Language::fuhuoshibuzu), true);
    return;
  }
  AddUseItemNum(2, -1);
  UpdateUseItem();
  hero->ReviveHero(1);
  SetHeroRevive(*hero);
}

void Battlelogic::ShowRound() {
  if (RoundNum <= 0) return Hud().ShowRound(Language::GetLanguage(Language::zhunbei));
  std::string text = Language::GetLanguage(Language::huihe) + "：" + std::to_string(RoundNum);
  // On map 300, round 7 ends in "7/20".
  if (mapID == 300) text += "/20";
  Hud().ShowRound(text);
}

void Battlelogic::ShowRage() {
  // Integer division: rounds 1 to 9 show 0, and round 27 shows 2.
  Hud().ShowRage(Language::GetLanguage(Language::kuangbao) + ":" + std::to_string(RoundNum / 10));
}

void Battlelogic::UpdateUseItem() {
  for (int i = 0; i < 3; ++i) Hud().ShowItemCount(i, GetUseItemNum(i));
}

void Battlelogic::updateGoldShow() { Hud().ShowCounters(GetGoldNum(), GetGutouNum()); }

void Battlelogic::WriteAutoLabel() {
  Hud().ShowAutoSwitch(Language::GetLanguage(Language::Auto) + " " +
                       Language::GetLanguage(autoUseHPitem ? Language::kai : Language::guan));
}

void Battlelogic::SetAuto(engine::GameObject*) {
  // Turning the switch on drinks nothing by itself; the flag is read at a hero's next
  // UpdateHeroInfo.
  autoUseHPitem = !autoUseHPitem;
  WriteAutoLabel();
  if (autoUseHPitem) Hud().Toast(Language::GetLanguage(Language::zidongtip), false);
}

void Battlelogic::WriteSpeedLabel() {
  Hud().ShowSpeedSwitch(Language::GetLanguage(Language::sudu) + "x" + std::to_string(TimeScale));
}

void Battlelogic::SpeedClick(engine::GameObject*) {
  TimeScale = BattleHud::NextSpeed(TimeScale);
  // What is saved is the step (1, 2 or 4), not the engine's scale, and AttachScreen reads it back
  // for the next screen.
  engine::PlayerPrefs::SetInt("battlespeed", TimeScale);
  WriteSpeedLabel();
  SetTimeScale();
}

void Battlelogic::SetTimeScale() { engine::Time::SetTimeScale(BattleHud::SpeedTimeScale(TimeScale)); }

void Battlelogic::SetJIHuoEnemy(const std::shared_ptr<BUnitbase>& enemy) {
  if (!enemy) return;
  // The focus is held weakly, so a monster that no longer exists locks to null and counts as no
  // focus.
  auto focused = jihuoEnmey.lock();
  if (focused == enemy) return;
  jihuoEnmey = enemy;
  // A fallen monster keeps its marker until its container goes with it.
  Hud().MoveFocusMarker(focused && !focused->BDie() ? focused.get() : nullptr, *enemy);
}
