#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/config/GameConfig_types.h"

namespace engine {
class GameObject;
}

// The player-facing texts: the current language type, text lookup by id, the relabelling of the
// loaded records and of screen labels, and the named text ids and built-in strings of the
// screens. Used only through its static members; main thread only.
class Language {
 public:
  Language() = default;

  // The preference that holds the chosen language type.
  static inline const std::string LanguageTag = "Language";
  // The keychain key prefix of the gem-pack purchase counts ("BuyGem1key" + pack index).
  static inline const std::string iosBuyGemCloudKey = "BuyGem1key";
  // 1 simplified Chinese, 2 traditional Chinese, 3 English.
  static inline int Type = 1;
  // The records that relabel screen labels (ids of 10000 and above); filled at the first label
  // check after the language table has loaded, then kept.
  static inline std::vector<std::shared_ptr<LanguageConfig>> changList;

  // The text of iID in the current language: "" for 0, for an id without a record (logged) and
  // for a record without the current language's column. A backslash followed by "n" becomes a
  // line break.
  static std::string GetLanguage(int iID);
  // Built-in strings are shown as they are.
  static std::string GetLanguage(const std::string& sid) { return sid; }
  static std::string GetLanguage(const char* sid) { return sid; }
  // "简体中文", "繁体中文" or "English".
  static std::string GetLanguageName();
  // Relabels the loaded item, hero, perk, stage and skill records and the six boss monsters.
  static void ChangeTableLanguage();
  // Relabels every label of the object's tree (nothing for type 1). This and CheckLabel are
  // defined with the widgets (src/ui/LanguageLabels.cpp).
  static void ChangLanguage(engine::GameObject* obj);
  // Relabels the label of that one object.
  static void CheckLabel(engine::GameObject* obj);

  // Named text ids.
  static constexpr int Cancle = 2000;
  static constexpr int queren = 2001, yinyue = 2002, yinxiao = 2003, youxishezhi = 2004,
                       guangbi = 2005, kaiqi = 2006;
  static constexpr int buys = 90;
  static constexpr int mianyi = 2007;
  static constexpr int zhanshibuzu = 2018, jinbibuzu = 2019;
  static constexpr int jinbi = 10010;
  static constexpr int qingtianxiezhuti = 2020, qingtianxieneirong = 2021, fasongchenggong = 2022,
                       zuanshi = 2023;
  static constexpr int wofang = 2024, difang = 2025, jieshu = 2026, xuanzejineng = 2027,
                       jindu = 2028, huode = 2029;
  static constexpr int lengquezhong = 2033, jingqingqidai = 2034, leixing = 2035,
                       zhuangbeika = 2036, buweika = 2037, duiwuka = 2038, yixue = 2039,
                       zhunbei = 2040, huihe = 2041, dengji = 2042, jinglianshi = 2043,
                       jingshibuzu = 2044, zhiye = 2045, zhuanyi = 2046, yijianfenjie = 2047,
                       goumaigaiyingxiong = 2048, fuhuoshibuzu = 2049, yidazuigaodengji = 2050,
                       gutou = 2051, gutoubuzu = 2052;
  static constexpr int duiwurenshubuzu2ren = 2054, zuigaojilu = 2055, sudu = 2056,
                       shipinzhunbeizhong = 2057;
  static constexpr int yingxiong = 2092, xuexi = 2093, zhudong = 2094, beidong = 2095;
  static constexpr int jiaocheng = 2096;
  static constexpr int chongzhijineng = 2106, Auto = 2107, guan = 2108, kai = 2109,
                       zidongtip = 2110, kuangbao = 2111, gongjizengjia = 2112, cishubuzu = 2113,
                       tongguanfuben1kaiqi = 2114, tongguanfuben2kaiqi = 2115,
                       duiwurenshubuzu6ren = 2116;
  static constexpr int guankanshipinhuode = 10099;

  // Text ids by index.
  static const std::array<int, 11> tipinfos;
  static const std::array<int, 3> boxnamenum;
  static const std::array<int, 5> profession;
  static const std::array<int, 31> attName;
  // The text of attribute id's name (attName), "" for an id outside the table.
  static std::string AttName(int id);

  // Built-in strings.
  static inline const std::string cundang = "存档";
  static inline const std::string kong = "空";
  static inline const std::string chuangjian = "创建";
  static inline const std::string zhuangtai = "状态";
  static inline const std::string jingyanzengjia = "经验增加";
  static inline const std::string jinbizengjia = "金币增加";
  static inline const std::string renshubuzu = "英雄不足";
  static inline const std::string jiangli = "奖励";
  static inline const std::string fuben = "地牢";
  static inline const std::string putong = "普通";
  static inline const std::string xiyou = "稀有";
  static inline const std::string chuangshuo = "传说";
  static inline const std::string talenttip = "";
  static inline const std::string quedingshangchuncundangma = "确定[FF3B57]删除[-]此存档吗？";
  static inline const std::string tianfudianshubuzu = "天赋点数不足";
  static inline const std::string tongguanfuben3kaiqi = "通关副本3开启!";
  static inline const std::string shilaimu = "史莱姆";
  static inline const std::string cengshu = "层数";
  static inline const std::string shengli = "胜利";
  static inline const std::string shibai = "失败";
  static inline const std::string shuliang = "数量";
  static inline const std::string goumai = "购买";

  // Built-in string arrays.
  static const std::array<std::string, 6> LevelN;
  static const std::array<std::string, 6> LevelN1;
  static const std::array<std::string, 31> attName2;
  static const std::array<std::string, 31> attName3;
  static const std::array<std::string, 6> tipinfo;
};
