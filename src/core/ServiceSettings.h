#pragma once

#include <string>
#include <string_view>

// The team's service settings (server addresses, keys) from "settings/services.json", or from the
// file named by $QUESSEL_SETTINGS. Keys are dotted paths into the JSON object
// ("dormant.resourceServer"); numbers and true/false read as their JSON text; a missing file or
// key, and any other value, read as "". The file is read once, on first use; a file larger than
// 1 MiB is refused unread (logged). Values are never logged.
class ServiceSettings {
 public:
  static std::string Get(std::string_view key);
  // Replaces one value for the rest of the process (tests, tools).
  static void Set(std::string_view key, std::string value);
  // Forgets every value and the overrides; the file is read again on the next Get.
  static void Reload();
};
