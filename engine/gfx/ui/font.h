// Font: a TrueType face from the content folder ("fonts/Comfortaa-Regular.ttf"),
// drawn through SDL2_ttf at any pixel size. Sizes are opened on first use and
// kept. A "-Bold" file beside a "-Regular" one is used for bold text; other
// faces are emboldened by the font engine.
//
// The shipped face is Comfortaa (content/fonts, OFL licence beside it); when
// it is missing the system's DejaVu Sans stands in.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/texture.h"

struct _TTF_Font;

namespace engine {

enum class LineAlign { Left, Centre, Right };

class Font {
 public:
  static constexpr const char* kAssetKind = "font";

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Null, with a logged error, when the file is not a font.
  static std::shared_ptr<Font> loadAsset(const std::filesystem::path& file);
  // The shipped face; null only if no face at all can be found.
  static std::shared_ptr<Font> shipped();

  const std::filesystem::path& file() const { return file_; }

  // Pixel width of one line of UTF-8 text; -1 when it cannot be measured.
  int lineWidth(std::string_view text, int pixelSize, bool bold);
  // Distance between baselines of consecutive lines.
  int lineSpacing(int pixelSize, bool bold);
  // Height of `lines` lines as render() draws them (0 for none).
  int blockHeight(int lines, int pixelSize, bool bold);

  // The lines in white on transparent (tint it when drawing), each placed
  // by `align` across the widest. Null, with `error` set, when it fails.
  std::shared_ptr<Texture> render(const std::vector<std::string>& lines, int pixelSize, bool bold,
                                  LineAlign align, std::string& error);

 private:
  Font(std::filesystem::path file, std::vector<unsigned char> regular, std::vector<unsigned char> boldFace);
  _TTF_Font* face(int pixelSize, bool bold);

  std::filesystem::path file_;
  std::vector<unsigned char> regular_;
  std::vector<unsigned char> boldFace_;  // empty: embolden the regular face
  std::map<std::pair<int, bool>, _TTF_Font*> faces_;
};

}  // namespace engine
