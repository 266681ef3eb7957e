/*
 * Moves won loot from where it dropped to its counter and reports the amount on arrival. Spawn
 * queues the pieces, and each Step takes them through scatter, wait and homing, at most one change
 * of stage per frame after the start. Arrivals are collected during the pass and credited after
 * it.
 */
#include "battle/PickupFlights.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

namespace {

// Moves `piece` toward `to` by the frame's share of the distance left; true when closer than the
// arrival distance.
bool MoveToward(PickupFlights::Piece& piece, Vector3 to, float dt) {
  // With speed 10, a 0.05 s frame covers half the remaining distance; from 0.1 s on the clamp puts
  // the piece exactly on its goal instead of past it.
  const float f = std::clamp(dt * piece.speed, 0.0f, 1.0f);
  piece.position = piece.position + (to - piece.position) * f;
  return (to - piece.position).Length() < PickupFlights::kArrivalDistance;
}

}  // namespace

Vector3 PickupFlights::Target(PickupKind kind) {
  switch (kind) {
    case PickupKind::Gold: return {-300.0f, 560.0f, 0.0f};
    case PickupKind::Gutou: return {-110.0f, 560.0f, 0.0f};
    case PickupKind::Xueping: return {-230.0f, -250.0f, 0.0f};
    case PickupKind::Moping: return {-135.0f, -250.0f, 0.0f};
    case PickupKind::Fuhuoshi: return {-40.0f, -250.0f, 0.0f};
  }
  return {};
}

void PickupFlights::Reset(uint32_t seed) {
  pieces_.clear();
  scatter_.init(seed);
}

Vector3 PickupFlights::ScatterOffset() {
  // A point of the disc: uniform angle, radius by the square root of a uniform draw.
  const double u = scatter_.rand(0u, 1000000u) / 1000000.0;
  const double v = scatter_.rand(0u, 1000000u) / 1000000.0;
  const double r = kScatterRadius * std::sqrt(u);
  const double angle = v * 2.0 * 3.14159265358979323846;
  return {static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)), 0.0f};
}

std::vector<int> PickupFlights::Spawn(PickupKind kind, Vector3 from, const std::vector<int>& amounts) {
  std::vector<int> ids;
  for (int amount : amounts) {
    Piece piece;
    // Reset and Clear leave the counter alone, so an old id never finds a newer piece.
    piece.id = ++nextId_;
    piece.kind = kind;
    piece.num = amount;
    piece.position = from;
    piece.End2pos = Target(kind);
    pieces_.push_back(piece);
    ids.push_back(piece.id);
  }
  return ids;
}

void PickupFlights::Step(float dt, const Credit& credit) {
  std::vector<Piece> arrived;
  for (Piece& piece : pieces_) {
    if (piece.state == 0) {
      // The first frame picks the scatter point and moves at once.
      piece.End1Pos = piece.position + ScatterOffset();
      piece.state = 1;
    }
    switch (piece.state) {
      case 1:
        if (MoveToward(piece, piece.End1Pos, dt)) piece.state = 2;
        break;
      case 2:
        piece.stateTime -= dt;
        // Zero still waits: at 0.25 s per frame the one-second wait ends on the fifth frame, and
        // homing begins on the sixth.
        if (piece.stateTime < 0) piece.state = 3;
        break;
      case 3:
        if (MoveToward(piece, piece.End2pos, dt)) {
          piece.state = 10;
          arrived.push_back(piece);
        }
        break;
      default: break;
    }
  }
  // Arrived pieces are removed before any credit call, and the loop below runs over copies, so a
  // callback may spawn or clear pieces. Without a callback they still leave, uncredited.
  std::erase_if(pieces_, [](const Piece& piece) { return piece.state == 10; });
  if (!credit) return;
  for (const Piece& piece : arrived) credit(piece.kind, piece.num);
}

const PickupFlights::Piece* PickupFlights::Find(int id) const {
  for (const Piece& piece : pieces_) {
    if (piece.id == id) return &piece;
  }
  return nullptr;
}
