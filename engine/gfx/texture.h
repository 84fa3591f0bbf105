// Texture: an RGBA picture in memory (8 bits a channel, rows top to bottom).
// Pictures in scene files are Asset<Texture> ("art/comb.png"); textures are
// also made at run time (screen read-back, downloaded icons). The drawing
// backend keeps its own GPU copy and refreshes it when revision() changes.
//
// A picture read from a file keeps its decoded pixels only while something
// needs them: once the backend holds its copy it lets them go
// (releasePixels), and they are decoded from the file again if anyone asks.
// Pictures made at run time, or written to after loading, always keep them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Shared through shared_ptr, so drawn copies can tell when it is gone.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static constexpr const char* kAssetKind = "picture";

  Texture(int width, int height);  // fully transparent

  int width() const { return width_; }
  int height() const { return height_; }
  // Writing through this makes the picture one of its own: it keeps its
  // pixels from then on.
  uint8_t* pixels();
  const uint8_t* pixels() const;
  size_t byteSize() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }

  // Lets go of the decoded pixels of a picture that its file can give back;
  // false, keeping them, for any other.
  bool releasePixels() const;
  bool pixelsHeld() const { return !released_; }

  Color pixel(int x, int y) const;
  void setPixel(int x, int y, Color c);
  // Call after writing pixels() directly so drawn copies refresh.
  void markChanged() { ++revision_; }
  // The same, for pixels known to be opaque throughout (a screen read back):
  // drawing takes it at its word, without looking, until it changes again.
  void markChangedOpaque() { opaqueAt_ = ++revision_; }
  bool knownOpaque() const { return opaqueAt_ == revision_; }
  uint64_t revision() const { return revision_; }
  // Identity for backend caches (addresses may be reused).
  uint64_t serial() const { return serial_; }

  // Loads a picture file (PNG). Null, with a logged error, when it cannot.
  // A picture decoded ahead is taken as it is (waiting for it if need be).
  static std::shared_ptr<Texture> loadAsset(const std::filesystem::path& file);
  // Decodes picture files on a worker (engine/platform/off_thread.h), in
  // order, for a later loadAsset of each, so a picture a screen shows later
  // is not read from its file on the frame it first shows. A file already
  // being decoded ahead is not decoded again, nor is one loadAsset asked for
  // first (it decodes it itself); past `budgetBytes` of decoded pixels the
  // rest are left to loadAsset, but for those asked for again without one. Nothing is logged off the main thread (the
  // loadAsset that takes a failed one logs why). decodedAhead: whether each
  // of them is ready (decoded, failed, or taken) by now; forgetDecodedAhead
  // lets go of those no loadAsset took (their screen went first).
  static void decodeAhead(const std::vector<std::filesystem::path>& files, size_t budgetBytes = SIZE_MAX);
  static bool decodedAhead(const std::vector<std::filesystem::path>& files);
  static void forgetDecodedAhead(const std::vector<std::filesystem::path>& files);
  // True when the picture file, or the SVG source it is rasterised from, exists.
  static bool assetExists(const std::filesystem::path& file);
  // How many times each picture file has been decoded in this process, read
  // again after its pixels were let go included: drawing must not decode.
  static std::map<std::filesystem::path, int64_t> fileDecodes();

 private:
  void reload() const;

  int width_;
  int height_;
  // A cache of the file for pictures read from one (`file_` set).
  mutable std::vector<uint8_t> pixels_;
  mutable bool released_ = false;
  std::filesystem::path file_;
  uint64_t revision_ = 0;
  uint64_t opaqueAt_ = UINT64_MAX;  // the revision its pixels were said to be opaque at
  uint64_t serial_;
};

// PNG encodes and decodes made, on the calling thread or in the whole
// process: a photo must cost the main thread none.
struct PngCounts {
  int64_t encodes = 0, decodes = 0;
};
PngCounts pngCountsOnThisThread();
PngCounts pngCountsInProcess();

// PNG encoding and decoding of textures.
bool encodePng(const Texture& texture, std::vector<uint8_t>& out, std::string* error = nullptr);
std::shared_ptr<Texture> decodePng(std::span<const uint8_t> bytes, std::string* error = nullptr);

}  // namespace engine
