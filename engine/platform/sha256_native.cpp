/*
 * Hashes the bytes in one libcrypto call, and gives no digest when the call fails or reports a
 * length other than 32.
 */
#include <openssl/evp.h>

#include "engine/platform/sha256.h"

namespace engine {

std::optional<Sha256Digest> sha256(std::string_view bytes) {
  Sha256Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size())
    return std::nullopt;
  return digest;
}

}  // namespace engine
