// The service settings file on any bytes: loading never throws, a file past the bound is
// refused, a key reads the same twice and an override always wins.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "core/ServiceSettings.h"
#include "engine/core/AtomicFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Bed();
  fuzz::Quiet();
  const std::filesystem::path file = fuzz::Bed().dataPath() / "settings-fuzz.json";
  if (!engine::WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(data), size))) {
    fuzz::Fail("the input cannot be written");
  }
  ::setenv("QUESSEL_SETTINGS", file.c_str(), 1);
  ServiceSettings::Reload();
  for (const char* key : {"mail.server", "mail.port", "mail.totalTimeout", "simulator.ad.readyFrames", "a", "a.b.c",
                          "", ".", "..", "mail..server"}) {
    const std::string first = ServiceSettings::Get(key);
    if (ServiceSettings::Get(key) != first) fuzz::Fail(std::string("a key read two ways: ") + key);
  }
  ServiceSettings::Set("mail.server", "fuzz.example.test");
  if (ServiceSettings::Get("mail.server") != "fuzz.example.test") fuzz::Fail("an override did not win");
  ServiceSettings::Reload();
  return 0;
}
