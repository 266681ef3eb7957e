#pragma once

// Names the battle's own component types for templates ("HeadText", "ChangeMatColor"). Run by the
// game's start-up registration; running it again does nothing.
void RegisterBattleComponents();
