/*
 * Brings the list of promoted games and their icons into GamesInfo, from disk first and from the
 * network when the disk copy is missing or old. start settles the feed base, reads the kept copy,
 * then either fetches missing icons or runs GetText, which fetches them itself once a feed is
 * accepted. Icon answers pass through storeIcon before they reach the record or the disk.
 * PromoRunState outlives each manager and carries the freshness, the stale icon names and the
 * count of requests under way from one visit to the next.
 */
#include "game/promo/cross_promotion_manager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/process_context.h"
#include "engine/net/http_client.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/log.h"
#include "engine/runner/run_options.h"
#include "game/promo/game_version.h"
#include "game/promo/games_info.h"
#include "game/promo/promo_disk_copy.h"
#include "game/promo/promo_feed_reader.h"
#include "game/promo/promo_run_state.h"
#include "game/promo/promo_urls.h"

using namespace engine;
using engine::net::HttpClient;
using engine::net::HttpLimits;
using engine::net::HttpResult;
using engine::net::RequestId;

namespace {

// Said once a run: every visit to the menu would say it again.
struct FeedOffNoted {
  bool noted = false;
};

// A name from the feed as the log shows it: encoded (no line breaks or
// control characters from a server reach the log) and cut short.
std::string shownName(const std::string& appName) {
  // Encoding comes first, so the limit counts what is printed: 100 encoded characters become 77
  // plus three dots, 80 in all. The cut may split a %XX group, which is fine for a log line.
  std::string shown = percentEncodeSegment(appName);
  return shown.size() > 80 ? shown.substr(0, 77) + "..." : shown;
}

PromoRunState& runState() { return ProcessContext::current().single<PromoRunState>(); }

// Empty when there is no data folder; the disk functions then read and write nothing.
std::filesystem::path keptCopyFolder() { return promoCopyFolder(ProcessContext::current().dataFolder()); }

// Applies a feed onto the record; the games that stay keep their icons.
FeedRead applyKeepingIcons(const std::string& text) {
  // Icons are set aside by game name, not by position, because a new feed may reorder the list.
  // Entries that share a name end up with the same icon, the last one found.
  GamesInfo& record = GamesInfo::Instance();
  std::map<std::string, std::shared_ptr<Texture>> icons;
  for (const GamesData& game : record.gamesData)
    if (game.appIcon) icons[game.appName] = game.appIcon;
  const FeedRead read = applyFeedText(text, record);
  for (GamesData& game : record.gamesData)
    if (auto it = icons.find(game.appName); it != icons.end()) game.appIcon = it->second;
  return read;
}

// Whole minutes, rounded down: 150 seconds gives 2. A file dated in the future has a negative age
// and counts as 0.
std::string minutesAgo(double seconds) {
  return std::to_string(static_cast<long long>(std::max(seconds, 0.0) / 60)) + " minutes ago";
}

}  // namespace

void CrossPromotionManager::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, maxLoads, iconName, serverPath, feedBase, gameFolder);
}

void CrossPromotionManager::start() {
  GamesInfo::Instance();
  // Stays false on both early returns below, and turns true only when a base is in use.
  runState().configured = false;
  const FeedOptions& options = ProcessContext::current().single<FeedOptions>();
  std::string why;
  const std::optional<std::string> base =
      resolveFeedBase(feedBase, options.base, processEnvironment("SNIP_FEED_BASE"), why);
  // No value means the setting was refused, with the reason in why; an empty value means the
  // feature is simply off.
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
  runState().configured = true;
  auto& http = Engine::current().service<HttpClient>();
  http.setUserAgent(std::string("SnipAndStyle/") + kGameVersion);
  if (!options.caFile.empty()) http.setTrustedCaFile(options.caFile);
  // Must come before the test below, since it is what sets feedFresh from the age of the kept
  // copy.
  readKeptCopy();
  if (runState().feedFresh) fetchMissingIcons();
  else startRoutine(GetText());
}

void CrossPromotionManager::onDestroy() {
  // Requests of a manager that is gone are dropped unanswered.
  PromoRunState& state = runState();
  // Takes off only this manager's share, as the total may include another's: 3 loading with 2
  // pending here leaves 1. Without it the dropped requests would count as loading for the rest of
  // the run.
  state.loading = std::max(0, state.loading - pending_);
  pending_ = 0;
}

// Paired with requestEnded: both counters move together, so onDestroy knows how much of the shared
// total is its own.
void CrossPromotionManager::requestStarted() {
  ++pending_;
  ++runState().loading;
}

void CrossPromotionManager::requestEnded() {
  pending_ = std::max(0, pending_ - 1);
  runState().loading = std::max(0, runState().loading - 1);
}

void CrossPromotionManager::readKeptCopy() {
  PromoRunState& state = runState();
  if (state.keptCopyRead) return;
  // Set before the read, so a missing or refused copy is not tried again at each visit.
  state.keptCopyRead = true;
  const std::filesystem::path folder = keptCopyFolder();
  const std::optional<KeptFeed> kept = readKeptFeed(folder);
  if (!kept) return;
  const FeedRead read = applyKeepingIcons(kept->text);
  if (read.refused) {
    logWarning("cross promotion: the kept feed is passed over: " + read.refusal);
    return;
  }
  // An old copy is still shown; a false value here only makes start fetch the feed again.
  state.feedFresh = freshFor(kept->ageSeconds, kPromoFeedFreshSeconds);
  int icons = 0;
  for (GamesData& game : GamesInfo::Instance().gamesData) {
    if (game.appIcon) continue;
    if (std::optional<KeptIcon> icon = readKeptIcon(folder, game.appName)) {
      game.appIcon = std::move(icon->icon);
      ++icons;
      // A stale icon stays on show, and its name is noted so that fetchMissingIcons asks for a new
      // one.
      if (!freshFor(icon->ageSeconds, kPromoIconFreshSeconds)) state.staleIcons.insert(game.appName);
    }
  }
  logInfo("cross promotion: " + std::to_string(GamesInfo::Instance().gamesData.size()) + " games and " +
          std::to_string(icons) + " icons from the copy kept " + minutesAgo(kept->ageSeconds) +
          (state.feedFresh ? "" : "; the feed is fetched again"));
}

void CrossPromotionManager::fetchMissingIcons() {
  PromoRunState& state = runState();
  const std::vector<GamesData>& games = GamesInfo::Instance().gamesData;
  // A negative maxLoads counts as 0, and a short list sets the limit: 5 games with maxLoads 2 give
  // 2, 1 game gives 1. Games that are skipped still use up their place, so later ones do not move
  // up.
  const size_t loads = std::min(games.size(), static_cast<size_t>(std::max(maxLoads, 0)));
  for (size_t i = 0; i < loads; ++i) {
    if (games[i].appIcon && !state.staleIcons.count(games[i].appName)) continue;
    // GetTexture is given only the index and reads the name and address from these two members, so
    // they are set before it starts.
    iconName = games[i].appName;
    serverPath = iconUrl(base_, iconName);
    startRoutine(GetTexture(static_cast<int32_t>(i)));
  }
}

Routine CrossPromotionManager::GetText() {
  auto& http = Engine::current().service<HttpClient>();
  const std::string url = base_ + gameFolder + "/Links/LinksForCustomAdSequence.json";
  requestStarted();
  const RequestId id = http.getText(*this, url, HttpLimits{kMaxFeedBytes}, [this](const HttpResult& r) {
    feed_ = r;
    requestEnded();
  });
  co_await http.waitFor(id);
  if (!feed_.ok) {
    // What is held (a kept copy, an earlier visit's) stays; so do its icons.
    logWarning("cross promotion: the feed " + url + " did not come: " + feed_.error);
    co_return;
  }
  const FeedRead read = applyKeepingIcons(feed_.body);
  if (read.refused) {
    feed_.body.clear();
    logWarning("cross promotion: " + read.refusal + "; the games held before are kept, no icon is fetched");
    co_return;
  }
  // Reached only by an accepted feed: after a failure or refusal the flag stays false and the next
  // visit fetches again.
  runState().feedFresh = true;
  // Written before the body is cleared below, and only now that the text has been accepted.
  keepFeed(keptCopyFolder(), feed_.body);
  feed_.body.clear();
  logInfo("cross promotion: the feed lists " + std::to_string(GamesInfo::Instance().gamesData.size()) + " games");
  fetchMissingIcons();
}

Routine CrossPromotionManager::GetTexture(int32_t index) {
  auto& http = Engine::current().service<HttpClient>();
  requestStarted();
  const RequestId id = http.getImage(*this, serverPath, HttpLimits{kMaxIconBytes, kMaxIconSide, kMaxIconSide},
                                     [this, index, name = iconName](const HttpResult& r, std::shared_ptr<Texture> icon) {
                                       // The name is captured by value, because iconName holds the
                                       // next game's name once another icon is requested.
                                       requestEnded();
                                       // A second owner of the picture: the move into storeIcon
                                       // empties icon, and keepIcon still needs it afterwards.
                                       const std::shared_ptr<Texture> kept = icon;
                                       // On failure the stale mark stays, so a later visit asks
                                       // again; an older icon already in the record is left alone.
                                       if (!storeIcon(index, name, r, std::move(icon))) return;
                                       runState().staleIcons.erase(name);
                                       keepIcon(keptCopyFolder(), name, *kept);
                                     });
  co_await http.waitFor(id);
}

bool CrossPromotionManager::storeIcon(int32_t index, const std::string& appName, const HttpResult& result,
                                      std::shared_ptr<Texture> icon) {
  const std::string which = "the icon of '" + shownName(appName) + "' (game " + std::to_string(index) + ")";
  if (!result.ok || !icon) {
    logWarning("cross promotion: " + which + " did not come: " + result.error);
    return false;
  }
  // Another feed may have replaced the list while the icon came.
  std::vector<GamesData>& games = GamesInfo::Instance().gamesData;
  // Index and name must both match. If game 1 was asked for and a new feed puts another game
  // there, the picture would otherwise appear under the wrong name. The negative test comes before
  // the cast, which would turn -1 into a huge index.
  if (index < 0 || static_cast<size_t>(index) >= games.size() || games[static_cast<size_t>(index)].appName != appName) {
    logWarning("cross promotion: " + which + " came after its game left the list; dropped");
    return false;
  }
  games[static_cast<size_t>(index)].appIcon = std::move(icon);
  return true;
}
