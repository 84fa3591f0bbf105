// One blocking HTTPS GET through libcurl with the client's safe set of
// options. Runs on the client's worker thread.
#pragma once

#include <atomic>
#include <string>

#include "engine/net/http_types.h"

namespace engine::net {

struct TransferSettings {
  std::string userAgent;
  std::string extraCaFile;  // empty: the system's CA store only
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 30'000;
};

// The answer, or why there is none. `abort` set from another thread ends
// the transfer within libcurl's next progress call (about a second at most).
HttpResult fetchOnce(const std::string& url, size_t maxBodyBytes, const TransferSettings& settings,
                     const std::atomic<bool>& abort);

}  // namespace engine::net
