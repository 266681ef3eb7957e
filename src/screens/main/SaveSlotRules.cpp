/*
 * Builds the save slots' file paths and labels and loads a slot's file. Loading goes into the
 * shared TeamData and MapData, so even reading a slot just for its label replaces what they held.
 */
#include "screens/main/SaveSlotRules.h"

#include <exception>

#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/save/MapData.h"
#include "data/save/TeamData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"

namespace SaveSlotRules {

std::string SlotPath(int slot) { return FilePath::GetDataFilePath(TeamData::FileName + std::to_string(slot)); }

std::string FilledLabel(int slot, int mapID) {
  return Language::cundang + std::to_string(slot) + ":" + Language::fuben + std::to_string(mapID);
}

std::string EmptyLabel(int slot) { return Language::cundang + std::to_string(slot) + ":" + Language::kong; }

bool SlotFileExists(int slot) { return FileUtils::FileExists(SlotPath(slot)); }

std::optional<int> ReadSlot(int slot) {
  if (!SlotFileExists(slot)) return std::nullopt;
  TeamData& team = TeamData::Instance();
  // Load takes no slot, so the index has to be set first; it stays changed when the load fails.
  team.TeamIndex = slot;
  try {
    team.Load();
  } catch (const std::exception& error) {
    engine::Log::Error("LoadGameUI: slot " + std::to_string(slot) + " cannot be read (" + error.what() +
                       "), shown as empty; its file is kept");
    return std::nullopt;
  }
  return MapData::Instance().mapID;
}

}  // namespace SaveSlotRules
