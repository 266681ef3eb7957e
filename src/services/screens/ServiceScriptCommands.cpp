/*
 * Builds the table of script commands that open the feedback and boost screens and check what came
 * of them. Each entry pairs a command name with a function that checks its arguments first, then
 * acts on the screen singletons or reads the recorded links or the save data. Failures come back
 * as text and do not throw.
 */
#include "services/screens/ServiceScriptCommands.h"


#include "data/save/GameData.h"
#include "engine/core/Application.h"
#include "services/screens/EmailUI.h"
#include "services/screens/GetAdBuffUI.h"

namespace {

}  // namespace

namespace ServiceScriptCommands {

ScriptCommands All() {
  return {
      {"open-feedback",
       [](const std::vector<std::string>&) {
         EmailUI::Instance().Open();
         return std::string();
       }},
      {"expect-opened-link",
       [](const std::vector<std::string>& args) {
         if (args.size() != 1) return std::string("expect-opened-link needs the link");
         const std::vector<std::string>& opened = engine::Application::OpenedUrls();
         // Tested first, since back() on an empty list is undefined.
         if (opened.empty()) return std::string("no link was opened");
         // The link itself is not repeated: a mail link holds the player's text.
         return opened.back() == args[0] ? std::string() : std::string("the last link opened is another");
       }},
      {"open-ad-buff",
       [](const std::vector<std::string>& args) {
         int type = 0;
         // The count is checked before args[0] is read; the || stops at the first failure, so a
         // call without words never reaches the index.
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], type)) return std::string("open-ad-buff needs a boost type");
         GetAdBuffUI::Instance().Open(type);
         return std::string();
       }},
      {"expect-buff-clock",
       [](const std::vector<std::string>& args) {
         int type = 0, seconds = 0;
         if (args.size() != 2 || !ScriptCommandTable::Number(args[0], type) || !ScriptCommandTable::Number(args[1], seconds)) {
           return std::string("expect-buff-clock needs a boost type and seconds");
         }
         const GameData& data = GameData::Instance();
         // Type 1 reads the speed clock, 2 the gold clock, and any other number the attack clock.
         const float clock = type == 1 ? data.DoubleSpeedTime : type == 2 ? data.DoubleGoldTime : data.DoubleAttackTime;
         // The clock passes at or above the wanted seconds, fractions included: for 600 wanted,
         // 599.5 fails and is reported as "599 s".
         if (clock < static_cast<float>(seconds)) {
           return "the clock of boost " + args[0] + " holds " + std::to_string(static_cast<int>(clock)) + " s";
         }
         return std::string();
       }},
  };
}

}  // namespace ServiceScriptCommands

QUESSEL_SCRIPT_COMMANDS(ServiceScriptCommands);
