/*
 * Reads the house ads' JSON into checked creatives and overlay art, keeping what is usable and
 * logging the rest as warnings. The document must first resolve, exist, parse and be an object;
 * only then are its ads and art slots read, member by member, so one damaged entry costs only
 * itself. Pictures are kept as content paths, after a check that a source exists. Whatever goes
 * wrong on the way, the list handed back holds at least one ad.
 */
#include "engine/adnet/house_ads.h"

#include <nlohmann/json.hpp>

#include "engine/core/asset.h"
#include "engine/gfx/texture.h"
#include "engine/platform/log.h"
#include "engine/serial/json_input.h"

namespace engine::adnet {

namespace {

constexpr const char* kPlainPitch = "More games from our studio!";
// A pitch is one line on a 1920 px strip.
constexpr size_t kMaxPitchBytes = 200;

using Json = nlohmann::json;

// A scene's name: letters, digits and '_', at most 64 (no path, nothing to
// escape).
bool isSceneName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  // Plain ASCII ranges rather than isalnum keep the answer independent of the locale, and a byte
  // of a UTF-8 letter such as "é" is refused.
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

class Reader {
 public:
  void problem(const std::string& member, const std::string& why) {
    logWarning(std::string(kHouseAdsFile) + ": " + member + " " + why + "; the ad draws without it");
  }

  // A content path to a picture that exists, or empty.
  std::string picture(const Json& object, const std::string& key, const std::string& member) {
    // An absent picture is allowed and stays silent; only one that is present but unusable is
    // logged.
    if (!object.contains(key)) return {};
    const Json& v = object[key];
    if (!v.is_string()) {
      problem(member, "is not a path");
      return {};
    }
    const std::string path = v.get<std::string>();
    std::string why;
    if (!contentFile(path, why)) {
      problem(member, why);
      return {};
    }
    if (!Asset<Texture>().sourceExists(path)) {
      problem(member, "names no picture ('" + path + "')");
      return {};
    }
    return path;
  }
};

}  // namespace

namespace {

// The document, or why there is none.
std::optional<Json> readDocument(std::string& error) {
  const auto file = contentFile(kHouseAdsFile, error);
  if (!file) return std::nullopt;
  // With an error code, exists does not throw: a path that cannot be examined gives false and is
  // reported as missing too.
  std::error_code ec;
  if (!std::filesystem::exists(*file, ec)) {
    error = std::string(kHouseAdsFile) + " is missing";
    return std::nullopt;
  }
  std::optional<Json> doc = readJsonFile(*file, error);
  if (doc && !doc->is_object()) {
    error = std::string(kHouseAdsFile) + " is not an object";
    return std::nullopt;
  }
  return doc;
}

// On a const Json, operator[] with a missing key is undefined, so every lookup by key in here
// comes after a contains check.
void readAds(const Json& d, HouseAds& out) {
  Reader r;
  for (const auto& [key, value] : d.items())
    if (key != "ads" && key != "art") r.problem("'" + key + "'", "is not a member it knows");
  if (!d.contains("ads")) r.problem("'ads'", "is missing");
  else if (!d["ads"].is_array()) r.problem("'ads'", "is not a list");
  if (d.contains("ads") && d["ads"].is_array()) {
    const Json& ads = d["ads"];
    for (size_t i = 0; i < ads.size(); ++i) {
      const std::string at = "ads[" + std::to_string(i) + "]";
      if (!ads[i].is_object()) {
        r.problem(at, "is not an object");
        continue;
      }
      HouseAd ad;
      const Json& a = ads[i];
      // The limit counts bytes, not letters: 101 two-byte letters make 202 bytes and are refused.
      // Unlike a picture, a missing pitch is logged as well.
      if (a.contains("pitch") && a["pitch"].is_string() && !a["pitch"].get<std::string>().empty() &&
          a["pitch"].get<std::string>().size() <= kMaxPitchBytes) {
        ad.pitch = a["pitch"].get<std::string>();
      } else {
        r.problem(at + ".pitch", "is not a line of text");
        ad.pitch = kPlainPitch;
      }
      ad.picture = r.picture(a, "picture", at + ".picture");
      ad.backdrop = r.picture(a, "backdrop", at + ".backdrop");
      auto sceneName = [&](const char* key, std::string& into) {
        if (!a.contains(key)) return;
        const Json& v = a[key];
        if (v.is_string() && isSceneName(v.get<std::string>())) into = v.get<std::string>();
        else r.problem(at + "." + key, "is not a scene name");
      };
      sceneName("opens", ad.opens);
      sceneName("scene", ad.scene);
      // An object is kept however many of its members failed, and only a non-object is dropped:
      // [7, {}] gives one ad, with the plain pitch and no pictures.
      out.ads.push_back(std::move(ad));
    }
  }
  if (d.contains("art")) {
    const Json& art = d["art"];
    if (!art.is_object()) {
      r.problem("'art'", "is not an object");
    } else {
      struct Slot { const char* key; std::string* into; };
      const Slot slots[] = {{"banner", &out.art.banner}, {"card", &out.art.card},         {"close", &out.art.close},
                            {"tag", &out.art.tag},       {"barTrack", &out.art.barTrack}, {"barFill", &out.art.barFill},
                            {"cta", &out.art.cta}};
      for (const Slot& s : slots) *s.into = r.picture(art, s.key, std::string("art.") + s.key);
    }
  }
}

}  // namespace

HouseAds loadHouseAds() {
  HouseAds out;
  std::string error;
  if (const std::optional<Json> doc = readDocument(error)) readAds(*doc, out);
  else logWarning("house ads: " + error + "; the ads draw plain");
  // The members not listed stay empty too, so this ad leads to no screen and is tied to no scene.
  if (out.ads.empty()) out.ads.push_back({kPlainPitch, {}, {}});
  return out;
}

}  // namespace engine::adnet
