#include "battle/HeadlessBattle.h"

#include "battle/Battlelogic.h"
#include "battle/base/BattleFuncion.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {
// Ten hours of battle time at the slowest speed.
constexpr long long kFrameBudget = 60LL * 60 * 60 * 10;
}

bool RunHeadlessBattle(engine::Engine& engine, int map, int seed, int speed,
                       const std::function<void(const std::string&)>& line) {
  BattleFuncion::SetRandomSeed(seed);
  Battlelogic& logic = Battlelogic::Instance();
  logic.mapID = map;
  logic.TimeScale = speed == 2 || speed == 4 ? speed : 1;
  engine::Time::SetTimeScale(logic.TimeScale == 4 ? 2.2f : logic.TimeScale == 2 ? 1.6f : 1.0f);
  logic.traceSink = line;
  logic.openScreen = nullptr;
  logic.InitBattle();
  while (!logic.finished && logic.frame < kFrameBudget) {
    engine.Step(engine.FixedStep());
    logic.Update();
  }
  const bool ended = logic.finished;
  logic.traceSink = nullptr;
  logic.ChangeState(EBattleState_null);
  engine::Time::SetTimeScale(1.0f);
  return ended;
}
