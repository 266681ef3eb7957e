/*
 * Adds script commands that check and steer the trial tower, the slime hunt and the game clock
 * during scripted play. Each command is a lambda that reads or writes the shared game singletons
 * and returns an empty string on success, or the reason it failed. The trial checks either compare
 * the state with a party noted earlier or walk the built trial screen and hold its widgets against
 * the state. The note outlives a single command, so remember-trial has to run before
 * expect-trial-changed for that comparison to mean anything.
 */
#include "screens/heroes/TrialScriptCommands.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "battle/Battlelogic.h"
#include "data/save/GameClock.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "data/save/ShiLianData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "screens/heroes/HeroItemViews.h"
#include "screens/heroes/ShiLianUI.h"
#include "screens/heroes/ShilaimuListUI.h"
#include "screens/heroes/TrialRules.h"

namespace {

// The function-local static keeps the noted party between two separate commands. It holds shared
// pointers, so the remembered heroes stay alive after the trial state drops them. Until something
// is noted, each slot is null.
std::array<std::shared_ptr<HeroData>, ShiLianData::kHeroCount>& Remembered() {
  static std::array<std::shared_ptr<HeroData>, ShiLianData::kHeroCount> party{};
  return party;
}

// Walks the team grid position by position and returns at the first mismatch, so one run reports
// one fault. The wanted name text comes from TrialRules::HeroLine rather than a fixed string.
std::string ExpectTrialList() {
  ShiLianUI& screen = ShiLianUI::Instance();
  if (!screen.IsBuilt()) return "the trial screen is not open";
  const ShiLianData& trial = ShiLianData::Instance();
  for (int position = 0; position < ShiLianData::kHeroCount; ++position) {
    const std::string where = std::string(ShiLianUI::kTeamGrid) + "/" + std::to_string(position);
    engine::GameObject* item = HeroItemViews::LiveChild(screen.FindChild(where), "hero");
    const std::shared_ptr<HeroData>& hero = trial.Herodatas[static_cast<size_t>(position)];
    // A null hero and one with an ID of 0 or less both count as an empty position. There the item
    // may be absent or inactive, but an active one is an error.
    if (!hero || hero->ID <= 0) {
      if (item != nullptr && item->ActiveSelf()) return where + " shows an item for no opponent";
      continue;
    }
    if (item == nullptr) return where + " shows no item";
    auto* label = HeroItemViews::LiveAt(item, "name") ? HeroItemViews::LiveAt(item, "name")->GetComponent<engine::ui::Label>()
                                                      : nullptr;
    const std::string want = TrialRules::HeroLine(*hero);
    if (label == nullptr || label->Text() != want) {
      return where + " shows " + (label != nullptr ? label->Text() : std::string("no name")) + ", not " + want;
    }
    engine::GameObject* leader = HeroItemViews::LiveAt(item, "leader");
    const bool marked = leader != nullptr && leader->ActiveSelf();
    // Compared both ways: a missing mark on the leader fails just like a mark on another hero.
    if (marked != (hero->ID == trial.TeamLaderId)) return where + " has the leader mark wrong";
  }
  return "";
}

}  // namespace

namespace TrialScriptCommands {

ScriptCommands All() {
  return {
      {"remember-trial",
       [](const std::vector<std::string>&) {
         Remembered() = ShiLianData::Instance().Herodatas;
         return std::string();
       }},
      {"expect-trial-changed",
       [](const std::vector<std::string>&) {
         const auto& now = ShiLianData::Instance().Herodatas;
         for (size_t p = 0; p < now.size(); ++p) {
           // Compares pointers, not hero contents: a newly created object counts as a change even
           // with the same ID, as does the same party in another order. One differing position is
           // enough to pass.
           if (now[p] != Remembered()[p]) return std::string();
         }
         return std::string("the trial's opponents are the remembered ones");
       }},
      {"expect-trial-list", [](const std::vector<std::string>&) { return ExpectTrialList(); }},
      {"expect-trial-layer",
       [](const std::vector<std::string>& args) {
         int layer = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], layer)) return std::string("expect-trial-layer needs a layer");
         const int held = ShiLianData::Instance().Layer;
         return held == layer ? std::string() : "the trial stands at layer " + std::to_string(held);
       }},
      {"expect-slime-times",
       [](const std::vector<std::string>& args) {
         int times = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], times)) return std::string("expect-slime-times needs a count");
         const int held = GameData::Instance().ShilaimuTimes;
         return held == times ? std::string() : "the player holds " + std::to_string(held) + " slime attempts";
       }},
      // What the slime list's start button of level INDEX hands the battle (its record and its
      // slime), for a `battle 300` after it; refused for a locked level, whose row has no start
      // button. (The attempts are not asked: the list refills them when it opens.)
      {"slime-level",
       [](const std::vector<std::string>& args) {
         int level = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], level) || level < 0 || level >= SlimeHuntRules::kLevels) {
           return std::string("slime-level needs a level 0 to 4");
         }
         const GameData& data = GameData::Instance();
         // The open index is itself playable: with ShilaimuOpenIndex at 2, levels 0 to 2 go on and
         // level 3 is refused.
         if (level > data.ShilaimuOpenIndex) return "slime level " + args[0] + " is locked";
         std::shared_ptr<BossData> record = data.GetShilaimuData(level);
         if (!record) return "the save has no slime level " + args[0];
         Battlelogic& battle = Battlelogic::Instance();
         battle.ShilaimuData = record;
         // The range check on the argument above keeps this index from being negative or reaching
         // kLevels. The battle's two fields are written only after each refusal has been passed,
         // so a failed command leaves them as they were.
         battle.ShilaimuMonsterID = ShilaimuListUI::Instance().mids[static_cast<size_t>(level)];
         return std::string();
       }},
      {"advance-clock",
       [](const std::vector<std::string>& args) {
         int seconds = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], seconds)) return std::string("advance-clock needs seconds");
         // Summed wide: the clock is a 32-bit stamp, and a sum past it is refused, not wrapped.
         const int64_t moved = static_cast<int64_t>(GameClock::Now()) + seconds;
         // With the clock at 2147483000, 1000 seconds would give 2147484000, above the limit of
         // 2147483647, so the clock stays where it is. The check also makes the narrowing cast
         // below lossless.
         if (moved < 0 || moved > std::numeric_limits<int32_t>::max()) {
           return std::string("advance-clock would move the clock out of its range");
         }
         GameClock::SetNow(static_cast<int32_t>(moved));
         return std::string();
       }},
  };
}

}  // namespace TrialScriptCommands

QUESSEL_SCRIPT_COMMANDS(TrialScriptCommands);
