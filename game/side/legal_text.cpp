/*
 * Walks the page once from tag to tag, handing the text between tags to a Reader that gathers it
 * into one line at a time. Block tags finish that line and set what the next one is: title, list
 * item or plain paragraph. Other tags are dropped without ending the line, so words around them
 * stay joined as written. Every way out of the walk passes a last endBlock, which keeps text whose
 * block was never closed.
 */
#include "game/side/legal_text.h"

#include <cctype>
#include <cstdint>

namespace {

// Keeps the length, which legalTextOf relies on when it uses an offset found in the lowered copy
// on the original. The cast is needed because tolower is undefined for negative char values.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Writes one code point as one to four bytes: 0xE9 becomes C3 A9. It does not check the range
// itself; entity refuses surrogates and values above 0x10FFFF beforehand.
void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The entity at text[at] ('&'); how many bytes it took, 0 when it is none
// we know (the '&' is then kept as written).
size_t entity(std::string_view text, size_t at, std::string& out) {
  const size_t end = text.find(';', at);
  // The ';' must come within 10 bytes, so a lone '&' is not paired with one far along in the text.
  if (end == std::string_view::npos || end - at > 10) return 0;
  const std::string_view name = text.substr(at + 1, end - at - 1);
  static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
      {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}, {"hellip", "…"},
      {"mdash", "—"}, {"ndash", "–"}, {"rsquo", "’"}, {"lsquo", "‘"}, {"copy", "©"}};
  for (const auto& [n, v] : kNamed) {
    if (name == n) {
      out += v;
      // Counts both the '&' and the ';': "&amp;" gives 5.
      return end - at + 1;
    }
  }
  if (name.size() >= 2 && name[0] == '#') {
    uint32_t cp = 0;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty()) return 0;
    for (char c : digits) {
      int v;
      if (c >= '0' && c <= '9') v = c - '0';
      else if (hex && c >= 'a' && c <= 'f') v = c - 'a' + 10;
      else if (hex && c >= 'A' && c <= 'F') v = c - 'A' + 10;
      else return 0;
      cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(v);
      if (cp > 0x10FFFF) return 0;
    }
    // No control characters, no surrogates.
    if (cp < 0x20 || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    appendUtf8(out, cp);
    return end - at + 1;
  }
  return 0;
}

class Reader {
 public:
  LegalText result;

  void text(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
      const char c = s[i];
      if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
        // A run of white space only sets a flag, and put writes the single space before the next
        // character. Space at the start or end of a line therefore vanishes, while a run split by
        // an inline tag still gives one space.
        spacePending_ = !line_.empty();
      } else if (c == '&') {
        std::string decoded;
        const size_t used = entity(s, i, decoded);
        put(used ? decoded : "&");
        // One less than the entity's length, as the loop adds the last step.
        if (used) i += used - 1;
      } else {
        put(std::string_view(&s[i], 1));
      }
    }
  }

  // A block ends: its line goes to the title or the body.
  void endBlock() {
    // Neighbouring tags such as "</p><p>" end a block twice; the empty second one must not add a
    // blank line.
    if (line_.empty()) return;
    // Only the first heading with text becomes the title; a later <h1> goes to the body.
    if (inTitle_ && result.title.empty()) {
      result.title = line_;
    } else {
      // Two list items in a row are one line break apart, everything else a blank line; the first
      // entry gets no break before it.
      if (!result.body.empty()) result.body += listItem_ && lastWasItem_ ? "\n" : "\n\n";
      result.body += (listItem_ ? "• " : "") + line_;
      lastWasItem_ = listItem_;
    }
    line_.clear();
    spacePending_ = false;
  }

  void startBlock(bool title, bool item) {
    endBlock();
    inTitle_ = title;
    listItem_ = item;
  }

 private:
  void put(std::string_view s) {
    if (spacePending_) line_ += ' ';
    spacePending_ = false;
    line_ += s;
  }

  std::string line_;
  bool spacePending_ = false;
  bool inTitle_ = false;
  bool listItem_ = false;
  bool lastWasItem_ = false;
};

bool isBlockTag(const std::string& name) {
  static constexpr std::string_view kBlocks[] = {"p", "h1", "h2", "h3", "h4", "li", "ul", "ol", "div", "br", "body"};
  for (std::string_view b : kBlocks)
    if (name == b) return true;
  return false;
}

}  // namespace

LegalText legalTextOf(std::string_view html) {
  Reader r;
  size_t i = 0;
  while (i < html.size()) {
    const size_t open = html.find('<', i);
    r.text(html.substr(i, open == std::string_view::npos ? std::string_view::npos : open - i));
    if (open == std::string_view::npos) break;
    if (html.compare(open, 4, "<!--") == 0) {
      const size_t close = html.find("-->", open + 4);
      // A comment never closed swallows the rest of the page.
      i = close == std::string_view::npos ? html.size() : close + 3;
      continue;
    }
    const size_t close = html.find('>', open);
    if (close == std::string_view::npos) break;  // a tag never closed: the rest is not text
    std::string_view tag = html.substr(open + 1, close - open - 1);
    const bool ending = !tag.empty() && tag[0] == '/';
    if (ending) tag.remove_prefix(1);
    size_t nameEnd = 0;
    while (nameEnd < tag.size() && std::isalnum(static_cast<unsigned char>(tag[nameEnd]))) ++nameEnd;
    // The name ends at the first character that is not a letter or digit, so attributes and the
    // slash of "<br/>" fall away. "<!DOCTYPE html>" gives an empty name and is skipped as no
    // block.
    const std::string name = lower(tag.substr(0, nameEnd));
    i = close + 1;

    // What is inside these is never shown.
    if (!ending && (name == "head" || name == "style" || name == "script" || name == "title")) {
      // Left without its '>' so that "</style >" is found too; the '>' is searched for afterwards.
      const std::string endTag = "</" + name;
      const std::string rest = lower(html.substr(i));
      const size_t found = rest.find(endTag);
      if (found == std::string::npos) break;
      const size_t after = html.find('>', i + found);
      i = after == std::string_view::npos ? html.size() : after + 1;
      continue;
    }
    if (!isBlockTag(name)) continue;
    if (ending) r.endBlock();
    else r.startBlock(name == "h1", name == "li");
  }
  r.endBlock();
  return r.result;
}
