#pragma once

// The iOS bridge: nothing calls into it, and no platform this game builds for has one, so it is
// empty.
class IOSSdk {};
