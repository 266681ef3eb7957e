#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/base/MersenneTwister.h"
#include "engine/core/Math.h"

// The five kinds of loot that fly to their counters.
enum class PickupKind { Gold, Gutou, Xueping, Moping, Fuhuoshi };

// The run's loot in flight, without pictures: every piece is shown where it was won, scatters to
// a point within 60 units, waits a second, homes in on its counter of the head-up display and is
// credited on arrival, once. Positions are in the battle screen root's space (the units' own
// positions, the chest's, the counters' of the screen's layout), and the flights step on the
// run's scaled frame time inside the battle's frame, so a run credits its loot in the same frames
// with or without the battle screen; the screen's pickups (GlodFlyBehaviour) only show them.
class PickupFlights {
 public:
  struct Piece {
    int id = 0;
    PickupKind kind = PickupKind::Gold;
    int num = 1;                 // what the piece credits on arrival
    engine::Vector3 position;    // where it is now
    engine::Vector3 End1Pos;     // the scatter point
    engine::Vector3 End2pos;     // its counter
    int state = 0;               // 0 not yet started, 1 scatter, 2 wait, 3 home in
    float speed = 10.0f;         // share of the distance left per second
    float stateTime = 1.0f;      // the wait
  };
  using Credit = std::function<void(PickupKind kind, int num)>;

  static constexpr float kScatterRadius = 60.0f;
  static constexpr float kArrivalDistance = 5.0f;
  // The chest "box" on the field.
  static constexpr engine::Vector3 kChestPosition{0.0f, 300.0f, 0.0f};
  // The counter a kind flies to: the gold and bone icons ("top/m1/Sprite", "top/m2/Sprite") and
  // the three consumable cells ("info2/itemGrid/0" to "2") of the battle screen's layout.
  static engine::Vector3 Target(PickupKind kind);

  // Drops every piece in flight (they credit nothing) and starts the scatter's own generator
  // from seed: the scatter is decoration and never draws from the battle's random source.
  void Reset(uint32_t seed);
  // Drops every piece in flight; they credit nothing.
  void Clear() { pieces_.clear(); }
  // Pieces of the given amounts starting at `from`; their ids in order.
  std::vector<int> Spawn(PickupKind kind, engine::Vector3 from, const std::vector<int>& amounts);
  // One frame of dt seconds: each piece moves; each that arrives leaves the flight and calls
  // credit (kind, num), in the order the pieces were spawned.
  void Step(float dt, const Credit& credit);

  // The piece with that id while it flies, else nullptr.
  const Piece* Find(int id) const;
  size_t Flying() const { return pieces_.size(); }
  const std::vector<Piece>& Pieces() const { return pieces_; }

 private:
  engine::Vector3 ScatterOffset();

  std::vector<Piece> pieces_;
  int nextId_ = 0;
  MersenneTwister scatter_{1u};
};
