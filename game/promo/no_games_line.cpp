/*
 * Each frame the line is switched on or off against the state of the icon ads, and its wording
 * follows the shared PromoRunState.
 */
#include "game/promo/no_games_line.h"

#include <algorithm>

#include "engine/core/process_context.h"
#include "engine/gfx/ui/text.h"
#include "game/promo/promo_run_state.h"

void NoGamesLine::update() {
  if (!line) return;
  const bool anyShown =
      std::any_of(iconAds.begin(), iconAds.end(), [](const engine::Ref<IconAd>& ad) { return ad && ad->shown(); });
  line->setActive(!anyShown);
  if (anyShown) return;
  auto* text = line->getComponent<engine::Text>();
  if (!text) return;
  // Saved before the first setText here, so loadingText is not mistaken for the scene's own.
  if (!ownText_) ownText_ = text->text();
  const bool loading = engine::ProcessContext::current().single<PromoRunState>().isLoading();
  const std::string& wanted = loading ? loadingText : *ownText_;
  if (text->text() != wanted) text->setText(wanted);
}
