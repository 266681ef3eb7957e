#include "data/config/DataManager.h"

#include <stdexcept>

const std::array<std::string, 10> DataManager::TXT_NAME_ARRAY = {
    "ItemConfig_txtpkg",     "HeroConfig_txtpkg",        "SkillConfig_txtpkg",
    "BuffConfig_txtpkg",     "LanguageConfig_txtpkg",    "SceneConfig_txtpkg",
    "ChengjiuConfig_txtpkg", "MonsterConfig_txtpkg",     "BattleSkillConfig_txtpkg",
    "ShiLianConfig_txtpkg",
};

DataManager::DataManager() {
  m_TxtDic.emplace(ETXT_NAME::ItemConfig, std::make_unique<ItemDataBase>());
  m_TxtDic.emplace(ETXT_NAME::HeroConfig, std::make_unique<HeroDataBase>());
  m_TxtDic.emplace(ETXT_NAME::SkillConfig, std::make_unique<SkillDataBase>());
  m_TxtDic.emplace(ETXT_NAME::BuffConfig, std::make_unique<BuffDataBase>());
  m_TxtDic.emplace(ETXT_NAME::LanguageConfig, std::make_unique<LanguageDataBase>());
  m_TxtDic.emplace(ETXT_NAME::SceneConfig, std::make_unique<SceneDataBase>());
  m_TxtDic.emplace(ETXT_NAME::ChengjiuConfig, std::make_unique<ChengjiuDataBase>());
  m_TxtDic.emplace(ETXT_NAME::MonsterConfig, std::make_unique<MonsterDataBase>());
  m_TxtDic.emplace(ETXT_NAME::BattleSkillConfig, std::make_unique<BattleSkillDataBase>());
  m_TxtDic.emplace(ETXT_NAME::ShiLianConfig, std::make_unique<ShilianDataBase>());
}

ETXT_NAME DataManager::FindEnum(std::string_view szTxtName) {
  for (size_t i = 0; i < TXT_NAME_ARRAY.size(); ++i) {
    if (TXT_NAME_ARRAY[i] == szTxtName) {
      return static_cast<ETXT_NAME>(i);
    }
  }
  return ETXT_NAME::Max;
}

AbstractDataBase* DataManager::GetStore(ETXT_NAME table) const {
  auto found = m_TxtDic.find(table);
  return found == m_TxtDic.end() ? nullptr : found->second.get();
}

void DataManager::ParseTable(ETXT_NAME table, std::span<const uint8_t> bytes) {
  AbstractDataBase* store = GetStore(table);
  if (store == nullptr) {
    throw std::out_of_range("no store for the table");
  }
  store->ParseData(bytes);
}

template <class Store>
Store& DataManager::StoreOf(ETXT_NAME table) const {
  // The constructor made every store of the ten, each of its own type.
  return static_cast<Store&>(*m_TxtDic.at(table));
}

std::shared_ptr<ItemConfig> DataManager::GetItemConfig(int iID) const {
  return StoreOf<ItemDataBase>(ETXT_NAME::ItemConfig).GetData(iID);
}
std::shared_ptr<ItemConfigTable> DataManager::GetItemTable() const {
  return StoreOf<ItemDataBase>(ETXT_NAME::ItemConfig).GetData();
}
std::shared_ptr<HeroConfig> DataManager::GetHeroData(int iID) const {
  return StoreOf<HeroDataBase>(ETXT_NAME::HeroConfig).GetData(iID);
}
std::shared_ptr<std::vector<HeroConfig>> DataManager::GetHeroList() const {
  auto list = StoreOf<HeroDataBase>(ETXT_NAME::HeroConfig).GetDataList();
  return list ? list : std::make_shared<std::vector<HeroConfig>>();
}
std::shared_ptr<SkillConfig> DataManager::GetSkillConfig(int iID) const {
  return StoreOf<SkillDataBase>(ETXT_NAME::SkillConfig).GetData(iID);
}
std::shared_ptr<SkillConfigTable> DataManager::GetSkillConfigTable() const {
  return StoreOf<SkillDataBase>(ETXT_NAME::SkillConfig).GetData();
}
std::shared_ptr<BuffConfig> DataManager::GetBuffData(int iID) const {
  return StoreOf<BuffDataBase>(ETXT_NAME::BuffConfig).GetData(iID);
}
std::shared_ptr<LanguageConfig> DataManager::GetLanguageConfig(int iID) const {
  return StoreOf<LanguageDataBase>(ETXT_NAME::LanguageConfig).GetData(iID);
}
std::shared_ptr<LanguageConfigTable> DataManager::GetLanguageTable() const {
  return StoreOf<LanguageDataBase>(ETXT_NAME::LanguageConfig).GetData();
}
std::shared_ptr<SceneConfig> DataManager::GetSceneConfig(int iID) const {
  return StoreOf<SceneDataBase>(ETXT_NAME::SceneConfig).GetData(iID);
}
std::shared_ptr<SceneConfigTable> DataManager::GetSceneConfigTable() const {
  return StoreOf<SceneDataBase>(ETXT_NAME::SceneConfig).GetData();
}
std::shared_ptr<ChengjiuConfig> DataManager::GetChengjiuConfig(int iID) const {
  return StoreOf<ChengjiuDataBase>(ETXT_NAME::ChengjiuConfig).GetData(iID);
}
std::shared_ptr<std::vector<ChengjiuConfig>> DataManager::GetChengjiuList() const {
  auto list = StoreOf<ChengjiuDataBase>(ETXT_NAME::ChengjiuConfig).GetDataList();
  return list ? list : std::make_shared<std::vector<ChengjiuConfig>>();
}
std::shared_ptr<MonsterConfig> DataManager::GetMonsterConfig(int iID) const {
  return StoreOf<MonsterDataBase>(ETXT_NAME::MonsterConfig).GetData(iID);
}
std::shared_ptr<BattleSkillConfig> DataManager::GetBattleSkillConfig(int iID) const {
  return StoreOf<BattleSkillDataBase>(ETXT_NAME::BattleSkillConfig).GetData(iID);
}
std::shared_ptr<BattleSkillConfigTable> DataManager::GetBattleSkillConfigTable() const {
  return StoreOf<BattleSkillDataBase>(ETXT_NAME::BattleSkillConfig).GetData();
}
std::shared_ptr<ShiLianConfig> DataManager::GetShiLianConfig(int iID) const {
  return StoreOf<ShilianDataBase>(ETXT_NAME::ShiLianConfig).GetData(iID);
}
