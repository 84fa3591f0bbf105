// SHA-256 of a byte string, from a well-kept library: OpenSSL's libcrypto on
// the desktop, nettle in the browser (sha256_native.cpp, sha256_web.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

using Sha256Digest = std::array<uint8_t, 32>;

// Empty only when the library cannot give the digest.
std::optional<Sha256Digest> sha256(std::string_view bytes);

}  // namespace engine
