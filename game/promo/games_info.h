// The cross-promotion record: the studio's other games, fetched from the
// feed, with the icon downloaded for each, and the ad settings the feed also
// carries (kept for the feed's sake: the game reads none of them).
//
// The process's single record is GamesInfo::Instance(), held in the process
// context like SaveData, so a fresh context (each test) starts empty. It is
// not stored in a static pointer: that would dangle once the context is
// replaced.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/field_visitor.h"
#include "engine/gfx/texture.h"

struct GamesData {
  std::string appVersion;
  std::string appName;
  std::string appLink;
  std::shared_ptr<engine::Texture> appIcon;  // downloaded; never read from the feed

  // The feed's members only: the icon is no field.
  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, appVersion, appName, appLink); }
};

struct AdsData {
  bool showBanner = false;
  std::string bannerAdSequence = "Admob";
  std::string interstitialAdSequence = "Admob";
  std::string rewardedAdSequence = "Admob";

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, showBanner, bannerAdSequence, interstitialAdSequence, rewardedAdSequence);
  }
};

struct GamesInfo {
  std::vector<GamesData> gamesData;
  AdsData adsData;

  GamesInfo() = default;
  GamesInfo(std::vector<GamesData> gamesData, AdsData adsData);

  // The process's record, made empty on first use.
  static GamesInfo& Instance();

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, gamesData, adsData); }
};
