#include "game/promo/icon_ad.h"

#include "engine/platform/log.h"
#include "engine/platform/os_services.h"
#include "game/promo/games_info.h"
#include "game/promo/promo_urls.h"

using namespace engine;

void IconAd::fields(FieldVisitor& v) { ENGINE_FIELDS(v, adIcon, iconImage, iconBtn, iconIndex, appLink); }

void IconAd::ops(OpTable<IconAd>& op) { op("OpenLink", &IconAd::OpenLink); }

const GamesData* IconAd::showable(std::string* why) const {
  const std::vector<GamesData>& games = GamesInfo::Instance().gamesData;
  const bool inList = iconIndex >= 0 && static_cast<size_t>(iconIndex) < games.size();
  const GamesData* game = inList ? &games[static_cast<size_t>(iconIndex)] : nullptr;
  if (!game) return nullptr;
  if (std::string refused = refuseAppLink(game->appLink); !refused.empty()) {
    if (why) *why = std::move(refused);
    return nullptr;
  }
  return game->appIcon ? game : nullptr;  // no icon: not come yet, or failed (the manager said why)
}

void IconAd::update() {
  if (shown_) return;
  if (const GamesData* game = showable(nullptr)) {
    appLink = game->appLink;
    if (iconImage) iconImage->setSprite(game->appIcon);
    setShown(true);
  }
}

void IconAd::onEnable() {
  appLink.clear();
  std::string why;
  const GamesData* game = showable(&why);
  if (!why.empty())
    logWarning("icon ad " + gameObject().path() + ": game " + std::to_string(iconIndex) + " is not shown: " + why);
  // One change of state, not a hide and then a show: adIcon may hold this
  // component, and switching it off and on would call this again.
  if (game) {
    appLink = game->appLink;
    if (iconImage) iconImage->setSprite(game->appIcon);
  }
  setShown(game != nullptr);
}

void IconAd::setShown(bool on) {
  shown_ = on;
  if (iconBtn) iconBtn->setInteractable(on);
  if (iconImage) iconImage->setEnabled(on);
  if (adIcon) adIcon->setActive(on);
}

void IconAd::OpenLink() {
  if (!shown_ || appLink.empty()) return;
  os().openUrl(appLink);
}
