// Every scene of the build, loaded and dumped (objects, states, world
// positions, every component field), is the picture recorded in
// tests/fixtures/scene_dumps.json: rewriting how a scene file is written
// (prefab instances for copies, a new generator) keeps what the game loads.
// A scene changed on purpose gets its new digest there; the failure prints it
// and leaves the whole dump beside the test's temporary files to diff.
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/serial/scene_dump.h"
#include "engine/serial/scene_loader.h"
#include "game/game_types.h"
#include "tests/support/test_host.h"

namespace {

const std::filesystem::path kSource = SALON_SOURCE_DIR;

nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

std::string sha256(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

TEST(SceneDumps, EveryBuildSceneLoadsToItsRecordedPicture) {
  testing_support::TestHost host({}, registerGameTypes);
  const auto build = readJson(kSource / "content/scenes/build.json").at("scenes").get<std::vector<std::string>>();
  const auto recorded = readJson(kSource / "tests/fixtures/scene_dumps.json");
  std::filesystem::path out;  // made at the first difference
  size_t seen = 0;
  for (size_t index = 0; index < build.size(); ++index) {
    const std::string& name = build[index];
    const std::filesystem::path file = kSource / "content/scenes" / (name + ".json");
    if (!std::filesystem::exists(file)) {
      EXPECT_FALSE(recorded.contains(name)) << name << " is recorded but has no scene file";
      continue;
    }
    ++seen;
    engine::SceneBuildResult built = engine::buildScene(
        testing_support::fileText(file), "content/scenes/" + name + ".json", name, static_cast<int>(index));
    ASSERT_TRUE(built.scene) << name << ": " << (built.errors.empty() ? "" : built.errors.front());
    const std::string dump = engine::dumpScene(*built.scene).dump(1);
    const std::string digest = sha256(dump);
    const std::string want = recorded.contains(name) ? recorded.at(name).get<std::string>() : "";
    if (digest != want) {
      if (out.empty()) out = testing_support::uniqueTempDir("scene-dumps");
      std::ofstream(out / (name + ".json")) << dump;
      ADD_FAILURE() << name << " loads to another picture than recorded; its dump is in "
                    << (out / (name + ".json")).string() << "; if the change is meant, record\n  \"" << name << "\": \""
                    << digest << "\"";
    }
  }
  EXPECT_EQ(seen, recorded.size()) << "a recorded scene is no longer in the build";
}

}  // namespace
