#include "engine/core/asset.h"

namespace engine {

namespace {
std::filesystem::path& root() {
  static std::filesystem::path r = std::filesystem::path(SALON_SOURCE_DIR) / "content";
  return r;
}
}  // namespace

const std::filesystem::path& contentRoot() { return root(); }
void setContentRoot(std::filesystem::path r) { root() = std::move(r); }

}  // namespace engine
