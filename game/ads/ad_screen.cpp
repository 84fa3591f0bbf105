#include "game/ads/ad_screen.h"

#include "game/ads/my_ads_manager.h"

void adsForScreen(AdScreen screen) {
  MyAdsManager* ads = MyAdsManager::Instance();
  if (!ads) return;  // a game without ads: nothing to show or hide
  ads->setScreen(screen);
  if (screen == AdScreen::Menu) ads->ShowBanner();
  else ads->HideBanner();
}
