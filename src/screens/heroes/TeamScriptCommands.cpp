/*
 * Builds the table that maps command words to lambdas, which drive the party screen or compare the
 * party in GameData with expected numbers. Each lambda that takes arguments parses them first and
 * touches GameData or TeamUI only when they are well formed. The result travels back in the
 * returned string, empty for success. The two checks share one parser and one comparison, so a
 * live party and a stored preset report a difference in the same wording.
 */
#include "screens/heroes/TeamScriptCommands.h"

#include <array>
#include <memory>

#include "data/save/GameData.h"
#include "screens/heroes/TeamUI.h"
#include "data/save/PartyRules.h"

namespace {

// Reads six slot ids and a leader from args[first...].
bool Party(const std::vector<std::string>& args, size_t first, std::array<int, 6>& ids, int& leader) {
  // The count has to match exactly, so a surplus word fails too: expect-party starts at 0 and
  // needs 7 words, expect-preset starts at 1 and needs 8 with its index.
  if (args.size() != first + 7) return false;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (!ScriptCommandTable::Number(args[first + i], ids[i])) return false;
  }
  return ScriptCommandTable::Number(args[first + 6], leader);
}

std::string Describe(const std::array<int, 6>& ids, int leader) {
  std::string text;
  for (int id : ids) text += std::to_string(id) + " ";
  return text + "leader " + std::to_string(leader);
}

std::string Compare(const std::array<int, 6>& want, int wantLeader, const std::array<int, 6>& have, int haveLeader) {
  // Slot order counts: the same six heroes in other slots are a difference.
  if (want == have && wantLeader == haveLeader) return "";
  return "holds " + Describe(have, haveLeader) + ", not " + Describe(want, wantLeader);
}

}  // namespace

namespace TeamScriptCommands {

ScriptCommands All() {
  return {
      {"open-team",
       [](const std::vector<std::string>&) {
         TeamUI::Instance().Show();
         return std::string();
       }},
      {"hide-team",
       [](const std::vector<std::string>&) {
         TeamUI::Instance().Hide();
         return std::string();
       }},
      {"give-hero",
       [](const std::vector<std::string>& args) {
         int id = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], id)) return std::string("give-hero needs a hero id");
         GameData::Instance().AddHero(id);
         // Success is judged by ownership afterwards, so the list item is added only for a hero
         // the player really holds.
         if (!GameData::Instance().BHaveHero(id)) return "hero " + args[0] + " could not be obtained";
         TeamUI::Instance().AddHero(id);
         return std::string();
       }},
      {"team-leader",
       [](const std::vector<std::string>& args) {
         int id = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], id)) return std::string("team-leader needs a hero id");
         GameData& data = GameData::Instance();
         if (!data.BInTeam(id)) return "hero " + args[0] + " is not in the party";
         // The leader goes straight into the player state, which redraws nothing; UpdateTeam then
         // renews the leader marks and the skill text, or returns at once while the screen is not
         // built.
         data.TeamLeaderID = id;
         TeamUI::Instance().UpdateTeam();
         return std::string();
       }},
      {"expect-party",
       [](const std::vector<std::string>& args) {
         std::array<int, 6> ids{};
         int leader = 0;
         if (!Party(args, 0, ids, leader)) return std::string("expect-party needs six hero ids and a leader");
         const GameData& data = GameData::Instance();
         const std::string diff = Compare(ids, leader, data.TeamIdList, data.TeamLeaderID);
         return diff.empty() ? diff : "the party " + diff;
       }},
      {"expect-preset",
       [](const std::vector<std::string>& args) {
         std::array<int, 6> ids{};
         int leader = 0, index = 0;
         if (args.empty() || !ScriptCommandTable::Number(args[0], index) || !Party(args, 1, ids, leader)) {
           return std::string("expect-preset needs a preset index, six hero ids and a leader");
         }
         const GameData& data = GameData::Instance();
         // The range test has to come first, because the index is used on TeamTag right after it.
         // An empty preset entry is reported like an index out of range.
         if (index < 0 || index >= PartyRules::kPresets || !data.TeamTag[static_cast<size_t>(index)]) {
           return "there is no preset " + args[0];
         }
         const TeamTagData& preset = *data.TeamTag[static_cast<size_t>(index)];
         const std::string diff = Compare(ids, leader, preset.TeamID, preset.TeamLeader);
         return diff.empty() ? diff : "preset " + args[0] + " " + diff;
       }},
  };
}

}  // namespace TeamScriptCommands

QUESSEL_SCRIPT_COMMANDS(TeamScriptCommands);
