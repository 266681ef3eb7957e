#pragma once

// The kinds of status effect (BuffConfig::Buff_type). Numbers not listed are not used; a record
// of another kind only applies its attribute lists. Where each kind acts is noted.
enum EBuffType : int {
  BuffType_Null = 0,
  BuffType_Attribute = 1,                 // attribute lists only
  BuffType_enemyhp_dec = 7,               // attribute lists only
  BuffType_big_zuzou = 9,                 // a curse laid by the carrier kills a victim below 10% when it ends
  BuffType_bianyang = 10,                 // sheep: ChangeBianYang / BianYangBack
  BuffType_liuxue = 11,                   // bleeding: periodic damage
  BuffType_bingdong = 13,                 // frozen: no action; its end may hurt (kind 32)
  BuffType_zuzhou = 14,                   // curse: hits x 1.3; its end may kill (kind 9)
  BuffType_xuanyun = 15,                  // stunned: no action
  BuffType_ranshao = 16,                  // burning: periodic damage
  BuffType_zhongdu = 17,                  // poisoned: periodic damage
  BuffType_hudun = 19,                    // shield: absorbs the next hit whole
  BuffType_playskill_addhudun = 24,       // basic attack: a friend receives effect Value1
  BuffType_die_addOtherHeroHP = 25,       // death: every living ally heals its maximum
  BuffType_hp_less_addDamage = 26,        // hits x (1 + own hit-point ratio x 0.5)
  BuffType_mianyi = 29,                   // immunity to kinds Value1 and Value2
  BuffType_zhongdu_up1 = 30,              // poison laid by the carrier ticks for full attack
  BuffType_crit_addbuff = 31,             // own critical hit: the carrier receives effect Value1
  BuffType_bingdong_re_damage = 32,       // a freeze laid by the carrier deals its attack at the end
  BuffType_targetState_addDamage = 34,    // Value2 percent more against targets bearing kind Value1
  BuffType_jinzhongzhao = 35,             // golden bell: refuses kinds 11, 13, 15, 17
  BuffType_normalskill_addBuff = 36,      // basic-attack hits give effect Value2 with chance Value1
  BuffType_killenemy_cdclear = 37,        // a kill clears the first skill's cooldown
  BuffType_killenemy_cd_1 = 38,           // a kill lowers the first skill's cooldown by one
  BuffType_allskill_addBuff = 39,         // every hit gives effect Value2 with chance Value1
  BuffType_killenemy_zhognduall = 40,     // a kill poisons every living monster (effect 113)
  BuffType_action_addfrient_mp = 41,      // any cast: a friend gains 10 mana
  BuffType_killenemy_addGold = 42,        // a kill drops gold
  BuffType_addDamage_lianxugongji = 43,   // 50% more against the unit hit last
  BuffType_normalskill_crit_cd_1 = 44,    // a critical basic attack lowers the first skill's cooldown
  BuffType_buwendingmofa = 45,            // unstable magic
  BuffType_zhansha = 46,                  // execution on basic attacks
  BuffType_youtang = 47,                  // growth on casts
  BuffType_qiangxinzhiliao = 48,          // last stand below 10%
  BuffType_taotai = 49,                   // hits on targets below 10% (bosses 5%) deal their maximum
  BuffType_shanghaizhuanyi = 50,          // transfer of a hit to a friend
  BuffType_fanji = 51,                    // counter on a dodge
  BuffType_jiubing = 52,                  // calls reinforcements at stage starts
  BuffType_jingxia = 53,                  // fright: +100% damage taken after one round
};
