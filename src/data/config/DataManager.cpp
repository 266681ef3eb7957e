/*
 * Fills the ten configuration stores from asset files and answers lookups out of them. A load
 * sends one request per table name; each delivery comes back with that name, which selects the
 * store that decodes the bytes. Successful tables are counted and the tenth runs the caller's
 * completion, while a failed one is logged, kept in the error list and left uncounted. Lookups
 * share the same store map, which the constructor fills completely, so they can be made before a
 * load and then find nothing.
 */
#include "data/config/DataManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "core/resources/ResourceManager.h"
#include "data/config/ItemPools.h"
#include "engine/core/Log.h"

namespace {

// The readable name of an error's type ("apache::thrift::protocol::TProtocolException").
std::string KindOf(const std::exception& error) {
  // Through a reference, typeid gives the thrown object's own type, so a decoder error is named as
  // itself and not as std::exception.
  const char* mangled = typeid(error).name();
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so it must be released with std::free and not with
  // delete.
  std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  // When demangling fails the raw type name is still returned, so the log line is never without a
  // kind.
  return status == 0 && readable ? readable.get() : mangled;
}

}  // namespace

// A name's position is its ETXT_NAME value, because FindEnum casts the index: "SkillConfig_txtpkg"
// at index 2 becomes SkillConfig. Reordering one without the other sends a table's bytes to the
// wrong store.
const std::array<std::string, 10> DataManager::TXT_NAME_ARRAY = {
    "ItemConfig_txtpkg",     "HeroConfig_txtpkg",        "SkillConfig_txtpkg",
    "BuffConfig_txtpkg",     "LanguageConfig_txtpkg",    "SceneConfig_txtpkg",
    "ChengjiuConfig_txtpkg", "MonsterConfig_txtpkg",     "BattleSkillConfig_txtpkg",
    "ShiLianConfig_txtpkg",
};

// Each key must be paired with the store type its getters name below, since StoreOf casts without
// a check.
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

void DataManager::LoadAllData(ResourceLoadFinish callBack) {
  FileUtils::ensureFolder(FilePath::GetDataFilePath(""));
  m_LoadAllDataCallBack = std::move(callBack);
  // The count restarts with the error list, otherwise tables of an earlier load would count
  // towards the ten of this one.
  m_iLoadCount = 0;
  m_LoadErrors.clear();
  for (const std::string& name : TXT_NAME_ARRAY) {
    // The name travels as a std::string inside the std::any; the completion casts to exactly that
    // type, so both ends must change together.
    int request = ResourceManager::Instance().CreateResource(
        name, AssetLoadFinish(this, &DataManager::LoadTxtCallBack), std::any(name));
    // The registry never delivers a name it refused or does not have: say which table it is.
    if (request == 0) {
      FailTable(name, "the table file does not exist");
    } else if (request < 0) {
      FailTable(name, "the resource registry refused the name");
    }
  }
}

void DataManager::LoadTxtCallBack(int /*resid*/, const std::any& param) {
  // The pointer form of any_cast yields null on an empty or differently typed parameter instead of
  // throwing.
  const std::string* name = std::any_cast<std::string>(&param);
  // Without a name there is no table to report, so this case is logged but adds nothing to
  // m_LoadErrors.
  if (name == nullptr || name->empty()) {
    engine::Log::Error("Load txtname is null!");
    return;
  }
  // Whatever the decoding throws ends here as a recorded failure, so it does not travel up into
  // the pump that delivers the other tables.
  try {
    std::optional<std::string> bytes = ResourceManager::Instance().GetBytesResource(*name);
    // An unknown name maps to Max, which has no entry in the map, so the store comes back null.
    AbstractDataBase* store = GetStore(FindEnum(*name));
    if (store == nullptr) {
      FailTable(*name, "no table store has this name");
      return;
    }
    if (!bytes) {
      FailTable(*name, "the resource holds no bytes");
      return;
    }
    // The span only views the local bytes, which live until the end of this block; a store must
    // finish decoding within the call.
    store->ParseData(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()),
                                              bytes->size()));
    if (FindEnum(*name) == ETXT_NAME::ItemConfig) {
      // The box draws need a card in each of their pools: a table without one is refused.
      const std::shared_ptr<ItemConfigTable> table = GetItemTable();
      // The pools can only be judged from decoded records, so this check follows the parse. A
      // refused table stays in its store but is not counted.
      const std::vector<std::string> empty = ItemPools::EmptyBoxPools(table ? table->Data : std::vector<ItemConfig>());
      if (!empty.empty()) {
        std::string pools;
        // With no slot and no party card the text ends in "slot, party".
        for (const std::string& pool : empty) pools += (pools.empty() ? "" : ", ") + pool;
        FailTable(*name, "no card in the box draw pool " + pools);
        return;
      }
    }
  } catch (const std::exception& error) {
    FailTable(*name, KindOf(error) + ": " + error.what());
    return;
  } catch (...) {
    FailTable(*name, "an unknown error");
    return;
  }
  // Reached only by a table that passed every check; each failure above returns first.
  ++m_iLoadCount;
  // The tenth success makes 10 > 9 true; with one table failed the count stops at 9 and the
  // completion does not run.
  if (m_iLoadCount > 9 && m_LoadAllDataCallBack) {
    // The completion runs under the same guard: its error is logged and the load stays complete.
    try {
      // This call sits outside the decoding guard, so an error in the completion is not recorded
      // as a failure of the tenth table.
      m_LoadAllDataCallBack(std::any());
    } catch (const std::exception& error) {
      engine::Log::Error("The table load's completion failed: " + KindOf(error) + ": " +
                         error.what());
    } catch (...) {
      engine::Log::Error("The table load's completion failed with an unknown error");
    }
  }
}

// Logs before moving the text into the list, since the move gives its content away.
void DataManager::FailTable(const std::string& name, const std::string& reason) {
  std::string text = "Load table " + name + " failed: " + reason;
  engine::Log::Error(text);
  m_LoadErrors.push_back(std::move(text));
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

// Changes neither the load count nor the error list, and does not look at the box pools; it only
// decodes.
void DataManager::ParseTable(ETXT_NAME table, std::span<const uint8_t> bytes) {
  AbstractDataBase* store = GetStore(table);
  if (store == nullptr) {
    throw std::out_of_range("no store for the table");
  }
  store->ParseData(bytes);
}

// The cast is unchecked, so naming a store type that does not belong to the key is undefined
// behaviour. Max would make at() throw std::out_of_range.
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
// Scans the list and does not use the id map this store also keeps; for a repeated id both give
// the first record.
std::shared_ptr<HeroConfig> DataManager::GetHeroData(int iID) const {
  return StoreOf<HeroDataBase>(ETXT_NAME::HeroConfig).GetData(iID);
}
std::shared_ptr<std::vector<HeroConfig>> DataManager::GetHeroList() const {
  auto list = StoreOf<HeroDataBase>(ETXT_NAME::HeroConfig).GetDataList();
  // Before the parse each call returns a new empty list that is not tied to the store, so callers
  // can iterate without a null check.
  return list ? list : std::make_shared<std::vector<HeroConfig>>();
}
std::shared_ptr<SkillConfig> DataManager::GetSkillConfig(int iID) const {
  return StoreOf<SkillDataBase>(ETXT_NAME::SkillConfig).GetData(iID);
}
// Unlike the list getters, the table getters return null until their table has been parsed.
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
