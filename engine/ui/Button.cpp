/*
 * Turns a click into handler calls and a sound, behind a time guard per button and a
 * click-in-progress mark shared through UiSystem. The mark is put back after the handlers, so a
 * click on another button made from inside a handler is dropped.
 */
#include "engine/ui/Button.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UiServices.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

Button::Button(const Button& other)
    : Behaviour(other),
      PointerHandler(other),
      isEnabled(other.isEnabled),
      ButtonDataID(other.ButtonDataID),
      AudioName(other.AudioName) {}

void Button::SetButtonEnabled(bool enabled) {
  isEnabled = enabled;
  if (auto* box = GetGameObject()->GetComponent<BoxCollider>()) box->enabled = enabled;
}

void Button::Click() {
  const auto now = static_cast<float>(Time::GameTime());
  // A button never clicked has no stamp to guard against.
  if (stamped_ && now - clickTime < kClickGuard) return;
  // Stamped before the checks below, so a refused click starts the guard too. A click ignored by
  // the guard leaves the stamp: after one at 1.0 s, 1.2 is ignored and 1.35 passes.
  clickTime = now;
  stamped_ = true;
  UiSystem& ui = UiSystem::Current();
  Button* other = ui.ClickingButton();
  if ((other != nullptr && other != this) || !isEnabled) return;

  // A handler may destroy this button; the reference tells afterwards whether AudioName can still
  // be read.
  Ref<Button> self(this);
  ui.SetClickingButton(this);
  // The loop runs over a copy, since a handler may change onClick or destroy its owner.
  auto handlers = onClick;
  for (auto& handler : handlers) {
    if (!handler) continue;
    try {
      handler();
    } catch (const std::exception& error) {
      Log::Exception(error);
    } catch (...) {  // anything else too: escaping here would leave this click "in progress"
      Log::Exception(std::string_view("unknown exception in a click handler"));
    }
  }
  ui.SetClickingButton(other);
  if (self) UiServices::PlaySound(AudioName, kVolume, kPitch);
}

}  // namespace engine::ui
