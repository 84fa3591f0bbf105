/*
 * Builds the game objects that ads are drawn with and keeps them in front of the game. One root in
 * the persistent scene holds a banner layer and a full-screen layer; ensureOverlay finds or makes
 * them by name, so no pointer is kept here between calls. The caller passes a layer to buildBanner
 * or buildFullScreen, and later animates, hides and destroys what comes back. Positions are
 * centres measured from the parent's centre, with y going up, in reference-screen units.
 */
#include "engine/adnet/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/screen_space.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/ui/ui_rect.h"
#include "engine/i18n/translate.h"

namespace engine::adnet {

namespace {

// These names are also the lookup keys for finding the overlay again, so other persistent roots
// must not share the root's name.
constexpr const char* kRootName = "AdOverlay";
constexpr const char* kBannerLayerName = "AdBannerLayer";
constexpr const char* kFullScreenLayerName = "AdFullScreenLayer";

// The palette of the plain look (no art): plum on cream, a pink call to action.
constexpr Color kPlum{0x4A / 255.0f, 0x20 / 255.0f, 0x40 / 255.0f, 1};
constexpr Color kCream{1, 0.97f, 0.92f, 1};
constexpr Color kPink{1, 0x5C / 255.0f, 0x8A / 255.0f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kDim{0, 0, 0, 0.8f};
constexpr Color kPictureWell{0.85f, 0.8f, 0.9f, 1};
constexpr Color kTagGold{1, 0.8f, 0.25f, 1};
constexpr Color kBand{0x4A / 255.0f, 0x20 / 255.0f, 0x40 / 255.0f, 0.7f};

GameObject& element(GameObject& parent, const char* name, Vec2 at, Vec2 size) {
  GameObject& o = parent.createChild(name);
  o.setLocalPosition({at.x, at.y, 0});
  o.addComponent<UiRect>().size = size;
  return o;
}

// A picture when the art has one, else the plain colour. Decorations never
// take the pointer themselves.
Image& picture(GameObject& o, const std::string& art, Color plain, bool raycast = false) {
  auto& image = o.addComponent<Image>();
  if (!art.empty()) image.setSprite(Asset<Texture>(art));
  else image.setColor(plain);
  image.setRaycastTarget(raycast);
  return image;
}

Text& label(GameObject& o, const std::string& text, int size, Color colour,
            TextAlignment alignment = TextAlignment::MiddleCenter, bool bold = false) {
  auto& t = o.addComponent<Text>();
  t.setText(text);
  t.setFontSize(size);
  t.setColor(colour);
  t.setAlignment(alignment);
  t.setBold(bold);
  return t;
}

void tag(GameObject& parent, Vec2 at, const Creative& c) {
  GameObject& o = element(parent, "AdTag", at, {110, 48});
  picture(o, c.art->tag, kTagGold);
  // The longer wording takes the smaller type, as both share the same 110-wide tag.
  label(o, c.testMode ? N_("Test ad") : N_("Ad"), c.testMode ? 22 : 28, kPlum, TextAlignment::MiddleCenter, true);
}

Button& closeButton(GameObject& parent, Vec2 at, const Creative& c, std::function<void()> onClose) {
  GameObject& o = element(parent, "AdClose", at, {96, 96});
  // Unlike the decorations, this picture takes the pointer, because the button needs the press.
  picture(o, c.art->close, kWhite, true);
  // The close art has its cross drawn in; the plain button gets a letter.
  if (c.art->close.empty()) label(o.createChild("Cross"), "X", 48, kPlum, TextAlignment::MiddleCenter, true);
  auto& button = o.addComponent<Button>();
  button.addListener(std::move(onClose));
  return button;
}

// A strip of a size the screen can hold: no size is the anchored one, none
// is wider or taller than the screen.
AdSize drawnSize(AdSize size) {
  // Width and height are corrected separately: a strip of width 320 and height 0 keeps its 320 and
  // gets the anchored height. A height beyond the screen also falls back to the anchored height,
  // not to the screen's.
  const AdSize anchored = AdSize::currentOrientationAnchoredAdaptive(AdSize::kFullWidth);
  if (size.width <= 0 || size.width > anchored.width) size.width = anchored.width;
  if (size.height <= 0 || size.height > static_cast<int>(kReferenceHeight)) size.height = anchored.height;
  return size;
}

}  // namespace

OverlayLayers ensureOverlay(Engine& engine) {
  GameObject* root = nullptr;
  // A root already marked for destruction stays listed until it is freed; ads hung under it would
  // go with it, so it is passed over and a new one is made.
  for (const auto& r : engine.persistentScene().roots())
    if (r->name() == kRootName && !r->destroyPending()) root = r.get();
  if (!root) {
    root = &engine.createObject(kRootName);
    // Being in the persistent scene is also what lets the next call find this root.
    engine.dontDestroyOnLoad(*root);
  }
  GameObject* banners = root->find(kBannerLayerName);
  GameObject* full = root->find(kFullScreenLayerName);
  // Each layer is restored on its own, so losing one leaves the other and its ads in place.
  if (!banners) banners = &root->createChild(kBannerLayerName);
  if (!full) full = &root->createChild(kFullScreenLayerName);
  // Later siblings draw over earlier ones, so a full-screen ad covers the banners.
  banners->setSiblingIndex(0);
  full->setAsLastSibling();
  // Over whatever else survives scene loads (notices and the like).
  root->setAsLastSibling();
  return {banners, full};
}

void keepOverlayOnTop(Engine& engine) {
  const auto& roots = engine.persistentScene().roots();
  // The pump calls this each frame while an ad is up, so the usual case, overlay already last,
  // ends here.
  if (roots.empty() || roots.back()->name() == kRootName) return;
  for (const auto& r : roots)
    if (r->name() == kRootName && !r->destroyPending()) {
      // Moving the root reorders the list being walked, so the loop must end right after it.
      r->setAsLastSibling();
      return;
    }
}

Vec2 bannerCentre(AdSize size, AdPosition position) {
  size = drawnSize(size);
  const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  // Half the strip's size is taken off so its edge, not its centre, meets the screen's edge: on a
  // 1920-wide screen a 320-wide strip at the left is centred at -960 + 160 = -800.
  const float left = -kReferenceWidth / 2 + w / 2, right = kReferenceWidth / 2 - w / 2;
  const float top = kReferenceHeight / 2 - h / 2, bottom = -kReferenceHeight / 2 + h / 2;
  switch (position) {
    case AdPosition::Top: return {0, top};
    case AdPosition::Bottom: return {0, bottom};
    case AdPosition::TopLeft: return {left, top};
    case AdPosition::TopRight: return {right, top};
    case AdPosition::BottomLeft: return {left, bottom};
    case AdPosition::BottomRight: return {right, bottom};
    case AdPosition::Center: return {0, 0};
  }
  // Reached only by a value outside the enumerators, which is placed like Bottom.
  return {0, bottom};
}

GameObject& buildBanner(GameObject& layer, const Creative& c, AdSize size, AdPosition position,
                        std::function<void()> onClick) {
  // Corrected before anything is measured, so the offsets below fit the strip as drawn.
  size = drawnSize(size);
  const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  GameObject& strip = element(layer, "AdBanner", bannerCentre(size, position), {w, h});
  // The whole strip is the button; the pictures on it are built not to take the pointer, so they
  // don't block its presses.
  picture(strip, c.art->banner, kCream, true);
  auto& button = strip.addComponent<Button>();
  button.addListener(std::move(onClick));

  // The square picture leaves 8 above and below it, but is at least 8: a height of 100 gives 84, a
  // height of 20 gives 8.
  const float x0 = -w / 2, x1 = w / 2, side = std::max(8.0f, h - 16);
  GameObject& pic = element(strip, "AdPicture", {x0 + 12 + side / 2, 0}, {side, side});
  picture(pic, c.ad->picture, kPictureWell).setPreserveAspect(true);
  GameObject& adTagAt = strip;
  // The tag's right edge is 12 inside the strip and its top edge 4 below the strip's top.
  tag(adTagAt, {x1 - 12 - 55, h / 2 - 8 - 24 + 4}, c);
  // "Play" only where the ad leads somewhere a press can open.
  if (!c.ad->opens.empty()) {
    // Spans x1 - 380 to x1 - 140, leaving 18 before the tag, which starts at x1 - 122.
    GameObject& cta = element(strip, "AdCta", {x1 - 140 - 120, 0}, {240, 72});
    picture(cta, c.art->cta, kPink);
    label(cta.createChild("Label"), N_("Play"), 34, kWhite, TextAlignment::MiddleCenter, true);
  }
  // The pitch fills what is left between the picture and the call to action.
  const float pitchLeft = x0 + 24 + side, pitchRight = x1 - 140 - 240 - 24;
  // Room for the call to action is kept even when none is drawn. A 1000 by 100 strip gives -392 to
  // 96, so a pitch 488 wide centred at -148; on a narrow strip the right end can fall left of the
  // left one, and the width then stays at 10.
  GameObject& pitch = element(strip, "AdPitch", {(pitchLeft + pitchRight) / 2, 0},
                              {std::max(10.0f, pitchRight - pitchLeft), h});
  label(pitch, c.ad->pitch, 36, kPlum, TextAlignment::MiddleLeft, true);
  return strip;
}

FullScreenParts buildFullScreen(GameObject& layer, AdFormat format, const Creative& c,
                                std::function<void()> onClose) {
  // Parts a format lacks stay unset: only a rewarded ad has a progress bar, and an app-open ad has
  // no countdown. The frame's tick tests them before use.
  FullScreenParts parts;
  // The dim backdrop over the whole screen takes every press meant for the game.
  GameObject& root = element(layer, "AdFullScreen", {0, 0}, {kReferenceWidth, kReferenceHeight});
  picture(root, {}, kDim, true);
  parts.root = root;

  if (format == AdFormat::Rewarded) {
    // The "video": the house ad's backdrop and picture, moving while it plays.
    GameObject& video = element(root, "AdVideo", {0, 0}, {kReferenceWidth, kReferenceHeight});
    picture(video, c.ad->backdrop, kPlum);
    parts.backdrop = video;
    // The tick sets this picture's position each frame with y fixed at 60, so a different height
    // here would last only until the first tick.
    GameObject& pic = element(root, "AdPicture", {0, 60}, {640, 640});
    picture(pic, c.ad->picture, kPictureWell).setPreserveAspect(true);
    parts.picture = pic;
    // Bands under the words, so they read over any backdrop.
    picture(element(root, "AdTopBand", {0, 540 - 60}, {kReferenceWidth, 120}), {}, kBand);
    // Covers y from -540 to -280, behind both the pitch at -330 and the bar at -420.
    picture(element(root, "AdBottomBand", {0, -540 + 130}, {kReferenceWidth, 260}), {}, kBand);
    GameObject& pitch = element(root, "AdPitch", {0, -330}, {1600, 70});
    label(pitch, c.ad->pitch, 48, kWhite, TextAlignment::MiddleCenter, true);
    GameObject& track = element(root, "AdProgressTrack", {0, -420}, {1200, 28});
    picture(track, c.art->barTrack, {1, 1, 1, 0.35f});
    GameObject& fill = element(track, "AdProgress", {0, 0}, {1200, 28});
    auto& bar = picture(fill, c.art->barFill, kPink);
    bar.setFillMethod(ImageFillMethod::Horizontal);
    bar.setFillOrigin(0);
    // Starts empty; the tick sets the share played, such as 0.4 after 2 of 5 seconds.
    bar.setFillAmount(0);
    parts.progress = bar;
    tag(root, {-960 + 40 + 55, 540 - 40 - 24}, c);
    // The left edge comes to -786, 24 to the right of the tag's end at -810.
    GameObject& countdown = element(root, "AdCountdown", {-960 + 40 + 110 + 24 + 200, 540 - 40 - 24}, {400, 60});
    parts.countdown = label(countdown, "", 40, kWhite, TextAlignment::MiddleLeft, true);
    // The tick doesn't hold this button back while the video plays; closing early is reported with
    // "earned" false.
    parts.close = closeButton(root, {960 - 40 - 48, 540 - 40 - 48}, c, std::move(onClose));
    return parts;
  }

  // Interstitial and app-open: a card with the house ad on it.
  GameObject& card = element(root, "AdCard", {0, 0}, {1400, 820});
  // The 700 and 410 in the offsets below are half this card's size, so they must change with it.
  picture(card, c.art->card, kCream);
  const bool welcome = format == AdFormat::AppOpen;
  if (welcome) {
    GameObject& title = element(card, "AdWelcome", {0, 340}, {1000, 80});
    label(title, "Welcome back!", 56, kPlum, TextAlignment::MiddleCenter, true);
  }
  // Both layouts put the shelf's lower edge at -220, above the pitch; the app-open shelf ends at
  // 260 rather than 340 to leave room for the title.
  const float shelfY = welcome ? 20 : 60;
  GameObject& backdrop = element(card, "AdBackdrop", {0, shelfY}, {1300, welcome ? 480.0f : 560.0f});
  picture(backdrop, c.ad->backdrop, kPlum);
  parts.backdrop = backdrop;
  GameObject& pic = element(card, "AdPicture", {0, shelfY}, {440, 440});
  picture(pic, c.ad->picture, kPictureWell).setPreserveAspect(true);
  parts.picture = pic;
  GameObject& pitch = element(card, "AdPitch", {0, -300}, {1300, 80});
  label(pitch, c.ad->pitch, 48, kPlum, TextAlignment::MiddleCenter, true);
  tag(card, {-700 + 30 + 55, 410 - 30 - 24}, c);
  if (!welcome) {
    // Ends at 554, 20 short of the close button, with the text aligned towards it.
    GameObject& countdown = element(card, "AdCountdown", {700 - 30 - 96 - 20 - 150, 410 - 30 - 48}, {300, 60});
    parts.countdown = label(countdown, "", 36, kPlum, TextAlignment::MiddleRight, true);
  }
  // For an interstitial, show() ticks straight after building, which disables this button until
  // the configured seconds have passed.
  parts.close = closeButton(card, {700 - 30 - 48, 410 - 30 - 48}, c, std::move(onClose));
  return parts;
}

int secondsLeft(double remaining) {
  // Written as a negation so that NaN also gives 0 and never reaches the integer cast.
  if (!(remaining > 0)) return 0;
  // Rounds up, so 2.1 shows 3 and 0.4 still shows 1. The small allowance keeps clock rounding from
  // adding a second: a hair over 2 shows 2, not 3.
  return static_cast<int>(std::ceil(remaining - 1e-9));
}

}  // namespace engine::adnet
