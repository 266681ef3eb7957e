/*
 * Lets a script start a battle and check it from outside, by reading the same Battlelogic,
 * GameData and engine time that the game uses. All returns the table of names and handlers; a
 * handler turns its words into an empty string on success or a message on failure. The commands
 * keep little state of their own: remember-battle stores a snapshot that the two later comparisons
 * read, so it has to run before them.
 */
#include "battle/screens/BattleScriptCommands.h"

#include <cmath>
#include <cstdio>
#include <tuple>

#include "battle/BUnitbase.h"
#include "battle/Battlelogic.h"
#include "battle/GlodFlyBehaviour.h"
#include "battle/base/BattleFuncion.h"
#include "battle/screens/BattleUI.h"
#include "data/save/GameData.h"
#include "data/save/PartyRules.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "services/AdManager.h"
#include "ui/UIShakeBehaviour.h"
#include "ui/UILogicManager.h"

namespace {

// stod stops at the first character it can't use and throws when there is no number or it doesn't
// fit, so the length test rejects 1.5x (3 of 4 characters used) and the catch rejects abc. It also
// accepts inf and nan, which isfinite turns away.
bool Decimal(const std::string& text, double& value) {
  try {
    size_t used = 0;
    value = std::stod(text, &used);
    return used == text.size() && std::isfinite(value);
  } catch (...) {
    return false;
  }
}

// What a frozen battle keeps: state, round, state timer, pending steps and both sides' HP.
using Snapshot = std::tuple<int, int, float, size_t, long long, long long>;

// The HP is one sum per side, with null entries counted as 0.
Snapshot Take() {
  const Battlelogic& logic = Battlelogic::Instance();
  long long heroes = 0, enemies = 0;
  for (const auto& u : logic.HeroList) heroes += u ? u->HP() : 0;
  for (const auto& u : logic.EnemyList) enemies += u ? u->HP() : 0;
  return {logic.battleState, logic.RoundNum, logic.stateTime, logic.PendingCount(), heroes, enemies};
}

// One snapshot for the whole process, all zeros until remember-battle assigns it through the
// returned reference.
Snapshot& Remembered() {
  static Snapshot snapshot{};
  return snapshot;
}

std::string Describe(const Snapshot& s) {
  return std::string(BattleStateName(static_cast<EBattleState>(std::get<0>(s)))) + " round " + std::to_string(std::get<1>(s)) +
         " timer " + std::to_string(std::get<2>(s)) + " steps " + std::to_string(std::get<3>(s)) + " hp " +
         std::to_string(std::get<4>(s)) + "/" + std::to_string(std::get<5>(s));
}

std::string StartBattle(const std::vector<std::string>& args) {
  int map = 0, seed = 1;
  bool defaults = false;
  if (args.empty() || args.size() > 3 || !ScriptCommandTable::Number(args[0], map) || map < 1) return "battle needs a map id";
  // The seed is accepted only as the second word, while defaults may stand second or third: 3 7
  // defaults passes, 3 defaults 7 gets the usage text.
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "defaults") {
      defaults = true;
    } else if (i != 1 || !ScriptCommandTable::Number(args[i], seed)) {
      return "battle MAP [SEED] [defaults]";
    }
  }
  // A launch no launcher makes is refused: the party sizes are the stage map's and the activities'.
  if (std::string refusal = PartyRules::LaunchPartyRefusal(map, GameData::Instance().GetTeamHeroNum()); !refusal.empty()) {
    return "battle: " + refusal;
  }
  // The seed, the trace and the choice mode are set before OpenMap, because opening the screen
  // starts the run and whatever the set-up draws or traces should already go through them.
  BattleFuncion::SetRandomSeed(seed);
  Battlelogic& logic = Battlelogic::Instance();
  logic.traceSink = [](const std::string& line) {
    std::printf("battle-trace %s\n", line.c_str());
    // Flushed per line, so the trace can be followed while the run goes on and isn't held in the
    // buffer if the process stops.
    std::fflush(stdout);
  };
  // Assigned on each start, so defaults from an earlier battle command doesn't carry over.
  BattleUI::Instance().defaultChoices = defaults;
  if (UILogicBase* main = UILogicManager::GetUILogic("MainUI"); main != nullptr && main->IsBuilt()) main->CloseUI();
  BattleUI::Instance().OpenMap(map);
  return "";
}

std::string ExpectHeroes(const std::vector<std::string>& args) {
  if (args.size() != 1) return "expect-heroes alive|dead|full";
  const auto& heroes = Battlelogic::Instance().HeroList;
  if (heroes.empty()) return "the run has no heroes";
  for (const auto& hero : heroes) {
    if (!hero) continue;
    const std::string who = "hero " + std::to_string(hero->ID) + " has " + std::to_string(hero->HP()) + "/" +
                            std::to_string(hero->MaxHp()) + " HP";
    if (args[0] == "dead" && !hero->BDie()) return who;
    if (args[0] == "alive" && hero->BDie()) return who;
    if (args[0] == "full" && hero->HP() < hero->MaxHp()) return who;
    if (args[0] != "dead" && args[0] != "alive" && args[0] != "full") return "expect-heroes alive|dead|full";
  }
  return "";
}

// Finds a node by its path below the battle root; null when no root is set or the path has no
// match, so callers test one pointer for both.
engine::GameObject* BattleNode(const std::string& path) {
  engine::Transform* root = Battlelogic::Instance().transform.Get();
  engine::Transform* node = root != nullptr ? root->Find(path) : nullptr;
  return node != nullptr ? node->GetGameObject() : nullptr;
}

// The field "c" is shaking now.
std::string ExpectFieldShaking(const std::vector<std::string>&) {
  engine::GameObject* field = BattleNode("c");
  auto* shake = field != nullptr ? field->GetComponent<UIShakeBehaviour>() : nullptr;
  if (shake == nullptr) return "the battle field has no shake";
  return shake->IsEnabled() && shake->ShakeTime > 0 ? std::string() : "the battle field stands still";
}

// Loot flies (its pictures on the screen, its pieces in the run) and the gold counter shows what
// has arrived so far, which is `expected` when given.
std::string ExpectPickups(const std::vector<std::string>& args) {
  const Battlelogic& logic = Battlelogic::Instance();
  engine::Transform* root = logic.transform.Get();
  if (root == nullptr) return "no battle screen";
  const size_t shown = root->GetGameObject()->GetComponentsInChildren<GlodFlyBehaviour>().size();
  // Both counts have to be above zero: pictures without pieces in the run, or pieces without
  // pictures, fail, and the message shows which side is empty.
  if (shown == 0 || logic.pickups.Flying() == 0) {
    return "no pickups fly (" + std::to_string(shown) + " shown, " + std::to_string(logic.pickups.Flying()) + " in the run)";
  }
  engine::GameObject* counter = BattleNode("top/m1/Label");
  auto* label = counter != nullptr ? counter->GetComponent<engine::ui::Label>() : nullptr;
  if (label == nullptr) return "no gold counter";
  const std::string want = args.empty() ? std::to_string(logic.GetGoldNum()) : args[0];
  return label->Text() == want ? std::string() : "the gold counter reads " + label->Text() + ", not " + want;
}

}  // namespace

namespace BattleScriptCommands {

ScriptCommands All() {
  return {
      {"battle", StartBattle},
      {"set-diamonds",
       [](const std::vector<std::string>& args) {
         int n = 0;
         // The results are spelled out as std::string because a lambda without a declared return
         // type needs the same type from each return.
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], n) || n < 0) return std::string("set-diamonds needs a count");
         GameData& data = GameData::Instance();
         const int now = data.GetDiamond();
         // now is read once, so at most one branch runs: from 50 to 80 adds 30, from 80 to 50
         // spends 30. The balance is read again afterwards, so a change that didn't take full
         // effect is reported.
         if (n > now) data.AddDiamond(n - now);
         if (n < now) data.UseDiamond(now - n);
         return data.GetDiamond() == n ? std::string() : "the player holds " + std::to_string(data.GetDiamond());
       }},
      {"expect-diamonds",
       [](const std::vector<std::string>& args) {
         int n = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], n)) return std::string("expect-diamonds needs a count");
         const int now = GameData::Instance().GetDiamond();
         return now == n ? std::string() : "the player holds " + std::to_string(now) + " diamonds";
       }},
      {"expect-timescale",
       [](const std::vector<std::string>& args) {
         double scale = 0;
         if (args.size() != 1 || !Decimal(args[0], scale)) return std::string("expect-timescale needs a scale");
         const float now = engine::Time::TimeScale();
         // A float such as 1.1f widens to about 1.10000002, so an exact comparison with the parsed
         // 1.1 would fail.
         return std::fabs(now - scale) < 0.001 ? std::string() : "the time scale is " + std::to_string(now);
       }},
      {"expect-battle-state",
       [](const std::vector<std::string>& args) {
         if (args.size() != 1) return std::string("expect-battle-state needs a state name");
         const char* now = BattleStateName(Battlelogic::Instance().battleState);
         return args[0] == now ? std::string() : std::string("the run is in ") + now;
       }},
      {"expect-heroes", ExpectHeroes},
      {"expect-field-shaking", ExpectFieldShaking},
      {"expect-pickups", ExpectPickups},
      {"video-reward",
       [](const std::vector<std::string>&) {
         AdManager* ads = AdManager::Instance();
         if (ads == nullptr) return std::string("no ad service");
         ads->ShowAdBack();
         return std::string();
       }},
      {"remember-battle",
       [](const std::vector<std::string>&) {
         Remembered() = Take();
         return std::string();
       }},
      {"expect-battle-still",
       [](const std::vector<std::string>&) {
         const Snapshot now = Take();
         // The comparison is exact, timer included, so even one frame of progress in the state
         // timer counts as movement.
         return now == Remembered() ? std::string() : "the battle moved from " + Describe(Remembered()) + " to " + Describe(now);
       }},
      {"expect-battle-moved",
       [](const std::vector<std::string>&) {
         // One differing field is enough to pass here.
         return Take() != Remembered() ? std::string() : "the battle stands at " + Describe(Remembered());
       }},
  };
}

}  // namespace BattleScriptCommands

QUESSEL_SCRIPT_COMMANDS(BattleScriptCommands);
