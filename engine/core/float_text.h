// Floating-point numbers to and from text, independent of the locale, with
// std::from_chars / std::to_chars where the standard library has them for
// floating point (the desktop's); the browser build's libc++ has them for
// integers only and gets the same results another way
// (float_text_native.cpp, float_text_web.cpp).
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The whole of `text` as a number in from_chars' general format ("nan" and
// "inf" included; no leading space or '+'); false otherwise.
bool parseDouble(std::string_view text, double& out);

// The shortest text that reads back as `value`.
std::string shortestText(float value);

}  // namespace engine
