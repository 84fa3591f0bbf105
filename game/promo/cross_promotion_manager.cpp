/*
 * Runs a chain of requests whose results end up in GamesInfo. start() settles the feed base and
 * starts GetText, which fetches and applies the feed, then starts one GetTexture per wanted icon;
 * storeIcon puts each picture into its game's entry. The requests pass their inputs through the
 * members base_, iconName and serverPath, so these must be set before the routine that reads them
 * starts. A failure at any step is logged and leaves the games already held in place.
 */
#include "game/promo/cross_promotion_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/process_context.h"
#include "engine/net/http_client.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/log.h"
#include "engine/runner/run_options.h"
#include "game/promo/game_version.h"
#include "game/promo/games_info.h"
#include "game/promo/promo_feed_reader.h"
#include "game/promo/promo_urls.h"

using namespace engine;
using engine::net::HttpClient;
using engine::net::HttpLimits;
using engine::net::HttpResult;
using engine::net::RequestId;

namespace {

// Said once a run: every visit to the menu would say it again.
struct FeedOffNoted {
  // Kept in the process context rather than in the component, which is made anew with its screen
  // and would forget it.
  bool noted = false;
};

// A name from the feed as the log shows it: encoded (no line breaks or
// control characters from a server reach the log) and cut short.
std::string shownName(const std::string& appName) {
  // The limit applies to the encoded text: 100 characters become 77 plus "...", 80 in all, while
  // exactly 80 stay whole.
  std::string shown = percentEncodeSegment(appName);
  return shown.size() > 80 ? shown.substr(0, 77) + "..." : shown;
}

}  // namespace

void CrossPromotionManager::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, maxLoads, iconName, serverPath, feedBase, gameFolder);
}

void CrossPromotionManager::start() {
  // Called only for its effect: the record exists from here on, even when no feed is fetched.
  GamesInfo::Instance();
  const FeedOptions& options = ProcessContext::current().single<FeedOptions>();
  std::string why;
  // Two kinds of "no feed" come back: no value means the base was refused, with the reason in
  // `why`, and an empty string means none was configured, which is not a problem.
  const std::optional<std::string> base =
      resolveFeedBase(feedBase, options.base, processEnvironment("SNIP_FEED_BASE"), why);
  if (!base) {
    logWarning("cross promotion: " + why + "; no feed is fetched");
    return;
  }
  if (base->empty()) {
    if (FeedOffNoted& off = ProcessContext::current().single<FeedOffNoted>(); !off.noted) {
      off.noted = true;
      logInfo("cross promotion: no feed configured");
    }
    return;
  }
  base_ = *base;
  auto& http = Engine::current().service<HttpClient>();
  // The agent and the CA file are set before GetText starts, because it sends its request straight
  // away.
  http.setUserAgent(std::string("SnipAndStyle/") + kGameVersion);
  if (!options.caFile.empty()) http.setTrustedCaFile(options.caFile);
  startRoutine(GetText());
}

Routine CrossPromotionManager::GetText() {
  auto& http = Engine::current().service<HttpClient>();
  const std::string url = base_ + gameFolder + "/Links/LinksForCustomAdSequence.json";
  const RequestId id = http.getText(*this, url, HttpLimits{kMaxFeedBytes}, [this](const HttpResult& r) { feed_ = r; });
  co_await http.waitFor(id);
  if (!feed_.ok) {
    logWarning("cross promotion: the feed " + url + " did not come: " + feed_.error);
    co_return;
  }
  const FeedRead read = applyFeedText(feed_.body, GamesInfo::Instance());
  feed_.body.clear();
  if (read.refused) {
    logWarning("cross promotion: " + read.refusal + "; the games held before are kept, no icon is fetched");
    co_return;
  }
  const size_t games = GamesInfo::Instance().gamesData.size();
  logInfo("cross promotion: the feed lists " + std::to_string(games) + " games");
  // A negative maxLoads is raised to 0 before the cast, since -1 as size_t would be huge and every
  // icon would be loaded. With 5 games and maxLoads 2, games 0 and 1 are fetched.
  const size_t loads = std::min(games, static_cast<size_t>(std::max(maxLoads, 0)));
  for (size_t i = 0; i < loads; ++i) {
    iconName = GamesInfo::Instance().gamesData[i].appName;
    serverPath = iconUrl(base_, iconName);
    // The next turn of the loop overwrites iconName and serverPath, so GetTexture has to use both
    // before its first co_await. Reading them after the wait would give every download the last
    // game's values.
    startRoutine(GetTexture(static_cast<int32_t>(i)));
  }
}

Routine CrossPromotionManager::GetTexture(int32_t index) {
  auto& http = Engine::current().service<HttpClient>();
  const RequestId id = http.getImage(*this, serverPath, HttpLimits{kMaxIconBytes, kMaxIconSide, kMaxIconSide},
                                     [index, name = iconName](const HttpResult& r, std::shared_ptr<Texture> icon) {
                                       storeIcon(index, name, r, std::move(icon));
                                     });
  co_await http.waitFor(id);
}

void CrossPromotionManager::storeIcon(int32_t index, const std::string& appName, const HttpResult& result,
                                      std::shared_ptr<Texture> icon) {
  const std::string which = "the icon of '" + shownName(appName) + "' (game " + std::to_string(index) + ")";
  if (!result.ok || !icon) {
    logWarning("cross promotion: " + which + " did not come: " + result.error);
    return;
  }
  // Another feed may have replaced the list while the icon came.
  std::vector<GamesData>& games = GamesInfo::Instance().gamesData;
  // The range is tested before the entry is read, as the new list may be shorter. The name is
  // compared too: if entry 1 was "A" at the request and is "B" now, A's icon must not appear on B.
  if (index < 0 || static_cast<size_t>(index) >= games.size() || games[static_cast<size_t>(index)].appName != appName) {
    logWarning("cross promotion: " + which + " came after its game left the list; dropped");
    return;
  }
  // IconAd looks for the icon only in onEnable, so an ad enabled before this point shows it the
  // next time it is enabled.
  games[static_cast<size_t>(index)].appIcon = std::move(icon);
}
