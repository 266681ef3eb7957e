#pragma once

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

// Scripted play: one command a line, frames run between them at the engine's fixed step.
//   wait SECONDS            run frames for that much time (at most 3600 s)
//   wait-until PATH [SECONDS]  run frames until an active object has the path; fails when none
//                           has after SECONDS (default 10, at most 3600)
//   tap PATH [X Y]          press and release at the object (one frame) through the same hit
//                           test as a finger, at its centre or X, Y units from it; fails when
//                           that point is off the screen or covered (by another screen, or by
//                           nothing that answers)
//   drag PATH PATH          press at the first, move to the second, release there; the first
//                           must be reachable as for tap
//   expect-reachable PATH   every enabled button below the object answers a tap at its centre:
//                           on the screen and not covered (those scrolled out of a list's
//                           window aside); fails listing each one that does not
//   expect-active PATH      an active object has the path
//   expect-inactive PATH    an object has the path, and none with it is active
//   expect-gone PATH        no active object has the path
//   expect-text PATH TEXT   its label (or input field) shows TEXT, the rest of the line; the
//                           object may be inactive
//   dump PATH               print the subtree: names, active flags, positions, texts, sprites;
//                           the object may be inactive
//   type PATH TEXT          the input field at PATH holds TEXT (the rest of the line)
//   NAME WORDS...           a command the game adds (AddCommand), with the words after it
//   # ...                   a comment; blank lines are skipped
// Paths are global hierarchy paths; a path or text with spaces goes in double quotes. A line is
// at most 4096 characters; a longer one, or a stream that fails under the read, fails the run.
class ScriptRunner {
 public:
  // A game's command: gets the words after its name, returns "" when it passed, else why not.
  using Command = std::function<std::string(const std::vector<std::string>& args)>;

  explicit ScriptRunner(engine::Engine& engine) : engine_(engine) {}
  // For every runner made afterwards.
  static void AddCommand(const std::string& name, Command command);

  // 0 when every line passed; 1 at the first failed line, which is printed to `err` with its
  // number and the reason.
  int Run(std::istream& script, const std::string& name, std::ostream& out, std::ostream& err);

  // Runs the script file; 2 when it is not a regular file or cannot be opened; 1 also when an
  // error escaped a frame.
  static int RunFile(engine::Engine& engine, const std::string& path);
  // True when `path` is a regular file that opens for reading; else prints why to stderr. A
  // folder reads as nothing, a pipe or a device may never end: only a file is a script.
  static bool UsableFile(const std::string& path);

 private:
  void Frames(double seconds);
  // Runs frames until an active object has the path, at most `seconds` of them; false then.
  bool WaitUntilActive(const std::string& path, double seconds);
  engine::Engine& engine_;
};
