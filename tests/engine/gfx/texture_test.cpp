// Pictures in memory and as PNG files, and where a picture path is read from.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <thread>

#include "engine/gfx/art_files.h"
#include "engine/gfx/texture.h"
#include "engine/platform/off_thread.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace engine {
namespace {

std::vector<uint8_t> pngOf(const Texture& t) {
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(encodePng(t, bytes, &error)) << error;
  return bytes;
}

void writeFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

TEST(Png, RoundTripKeepsEveryByteIncludingAlpha) {
  Texture t(37, 11);  // odd sizes catch stride mistakes
  std::mt19937 random(7);
  for (size_t i = 0; i < t.byteSize(); ++i) t.pixels()[i] = static_cast<uint8_t>(random());
  std::string error;
  std::shared_ptr<Texture> back = decodePng(pngOf(t), &error);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->width(), 37);
  ASSERT_EQ(back->height(), 11);
  EXPECT_TRUE(std::equal(t.pixels(), t.pixels() + t.byteSize(), back->pixels()));
}

TEST(Png, BrokenBytesAreRefusedWithAReason) {
  Texture t(4, 4);
  std::vector<uint8_t> truncated = pngOf(t);
  truncated.resize(truncated.size() / 2);
  const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
  struct Case { const char* name; std::vector<uint8_t> bytes; };
  const Case cases[] = {{"empty", {}}, {"not a PNG", text}, {"truncated", truncated}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(decodePng(c.bytes, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  std::vector<uint8_t> out;
  std::string error;
  EXPECT_FALSE(encodePng(Texture(0, 3), out, &error));
  EXPECT_FALSE(error.empty());
}

uint32_t crc32Of(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// `png` with its header claiming another size (and a matching checksum), as
// a hostile file would: the pixel data stays that of the real picture.
std::vector<uint8_t> declaringSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
  // Signature (8), IHDR length (4), "IHDR" (4), then width and height.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
  }
  const uint32_t crc = crc32Of(&png[12], 4 + 13);  // over "IHDR" and its 13 data bytes
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  return png;
}

TEST(Png, PicturesLargerThanTheLimitsAreRefusedBeforeTheirPixelsAreRead) {
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool decodes;
  } cases[] = {
      {"a tiny file declaring 16384 x 16384", declaringSize(pngOf(Texture(1, 1)), 16384, 16384), false},
      {"a tiny file declaring 4097 x 1", declaringSize(pngOf(Texture(1, 1)), 4097, 1), false},
      {"a real 4097 x 1", pngOf(Texture(4097, 1)), false},
      {"a real 1 x 4097", pngOf(Texture(1, 4097)), false},
      {"a real 4096 x 4", pngOf(Texture(4096, 4)), true},
      {"a real 4 x 4096", pngOf(Texture(4, 4096)), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const std::shared_ptr<Texture> texture = decodePng(c.bytes, &error);
    EXPECT_EQ(texture != nullptr, c.decodes) << error;
    if (!c.decodes) {
      EXPECT_NE(error.find("larger than 4096 a side or 64 MB of pixels"), std::string::npos) << error;
    }
  }
}

// libpng reserves what a chunk declares before reading it: a 2 GB text
// chunk in a file of a few dozen bytes is refused before libpng sees it.
TEST(Png, AChunkLongerThanTheFileIsRefusedBeforeDecoding) {
  const std::vector<uint8_t> real = pngOf(Texture(2, 2));
  const size_t afterHeader = 8 + 12 + 13;  // signature, then IHDR with its frame
  for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT"}) {
    SCOPED_TRACE(type);
    std::vector<uint8_t> bytes(real.begin(), real.begin() + afterHeader);
    for (uint8_t b : {0x7F, 0xFF, 0xFF, 0xF0}) bytes.push_back(b);  // about 2 GB
    bytes.insert(bytes.end(), type, type + 4);
    bytes.insert(bytes.end(), {'x', 'y'});  // cut short: the file holds two of them
    std::string error;
    EXPECT_FALSE(decodePng(bytes, &error));
    EXPECT_NE(error.find("more than the file holds"), std::string::npos) << error;
  }
  EXPECT_TRUE(decodePng(real)) << "a whole picture still decodes";
}

TEST(Texture, PixelsOutsideThePictureAreRefusedAndLogged) {
  testing_support::LogCapture log;
  Texture t(2, 2);
  const uint64_t revision = t.revision();
  t.setPixel(1, 1, {1, 0, 0, 1});
  EXPECT_GT(t.revision(), revision) << "drawn copies must see the change";
  EXPECT_EQ(t.pixel(1, 1), (Color{1, 0, 0, 1}));
  t.setPixel(2, 0, {1, 1, 1, 1});
  EXPECT_EQ(t.pixel(-1, 0), (Color{0, 0, 0, 0}));
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_NE(Texture(1, 1).serial(), Texture(1, 1).serial());
}

TEST(Texture, LoadingABrokenOrMissingFileLogsAndGivesNull) {
  const auto dir = testing_support::uniqueTempDir("texture");
  writeFile(dir / "broken.png", {'n', 'o', 'p', 'e'});
  Texture good(3, 2);
  good.setPixel(2, 1, {0, 1, 0, 1});
  writeFile(dir / "good.png", pngOf(good));

  testing_support::LogCapture log;
  EXPECT_FALSE(Texture::loadAsset(dir / "broken.png"));
  EXPECT_TRUE(log.contains("broken.png"));
  EXPECT_FALSE(Texture::loadAsset(dir / "missing.png"));
  EXPECT_TRUE(log.contains("missing.png"));
  std::shared_ptr<Texture> loaded = Texture::loadAsset(dir / "good.png");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->pixel(2, 1), (Color{0, 1, 0, 1}));
  std::filesystem::remove_all(dir);
}

// Pictures decoded ahead on a worker are each decoded once, by whoever asks
// first: the worker's picture is the one loadAsset gives; a broken file is
// logged when it is taken, not on the worker; past the budget the rest are
// left to loadAsset, and a forgotten one is decoded afresh when asked for.
TEST(Texture, PicturesDecodedAheadAreDecodedOnceAndFailuresLoggedWhenTaken) {
  const auto dir = testing_support::uniqueTempDir("texture-ahead");
  Texture picture(5, 4);
  picture.setPixel(4, 3, {1, 0, 1, 1});
  for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) writeFile(dir / name, pngOf(picture));
  writeFile(dir / "broken.png", {'n', 'o', 'p', 'e'});
  auto decodes = [&](const char* name) {
    const auto all = Texture::fileDecodes();
    const auto it = all.find(dir / name);
    return it == all.end() ? int64_t{0} : it->second;
  };

  testing_support::LogCapture log;
  // The budget is spent on the first picture: b and c are left.
  Texture::decodeAhead({dir / "a.png", dir / "broken.png", dir / "b.png"}, 1);
  Texture::decodeAhead({dir / "c.png", dir / "a.png"}, 0);
  while (!Texture::decodedAhead({dir / "a.png", dir / "broken.png", dir / "b.png", dir / "c.png"}))
    std::this_thread::yield();
  EXPECT_FALSE(log.contains("broken.png")) << "nothing is logged off the main thread";
  for (const char* name : {"a.png", "b.png", "c.png"}) {
    std::shared_ptr<Texture> loaded = Texture::loadAsset(dir / name);
    ASSERT_TRUE(loaded) << name;
    EXPECT_EQ(loaded->pixel(4, 3), (Color{1, 0, 1, 1})) << name;
    EXPECT_EQ(decodes(name), 1) << name;
  }
  EXPECT_FALSE(Texture::loadAsset(dir / "broken.png"));
  EXPECT_TRUE(log.contains("broken.png"));

  Texture::decodeAhead({dir / "d.png"});
  Texture::forgetDecodedAhead({dir / "d.png"});
  ASSERT_TRUE(Texture::loadAsset(dir / "d.png"));
  EXPECT_LE(decodes("d.png"), 2) << "at most the worker's, let go, and this one";
  waitForOffThreadJobs();
  std::filesystem::remove_all(dir);
}

TEST(Texture, APictureFromAFileLetsItsPixelsGoAndReadsThemAgain) {
  const auto dir = testing_support::uniqueTempDir("texture-release");
  Texture drawn(4, 3);
  drawn.setPixel(1, 2, {1, 0, 0, 1});
  writeFile(dir / "drawn.png", pngOf(drawn));

  std::shared_ptr<Texture> loaded = Texture::loadAsset(dir / "drawn.png");
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->releasePixels());
  EXPECT_FALSE(loaded->pixelsHeld());
  EXPECT_EQ(loaded->pixel(1, 2), (Color{1, 0, 0, 1})) << "read again from its file";
  EXPECT_TRUE(loaded->pixelsHeld());

  // Written to, it is a picture of its own: its file no longer holds it.
  loaded->setPixel(0, 0, {0, 0, 1, 1});
  EXPECT_FALSE(loaded->releasePixels());
  EXPECT_EQ(loaded->pixel(0, 0), (Color{0, 0, 1, 1}));

  Texture madeHere(2, 2);
  EXPECT_FALSE(madeHere.releasePixels()) << "nothing could give its pixels back";

  // The file gone or changed meanwhile: logged, and the picture shows
  // transparent at its size instead of crashing a reader.
  std::shared_ptr<Texture> orphan = Texture::loadAsset(dir / "drawn.png");
  ASSERT_TRUE(orphan && orphan->releasePixels());
  writeFile(dir / "drawn.png", pngOf(Texture(9, 9)));
  testing_support::LogCapture log;
  EXPECT_EQ(orphan->pixel(1, 2), (Color{0, 0, 0, 0}));
  EXPECT_TRUE(log.contains("drawn.png"));
  EXPECT_EQ(orphan->width(), 4);
  std::filesystem::remove_all(dir);
}

TEST(ArtFiles, APngPathReadsTheContentsPngElseTheCachedRasterOfItsSvg) {
  const auto content = testing_support::uniqueTempDir("art");
  const std::filesystem::path cache = content / "cache";
  writeFile(content / "art/own.png", {1});
  writeFile(content / "art/own.svg", {1});
  writeFile(content / "art/ui/drawn.svg", {1});
  writeFile(content / "other/loose.svg", {1});
  struct Case { const char* path; std::filesystem::path read; };
  const Case cases[] = {
      {"art/own.png", content / "art/own.png"},          // a PNG in the content wins
      {"art/ui/drawn.png", cache / "ui/drawn.png"},      // drawn as SVG: the build's raster
      {"art/ui/none.png", content / "art/ui/none.png"},  // neither: the path as given, to fail on
      {"other/loose.png", content / "other/loose.png"},  // only art/ is rasterised
  };
  for (const Case& c : cases)
    EXPECT_EQ(resolvePictureFile(content / c.path, content, cache), c.read) << c.path;
  std::filesystem::remove_all(content);
}

TEST(ArtFiles, TheBuildRasterisesTheDemoArt) {
  // Scenes name art/demo/coin.png; the demo content only holds the SVG.
  const std::filesystem::path demo = std::filesystem::path(SALON_SOURCE_DIR) / "tests/fixtures/demo";
  const std::filesystem::path file = resolvePictureFile(demo / "art/demo/coin.png", demo, artCacheRoot());
  std::shared_ptr<Texture> coin = Texture::loadAsset(file);
  ASSERT_TRUE(coin) << file;
  EXPECT_EQ(coin->width(), 128);
  EXPECT_EQ(coin->pixel(0, 0).a, 0) << "outside the coin is transparent";
  const Color gold = coin->pixel(64, 110);
  EXPECT_NEAR(gold.r, 0xFF / 255.0, 0.02);
  EXPECT_NEAR(gold.g, 0xC8 / 255.0, 0.02);
  EXPECT_NEAR(gold.b, 0x3D / 255.0, 0.02);
}

}  // namespace
}  // namespace engine
