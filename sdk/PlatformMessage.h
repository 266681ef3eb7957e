#pragma once

#include <string>

namespace sdk {

// A component that receives messages from the platform's application layer by method name, the
// way the phone layer addresses a scene object ("AppMain") and a method ("startUnZip").
class PlatformMessageTarget {
 public:
  virtual ~PlatformMessageTarget() = default;
  virtual void OnPlatformMessage(const std::string& method, const std::string& data) = 0;
};

// Queues a message for the active object named `objectName` on the current engine; it reaches
// every PlatformMessageTarget component of that object in the next frame (as the phone layer's
// messages arrive between frames). A message for an object that does not exist is dropped.
void SendPlatformMessage(const std::string& objectName, const std::string& method,
                         const std::string& data);

}  // namespace sdk
