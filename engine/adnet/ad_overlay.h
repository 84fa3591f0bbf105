// The ad overlay: what a shown ad looks like, built from the engine's canvas
// components in the persistent scene so it stays over scene loads. One root
// holds two layers, banners first, so a full-screen ad always draws over a
// banner (the canvas draws in hierarchy order, the hit test takes the top):
//
//   AdOverlay / AdBannerLayer     / AdBanner ...
//             / AdFullScreenLayer / AdFullScreen (dim backdrop, takes every press)
//
// Names scripts select by: AdBanner, AdClose, AdCountdown, AdProgress,
// AdPitch, AdTag.
#pragma once

#include <functional>

#include "engine/adnet/house_ads.h"
#include "engine/adnet/mobile_ads.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"

namespace engine::adnet {

// The overlay's root and layers, made in the persistent scene when missing.
struct OverlayLayers {
  GameObject* banners = nullptr;
  GameObject* fullScreen = nullptr;
};
OverlayLayers ensureOverlay(Engine& engine);
// Moves the overlay back over survivors made after it (a notice, say).
void keepOverlayOnTop(Engine& engine);

// Where a banner strip of `size` goes on the 1920 x 1080 canvas (its centre).
Vec2 bannerCentre(AdSize size, AdPosition position);

struct Creative {
  const HouseAd* ad = nullptr;
  const AdArt* art = nullptr;
  bool testMode = false;
};

// A banner strip; a press on it runs `onClick`.
GameObject& buildBanner(GameObject& layer, const Creative& creative, AdSize size, AdPosition position,
                        std::function<void()> onClick);

// The parts of a full-screen ad its playing moves.
struct FullScreenParts {
  Ref<GameObject> root;
  Ref<Button> close;
  Ref<Text> countdown;
  Ref<Image> progress;     // rewarded only
  Ref<GameObject> picture; // the "video" picture (rewarded) that zooms and pans
  Ref<GameObject> backdrop;
};
FullScreenParts buildFullScreen(GameObject& layer, AdFormat format, const Creative& creative,
                                std::function<void()> onClose);

// Whole seconds left, as the countdown shows them: 4.2 s is "5".
int secondsLeft(double remaining);

}  // namespace engine::adnet
