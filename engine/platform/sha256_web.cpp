/*
 * Hashes the bytes with nettle's init, update and digest steps; these report no failure, so a
 * digest is returned every time.
 */
#include <nettle/sha2.h>

#include "engine/platform/sha256.h"

namespace engine {

std::optional<Sha256Digest> sha256(std::string_view bytes) {
  Sha256Digest digest{};
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
  sha256_digest(&context, digest.size(), digest.data());
  return digest;
}

}  // namespace engine
