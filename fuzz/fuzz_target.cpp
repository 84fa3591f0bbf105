// One libFuzzer program per target of fuzz/entries.h: FUZZ_TARGET_NAME picks
// which (fuzz/CMakeLists.txt builds this file once per target).
#include <cstdio>
#include <cstdlib>

#include "engine/platform/log.h"
#include "fuzz/entries.h"

namespace {
const fuzz::Target* g_target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Refusing bad input logs a line every time; printing them would slow the
  // run to a crawl. A level past Error prints nothing.
  engine::setLogStderrLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
  g_target = fuzz::findTarget(FUZZ_TARGET_NAME);
  if (!g_target) {
    std::fprintf(stderr, "no fuzz target named %s\n", FUZZ_TARGET_NAME);
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string problem = g_target->entry({data, size});
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", FUZZ_TARGET_NAME, problem.c_str());
    std::abort();  // a finding: libFuzzer keeps the input
  }
  return 0;
}
