/*
 * Runs a combatant's battle life: attribute sums, masked pools, hits and heals, turns and walking.
 * A hit enters through DecHp, which bounds nesting, and passes to ApplyHit, whose numbered steps
 * may end it early or start further hits on other units. An action goes from PlayAction through an
 * optional walk to the centre, the skill and PlaySkillBack to an optional walk home, and ends with
 * a report to BattleField. UpdateAI drives walking, skill updates and the death countdown from
 * AIState. BattleField::Current() supplies the side-wide attributes, so it has to be ready before
 * a hero's or monster's attributes are read.
 */
#include "battle/BUnitbase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/BattleField.h"
#include "battle/base/BattleFuncion.h"
#include "battle/base/ClampToInt.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillManager.h"
#include "core/GlobalFunction.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Truncation toward zero of a single-precision value, held inside int (NaN reads 0).
int Trunc(float value) {
  if (std::isnan(value)) return 0;
  // 2147483648 is 2^31, which a float holds exactly, while kIntMax itself would be rounded up to
  // it. Casting an out-of-range float to int is undefined, so both ends are caught before the
  // cast.
  if (value >= 2147483648.0f) return kIntMax;
  if (value <= -2147483648.0f) return kIntMin;
  return static_cast<int>(value);
}

// The default masking offsets: a fixed sequence per process, apart from every random source.
int32_t NextMaskOffset() {
  static uint32_t state = 0x2545F491u;
  // Unsigned arithmetic wraps modulo 2^32, so the overflow here is well defined.
  state = state * 1664525u + 1013904223u;
  return static_cast<int32_t>(state);
}

// EAID_max is the size of the attribute arrays, not an attribute, so it is rejected too. Callers
// check here before indexing.
bool ValidAtt(int etype) { return etype >= 0 && etype < EAID_max; }

// Builds the hit used for counters and thorns. AttackUnit stays unset, so the unit receiving it
// finds no attacker and cannot answer with a counter, life steal or thorns of its own.
DamageResult PlainHit(EDamageType type, long long damage) {
  DamageResult hit;
  hit.Type = type;
  hit.Damage = ClampToInt(damage);
  return hit;
}

}  // namespace

// One count for all units, because a chain of reactions jumps from unit to unit and a count per
// unit would not see its full depth.
int BUnitbase::s_hitDepth = 0;

BUnitbase::BUnitbase() : BUnitbase(NextMaskOffset()) {}

BUnitbase::BUnitbase(int32_t maskOffset)
    : skillManager(std::make_shared<SkillManager>(this)),
      buffManager(std::make_unique<BuffManager>(this)),
      random_(maskOffset),
      view_(std::make_unique<NullUnitView>()) {
  // The pools are stored relative to random_, so even 0 has to be written through Set, once
  // random_ has its value.
  hp_.Set(0, random_);
  mp_.Set(0, random_);
}

// Defined here, where BuffManager is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
BUnitbase::~BUnitbase() = default;

// ---- What a unit class may replace ----

void BUnitbase::OnDecHp(BUnitbase*) {}
void BUnitbase::OnDie() { BattleField::Current().ShakeEffect(0.4f, 10); }
void BUnitbase::DieRelease() {}
void BUnitbase::Updatekb(int) {}
void BUnitbase::initAtt() {}
void BUnitbase::Update() { UpdateAI(); }
void BUnitbase::ChangeBianYang() {}
void BUnitbase::BianYangBack() {}
void BUnitbase::ReviveHero(float) {}

// ---- Attributes and pools ----

int BUnitbase::GetAtt(int etype) const {
  if (!ValidAtt(etype)) return 0;
  long long side = 0;
  if (unitType == EUnitType::Hero) {
    side = BattleField::Current().HeroAtt(etype);
  } else if (unitType == EUnitType::Monster) {
    // The monsters' table is subtracted, so a positive entry weakens them: table 20, base 100 and
    // added 5 give 85. The sum is kept in long long and clamped only at the end.
    side = -static_cast<long long>(BattleField::Current().EnemyAtt(etype));
  }
  return ClampToInt(side + baseAtt[static_cast<size_t>(etype)] + addAtt[static_cast<size_t>(etype)]);
}

int BUnitbase::MaxHp() const {
  // The percentage scales EAID_MaxHP alone, and the flat bonus is added after truncation: 1000
  // with 50 percent and 30 flat gives 1530.
  const float scaled = static_cast<float>(GetAtt(EAID_MaxHP)) * (1.0f + static_cast<float>(GetAtt(EAID_AddHp_pct)) * 0.01f);
  return ClampToInt(static_cast<long long>(GetAtt(EAID_AddHp_num)) + Trunc(scaled));
}

int BUnitbase::MaxMP() const {
  return Trunc(static_cast<float>(GetAtt(EAID_MaxMP)) * (1.0f + static_cast<float>(GetAtt(EAID_AddMP_pct)) * 0.01f));
}

int BUnitbase::Attack() const {
  const float pct = static_cast<float>(GetAtt(EAID_AddAttack_pct)) * 0.01f;
  // Reads baseAtt directly rather than GetAtt(EAID_Attack), which would count the side value
  // twice. The percentage applies in full to the base, and adding 0.5 before truncation rounds a
  // positive result to the nearest integer.
  const long long own = Trunc((1.0f + pct) * static_cast<float>(baseAtt[EAID_Attack]) + 0.5f);
  const long long flat =
      static_cast<long long>(addAtt[EAID_Attack]) + GetAtt(EAID_AddAttack_num) + TempAddAttack;
  long long side = 0;
  if (unitType == EUnitType::Monster) {
    side = -static_cast<long long>(BattleField::Current().EnemyAtt(EAID_Attack));
  } else if (unitType == EUnitType::Hero) {
    const long long hero = BattleField::Current().HeroAtt(EAID_Attack);
    // Heroes also get a third of the percentage on the side value and flat bonuses. With base 100,
    // 50 percent, flat 30 and side 60: own is 150, side is 60 + 45 / 3 = 75, and the attack is
    // 255.
    side = hero + Trunc(pct * static_cast<float>(hero + flat)) / 3;
  }
  return ClampToInt(own + flat + side);
}

int BUnitbase::HP() const { return hp_.Get(random_); }
// A plain store: no cap at MaxHp, no bar refresh and no death handling. Callers that need these do
// them themselves, as ApplyHit and IncHp do.
void BUnitbase::SetHP(int value) { hp_.Set(value, random_); }
int BUnitbase::MP() const { return mp_.Get(random_); }
void BUnitbase::SetMP(int value) { mp_.Set(value, random_); }

float BUnitbase::GetHPSliderValue() const {
  const int max = MaxHp();
  if (max <= 0) return HP() > 0 ? 1.0f : 0.0f;
  return static_cast<float>(HP()) / static_cast<float>(max);
}

float BUnitbase::GetMPSliderValue() const {
  const int max = MaxMP();
  if (max <= 0) return MP() > 0 ? 1.0f : 0.0f;
  return static_cast<float>(MP()) / static_cast<float>(max);
}

void BUnitbase::ChangAtt(EAttID etype, int num) {
  if (!ValidAtt(etype)) return;
  int& slot = addAtt[static_cast<size_t>(etype)];
  // Summed in long long and clamped, so stacked bonuses stop at the int limits instead of
  // overflowing. The current pool is left as it is when a maximum changes.
  slot = ClampToInt(static_cast<long long>(slot) + num);
  if (etype == EAID_MaxHP || etype == EAID_MaxMP) UpdateHpBar();
}

void BUnitbase::ChangAttByID(int etype, int num) {
  if (!ValidAtt(etype)) return;
  int& slot = addAtt[static_cast<size_t>(etype)];
  slot = ClampToInt(static_cast<long long>(slot) + num);
  // Units other than heroes stop here with the attribute changed but no display refreshed, unlike
  // in ChangAtt, which updates the bars for each unit type.
  if (unitType != EUnitType::Hero) return;
  switch (etype) {
    case EAID_Attack:
    case EAID_Miss:
    case EAID_Crit:
    case EAID_AddAttack_pct:
    case EAID_AddAttack_num:
      BattleField::Current().UpdateHeroAtt(*this);
      break;
    case EAID_MaxHP:
    case EAID_MaxMP:
      UpdateHpBar();
      break;
    default:
      break;
  }
}

// ---- Hits, heals and mana ----

void BUnitbase::DecHp(DamageResult damage, bool breturn, const std::string& hitEffect) {
  // Depths 0 to 15 are let through, so sixteen hits can be nested and the next one is dropped
  // whole, without a text or any reaction.
  if (s_hitDepth >= kMaxHitDepth) {
    engine::Log::Error("DecHp nested " + std::to_string(s_hitDepth) + " deep, hit of " +
                       std::to_string(damage.Damage) + " on unit " + std::to_string(ID) + " dropped");
    return;
  }
  // Counting in a destructor restores the depth on each of ApplyHit's early returns, and also if
  // an exception passes through.
  struct DepthGuard {
    DepthGuard() { ++s_hitDepth; }
    ~DepthGuard() { --s_hitDepth; }
  } guard;
  ApplyHit(std::move(damage), breturn, hitEffect);
}

void BUnitbase::ApplyHit(DamageResult damage, bool breturn, const std::string& hitEffect) {
  // 1. Released units and hits of 0 change nothing.
  if (brelease || damage.Damage == 0) return;
  // 2. A dead unit only shows the number.
  if (BDie()) {
    if (damage.Type != EDamageType::Miss) AddHeadText(damage);
    return;
  }
  const std::shared_ptr<BUnitbase> attacker = damage.AttackUnit;
  // 3. A dodge, and the counter.
  if (damage.Type == EDamageType::Miss) {
    AddHeadText(damage);
    if (buffManager->BHaveBuffType(BuffType_fanji) && attacker) {
      attacker->DecHp(PlainHit(EDamageType::Normal, Attack()), false, "");
    }
    return;
  }
  // 4. Damage into healing.
  const int changeHp = GetAtt(EAID_shanghai_changeHP);
  // The attribute is tested first, so a random number is drawn only for units that have it;
  // swapping the tests would shift the random sequence for the others. The heal takes no healing
  // bonus.
  if (changeHp > 0 && BattleFuncion::GetRandomPCT() < changeHp) {
    IncHp(damage.Damage, nullptr, false, "");
    return;
  }
  // 5. A shield absorbs the whole hit, and every shield ends.
  if (buffManager->BHaveBuffType(BuffType_hudun)) {
    // The changed type makes AddHeadText show the immunity word instead of the number. Hits of
    // type Buff are absorbed as well, since the type is not tested.
    damage.Type = EDamageType::Mianyi;
    AddHeadText(damage);
    buffManager->RemoveBuffByType(BuffType_hudun);
    return;
  }
  // 6. Transfer to a friend (possibly this unit itself).
  if (buffManager->BHaveBuffType(BuffType_shanghaizhuanyi) && BattleFuncion::GetRandomPCT() <= 9) {
    if (std::shared_ptr<BUnitbase> other = BattleField::Current().ChooseFriend(*this)) {
      // The friend runs the hit through its own defences from step 1. The attacker stays in the
      // hit, so life steal and thorns still work there, but breturn is false, which skips the
      // on-hit effects and the curse. When no friend is found, the hit goes on against this unit.
      other->DecHp(damage, false, hitEffect);
      AddHeadText(Language::GetLanguage(Language::zhuanyi));
      return;
    }
  }
  // 7. The attacker remembers its target.
  if (attacker) attacker->lastAttackUnit = weak_from_this();
  // 8. The attacker's on-hit effects.
  if (breturn && attacker && damage.Type != EDamageType::Buff) {
    if (std::shared_ptr<Buff> infliction = attacker->buffManager->FirstBuffOfType(BuffType_normalskill_addBuff)) {
      // Value1 is the threshold for the draw and Value2 the id of the effect put on this unit,
      // with the attacker as its source. The draw comes last, so it happens only for a normal
      // skill.
      if (damage.skill && damage.skill->bnormalskill && infliction->buffConfig &&
          BattleFuncion::GetRandomPCT() < infliction->buffConfig->Value1) {
        buffManager->AddBuff(infliction->buffConfig->Value2, attacker.get(), false);
      }
    }
    if (std::shared_ptr<Buff> infliction = attacker->buffManager->FirstBuffOfType(BuffType_allskill_addBuff)) {
      if (infliction->buffConfig && BattleFuncion::GetRandomPCT() < infliction->buffConfig->Value1) {
        buffManager->AddBuff(infliction->buffConfig->Value2, attacker.get(), false);
      }
    }
    if (attacker->buffManager->BHaveBuffType(BuffType_hp_less_addDamage)) {
      // The bonus follows the attacker's remaining hit points: times 1.5 at full, 1.25 at half, so
      // a hit of 200 from a unit at half becomes 250.
      damage.Damage = Trunc(static_cast<float>(damage.Damage) * (1.0f + attacker->GetHPSliderValue() * 0.5f));
    }
  }
  // 9. The heroes' perk that turns a hit into 1.
  if (unitType == EUnitType::Hero && BattleField::Current().GetBattleSkillItem(EBST_dechp_change1) &&
      BattleFuncion::GetRandomPCT() <= 5) {
    // Replaces the boosted value from step 8. The curse in the next step does not raise it,
    // because 1 times 1.3 truncates back to 1.
    damage.Damage = 1;
  }
  // 10. The curse.
  if (breturn && damage.Type != EDamageType::Buff && buffManager->BHaveBuffType(BuffType_zuzhou)) {
    // Truncated, so 15 becomes 19 rather than 19.5.
    damage.Damage = Trunc(static_cast<float>(damage.Damage) * 1.3f);
  }
  // 11. Reactions to a critical hit.
  if (damage.Type == EDamageType::Crit && attacker) {
    if (std::shared_ptr<Buff> onCrit = attacker->buffManager->FirstBuffOfType(BuffType_crit_addbuff)) {
      if (onCrit->buffConfig) attacker->buffManager->AddBuff(onCrit->buffConfig->Value1, attacker.get(), false);
    }
    if (attacker->unitType == EUnitType::Hero) {
      if (auto perk = BattleField::Current().GetBattleSkillItem(EBST_crit_addhp)) {
        // Heals level times Value0, for example 3 x 20 = 60, and passes true so that the
        // attacker's healing bonus applies.
        attacker->IncHp(ClampToInt(static_cast<long long>(perk->Level) * perk->Value0), attacker.get(), true, "");
      }
    }
    if (damage.skill && damage.skill->bnormalskill &&
        attacker->buffManager->BHaveBuffType(BuffType_normalskill_crit_cd_1) && attacker->skillManager) {
      attacker->skillManager->ActiveSkillCDjian1();
    }
  }
  // 12. The hit shows.
  PlayAni("hit");
  AddHeadText(damage);
  // 13. The loss, and death.
  const int loss = damage.Damage == kIntMin ? kIntMax : std::abs(damage.Damage);
  // loss is the size of the hit, not what the unit had left: 30 hit points struck for 100 end at
  // 0, yet life steal and thorns below still count 100.
  SetHP(ClampToInt(static_cast<long long>(HP()) - loss));
  if (HP() <= 0) {
    SetHP(0);
    // Stored before OnDie so that death reactions can look up the killer; a hit without an
    // attacker clears it. DieRelease does not run here but from UpdateAI, after the countdown
    // started by ChangeAI.
    AttackDieUnit = attacker;
    ChangeAI(EAIState_die);
    OnDie();
  }
  // 14. The hit effect at the head point (its offsets are drawn with or without a view).
  std::string effect = hitEffect;
  // The default effect is for skill hits; a hit with neither an effect name nor a skill shows none
  // and draws no offsets.
  if (effect.empty() && damage.skill) effect = "shouji1_effectpkg";
  if (!effect.empty()) {
    const int r = bBoss ? 40 : 15;
    const int x = BattleFuncion::GetRandom(-r, r);
    const int y = BattleFuncion::GetRandom(-r, r - 5);
    View().ShowHeadEffect(effect, {static_cast<float>(x), static_cast<float>(y), 0});
  }
  // 15. Life steal and thorns, also after a fatal hit.
  if (attacker && damage.Type != EDamageType::Buff) {
    const int xixue = attacker->GetAtt(EAID_xixue);
    if (xixue > 0) {
      // long long, because a large loss times 100 would overflow int. The rate is capped at 100
      // percent: a loss of 250 at 20 gives 50.
      const long long product = static_cast<long long>(loss) * std::min(xixue, 100);
      attacker->IncHp(Trunc(static_cast<float>(product) * 0.01f), attacker.get(), false, "");
    }
    const int fantan = GetAtt(EAID_fantan);
    if (fantan > 0) {
      const long long product = static_cast<long long>(loss) * std::min(fantan, 100);
      // Small results truncate to 0 and are discarded by step 1 of the nested hit: a loss of 5 at
      // 10 percent returns nothing.
      attacker->DecHp(PlainHit(EDamageType::Normal, Trunc(static_cast<float>(product) * 0.01f)), false, "");
    }
  }
  // 16. Last stand, once per effect until it is refreshed.
  if (!BDie() && GetHPSliderValue() < 0.1f) {
    std::shared_ptr<Buff> laststand = buffManager->FirstBuffOfType(BuffType_qiangxinzhiliao);
    if (laststand && laststand->currentBuffTime <= 0) {
      // Set before the heal, and blocks another trigger until it is back at 0 or below. With a
      // maximum of 1000, falling below 100 heals 200 plus any healing bonus.
      laststand->currentBuffTime = 8;
      IncHp(Trunc(static_cast<float>(MaxHp()) * 0.2f), this, true, "");
    }
  }
  // 17.
  OnDecHp(attacker.get());
  // Last, so the bars show the result of all the steps, the last-stand heal and OnDecHp included.
  // A fatal hit gets here too; hits ended by steps 1 to 6 do not.
  UpdateHpBar();
}

void BUnitbase::IncHp(int value, BUnitbase*, bool bincadd, const std::string& effect) {
  // Healing cannot raise the dead; a revival has to set the pool by another way.
  if (value == 0 || BDie()) return;
  int amount = value == kIntMin ? kIntMax : std::abs(value);
  const int bonus = GetAtt(EAID_HealADD_pct);
  if (bincadd && bonus > 0) amount = Trunc(static_cast<float>(amount) * (1.0f + static_cast<float>(bonus) * 0.01f));
  // The pool is capped, but the text below shows the uncapped amount: 950 of 1000 healed by 100
  // ends at 1000 and shows +100.
  SetHP(ClampToInt(std::min<long long>(static_cast<long long>(HP()) + amount, MaxHp())));
  AddHeadTextInfo(HeadTextColorType::AddHp, amount, false);
  UpdateHpBar();
  if (!effect.empty()) View().ShowHeadEffect(effect, {});
}

void BUnitbase::IncMP(int value, BUnitbase*) {
  if (BDie()) return;
  int amount = value == kIntMin ? kIntMax : std::abs(value);
  const int bonus = GetAtt(EAID_restoreMP_addpct);
  // Unlike the healing bonus in IncHp, this one has no switch and applies to each gain.
  if (bonus > 0) amount = Trunc(static_cast<float>(amount) * (1.0f + static_cast<float>(bonus) * 0.01f));
  SetMP(ClampToInt(std::min<long long>(static_cast<long long>(MP()) + amount, MaxMP())));
  // "+" and the amount, "+0" included (the number form would show a bare "+" for 0).
  if (!View().AddHeadText("+" + std::to_string(amount), HeadTextColorType::MP, false)) {
    engine::Log::Info("m_HeadTextComponent not create");
  }
  UpdateHpBar();
}

void BUnitbase::DecMp(int value) {
  // A cost above the remaining mana empties the pool without telling the caller, so whether it can
  // be paid has to be checked beforehand.
  SetMP(ClampToInt(std::max<long long>(static_cast<long long>(MP()) - value, 0)));
  UpdateHpBar();
}

// ---- Floating texts and bars ----

void BUnitbase::AddHeadText(const DamageResult& damage) {
  std::string text;
  HeadTextColorType color = HeadTextColorType::DecHp;
  bool big = false;
  if (damage.Type == EDamageType::Mianyi) {
    text = Language::GetLanguage(Language::mianyi);
    color = HeadTextColorType::Mianyi;
  } else if (damage.Type == EDamageType::Miss) {
    text = "Miss";
    color = HeadTextColorType::Miss;
  } else {
    text = "-" + std::to_string(damage.Damage);
    big = damage.Type == EDamageType::Crit;
  }
  if (!View().AddHeadText(text, color, big)) engine::Log::Info("m_HeadTextComponent not create  AddHeadText");
}

void BUnitbase::AddHeadText(const std::string& info) {
  if (!View().AddHeadText(info, HeadTextColorType::AddHp, false)) {
    engine::Log::Info("m_HeadTextComponent not create  AddHeadText");
  }
}

void BUnitbase::AddHeadTextRed(const std::string& info) {
  if (!View().AddHeadText(info, HeadTextColorType::DecHp, false)) {
    engine::Log::Info("m_HeadTextComponent not create  AddHeadText");
  }
}

void BUnitbase::AddHeadTextInfo(HeadTextColorType eColorType, int iValue, bool bBig) {
  std::string text = iValue == 0 ? "" : std::to_string(iValue);
  if (eColorType == HeadTextColorType::AddHp || eColorType == HeadTextColorType::MP) text = "+" + text;
  if (!View().AddHeadText(text, eColorType, bBig)) engine::Log::Info("m_HeadTextComponent not create");
}

void BUnitbase::UpdateHpBar() {
  // Reinforcements have the type Hero but are not reported to BattleField; they take the monsters'
  // path, where mana is shown only if the view has a bar for it.
  if (unitType == EUnitType::Hero && !bjiubing) {
    BattleField::Current().UpdateHeroInfo(*this);
    View().ShowHp(GetHPSliderValue(), HP());
    View().ShowMp(GetMPSliderValue(), MP());
    return;
  }
  View().ShowHp(GetHPSliderValue(), HP());
  if (View().HasMpBar()) View().ShowMp(GetMPSliderValue(), MP());
}

void BUnitbase::BuffChangeEvent() {
  std::vector<std::pair<int, std::string>> icons;
  for (const std::shared_ptr<Buff>& buff : buffManager->GetCDBuffList()) {
    // An effect without a config still gets its entry, so the list passed to the view matches
    // GetCDBuffList one to one.
    icons.emplace_back(buff->BuffID, buff->buffConfig ? buff->buffConfig->Icon : std::string());
  }
  View().ShowBuffIcons(icons);
}

// ---- Actions and movement ----

void BUnitbase::PlayAction(const std::shared_ptr<SkillBase>& skill) {
  // Set before any walk, because the arrival callback takes no argument and PlaySkill reads the
  // skill from here.
  currentskill = skill;
  if (skill && skill->skillConfig && skill->skillConfig->Play_position_type == 1) {
    MoveToCenter();
  } else {
    PlaySkill();
  }
}

void BUnitbase::PlaySkill() {
  // The local shared_ptr keeps the skill alive during OnPlay, even if currentskill is replaced
  // meanwhile.
  if (std::shared_ptr<SkillBase> skill = currentskill) skill->OnPlay();
  ChangeAI(EAIState_playskill);
}

void BUnitbase::PlaySkillBack(SkillBase* skill) {
  ChangeAI(EAIState_null);
  // Worked out before currentskill is released, since that may destroy the object behind the raw
  // pointer.
  const bool walkBack = skill != nullptr && !skill->bnormalskill && skill->skillConfig &&
                        skill->skillConfig->Play_position_type != 0;
  // The report may start this unit's next action at once; only the skill that ended is let go.
  if (currentskill.get() == skill) currentskill = nullptr;
  if (walkBack) {
    MoveToStartPosition();
  } else {
    BattleField::Current().PlaySkillBack(*this);
  }
}

void BUnitbase::MoveToCenter() {
  // Capturing this is enough, as the callback is stored in the unit itself; a captured shared_ptr
  // would make the unit own itself and never be freed.
  MoveTo(BattleField::Current().CenterPosition(), [this] { PreSkillMoveBack(); });
}

void BUnitbase::MoveToStartPosition() {
  MoveTo(startPosition, [this] { AntionEnd(); });
}

void BUnitbase::MoveTo(const engine::Vector3& position, std::function<void()> callback) {
  // There is one destination and one callback, so a new walk replaces a running one, whose
  // callback then does not run.
  MoveDesPosition = position;
  m_movebackAction = std::move(callback);
  ChangeAI(EAIState_Move);
}

void BUnitbase::PreSkillMoveBack() { PlaySkill(); }

void BUnitbase::AntionEnd() { BattleField::Current().PlaySkillBack(*this); }

void BUnitbase::SetPosition(const engine::Vector3& position) {
  position_ = position;
  positionSet_ = true;
  View().SetPosition(position);
}

void BUnitbase::ChangeAI(EAIState state) {
  // A dead monster accepts only the die state, so a late callback cannot put it back to idle or
  // into a skill. Heroes and trial heroes are exempt.
  if (unitType == EUnitType::Monster && !bShilianHero && BDie() && state != EAIState_die) return;
  AIState = state;
  if (state == EAIState_die) dieTime = 1.0f;
  if (state == EAIState_idle && HasSkeletalModel()) View().PlaySkeletalIdle(Ani_idle);
}

void BUnitbase::UpdateAI() {
  switch (AIState) {
    case EAIState_Move:
      UpdateMove();
      break;
    case EAIState_die:
      // A revival during the countdown does not call it off: the unit is set back to 0 and
      // released when it ends.
      dieTime -= engine::Time::DeltaTime();
      if (dieTime < 0) {
        SetHP(0);
        ChangeAI(EAIState_null);
        DieRelease();
      }
      break;
    case EAIState_playskill:
      // Update may finish the skill and clear currentskill through PlaySkillBack, so the local
      // copy holds it until the call returns.
      if (std::shared_ptr<SkillBase> skill = currentskill) skill->Update();
      break;
    default:
      break;
  }
}

void BUnitbase::UpdateMove() {
  const engine::Vector3 from = Position();
  const engine::Vector3 to = MoveDesPosition;
  const engine::Vector3 delta = to - from;
  const float distance = delta.Length();
  const float step = MoveSpeed * engine::Time::DeltaTime();
  engine::Vector3 next = to;
  // Within one step the unit lands exactly on the target, which prevents overshooting, and the
  // zero test avoids dividing by 0. At speed 900 and a 0.02 s frame the step is 18, or 18 percent
  // of a distance of 100.
  if (distance > step && distance != 0.0f) {
    next = {from.x + delta.x / distance * step, from.y + delta.y / distance * step,
            from.z + delta.z / distance * step};
  }
  SetPosition(next);
  if (GlobalFunction::XZSqrMagnitude(next, to) < 0.2f) {
    // Comes before the callback, which may start a skill or another walk; setting idle afterwards
    // would overwrite that state.
    ChangeAI(EAIState_idle);
    if (m_movebackAction) {
      // Runs a copy, because the callback may call MoveTo and assign m_movebackAction, destroying
      // the function while it is still executing.
      std::function<void()> action = m_movebackAction;
      action();
    }
  }
}

void BUnitbase::PlayAni(const std::string& aniname) { View().PlayAni(aniname); }

void BUnitbase::ElietPlaySkill() {
  if (HasSkeletalModel()) View().PlaySkeletalAttack(Ani_attack, Ani_idle);
}

float BUnitbase::GetAnimTime(const std::string& szAnimName) const {
  if (szAnimName.empty()) return 0;
  auto it = skeletal_.find(szAnimName);
  return it == skeletal_.end() ? 0.0f : it->second;
}

void BUnitbase::ShowEnemyAppearEffect() { View().ShowAppearEffect(); }

void BUnitbase::ReleaseUnit() {
  View().Release();
  // From here on ApplyHit ignores the unit. The view object itself is kept, so View() can still be
  // called.
  brelease = true;
}

void BUnitbase::ChangDie() {
  // Death without a hit: hit points and AttackDieUnit stay untouched, so BDie may remain false
  // until the countdown in UpdateAI sets the pool to 0.
  ChangeAI(EAIState_die);
  OnDie();
}

// ---- View and model ----

void BUnitbase::SetView(std::unique_ptr<UnitView> view) {
  // A null view becomes a NullUnitView, so the rest of the code can use View() without a check.
  view_ = view ? std::move(view) : std::make_unique<NullUnitView>();
  // A view attached late catches up with a unit that has already been placed. Bars and icons are
  // not resent here.
  if (positionSet_) view_->SetPosition(position_);
}

void BUnitbase::SetSkeletalAnimations(std::map<std::string, float, std::less<>> durations) {
  // An empty map also turns HasSkeletalModel off, and with it the skeletal idle and attack
  // animations.
  skeletal_ = std::move(durations);
}
