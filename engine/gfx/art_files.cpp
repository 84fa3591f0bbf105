/*
 * Chooses the file to read for a picture, sending a PNG that is absent but has an SVG beside it to
 * the art cache.
 */
#include "engine/gfx/art_files.h"

#include "engine/core/asset.h"

namespace engine {

namespace {
std::filesystem::path normalised(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(p, ec);
  // Purely lexical, so the file need not exist; if no absolute path can be made, the given one is
  // used.
  return (ec ? p : full).lexically_normal();
}
}  // namespace

std::filesystem::path artCacheRoot() { return SALON_ART_CACHE; }

std::filesystem::path resolvePictureFile(const std::filesystem::path& file) {
  return resolvePictureFile(file, contentRoot(), artCacheRoot());
}

std::filesystem::path resolvePictureFile(const std::filesystem::path& file, const std::filesystem::path& contentRoot,
                                         const std::filesystem::path& artCache) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec) || file.extension() != ".png") return file;
  if (!std::filesystem::is_regular_file(std::filesystem::path(file).replace_extension(".svg"), ec)) return file;
  const std::filesystem::path inArt = normalised(file).lexically_relative(normalised(contentRoot / "art"));
  // Empty or starting with ".." means outside art/, which the cache does not mirror.
  if (inArt.empty() || *inArt.begin() == "..") return file;
  return artCache / inArt;
}

}  // namespace engine
