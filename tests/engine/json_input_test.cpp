// The one JSON reading helper: every input gives either a value or an error
// that names the input, and hostile nesting is refused before any recursion.
#include "engine/serial/json_input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/test_host.h"

namespace engine {
namespace {

// Reserving the full length first avoids repeated copying as the long inputs grow.
std::string repeated(const std::string& part, size_t times) {
  std::string s;
  s.reserve(part.size() * times);
  for (size_t i = 0; i < times; ++i) s += part;
  return s;
}

// `levels` arrays, one inside the next, closed properly.
std::string nestedArrays(size_t levels) { return repeated("[", levels) + repeated("]", levels); }
// Two levels give {"a":{"a":1}}. The innermost value is needed because a key without one would be
// a syntax error and hide the depth check.
std::string nestedObjects(size_t levels) {
  return repeated(R"({"a":)", levels) + "1" + repeated("}", levels);
}

// One row of the table: a text, whether it must parse and, if not, what the error has to mention.
struct InputCase {
  const char* name;
  std::string text;
  bool parses;
  std::string detail;  // in the error after the label; empty: any error
};

// GoogleTest finds this by argument lookup and prints the short name in messages, rather than a
// dump of a case whose text may be a megabyte long.
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest allows only letters, digits and underscores in these names and needs them to be
// unique, so case names must keep to that.
const auto caseName = [](const auto& info) { return std::string(info.param.name); };

// Small limits keep the table cheap; the defaults are checked below.
const JsonLimits kSmall{.maxBytes = 1u << 20, .maxDepth = 8};

class JsonInputCase : public ::testing::TestWithParam<InputCase> {};

// A value must leave the error empty, and a failure must start with the label given to parseJson,
// so a log line tells which input was bad.
TEST_P(JsonInputCase, GivesAValueOrAnErrorNamingTheInput) {
  const InputCase& c = GetParam();
  std::string error;
  const auto value = parseJson(c.text, "settings.json", error, kSmall);

  EXPECT_EQ(value.has_value(), c.parses) << error;
  if (c.parses) {
    EXPECT_TRUE(error.empty()) << error;
  } else {
    EXPECT_TRUE(error.starts_with("settings.json: ")) << error;
    EXPECT_NE(error.find(c.detail), std::string::npos) << error;
  }
}

// The size limit is 1,048,576 bytes: two quotes and 1,048,574 letters just fit, and one more
// letter gives the 1,048,577 in the error. Brackets inside strings do not count as depth, even
// after an escaped quote. 1e400 is valid JSON but beyond the range of a double. {"Coins": 5} fills
// bytes 0 to 11, so the NUL after it is byte 12. The NULs are appended as characters because a
// plain C string would end at them.
INSTANTIATE_TEST_SUITE_P(
    Inputs, JsonInputCase,
    ::testing::Values(
        InputCase{"object", R"({"music": 1, "list": [1, 2, {"x": null}]})", true, ""},
        InputCase{"scalar", "42", true, ""},
        InputCase{"exactly_the_depth_limit", nestedArrays(8), true, ""},
        InputCase{"exactly_the_size_limit", "\"" + std::string((1u << 20) - 2, 'x') + "\"", true, ""},
        InputCase{"deep_brackets_inside_a_string", R"({"s": ")" + repeated("[{", 5000).substr(0, 900) + R"("})",
                  true, ""},
        InputCase{"escaped_quote_keeps_the_string_open", R"(["\"[[[[[[[[[[[[", 1])", true, ""},
        InputCase{"one_level_too_deep", nestedArrays(9), false, "nested deeper than 8 levels"},
        InputCase{"too_deep_arrays", nestedArrays(100000), false, "nested deeper than 8 levels"},
        InputCase{"too_deep_objects", nestedObjects(100000), false, "nested deeper than 8 levels"},
        InputCase{"too_deep_unclosed", repeated("[", 100000), false, "nested deeper"},
        InputCase{"too_big", "\"" + std::string((1u << 20) - 1, 'x') + "\"", false, "1048577 bytes"},
        InputCase{"not_json", "music = 1", false, "parse error"},
        InputCase{"huge_number", "1e400", false, "1e400"},
        InputCase{"huge_negative_number", R"({"at": -1e400})", false, "-1e400"},
        InputCase{"truncated", R"({"music": [1, 2)", false, "unexpected end of input"},
        InputCase{"empty", "", false, "unexpected end of input"},
        InputCase{"bad_utf8", "\"\xff\"", false, "parse error"},
        InputCase{"text_after_a_nul", std::string(R"({"Coins": 5})") + '\0' + "garbage", false, "NUL byte at byte 12"},
        InputCase{"a_nul_after_the_value", std::string("[1]") + '\0', false, "NUL byte"},
        InputCase{"a_nul_inside_a_string", std::string("\"a") + '\0' + "b\"", false, "NUL byte"},
        InputCase{"text_after_the_value", R"({"Coins": 5} garbage)", false, "parse error"}),
    caseName);

// Leaving out the limits argument selects the defaults. Each limit is tried at its exact value and
// one past it: 64 and 65 levels, 8,388,608 and 8,388,609 bytes.
TEST(JsonInput, DefaultLimitsAreEightMegabytesAndSixtyFourLevels) {
  std::string error;
  EXPECT_TRUE(parseJson(nestedArrays(64), "x", error));
  EXPECT_FALSE(parseJson(nestedArrays(65), "x", error));
  EXPECT_TRUE(parseJson("\"" + std::string((8u << 20) - 2, 'x') + "\"", "x", error));
  EXPECT_FALSE(parseJson("\"" + std::string((8u << 20) - 1, 'x') + "\"", "x", error));
}

// The digits form one number token of 500,000 characters, and the parser meets the x only after
// reading all of it.
TEST(JsonInput, ErrorQuotesAtMostAShortPieceOfTheInput) {
  // The library quotes the token it stopped at; a megabyte of it must not
  // end up in one log line.
  const std::string text = "[" + std::string(500000, '7') + "x]";
  std::string error;
  EXPECT_FALSE(parseJson(text, "feed", error));
  // The bound covers the whole message, label included. The failure output is cut as well, so a
  // broken limit does not flood the test log.
  EXPECT_LT(error.size(), 400u) << error.substr(0, 400);
}

class JsonInputFile : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing_support::uniqueTempDir("json-input"); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The stream is a temporary and closes before the path is returned, so the reader finds the
  // whole text on disk.
  std::filesystem::path write(const std::string& name, const std::string& text) {
    const auto file = dir_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  std::filesystem::path dir_;
};

TEST_F(JsonInputFile, ReadsAWholeFile) {
  const auto file = write("a.json", R"({"Coins": 12})");
  std::string error;
  const auto value = readJsonFile(file, error);
  ASSERT_TRUE(value) << error;
  EXPECT_EQ((*value)["Coins"], 12);
}

// big.json is valid JSON of 1,000,000 spaces and a digit, so only its size can refuse it.
// deep.json takes 6 bytes a level, 600,001 in all, which is under the size limit, so its depth
// must be the reason.
TEST_F(JsonInputFile, EveryFailureNamesTheFile) {
  const struct {
    std::string name;
    std::string text;
    bool create;
    std::string detail;
  } cases[] = {
      {"missing.json", "", false, "cannot read"},
      {"big.json", std::string(1000000, ' ') + "1", true, "1000001 bytes"},
      {"deep.json", nestedObjects(100000), true, "nested deeper"},
      {"broken.json", R"({"Coins": )", true, "unexpected end of input"},
      {"huge.json", R"({"Coins": 1e400})", true, "1e400"},
  };
  for (const auto& c : cases) {
    // For the missing file only the path is built and nothing is written.
    const auto file = c.create ? write(c.name, c.text) : dir_ / c.name;
    std::string error;
    EXPECT_FALSE(readJsonFile(file, error, {.maxBytes = 1000000, .maxDepth = 64})) << c.name;
    EXPECT_TRUE(error.starts_with(file.string() + ": ")) << error;
    EXPECT_NE(error.find(c.detail), std::string::npos) << error;
  }
}

// On Linux a folder can often be opened for reading and fails only at the read itself, so a
// successful open proves nothing.
TEST_F(JsonInputFile, AFolderIsAnErrorNotAnEmptyValue) {
  std::string error;
  EXPECT_FALSE(readJsonFile(dir_, error));
  EXPECT_TRUE(error.starts_with(dir_.string() + ": ")) << error;
}

}  // namespace
}  // namespace engine
