/*
 * Keeps two sets of override values behind one mutex and resolves each lookup against them, then
 * against a fixed table of defaults. Reads hand out copies, so a caller holds nothing that a later
 * write could change. The mutex is not recursive: methods that need it lock it themselves, so none
 * of them may be called while it is held. The same table drives the command-line parser and the
 * help text, so an option added there is parsed, listed and given a default at once.
 */
#include "sdk/SimulatorOptions.h"

#include <cctype>
#include <charconv>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace sdk {

namespace {

struct Values {
  std::mutex mutex;
  // The two sources stay apart, so a settings file read after the command line cannot override it.
  // The transparent std::less<> lets find take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> commandLine;
  std::map<std::string, std::string, std::less<>> settings;
  // Keys whose bad value has been logged; storing a new value removes the key, so a second bad
  // value is logged again.
  std::set<std::string, std::less<>> badReported;
};

Values& TheValues() {
  static Values values;
  return values;
}

}  // namespace

const std::vector<SimulatorOptions::Option>& SimulatorOptions::All() {
  static const std::vector<Option> options = {
      {"ad.simulate", "1", "1: without ad settings the simulated rewarded video is on; 0: off"},
      {"ad.readyFrames", "30", "frames until a rewarded video is ready (again after each show)"},
      {"ad.watchFrames", "90", "frames a rewarded video plays"},
      {"ad.outcome", "reward", "how a video ends: reward, skip, fail or never (never ready)"},
      {"ad.rewardEvents", "1", "reward events per earned reward: 1 or 2 (the second a frame later)"},
      {"ad.rewardThread", "0", "1: the reward event is raised on a thread of the SDK"},
      {"ad.initFail", "0", "1: the ad SDK's set-up fails"},
      {"ad.eu", "0", "1: the user is located inside the EU"},
      {"ad.consent", "0", "the recorded data-consent level: 0 none yet, 1 given, 2 refused"},
      {"video.readyFrames", "30", "frames until the engine's video service has a video ready"},
      {"video.watchFrames", "90", "frames a video of the engine's service plays"},
      {"video.result", "2", "its result: 2 finished, 1 skipped, 0 failed"},
      {"kit.codes", "500", "the age-check kit's result codes, one per start, comma-separated"},
      {"kit.frames", "10", "frames until the age-check kit reports"},
      {"store.platform", "apple", "the store's platform: apple (purchases run) or none (no store)"},
      {"store.init", "ok", "the store's set-up: ok, fail or never (no answer)"},
      {"store.frames", "5", "frames until the store answers a request"},
      {"store.prices", "", "localised prices, id=text pairs separated by ','"},
      {"store.outcomes", "", "purchase outcomes, id=ok|fail|cancel|never pairs separated by ','"},
      {"store.restore", "", "the product ids a restore delivers, separated by ','"},
  };
  return options;
}

std::string SimulatorOptions::CommandLineName(std::string_view key) {
  std::string name = "--";
  // In "ad.readyFrames" the dot becomes '-' and the F becomes "-f". The casts to unsigned char are
  // needed because isupper and tolower are undefined for negative char values.
  for (char c : key) {
    if (c == '.') {
      name += '-';
    } else if (std::isupper(static_cast<unsigned char>(c))) {
      name += '-';
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      name += c;
    }
  }
  return name;
}

std::string SimulatorOptions::Get(std::string_view key) {
  Values& values = TheValues();
  {
    std::lock_guard lock(values.mutex);
    if (auto it = values.commandLine.find(key); it != values.commandLine.end()) return it->second;
    if (auto it = values.settings.find(key); it != values.settings.end()) return it->second;
  }
  // The table never changes once built, so it is searched without the lock. An unknown key falls
  // through to an empty string.
  for (const Option& option : All()) {
    if (option.key == key) return option.defaultValue;
  }
  return {};
}

long long SimulatorOptions::GetInt(std::string_view key, long long fallback) {
  const std::string text = Get(key);
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "30" gives 30, while "30x", " 30", "+30" and an empty text
  // give the fallback.
  if (!text.empty() && error == std::errc() && stop == end) return value;
  Values& values = TheValues();
  bool report = false;
  {
    std::lock_guard lock(values.mutex);
    // insert reports true only for a key not yet in the set; the log call then runs outside the
    // lock.
    report = values.badReported.insert(std::string(key)).second;
  }
  if (report) {
    engine::Log::Error("Simulator option " + std::string(key) + " is not a whole number: '" + text + "'; using " +
                       std::to_string(fallback));
  }
  return fallback;
}

bool SimulatorOptions::GetFlag(std::string_view key) {
  const std::string text = Get(key);
  // The match is exact and case-sensitive, so "True" or "2" counts as off.
  return text == "1" || text == "true" || text == "on" || text == "yes";
}

void SimulatorOptions::Set(std::string_view key, std::string value) {
  Values& values = TheValues();
  std::lock_guard lock(values.mutex);
  values.commandLine[std::string(key)] = std::move(value);
  values.badReported.erase(std::string(key));
}

void SimulatorOptions::SetFromSettings(std::string_view key, std::string value) {
  Values& values = TheValues();
  std::lock_guard lock(values.mutex);
  values.settings[std::string(key)] = std::move(value);
  values.badReported.erase(std::string(key));
}

int SimulatorOptions::TakeCommandLine(int argc, char** argv, int i) {
  if (i < 0 || i >= argc) return 0;
  const std::string_view arg = argv[i];
  for (const Option& option : All()) {
    if (arg != CommandLineName(option.key)) continue;
    // A missing value is not taken from the next option.
    if (i + 1 >= argc || std::string_view(argv[i + 1]).rfind("--", 0) == 0) return -1;
    // A single dash does not mark an option, so "-5" is accepted as a value. The text is stored
    // unchecked and parsed when it is read.
    Set(option.key, argv[i + 1]);
    return 2;
  }
  return 0;
}

std::string SimulatorOptions::HelpText() {
  std::string text;
  for (const Option& option : All()) {
    std::string name = CommandLineName(option.key) + " V";
    // Short names are padded so that the help texts line up: "--store-init V" has 14 characters
    // and gains 10 spaces.
    if (name.size() < 24) name.resize(24, ' ');
    text += "  " + name + " " + option.help;
    if (!option.defaultValue.empty()) text += " (" + option.defaultValue + ")";
    text += "\n";
  }
  return text;
}

void SimulatorOptions::ResetForTesting() {
  Values& values = TheValues();
  std::lock_guard lock(values.mutex);
  values.commandLine.clear();
  values.settings.clear();
  values.badReported.clear();
}

}  // namespace sdk
