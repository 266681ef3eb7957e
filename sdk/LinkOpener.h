#pragma once

#include <string>

namespace sdk {

// The desktop's link opener: starts `opener` (a program found on PATH, "xdg-open" on a Linux
// desktop) with the link as its one argument, without a shell, and does not wait for it. False,
// with the reason in `error` when given, when it could not be started; the link is never part of
// the reason (a mail link holds the player's text).
bool OpenLinkOnDesktop(const std::string& link, const std::string& opener = "xdg-open", std::string* error = nullptr);

}  // namespace sdk
