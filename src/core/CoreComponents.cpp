/*
 * Registers each core component type under the name that templates and scene files use. Types with
 * fields to fill also pass a reader that takes them from a FieldSource and returns whether that
 * worked; the others are registered by name alone. The static initializer at the end runs the same
 * function during start-up, so it can run more than once.
 */
#include "core/CoreComponents.h"

#include "core/DelayShowBehaviour.h"
#include "core/FollowTarget.h"
#include "core/GameCamera.h"
#include "core/HideWaitTime.h"
#include "core/LookAtCamera.h"
#include "core/LookAtCameraY.h"
#include "core/ShowWaitTime.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldSource.h"

void RegisterCoreComponents() {
  using engine::ComponentRegistry;
  using engine::FieldSource;
  ComponentRegistry::Register<GameCamera>("GameCamera");
  ComponentRegistry::Register<FollowTarget>(
      "FollowTarget", [](FollowTarget& c, FieldSource& f) { return f.ReadRef("Target", c.Target); });
  ComponentRegistry::Register<LookAtCamera>("LookAtCamera");
  ComponentRegistry::Register<LookAtCameraY>("LookAtCameraY");
  ComponentRegistry::Register<ShowWaitTime>(
      "ShowWaitTime", [](ShowWaitTime& c, FieldSource& f) { return f.Read("WaitTime", c.WaitTime); });
  ComponentRegistry::Register<HideWaitTime>(
      "HideWaitTime", [](HideWaitTime& c, FieldSource& f) { return f.Read("WaitTime", c.WaitTime); });
  ComponentRegistry::Register<DelayShowBehaviour>(
      "DelayShowBehaviour", [](DelayShowBehaviour& c, FieldSource& f) {
        // The reads stop at the first failure, so obj is not read when WaitTime fails.
        return f.Read("WaitTime", c.WaitTime) && f.ReadRef("obj", c.obj);
      });
}

namespace {
// Also when this library's object is linked in.
const bool kRegistered = (RegisterCoreComponents(), true);
}  // namespace
