/*
 * Maps screen names to logic objects taken from ScreenTable. Lookups by type are turned into a
 * name first, so both kinds share one path and the same error logs. An empty map is the sign that
 * Fill has yet to run.
 */
#include "ui/UILogicManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "ui/ScreenTable.h"

std::string UILogicManager::GetUIName(int type) {
  if (const ScreenRow* row = ScreenTable::Find(static_cast<EUILogicType>(type))) return std::string(row->name);
  return std::to_string(type);
}

void UILogicManager::Fill() {
  for (const ScreenRow& row : ScreenTable::Rows()) {
    // With two rows of one name, emplace keeps the first.
    if (row.logic != nullptr) m_uiLogic.emplace(std::string(row.name), &row.logic());
  }
}

// Does not trigger Fill, so it gives 0 before the first lookup.
size_t UILogicManager::Count() { return m_uiLogic.size(); }

UILogicBase* UILogicManager::ReplaceForTesting(EUILogicType type, UILogicBase* logic) {
  // Filling first matters: a lone replacement would make the map non-empty, and later lookups
  // would skip Fill.
  if (m_uiLogic.empty()) Fill();
  UILogicBase*& slot = m_uiLogic[GetUIName(static_cast<int>(type))];
  return std::exchange(slot, logic);
}

UILogicBase* UILogicManager::GetUILogic(const std::string& name) {
  if (m_uiLogic.empty()) Fill();
  if (name.empty()) {
    engine::Log::Error("UILogicManager GetUILogic name =null");
    return nullptr;
  }
  auto found = m_uiLogic.find(name);
  if (found == m_uiLogic.end()) {
    engine::Log::Error("UILogicManager GetUILogic notfind" + name);
    return nullptr;
  }
  return found->second;
}

UILogicBase* UILogicManager::GetUILogic(EUILogicType type) {
  return GetUILogic(GetUIName(static_cast<int>(type)));
}

void UILogicManager::Open(EUILogicType type) {
  if (UILogicBase* logic = GetUILogic(type)) logic->Open();
}

void UILogicManager::OpenFor(EUILogicType type, int id) {
  if (UILogicBase* logic = GetUILogic(type)) logic->OpenFor(id);
}
