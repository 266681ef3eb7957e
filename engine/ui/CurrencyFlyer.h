#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

// Flies copies of an icon from one object to another: a collect effect for coins and gems.
// Each icon starts spread around the start point, leaves a little after the one before it and
// reaches the target over flyTime seconds (real time), where it is destroyed. At most maxIcons
// are alive at once; a flight asks for more and gets what fits.
class CurrencyFlyer : public Behaviour {
 public:
  CurrencyFlyer() = default;
  CurrencyFlyer(const CurrencyFlyer& other);  // not the flights, not the callback

  Ref<GameObject> icon;  // the template, usually a hidden child
  int maxIcons = 30;
  float flyTime = 0.6f;
  float interval = 0.03f;  // between two icons' departures
  float spread = 40;       // radius of the start cloud, UI units
  std::function<void()> onArrive;  // once per icon that arrives

  void SetIcon(GameObject* templateObject) { icon = templateObject; }
  // Starts up to `count` icons; no object means the world origin. Returns how many started.
  int Fly(int count, GameObject* from, GameObject* to);
  int LiveCount() const;

 protected:
  void Update() override;
  void OnCloned(const CloneMap& map) override;

 private:
  struct Flight {
    Ref<GameObject> object;
    Ref<GameObject> target;
    Vector3 start;
    Vector3 end;  // used when the target is gone
    float wait = 0;
    float elapsed = 0;
  };
  std::vector<Flight> flights_;
};

}  // namespace engine::ui
