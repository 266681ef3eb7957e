#pragma once

namespace engine::ui {

// Names every widget component for object templates, with its field reader. Safe to call more
// than once; the UI system calls it when it starts, and a boot that loads templates before any
// widget exists calls it first. Type names and fields are listed in docs/architecture.md.
void RegisterComponents();

}  // namespace engine::ui
