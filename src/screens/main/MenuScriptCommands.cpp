/*
 * Lets a play script open menu screens, plant test data and compare stored state with what the
 * script expects. The table pairs each command name with a handler; handlers that take words check
 * them before acting, so a command refused for its words changes nothing. They work directly on
 * the GameData, TeamData, MapData and AudioTools state, so what one command sets is there for the
 * next. Writing and testing a slot file share one path helper, which keeps both on the same file.
 */
#include "screens/main/MenuScriptCommands.h"

#include <filesystem>
#include <fstream>

#include "core/resources/AudioPlayerInfo.h"
#include "core/resources/AudioTools.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/save/GameData.h"
#include "data/save/MapData.h"
#include "data/save/TeamData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "screens/main/ChengJiuUI.h"
#include "screens/main/GameSetUI.h"
#include "screens/main/LoadGameUI.h"
#include "screens/main/LoginUI.h"

namespace {

// Accepts the text only when it is a number that indexes ChengjiuData, so callers can cast it to
// size_t; a negative number is refused before that cast. With ten entries, 9 passes and 10 does
// not. After a refusal id may already hold the parsed number.
bool AchievementId(const std::string& text, int& id) {
  return ScriptCommandTable::Number(text, id) && id >= 0 && id < static_cast<int>(GameData::Instance().ChengjiuData.size());
}

std::string SlotPath(int slot) { return FilePath::GetDataFilePath(TeamData::FileName + std::to_string(slot)); }

// A readable slot of two heroes on `map`; the map position in memory is put back afterwards.
std::string WriteSlot(int slot, const std::string& kind, int map) {
  TeamData& team = TeamData::Instance();
  MapData& position = MapData::Instance();
  const int mapID = position.mapID, mapConfigID = position.mapConfigID;
  const auto progress = position.mapProgress;
  // Runs on both ways out of the save, the failing one included, so the map position is not left
  // on the slot's map. TeamIndex and the team are not put back: after the command they are still
  // those of the written slot.
  const auto restore = [&] {
    position.mapID = mapID;
    position.mapConfigID = mapConfigID;
    position.mapProgress = progress;
  };
  team.TeamIndex = slot;
  team.init({1, 2});
  position.mapID = map;
  try {
    team.Save();
  } catch (const std::exception& error) {
    restore();
    return std::string("the slot file was not written: ") + error.what();
  }
  restore();
  if (kind == "whole") return "";
  const auto bytes = FileUtils::LoadByteFile(SlotPath(slot));
  // The minimum of 12 bytes covers both edits below: cutting 6 bytes cannot go below zero, and
  // index 11 exists. A file of 40 bytes is cut to 34.
  if (!bytes || bytes->size() < 12) return "the slot file cannot be read back";
  std::string content(bytes->begin(), bytes->end());
  if (kind == "short") {
    content.resize(content.size() - 6);
  } else {
    content[11] = '\x7f';  // the hero count's high byte: far more records than the file holds
  }
  // Binary mode keeps every byte as it is, with no line-end translation, and truncation makes the
  // file end at the new length; otherwise the 6 bytes cut off would still be there.
  std::ofstream(SlotPath(slot), std::ios::binary | std::ios::trunc) << content;
  return "";
}

// Passes as soon as Open returns; it does not test whether the screen was built.
std::string Open(UILogicBase& screen) {
  screen.Open();
  return "";
}

}  // namespace

namespace MenuScriptCommands {

ScriptCommands All() {
  return {
      {"open-settings", [](const std::vector<std::string>&) { return Open(GameSetUI::Instance()); }},
      {"open-title", [](const std::vector<std::string>&) { return Open(LoginUI::Instance()); }},
      {"open-achievements", [](const std::vector<std::string>&) { return Open(ChengJiuUI::Instance()); }},
      {"open-slots", [](const std::vector<std::string>&) { return Open(LoadGameUI::Instance()); }},
      {"expect-teach-index",
       [](const std::vector<std::string>& args) {
         int expected = 0;
         // The message is wrapped in std::string because the return type is deduced, and every
         // return of the lambda must then have the same type.
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], expected)) return std::string("expect-teach-index needs a number");
         const int held = GameData::Instance().TeachIndex;
         return held == expected ? std::string() : "the tutorial index is " + std::to_string(held);
       }},
      {"set-achievement",
       [](const std::vector<std::string>& args) {
         int id = 0, count = 0;
         if (args.size() != 2 || !AchievementId(args[0], id) || !ScriptCommandTable::Number(args[1], count)) {
           return std::string("set-achievement needs an achievement id 0 to 9 and a count");
         }
         // Sets only the counter in memory: the claimed stars are not touched and no save is made
         // here.
         GameData::Instance().ChengjiuData[static_cast<size_t>(id)] = count;
         return std::string();
       }},
      {"expect-achievement-stars",
       [](const std::vector<std::string>& args) {
         int id = 0, expected = 0;
         if (args.size() != 2 || !AchievementId(args[0], id) || !ScriptCommandTable::Number(args[1], expected)) {
           return std::string("expect-achievement-stars needs an achievement id 0 to 9 and a count");
         }
         const int held = GameData::Instance().ChengjiuStar[static_cast<size_t>(id)];
         return held == expected ? std::string() : "achievement " + args[0] + " has " + std::to_string(held) + " stars";
       }},
      {"write-slot",
       [](const std::vector<std::string>& args) {
         int slot = 0, map = 1;
         // The size is tested first, so args[1] and args[2] are read only when they exist. Number
         // fills map as part of the test; short and damaged take no map and keep 1.
         const bool whole = args.size() == 3 && args[1] == "whole" && ScriptCommandTable::Number(args[2], map);
         const bool cut = args.size() == 2 && (args[1] == "short" || args[1] == "damaged");
         if (args.empty() || !ScriptCommandTable::Number(args[0], slot) || slot < 1 || slot > LoadGameUI::kSlots || !(whole || cut)) {
           return std::string("write-slot needs a slot 1 to 4 and whole MAP, short or damaged");
         }
         return WriteSlot(slot, args[1], map);
       }},
      {"expect-slot-file",
       [](const std::vector<std::string>& args) {
         int slot = 0;
         if (args.size() != 2 || !ScriptCommandTable::Number(args[0], slot) || (args[1] != "yes" && args[1] != "no")) {
           return std::string("expect-slot-file needs a slot and yes or no");
         }
         const bool exists = FileUtils::FileExists(SlotPath(slot));
         // Both sides are yes-or-no values: a file that exists while "no" was asked compares true
         // with false and falls through to the message.
         if (exists == (args[1] == "yes")) return std::string();
         return "slot file " + args[0] + (exists ? " exists" : " is missing");
       }},
      {"remove-save",
       [](const std::vector<std::string>&) {
         std::error_code ec;
         // With an error code the call does not throw, and a file that is already absent is no
         // error, so the command passes then too.
         std::filesystem::remove(FilePath::GetDataFilePath(GameData::FileName), ec);
         return ec ? "the save file was not removed: " + ec.message() : std::string();
       }},
      {"expect-pref-text",
       [](const std::vector<std::string>& args) {
         if (args.size() != 2) return std::string("expect-pref-text needs a key and a text");
         const std::string stored = engine::PlayerPrefs::GetString(args[0]);
         return stored == args[1] ? std::string() : args[0] + " holds \"" + stored + "\"";
       }},
      {"expect-sound",
       [](const std::vector<std::string>& args) {
         if (args.size() != 2 || (args[0] != "music" && args[0] != "sound") || (args[1] != "on" && args[1] != "off")) {
           return std::string("expect-sound needs music or sound and on or off");
         }
         bool on = AudioTools::BSoundOpen;
         if (args[0] == "music") {
           const auto& player = AudioTools::m_MusicPlayer;
           // A missing channel fails the command even when "off" was expected, so silence for lack
           // of a player is not mistaken for muted music.
           if (!player || !player->audioSource) return std::string("there is no music channel");
           on = !player->audioSource->Mute();
         }
         return on == (args[1] == "on") ? std::string() : args[0] + " is " + (on ? "on" : "off");
       }},
  };
}

}  // namespace MenuScriptCommands

QUESSEL_SCRIPT_COMMANDS(MenuScriptCommands);
