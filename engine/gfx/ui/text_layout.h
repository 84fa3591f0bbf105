// Line breaking for canvas text: at each '\n', and, with a width limit, at
// the last space that keeps a line within it. A word wider than the limit
// on its own is broken between characters.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Width of a piece of text in pixels (the font's measure).
using MeasureText = std::function<int(std::string_view)>;

// `maxWidth` <= 0: no limit, lines end only at '\n'.
std::vector<std::string> breakLines(std::string_view text, int maxWidth, const MeasureText& measure);

// One line within `maxWidth`: the text itself when it fits, else its start
// and its end with "…" between them (a long path keeps its root and its
// file name). Cut between characters only; "…" alone when nothing more fits.
std::string shortenInTheMiddle(std::string_view text, int maxWidth, const MeasureText& measure);

}  // namespace engine
