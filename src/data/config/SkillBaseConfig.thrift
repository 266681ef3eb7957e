// The skill base record of the older table generation. Its field ids step by 10 and no field is
// required. No flow of the game loads a table of it.
namespace cpp Common.Config

struct SkillBaseConfig {
  10: optional i32 Id
  20: optional i32 NameMessageId
  30: optional i32 HeroId
  50: optional i32 DescMessageId
  60: optional string SkillIcon
  70: optional string Animation
  80: optional i8 Priority
  90: optional i8 SkillType
  91: optional i8 UseType
  100: optional i32 AtkRange
  110: optional i8 SkillFlag
  120: optional i8 CastType
  170: optional i8 EffectType
  180: optional bool MoveCancel
  190: optional bool VertigoCancel
  200: optional bool SilentCancel
  210: optional bool SheepCancel
  220: optional i8 AttackAim
}
