#include "ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/InputDriver.h"

namespace {

// Splits the next word off `line` (from `at`): a "quoted text" or a run of non-spaces.
std::optional<std::string> NextWord(const std::string& line, size_t& at) {
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  if (at >= line.size()) return std::nullopt;
  if (line[at] == '"') {
    const size_t end = line.find('"', at + 1);
    if (end == std::string::npos) return std::nullopt;
    std::string word = line.substr(at + 1, end - at - 1);
    at = end + 1;
    return word;
  }
  const size_t start = at;
  while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
  return line.substr(start, at - start);
}

// The rest of the line after one separating space; a text in double quotes loses its quotes.
std::string Rest(const std::string& line, size_t at) {
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  std::string rest = line.substr(std::min(at, line.size()));
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
    rest = rest.substr(1, rest.size() - 2);
  }
  return rest;
}

// Longer waits are refused: a typo must not hang the run.
constexpr double kLongestWait = 3600;

std::optional<double> Seconds(const std::string& text) {
  double value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  if (!std::isfinite(value) || value < 0 || value > kLongestWait) return std::nullopt;
  return value;
}

}  // namespace

void ScriptRunner::Frames(double seconds) {
  const double step = engine_.FixedStep();
  const auto frames = static_cast<long long>(std::ceil(seconds / step - 1e-9));
  for (long long i = 0; i < frames && !engine_.App().quitRequested; ++i) {
    engine_.Step(static_cast<float>(step));
  }
}

int ScriptRunner::Run(std::istream& script, const std::string& name, std::ostream& out,
                      std::ostream& err) {
  engine::ui::InputDriver driver([this] { engine_.Step(engine_.FixedStep()); });
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t at = 0;
    const std::optional<std::string> command = NextWord(line, at);
    if (!command && at >= line.size()) continue;  // a blank line
    if (command && !command->empty() && command->front() == '#') continue;

    std::string failure;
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
    } else if (*command == "tap") {
      if (auto p = path()) {
        if (engine::GameObject* target = object(*p)) driver.Tap(target);
      }
    } else if (*command == "drag") {
      auto from = path();
      auto to = from ? path() : std::nullopt;
      if (from && to) {
        engine::GameObject* a = object(*from);
        engine::GameObject* b = a != nullptr ? object(*to) : nullptr;
        if (a != nullptr && b != nullptr) driver.Drag(a, b);
      }
    } else if (*command == "expect-active") {
      if (auto p = path()) object(*p);
    } else if (*command == "expect-gone") {
      if (auto p = path(); p && engine::GameObject::Find(*p) != nullptr) {
        failure = "an active object is still at " + *p;
      }
    } else if (*command == "expect-text") {
      if (auto p = path()) {
        const std::string expected = Rest(line, at);
        if (engine::GameObject* target = object(*p)) {
          const std::string shown = engine::ui::InputDriver::TextOf(target);
          if (shown != expected) failure = "the text is \"" + shown + "\"";
        }
      }
    } else if (*command == "dump") {
      if (auto p = path()) {
        if (engine::GameObject* target = object(*p)) out << engine::ui::InputDriver::Dump(*target);
      }
    } else {
      failure = "unknown command " + *command;
    }

    if (!failure.empty()) {
      err << name << ":" << number << ": failed: " << line << "\n  " << failure << "\n";
      return 1;
    }
  }
  return 0;
}

int ScriptRunner::RunFile(engine::Engine& engine, const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    std::cerr << "quessel: cannot read the script " << path << "\n";
    return 2;
  }
  ScriptRunner runner(engine);
  const int result = runner.Run(file, path, std::cout, std::cerr);
  engine.NotifyQuit();
  if (result == 0 && engine.EscapedErrorCount() > 0) return 1;
  return result;
}
