/*
 * Plays a script against a running engine, one line at a time, and stops at the first line that
 * fails. Run reads a line, splits off its first word and picks the branch for that command; the
 * branch takes its arguments from the same line through a shared position, so the order of those
 * reads matters. A branch reports trouble only by filling one failure text, which is printed in a
 * single place after the branches. Engine time moves only through steps of the fixed length, taken
 * by the waits or by the input driver's callback. Commands added by the game sit in one
 * process-wide table, consulted after the built-in names.
 */
#include "ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyPath.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/InputField.h"

namespace {

// Splits the next word off `line` (from `at`): a "quoted text" or a run of non-spaces.
std::optional<std::string> NextWord(const std::string& line, size_t& at) {
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  // Nothing left: `at` now equals the line's size, which is how Run tells a blank line from an
  // unclosed quote.
  if (at >= line.size()) return std::nullopt;
  if (line[at] == '"') {
    const size_t end = line.find('"', at + 1);
    // `at` stays on the opening quote, short of the line's end, so the caller can see that text
    // was left unread.
    if (end == std::string::npos) return std::nullopt;
    // An empty pair of quotes gives an empty word, which is not the same as no word.
    std::string word = line.substr(at + 1, end - at - 1);
    at = end + 1;
    return word;
  }
  const size_t start = at;
  while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
  // A quote inside a run has no meaning: a"b is one word of three characters.
  return line.substr(start, at - start);
}

// The rest of the line after one separating space; a text in double quotes loses its quotes.
std::string Rest(const std::string& line, size_t at) {
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  // All leading spaces and tabs are gone by now, so a text that starts with a space has to be
  // quoted.
  std::string rest = line.substr(std::min(at, line.size()));
  // Only the outermost pair goes, and quotes within stay. The size test keeps a lone quote from
  // counting as both ends. A space after the closing quote makes the text unquoted, and its quotes
  // are then kept.
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
    rest = rest.substr(1, rest.size() - 2);
  }
  return rest;
}

// Longer waits are refused: a typo must not hang the run.
constexpr double kLongestWait = 3600;
// What wait-until waits for when the line names no time.
constexpr double kDefaultWaitUntil = 10;
// A longer line is refused unread: no script line needs more, and an endless one must not
// fill the memory.
constexpr size_t kLongestLine = 4096;

// End covers both a finished and a failed stream; Run tells them apart afterwards by the stream's
// bad bit.
enum class LineRead { Line, End, TooLong };

// The next line without its '\n' (a last line may lack one). A line past kLongestLine stops
// the reading.
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  // This also ends the reading after a last line without '\n': that call set eofbit, so the next
  // one stops here.
  if (buffer == nullptr || !in.good()) return LineRead::End;
  while (true) {
    int c = std::char_traits<char>::eof();
    try {
      // Reading the buffer directly bypasses the stream's own bookkeeping, so the state bits have
      // to be set by hand below.
      c = buffer->sbumpc();
    } catch (...) {
      in.setstate(std::ios::badbit);  // the stream failed under the read
      return LineRead::End;
    }
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return line.empty() ? LineRead::End : LineRead::Line;
    }
    if (c == '\n') return LineRead::Line;
    // Tested after '\n', so exactly 4096 characters still pass and the 4097th is refused. A '\r'
    // counts as one of them.
    if (line.size() >= kLongestLine) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
}

// The first object at a global hierarchy path, active or not: the active one when there is one,
// else the first in hierarchy order whose names match (a leading '/' anchors the path at a root).
engine::GameObject* FindAny(engine::Engine& engine, const std::string& path) {
  // An active match wins even when an inactive one comes earlier in the hierarchy.
  if (engine::GameObject* active = engine::GameObject::Find(path)) return active;
  const std::vector<std::string_view> parts = engine::SplitHierarchyPath(path);
  if (parts.empty()) return nullptr;
  const bool anchored = !path.empty() && path.front() == '/';
  // Compares from the last name upwards. For "A/B" the candidate must be named B and its parent A;
  // without a leading '/', A may itself have parents.
  auto matches = [&](engine::GameObject& candidate) {
    if (candidate.Name() != parts.back()) return false;
    engine::Transform* node = candidate.GetTransform();
    for (size_t i = parts.size() - 1; i-- > 0;) {
      node = node->Parent();
      if (node == nullptr || node->GetGameObject()->Name() != parts[i]) return false;
    }
    // `node` has climbed to the object matching the first name, and that one must be a root when
    // the path is anchored.
    return !anchored || node->Parent() == nullptr;
  };
  // A std::function because the lambda has to call itself by name.
  std::function<engine::GameObject*(engine::GameObject&)> walk =
      [&](engine::GameObject& node) -> engine::GameObject* {
    // Skips everything below a destroyed object as well.
    if (node.IsDestroyed()) return nullptr;
    if (matches(node)) return &node;
    for (const auto& child : node.GetTransform()->Children()) {
      if (engine::GameObject* found = walk(*child)) return found;
    }
    return nullptr;
  };
  for (const auto& root : engine.Roots()) {
    if (engine::GameObject* found = walk(*root)) return found;
  }
  return nullptr;
}

// The whole word must be the number: "5s" and "+5" are refused, "1e3" is 1000.
std::optional<double> Seconds(const std::string& text) {
  double value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  // from_chars also accepts "inf" and "nan", and a NaN would slip through both comparisons.
  if (!std::isfinite(value) || value < 0 || value > kLongestWait) return std::nullopt;
  return value;
}

// Built on first use, so commands can be added however early in the program's start.
std::map<std::string, ScriptRunner::Command>& GameCommands() {
  static std::map<std::string, ScriptRunner::Command> commands;
  return commands;
}

}  // namespace

// Adding a name again replaces its command. A built-in name cannot be overridden, since Run tries
// those first.
void ScriptRunner::AddCommand(const std::string& name, Command command) { GameCommands()[name] = std::move(command); }

void ScriptRunner::Frames(double seconds) {
  const double step = engine_.FixedStep();
  // Rounds up to whole frames: 0.05 s at a step of 1/30 s is 1.5, so 2 frames. The small
  // subtraction keeps a quotient such as 30.0000000001 from costing a 31st frame, and 0 s gives
  // none.
  const auto frames = static_cast<long long>(std::ceil(seconds / step - 1e-9));
  for (long long i = 0; i < frames && !engine_.App().quitRequested; ++i) {
    engine_.Step(static_cast<float>(step));
  }
}

int ScriptRunner::Run(std::istream& script, const std::string& name, std::ostream& out,
                      std::ostream& err) {
  // Lets the driver run frames of its own during a tap or drag, at the same step as the waits.
  engine::ui::InputDriver driver([this] { engine_.Step(engine_.FixedStep()); });
  std::string line;
  int number = 0;
  while (true) {
    const LineRead read = ReadLine(script, line);
    if (read == LineRead::End) break;
    // Blank lines and comments count too, so the number matches the one an editor shows.
    ++number;
    if (read == LineRead::TooLong) {
      err << name << ":" << number << ": failed: the line is longer than " << kLongestLine
          << " characters\n";
      return 1;
    }
    // Files with "\r\n" line ends leave a '\r' here, which would otherwise become part of the last
    // word or text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t at = 0;
    const std::optional<std::string> command = NextWord(line, at);
    // No word but text remaining means an unclosed quote, which goes on to fail below.
    if (!command && at >= line.size()) continue;  // a blank line
    if (command && !command->empty() && command->front() == '#') continue;

    std::string failure;
    // Each call moves `at` past one word, so a branch must ask for its paths in the order they are
    // written.
    auto path = [&]() -> std::optional<std::string> {
      auto word = NextWord(line, at);
      if (!word) failure = "a path is missing";
      return word;
    };
    auto object = [&](const std::string& p) -> engine::GameObject* {
      engine::GameObject* found = engine::GameObject::Find(p);
      if (found == nullptr) failure = "no active object at " + p;
      return found;
    };
    // Active or not: for reading what an object holds.
    auto anyObject = [&](const std::string& p) -> engine::GameObject* {
      engine::GameObject* found = FindAny(engine_, p);
      if (found == nullptr) failure = "no object at " + p;
      return found;
    };

    if (!command) {
      failure = "a quote is not closed";  // the line must not pass unread
    } else if (*command == "wait") {
      auto word = NextWord(line, at);
      auto seconds = word ? Seconds(*word) : std::nullopt;
      if (!seconds) {
        failure = "wait needs a number of seconds from 0 to 3600";
      } else {
        Frames(*seconds);
      }
    } else if (*command == "wait-until") {
      if (auto p = path()) {
        auto word = NextWord(line, at);
        // A missing time means the default, but a word that is no valid time is an error.
        auto seconds = word ? Seconds(*word) : std::optional<double>(kDefaultWaitUntil);
        if (!seconds) {
          failure = "wait-until needs a number of seconds from 0 to 3600 after the path";
        } else if (!WaitUntilActive(*p, *seconds)) {
          failure = "no active object at " + *p + " after " +
                    (word ? *word : std::to_string(static_cast<int>(kDefaultWaitUntil))) + " s";
        }
      }
    } else if (*command == "tap") {
      if (auto p = path()) {
        // An optional point of the object, in its local units from its centre (a backdrop is
        // tapped beside the frame that covers its centre).
        auto dx = NextWord(line, at);
        auto dy = dx ? NextWord(line, at) : std::nullopt;
        float offset[2] = {0, 0};
        if (dx && (!dy || std::from_chars(dx->data(), dx->data() + dx->size(), offset[0]).ec != std::errc() ||
                   std::from_chars(dy->data(), dy->data() + dy->size(), offset[1]).ec != std::errc())) {
          failure = "tap takes a path and, optionally, two numbers: a point of the object from its centre";
        } else if (engine::GameObject* target = object(*p)) {
          // A player can tap only what is on the screen and not covered.
          const engine::Vector2 point = engine::ui::InputDriver::ScreenPointOf(*target, {offset[0], offset[1]});
          // An empty answer means the point can be tapped; otherwise the text is the reason and
          // becomes the failure.
          failure = engine::ui::InputDriver::Unreachable(*target, point);
          if (failure.empty()) driver.TapAt(point);
        }
      }
    } else if (*command == "drag") {
      auto from = path();
      // The second path is read only if the first was there, so one missing path is reported once.
      auto to = from ? path() : std::nullopt;
      if (from && to) {
        engine::GameObject* a = object(*from);
        engine::GameObject* b = a != nullptr ? object(*to) : nullptr;
        if (a != nullptr && b != nullptr) {
          // Only the starting object is tested; the end of the drag may be covered.
          failure = engine::ui::InputDriver::Unreachable(*a);
          if (failure.empty()) driver.Drag(a, b);
        }
      }
    } else if (*command == "expect-reachable") {
      if (auto p = path()) {
        if (engine::GameObject* target = object(*p)) {
          for (const std::string& fault : engine::ui::InputDriver::UnreachableButtons(*target)) {
            failure += (failure.empty() ? "" : "\n  ") + fault;
          }
        }
      }
    } else if (*command == "expect-active") {
      // Called just for the failure it sets when nothing active is found.
      if (auto p = path()) object(*p);
    } else if (*command == "expect-gone") {
      // Passes both for an object that does not exist and for one that is inactive.
      if (auto p = path(); p && engine::GameObject::Find(*p) != nullptr) {
        failure = "an active object is still at " + *p;
      }
    } else if (*command == "expect-inactive") {
      if (auto p = path()) {
        if (engine::GameObject::Find(*p) != nullptr) {
          failure = "an active object is at " + *p;
        } else {
          // Tells an inactive object from none at all: the latter sets the failure.
          anyObject(*p);
        }
      }
    } else if (*command == "expect-text") {
      if (auto p = path()) {
        const std::string expected = Rest(line, at);
        if (engine::GameObject* target = anyObject(*p)) {
          const std::string shown = engine::ui::InputDriver::TextOf(target);
          if (shown != expected) failure = "the text is \"" + shown + "\"";
        }
      }
    } else if (*command == "dump") {
      if (auto p = path()) {
        if (engine::GameObject* target = anyObject(*p)) out << engine::ui::InputDriver::Dump(*target);
      }
    } else if (*command == "type") {
      if (auto p = path()) {
        const std::string text = Rest(line, at);
        if (engine::GameObject* target = object(*p)) {
          if (auto* input = target->GetComponent<engine::ui::InputField>()) {
            // Sets the value on the component directly, without a tap on the field first.
            input->SetValue(text);
          } else {
            failure = "no input field at " + *p;
          }
        }
      }
    } else if (auto game = GameCommands().find(*command); game != GameCommands().end()) {
      std::vector<std::string> args;
      while (auto word = NextWord(line, at)) args.push_back(*word);
      // The command's own return value is the failure text, so an empty one passes the line.
      failure = game->second(args);
    } else {
      failure = "unknown command " + *command;
    }

    if (!failure.empty()) {
      err << name << ":" << number << ": failed: " << line << "\n  " << failure << "\n";
      return 1;
    }
  }
  // A failed read ends the loop just as the end of the script does, and without this test a script
  // cut short would pass. The line being read was not counted yet, hence the + 1.
  if (script.bad()) {
    err << name << ":" << number + 1 << ": failed: the script could not be read on\n";
    return 1;
  }
  return 0;
}

bool ScriptRunner::WaitUntilActive(const std::string& path, double seconds) {
  const double step = engine_.FixedStep();
  const auto frames = static_cast<long long>(std::ceil(seconds / step - 1e-9));
  // Looks before each step and once more after the last, so an object already active costs no
  // frame, and 0 seconds means a single look.
  for (long long i = 0; engine::GameObject::Find(path) == nullptr; ++i) {
    if (i >= frames || engine_.App().quitRequested) return false;
    engine_.Step(static_cast<float>(step));
  }
  return true;
}

bool ScriptRunner::UsableFile(const std::string& path) {
  std::error_code ec;
  // The error_code form reports a missing path as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) {
    std::cerr << "quessel: the script " << path << " is not a readable file\n";
    return false;
  }
  // Opened only after the type check, because opening a pipe can block.
  if (!std::ifstream(path, std::ios::binary)) {
    std::cerr << "quessel: cannot read the script " << path << "\n";
    return false;
  }
  return true;
}

int ScriptRunner::RunFile(engine::Engine& engine, const std::string& path) {
  if (!UsableFile(path)) return 2;
  std::ifstream file(path, std::ios::binary);
  // The file can change between the check and this opening, so it is tested again.
  if (!file) {
    std::cerr << "quessel: cannot read the script " << path << "\n";
    return 2;
  }
  ScriptRunner runner(engine);
  const int result = runner.Run(file, path, std::cout, std::cerr);
  // Sent after a failed script too, once its result is known.
  engine.NotifyQuit();
  // A script whose lines all passed still fails the run if an error escaped a frame.
  if (result == 0 && engine.EscapedErrorCount() > 0) return 1;
  return result;
}
