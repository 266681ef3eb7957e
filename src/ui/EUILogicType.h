#pragma once

#include <cstdint>

#include "ui/ScreenRows.h"

// The screens by name, one member per row of the screen table (ui/ScreenRows.h). A member's name
// is at once the name of the screen's root object, the key of its logic in UILogicManager and,
// followed by "_uipkg", the name of its screen asset. Max counts the members.
enum class EUILogicType : int32_t {
#define QUESSEL_SCREEN_MEMBER(Name, value, ...) Name = value,
  QUESSEL_SCREEN_ROWS(QUESSEL_SCREEN_MEMBER, QUESSEL_SCREEN_MEMBER)
#undef QUESSEL_SCREEN_MEMBER
};
