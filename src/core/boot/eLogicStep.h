#pragma once

#include <cstdint>

// The game's logic steps; each owns one engine scene. Only Logic_Main is ever requested.
enum eLogicStep : int32_t {
  Logic_Null = -1,
  Logic_Login = 0,
  Logic_Main = 1,
  Logic_Battle = 2,
  Logic_Max = 3,  // a bound, never a step
};

// "Logic_Main" and the others; "Logic_?" for a value that is no step.
const char* LogicStepName(eLogicStep step);
