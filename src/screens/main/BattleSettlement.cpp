/*
 * Turns a finished run into grants on the player state and a plain record of what the screen
 * shows. Settle is the entry: party cards raise the run's counters, the scene record gives title
 * and stage count, then the mode picks a branch. Boss and trial return early, while the slime hunt
 * and plain runs first share the payout of gold and bones and the stage record. The helpers fill
 * the same BattleSettlement while they change the run, the player state or the tower, so settling
 * one run twice would pay it twice.
 */
#include "battle/base/ClampToInt.h"
#include "screens/main/BattleSettlement.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "battle/Battlelogic.h"
#include "data/config/DataManager.h"
#include "data/save/BossData.h"
#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "data/save/ShiLianData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"

namespace {

constexpr int kCardMoreGold = 94;
constexpr int kCardMoreBones = 95;
constexpr int kCardMoreDiamonds = 98;

// The item ids of the party cards, slot by slot (0 for an empty slot or a card that is gone).
std::array<int, 5> PartyCardIds(const GameData& data) {
  // The braces zero every slot, and 0 matches none of the three card ids, so skipped slots need no
  // handling later.
  std::array<int, 5> ids{};
  for (size_t i = 0; i < ids.size(); ++i) {
    const int uid = data.TeamEquipCardUIDs[i];
    if (uid <= 0) continue;
    if (auto card = data.GetItemData(uid)) ids[i] = card->ID;
  }
  return ids;
}

// value of width of `total` parts of `max`; 0 when there is no maximum.
int BarWidth(long long value, long long max) {
  // Guards the division. With 500 of 2000 hit points the share is 0.25, and 0.25 x 370 = 92.5 is
  // cut to 92.
  if (max <= 0) return 0;
  return static_cast<int>(static_cast<float>(value) / static_cast<float>(max) * BattleSettlement::kBarWidth);
}

std::string Progress(long long reached, long long of) {
  return Language::GetLanguage(Language::jindu) + ":" + std::to_string(reached) + "/" + std::to_string(of);
}

// Works from the hit points stored before the fight and those the run reports as left. The old
// value has to be read before boss->HP is overwritten, since both the first bar and the damage
// come from it.
void SettleBoss(BattleSettlement& out, Battlelogic& run, GameData& data, bool card98) {
  out.continueDelay = 1.5f;
  const std::shared_ptr<BossData> boss = run.KongjianBossData;
  if (!boss) {
    engine::Log::Error("BattleResultUI: the boss challenge ended without its boss record");
  } else {
    out.boss.level = "Lv." + std::to_string(boss->GetLevel());
    if (auto monster = DataManager::Instance().GetMonsterConfig(boss->ID)) out.boss.name = monster->Name;
    const int before = boss->HP;
    const int max = boss->GetBossMaxHP();
    out.boss.beforeWidth = BarWidth(before, max);
    const int left = run.GetKongjianBossLeftHP();
    // An overkill is held at 0 so that it neither inflates the damage nor gives a negative bar:
    // 1200 before and -50 left gives kept 0 and damage 1200, not 1250.
    const int kept = std::max(left, 0);
    out.boss.leftWidth = BarWidth(kept, max);
    boss->HP = kept;
    out.boss.damage = ClampToInt(static_cast<long long>(before) - kept);
    out.boss.killed = left < 1;
    if (out.boss.killed) {
      boss->KillBoss();
      data.KillBossCheckOpen(boss->Index);
      // The boxes of item 1002 a kill grants are the count the boss list shows beside the
      // diamonds: one number, granted as it is shown.
      const size_t index = static_cast<size_t>(boss->Index);
      // Both reward tables must cover the index. Otherwise boxes and diamonds start at 0, and the
      // box entry still appears, as "x0".
      const bool known = boss->Index >= 0 && index < data.BossDiamond.size() && index < data.BossCard.size();
      const int boxes = known ? data.BossCard[index] : 0;
      if (boxes > 0) data.AddItem(1002, boxes);
      out.entries.push_back({BattleSettlement::Icon::Box, "box3", BattleSettlement::Times(boxes), 0.3f});
      int diamonds = known ? data.BossDiamond[index] : 0;
      // Added to the table's count before the check below, so card 98 can bring a diamond entry
      // even where the table gives 0.
      if (card98 && run.bSuccess) diamonds += BattleSettlement::kCardDiamonds;
      if (diamonds > 0) {
        out.entries.push_back({BattleSettlement::Icon::Diamond, "", BattleSettlement::Times(diamonds), 1.6f});
        data.AddDiamond(diamonds);
      }
    }
  }
  // Outside the branches above: the attempt is spent on a win, on a loss and when the boss record
  // is missing.
  data.DelBossTimes();
}

// The layer text is built before the win raises Layer, so a win on layer 7 shows 7 and leaves the
// tower at 8. A loss changes neither the tower nor the bones.
void SettleTrial(BattleSettlement& out, const Battlelogic& run, GameData& data, ShiLianData& tower) {
  out.continueDelay = 1.0f;
  out.trial.layer = Language::cengshu + ":" + std::to_string(tower.Layer);
  out.trial.win = run.bSuccess;
  if (run.bSuccess) {
    out.trial.result = Language::shengli;
    // At the largest int the layer stays where it is, because adding one would overflow.
    tower.Layer = tower.Layer < std::numeric_limits<int>::max() ? tower.Layer + 1 : tower.Layer;
    tower.Init();
    data.AddBone(BattleSettlement::kTrialBones);
    out.itemShown = true;
    out.item = {BattleSettlement::Icon::Bone, "", BattleSettlement::Times(BattleSettlement::kTrialBones), 0};
  } else {
    out.trial.result = Language::shibai;
  }
}

// Runs after Settle has granted the run's own gold and bones; the bonus here comes on top and
// needs at least 20 kills.
void SettleSlime(BattleSettlement& out, const Battlelogic& run, GameData& data) {
  const int kills = run.killShilaimuNum;
  out.progressText = Language::GetLanguage(Language::jindu) + ":" + std::to_string(kills) + "/" +
                     std::to_string(BattleSettlement::kSlimeKills);
  // The bar stops at full while the text keeps the real count: 5 kills give 0.25, and 25 kills
  // give 1 beside "25/20".
  out.progress = std::clamp(static_cast<float>(kills) / BattleSettlement::kSlimeKills, 0.0f, 1.0f);
  if (kills >= BattleSettlement::kSlimeKills) {
    const std::shared_ptr<BossData> slime = run.ShilaimuData;
    if (!slime) {
      engine::Log::Error("BattleResultUI: the slime hunt ended without its slime record");
    } else {
      // Index counts from 0, so index 0 pays 10000 and index 2 pays 30000. The product is worked
      // in long long and narrowed at the end.
      const int bonus = ClampToInt(10000LL * (static_cast<long long>(slime->Index) + 1));
      out.itemShown = true;
      out.item = {BattleSettlement::Icon::Gold, "", "+" + std::to_string(bonus), 0};
      data.AddGold(bonus);
      slime->KillBoss();
      // Moves the open index one step, and only if it is still below the beaten slime's Index + 1.
      // With Index 1, an open index of 1 becomes 2, while one already at 2 stays, so beating an
      // earlier slime again opens nothing.
      if (static_cast<long long>(data.ShilaimuOpenIndex) < static_cast<long long>(slime->Index) + 1) ++data.ShilaimuOpenIndex;
    }
  }
  data.DelShilaimuTimes();
}

void SettleRun(BattleSettlement& out, Battlelogic& run, GameData& data, int stages, bool card98) {
  // The current stage counts as reached only on a win. Losing in stage 5 of 20 shows 4/20 and a
  // bar of 0.2.
  const int reached = run.bSuccess ? run.currentStage : run.currentStage - 1;
  out.progressText = Progress(reached, stages);
  out.progress = stages > 0 ? std::clamp(static_cast<float>(reached) / static_cast<float>(stages), 0.0f, 1.0f) : 0.0f;
  // Has to come before the loop, which reads the box counts from the run.
  run.RewardBox();
  for (int i = 0; i < 3; ++i) {
    const int count = run.RewardBoxNum[static_cast<size_t>(i)];
    if (count <= 0) continue;
    // Slot i is shown as box i + 1 and granted as item 1000 + i, so slot 2 is "box3" and item
    // 1002, the same pair as in the boss branch. The delays 1.0, 1.3 and 1.6 s put the boxes ahead
    // of the diamonds at 1.9 s.
    out.entries.push_back({BattleSettlement::Icon::Box, "box" + std::to_string(i + 1), BattleSettlement::Times(count),
                           1.0f + 0.3f * static_cast<float>(i)});
    data.AddItem(1000 + i, count);
  }
  const int diamonds = BattleSettlement::RunDiamonds(run.mapID, run.bSuccess, card98);
  if (diamonds > 0) {
    out.entries.push_back({BattleSettlement::Icon::Diamond, "", BattleSettlement::Times(diamonds), 1.9f});
    data.AddDiamond(diamonds);
  }
}

}  // namespace

BattleSettlement::Mode BattleSettlement::ModeOf(int mapID) {
  switch (mapID) {
    case 200:
      return Mode::Boss;
    case 400:
      return Mode::Trial;
    case 300:
      return Mode::Slime;
    default:
      return Mode::Run;
  }
}

// The floor of 2 keeps a count moving for small targets: 1000 over 60 gives 16, 50 over 60 gives
// 2. A divisor of 0 or less also gives 2.
int BattleSettlement::CountSpeed(int target, int divisor) { return divisor > 0 ? std::max(2, target / divisor) : 2; }

int BattleSettlement::CardBonus(int value, int cards) {
  // Works in long long because value x 3 can pass the int range. One card turns 105 into 136 (315
  // / 10 = 31), and two cards turn 100 into 130 and then 169, as the second builds on the first.
  long long v = value;
  for (int i = 0; i < cards; ++i) v += v * 3 / 10;  // int(v x 0.3), toward zero
  return ClampToInt(v);
}

int BattleSettlement::RunDiamonds(int mapID, bool success, bool card98) {
  if (!success) return 0;
  int diamonds = card98 ? kCardDiamonds : 0;
  // Map 1 adds 10, map 2 adds 20 and other ids add 30, so a win on map 1 with card 98 gives 40.
  diamonds += mapID == 1 ? 10 : mapID == 2 ? 20 : 30;
  return diamonds;
}

std::string BattleSettlement::Times(long long count) { return "x" + std::to_string(count); }

BattleSettlement BattleSettlement::Settle(Battlelogic& run, GameData& data, ShiLianData& tower) {
  BattleSettlement out;
  out.mode = ModeOf(run.mapID);

  // The party cards raise the run's counters first, each on the value as it stands.
  const std::array<int, 5> cards = PartyCardIds(data);
  bool card98 = false;
  for (int id : cards) {
    if (id == kCardMoreGold) {
      const int gold = run.GetGoldNum();
      // AddGoldNum takes the increase, not the new total: 1000 gold gives 1300 - 1000 = 300.
      run.AddGoldNum(CardBonus(gold, 1) - gold);
    } else if (id == kCardMoreBones) {
      const int bones = run.GetGutouNum();
      run.AddGutouNum(CardBonus(bones, 1) - bones);
    }
    card98 = card98 || id == kCardMoreDiamonds;
  }
  // Read back after the loop so that the amounts include the bonuses. Boss and trial runs carry
  // them too, but return before they are granted.
  out.gold = run.GetGoldNum();
  out.bones = run.GetGutouNum();

  const std::shared_ptr<SceneConfig> scene = DataManager::Instance().GetSceneConfig(run.mapID);
  int stages = 0;
  // A missing scene is logged but does not stop the settlement: the title stays empty, stages
  // stays 0 and the grants still go through.
  if (scene) {
    out.title = scene->Name;
    stages = scene->Stagenum;
  } else {
    engine::Log::Error("BattleResultUI: no scene record " + std::to_string(run.mapID));
  }
  if (stages <= 0 && out.mode == Mode::Run) {
    engine::Log::Error("BattleResultUI: scene " + std::to_string(run.mapID) + " has no stages");
  }

  switch (out.mode) {
    case Mode::Boss:
      SettleBoss(out, run, data, card98);
      return out;
    case Mode::Trial:
      SettleTrial(out, run, data, tower);
      return out;
    case Mode::Slime:
    case Mode::Run:
      break;
  }

  out.runPanel = true;
  out.continueDelay = 1.5f;
  data.AddGold(out.gold);
  data.AddBone(out.bones);
  // The stage record reads the run as the controller hands it over.
  data.SetBattleResult(BattleRunResult{run.mapID, run.currentStage, run.MaxStage, run.bSuccess});
  // Must follow SetBattleResult, as the call takes no arguments and works from the result stored
  // there. Slime hunts pass through here as well.
  out.newRecord = data.UpdateStageInfo();
  if (out.mode == Mode::Slime) {
    SettleSlime(out, run, data);
  } else {
    SettleRun(out, run, data, stages, card98);
  }
  return out;
}
