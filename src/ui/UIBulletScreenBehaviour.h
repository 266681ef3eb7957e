#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/ELabel.h"

// A scrolling comment line on an ELabel: from `from` it moves left at `speed` (raised at random
// on its first frame, more for a wide line) and destroys its object once its width has passed
// the x of `to`. Its random draws come from a generator of its own, not the game's battle stream.
class UIBulletScreenBehaviour : public engine::Behaviour {
 public:
  engine::Vector3 from;
  engine::Vector3 to;
  float speed = 80;
  bool move = false;
  bool end = false;
  float moveX = 0;
  engine::Ref<ELabel> label;
  float labelWidth = 0;

  void Init();

  // A whole number from min to max - 1 (min when the range is empty).
  static int RandomRange(int min, int max);
  static void SeedRandom(uint32_t seed);

 protected:
  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { label = map.Remap(label); }
};
