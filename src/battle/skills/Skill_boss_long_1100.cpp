/*
 * Plays the boss casts as timelines. OnPlay requests the assets and starts the animation; Update
 * advances the clock, tests numbered steps against their times and checks the end last. A wave
 * strikes whatever the target list holds, so a step that refills the list must come before the
 * waves meant to use it, and later waves share that list unless they refill it. The dragon hits
 * through delayed fireballs instead of waves.
 */
#include "battle/skills/Skill_boss_long_1100.h"

#include <string>
#include <vector>

#include "battle/BUnitbase.h"
#include "battle/BattleField.h"
#include "battle/base/BattleFuncion.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/Skill_86.h"
#include "battle/skills/SkillView.h"

using engine::Vector3;

namespace {

SkillView& View() { return SkillView::Current(); }
void Shake(float time, int amplitude) { BattleField::Current().ShakeEffect(time, amplitude); }

void Field(const std::string& asset, Vector3 scale, Vector3 position, float life) {
  View().Place(FieldPlacement(asset, scale, position, life));
}

}  // namespace

// ---- shared steps ----

void BossSkillBase::ChooseAllEnemies() { TargetList = BattleField::Current().GetSkillTarget(*player, ETarget_enemy_all); }

void BossSkillBase::HitWave(int p, int buffId, int chance) {
  // The locked units stay in a local, so they remain alive through the loop even if a hit changes
  // TargetList.
  const auto units = TargetList.Lock();
  for (const auto& u : units) {
    HitUnit(u.get(), p);
    // Hit and roll alternate: two targets give hit, roll, hit, roll. Two separate loops would
    // change the order in which damage and status effects land.
    if (chance > 0 && BattleFuncion::GetRandomPCT() < chance) u->buffManager->AddBuff(buffId, player, false);
  }
}

void BossSkillBase::EndBoss(float t, bool speed1) {
  // Read before EndAt, so the steps after the hand-back work on the unit that made this cast.
  BUnitbase* boss = player;
  if (!EndAt(t)) return;
  // Unless the hand-back started a new action of the boss, it goes back to idle.
  if (boss->AIState != EAIState_null) return;
  boss->ChangeAI(EAIState_idle);
  // Reached only when no new action has begun, so the speed of a following animation is not
  // overwritten.
  if (speed1 && boss->HasSkeletalModel()) View().SetSkeletalSpeed(*boss, 1.0f);
}

void BossSkillBase::Animate(const std::vector<std::string>& names, bool lastLoops, float speed) {
  if (player->HasSkeletalModel()) View().PlaySkeletal(*player, names, lastLoops, speed);
}

// ---- 1100 the dragon ----
void Skill_boss_long_1100::OnPlay() {
  SkillBase::OnPlay();
  View().Request("huofashi_ball_effectpkg");
  View().Request("huofashi_ball_boom_effectpkg");
  Animate({"skill_1", "skill_2", "idle"}, true, 1.6f);
  bshake = false;
}

void Skill_boss_long_1100::PlayBoll(const std::shared_ptr<BUnitbase>& target) {
  ScheduleFireball(shared_from_this(), target, 180, 0.3f, 15);
}

void Skill_boss_long_1100::Update() {
  AdvanceTime();
  // The fireballs land 0.35 s later, at about 2.25 s, shortly before the end at 2.5 s. Moving this
  // step later than 2.15 s would put the damage after the end.
  if (After(0, 1.9f)) {
    ChooseAllEnemies();
    for (const auto& u : TargetList.Lock()) PlayBoll(u);
  }
  // This shake falls before step 0 and therefore has its own flag instead of a step number. OnPlay
  // clears the flag, so a repeated cast shakes again.
  if (!bshake && currentPlayTime > 0.5f) {
    bshake = true;
    Shake(0.3f, 10);
  }
  EndBoss(2.5f, true);
}

// ---- 1101 the desert boss ----
void Skill_boss_shamo_1101::OnPlay() {
  SkillBase::OnPlay();
  View().Request("boss2_effectpkg");
  Animate({"skill_1", "skill_2", "idle"}, true, 1.6f);
  bshake = false;
}

void Skill_boss_shamo_1101::PlayBoll(const std::shared_ptr<BUnitbase>& target) {
  ScheduleFireball(shared_from_this(), target, 150, 0.3f, 10);
}

void Skill_boss_shamo_1101::Update() {
  AdvanceTime();
  // The list chosen here also serves the waves at 2.0 s and 2.5 s, so a unit hit by all three
  // takes 70 percent three times, 210 in total.
  if (After(0, 0.6f)) {
    ChooseAllEnemies();
    HitWave(70);
    Shake(0.3f, 20);
  }
  // Lives until 3.0 s and so covers both remaining waves.
  if (After(1, 1.5f)) Field("boss2_effectpkg", {330, 330, 0}, {-219, 97, 0}, 1.5f);
  if (After(2, 2.0f)) {
    HitWave(70);
    Shake(0.3f, 15);
  }
  if (After(3, 2.5f)) {
    HitWave(70);
    Shake(0.3f, 15);
  }
  EndBoss(3.3f, true);
}

// ---- 1102 the octopus ----
void Skill_boss_zhangyu_1102::OnPlay() {
  SkillBase::OnPlay();
  View().Request("boss_zhangyu_effectpkg");
  Animate({"skill_1"}, false, 0);
  bshake = false;
}

void Skill_boss_zhangyu_1102::Update() {
  AdvanceTime();
  if (After(0, 1.0f)) {
    ChooseAllEnemies();
    PlaceOnUnits(TargetList, SkillEffectAnchor::AtUnit, "boss_zhangyu_effectpkg", {300, 300, 0}, {}, 1);
    Shake(0.3f, 20);
  }
  if (After(1, 1.1f)) {
    HitWave(90);
    Shake(0.3f, 15);
  }
  // Only the second wave rolls for status effect 113, which gives a target at most one chance of
  // it in a cast.
  if (After(2, 1.2f)) {
    HitWave(90, 113, 40);
    Shake(0.3f, 15);
  }
  EndBoss(2.1f, true);
}

// ---- 1103 the tree demon ----
void Skill_boss_shuyao_1103::OnPlay() {
  SkillBase::OnPlay();
  View().Request("boss_shuyao_effectpkg");
  Animate({"skill_2"}, false, 0);
}

void Skill_boss_shuyao_1103::Update() {
  AdvanceTime();
  // Choosing the targets comes first because the effects are placed on them. The effects last
  // until 2.4 s, beyond the final wave at 1.8 s.
  if (After(0, 1.0f)) {
    ChooseAllEnemies();
    PlaceOnUnits(TargetList, SkillEffectAnchor::AtUnit, "boss_shuyao_effectpkg", {300, 300, 0}, {}, 1.4f);
    Shake(0.3f, 20);
  }
  if (After(1, 1.4f)) HitWave(70);
  if (After(2, 1.6f)) HitWave(70);
  if (After(3, 1.8f)) HitWave(70);
  EndBoss(2.6f, true);
}

// ---- 1104 the ice boss ----
void Skill_boss_bing_1104::OnPlay() {
  SkillBase::OnPlay();
  View().Request("boss_bing_2_effectpkg");
  View().Request("boss_bing_1_effectpkg");
  Animate({"skill_3", "idle"}, true, 0);
}

void Skill_boss_bing_1104::Update() {
  AdvanceTime();
  // Stands at a fixed place in the field, so it can precede the choice of targets.
  if (After(0, 0.6f)) Field("boss_bing_1_effectpkg", {150, 150, 0}, {-200, 143, 0}, 1);
  if (After(1, 1.0f)) {
    ChooseAllEnemies();
    PlaceOnUnits(TargetList, SkillEffectAnchor::AtUnit, "boss_bing_2_effectpkg", {300, 300, 0}, {}, 1.4f);
    Shake(0.3f, 10);
  }
  // The roll for effect 109 belongs to the first wave, so a target that gets it already has it
  // when the second wave lands at 1.4 s.
  if (After(2, 1.2f)) HitWave(100, 109, 20);
  if (After(3, 1.4f)) HitWave(100);
  EndBoss(2.6f, false);
}

// ---- 1105 the poison boss ----
void Skill_boss_bingdu_1105::OnPlay() {
  SkillBase::OnPlay();
  View().Request("boss_bingdu_effectpkg");
  Animate({"skill_1", "idle"}, true, 1.3f);
}

void Skill_boss_bingdu_1105::Update() {
  AdvanceTime();
  if (After(0, 0.7f)) {
    Field("boss_bingdu_effectpkg", {200, 200, 200}, {-224, 139, 0}, 1);
    Shake(0.3f, 20);
  }
  if (After(1, 1.0f)) HitWave(180, 113, 30);  // the cast's own targets
  EndBoss(2.1f, true);
}

// ---- 1106 the demon ----
void Skill_emo_1106::OnPlay() {
  SkillBase::OnPlay();
  View().Request("b207_effectpkg");
  Animate({"b207_skill_2", "b207_idle"}, true, 1.0f);
}

void Skill_emo_1106::Update() {
  AdvanceTime();
  if (After(0, 0.6f)) {
    ChooseAllEnemies();
    PlaceOnUnits(TargetList, SkillEffectAnchor::Container, "b207_effectpkg", {300, 300, 300}, {0, 30, 0}, 1.7f);
  }
  for (int step = 1; step <= 3; ++step) {
    // Step 0 is the effect above, so the table is read at step - 1: step 1 is due at 0.8 s and
    // step 3 at 2.0 s.
    static constexpr float kTimes[] = {0.8f, 1.5f, 2.0f};
    if (After(step, kTimes[step - 1])) {
      Shake(0.3f, 10);
      // Chosen anew for every wave, so an enemy that fell after the 0.8 s wave is no longer in the
      // list at 1.5 s. The effects keep the units chosen at 0.6 s.
      ChooseAllEnemies();
      HitWave(70);
    }
  }
  EndBoss(2.9f, true);
}

// ---- 1107 the headless knight ----
void Skill_wutouqishi_1107::OnPlay() {
  SkillBase::OnPlay();
  View().Request("b315_effectpkg");
  Animate({"b315_skill_1", "b315_idle"}, true, 0);
}

void Skill_wutouqishi_1107::Update() {
  AdvanceTime();
  if (After(0, 0.6f)) Field("b315_effectpkg", {180, 180, 180}, {-238, 165, 0}, 2);
  for (int step = 1; step <= 2; ++step) {
    if (After(step, step == 1 ? 0.8f : 1.0f)) {
      Shake(0.3f, 10);
      ChooseAllEnemies();
      HitWave(70);
    }
  }
  // The closing wave stands outside the loop for its stronger values; a unit chosen in all three
  // takes 70 + 70 + 90 = 230 percent.
  if (After(3, 1.2f)) {
    Shake(0.4f, 20);
    ChooseAllEnemies();
    HitWave(90);
  }
  EndBoss(2.2f, false);
}
