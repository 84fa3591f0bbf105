#include "engine/gfx/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>

#include <png.h>

#include "engine/gfx/art_files.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

std::atomic<uint64_t> g_nextSerial{1};

struct FileDecodes {
  std::mutex mutex;
  std::map<std::filesystem::path, int64_t> counts;
};

FileDecodes& fileDecodeCounts() {
  static FileDecodes decodes;
  return decodes;
}

void countDecode(const std::filesystem::path& file) {
  FileDecodes& d = fileDecodeCounts();
  std::lock_guard lock(d.mutex);
  ++d.counts[file];
}

// A header is read before its pixels, and 142 bytes can declare 16384 x 16384
// (1 GiB); the limits are checked before anything is allocated. No picture
// of the game comes near them (the largest is a 1920 x 1080 backdrop).
constexpr png_uint_32 kLargestSide = 4096;
constexpr uint64_t kMostPixelBytes = 64u << 20;

uint8_t toByte(float channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

int nonNegative(int side) {
  if (side >= 0) return side;
  logError("texture: negative size " + std::to_string(side) + " taken as 0");
  return 0;
}

}  // namespace

Texture::Texture(int width, int height)
    : width_(nonNegative(width)),
      height_(nonNegative(height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0),
      serial_(g_nextSerial++) {}

uint8_t* Texture::pixels() {
  if (released_) reload();
  file_.clear();  // its pixels are no longer the file's
  return pixels_.data();
}

const uint8_t* Texture::pixels() const {
  if (released_) reload();
  return pixels_.data();
}

bool Texture::releasePixels() const {
  if (file_.empty() || released_) return false;
  std::vector<uint8_t>().swap(pixels_);
  released_ = true;
  return true;
}

void Texture::reload() const {
  released_ = false;
  std::ifstream in(file_, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error = in ? "" : "cannot read it";
  if (error.empty()) countDecode(file_);
  std::shared_ptr<Texture> again = error.empty() ? decodePng(bytes, &error) : nullptr;
  if (again && (again->width() != width_ || again->height() != height_))
    error = "it is " + std::to_string(again->width()) + "x" + std::to_string(again->height()) + " now, not " +
            std::to_string(width_) + "x" + std::to_string(height_);
  if (!error.empty() || !again) {
    logError("picture '" + file_.string() + "': read again, " + error + "; it shows transparent");
    pixels_.assign(byteSize(), 0);
    return;
  }
  pixels_ = std::move(again->pixels_);
}

Color Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    logError("texture: pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside " +
             std::to_string(width_) + "x" + std::to_string(height_));
    return {0, 0, 0, 0};
  }
  const uint8_t* p = &pixels()[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    logError("texture: pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside " +
             std::to_string(width_) + "x" + std::to_string(height_));
    return;
  }
  uint8_t* p = &pixels()[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = toByte(c.r);
  p[1] = toByte(c.g);
  p[2] = toByte(c.b);
  p[3] = toByte(c.a);
  markChanged();
}

bool Texture::assetExists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(resolvePictureFile(file), ec);
}

std::shared_ptr<Texture> Texture::loadAsset(const std::filesystem::path& file) {
  const std::filesystem::path source = resolvePictureFile(file);
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    logError("picture '" + file.string() + "': cannot read " + source.string());
    return nullptr;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  countDecode(source);
  std::shared_ptr<Texture> texture = decodePng(bytes, &error);
  if (!texture) logError("picture '" + source.string() + "': " + error);
  else texture->file_ = source;
  return texture;
}

std::map<std::filesystem::path, int64_t> Texture::fileDecodes() {
  FileDecodes& d = fileDecodeCounts();
  std::lock_guard lock(d.mutex);
  return d.counts;
}

namespace {

std::atomic<int64_t> g_encodes{0}, g_decodes{0};
thread_local PngCounts t_counts;

// libpng reports a failure by longjmp out of the call that met it; the
// message is kept for the caller.
struct PngFailure {
  char message[256] = "";
};

[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
  auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
  std::snprintf(failure->message, sizeof failure->message, "%s", message ? message : "unknown error");
  png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

void appendPngBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void flushPngBytes(png_structp) {}

}  // namespace

PngCounts pngCountsOnThisThread() { return t_counts; }
PngCounts pngCountsInProcess() { return {g_encodes.load(), g_decodes.load()}; }

// Compressed once, straight into `out` (a measuring pass first would
// compress it twice).
bool encodePng(const Texture& texture, std::vector<uint8_t>& out, std::string* error) {
  out.clear();
  if (texture.width() == 0 || texture.height() == 0) {
    if (error) *error = "an empty picture has no PNG form";
    return false;
  }
  ++g_encodes;
  ++t_counts.encodes;
  const uint8_t* pixels = texture.pixels();
  const size_t stride = static_cast<size_t>(texture.width()) * 4;
  out.reserve(texture.byteSize() / 4);
  PngFailure failure;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    if (error) *error = "out of memory for the PNG encoder";
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    out.clear();
    if (error) *error = failure.message;
    return false;
  }
  png_set_write_fn(png, &out, appendPngBytes, flushPngBytes);
  png_set_IHDR(png, info, static_cast<png_uint_32>(texture.width()), static_cast<png_uint_32>(texture.height()), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < texture.height(); ++y) png_write_row(png, pixels + static_cast<size_t>(y) * stride);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

namespace {

// libpng reserves what a chunk declares before it reads the chunk's data,
// so a 41-byte file declaring a 2 GB text chunk costs 2 GB. The whole file
// is in memory: a chunk that declares more than the bytes left is refused
// before libpng sees it. Empty when every chunk fits.
std::string chunkLongerThanFile(std::span<const uint8_t> bytes) {
  constexpr size_t kSignature = 8, kChunkHead = 8, kChunkFrame = 12;  // head: length, type; then CRC
  size_t at = kSignature;
  while (at + kChunkHead <= bytes.size()) {
    const uint32_t length = uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
                            uint32_t{bytes[at + 2]} << 8 | uint32_t{bytes[at + 3]};
    const std::string type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
    if (uint64_t{length} + kChunkFrame > bytes.size() - at) {
      return "its " + type + " chunk declares " + std::to_string(length) + " bytes, more than the file holds";
    }
    if (type == "IEND") break;
    at += kChunkFrame + length;
  }
  return "";
}

}  // namespace

std::shared_ptr<Texture> decodePng(std::span<const uint8_t> bytes, std::string* error) {
  ++g_decodes;
  ++t_counts.decodes;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (bytes.empty()) {
    if (error) *error = "no bytes to decode";
    return nullptr;
  }
  if (const std::string why = chunkLongerThanFile(bytes); !why.empty()) {
    if (error) *error = "broken PNG: " + why;
    return nullptr;
  }
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    if (error) *error = std::string("not a PNG: ") + image.message;
    png_image_free(&image);
    return nullptr;
  }
  const uint64_t pixelBytes = uint64_t{image.width} * image.height * 4;
  if (image.width > kLargestSide || image.height > kLargestSide || pixelBytes > kMostPixelBytes) {
    if (error)
      *error = "picture of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
               " is larger than " + std::to_string(kLargestSide) + " a side or " +
               std::to_string(kMostPixelBytes >> 20) + " MB of pixels";
    png_image_free(&image);
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  auto texture = std::make_shared<Texture>(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, texture->pixels(), texture->width() * 4, nullptr)) {
    if (error) *error = std::string("broken PNG: ") + image.message;
    png_image_free(&image);
    return nullptr;
  }
  return texture;
}

}  // namespace engine
