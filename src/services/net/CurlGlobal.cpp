/*
 * Initialises libcurl once; concurrent first callers wait until that is done.
 */
#include "services/net/CurlGlobal.h"

#include <curl/curl.h>

#include <mutex>

void EnsureCurlGlobal() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
