/*
 * Turns casts into hits that land later. The two arrow skills choose targets, launch a projectile
 * at them and deal damage from its impact callback, while the fireball skill deals it from a
 * timer. The callbacks hold the skill and its caster by shared pointer, so an impact can still run
 * after Update has ended the action. The fireball helper takes its percentage and shake as
 * arguments, which lets the boss skills use it as well.
 */
#include "battle/skills/Skill_86.h"

#include <cmath>
#include <string>

#include "battle/BUnitbase.h"
#include "battle/BattleField.h"
#include "battle/ParabolaBehaviour.h"
#include "battle/skills/SkillView.h"
#include "core/TimerManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"

namespace {
const char* const kArrow = "jian_effectpkg";
const char* const kArrowHit = "gongjianhit_effectpkg";
const char* const kBall = "huofashi_ball_effectpkg";
const char* const kBoom = "huofashi_ball_boom_effectpkg";
}  // namespace

void ShootArrow(BUnitbase& caster, const std::shared_ptr<BUnitbase>& target,
                std::function<void(const std::shared_ptr<BUnitbase>&)> back) {
  engine::Transform* root = BattleField::Current().BattleRoot();
  const auto* prefab =
      dynamic_cast<const engine::ObjectTemplate*>(ResourceManager::Instance().GetResource(kArrow).get());
  engine::GameObject* arrow = prefab != nullptr ? engine::Instantiate(*prefab, root) : nullptr;
  if (arrow == nullptr) arrow = engine::GameObject::Create("jian", root);
  // A negative x scale mirrors the arrow for casters that are not heroes.
  arrow->GetTransform()->SetLocalScale(caster.unitType == EUnitType::Hero ? engine::Vector3{1, 1, 1}
                                                                          : engine::Vector3{-1, 1, 1});
  // A template may already carry the flight component, so one is added only when it is absent.
  auto* flight = arrow->GetComponent<ParabolaBehaviour>();
  if (flight == nullptr) flight = arrow->AddComponent<ParabolaBehaviour>();
  flight->Shoot(&caster, target, std::move(back));
}

// ---- 86 ----
void Skill_86::OnPlay() {
  SkillBase::OnPlay();
  SkillView::Current().Request(kArrow);
}

void Skill_86::HitBack(const std::shared_ptr<BUnitbase>& target) {
  if (target) HitUnit(target.get(), 200, kArrowHit);
}

void Skill_86::Update() {
  AdvanceTime();
  if (After(0, 0.2f)) {
    TargetList = BattleField::Current().GetSkillTarget(*player, ETarget_enemy_all);
    // The skill refers to its caster through a plain pointer, so capturing the skill alone would
    // not keep the caster alive.
    auto self = std::static_pointer_cast<Skill_86>(shared_from_this());
    auto caster = player->weak_from_this().lock();  // kept while its arrows fly
    for (const auto& u : TargetList.Lock()) {
      ShootArrow(*player, u, [self, caster](const std::shared_ptr<BUnitbase>& t) { self->HitBack(t); });
    }
  }
  EndAt(1.4f);
}

// ---- 92 ----
void Skill_92::OnPlay() {
  SkillBase::OnPlay();
  SkillView::Current().Request(kArrow);
}

void Skill_92::HitBack(const std::shared_ptr<BUnitbase>& target) {
  if (target) HitUnit(target.get(), 100, kArrowHit);
}

void Skill_92::Update() {
  AdvanceTime();
  // The product is truncated, so arrow k is due at k x 0.2 s, from 0.2 s to 1.0 s. At 0.5 s, 2.5
  // becomes 2: if a long frame jumps there from 0, one arrow leaves now and the second on the next
  // frame.
  if (currentPlayTime > 0.1f && currentIndex < static_cast<int>(5 * currentPlayTime) && currentIndex <= 4) {
    ++currentIndex;
    TargetList = BattleField::Current().GetSkillTarget(*player, ETarget_enemy_one);
    auto self = std::static_pointer_cast<Skill_92>(shared_from_this());
    auto caster = player->weak_from_this().lock();  // kept while its arrows fly
    for (const auto& u : TargetList.Lock()) {
      ShootArrow(*player, u, [self, caster](const std::shared_ptr<BUnitbase>& t) { self->HitBack(t); });
    }
  }
  EndAt(2.0f);
}

// ---- 44 ----
void ScheduleFireball(const std::shared_ptr<SkillBase>& skill, const std::shared_ptr<BUnitbase>& target, int pct,
                      float shakeTime, int shakeAmp) {
  if (!target || target->brelease) return;
  SkillEffectPlacement ball;
  ball.asset = kBall;
  ball.anchor = SkillEffectAnchor::Head;
  ball.unit = target.get();
  ball.position = {0, -10, 0};
  // Slightly longer than the 0.35 s delay below, so the ball is still there when the burst
  // replaces it.
  ball.life = 0.38f;
  SkillView::Current().Place(ball);
  auto caster = skill->player->weak_from_this().lock();  // kept until the impact
  TimerManager::Instance().Once(0.35f, [skill, caster, target, pct, shakeTime, shakeAmp] {
    // The order matters: the hit is rolled even for a target released in the meantime, and
    // checking first would shift the rolls that follow.
    DamageResult r = skill->GetDamage(target.get(), pct);
    if (target->brelease) return;
    SkillView::Current().Step(*skill->player, skill->SkillID,
                              "hit u" + std::to_string(target->ID) + " " + std::to_string(pct));
    target->DecHp(r, true, "");
    SkillEffectPlacement boom;
    boom.asset = kBoom;
    boom.anchor = SkillEffectAnchor::Head;
    boom.unit = target.get();
    boom.position = {0, -10, 0};
    boom.life = 0.2f;
    SkillView::Current().Place(boom);
    BattleField::Current().ShakeEffect(shakeTime, shakeAmp);
  });
}

void Skill_huoqiushu_44::OnPlay() {
  SkillBase::OnPlay();
  SkillView::Current().Request(kBall);
  SkillView::Current().Request(kBoom);
  // Overwriting the token would lose the handle of an effect kept from an earlier cast, so that
  // effect is removed first.
  if (shifaeffect != 0) SkillView::Current().RemoveCastEffect(shifaeffect);
  shifaeffect = SkillView::Current().CastEffect(*player, "huofashishifa_effectpkg", 0);
}

void Skill_huoqiushu_44::PlayBoll(const std::shared_ptr<BUnitbase>& target) {
  ScheduleFireball(shared_from_this(), target, 100, 0.15f, 10);
}

void Skill_huoqiushu_44::Update() {
  AdvanceTime();
  // Fireball k is due at 0.5 + k x 0.2 s, so the first falls at 0.7 s and the sixth at 1.7 s,
  // whose burst at 2.05 s still precedes the end. Before 0.5 s the truncated value is zero or
  // negative and nothing starts.
  if (currentPlayTime > 0.15f && currentIndex < static_cast<int>((currentPlayTime - 0.5f) * 5) && currentIndex <= 5) {
    ++currentIndex;
    TargetList = BattleField::Current().GetSkillTarget(*player, ETarget_enemy_one);
    for (const auto& u : TargetList.Lock()) PlayBoll(u);
  }
  // Ending the action may start a new cast of this same skill. The serial and the time are saved
  // beforehand, so the old cast's time cannot remove the new cast's effect.
  const unsigned serial = CastSerial();
  const float t = currentPlayTime;
  EndAt(2.5f);
  if (serial == CastSerial() && t > 2.0f && shifaeffect != 0) {
    SkillView::Current().RemoveCastEffect(shifaeffect);
    shifaeffect = 0;
  }
}
