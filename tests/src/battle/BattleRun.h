// What every fixture that launches a battle through the controller shares: a fresh game state, the
// launch of a map, the game's frames, the monster at a place and the records of the game's
// content. The fixtures put their own tables in memory around it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/BUnitbase.h"
#include "battle/Battlelogic.h"
#include "battle/base/BattleFuncion.h"
#include "core/Singleton.h"
#include "data/config/DataManager.h"
#include "data/save/BossData.h"
#include "data/save/GameData.h"
#include "data/save/ShiLianData.h"
#include "engine/testing/TestBed.h"
#include "screens/main/BattleSettlement.h"
#include "tests/src/battle/Falls.h"
#include "tests/src/battle/ShippedTables.h"

namespace battletest {

// The records of the compiled table `name` ("BuffConfig") of the game's content whose ids are
// listed, in the order listed; a failure names an id the content does not hold.
template <class Table>
auto ShippedRecords(const std::string& name, const std::vector<int>& ids) {
  const Table table = battletables::ShippedTable<Table>(name);
  std::vector<typename decltype(table.Data)::value_type> found;
  for (int id : ids) {
    auto it = std::find_if(table.Data.begin(), table.Data.end(), [id](const auto& r) { return r.Id == id; });
    if (it == table.Data.end()) {
      ADD_FAILURE() << name << " of the content has no record " << id;
      continue;
    }
    found.push_back(*it);
  }
  return found;
}

class BattleRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSingletonsForTesting();
    BattleFuncion::SetRandomSeed(1);
    GameData::Instance().TeamIdList = {};
    GameData::Instance().TeamLeaderID = 0;
  }
  void TearDown() override {
    BattleField::SetCurrent(nullptr);
    ResetSingletonsForTesting();
  }

  Battlelogic& Logic() { return Battlelogic::Instance(); }
  // The launch of `map` as the screens start it; the run's trace lines go to `trace`.
  void Launch(int map) {
    Logic().mapID = map;
    Logic().traceSink = [this](const std::string& line) { trace.push_back(line); };
    Logic().InitBattle();
  }
  // `n` frames of the battle screen: the engine step and the controller's update.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      bed.step();
      Logic().Update();
    }
  }
  // Frames until the test holds, at most `limit`; false when it never did.
  template <class Test>
  bool FramesUntil(Test test, int limit = 32 * 60) {
    for (int i = 0; i < limit; ++i) {
      if (test()) return true;
      Frames(1);
    }
    return test();
  }
  // The first boss of a new game's boss list (level 10), the one the boss challenge fights here.
  static constexpr int kChallengeBoss = 1101;
  // The boss challenge's record of boss `id` as the boss list hands it to the launch: from a new
  // game's boss list, after earlier attempts played through the challenge with the party and
  // settled as the result screen settles them: `kills` that felled the boss, then one that left
  // it `left` hit points (none for 0).
  std::shared_ptr<BossData> ChallengeBoss(int id = kChallengeBoss, int kills = 0, int left = 0) {
    GameData& game = GameData::Instance();
    game.InitBoss();
    std::shared_ptr<BossData> boss = game.GetBossData(id);
    if (!boss) {
      ADD_FAILURE() << "no boss " << id << " in the boss list";
      return boss;
    }
    for (int attempt = 0; attempt < kills + (left > 0 ? 1 : 0); ++attempt) {
      Logic().KongjianBossData = boss;
      Launch(200);
      if (!FramesUntil([&] { return Logic().battleState == EBattleState_Start; }) || Logic().EnemyList.empty()) {
        ADD_FAILURE() << "attempt " << attempt << " did not start";
        return boss;
      }
      std::shared_ptr<BUnitbase> enemy = Logic().EnemyList.front();
      if (attempt < kills) {
        FellByHit(*enemy, Logic().HeroList.front());
      } else {
        DamageResult hit;
        hit.Damage = enemy->HP() - left;
        hit.AttackUnit = Logic().HeroList.front();
        enemy->DecHp(hit, true, "");
        for (const auto& hero : std::vector(Logic().HeroList)) FellByHit(*hero, enemy);
      }
      if (!FramesUntil([&] { return Logic().finished; }, 32 * 10)) {
        ADD_FAILURE() << "attempt " << attempt << " did not end";
        return boss;
      }
      BattleSettlement::Settle(Logic(), game, ShiLianData::Instance());
    }
    Logic().KongjianBossData = boss;
    return boss;
  }
  // The slime hunt's record of hunt level `index` (0 to 4) and its monster as the slime list hands
  // them to the launch: from a new game's slime list (levels 10, 20, ... 50; monsters 600, 602,
  // 603, 604, 605), after `won` earlier hunts of 20 kills played with the party and settled as
  // the result screen settles them (each adds 5 to the hunted level).
  std::shared_ptr<BossData> SlimeHunt(int index = 0, int won = 0) {
    static constexpr std::array<int, 5> kMonsters = {600, 602, 603, 604, 605};
    GameData& game = GameData::Instance();
    game.InitShilaimu();
    std::shared_ptr<BossData> record = game.GetShilaimuData(index);
    if (!record || index < 0 || index >= static_cast<int>(kMonsters.size())) {
      ADD_FAILURE() << "no slime record " << index;
      return record;
    }
    auto hand = [&] {
      Logic().ShilaimuData = record;
      Logic().ShilaimuMonsterID = kMonsters[static_cast<size_t>(index)];
    };
    for (int hunt = 0; hunt < won; ++hunt) {
      hand();
      Launch(300);
      // All slimes but one fall each second, and the refills come a second later; then the last
      // ones.
      for (int guard = 0; guard < 40 && !Logic().finished; ++guard) {
        std::vector<std::shared_ptr<BUnitbase>> living;
        for (auto& slime : Logic().EnemyList) {
          if (!slime->BDie()) living.push_back(slime);
        }
        if (Logic().ShilaimuNum < 20 && !living.empty()) living.pop_back();
        for (auto& slime : living) FellByHit(*slime, Logic().HeroList.front());
        Frames(33);
      }
      if (Logic().killShilaimuNum != 20 || !Logic().finished) {
        ADD_FAILURE() << "hunt " << hunt << " ended at " << Logic().killShilaimuNum << " kills";
        return record;
      }
      BattleSettlement::Settle(Logic(), game, ShiLianData::Instance());
    }
    hand();
    return record;
  }
  // The monster side's unit at a place, none when the place is empty.
  std::shared_ptr<BUnitbase> At(int place) {
    for (auto& e : Logic().EnemyList) {
      if (e->PosIndex == place) return e;
    }
    return nullptr;
  }

  engine::testing::TestBed bed;
  std::vector<std::string> trace;
};

}  // namespace battletest
