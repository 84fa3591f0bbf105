// Where a picture's pixels come from. Art is drawn as SVG under a content
// folder's art/ and rasterised at build time into the art cache
// (SALON_ART_CACHE, mirroring the paths under art/). Scenes name the PNG,
// "art/ui/coin.png": a PNG in the content folder itself wins; otherwise,
// when art/ui/coin.svg is there, its cached raster is read.
#pragma once

#include <filesystem>

namespace engine {

// The folder the build rasterises art into.
std::filesystem::path artCacheRoot();

// The file to read for the picture `file` (content root / relative path).
// Gives `file` back when it exists or when no SVG source stands for it.
std::filesystem::path resolvePictureFile(const std::filesystem::path& file);
std::filesystem::path resolvePictureFile(const std::filesystem::path& file, const std::filesystem::path& contentRoot,
                                         const std::filesystem::path& artCache);

}  // namespace engine
