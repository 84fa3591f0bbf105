// The small value types of the SDK: format names, id forms, requests, sizes.
#include <cctype>

#include "engine/adnet/mobile_ads.h"
#include "engine/core/screen_space.h"

namespace engine::adnet {

namespace {

constexpr std::string_view kPublisherPrefix = "pub-";
constexpr size_t kPublisherDigits = 16;
constexpr size_t kNumberDigits = 10;

// Empty text passes, so hasIdForm depends on its length check to guarantee that there are digits
// at all.
bool allDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// "pub-" + 16 digits + separator + 10 digits.
bool hasIdForm(std::string_view id, char separator) {
  // The exact length, 4 + 16 + 1 + 10 = 31, is checked first, so the substr calls and id[at] below
  // stay in range. The separator then sits at index 20.
  if (id.size() != kPublisherPrefix.size() + kPublisherDigits + 1 + kNumberDigits) return false;
  if (id.substr(0, kPublisherPrefix.size()) != kPublisherPrefix) return false;
  const std::string_view publisher = id.substr(kPublisherPrefix.size(), kPublisherDigits);
  const size_t at = kPublisherPrefix.size() + kPublisherDigits;
  return allDigits(publisher) && id[at] == separator && allDigits(id.substr(at + 1));
}

}  // namespace

const char* formatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app_open";
  }
  // Reached just for a value outside the enumerators. With no default case, a compiler can warn
  // when a new format is left out above.
  return "unknown";
}

bool isAppId(std::string_view id) { return hasIdForm(id, '~'); }
bool isAdUnitId(std::string_view id) { return hasIdForm(id, '/'); }

AdRequest::Builder& AdRequest::Builder::addKeyword(std::string keyword) {
  keywords_.push_back(std::move(keyword));
  return *this;
}

// The keywords are copied, so the builder can go on adding and build again without changing a
// request already built.
AdRequest AdRequest::Builder::build() const {
  AdRequest request;
  request.keywords_ = keywords_;
  return request;
}

AdSize AdSize::currentOrientationAnchoredAdaptive(int width) {
  // The reference screen is landscape; an anchored strip is 90 px high there.
  constexpr int kAnchoredHeight = 90;
  const int screenWidth = static_cast<int>(kReferenceWidth);
  int w = width == kFullWidth ? screenWidth : width;
  // A width of zero or less, or wider than the screen, becomes the full screen width too.
  if (w <= 0 || w > screenWidth) w = screenWidth;
  return {w, kAnchoredHeight};
}

}  // namespace engine::adnet
