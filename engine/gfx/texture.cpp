#include "engine/gfx/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include <png.h>

#include "engine/gfx/art_files.h"
#include "engine/platform/log.h"
#include "engine/platform/off_thread.h"

namespace engine {

namespace {

// Atomic, so textures made on different threads still get different serials.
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
// A 4096 x 4096 picture takes exactly 67,108,864 bytes, which equals this limit and passes.
// Raising kLargestSide alone would make this the limit that refuses large pictures.
constexpr uint64_t kMostPixelBytes = 64u << 20;

// Out-of-range channels are clamped before the cast, so 1.2 gives 255. Rounding is to the nearest
// byte: 0.5 becomes 127.5 and then 128.
uint8_t toByte(float channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Runs inside the constructor's initialisers, before the sizes are cast to size_t, where -1 would
// turn into an enormous allocation.
int nonNegative(int side) {
  if (side >= 0) return side;
  logError("texture: negative size " + std::to_string(side) + " taken as 0");
  return 0;
}

}  // namespace

// pixels_ is sized from width_ and height_, so both must stay declared before it in the class.
Texture::Texture(int width, int height)
    : width_(nonNegative(width)),
      height_(nonNegative(height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0),
      serial_(g_nextSerial++) {}

uint8_t* Texture::pixels() {
  // Reloading comes first because it needs file_, which the next line clears.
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
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  // Pointers got from pixels() earlier are invalid after this.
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
  // Four bytes a pixel, row by row: in a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3)
  // * 4 = 92.
  const uint8_t* p = &pixels()[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    logError("texture: pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside " +
             std::to_string(width_) + "x" + std::to_string(height_));
    return;
  }
  // The writable pixels() also cuts the link to the file, so this edit cannot be lost to a later
  // release and reload.
  uint8_t* p = &pixels()[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = toByte(c.r);
  p[1] = toByte(c.g);
  p[2] = toByte(c.b);
  p[3] = toByte(c.a);
  markChanged();
}

// With the error code passed, a path that cannot be examined counts as absent instead of throwing.
bool Texture::assetExists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(resolvePictureFile(file), ec);
}

namespace {

// A picture file decoded on a worker, waiting for its loadAsset.
struct Ahead {
  // Who decodes it: nobody yet, the worker (then done), or the main thread
  // (it asked first, or the worker is to leave it).
  enum State { kWaiting, kDecoding, kDone, kLeft };
  std::atomic<int> state{kWaiting};
  std::filesystem::path source;
  std::shared_ptr<Texture> texture;  // set by the worker
  std::string error;                 // set by the worker when it failed
  bool skipped = false;              // past the worker's budget: not decoded
  std::atomic<bool> wanted{false};   // asked for again without a budget
};

// Main thread only.
std::map<std::filesystem::path, std::shared_ptr<Ahead>>& aheads() {
  static std::map<std::filesystem::path, std::shared_ptr<Ahead>> a;
  return a;
}

std::shared_ptr<Texture> decodeFile(const std::filesystem::path& source, std::string& error) {
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    error = "cannot read " + source.string();
    return nullptr;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  countDecode(source);
  return decodePng(bytes, &error);
}

}  // namespace

void Texture::decodeAhead(const std::vector<std::filesystem::path>& files, size_t budgetBytes) {
  std::vector<std::shared_ptr<Ahead>> list;
  for (const std::filesystem::path& file : files) {
    if (const auto it = aheads().find(file); it != aheads().end()) {
      if (budgetBytes == SIZE_MAX) it->second->wanted.store(true);  // past any budget it is in
      continue;
    }
    auto ahead = std::make_shared<Ahead>();
    ahead->source = resolvePictureFile(file);
    aheads()[file] = ahead;
    list.push_back(std::move(ahead));
  }
  if (list.empty()) return;
  // One worker, in the order asked; each entry is the worker's only once it
  // claims it, and the main thread reads it once it is done.
  runOffThread([list = std::move(list), budgetBytes] {
    size_t used = 0;
    for (const std::shared_ptr<Ahead>& a : list) {
      int waiting = Ahead::kWaiting;
      if (!a->state.compare_exchange_strong(waiting, Ahead::kDecoding)) continue;
      if (used >= budgetBytes && !a->wanted.load()) {
        a->skipped = true;
      } else {
        a->texture = decodeFile(a->source, a->error);
        if (a->texture) {
          a->texture->file_ = a->source;
          used += a->texture->byteSize();
        }
      }
      a->state.store(Ahead::kDone, std::memory_order_release);
    }
  });
}

bool Texture::decodedAhead(const std::vector<std::filesystem::path>& files) {
  for (const std::filesystem::path& file : files) {
    const auto it = aheads().find(file);
    if (it != aheads().end() && it->second->state.load(std::memory_order_acquire) < Ahead::kDone) return false;
  }
  return true;
}

void Texture::forgetDecodedAhead(const std::vector<std::filesystem::path>& files) {
  for (const std::filesystem::path& file : files) {
    const auto it = aheads().find(file);
    if (it == aheads().end()) continue;
    int waiting = Ahead::kWaiting;
    it->second->state.compare_exchange_strong(waiting, Ahead::kLeft);  // the worker passes it over
    aheads().erase(it);
  }
}

std::shared_ptr<Texture> Texture::loadAsset(const std::filesystem::path& file) {
  if (const auto it = aheads().find(file); it != aheads().end()) {
    const std::shared_ptr<Ahead> ahead = it->second;
    aheads().erase(it);
    int waiting = Ahead::kWaiting;
    if (!ahead->state.compare_exchange_strong(waiting, Ahead::kLeft)) {
      // The worker has it, or had it: at most one decode's wait.
      while (ahead->state.load(std::memory_order_acquire) != Ahead::kDone) std::this_thread::yield();
      if (!ahead->skipped) {
        if (!ahead->texture) logError("picture '" + file.string() + "': " + ahead->error);
        return ahead->texture;
      }
    }
  }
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
  // A file too short for a chunk head skips the loop and is left to libpng, which also checks the
  // signature.
  while (at + kChunkHead <= bytes.size()) {
    // PNG lengths are big-endian: bytes 0, 0, 1, 0 mean 256.
    const uint32_t length = uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
                            uint32_t{bytes[at + 2]} << 8 | uint32_t{bytes[at + 3]};
    const std::string type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
    // The sum is made in 64 bits because a length of 0xFFFFFFFF plus 12 would wrap to 11 in 32
    // bits and pass. The subtraction cannot go below zero, as the loop condition keeps `at` within
    // the file.
    if (uint64_t{length} + kChunkFrame > bytes.size() - at) {
      return "its " + type + " chunk declares " + std::to_string(length) + " bytes, more than the file holds";
    }
    if (type == "IEND") break;
    // A 13-byte IHDR at offset 8 puts the next chunk at 8 + 12 + 13 = 33.
    at += kChunkFrame + length;
  }
  return "";
}

}  // namespace

namespace {

// libpng's reading state, kept where its error jump cannot skip a destructor.
struct PngRead {
  std::span<const uint8_t> bytes;
  size_t at = 0;
  png_bytepp rows = nullptr;  // here, not on the stack: set after setjmp
  char message[160] = "";
};

void readFromMemory(png_structp png, png_bytep out, png_size_t size) {
  auto* read = static_cast<PngRead*>(png_get_io_ptr(png));
  if (size > read->bytes.size() - read->at) png_error(png, "the file ends early");
  std::memcpy(out, read->bytes.data() + read->at, size);
  read->at += size;
}

void keepError(png_structp png, png_const_charp text) {
  auto* read = static_cast<PngRead*>(png_get_error_ptr(png));
  std::snprintf(read->message, sizeof read->message, "%s", text ? text : "unknown error");
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Decodes into `texture` once the header is judged; false with `read.message`
// set, or with `*tooLarge` filled in. No C++ object lives in this frame, so
// libpng's longjmp leaves nothing behind.
bool decodeInto(PngRead& read, std::shared_ptr<Texture>& texture, std::string& tooLarge) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, keepError, ignoreWarning);
  if (!png) {
    std::snprintf(read.message, sizeof read.message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_free(png, read.rows);
    read.rows = nullptr;
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return false;
  }
  png_set_read_fn(png, &read, readFromMemory);
  png_set_chunk_malloc_max(png, 8u << 20);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  if (width > kLargestSide || height > kLargestSide || uint64_t{width} * height * 4 > kMostPixelBytes) {
    tooLarge = std::to_string(width) + "x" + std::to_string(height);
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  // The samples as stored, whatever their depth: the game's pictures are
  // sRGB, and a gamma chunk is a display hint we do not apply, so a picture
  // shows the pixels its author saved (16-bit samples by their high byte).
  const png_byte colour = png_get_color_type(png, info);
  png_set_expand(png);  // palettes, low-depth grey and tRNS to 8-bit samples with alpha
  png_set_strip_16(png);
  if (!(colour & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
  if (!(colour & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t{width} * 4) png_error(png, "unexpected row layout");
  texture = std::make_shared<Texture>(static_cast<int>(width), static_cast<int>(height));
  read.rows = static_cast<png_bytepp>(png_malloc(png, sizeof(png_bytep) * std::max<png_uint_32>(height, 1)));
  uint8_t* pixels = texture->pixels();
  for (png_uint_32 y = 0; y < height; ++y) read.rows[y] = pixels + size_t{y} * width * 4;
  png_read_image(png, read.rows);
  png_read_end(png, nullptr);
  png_free(png, read.rows);
  read.rows = nullptr;
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

std::shared_ptr<Texture> decodePng(std::span<const uint8_t> bytes, std::string* error) {
  ++g_decodes;
  ++t_counts.decodes;
  if (bytes.empty()) {
    if (error) *error = "no bytes to decode";
    return nullptr;
  }
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    if (error) *error = "not a PNG: no PNG signature";
    return nullptr;
  }
  if (const std::string why = chunkLongerThanFile(bytes); !why.empty()) {
    if (error) *error = "broken PNG: " + why;
    return nullptr;
  }
  PngRead read{bytes};
  std::shared_ptr<Texture> texture;
  std::string tooLarge;
  if (decodeInto(read, texture, tooLarge)) return texture;
  if (error) {
    if (!tooLarge.empty())
      *error = "picture of " + tooLarge + " is larger than " + std::to_string(kLargestSide) + " a side or " +
               std::to_string(kMostPixelBytes >> 20) + " MB of pixels";
    else
      *error = std::string("broken PNG: ") + read.message;
  }
  return nullptr;
}

}  // namespace engine
