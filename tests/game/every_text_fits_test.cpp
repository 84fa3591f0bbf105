// Every screen and every panel in every language: each Text of each scene
// (shown or not: closed panels, notices, results) after its screen has
// started and set its own texts, laid out as it would be drawn. A text that
// spills out of its box even at its floor size fails, and so does one that
// a language shows in English (the same text as the English run, with
// letters, and no translation in the catalogue). The failure lists them all.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/adnet/ad_overlay.h"
#include "engine/adnet/house_ads.h"
#include "engine/core/engine.h"
#include "engine/gfx/ui/text.h"
#include "engine/i18n/language_choice.h"
#include "engine/i18n/translate.h"
#include "game/game_types.h"
#include "tests/support/test_host.h"

namespace {

using engine::GameObject;
using engine::Text;

struct Shown {
  std::string id;  // the text as set: a message id, or a sentence code made
  Text::Fit fit;
};

void collect(const GameObject& o, std::map<std::string, Shown>& out) {
  if (Text* t = o.getComponent<Text>()) out[o.path()] = {t->text(), t->fit()};
  for (const auto& child : o.children()) collect(*child, out);
}

bool hasLetter(const std::string& s) {
  for (unsigned char c : s) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80) return true;
  }
  return false;
}

// The scene's texts in `language`, a few frames after it starts.
std::map<std::string, Shown> textsOf(const std::string& scene, const engine::GameLanguage& language) {
  testing_support::TestHost host({}, registerGameTypes);
  engine::switchLanguage(language);
  std::map<std::string, Shown> texts;
  if (!host.load(scene)) {
    ADD_FAILURE() << scene << " does not load";
    return texts;
  }
  host.step(3);
  for (const auto& root : host.engine().activeScene().roots()) collect(*root, texts);
  for (const auto& root : host.engine().persistentScene().roots()) collect(*root, texts);
  return texts;
}

std::vector<std::string> gameScenes() {
  std::vector<std::string> names;
  const std::filesystem::path folder = std::filesystem::path(SALON_SOURCE_DIR) / "content/scenes";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && stem != "build") names.push_back(stem);
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct BackToEnglish {
  ~BackToEnglish() { engine::switchLanguage(engine::gameLanguages().front()); }
};

class EveryTextFits : public testing::TestWithParam<std::string> {};

TEST_P(EveryTextFits, InEveryLanguage) {
  BackToEnglish restore;
  const std::string scene = GetParam();
  const std::map<std::string, Shown> english = textsOf(scene, engine::gameLanguages().front());
  ASSERT_FALSE(english.empty()) << scene << " shows no text";
  std::ostringstream problems;
  for (const engine::GameLanguage& language : engine::gameLanguages()) {
    const bool isEnglish = std::string_view(language.code) == "en";
    const std::map<std::string, Shown> texts = isEnglish ? english : textsOf(scene, language);
    for (const auto& [path, shown] : texts) {
      if (!shown.fit.fits) {
        problems << language.code << " " << path << ": \"" << shown.fit.shown << "\" needs " << shown.fit.block.x
                 << " x " << shown.fit.block.y << " at " << shown.fit.fontSize << " px in " << shown.fit.box.x
                 << " x " << shown.fit.box.y << "\n";
      }
      if (isEnglish || !hasLetter(shown.id)) continue;
      const auto same = english.find(path);
      if (same != english.end() && same->second.id == shown.id && !engine::hasTranslation(shown.id)) {
        // switchLanguage left the catalogue of `language` in use: the last textsOf.
        problems << language.code << " " << path << ": \"" << shown.id << "\" has no translation\n";
      }
    }
  }
  EXPECT_EQ(problems.str(), "") << "in " << scene;
}

// The ads are drawn by the engine, not a scene: every house ad's banner and
// full-screen cards, with the countdown's longest sentences.
TEST(EveryTextFits, TheAdsInEveryLanguage) {
  BackToEnglish restore;
  using namespace engine::adnet;
  std::ostringstream problems;
  std::map<std::string, Shown> english;
  for (const engine::GameLanguage& language : engine::gameLanguages()) {  // English first
    testing_support::TestHost host({}, registerGameTypes);
    engine::switchLanguage(language);
    const HouseAds ads = loadHouseAds();
    const OverlayLayers layers = ensureOverlay(host.engine());
    for (const HouseAd& ad : ads.ads) {
      const Creative creative{&ad, &ads.art, true};
      buildBanner(*layers.banners, creative, AdSize::currentOrientationAnchoredAdaptive(AdSize::kFullWidth),
                  AdPosition::Bottom, [] {});
      for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        const FullScreenParts parts = buildFullScreen(*layers.fullScreen, format, creative, [] {});
        for (const std::string& line : {engine::fillIn(engine::tr("Reward in %d"), {"30"}),
                                        engine::tr("Reward earned!"), engine::fillIn(engine::tr("Close in %d"), {"5"})}) {
          parts.countdown->setText(line);
          const Text::Fit fit = parts.countdown->fit();
          if (!fit.fits) problems << language.code << " countdown: \"" << fit.shown << "\" spills\n";
        }
      }
    }
    std::map<std::string, Shown> texts;
    collect(*layers.banners->parent(), texts);
    ASSERT_FALSE(texts.empty());
    if (english.empty()) english = texts;
    for (const auto& [path, shown] : texts) {
      if (!shown.fit.fits) problems << language.code << " " << path << ": \"" << shown.fit.shown << "\" spills\n";
      const auto same = english.find(path);
      if (std::string_view(language.code) != "en" && hasLetter(shown.id) && same != english.end() &&
          same->second.id == shown.id && !engine::hasTranslation(shown.id))
        problems << language.code << " " << path << ": \"" << shown.id << "\" has no translation\n";
    }
  }
  EXPECT_EQ(problems.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryTextFits, testing::ValuesIn(gameScenes()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
