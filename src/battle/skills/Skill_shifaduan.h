#pragma once

#include <string>

#include "battle/skills/SkillBase.h"

// The hero skills whose effect is in the record (entries 0 and 1, applied at fixed times) with a
// staged presentation in code. Each replaces the base timeline; steps fire once each, in order,
// several in one long frame; the end test comes last. "After t" is the first frame above t, "at
// t" the first frame at or above t.

// Id 20: after 0.6 entry 0, after 0.8 entry 1, end at 1.0.
class Skill_shifaduan : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string GetAniName() override { return "shifaduan"; }
  void OnPlay() override;
  void Update() override;
};

// Id 26: red sparks on the targets' heads at 0.3, entries at 0.4, end at 1.3.
class Skill_nvwu_26 : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string GetAniName() override { return "shifaduan"; }
  void OnPlay() override;
  void Update() override;
};

// Id 56: poison in the targets' containers at 0.3, entry 0 only at 0.4, end at 1.3.
class Skill_toudu_56 : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string GetAniName() override { return "shifaduan"; }
  void OnPlay() override;
  void Update() override;
};

// Id 50: death mark at 0.3, a second mark at 0.5, entries at 0.6, end at 1.3.
class Skill_bozang_50 : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string GetAniName() override { return "shifaduan"; }
  void OnPlay() override;
  void Update() override;
};

// Id 122: the clown's effect at 0.3, entries at 0.6, end at 1.4.
class Skill_xiaochou_122 : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string GetAniName() override { return "bigAttack"; }
  void OnPlay() override;
  void Update() override;
};

// Id 116: the vampire's drain at 0.3, entries at 0.5, end at 1.8.
class Skill_xixuegui_116 : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string GetAniName() override { return "bigAttack"; }
  void OnPlay() override;
  void Update() override;
};

// Ids 2, 98, 104, 110: the stab effect of the id at 0.3 with a shake, entries at 0.5, end at 1.0.
class Skill_jiaosha_104 : public SkillBase {
 public:
  Skill_jiaosha_104(int id, BUnitbase* _player);
  std::string GetAniName() override { return "bigAttack"; }
  void OnPlay() override;
  void Update() override;

  std::string effectstr;
};

// Ids 32, 36: lightning at 0.35, entry 0 with a shake at 0.6, entry 1 at 0.7, end at 1.6.
class Skill_leishen_32 : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string GetAniName() override { return "skill2"; }
  void OnPlay() override;
  void Update() override;
};

// Ids 68, 74: entry 0 at 0.6, entry 1 at 0.9, end at 1.5; id 68 shows a field heal on its side.
class Skill_74 : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string GetAniName() override { return "skill4"; }
  void OnPlay() override;
  void Update() override;
};

// Id 38: three ice spears on the other half 0.4 s after the cast, entries at 0.6, end at 1.5.
class Skill_bingfashi_38 : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string GetAniName() override { return "skill2"; }
  void OnPlay() override;
  void Update() override;
};

// Id 62: the earth effect 0.4 s after the cast with a shake, entries and a big shake at 1.0,
// end at 1.5.
class Skill_dadi_62 : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string GetAniName() override { return "skill2"; }
  void OnPlay() override;
  void Update() override;
};

// Id 80: 0.4 s after the cast the targets become every living friend, each with the shield
// effect; entries at 0.8, end at 1.2.
class Skill_gezhe_80 : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string GetAniName() override { return "skill2"; }
  void OnPlay() override;
  void Update() override;
};

// Id 8: walks to the centre; entry 0 at 0.5, then the targets become every enemy (with the
// shield-bash effect) and a shake; entry 1 at 0.6; end at 1.0.
class Skill_judun_8 : public SkillBase {
 public:
  Skill_judun_8(int id, BUnitbase* _player);
  std::string GetAniName() override { return "skill3"; }
  void OnPlay() override;
  void Update() override;
};

// Id 14: walks to the centre; entry 0 with a shake at 0.9, entry 1 at 1.0, end at 1.4.
class Skill_jujian_14 : public SkillBase {
 public:
  Skill_jujian_14(int id, BUnitbase* _player);
  std::string GetAniName() override { return "skill1"; }
  void OnPlay() override;
  void Update() override;
};
