#pragma once

// The round state machine of a battle run.
enum EBattleState {
  EBattleState_null = 0,
  EBattleState_Start = 1,
  EBattleState_RoundStart = 2,
  EBattleState_MyTeam_normalskill = 3,
  EBattleState_MyTeam_skill = 4,
  EBattleState_Enemy_normalskill = 5,
  EBattleState_Enemy_skill = 6,
  EBattleState_End = 7,
  EBattleState_kongjiantemp = 8,
  EBattleState_shilaimu_success = 9,
};

const char* BattleStateName(EBattleState state);
