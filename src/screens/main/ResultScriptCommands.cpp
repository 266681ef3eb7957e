/*
 * Lets a script set up a finished battle run and check what its result paid and saved. finish-run
 * writes the run into the shared Battlelogic through SetFinishedRun and then ends it.
 * remember-wallet goes before it and expect-run-granted after it, the first storing a snapshot
 * that the second subtracts from the current holdings. The handlers share the game's singletons
 * and that one snapshot, so the order of the commands in a script matters.
 */
#include "screens/main/ResultScriptCommands.h"

#include <array>
#include <cstdint>
#include <memory>

#include "battle/Battlelogic.h"
#include "battle/base/BattleFuncion.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/config/DataManager.h"
#include "data/save/BossData.h"
#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "data/save/PartyRules.h"
#include "screens/main/BattleResultUI.h"
#include "ui/UILogicManager.h"

namespace {

std::string FinishRun(const std::vector<std::string>& args) {
  int map = 0, stage = 0, gold = 0, bones = 0, kills = 0;
  // The size test comes first so that no index below runs past the words. With five words kills
  // stays 0.
  if ((args.size() != 5 && args.size() != 6) || !ScriptCommandTable::Number(args[0], map) || (args[1] != "win" && args[1] != "lose") ||
      !ScriptCommandTable::Number(args[2], stage) || !ScriptCommandTable::Number(args[3], gold) || !ScriptCommandTable::Number(args[4], bones) ||
      (args.size() == 6 && !ScriptCommandTable::Number(args[5], kills))) {
    return "finish-run needs MAP win|lose STAGE GOLD BONES [KILLS]";
  }
  // Only a run some launcher starts: the party sizes are the stage map's and the activities'.
  if (std::string refusal = PartyRules::LaunchPartyRefusal(map, GameData::Instance().GetTeamHeroNum()); !refusal.empty()) {
    return "finish-run: " + refusal;
  }
  // The run was launched from the main screen, which the launch closed.
  if (UILogicBase* main = UILogicManager::GetUILogic(EUILogicType::MainUI)) main->CloseUI();
  // The run has to be in place before Finish, which works on the controller's current state.
  ResultScriptCommands::SetFinishedRun(map, args[1] == "win", stage, gold, bones, kills);
  Battlelogic& run = Battlelogic::Instance();
  run.Finish();
  // With a screen hook set, the opening is left to the hook; without one the result screen is
  // opened here.
  if (!run.openScreen) BattleResultUI::Instance().Open();
  return std::string();
}

std::string PartyCard(const std::vector<std::string>& args) {
  int slot = 0, item = 0;
  // The slot is used as an index further down, so its range is checked here.
  if (args.size() != 2 || !ScriptCommandTable::Number(args[0], slot) || !ScriptCommandTable::Number(args[1], item) || slot < 0 || slot > 4) {
    return "party-card needs a slot 0 to 4 and an item id";
  }
  GameData& data = GameData::Instance();
  auto card = std::make_shared<CardData>(item);
  // Draws again until the UID is positive; the bag's click handler, for one, ignores a card whose
  // UID is 0 or less.
  do card->UID = data.GetCardUID();
  while (card->UID <= 0);
  data.CardList.push_back(card);
  // The slot holds just the UID, so the card itself has to be in CardList to be found.
  data.TeamEquipCardUIDs[static_cast<size_t>(slot)] = card->UID;
  return std::string();
}

// The match is exact: with 1500 gold held and 1000 expected it fails with "the player holds 1500
// gold".
std::string ExpectCurrency(const std::vector<std::string>& args) {
  int expected = 0;
  if (args.size() != 2 || !ScriptCommandTable::Number(args[1], expected)) return "expect-currency needs gold|diamond|bone and a count";
  const GameData& data = GameData::Instance();
  int held = 0;
  if (args[0] == "gold") {
    held = data.GetGold();
  } else if (args[0] == "diamond") {
    held = data.GetDiamond();
  } else if (args[0] == "bone") {
    held = data.GetBone();
  } else {
    return "expect-currency: no currency " + args[0];
  }
  return held == expected ? std::string() : "the player holds " + std::to_string(held) + " " + args[0];
}

std::string ExpectItem(const std::vector<std::string>& args) {
  int item = 0, expected = 0;
  if (args.size() != 2 || !ScriptCommandTable::Number(args[0], item) || !ScriptCommandTable::Number(args[1], expected)) return "expect-item needs an item id and a count";
  const int held = GameData::Instance().GetItemNum(item);
  return held == expected ? std::string() : "the player holds " + std::to_string(held) + " of item " + args[0];
}

std::string ExpectStage(const std::vector<std::string>& args) {
  int id = 0, progress = 0;
  if (args.size() != 2 || !ScriptCommandTable::Number(args[0], id) || !ScriptCommandTable::Number(args[1], progress)) return "expect-stage needs a map and a stage";
  const GameData& data = GameData::Instance();
  // Both numbers have to match; on failure the whole record is reported, whichever of them
  // differs.
  if (data.StageID == id && data.StageProgressNum == progress) return std::string();
  return "the stage record is map " + std::to_string(data.StageID) + " stage " + std::to_string(data.StageProgressNum);
}

// The player's gold, bones and boxes 1000 to 1002 as remember-wallet noted them.
struct Wallet {
  int gold = 0, bones = 0;
  // Index i stands for item 1000 + i, the same order as the run's RewardBoxNum.
  std::array<int, 3> boxes{};
};
// The static keeps the snapshot from one command to the next. Until remember-wallet has run it is
// all zeros, so growth is then counted from nothing.
Wallet& Noted() {
  static Wallet wallet;
  return wallet;
}
Wallet Current() {
  const GameData& data = GameData::Instance();
  return {data.GetGold(), data.GetBone(), {data.GetItemNum(1000), data.GetItemNum(1001), data.GetItemNum(1002)}};
}

// Compares growth, not totals: gold noted at 500 and now 620 grew by 120, so a run that holds 100
// adds " gold +120 for the run's 100". Mismatches are collected, and one failure names them all.
// The run's side is read now, so the controller must still hold that run.
std::string ExpectRunGranted(const std::vector<std::string>&) {
  const Battlelogic& run = Battlelogic::Instance();
  const Wallet now = Current(), before = Noted();
  std::string why;
  if (now.gold - before.gold != run.GetGoldNum()) {
    why += " gold +" + std::to_string(now.gold - before.gold) + " for the run's " + std::to_string(run.GetGoldNum());
  }
  if (now.bones - before.bones != run.GetGutouNum()) {
    why += " bones +" + std::to_string(now.bones - before.bones) + " for the run's " + std::to_string(run.GetGutouNum());
  }
  for (size_t i = 0; i < 3; ++i) {
    if (now.boxes[i] - before.boxes[i] != run.RewardBoxNum[i]) {
      why += " box " + std::to_string(1000 + i) + " +" + std::to_string(now.boxes[i] - before.boxes[i]) + " for the run's " +
             std::to_string(run.RewardBoxNum[i]);
    }
  }
  return why.empty() ? std::string() : "the result granted" + why;
}

std::string OffersTakeFirst(const std::vector<std::string>&) {
  Battlelogic& run = Battlelogic::Instance();
  // An empty hook cannot be wrapped: passing other names on to it would throw when called.
  if (!run.openScreen) return "no battle screen hook to wrap";
  // The capture copies the old hook before the assignment replaces it, so original calls the
  // earlier hook and not this lambda itself. Names other than the two below go through to it
  // unchanged.
  run.openScreen = [original = run.openScreen](const std::string& name) {
    Battlelogic& logic = Battlelogic::Instance();
    if (name == "SelectSkillUI") return logic.TakeFirstOffer();
    if (name == "ShopUI") return logic.EventBack();
    original(name);
  };
  return std::string();
}

std::string ExpectSaved(const std::vector<std::string>&) {
  const std::string path = FilePath::GetDataFilePath(GameData::FileName);
  const std::optional<std::vector<uint8_t>> bytes = FileUtils::LoadByteFile(path);
  if (!bytes || bytes->empty()) return "no save file";
  // A byte-for-byte comparison, so a change to the saved state made after the last save fails it
  // too.
  if (std::string(bytes->begin(), bytes->end()) != GameData::Instance().SaveBytes()) {
    return "the save file differs from the player state";
  }
  return std::string();
}

}  // namespace

namespace ResultScriptCommands {

// Overwrites the shared controller field by field, including those that a run before it may have
// left filled.
void SetFinishedRun(int map, bool win, int stage, int gold, int bones, int kills) {
  GameData& data = GameData::Instance();
  Battlelogic& run = Battlelogic::Instance();
  BattleFuncion::SetRandomSeed(1);
  run.mapID = map;
  run.sceneConfig = DataManager::Instance().GetSceneConfig(map);
  // A map without a config gets 0 stages in place of a null dereference.
  run.MaxStage = run.sceneConfig ? run.sceneConfig->Stagenum : 0;
  run.currentStage = stage;
  run.bSuccess = win;
  // The counters are reached through their operations only: each is moved by the difference,
  // worked out with wrap-around as the masked value itself works.
  auto difference = [](int to, int from) { return static_cast<int>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from)); };
  run.AddGoldNum(difference(gold, run.GetGoldNum()));
  run.AddGutouNum(difference(bones, run.GetGutouNum()));
  run.RewardBoxNum = {0, 0, 0};
  run.killShilaimuNum = kills;
  run.EnemyList.clear();
  // Both pointers are set on every call, so an ordinary map clears what a boss or slime run left.
  // Map 200 with an empty boss list also gets null.
  run.KongjianBossData = map == 200 && !data.BossList.empty() ? data.BossList.front() : nullptr;
  run.ShilaimuData = map == 300 ? data.GetShilaimuData(0) : nullptr;
}

// The names here are what scripts write; the handlers get the words that follow.
ScriptCommands All() {
  return {{"finish-run", FinishRun},
          {"party-card", PartyCard},
          {"expect-currency", ExpectCurrency},
          {"expect-item", ExpectItem},
          {"expect-stage", ExpectStage},
          {"expect-saved", ExpectSaved},
          {"remember-wallet",
           [](const std::vector<std::string>&) {
             Noted() = Current();
             return std::string();
           }},
          {"expect-run-granted", ExpectRunGranted},
          {"offers-take-first", OffersTakeFirst}};
}

}  // namespace ResultScriptCommands

QUESSEL_SCRIPT_COMMANDS(ResultScriptCommands);
