#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's side of the SDK stand-ins: the settings that feed them.
namespace ServiceSdk {

// Copies the "simulator" section of the settings file into the simulators' options (the command
// line still wins). Runs once per process; the services call it before their first SDK use.
void PrepareSimulators();

// The settings `keys` (dotted, "ads.appId"). When one is empty, logs once per `service`
// "<service>: settings <key> ... missing; <what> is off" (the names of the keys, never a value)
// and returns false.
bool HaveSettings(const std::string& service, const std::vector<std::string>& keys, const std::string& what);
// The names of the empty settings among `keys`, joined by ", "; "" when every one has a value.
std::string MissingSettings(const std::vector<std::string>& keys);

// Tests: the next PrepareSimulators reads the settings again, and the missing-settings lines are
// logged again.
void ResetForTesting();

}  // namespace ServiceSdk
