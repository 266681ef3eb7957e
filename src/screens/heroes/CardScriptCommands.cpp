/*
 * Registers script commands that open the card screens, add a card and check what the player
 * holds. Each command checks its words first, mostly through Ints, then works directly on GameData
 * or a screen's instance. A non-empty string reports a failure, so each success path returns an
 * empty one.
 */
#include "screens/heroes/CardScriptCommands.h"

#include <memory>
#include <optional>

#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "screens/heroes/CardInfoUI.h"
#include "screens/heroes/CardUI.h"
#include "screens/heroes/FenjieUI.h"
#include "screens/heroes/TujianUI.h"

namespace {

// The words of `args` as numbers: nothing unless there are `least` to `most` and each is one.
std::optional<std::vector<int>> Ints(const std::vector<std::string>& args, size_t least, size_t most) {
  if (args.size() < least || args.size() > most) return std::nullopt;
  std::vector<int> out(args.size(), 0);
  for (size_t i = 0; i < args.size(); ++i) {
    if (!ScriptCommandTable::Number(args[i], out[i])) return std::nullopt;
  }
  return out;
}

// First means first in the current order of CardList. Opening CardUI sorts that list, so with
// several cards of one item the same command may pick another card afterwards.
std::shared_ptr<CardData> FirstCard(int item) {
  for (const std::shared_ptr<CardData>& card : GameData::Instance().CardList) {
    if (card && card->ID == item) return card;
  }
  return nullptr;
}

ScriptCommand Opener(std::function<void()> open) {
  // The callable is moved into the returned command, which therefore owns it and can run it later.
  return [open = std::move(open)](const std::vector<std::string>& args) {
    if (!args.empty()) return std::string("this command takes no words");
    open();
    return std::string();
  };
}

}  // namespace

namespace CardScriptCommands {

ScriptCommands All() {
  return {
      {"open-cards", Opener([] { CardUI::Instance().Open(); })},
      {"open-fenjie", Opener([] { FenjieUI::Instance().Open(); })},
      {"open-tujian", Opener([] { TujianUI::Instance().Open(); })},
      {"open-card",
       [](const std::vector<std::string>& args) {
         const auto n = Ints(args, 1, 1);
         if (!n) return std::string("open-card needs an item id");
         std::shared_ptr<CardData> card = FirstCard((*n)[0]);
         if (!card) return "no card of item " + args[0] + " is held";
         // The null hero makes the detail look the card up in the player's own items, not in the
         // trial's.
         CardInfoUI::Instance().Open(card->UID, nullptr);
         return std::string();
       }},
      {"give-card",
       [](const std::vector<std::string>& args) {
         const auto n = Ints(args, 2, 2);
         if (!n || (*n)[0] >= 1000 || (*n)[1] < 0) return std::string("give-card needs a card id below 1000 and a level");
         GameData& data = GameData::Instance();
         data.AddItem((*n)[0], 1);
         // The level goes to the last entry of CardList, so this depends on AddItem having
         // appended the new card there.
         data.CardList.back()->Level = (*n)[1];
         return std::string();
       }},
      {"expect-cards",
       [](const std::vector<std::string>& args) {
         const auto n = Ints(args, 2, 3);
         if (!n) return std::string("expect-cards needs an item id, a count and maybe a level");
         int count = 0;
         // Each match adds 1; the null test comes first, so an empty entry counts as 0 and is not
         // dereferenced.
         for (const std::shared_ptr<CardData>& card : GameData::Instance().CardList) count += card && card->ID == (*n)[0];
         if (count != (*n)[1]) return "the player holds " + std::to_string(count) + " cards of item " + args[0];
         if (n->size() == 3) {
           // With no such card the level reads as -1, so asking for 0 cards at level 1 passes the
           // count check and then fails here.
           const int level = FirstCard((*n)[0]) ? FirstCard((*n)[0])->Level : -1;
           if (level != (*n)[2]) return "the first card of item " + args[0] + " has level " + std::to_string(level);
         }
         return std::string();
       }},
  };
}

}  // namespace CardScriptCommands

QUESSEL_SCRIPT_COMMANDS(CardScriptCommands);
