/*
 * Runs timed casts that pair placed effects with the skill's own entries. OnPlay requests assets
 * and may start a cast effect; Update advances the clock, shows effects on the targets, applies
 * the entries and finally tests for the end. Some field effects start from a timer set in OnPlay,
 * which fires independently of Update, so those closures carry copied values or check that the
 * cast is still the same one. Two skills also raise the caster's drawing order and restore it at
 * the end.
 */
#include "battle/skills/Skill_shifaduan.h"

#include <memory>
#include <vector>

#include "battle/BUnitbase.h"
#include "battle/BattleField.h"
#include "battle/skills/SkillView.h"
#include "core/TimerManager.h"

using engine::Vector3;

namespace {

constexpr float kCastEffectLife = 1.0f;

SkillView& View() { return SkillView::Current(); }

Vector3 Uniform(float s) { return {s, s, s}; }

// The local x of the other half of the field under the battle root.
float FieldX(const BUnitbase& caster) { return caster.unitType == EUnitType::Hero ? 207.0f : -207.0f; }

void Shake(float time, int amplitude) { BattleField::Current().ShakeEffect(time, amplitude); }

}  // namespace

// ---- 20 ----
void Skill_shifaduan::OnPlay() { SkillBase::OnPlay(); }

void Skill_shifaduan::Update() {
  AdvanceTime();
  if (After(0, 0.6f)) SkillEffect(0);
  if (After(1, 0.8f)) SkillEffect(1);
  EndAt(1.0f);
}

// ---- 26 ----
void Skill_nvwu_26::OnPlay() {
  SkillBase::OnPlay();
  View().Request("w_hongxi_effectpkg");
  View().CastEffect(*player, "shifazi_effectpkg", kCastEffectLife);
}

void Skill_nvwu_26::Update() {
  AdvanceTime();
  // The effect leads the entries by 0.1 s, and its life of 1 s from here runs out with the action
  // at 1.3 s.
  if (After(0, 0.3f)) PlaceOnUnits(TargetList, SkillEffectAnchor::Head, "w_hongxi_effectpkg", Uniform(0.6f), {0, -20, 0}, 1);
  if (After(1, 0.4f)) Entries01();
  EndAt(1.3f);
}

// ---- 56 ----
void Skill_toudu_56::OnPlay() {
  SkillBase::OnPlay();
  View().Request("toudu_effectpkg");
  View().CastEffect(*player, "shifazi_effectpkg", kCastEffectLife);
}

void Skill_toudu_56::Update() {
  AdvanceTime();
  if (After(0, 0.3f)) PlaceOnUnits(TargetList, SkillEffectAnchor::Container, "toudu_effectpkg", Uniform(1), {0, -20, 0}, 1);
  if (After(1, 0.4f)) SkillEffect(0);
  EndAt(1.3f);
}

// ---- 50 ----
void Skill_bozang_50::OnPlay() {
  SkillBase::OnPlay();
  View().Request("hy_siwang_effectpkg");
  View().Request("hy_shouji_effectpkg");
  View().CastEffect(*player, "shifazi_effectpkg", kCastEffectLife);
}

void Skill_bozang_50::Update() {
  AdvanceTime();
  // The two effects start 0.2 s apart and overlap; the entries wait until both have been placed.
  if (After(0, 0.3f)) PlaceOnUnits(TargetList, SkillEffectAnchor::Head, "hy_siwang_effectpkg", Uniform(1), {0, -20, 0}, 1);
  if (After(1, 0.5f)) PlaceOnUnits(TargetList, SkillEffectAnchor::Head, "hy_shouji_effectpkg", Uniform(1), {0, -20, 0}, 1);
  if (After(2, 0.6f)) Entries01();
  EndAt(1.3f);
}

// ---- 122 ----
void Skill_xiaochou_122::OnPlay() {
  SkillBase::OnPlay();
  View().Request("xiaochou_effectpkg");
}

void Skill_xiaochou_122::Update() {
  AdvanceTime();
  if (After(0, 0.3f)) PlaceOnUnits(TargetList, SkillEffectAnchor::Head, "xiaochou_effectpkg", Uniform(60), {0, 0, 0}, 1);
  if (After(1, 0.6f)) Entries01();
  EndAt(1.4f);
}

// ---- 116 ----
void Skill_xixuegui_116::OnPlay() {
  SkillBase::OnPlay();
  View().Request("w_hongxi_xixuegui_effectpkg");
}

void Skill_xixuegui_116::Update() {
  AdvanceTime();
  if (After(0, 0.3f)) {
    // Starting at 0.3 s, a life of 1.5 s reaches exactly the end at 1.8 s, so the two times belong
    // together.
    PlaceOnUnits(TargetList, SkillEffectAnchor::Head, "w_hongxi_xixuegui_effectpkg", Uniform(0.6f), {0, -20, 0}, 1.5f);
  }
  if (After(1, 0.5f)) Entries01();
  EndAt(1.8f);
}

// ---- 2, 98, 104, 110 ----
Skill_jiaosha_104::Skill_jiaosha_104(int id, BUnitbase* _player) : SkillBase(id, _player) {
  // The ids share one timeline and differ in the asset and its placement. Another id leaves the
  // name empty: nothing is requested or placed, but the shake, the entries and the end still
  // happen.
  switch (id) {
    case 2: effectstr = "cisha_effectpkg"; break;
    case 98: effectstr = "shangjin_01_effectpkg"; break;
    case 104: effectstr = "jiaosha_effectpkg"; break;
    case 110: effectstr = "ansha_effectpkg"; break;
    default: break;
  }
}

void Skill_jiaosha_104::OnPlay() {
  SkillBase::OnPlay();
  if (!effectstr.empty()) View().Request(effectstr);
}

void Skill_jiaosha_104::Update() {
  AdvanceTime();
  if (After(0, 0.3f)) {
    // An asset that has not arrived by now is skipped for this cast, not awaited, so loading never
    // delays the entries.
    if (!effectstr.empty() && View().Arrived(effectstr)) {
      if (SkillID == 98) {
        PlaceOnUnits(TargetList, SkillEffectAnchor::Container, effectstr, Uniform(0.5f), {-80, 50, 0}, 0.7f);
      } else {
        // Id 2 gets 80, id 104 gets 160 and id 110 gets 70; id 98 was handled above with its own
        // anchor and offset.
        const float scale = SkillID == 2 ? 80.0f : SkillID == 104 ? 160.0f : 70.0f;
        PlaceOnUnits(TargetList, SkillEffectAnchor::Head, effectstr, Uniform(scale), {0, 0, 0}, 0.7f);
      }
    }
    Shake(0.3f, 10);
  }
  if (After(1, 0.5f)) Entries01();
  EndAt(1.0f);
}

// ---- 32, 36 ----
void Skill_leishen_32::OnPlay() {
  SkillBase::OnPlay();
  View().Request("w_leiji_effectpkg");
  View().CastEffect(*player, "leishenshifa_effectpkg", kCastEffectLife);
}

void Skill_leishen_32::Update() {
  AdvanceTime();
  // After is tested first, so the step is taken on time even when the asset is late. With the
  // operands swapped, the step would wait for loading.
  if (After(0, 0.35f) && View().Arrived("w_leiji_effectpkg")) {
    PlaceOnUnits(TargetList, SkillEffectAnchor::Container, "w_leiji_effectpkg", {0.5f, 0.5f, 0}, {0, 0, 0}, 1);
  }
  if (After(1, 0.6f)) {
    SkillEffect(0);
    Shake(0.4f, 20);
  }
  if (After(2, 0.7f)) SkillEffect(1);
  EndAt(1.6f);
}

// ---- 68, 74 ----
void Skill_74::OnPlay() {
  SkillBase::OnPlay();
  View().CastEffect(*player, "mushishishifa_effectpkg", kCastEffectLife);
  if (SkillID == 68) {
    // The signs are the reverse of FieldX, which puts this effect on the caster's own half.
    const float x = player->unitType == EUnitType::Hero ? -200.0f : 200.0f;
    View().PlaceWhenLoaded({FieldPlacement("HealAll_effectpkg", Uniform(1), {x, 180, 0}, 1)});
  }
}

void Skill_74::Update() {
  AdvanceTime();
  if (After(0, 0.6f)) SkillEffect(0);
  if (After(1, 0.9f)) SkillEffect(1);
  EndAt(1.5f);
}

// ---- 38 ----
void Skill_bingfashi_38::OnPlay() {
  SkillBase::OnPlay();
  View().CastEffect(*player, "shuifashishifa_effectpkg", kCastEffectLife);
  // Computed now and captured by value, so the timer needs neither the skill nor the caster 0.4 s
  // later, when either may be gone. The three copies stand 150 apart in y.
  const float x = FieldX(*player);
  TimerManager::Instance().Once(0.4f, [x] {
    const std::string asset = "w_qiangbingshu_effectpkg";
    View().PlaceWhenLoaded({FieldPlacement(asset, Uniform(0.8f), {x, 50, 0}, 2),
                            FieldPlacement(asset, Uniform(0.8f), {x, 200, 0}, 2),
                            FieldPlacement(asset, Uniform(0.8f), {x, 350, 0}, 2)});
  });
}

void Skill_bingfashi_38::Update() {
  AdvanceTime();
  if (At(0, 0.6f)) Entries01();
  EndAt(1.5f);
}

// ---- 62 ----
void Skill_dadi_62::OnPlay() {
  SkillBase::OnPlay();
  View().CastEffect(*player, "huangshifa_effectpkg", kCastEffectLife);
  const float x = FieldX(*player);
  // The field effect is asked for 0.4 s after the cast; the shake comes with its arrival.
  TimerManager::Instance().Once(0.4f, [x] {
    View().WhenLoaded("dadi_effectpkg", [x] {
      View().Place(FieldPlacement("dadi_effectpkg", {350, 350, 300}, {x, 197, 0}, 1));
      Shake(0.3f, 20);
    });
  });
}

void Skill_dadi_62::Update() {
  AdvanceTime();
  // The entries and this second, stronger shake follow the action's clock, so a late field effect
  // does not hold them back.
  if (At(0, 1.0f)) {
    Entries01();
    Shake(0.4f, 40);
  }
  EndAt(1.5f);
}

// ---- 80 ----
void Skill_gezhe_80::OnPlay() {
  SkillBase::OnPlay();
  View().CastEffect(*player, "huangshifa_effectpkg", kCastEffectLife);
  // The weak pointer lets the skill be destroyed while the timer is pending, and the serial tells
  // this cast from a later one of the same object.
  std::weak_ptr<SkillBase> self = weak_from_this();
  const unsigned serial = CastSerial();
  // The field effect is asked for 0.4 s after the cast; on its arrival the targets become every
  // living friend, each with a copy in its container.
  TimerManager::Instance().Once(0.4f, [self, serial] {
    View().WhenLoaded("gezhe_effectpkg", [self, serial] {
      auto skill = self.lock();
      if (!skill || skill->CastSerial() != serial) return;  // a later cast has its own timer
      // Replaces the skill's own list, not a local copy, so whatever reads it afterwards sees
      // these friends. Until the asset arrives, the list stays as it was.
      skill->TargetList = BattleField::Current().GetSkillTarget(*skill->player, ETarget_friend_all);
      for (const auto& u : skill->TargetList.Lock()) {
        SkillEffectPlacement p;
        p.asset = "gezhe_effectpkg";
        p.anchor = SkillEffectAnchor::Container;
        p.unit = u.get();
        p.scale = Uniform(35);
        p.position = {0, 20, 0};
        p.life = 1;
        View().Place(p);
      }
    });
  });
}

void Skill_gezhe_80::Update() {
  AdvanceTime();
  if (At(0, 0.8f)) Entries01();
  EndAt(1.2f);
}

// ---- 8 ----
Skill_judun_8::Skill_judun_8(int id, BUnitbase* _player) : SkillBase(id, _player) {
  // Done in the constructor so that the value is in place before the first cast; without a record
  // there is nothing to set.
  if (skillConfig) skillConfig->__set_Play_position_type(1);
}

void Skill_judun_8::OnPlay() {
  SkillBase::OnPlay();
  View().SetSortingOrder(*player, 10);
}

void Skill_judun_8::Update() {
  AdvanceTime();
  if (After(0, 0.5f)) {
    // SkillEffect(0) runs before the list is replaced, and SkillEffect(1) at 0.6 s finds all
    // enemies in it. Swapping these lines would give the first entry the wider list too.
    SkillEffect(0);
    TargetList = BattleField::Current().GetSkillTarget(*player, ETarget_enemy_all);
    for (const auto& u : TargetList.Lock()) View().ShowCachedEffect(*u, "dunpai_shouji_effectpkg", {0, 0, 0}, 1);
    Shake(0.4f, 20);
  }
  if (After(1, 0.6f)) SkillEffect(1);
  // Both are read before EndAt, because ending may start another cast at once.
  BUnitbase* caster = player;
  const unsigned serial = CastSerial();
  // EndAt has to be evaluated first, so the comparison sees a serial changed by a new cast. That
  // cast has already raised the order to 10, and resetting it to 0 would undo this.
  if (EndAt(1.0f) && serial == CastSerial()) View().SetSortingOrder(*caster, 0);
}

// ---- 14 ----
Skill_jujian_14::Skill_jujian_14(int id, BUnitbase* _player) : SkillBase(id, _player) {
  if (skillConfig) skillConfig->__set_Play_position_type(1);
}

void Skill_jujian_14::OnPlay() {
  SkillBase::OnPlay();
  View().SetSortingOrder(*player, 10);
}

void Skill_jujian_14::Update() {
  AdvanceTime();
  if (After(0, 0.9f)) {
    SkillEffect(0);
    Shake(0.4f, 20);
  }
  // Follows the first entry by 0.1 s with the same target list, as this skill never replaces it in
  // between.
  if (After(1, 1.0f)) SkillEffect(1);
  BUnitbase* caster = player;
  const unsigned serial = CastSerial();
  // The same guard as in the skill above: the order drops to 0 only when the end did not lead
  // straight into a new cast.
  if (EndAt(1.4f) && serial == CastSerial()) View().SetSortingOrder(*caster, 0);
}
