#include "engine/core/Object.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId++) {}

// A copy is a new object: it gets its own id and starts alive.
Object::Object(const Object&) : std::enable_shared_from_this<Object>(), id_(g_nextId++) {}

void ReportUnownedHandle(const Object* object, const char* what) {
  const std::string text = std::string(what) + " made from object " +
                           std::to_string(object != nullptr ? object->InstanceId() : 0) +
                           ", which no scene owns: the handle can never read as live";
#ifndef NDEBUG
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  std::abort();
#else
  Log::Error(text);
#endif
}

}  // namespace engine
