/*
 * Feeds settings to the simulators and decides whether a service has the settings it needs. Both
 * paths share one State, whose mutex guards the run-once flag and the names already reported;
 * settings are read and warnings logged with that mutex released.
 */
#include "services/ServiceSdk.h"

#include <mutex>
#include <set>

#include "core/ServiceSettings.h"
#include "engine/core/Log.h"
#include "sdk/SimulatorOptions.h"

namespace {

struct State {
  std::mutex mutex;
  bool prepared = false;
  std::set<std::string> reported;
};

// A function-local static is built on first use, so a call during another file's static
// initialisation still finds it constructed.
State& TheState() {
  static State state;
  return state;
}

}  // namespace

namespace ServiceSdk {

void PrepareSimulators() {
  State& state = TheState();
  {
    std::lock_guard lock(state.mutex);
    if (state.prepared) return;
    state.prepared = true;
  }
  for (const sdk::SimulatorOptions::Option& option : sdk::SimulatorOptions::All()) {
    std::string value = ServiceSettings::Get("simulator." + option.key);
    if (!value.empty()) sdk::SimulatorOptions::SetFromSettings(option.key, std::move(value));
  }
}

std::string MissingSettings(const std::vector<std::string>& keys) {
  std::string missing;
  for (const std::string& key : keys) {
    if (!ServiceSettings::Get(key).empty()) continue;
    missing += missing.empty() ? key : ", " + key;
  }
  return missing;
}

bool HaveSettings(const std::string& service, const std::vector<std::string>& keys, const std::string& what) {
  const std::string missing = MissingSettings(keys);
  if (missing.empty()) return true;
  State& state = TheState();
  bool report = false;
  {
    std::lock_guard lock(state.mutex);
    // The service name alone is the key: a later call for the same service with other missing keys
    // still returns false but logs nothing.
    report = state.reported.insert(service).second;
  }
  if (report) engine::Log::Warning(service + ": settings " + missing + " missing; " + what + " is off");
  return false;
}

void ResetForTesting() {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  state.prepared = false;
  state.reported.clear();
}

}  // namespace ServiceSdk
