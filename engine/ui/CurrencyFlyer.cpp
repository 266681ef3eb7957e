/*
 * Animates copies of an icon from a start cloud to a target. Fly creates the copies under this
 * object and records a flight for each; Update counts down the wait, moves the copy and destroys
 * it on arrival. Flights hold their objects through references, so an icon destroyed elsewhere
 * drops out of the count and the list.
 */
#include "engine/ui/CurrencyFlyer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine::ui {

CurrencyFlyer::CurrencyFlyer(const CurrencyFlyer& other)
    : Behaviour(other),
      icon(other.icon),
      maxIcons(other.maxIcons),
      flyTime(other.flyTime),
      interval(other.interval),
      spread(other.spread) {}

// Redirects the template through the clone map, so a cloned flyer can use its own cloned child.
void CurrencyFlyer::OnCloned(const CloneMap& map) { icon = map.Remap(icon); }

int CurrencyFlyer::LiveCount() const {
  return static_cast<int>(std::count_if(flights_.begin(), flights_.end(),
                                        [](const Flight& f) { return static_cast<bool>(f.object); }));
}

int CurrencyFlyer::Fly(int count, GameObject* from, GameObject* to) {
  GameObject* original = icon.Get();
  if (original == nullptr || count <= 0 || GetGameObject() == nullptr) return 0;
  std::erase_if(flights_, [](const Flight& f) { return !f.object; });
  // With maxIcons 30 and 25 alive, a request for 10 starts 5. When no room is left the loop is
  // skipped, and with it the division by n.
  const int room = std::max(0, maxIcons - LiveCount());
  const int n = std::min(count, room);
  const Vector3 start = from != nullptr ? from->GetTransform()->Position() : Vector3{};
  // Only a fallback: Update reads a living target's position each frame.
  const Vector3 end = to != nullptr ? to->GetTransform()->Position() : Vector3{};
  for (int i = 0; i < n; ++i) {
    GameObject* copy = GameObject::Instantiate(*original, GetTransform());
    copy->SetActive(true);
    // A sunflower spread: even, and the same every time.
    const float angle = static_cast<float>(i) * 2.39996323f;
    // The square root spreads the icons evenly by area, and the half keeps them inside the radius:
    // 4 icons with spread 40 lie between about 14.1 and 37.4 from the start.
    const float radius = spread * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(n));
    const Vector3 at{start.x + radius * std::cos(angle), start.y + radius * std::sin(angle), start.z};
    copy->GetTransform()->SetPosition(at);
    flights_.push_back({copy, to, at, end, static_cast<float>(i) * interval, 0});
  }
  return n;
}

void CurrencyFlyer::Update() {
  // Unscaled time keeps icons flying while game time is slowed or paused.
  const float dt = Time::UnscaledDeltaTime();
  int arrivals = 0;
  for (Flight& flight : flights_) {
    GameObject* object = flight.object.Get();
    if (object == nullptr || object->IsDoomed()) continue;
    if (flight.wait > 0) {
      // Overshoot is not carried over: a wait of 0.03 with a 0.05 frame ends here, and movement
      // begins next frame from elapsed 0.
      flight.wait -= dt;
      continue;
    }
    flight.elapsed += dt;
    // A flyTime of zero or less arrives on the first moving frame. Halfway through the time, t is
    // 0.5 and the icon has covered a quarter of the way.
    const float t = flyTime > 0 ? std::min(flight.elapsed / flyTime, 1.0f) : 1.0f;
    const float eased = t * t;  // speeds up toward the target
    GameObject* target = flight.target.Get();
    const Vector3 end = target != nullptr ? target->GetTransform()->Position() : flight.end;
    object->GetTransform()->SetPosition(flight.start + (end - flight.start) * eased);
    if (t >= 1) {
      Destroy(object);
      // Cleared by hand so the erase below drops this flight now, whenever Destroy takes the
      // object away.
      flight.object.Reset();
      ++arrivals;
    }
  }
  std::erase_if(flights_, [](const Flight& f) { return !f.object; });
  // After the pass: an arrival callback may start new flights.
  for (int i = 0; i < arrivals; ++i) {
    // Calls a copy, read again for each arrival, so a callback may replace or clear onArrive while
    // it runs.
    if (auto callback = onArrive) callback();
  }
}

}  // namespace engine::ui
