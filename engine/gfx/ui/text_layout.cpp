#include "engine/gfx/ui/text_layout.h"

#include <algorithm>

namespace engine {

namespace {

// Length of the UTF-8 sequence that starts with this byte (1 for a stray one).
size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Appends `word` to `lines`, split between characters wherever it overflows.
void breakWord(std::string_view word, int maxWidth, const MeasureText& measure, std::vector<std::string>& lines,
               std::string& current) {
  size_t i = 0;
  while (i < word.size()) {
    // The clamp keeps a sequence cut short at the end of the word from counting past it.
    const size_t n = std::min(sequenceLength(static_cast<unsigned char>(word[i])), word.size() - i);
    std::string tried = current + std::string(word.substr(i, n));
    // An empty line takes its character even if that is too wide, so no empty line is pushed here.
    // With room for three equal characters, "abcdefgh" pushes "abc" and "def" and leaves "gh" in
    // `current` for the next word to join.
    if (!current.empty() && measure(tried) > maxWidth) {
      lines.push_back(std::move(current));
      current = std::string(word.substr(i, n));
    } else {
      current = std::move(tried);
    }
    i += n;
  }
}

void breakParagraph(std::string_view paragraph, int maxWidth, const MeasureText& measure,
                    std::vector<std::string>& lines) {
  std::string current;
  size_t at = 0;
  // Equality lets a trailing space count: it yields one last empty word, which is joined as a
  // space if that fits.
  while (at <= paragraph.size()) {
    size_t space = paragraph.find(' ', at);
    if (space == std::string_view::npos) space = paragraph.size();
    const std::string_view word = paragraph.substr(at, space - at);
    const std::string joined = current.empty() ? std::string(word) : current + " " + std::string(word);
    if (current.empty() || measure(joined) <= maxWidth) {
      current = joined;
    } else {
      lines.push_back(std::move(current));
      current = std::string(word);
    }
    if (measure(current) > maxWidth) {
      // One word alone overflows: keep what fits, carry the rest on.
      std::string longWord = std::move(current);
      current.clear();
      breakWord(longWord, maxWidth, measure, lines, current);
    }
    at = space + 1;
  }
  lines.push_back(std::move(current));
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, int maxWidth, const MeasureText& measure) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (true) {
    const size_t end = text.find('\n', at);
    const std::string_view paragraph = text.substr(at, end == std::string_view::npos ? end : end - at);
    if (maxWidth <= 0) lines.emplace_back(paragraph);
    else breakParagraph(paragraph, maxWidth, measure, lines);
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return lines;
}

std::string shortenInTheMiddle(std::string_view text, int maxWidth, const MeasureText& measure) {
  if (maxWidth <= 0 || measure(text) <= maxWidth) return std::string(text);
  static constexpr std::string_view kEllipsis = "\u2026";
  // Where each character starts, and the end.
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); i += std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i))
    starts.push_back(i);
  const size_t count = starts.size();
  starts.push_back(text.size());
  // `kept` characters: the end gets the odd one, a file name being the part
  // most worth seeing.
  auto shortened = [&](size_t kept) {
    const size_t head = kept / 2, tail = kept - head;
    return std::string(text.substr(0, starts[head])) + std::string(kEllipsis) +
           std::string(text.substr(starts[count - tail]));
  };
  size_t lo = 0, hi = count - 1;  // shortened(lo) is the fallback; count - 1 keeps all but one
  while (lo < hi) {
    const size_t mid = (lo + hi + 1) / 2;
    if (measure(shortened(mid)) <= maxWidth) lo = mid;
    else hi = mid - 1;
  }
  return shortened(lo);
}

}  // namespace engine
