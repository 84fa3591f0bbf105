/*
 * Keeps a font file's bytes in memory and opens SDL_ttf faces from them on demand, one for each
 * pair of pixel size and boldness. Loading proves the bytes usable with a trial face before a Font
 * is made. Measuring and drawing then go through the same cached lookup, and each deals with a
 * null face in its own way. Because open faces go on reading the bytes, the byte vectors must stay
 * unchanged for as long as the faces live.
 */
#include "engine/gfx/ui/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/asset.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// The font engine is independent of SDL's video, so this works headless.
bool fontEngineReady() {
  // Runs once per process: a failed start is logged once and remembered, not tried again.
  static const bool ready = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    logError(std::string("the font engine cannot start: ") + TTF_GetError());
    return false;
  }();
  return ready;
}

// A file that cannot be opened gives an empty vector, which loadAsset() reports as no data.
std::vector<unsigned char> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TTF_Font* openFace(const std::vector<unsigned char>& bytes, int pixelSize) {
  // SDL reads the caller's memory without copying it, so `bytes` must outlive the returned face.
  // The 1 below hands the stream to SDL_ttf, which closes it with the font.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
}

// "Comfortaa-Regular.ttf" gives "Comfortaa-Bold.ttf"; a name without the ending, or with nothing
// before it, gives an empty path.
std::filesystem::path boldSibling(const std::filesystem::path& file) {
  const std::string stem = file.stem().string();
  const std::string regular = "-Regular";
  if (stem.size() <= regular.size() || !stem.ends_with(regular)) return {};
  return file.parent_path() / (stem.substr(0, stem.size() - regular.size()) + "-Bold" + file.extension().string());
}

}  // namespace

Font::Font(std::filesystem::path file, std::vector<unsigned char> regular, std::vector<unsigned char> boldFace)
    : file_(std::move(file)), regular_(std::move(regular)), boldFace_(std::move(boldFace)) {}

Font::~Font() {
  // The byte vectors are still alive here, since members are destroyed after this body.
  for (auto& [key, f] : faces_) TTF_CloseFont(f);
}

std::shared_ptr<Font> Font::loadAsset(const std::filesystem::path& file) {
  if (!fontEngineReady()) return nullptr;
  std::vector<unsigned char> bytes = readBytes(file);
  TTF_Font* probe = bytes.empty() ? nullptr : openFace(bytes, 16);
  if (!probe) {
    logError("font '" + file.string() + "' cannot be read: " + (bytes.empty() ? "no data" : TTF_GetError()));
    return nullptr;
  }
  TTF_CloseFont(probe);
  std::vector<unsigned char> bold;
  if (const auto sibling = boldSibling(file); !sibling.empty() && std::filesystem::exists(sibling)) {
    bold = readBytes(sibling);
    // An unusable bold file does not fail the load: emptying its bytes makes face() embolden the
    // regular face instead.
    if (TTF_Font* b = openFace(bold, 16)) TTF_CloseFont(b);
    else bold.clear();
  }
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<Font>(new Font(file, std::move(bytes), std::move(bold)));
}

// Tries the candidates in order, passing over a file that is there but does not load. The outcome
// is kept for the whole run, even when it is null.
std::shared_ptr<Font> Font::shipped() {
  static const std::shared_ptr<Font> font = [] {
    const std::filesystem::path candidates[] = {
        contentRoot() / "fonts/Comfortaa-Regular.ttf",
        std::filesystem::path(SALON_SOURCE_DIR) / "content/fonts/Comfortaa-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    for (const auto& file : candidates) {
      std::error_code ec;
      // The error code overload makes a path that cannot be examined count as absent instead of
      // throwing.
      if (!std::filesystem::is_regular_file(file, ec)) continue;
      if (auto f = loadAsset(file)) return f;
    }
    logError("no font to draw text with: neither Comfortaa nor DejaVu Sans is installed");
    return std::shared_ptr<Font>();
  }();
  return font;
}

TTF_Font* Font::face(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  const bool ownBoldFace = bold && !boldFace_.empty();
  TTF_Font* f = openFace(ownBoldFace ? boldFace_ : regular_, pixelSize);
  // Only the regular face is emboldened; a real bold face would otherwise be thickened twice.
  if (f && bold && !ownBoldFace) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  faces_[key] = f;  // a size that failed stays null, so it is not retried every frame
  return f;
}

int Font::lineWidth(std::string_view text, int pixelSize, bool bold) {
  TTF_Font* f = face(pixelSize, bold);
  if (!f) return -1;
  // Comes after the face check, so empty text at a size that cannot be opened still gives -1.
  if (text.empty()) return 0;
  int w = 0, h = 0;
  // A string_view need not end in a zero byte, which the C call needs.
  const std::string line(text);
  return TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0 ? w : -1;
}

int Font::lineSpacing(int pixelSize, bool bold) {
  TTF_Font* f = face(pixelSize, bold);
  return f ? TTF_FontLineSkip(f) : 0;
}

int Font::blockHeight(int lines, int pixelSize, bool bold) {
  TTF_Font* f = face(pixelSize, bold);
  if (!f || lines <= 0) return 0;
  // The last line adds its full height, not a spacing: 3 lines with spacing 20 and height 18 give
  // 2 * 20 + 18 = 58. render() uses the same sum, so the two must change together.
  return TTF_FontLineSkip(f) * (lines - 1) + TTF_FontHeight(f);
}

// Draws each line to its own surface first, because the widest must be known before any line can
// be aligned, then merges their alpha into one texture.
std::shared_ptr<Texture> Font::render(const std::vector<std::string>& lines, int pixelSize, bool bold,
                                      LineAlign align, std::string& error) {
  TTF_Font* f = face(pixelSize, bold);
  if (!f) {
    error = "the font cannot be opened at " + std::to_string(pixelSize) + " px";
    return nullptr;
  }
  std::vector<SDL_Surface*> surfaces;
  auto freeAll = [&] { for (SDL_Surface* s : surfaces) if (s) SDL_FreeSurface(s); };
  int width = 0;
  for (const std::string& line : lines) {
    SDL_Surface* s = nullptr;
    if (!line.empty()) {
      SDL_Surface* blended = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
      if (!blended) {
        error = TTF_GetError();
        freeAll();
        return nullptr;
      }
      // RGBA32 fixes the byte order in memory on every platform, so alpha is the fourth byte in
      // the copy below.
      s = SDL_ConvertSurfaceFormat(blended, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(blended);
      if (!s) {
        error = SDL_GetError();
        freeAll();
        return nullptr;
      }
      width = std::max(width, s->w);
    }
    // An empty line is stored as null, so that a surface's index still gives its line's height in
    // the block.
    surfaces.push_back(s);
  }
  const int spacing = TTF_FontLineSkip(f);
  const int lineHeight = TTF_FontHeight(f);
  const int height = lines.empty() ? 0 : spacing * static_cast<int>(lines.size() - 1) + lineHeight;
  if (width <= 0 || height <= 0) {
    freeAll();
    // `error` is left as it came, so a caller can tell this null from a failure only if it passed
    // an empty string.
    return nullptr;  // nothing visible: not an error
  }

  auto texture = std::make_shared<Texture>(width, height);
  uint8_t* out = texture->pixels();
  // White everywhere so filtering at glyph edges never darkens them.
  for (size_t i = 0; i < texture->byteSize(); i += 4) out[i] = out[i + 1] = out[i + 2] = 255;
  for (size_t n = 0; n < surfaces.size(); ++n) {
    SDL_Surface* s = surfaces[n];
    if (!s) continue;
    const int x0 = align == LineAlign::Left ? 0 : align == LineAlign::Centre ? (width - s->w) / 2 : width - s->w;
    const int y0 = static_cast<int>(n) * spacing;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h && y0 + y < height; ++y) {
      // Steps by pitch, since a surface's rows may be padded beyond their pixels.
      const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
      uint8_t* dst = out + (static_cast<size_t>(y0 + y) * width + x0) * 4;
      // Taking the larger alpha keeps a line from wiping out the one above where their surfaces
      // overlap.
      for (int x = 0; x < s->w; ++x) dst[x * 4 + 3] = std::max(dst[x * 4 + 3], row[x * 4 + 3]);
    }
    SDL_UnlockSurface(s);
  }
  freeAll();
  texture->markChanged();
  return texture;
}

}  // namespace engine
