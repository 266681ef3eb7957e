/*
 * Gathers the commands of separate groups into one map by name, where the first group to add a
 * name keeps it.
 */
#include "ui/ScriptCommandTable.h"

#include <charconv>

ScriptCommandTable& ScriptCommandTable::Game() {
  static ScriptCommandTable table;
  return table;
}

bool ScriptCommandTable::Add(std::string_view group, ScriptCommands commands) {
  for (auto& [name, command] : commands) {
    const auto [at, added] = entries_.try_emplace(name, Entry{std::string(group), std::move(command)});
    if (!added) clashes_.push_back(name + ": " + at->second.group + ", " + std::string(group));
  }
  return true;
}

const ScriptCommand* ScriptCommandTable::Find(const std::string& name) const {
  const auto at = entries_.find(name);
  return at != entries_.end() ? &at->second.command : nullptr;
}

// The end check refuses trailing characters: "12a" parses as 12 and returns false, with value
// already set to 12. An empty or overflowing text also returns false but leaves value as it was.
bool ScriptCommandTable::Number(const std::string& text, int& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}
