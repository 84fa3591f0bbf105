// Every input a fuzz target ever crashed on (fuzz/regressions/<target>/),
// and every seed of its corpus (fuzz/corpus/<target>/), replayed through the
// target's own entry function in the ordinary build: each must be handled,
// accepted or refused with a reason, without a crash.
#include "fuzz/entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kFuzzDir = fs::path(SALON_SOURCE_DIR) / "fuzz";

std::vector<fs::path> filesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored))
    if (entry.is_regular_file() && entry.path().filename() != "README.md") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<uint8_t> bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replays every file of `folder` through `target`; the name goes out first
// so a crash shows which file it was.
void replay(const fuzz::Target& target, const fs::path& folder) {
  const std::vector<fs::path> files = filesIn(folder);
  if (files.empty()) GTEST_SKIP() << "nothing kept in " << folder;
  for (const fs::path& file : files) {
    std::fprintf(stderr, "replaying %s\n", file.string().c_str());
    const std::vector<uint8_t> bytes = bytesOf(file);
    ASSERT_FALSE(bytes.empty()) << file << " cannot be read";
    EXPECT_EQ(target.entry(bytes), "") << file;
  }
}

}  // namespace

namespace fuzz {
// Names the target in test output instead of its bytes.
void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }
}  // namespace fuzz

namespace {

class FuzzReplay : public testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzReplay, KeptCrashInputsAreHandled) { replay(GetParam(), kFuzzDir / "regressions" / GetParam().name); }

TEST_P(FuzzReplay, SeedInputsAreHandled) { replay(GetParam(), kFuzzDir / "corpus" / GetParam().name); }

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, testing::ValuesIn(fuzz::targets().begin(), fuzz::targets().end()),
                         [](const testing::TestParamInfo<fuzz::Target>& info) { return std::string(info.param.name); });

// Nesting 100,000 levels deep, which overflowed the stack of the settings
// store, the scene and prefab loaders and the script reader before their reads were
// capped: made here rather than kept as files of a few hundred KB each.
struct DeepInput {
  const char* target;
  const char* label;
  const char* before;  // text before the nesting
  const char* open;    // one level
  const char* close;
  const char* after;
};

std::string deepText(const DeepInput& d, int levels) {
  std::string text = d.before;
  text.reserve(text.size() + levels * (std::strlen(d.open) + std::strlen(d.close)) + 64);
  for (int i = 0; i < levels; ++i) text += d.open;
  for (int i = 0; i < levels; ++i) text += d.close;
  return text + d.after;
}

TEST(FuzzDeepNesting, IsRefusedWithoutOverflowingTheStack) {
  const DeepInput cases[] = {
      {"json_input", "arrays", "", "[", "]", ""},
      {"json_input", "objects", "", "{\"a\":", "}", ""},
      {"json_input", "arrays after a long string", "[\"[[[[\",", "[", "]", "]"},
      {"settings_store", "a setting's value", "{\"Sound\": ", "[", "]", "}"},
      {"progress_load", "a member", "{\"Coins\": 5, \"Players\": ", "[", "]", "}"},
      {"progress_load", "an unknown member", "{\"Later\": ", "{\"a\":", "}", "}"},
      {"scene_loader", "the object list", "{\"objects\": ", "[", "]", "}"},
      {"scene_loader", "a field value",
       "{\"objects\": [{\"name\": \"Canvas\", \"components\": [{\"type\": \"Text\", \"fields\": {\"text\": ", "[",
       "]", "}}]}]}"},
      {"scene_loader", "children", "{\"objects\": [", "{\"name\": \"A\", \"children\": [", "]}", "]}"},
      {"prefab_loader", "the root", "{\"root\": ", "[", "]", "}"},
      {"prefab_loader", "children", "{\"root\": ", "{\"name\": \"A\", \"children\": [", "]}", "}"},
      {"script_reader", "a selector", "[{\"at\": 0, \"click\": ", "[", "]", "}]"},
  };
  for (const DeepInput& d : cases) {
    SCOPED_TRACE(std::string(d.target) + ", " + d.label);
    const fuzz::Target* target = fuzz::findTarget(d.target);
    ASSERT_NE(target, nullptr);
    const std::string text = deepText(d, 100000);
    std::fprintf(stderr, "replaying %s nested in %s\n", d.target, d.label);
    EXPECT_EQ(target->entry({reinterpret_cast<const uint8_t*>(text.data()), text.size()}), "");
  }
}

// Every target has real seed inputs: a corpus folder of the wrong name
// would otherwise be skipped in silence above.
TEST(FuzzCorpus, EveryTargetHasSeeds) {
  for (const fuzz::Target& target : fuzz::targets())
    EXPECT_FALSE(filesIn(kFuzzDir / "corpus" / target.name).empty()) << target.name;
}

}  // namespace
