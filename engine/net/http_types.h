// The records an HTTP request is made with and answered by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::net {

using RequestId = uint64_t;

// What one request may bring back. The caller picks the body cap for what it
// fetches (a feed document, an icon); pictures also have a largest size.
struct HttpLimits {
  size_t maxBodyBytes = 256 * 1024;
  int maxWidth = 1024;
  int maxHeight = 1024;
};

// ok: a 2xx answer whose body was within the limits (and, for a picture,
// decoded). Otherwise `error` says why; `status` is the HTTP status when the
// server answered at all, else 0.
struct HttpResult {
  bool ok = false;
  long status = 0;
  std::string body;
  std::string error;
};

}  // namespace engine::net
