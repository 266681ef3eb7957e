/*
 * Builds the table of script commands that drive and check hero state. A command first turns its
 * words into integers with Numbers, then acts on GameData or opens the detail screen, and reports
 * by its returned text, where empty means success. The expect commands only read and compare;
 * set-hero-rank writes the level straight into the hero's data.
 */
#include "screens/heroes/HeroScriptCommands.h"

#include <exception>

#include "data/save/GameData.h"
#include "screens/heroes/HeroInfoUI.h"

namespace {

// Parses every word of `args` into `out`; false when the count differs or a word is no number.
bool Numbers(const std::vector<std::string>& args, std::vector<int>& out, size_t count) {
  // Extra words fail as well as missing ones, and `out` is then left untouched. After a bad word
  // it is partly filled: "7 x" leaves 7 and 0.
  if (args.size() != count) return false;
  out.assign(count, 0);
  for (size_t i = 0; i < count; ++i) {
    if (!ScriptCommandTable::Number(args[i], out[i])) return false;
  }
  return true;
}

std::string HeroMissing(int id) { return "hero " + std::to_string(id) + " is not owned"; }

}  // namespace

namespace HeroScriptCommands {

ScriptCommands All() {
  return {
      {"open-hero",
       [](const std::vector<std::string>& args) {
         std::vector<int> n;
         // The lambda's return type is deduced from its returns, which must agree, so the literal
         // is wrapped in std::string.
         if (!Numbers(args, n, 1)) return std::string("open-hero needs a hero id");
         HeroInfoUI::Instance().Open(n[0]);
         return std::string();
       }},
      {"give-item",
       [](const std::vector<std::string>& args) {
         std::vector<int> n;
         // The order matters: n[1] may be read only after Numbers succeeds, because with a wrong
         // word count n is still empty.
         if (!Numbers(args, n, 2) || n[1] < 1) return std::string("give-item needs an item id and a count");
         GameData::Instance().AddItem(n[0], n[1]);
         return std::string();
       }},
      {"save-game",
       [](const std::vector<std::string>&) {
         return GameData::Instance().Save() ? std::string() : std::string("the save file was not written");
       }},
      {"load-game",
       [](const std::vector<std::string>&) {
         // Load reports failure by throwing; catching it here turns it into a failed command with
         // the reason in its text.
         try {
           GameData::Instance().Load();
         } catch (const std::exception& error) {
           return std::string("the save file did not load: ") + error.what();
         }
         return std::string();
       }},
      {"expect-hero-rank",
       [](const std::vector<std::string>& args) {
         std::vector<int> n;
         if (!Numbers(args, n, 2)) return std::string("expect-hero-rank needs a hero id and a rank");
         auto hero = GameData::Instance().GetHeroData(n[0]);
         if (!hero) return HeroMissing(n[0]);
         if (hero->Level != n[1]) return "hero " + args[0] + " has rank " + std::to_string(hero->Level);
         return std::string();
       }},
      {"set-hero-rank",
       [](const std::vector<std::string>& args) {
         std::vector<int> n;
         // A rank outside 1 to 5 is refused before the hero is looked up, so it gives this message
         // even for a hero who is not owned.
         if (!Numbers(args, n, 2) || n[1] < 1 || n[1] > 5) return std::string("set-hero-rank needs a hero id and a rank 1 to 5");
         auto hero = GameData::Instance().GetHeroData(n[0]);
         if (!hero) return HeroMissing(n[0]);
         hero->Level = n[1];
         return std::string();
       }},
      {"expect-hero-training",
       [](const std::vector<std::string>& args) {
         std::vector<int> n;
         if (!Numbers(args, n, 3) || n[1] < 1 || n[1] > 5) {
           return std::string("expect-hero-training needs a hero id, a row 1 to 5 and a count");
         }
         auto hero = GameData::Instance().GetHeroData(n[0]);
         if (!hero) return HeroMissing(n[0]);
         // Rows count from 1 and the array from 0, so row 3 reads index 2. The range check above
         // keeps row 0 from becoming a huge index in the size_t cast.
         const int count = hero->TrainData[static_cast<size_t>(n[1] - 1)];
         if (count != n[2]) return "row " + args[1] + " of hero " + args[0] + " holds " + std::to_string(count);
         return std::string();
       }},
  };
}

}  // namespace HeroScriptCommands

QUESSEL_SCRIPT_COMMANDS(HeroScriptCommands);
