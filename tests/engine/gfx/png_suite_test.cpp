// Every picture of PngSuite (tests/fixtures/pngsuite, with its licence): each
// valid file decodes to its stored samples at 8 bits (16-bit samples by their
// high byte, gamma chunks not applied), and each broken one
// (a name starting with "x") is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/gfx/texture.h"

namespace {

const std::filesystem::path kSuite = std::filesystem::path(SALON_SOURCE_DIR) / "tests/fixtures/pngsuite";

std::vector<uint8_t> bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngSuite, ValidFilesDecodeToTheirReferencePixelsAndBrokenOnesAreRefused) {
  int valid = 0, broken = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kSuite)) {
    if (entry.path().extension() != ".png") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    std::string error;
    const std::shared_ptr<engine::Texture> picture = engine::decodePng(bytesOf(entry.path()), &error);
    if (name.starts_with("x")) {
      ++broken;
      EXPECT_FALSE(picture) << "a broken file is refused";
      EXPECT_FALSE(error.empty());
      continue;
    }
    ++valid;
    ASSERT_TRUE(picture) << error;
    // A 16-bit file (its name ends in its depth) is checked against its
    // 16-bit samples' high bytes: the suite's own 8-bit conversions of grey
    // pictures are a level off here and there.
    const bool sixteen = name.ends_with("16");
    std::ifstream in(kSuite / "json" / (name + ".json"));
    std::vector<int> expected = nlohmann::json::parse(in).get<std::vector<int>>();
    if (sixteen)
      for (int& sample : expected) sample >>= 8;
    ASSERT_EQ(expected.size(), picture->byteSize());
    const uint8_t* got = picture->pixels();
    size_t differing = 0, first = expected.size();
    for (size_t i = 0; i < expected.size(); ++i) {
      if (got[i] == expected[i]) continue;
      if (differing++ == 0) first = i;
    }
    EXPECT_EQ(differing, 0u) << "first at byte " << first << ": " << (first < expected.size() ? int(got[first]) : -1)
                             << " for " << (first < expected.size() ? expected[first] : -1);
  }
  EXPECT_GT(valid, 100) << "the suite is in place";
  EXPECT_GT(broken, 10);
}

}  // namespace
