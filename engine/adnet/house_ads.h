// HouseAds: the creatives the network serves, read once from the content
// file "ads/house_ads.json" (format in ad_network.h). Every member is
// checked: a missing or damaged file, or a member of the wrong type or
// naming no picture, is logged once and left out, and what is left out
// draws plain (a coloured rectangle, a default pitch).
#pragma once

#include <string>
#include <vector>

namespace engine::adnet {

struct HouseAd {
  std::string pitch;
  std::string picture;   // content path, empty: draw plain
  std::string backdrop;  // content path, empty: draw plain
  // Where a press on the banner's button takes the player: a screen of the
  // game by its scene name; empty: the button is not drawn.
  std::string opens;
  std::string scene;     // the scene it invites to, if any: never served on that scene
};

struct AdArt {
  std::string banner, card, close, tag, barTrack, barFill, cta;  // empty: draw plain
};

struct HouseAds {
  std::vector<HouseAd> ads;  // never empty: a plain one when the file has none
  AdArt art;
};

inline constexpr const char* kHouseAdsFile = "ads/house_ads.json";

// Reads the file under the content root now.
HouseAds loadHouseAds();

}  // namespace engine::adnet
