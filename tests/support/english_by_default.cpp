// The tests read the game's texts in English, whatever the machine's
// locale: every executable they start inherits LANGUAGE=en (a test of the
// language choice sets its own). In-process tests start in English anyway.
#include <cstdlib>

namespace {

const bool kEnglish = [] { return setenv("LANGUAGE", "en", 1) == 0; }();

}  // namespace
