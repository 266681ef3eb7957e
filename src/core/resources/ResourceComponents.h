#pragma once

// Names the resource layer's components for object templates and scene files: "AudioTools".
// Idempotent; the boot calls it before the first scene is built.
void RegisterResourceComponents();
