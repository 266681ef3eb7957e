#pragma once

// Names the application core's components for object templates and scene files: "GameCamera",
// "FollowTarget" ("Target": "#path"), "LookAtCamera", "LookAtCameraY",
// "ShowWaitTime", "HideWaitTime" ("WaitTime"), "DelayShowBehaviour" ("WaitTime", "obj": "#path").
// Idempotent; the boot calls it before the first scene is built.
void RegisterCoreComponents();
