#pragma once

// libcurl's process-wide set-up, done once before the first handle (thread-safe).
void EnsureCurlGlobal();
