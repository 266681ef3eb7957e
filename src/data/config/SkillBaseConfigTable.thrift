// The older generation's table: its records in a map keyed by id, not a list.
include "SkillBaseConfig.thrift"

namespace cpp Common.Config.Table

struct SkillBaseConfigTable {
  1: optional map<i32, SkillBaseConfig.SkillBaseConfig> SkillBaseConfigMap
}
