// picture-match A.png B.png [DIFF.png]: whether two drawings of one screen
// are the same picture by the measure the drawing tests use. Prints the
// difference as one JSON line; status 0 when they match, 1 when they do not,
// 2 when a picture cannot be read. DIFF.png, when given, shows where they differ.
// The browser tests compare the web build's drawing with the native one by it.
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/gfx/texture.h"
#include "tests/support/drawing_match.h"
#include "tests/support/picture_difference.h"

namespace {

std::shared_ptr<engine::Texture> readPicture(const char* file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto picture = in ? engine::decodePng(bytes, &error) : nullptr;
  if (!picture) std::cerr << "picture-match: " << file << ": " << (error.empty() ? "cannot be read" : error) << "\n";
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: picture-match A.png B.png [DIFF.png]\n";
    return 2;
  }
  const auto a = readPicture(argv[1]), b = readPicture(argv[2]);
  if (!a || !b) return 2;
  const auto d = testing_support::measureDifference(*a, *b, testing_support::kDifferingLevels);
  const bool same = testing_support::drawingsMatch(d);
  std::cout << nlohmann::json{{"match", same},
                              {"sameSize", d.sameSize},
                              {"differingPercent", d.differingPercent()},
                              {"beyondAPixelPercent", d.differingBeyondAPixelPercent()},
                              {"meanLevels", d.meanAbsolute},
                              {"text", d.text()}}
                   .dump()
            << "\n";
  if (argc == 4 && !same) {
    std::string error;
    if (auto diff = testing_support::differencePicture(*a, *b, testing_support::kDifferingLevels))
      if (!testing_support::writePng(*diff, argv[3], error)) std::cerr << "picture-match: " << error << "\n";
  }
  return same ? 0 : 1;
}
