/*
 * Lets a script drive and check the main screen without a player: some commands change the game
 * state or press what a player would press, others compare a value with an expected one. Each
 * handler checks its word count before it reads a word, and answers with an empty string for
 * success or with the reason for failure. LastRun and SetProgress prepare the state that MainUI
 * reads when it is next built, so they belong before reopen-main in a script.
 */
#include "screens/main/MainScriptCommands.h"

#include <cmath>

#include "battle/Battlelogic.h"
#include "data/save/GameData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "screens/main/MainUI.h"
#include "screens/main/XieyiUI.h"
#include "services/ServiceComponents.h"
#include "ui/UIBehaviourBase.h"

namespace {

// The object at a global path, active or not: the root by its name, then the rest below it.
engine::GameObject* FindAnywhere(const std::string& path) {
  std::string rest = path;
  // One leading slash is optional. "/A/B/C" and "A/B/C" both become root "/A" and the remainder
  // "B/C".
  if (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
  const size_t slash = rest.find('/');
  engine::GameObject* root = engine::GameObject::Find("/" + rest.substr(0, slash));
  // Without a slash the path names the root alone, and substr above has already taken the whole
  // string.
  if (root == nullptr || slash == std::string::npos) return root;
  engine::Transform* found = root->GetTransform()->Find(rest.substr(slash + 1));
  return found != nullptr ? found->GetGameObject() : nullptr;
}

std::string LastRun(const std::vector<std::string>& args) {
  Battlelogic& battle = Battlelogic::Instance();
  GameData& data = GameData::Instance();
  int id = 0;
  // The size test comes first, so args[1] is not touched when there is no second word. A word that
  // is not a number leaves hasId false and ends in the usage text below.
  const bool hasId = args.size() == 2 && ScriptCommandTable::Number(args[1], id);
  if (args.empty()) return "last-run needs boss ID, slime INDEX, trial or map ID";
  if (args[0] == "boss" && hasId) {
    // The record itself is what MainUI tests for at its next build. An unknown id returns before
    // mapID is changed.
    battle.KongjianBossData = data.GetBossData(id);
    if (!battle.KongjianBossData) return "no boss " + args[1];
    battle.mapID = 200;
  } else if (args[0] == "slime" && hasId) {
    battle.ShilaimuData = data.GetShilaimuData(id);
    if (!battle.ShilaimuData) return "no slime level " + args[1];
    battle.mapID = 300;
  } else if (args[0] == "trial" && args.size() == 1) {
    // 400 is the map id that ChooseStartTab recognises as the trial; MainUI sets it back to 1 once
    // it has used it.
    battle.mapID = 400;
  } else if (args[0] == "map" && hasId) {
    battle.mapID = id;
  } else {
    return "last-run needs boss ID, slime INDEX, trial or map ID";
  }
  return "";
}

}  // namespace

namespace MainScriptCommands {

std::string SetProgress(int stage, int party) {
  // Everything is checked before anything is changed. The limit of 6 keeps the index below at 5 or
  // less.
  if (stage < 1 || party < 0 || party > 6) return "set-progress needs a stage from 1 and a party of 0 to 6";
  GameData& data = GameData::Instance();
  data.StageID = stage;
  // Cleared first, so that a smaller party does not keep members of a larger one. A party of 2
  // then puts hero 1 at index 0 and hero 2 at index 1.
  data.TeamIdList = {};
  for (int hero = 1; hero <= party; ++hero) {
    if (!data.BHaveHero(hero)) data.AddHero(hero);
    data.TeamIdList[static_cast<size_t>(hero - 1)] = hero;
  }
  return "";
}

// Builds the table of command names and handlers. The handlers wrap their literals in std::string
// because a lambda without a declared return type needs the same type from every return.
ScriptCommands All() {
  return {
      {"agree",
       [](const std::vector<std::string>&) {
         // With the dialog up, the script takes the path of the agree button; otherwise only the
         // services are attached and the stored gate value is not touched here.
         if (XieyiUI::Instance().IsBuilt()) {
           XieyiUI::Instance().Agree(nullptr);
         } else {
           ServiceComponents::Attach();
         }
         return std::string();
       }},
      {"add-gold",
       [](const std::vector<std::string>& args) {
         int gold = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], gold)) return std::string("add-gold needs an amount");
         GameData::Instance().AddGold(gold);
         return std::string();
       }},
      {"set-progress",
       [](const std::vector<std::string>& args) {
         int stage = 0, party = 0;
         if (args.size() != 2 || !ScriptCommandTable::Number(args[0], stage) || !ScriptCommandTable::Number(args[1], party)) {
           return std::string("set-progress needs a stage and a party size");
         }
         return SetProgress(stage, party);
       }},
      {"last-run", [](const std::vector<std::string>& args) { return LastRun(args); }},
      {"reopen-main",
       [](const std::vector<std::string>&) {
         MainUI& main = MainUI::Instance();
         if (!main.IsBuilt()) return std::string("the main screen is not open");
         // Taken while the screen is still built, because the reopening has to be scheduled before
         // CloseUI runs.
         UIBehaviourBase* ui = main.uibase.Get();
         // The reopening outlives the screen it closes.
         ui->BehaviourInvoke([] { MainUI::Instance().Open(); }, 0.05f, UIBehaviourBase::InvokeLife::Game);
         main.CloseUI();
         return std::string();
       }},
      {"close-main",
       [](const std::vector<std::string>&) {
         if (!MainUI::Instance().IsBuilt()) return std::string("the main screen is not open");
         MainUI::Instance().CloseUI();
         return std::string();
       }},
      {"expect-pref",
       [](const std::vector<std::string>& args) {
         int expected = 0;
         if (args.size() != 2 || !ScriptCommandTable::Number(args[1], expected)) return std::string("expect-pref needs a key and a value");
         // A key that was never stored reads as 0, so expecting 0 also passes for a missing key.
         const int stored = engine::PlayerPrefs::GetInt(args[0], 0);
         if (stored != expected) return args[0] + " holds " + std::to_string(stored);
         return std::string();
       }},
      {"expect-local-x",
       [](const std::vector<std::string>& args) {
         int expected = 0;
         if (args.size() != 2 || !ScriptCommandTable::Number(args[1], expected)) return std::string("expect-local-x needs a path and x");
         engine::GameObject* go = FindAnywhere(args[0]);
         if (go == nullptr) return "no object at " + args[0];
         const float x = go->GetTransform()->LocalPosition().x;
         // The expected value is a whole number while the position is a float, hence the
         // tolerance: -306.004 passes for -306, -306.5 does not.
         if (std::fabs(x - static_cast<float>(expected)) > 0.01f) return "x is " + std::to_string(x);
         return std::string();
       }},
      {"expect-map",
       [](const std::vector<std::string>& args) {
         int expected = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], expected)) return std::string("expect-map needs a map id");
         if (Battlelogic::Instance().mapID != expected) return "the map is " + std::to_string(Battlelogic::Instance().mapID);
         return std::string();
       }},
      {"expect-quit",
       [](const std::vector<std::string>&) {
         return engine::Application::QuitRequested() ? std::string() : std::string("no quit was asked for");
       }},
  };
}

}  // namespace MainScriptCommands

QUESSEL_SCRIPT_COMMANDS(MainScriptCommands);
