/*
 * Turns the browser's language list, fetched through a script as one comma-joined string, into a
 * vector in the same order; builds without Emscripten get an empty vector.
 */
#include "engine/platform/browser_language.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine {

std::vector<std::string> browserLanguages() {
  std::vector<std::string> languages;
#if defined(__EMSCRIPTEN__)
  // navigator.languages joined with commas; a language tag holds none.
  const char* list = emscripten_run_script_string(
      "(navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''])"
      ".join(',')");
  std::string all = list ? list : "";
  size_t at = 0;
  // "de-DE,de" ends pieces at 5 and 8, then `at` is 9, past the size. Empty pieces are skipped.
  while (at <= all.size()) {
    size_t end = all.find(',', at);
    if (end == std::string::npos) end = all.size();
    if (end > at) languages.push_back(all.substr(at, end - at));
    at = end + 1;
  }
#endif
  return languages;
}

}  // namespace engine
