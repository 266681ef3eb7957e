#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>


// The save slots' rules, free of widgets: the rows' labels and reading a slot file into the slot records.
namespace SaveSlotRules {

// The slot file of slot `slot` in the data folder.
std::string SlotPath(int slot);
std::string FilledLabel(int slot, int mapID);
std::string EmptyLabel(int slot);
bool SlotFileExists(int slot);
// Reads slot `slot` into the slot records and returns its map id; nothing for a missing file
// or one that cannot be read as a slot save (logged).
std::optional<int> ReadSlot(int slot);

}  // namespace SaveSlotRules
