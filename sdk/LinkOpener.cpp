#include "sdk/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace sdk {

bool OpenLinkOnDesktop(const std::string& link, const std::string& opener, std::string* error) {
  // A link that starts like an option would be read as one.
  if (link.empty() || link.front() == '-') {
    if (error != nullptr) *error = "the link is not usable";
    return false;
  }
  std::string program = opener, argument = link;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (failed != 0) {
    if (error != nullptr) *error = "cannot start " + opener + ": " + std::strerror(failed);
    return false;
  }
  // The opener hands the link over and ends; its end is collected aside so no zombie stays.
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace sdk
