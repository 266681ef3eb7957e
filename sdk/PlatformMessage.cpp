/*
 * Messages are queued per engine and handed out later: SendPlatformMessage finds or creates the
 * current engine's pump and appends to its queue, and the pump's OnWaits looks up each target by
 * name and calls its receivers. The name is resolved at delivery, so an object created after the
 * send can still get the message. Without a current engine the message is dropped silently.
 */
#include "sdk/PlatformMessage.h"

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace sdk {
namespace {

struct Pending {
  std::string objectName, method, data;
};

// Delivers the queued messages in the frame's waits pass.
class MessagePump : public engine::EngineSystem {
 public:
  engine::Engine* owner = nullptr;
  std::vector<Pending> queue;
  void OnWaits() override {
    std::vector<Pending> now;
    // Emptying the queue first means a message sent by a receiver waits for the next pass and
    // cannot invalidate this loop's iterators.
    now.swap(queue);
    for (const Pending& message : now) {
      engine::GameObject* target = engine::GameObject::Find(message.objectName);
      if (target == nullptr) {
        engine::Log::Warning("platform message " + message.method + " dropped: no object " +
                             message.objectName);
        continue;
      }
      // Refs are gathered before any call because a receiver may change the object's component
      // list.
      std::vector<engine::Ref<engine::Component>> receivers;
      for (const auto& component : target->Components()) receivers.emplace_back(component.get());
      for (auto& ref : receivers) {
        auto* receiver = dynamic_cast<PlatformMessageTarget*>(ref.Get());
        if (receiver != nullptr) receiver->OnPlatformMessage(message.method, message.data);
      }
    }
  }
};

std::weak_ptr<MessagePump>& CurrentPump() {
  static std::weak_ptr<MessagePump> pump;
  return pump;
}

}  // namespace

void SendPlatformMessage(const std::string& objectName, const std::string& method,
                         const std::string& data) {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return;
  auto pump = CurrentPump().lock();
  // A live pump can still belong to another engine, whose passes would deliver the message there.
  if (!pump || pump->owner != engine) {
    pump = std::make_shared<MessagePump>();
    pump->owner = engine;
    engine->AddSystem(pump);
    CurrentPump() = pump;
  }
  pump->queue.push_back({objectName, method, data});
}

}  // namespace sdk
