/*
 * Copies one piece of the run's pickups onto this object each frame and computes no motion itself;
 * piece state 0 is shown as 1, and a missing piece destroys the object.
 */
#include "battle/GlodFlyBehaviour.h"

#include "battle/Battlelogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void GlodFlyBehaviour::Update() {
  const PickupFlights::Piece* piece = Battlelogic::Instance().pickups.Find(pieceId);
  if (piece == nullptr) {
    state = 10;
    engine::Destroy(GetGameObject());
    return;
  }
  num = piece->num;
  End1Pos = piece->End1Pos;
  End2pos = piece->End2pos;
  state = piece->state == 0 ? 1 : piece->state;
  speed = piece->speed;
  stateTime = piece->stateTime;
  GetTransform()->SetLocalPosition(piece->position);
}
