#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"

// Scripted play: one command a line, frames run between them at the engine's fixed step.
//   wait SECONDS            run frames for that much time (at most 3600 s)
//   tap PATH                press and release at the object (one frame)
//   drag PATH PATH          press at the first, move to the second, release there
//   expect-active PATH      an active object has the path
//   expect-gone PATH        no active object has the path
//   expect-text PATH TEXT   its label (or input field) shows TEXT, the rest of the line
//   dump PATH               print the subtree: names, active flags, positions, texts, sprites
//   # ...                   a comment; blank lines are skipped
// Paths are global hierarchy paths; a path or text with spaces goes in double quotes.
class ScriptRunner {
 public:
  explicit ScriptRunner(engine::Engine& engine) : engine_(engine) {}

  // 0 when every line passed; 1 at the first failed line, which is printed to `err` with its
  // number and the reason.
  int Run(std::istream& script, const std::string& name, std::ostream& out, std::ostream& err);

  // Runs the script file; 2 when it cannot be read; 1 also when an error escaped a frame.
  static int RunFile(engine::Engine& engine, const std::string& path);

 private:
  void Frames(double seconds);
  engine::Engine& engine_;
};
