#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId++) {}

// A copy is a new object: it gets its own id and starts alive.
Object::Object(const Object&) : std::enable_shared_from_this<Object>(), id_(g_nextId++) {}

}  // namespace engine
