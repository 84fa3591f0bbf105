// The shared framework's ad hook. Its calls do nothing: real ads go through
// MyAdsManager.
#pragma once

#include <cstdint>
#include <string>

struct ZEM_AdsManager {
  static void ShowInterstitial(int32_t sequenceID, const std::string& SceneName) {}
  static void ShowRewardedVideo(int32_t sequenceID, const std::string& SceneName) {}
  static void ShowBanner(int32_t sequenceID, const std::string& SceneName) {}
  static void HideBanner() {}
};
