/*
 * Supplies the commands with which a script drives and checks a battle run. All builds a table of
 * names and functions; some functions change the game's singletons and the "expect" ones compare
 * them with the script's words. Each returns an empty string on success and the reason as text on
 * failure.
 */
#include "battle/screens/PlayScriptCommands.h"

#include <string_view>

#include "battle/BattleSkillManager.h"
#include "battle/Battlelogic.h"
#include "battle/base/BattleFuncion.h"
#include "battle/screens/BattleUI.h"
#include "battle/screens/PlayUI.h"
#include "battle/screens/SelectSkillUI.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/save/GameData.h"
#include "ui/PanelManager.h"

namespace {

// Returns a std::string and not a literal because a lambda without a declared return type must
// return the same type everywhere. The failure texts are wrapped in std::string for the same
// reason.
std::string Pass() { return std::string(); }

// Checks in stages, from the file's existence to its content, so that the text names the first
// stage that failed.
std::string SaveWhole() {
  const std::string path = FilePath::GetDataFilePath(GameData::FileName);
  if (!FileUtils::FileExists(path)) return "no save file at " + path;
  const auto bytes = FileUtils::LoadByteFile(path);
  if (!bytes) return "the save file cannot be read";
  // Read into the live state (the file was written from it, so it stays as it was) and written
  // again: the same bytes when every section read back.
  GameData& data = GameData::Instance();
  // A value here is the position at which reading stopped; no value means that the data was read
  // to its end.
  if (const auto stop = data.LoadBytes(*bytes)) {
    return "the save stops reading at byte " + std::to_string(*stop) + " of " + std::to_string(bytes->size());
  }
  // Catches what a complete read can still miss, such as a field that is read but written back
  // differently.
  if (data.SaveBytes() != std::string(bytes->begin(), bytes->end())) return "the save read back writes other bytes";
  return Pass();
}

}  // namespace

namespace PlayScriptCommands {

ScriptCommands All() {
  return {
      {"open-stage-map",
       [](const std::vector<std::string>&) {
         PlayUI::Instance().Show();
         return Pass();
       }},
      {"join-party",
       [](const std::vector<std::string>& args) {
         int hero = 0, slot = -1;
         // Arguments are checked before anything is changed, so a bad line leaves the save data
         // untouched. The slot limit also protects the index into the team list below.
         if (args.size() != 2 || !ScriptCommandTable::Number(args[0], hero) || !ScriptCommandTable::Number(args[1], slot) || hero < 1 || slot < 0 || slot > 5) {
           return std::string("join-party needs a hero id and a slot 0 to 5");
         }
         GameData& data = GameData::Instance();
         // Ownership comes first, so the team list does not name a hero that the player lacks.
         data.AddHero(hero);
         data.TeamIdList[static_cast<size_t>(slot)] = hero;
         return Pass();
       }},
      {"seed",
       [](const std::vector<std::string>& args) {
         int seed = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], seed)) return std::string("seed needs a number");
         BattleFuncion::SetRandomSeed(seed);
         return Pass();
       }},
      {"expect-no-save",
       [](const std::vector<std::string>&) {
         if (FileUtils::FileExists(FilePath::GetDataFilePath(GameData::FileName))) return std::string("a save was written");
         return Pass();
       }},
      {"expect-save-whole", [](const std::vector<std::string>&) { return SaveWhole(); }},
      {"expect-battle-map",
       [](const std::vector<std::string>& args) {
         int map = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], map)) return std::string("expect-battle-map needs a map id");
         PanelManager* panels = PanelManager::Instance();
         // A requested screen counts as well, because it may not be built yet when the script gets
         // here. Without a panel manager only a built screen passes.
         if (!BattleUI::Instance().IsBuilt() && (panels == nullptr || !panels->GetPanelState("BattleUI"))) {
           return std::string("the battle screen is neither open nor requested");
         }
         const int held = Battlelogic::Instance().mapID;
         if (held != map) return "the controller holds map " + std::to_string(held);
         return Pass();
       }},
      {"expect-battle-stage",
       [](const std::vector<std::string>& args) {
         int stage = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], stage)) return std::string("expect-battle-stage needs a stage");
         const int held = Battlelogic::Instance().currentStage;
         if (held != stage) return "the run is on stage " + std::to_string(held);
         return Pass();
       }},
      {"expect-offer-taken",
       [](const std::vector<std::string>&) {
         if (!SelectSkillUI::Instance().Taken()) return std::string("no perk was taken");
         // The hand-back is a named step that must still be pending, so the script has to check
         // this soon after the pick, before the step has run.
         if (!Battlelogic::Instance().Pending("selectback")) return std::string("the controller was not handed back");
         return Pass();
       }},
      {"expect-perk-levels",
       [](const std::vector<std::string>& args) {
         int levels = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], levels)) return std::string("expect-perk-levels needs a number");
         int held = 0;
         // Adds up levels, not perks: two perks at levels 2 and 3 count as 5, and a run without
         // perks as 0.
         for (const auto& perk : BattleSkillManager::Instance().BattleSkillList) held += perk->Level;
         if (held != levels) return "the run's perks hold " + std::to_string(held) + " levels";
         return Pass();
       }},
  };
}

}  // namespace PlayScriptCommands

QUESSEL_SCRIPT_COMMANDS(PlayScriptCommands);
