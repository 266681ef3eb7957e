#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/resources/ResourceData.h"
#include "data/config/ConfigStores.h"
#include "data/config/ETXT_NAME.h"

// Holds the ten configuration stores, loads them at start-up and answers every typed lookup.
// Created at its first use (the main logic step's set-up, when it calls LoadAllData) and never
// destroyed. Lookups hand out the stores' own records, shared: a record stays valid for as long as
// anyone holds it, and a change made through it (the relabelling by language, the battle's set-up)
// is seen by every reader. A lookup by id scans its table in file order and returns the first
// record with that id, or nothing.
class DataManager : public Singleton<DataManager> {
 public:
  // The asset names of the ten tables, in ETXT_NAME order.
  static const std::array<std::string, 10> TXT_NAME_ARRAY;

  DataManager();

  // Makes sure the writable data folder exists, then requests the ten tables through the
  // resource registry, in ETXT_NAME order. callBack runs (with an empty parameter) once all ten
  // are parsed, inside the completion of the tenth. A table that is missing, delivers no bytes or
  // fails to decode is logged at error level with its name and reason (and kept in LoadErrors)
  // and is not counted, so the completion never runs and start-up stays on its loading screen.
  void LoadAllData(ResourceLoadFinish callBack);
  // The per-table completion handed to the registry; param is the table's asset name.
  void LoadTxtCallBack(int resid, const std::any& param);
  // The ETXT_NAME of an asset name (exact, case-sensitive), Max when it is none of the ten.
  static ETXT_NAME FindEnum(std::string_view szTxtName);

  // Decodes one table file into its store, as the per-table completion does; the decoder's error
  // reaches the caller. Throws std::out_of_range for Max.
  void ParseTable(ETXT_NAME table, std::span<const uint8_t> bytes);
  AbstractDataBase* GetStore(ETXT_NAME table) const;

  // Tables parsed since the last LoadAllData.
  int LoadCount() const { return m_iLoadCount; }
  // The tables of the last LoadAllData that were missing or failed, with the reason, in the
  // order they failed. Empty when all went well so far.
  const std::vector<std::string>& LoadErrors() const { return m_LoadErrors; }

  std::shared_ptr<ItemConfig> GetItemConfig(int iID) const;
  std::shared_ptr<ItemConfigTable> GetItemTable() const;
  std::shared_ptr<HeroConfig> GetHeroData(int iID) const;
  // The hero table's records (empty before the table is parsed).
  std::shared_ptr<std::vector<HeroConfig>> GetHeroList() const;
  std::shared_ptr<SkillConfig> GetSkillConfig(int iID) const;
  std::shared_ptr<SkillConfigTable> GetSkillConfigTable() const;
  std::shared_ptr<BuffConfig> GetBuffData(int iID) const;
  std::shared_ptr<LanguageConfig> GetLanguageConfig(int iID) const;
  std::shared_ptr<LanguageConfigTable> GetLanguageTable() const;
  std::shared_ptr<SceneConfig> GetSceneConfig(int iID) const;
  std::shared_ptr<SceneConfigTable> GetSceneConfigTable() const;
  std::shared_ptr<ChengjiuConfig> GetChengjiuConfig(int iID) const;
  // The achievement table's records (empty before the table is parsed).
  std::shared_ptr<std::vector<ChengjiuConfig>> GetChengjiuList() const;
  std::shared_ptr<MonsterConfig> GetMonsterConfig(int iID) const;
  std::shared_ptr<BattleSkillConfig> GetBattleSkillConfig(int iID) const;
  std::shared_ptr<BattleSkillConfigTable> GetBattleSkillConfigTable() const;
  std::shared_ptr<ShiLianConfig> GetShiLianConfig(int iID) const;

 private:
  template <class Store>
  Store& StoreOf(ETXT_NAME table) const;
  void FailTable(const std::string& name, const std::string& reason);

  std::map<ETXT_NAME, std::unique_ptr<AbstractDataBase>> m_TxtDic;
  int m_iLoadCount = 0;
  ResourceLoadFinish m_LoadAllDataCallBack;
  std::vector<std::string> m_LoadErrors;
};
