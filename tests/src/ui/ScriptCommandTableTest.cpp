// The game's script command table: whole from the files that add to it, no name added twice, the
// same as the README's table of commands, and the number reading the commands share.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "QuesselPaths.h"
#include "ui/ScriptCommandTable.h"

namespace {

using Groups = std::map<std::string, std::set<std::string>>;

// The README's table rows "| `Group` (...) | `name ARGS`, ... |": each group's command names
// (the first word in each pair of backticks of the second cell).
Groups ReadmeGroups(const std::string& readme) {
  Groups groups;
  std::istringstream lines(readme);
  // The first cell must begin with a backticked word ending in ScriptCommands, which passes over
  // headings, separator rows and other tables. The rest of that cell is skipped and the second
  // cell is captured whole.
  const std::regex row(R"(^\| `(\w+ScriptCommands)`[^|]*\| (.*) \|$)");
  const std::regex code("`([^`]+)`");
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (!std::regex_match(line, match, row)) continue;
    std::set<std::string>& names = groups[match[1]];
    // The iterators below point into this string, so it has to be a named copy that lives through
    // the loop.
    const std::string cell = match[2];
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), code); it != std::sregex_iterator(); ++it) {
      const std::string command = (*it)[1];
      // "name ARGS" is cut at the first space. Without a space, find gives npos and substr keeps
      // the whole text.
      names.insert(command.substr(0, command.find(' ')));
    }
  }
  return groups;
}

// Turns the table, which is keyed by command name, into the same shape as the README's groups so
// that the two can be compared directly.
Groups TableGroups() {
  Groups groups;
  for (const auto& [name, entry] : ScriptCommandTable::Game().All()) groups[entry.group].insert(name);
  return groups;
}

// "group: name" for each name one side has and the other has not under that group.
std::vector<std::string> Missing(const Groups& from, const Groups& in) {
  // Looks in one direction only, so callers run it twice with the sides swapped. A group that the
  // other side lacks entirely has all its names listed.
  std::vector<std::string> missing;
  for (const auto& [group, names] : from) {
    const auto other = in.find(group);
    for (const std::string& name : names) {
      if (other == in.end() || other->second.count(name) == 0) missing.push_back(group + ": " + name);
    }
  }
  return missing;
}

TEST(ScriptCommandTable, TheReadmeListsEveryCommandOfEachGroupAndNoOther) {
  std::ifstream in(std::string(QUESSEL_SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(in) << "README.md not found";
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const Groups listed = ReadmeGroups(readme);
  const Groups table = TableGroups();
  // An empty table would have nothing missing from the README, so the first comparison below would
  // pass without checking anything.
  ASSERT_FALSE(table.empty()) << "no group added its commands";
  EXPECT_EQ(Missing(table, listed), std::vector<std::string>{}) << "commands the README does not list";
  EXPECT_EQ(Missing(listed, table), std::vector<std::string>{}) << "commands the README lists that the game has not";
}

TEST(ScriptCommandTable, NoTwoGroupsAddTheSameNameAndEveryCommandIsFound) {
  const ScriptCommandTable& game = ScriptCommandTable::Game();
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(game.Clashes().empty()) << game.Clashes().front();
  for (const auto& [name, entry] : game.All()) {
    // Compared by address: Find must hand out the stored command itself, not a copy.
    EXPECT_EQ(game.Find(name), &entry.command) << name;
    EXPECT_TRUE(static_cast<bool>(entry.command)) << name;
  }
  EXPECT_EQ(game.Find("no-such-command"), nullptr);
}

TEST(ScriptCommandTable, AddKeepsTheFirstCommandOfANameAndListsTheClash) {
  // Builds a command that ignores its arguments and returns a fixed text, so calling it reveals
  // which registration was kept.
  const auto says = [](const char* text) { return [text](const std::vector<std::string>&) { return std::string(text); }; };
  ScriptCommandTable table;
  table.Add("FirstCommands", {{"shared", says("first")}, {"own", says("own")}});
  table.Add("SecondCommands", {{"shared", says("second")}, {"other", says("other")}});
  ASSERT_NE(table.Find("shared"), nullptr);
  EXPECT_EQ((*table.Find("shared"))({}), "first");
  EXPECT_EQ(table.All().at("shared").group, "FirstCommands");
  EXPECT_EQ(table.All().at("other").group, "SecondCommands");
  // Four commands were added under three names. The second "shared" is dropped, while "other" from
  // the same call still gets in.
  EXPECT_EQ(table.All().size(), 3u);
  EXPECT_EQ(table.Clashes(), std::vector<std::string>{"shared: FirstCommands, SecondCommands"});
}

TEST(ScriptCommandTable, ANumberIsDecimalDigitsWithAnOptionalMinusReadWhole) {
  // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before the
  // minus is applied. One above the highest int must be refused, not wrapped round.
  struct Case {
    const char* text;
    bool read;
    int value;
  } cases[] = {
      {"0", true, 0},           {"42", true, 42},         {"-7", true, -7},
      {"2147483647", true, 2147483647},                   {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0}, {"", false, 0},           {"+3", false, 0},
      {"12x", false, 0},        {" 1", false, 0},         {"0x10", false, 0},
      {"1.5", false, 0},
  };
  for (const Case& c : cases) {
    int value = 0;
    EXPECT_EQ(ScriptCommandTable::Number(c.text, value), c.read) << '"' << c.text << '"';
    // After a refusal only the return value is checked; what is left in the output is not part of
    // this test.
    if (c.read) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

}  // namespace
