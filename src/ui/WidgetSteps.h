#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

// The smallest widget steps every screen takes. Each takes a missing object, or an object
// without the widget component, as a no-op (the screen's own lookup has logged the path).
namespace WidgetSteps {

// The object's label shows `text`.
void SetText(engine::GameObject* go, const std::string& text);
void SetActive(engine::GameObject* go, bool active);
// The object at `path` below `go` (active or not), or nullptr.
engine::GameObject* Child(engine::GameObject* go, std::string_view path);

}  // namespace WidgetSteps
