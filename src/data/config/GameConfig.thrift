// The configuration tables shipped with the game. Each table file is one `<Name>ConfigTable`
// encoded with the compact protocol; field 1 `Data` is the list of records in file order.
// Field names are the table files' names with the first letter upper-cased (the table compiler
// maps `att_type` to `Att_type`). No field has a default value: an optional field that a file
// does not carry reads 0, false or empty with its is-set flag clear.

// ---- The ten tables loaded at start-up ----

struct ItemConfig {
  1: optional i32 Id
  2: optional string Name
  3: optional string Icon
  4: optional string Desc
  5: optional i32 Type
  7: optional i32 Quality
  10: optional list<i32> Att_type
  11: optional list<i32> Att_value
  12: optional i32 Namelid
  13: optional string Changeres
  14: optional i32 Changepos
  15: optional list<i32> Professionlimit
  16: optional i32 Buffid
  17: optional i32 Pct
  18: optional list<i32> Att_type2
  19: optional list<i32> Att_value2
  20: optional i32 Starlimit
  21: optional i32 Subtype
  22: optional i32 Nameid
  23: optional i32 Descid
}
struct ItemConfigTable {
  1: required list<ItemConfig> Data
}

struct HeroConfig {
  1: required i32 Id
  2: optional string Name
  3: required string Model
  4: optional i32 Quality
  5: optional list<i32> Att_value
  6: optional string Icon
  7: optional string Desc
  8: optional list<i32> Skill_list
  9: optional i32 Type
  10: optional i32 Team_skill
  11: optional list<i32> Level_att
  12: optional string Bgcolor
  13: optional i32 Namelid
  14: optional i32 Profession
  15: required string W1_str
  16: required string W2_str
  17: optional i32 Nameid
}
struct HeroConfigTable {
  1: required list<HeroConfig> Data
}

struct SkillConfig {
  1: required i32 Id
  3: optional string Name
  4: optional string Describe
  5: optional string Icon
  7: optional i32 Cd
  9: optional i32 Cast_type
  10: optional i32 Cast_target_type
  19: optional list<i32> Skill_type
  20: optional list<i32> Skill_target_list
  22: optional list<i32> Skill_value1
  23: optional list<i32> Skill_value2
  24: optional list<i32> Skill_value3
  28: optional string Skill_hit_effect
  29: optional i32 Skill_hit_pos_type
  31: optional i32 Hit_must
  32: optional i32 Crit_must
  37: optional list<i32> Skill_target_pct
  38: optional i32 Namelid
  39: optional i32 Describelid
  40: optional i32 Play_time
  41: optional list<i32> Type_time
  42: optional string Aniname
  43: optional i32 Target_type
  44: optional string Play_effect
  45: optional i32 Play_effect_type
  46: optional i32 Play_position_type
  47: optional i32 Mp
  48: optional i32 Nameid
  49: optional i32 Descid
}
struct SkillConfigTable {
  1: required list<SkillConfig> Data
}

struct BuffConfig {
  1: required i32 Id
  2: optional string Name
  3: optional string Icon
  4: optional i32 Priority
  5: optional i32 Time
  6: optional i32 Tick_time
  7: optional i32 Buff_type
  8: optional string Effect_res
  9: optional list<i32> Attribute_id
  10: optional list<i32> Attribute
  11: optional list<i32> Attribute_pct
  12: optional i32 Target_rate
  13: optional i32 Value1
  14: optional i32 Value2
  15: optional string Value3
  16: optional i32 Bshow
}
struct BuffConfigTable {
  1: required list<BuffConfig> Data
}

struct LanguageConfig {
  1: required i32 Id
  2: optional string Cn
  3: optional string En
  4: optional string Cn_hk
}
struct LanguageConfigTable {
  1: required list<LanguageConfig> Data
}

struct SceneConfig {
  1: optional i32 Id
  2: optional string Name
  3: optional i32 Type
  4: optional i32 Bossid
  5: optional list<i32> Monster_pro_id
  6: optional list<i32> Monster_back_id
  7: optional list<i32> Monster_elite_id
  8: optional i32 Stagenum
  9: optional i32 Bossid2
  10: optional i32 Nameid
}
struct SceneConfigTable {
  1: required list<SceneConfig> Data
}

struct ChengjiuConfig {
  1: required i32 Id
  2: optional string Desc
  3: optional list<i32> Neednum
  4: optional i32 Desc_id
  5: optional string Name
  6: optional list<i32> Diamondnum
  7: optional string Namelid
  8: optional string Desclid
}
struct ChengjiuConfigTable {
  1: required list<ChengjiuConfig> Data
}

struct MonsterConfig {
  1: required i32 Id
  2: optional string Name
  3: required string Model
  5: optional list<i32> Att_value
  6: optional string Icon
  7: optional string Desc
  8: optional list<i32> Skill_list
  9: optional i32 Type
  10: optional i32 Model_type
  11: optional i32 Model_scale
  12: optional i32 Role_factor
  13: optional list<i32> Att_factor
  15: optional i32 Normal_skill_damage_num
  16: optional i32 Normal_special_type
}
struct MonsterConfigTable {
  1: required list<MonsterConfig> Data
}

struct BattleSkillConfig {
  1: optional i32 Id
  2: optional string Name
  3: optional string Desc
  4: optional string Icon
  5: optional i32 Type
  6: optional i32 Quality
  7: optional list<i32> Att_type
  8: optional list<i32> Att_value
  9: optional i32 Pct
  10: optional i32 Maxnum
  11: optional i32 Opennum
  12: optional i32 Buffid
  13: optional i32 Openstage
  16: optional i32 Show_type
  17: optional i32 Nameid
  18: optional i32 Descid
  19: optional i32 Limitstage
}
struct BattleSkillConfigTable {
  1: required list<BattleSkillConfig> Data
}

struct ShiLianConfig {
  1: required i32 Id
  2: optional i32 Hero_num
  3: optional i32 Hero_level_min
  4: optional i32 Hero_level_max
  5: optional i32 Equip_num_min
  6: optional i32 Equip_num_max
  7: optional i32 Equip_level_min
  8: optional i32 Equip_level_max
  9: optional i32 Equip_star_min
  10: optional i32 Equip_star_max
  11: optional i32 Train_min
  12: optional i32 Train_max
}
struct ShiLianConfigTable {
  1: required list<ShiLianConfig> Data
}

// ---- Tables that no flow of the game loads; defined so that such files decode ----

struct LootConfig {
  1: optional i32 Id
  2: optional i32 Loot_type
  3: optional list<i32> Rate
  4: optional list<i32> Reward_type
  5: optional list<i32> Value1
  6: optional list<i32> Value2
  7: optional list<i32> Max_value1
  8: optional list<i32> Count
  9: optional list<i32> Show
}
struct LootConfigTable {
  1: required list<LootConfig> Data
}

struct PayConfig {
  1: required i32 Id
  2: optional string Name
  3: optional string Desc
  4: optional string Icon
  5: optional i32 Price
  6: optional i32 Type
  7: optional i32 Diamond
  8: optional i32 First_diamond
  9: optional i32 Voucher
  10: optional i32 Sort
  11: optional string Ios_product_id
  12: optional i32 Exp
  13: optional i32 Item_id
  14: optional i32 Timestamp
  15: optional i32 Discount_price
  16: optional string Title_name
  17: optional i32 Level
}
struct PayConfigTable {
  1: required list<PayConfig> Data
}

struct WeaponSuitConfig {
  1: optional i32 Id
  2: optional i32 Nameid
  3: optional i32 Decid
  4: optional list<i32> Weapon_id
  5: optional list<i32> Need_num
  7: optional list<i32> Up_type
  8: optional list<i32> Up_value
  9: optional list<i32> Up_value_pct
}
struct WeaponSuitConfigTable {
  1: required list<WeaponSuitConfig> Data
}

struct MapConfig {
  1: required i32 Id
  2: optional string Name
  3: optional string Res_loc
  4: optional list<i32> Monster_id
  5: optional list<i32> Item1_id
  6: optional list<i32> Item2_id
  7: optional i32 Width
  8: optional i32 Height
}
struct MapConfigTable {
  1: required list<MapConfig> Data
}

struct LimitConfig {
  1: required i32 Id
  2: optional list<i32> Limit_id
  3: optional list<i32> Target
  4: optional list<i32> Op
  5: optional list<i32> Param1
  6: optional list<i32> Param2
  7: optional list<i32> Param3
  8: optional list<i32> Param4
  9: optional list<string> Param5
}
struct LimitConfigTable {
  1: required list<LimitConfig> Data
}

struct FuncConfig {
  1: required i32 Id
  2: optional list<i32> Func_id
  3: optional list<i32> Target
  4: optional list<i32> Op
  5: optional list<i32> Param1
  6: optional list<i32> Param2
  7: optional list<i32> Param3
  8: optional list<i32> Param4
  9: optional list<string> Param5
}
struct FuncConfigTable {
  1: required list<FuncConfig> Data
}

struct ConstConfig {
  1: required i32 Id
  2: optional i32 Value
  3: optional list<i32> Values
}
struct ConstConfigTable {
  1: required list<ConstConfig> Data
}

struct LevelConfig {
  1: required i32 Id
  2: optional i32 Exp
  3: optional i32 Killnum
}
struct LevelConfigTable {
  1: required list<LevelConfig> Data
}

struct NameConfig {
  1: optional i32 Id
  2: optional string Name1_en
  3: optional string Name2_en
  4: optional string Name1_zh
  5: optional string Name2_zh
  6: optional string Name1_hk
  7: optional string Name2_hk
}
struct NameConfigTable {
  1: required list<NameConfig> Data
}
