#pragma once

#include <cstdint>

// The screens by name. Stand-in with the members start-up opens; the screen registry's issue
// completes it.
enum class EUILogicType : int32_t {
  LoginUI = 0,
  LoadingUI = 1,
  MainUI = 2,
  MessageBoxUI = 3,
  GMUI = 4,
  PopWordUI = 5,
};
