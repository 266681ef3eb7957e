#pragma once

// Names the battle's own component types for templates ("HeadText", "ChangeMatColor",
// "ParabolaBehaviour" on the arrow asset, "BattleGoldFlyManager" on the battle screen). Run by the
// game's start-up registration; running it again does nothing.
void RegisterBattleComponents();
