#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A command the game adds to scripted play (quessel --script): it gets the words after its name
// and returns "" when it passed, else why not.
using ScriptCommand = std::function<std::string(const std::vector<std::string>& args)>;
using ScriptCommands = std::map<std::string, ScriptCommand>;

// Every game command of scripted play, by name. Each group of commands adds itself to the game's
// table from its own file with QUESSEL_SCRIPT_COMMANDS(Group), so the table is whole as soon as
// the game is linked and nothing else lists the commands.
class ScriptCommandTable {
 public:
  struct Entry {
    std::string group;  // the namespace that added it ("ShopScriptCommands")
    ScriptCommand command;
  };

  // The game's table, made at its first use (whatever the order of the files' start-up).
  static ScriptCommandTable& Game();

  // Adds the group's commands; a name another group took already keeps its first command and is
  // listed by Clashes(). Returns true (for the registrar).
  bool Add(std::string_view group, ScriptCommands commands);
  const std::map<std::string, Entry>& All() const { return entries_; }
  // The command of that name; nullptr for none.
  const ScriptCommand* Find(const std::string& name) const;
  // "name: first group, second group" for each name two groups added.
  const std::vector<std::string>& Clashes() const { return clashes_; }

  // A script's number: decimal digits with an optional '-', read whole into an int.
  static bool Number(const std::string& text, int& value);

 private:
  std::map<std::string, Entry> entries_;
  std::vector<std::string> clashes_;
};

// In the group's .cpp, after its namespace: adds Group::All() to the game's table at start-up.
#define QUESSEL_SCRIPT_COMMANDS(Group)                           \
  [[maybe_unused]] static const bool kScriptCommandsOf##Group = \
      ScriptCommandTable::Game().Add(#Group, Group::All())
