#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sdk {

// The simulators' options, process-wide, by key ("ad.readyFrames"). A value comes from the
// command line when one was given there, else from the game's settings file, else the option's
// built-in default. Each key is also a command-line option: "ad.readyFrames" is
// "--ad-ready-frames VALUE". Safe from any thread.
class SimulatorOptions {
 public:
  struct Option {
    std::string key;
    std::string defaultValue;
    std::string help;
  };

  static const std::vector<Option>& All();
  // "--ad-ready-frames" for "ad.readyFrames".
  static std::string CommandLineName(std::string_view key);

  static std::string Get(std::string_view key);
  // The value as a whole number, or `fallback` when it is none (logged once per key).
  static long long GetInt(std::string_view key, long long fallback);
  static bool GetFlag(std::string_view key);  // "1", "true", "on", "yes"

  // From the command line: wins over the settings file.
  static void Set(std::string_view key, std::string value);
  // From the settings file.
  static void SetFromSettings(std::string_view key, std::string value);

  // Reads one command-line option at argv[i] with its value at argv[i + 1]. Returns the number
  // of arguments used (2), 0 when argv[i] is no simulator option, -1 when its value is missing
  // (the next argument is another option, "--...").
  static int TakeCommandLine(int argc, char** argv, int i);
  // The options' lines for --help.
  static std::string HelpText();

  // Tests: forgets every value that was set.
  static void ResetForTesting();
};

}  // namespace sdk
