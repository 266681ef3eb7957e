#include "core/resources/ResourceComponents.h"

#include "core/resources/AudioTools.h"
#include "engine/core/ComponentRegistry.h"

void RegisterResourceComponents() { engine::ComponentRegistry::Register<AudioTools>("AudioTools"); }

namespace {
// Also when this library's object is linked in.
const bool kRegistered = (RegisterResourceComponents(), true);
}  // namespace
