/*
 * Scrolls one comment line to the left and destroys its object at the end. Init copies the start
 * position, so from must be set before it is called; until then Update does nothing.
 */
#include "ui/UIBulletScreenBehaviour.h"

#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
}  // namespace

int UIBulletScreenBehaviour::RandomRange(int min, int max) {
  if (max <= min) return min;
  // The distribution includes its upper bound, hence max - 1.
  return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

void UIBulletScreenBehaviour::SeedRandom(uint32_t seed) { Generator().seed(seed); }

void UIBulletScreenBehaviour::Start() {
  label = GetGameObject()->GetComponent<ELabel>();
  if (ELabel* e = label.Get()) labelWidth = static_cast<float>(e->offsetX());
  // From the default 80, a line up to 400 wide gets a speed of 80 to 89, a wider one 90 to 109.
  speed += static_cast<float>(labelWidth <= 400 ? RandomRange(0, 10) : RandomRange(10, 30));
}

void UIBulletScreenBehaviour::Init() {
  GetTransform()->SetLocalPosition(from);
  move = true;
  end = false;
  moveX = from.x;
}

void UIBulletScreenBehaviour::Update() {
  if (!move || !label || end) return;
  moveX -= speed * engine::Time::DeltaTime();
  engine::Transform* t = GetTransform();
  // With a width of 300 and to.x at -400, the line ends once its x is -700 or less.
  if (labelWidth <= to.x - t->LocalPosition().x) {
    end = true;
    engine::Destroy(GetGameObject());
  }
  t->SetLocalPosition({moveX, from.y, from.z});
}
