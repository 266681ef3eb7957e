#pragma once

// What one screen tells the others on the game event bus (GameEventMgr), so that no screen folder
// includes another's screens: the screen where it happens raises the event, the screens it
// concerns handle it while they are built (their handlers are bound to their screen's life).
// Openings go through the registry instead (UILogicManager::Open, OpenFor).
namespace ScreenEvents {

// A hero joined the player's heroes outside the party screen (a pack, a box): the party screen's
// hero list takes it. Parameter: the hero id (int).
inline constexpr int HeroGained = 1201;
// The party is too small to start a battle: the main screen and the party screen show their
// pointers to the party. No parameter.
inline constexpr int PartyGuide = 1202;
// The daily gift was taken and saved: the stage map refreshes its gift button. No parameter.
inline constexpr int GiftTaken = 1203;

}  // namespace ScreenEvents
