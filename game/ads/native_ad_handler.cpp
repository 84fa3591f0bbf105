/*
 * Hides a native-ad panel when it is enabled or on request, tolerating a scene that assigned no
 * panel.
 */
#include "game/ads/native_ad_handler.h"

void NativeAdHandler::fields(engine::FieldVisitor& v) {
  ENGINE_FIELDS(v, adNativePanel, adIcon, adChoices, adHeadline, adBodyText, adCallToAction, adAdvertiser, adBodyImage,
                headline, cta, advertiser, bodyText, iconTexture, iconAdChoices, bodyImage, onButton);
}

void NativeAdHandler::ops(engine::OpTable<NativeAdHandler>& op) {
  op("ShowNativeAd", &NativeAdHandler::ShowNativeAd);
  op("HideNativeAd", &NativeAdHandler::HideNativeAd);
}

void NativeAdHandler::onEnable() {
  // Without onButton the panel keeps its current active state; with it, every enabling hides the
  // panel again.
  if (onButton && adNativePanel) adNativePanel->setActive(false);
}

void NativeAdHandler::HideNativeAd() {
  if (adNativePanel) adNativePanel->setActive(false);
}
