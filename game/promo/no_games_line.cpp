/*
 * Polls the ads on every update; a null ad counts as not shown.
 */
#include "game/promo/no_games_line.h"

#include <algorithm>

void NoGamesLine::update() {
  if (!line) return;
  const bool anyShown =
      std::any_of(iconAds.begin(), iconAds.end(), [](const engine::Ref<IconAd>& ad) { return ad && ad->shown(); });
  line->setActive(!anyShown);
}
