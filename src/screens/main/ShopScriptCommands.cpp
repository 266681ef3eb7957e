/*
 * Gives scripted play its commands for the shop, bag, gift and event shop. All returns a table of
 * names and lambdas: some change state, some open a screen, and the expect- ones compare state and
 * return what differs, or an empty string when it matches. Words are checked before anything is
 * changed. The lambdas keep nothing of their own and meet through the game's singletons, so a
 * script has to act first and expect afterwards.
 */
#include "screens/main/ShopScriptCommands.h"

#include <exception>
#include <fstream>
#include <iterator>

#include "battle/Battlelogic.h"
#include "battle/base/BattleFuncion.h"
#include "core/resources/FilePath.h"
#include "data/save/GameData.h"
#include "screens/main/BuyKeyUI.h"
#include "screens/main/BuyUI.h"
#include "screens/main/OpenBoxUI.h"
#include "screens/main/OpenGiftUI.h"
#include "screens/main/PackageUI.h"
#include "screens/main/ShopUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "ui/PanelManager.h"

namespace {

// The highest stage event-check-after-stage takes.
constexpr int kMostStages = 1000;

// The currency by name: 0 gold, 1 diamond, 2 bone, -1 none.
int Currency(const std::string& kind) { return kind == "gold" ? 0 : kind == "diamond" ? 1 : kind == "bone" ? 2 : -1; }

// A missing file gives an empty string, the same as an empty one. Binary mode keeps the bytes as
// they are on disk, which the comparison with SaveBytes needs.
std::string SavedBytes() {
  std::ifstream in(FilePath::GetDataFilePath(GameData::FileName), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

namespace ShopScriptCommands {

ScriptCommands All() {
  return {
      {"set-random-seed",
       [](const std::vector<std::string>& args) {
         int seed = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], seed)) return std::string("set-random-seed needs a number");
         BattleFuncion::SetRandomSeed(seed);
         return std::string();
       }},
      {"give-currency",
       [](const std::vector<std::string>& args) {
         int n = 0;
         // A wrong word count also gives -1, and the test below then stops before it reads
         // args[1].
         const int currency = args.size() == 2 ? Currency(args[0]) : -1;
         // Zero passes and adds nothing; a negative count is refused, so the command cannot take
         // currency away.
         if (currency < 0 || !ScriptCommandTable::Number(args[1], n) || n < 0) return std::string("give-currency needs gold, diamond or bone and a count");
         GameData& data = GameData::Instance();
         if (currency == 0) data.AddGold(n);
         if (currency == 1) data.AddDiamond(n);
         if (currency == 2) data.AddBone(n);
         return std::string();
       }},
      {"expect-hero",
       [](const std::vector<std::string>& args) {
         int id = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], id)) return std::string("expect-hero needs a hero id");
         return GameData::Instance().BHaveHero(id) ? std::string() : "hero " + args[0] + " is not owned";
       }},
      {"expect-save-loads-back",
       [](const std::vector<std::string>&) {
         const std::string saved = SavedBytes();
         if (saved.empty()) return std::string("there is no save file");
         GameData& data = GameData::Instance();
         // Has to be taken before Load, which puts the file's content in place of the live state.
         // The game goes on with the loaded state after this command.
         const std::string before = data.SaveBytes();
         try {
           data.Load();
         } catch (const std::exception& error) {
           return std::string("the save file does not load: ") + error.what();
         }
         // Two separate checks: here the file must come out the same after loading and writing
         // again, and below the state held before the load must equal the file. A purchase that
         // was never saved passes the first and fails the second.
         if (data.SaveBytes() != saved) return std::string("the save file does not load back whole");
         return before == saved ? std::string() : std::string("the state before the load was not saved");
       }},
      {"expect-box-rewards",
       [](const std::vector<std::string>& args) {
         int n = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], n)) return std::string("expect-box-rewards needs a count");
         // Counts what the box screen's list holds now, so it belongs after an open-box.
         const int drawn = static_cast<int>(OpenBoxUI::Instance().rewardList.size());
         return drawn == n ? std::string() : "the box drew " + std::to_string(drawn) + " rewards";
       }},
      {"expect-box-cooldown",
       [](const std::vector<std::string>& args) {
         int index = 0, low = 0, high = 0;
         if (args.size() != 3 || !ScriptCommandTable::Number(args[0], index) || !ScriptCommandTable::Number(args[1], low) || !ScriptCommandTable::Number(args[2], high)) {
           return std::string("expect-box-cooldown needs a box index and two second counts");
         }
         const int left = GameData::Instance().GetMovieBoxCDTime(index);
         // Both ends are included. The time left runs down while the script plays, hence a range:
         // 290 to 300 accepts 297.
         return left >= low && left <= high ? std::string() : "video box " + args[0] + " cools for " + std::to_string(left) + " s";
       }},
      {"open-box",
       [](const std::vector<std::string>& args) {
         int id = 0;
         if (args.size() != 2 || !ScriptCommandTable::Number(args[0], id) || (args[1] != "key" && args[1] != "video" && args[1] != "diamond")) {
           return std::string("open-box needs a box id and key, video or diamond");
         }
         // The word becomes two flags: video gives true and false, diamond false and true, and key
         // leaves both false, as in the call the bag makes.
         OpenBoxUI::Instance().Open(id, args[1] == "video", args[1] == "diamond");
         return std::string();
       }},
      {"open-shop",
       [](const std::vector<std::string>&) {
         // This is the BuyUI screen; ShopUI is opened by open-event-shop.
         BuyUI::Instance().Show();
         return std::string();
       }},
      {"open-bag",
       [](const std::vector<std::string>&) {
         // Show builds the bag if needed and otherwise refreshes the one already built, so the
         // script sees current counts.
         PackageUI::Instance().Show();
         return std::string();
       }},
      {"open-key-dialog",
       [](const std::vector<std::string>& args) {
         int id = 0;
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], id)) return std::string("open-key-dialog needs a key id");
         BuyKeyUI::Instance().Open(id);
         return std::string();
       }},
      {"open-gift",
       [](const std::vector<std::string>&) {
         OpenGiftUI::Instance().Open();
         return std::string();
       }},
      {"open-event-shop",
       [](const std::vector<std::string>&) {
         ShopUI::Instance().Open();
         return std::string();
       }},
      {"event-check-after-stage",
       [](const std::vector<std::string>& args) {
         int stage = 0;
         // A map has tens of stages: a stage past kMostStages is refused, so the next stage's
         // number and level never overflow.
         if (args.size() != 1 || !ScriptCommandTable::Number(args[0], stage) || stage < 1 || stage > kMostStages) {
           return "event-check-after-stage needs a stage from 1 to " + std::to_string(kMostStages);
         }
         Battlelogic& battle = Battlelogic::Instance();
         // Map and stage are written into the shared controller and stay there, replacing those of
         // a run in progress.
         battle.mapID = 1;
         battle.currentStage = stage;
         // Without the battle screen the run's hand-over opens the screen by its name.
         if (!battle.openScreen) {
           battle.openScreen = [](const std::string& name) {
             // The panel manager is looked up at each call and not captured, since it may be
             // absent or another one by then; without one the request is dropped.
             if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(name);
           };
         }
         // Comes last because the map, the stage and the hook have to be in place for the check.
         battle.CheckEvnet();
         return std::string();
       }},
      {"expect-label-colour",
       [](const std::vector<std::string>& args) {
         if (args.size() != 2 || (args[1] != "red" && args[1] != "white")) return std::string("expect-label-colour needs a path and red or white");
         engine::GameObject* go = engine::GameObject::Find(args[0]);
         auto* label = go != nullptr ? go->GetComponent<engine::ui::Label>() : nullptr;
         // A wrong path and an object without a label both fail here, so a mistyped path cannot
         // pass as a match.
         if (label == nullptr) return "no label at " + args[0];
         const engine::Color want = args[1] == "red" ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
         // The colours have to be equal in all four parts; a darker red or a half-transparent
         // white fails.
         return label->color == want ? std::string() : "the label is not " + args[1];
       }},
      {"expect-toast",
       [](const std::vector<std::string>& args) {
         std::string text;
         // The toast's text arrives split into words and is joined again with single spaces: not,
         // enough, gold becomes "not enough gold".
         for (const std::string& word : args) text += (text.empty() ? "" : " ") + word;
         engine::GameObject* layer = engine::GameObject::Find("/UIRoot_uipkg/Camera/UITips/PopWordUI");
         if (layer != nullptr) {
           // Looks at the layer's direct children and needs the label on the child itself.
           // Inactive children are skipped, so a toast that has been hidden does not count.
           for (const auto& child : layer->GetTransform()->Children()) {
             auto* label = child->GetComponent<engine::ui::Label>();
             if (child->ActiveSelf() && label != nullptr && label->Text() == text) return std::string();
           }
         }
         return "no toast \"" + text + "\"";
       }},
      {"expect-event-back",
       [](const std::vector<std::string>&) {
         // Passes while "eventback" is pending in the battle controller, so a script has to ask
         // before that entry is gone.
         return Battlelogic::Instance().Pending("eventback") ? std::string() : std::string("the run was not handed back");
       }},
  };
}

}  // namespace ShopScriptCommands

QUESSEL_SCRIPT_COMMANDS(ShopScriptCommands);
