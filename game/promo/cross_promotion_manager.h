// CrossPromotionManager: fetches the studio's cross-promotion feed when its
// screen starts, applies it onto GamesInfo::Instance(), then downloads the
// icons of the first maxLoads games side by side (the icon ads show them).
//
// Once a run: the feed is fetched at the first visit and kept (with the
// icons it has) for the later ones, which fetch only icons still missing. A
// game that stays in a new feed keeps its icon. Both are kept in the data
// folder too (promo_disk_copy.h): the next run shows them at once and
// fetches the feed again only when its copy is a day old.
//
// The feed base is the command line's --feed-base, else the environment's
// SNIP_FEED_BASE, else `feedBase`; with none the feature is off (no request,
// so no icons). The feed is feedBase + gameFolder +
// "/Links/LinksForCustomAdSequence.json", an icon feedBase + "Icons/" + the
// game's name (encoded as one path segment) + ".png". Every request belongs
// to this component: once it is gone, its answers are dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/net/http_types.h"

namespace engine {
class Texture;
}

// An icon is a small square picture.
inline constexpr size_t kMaxIconBytes = 1 << 20;
inline constexpr int kMaxIconSide = 1024;

class CrossPromotionManager : public engine::Component {
  ENGINE_COMPONENT(CrossPromotionManager)

 public:
  int32_t maxLoads = 2;         // icons downloaded, from the first game on
  std::string iconName;         // the icon requested last
  std::string serverPath;       // its address
  std::string feedBase;         // https://.../ ; empty: only the command line or environment
  std::string gameFolder = "snip-and-style";  // this game's folder on the feed server

  void fields(engine::FieldVisitor& v) override;

  void start() override;
  void onDestroy() override;

  // The feed, then the icons' downloads.
  engine::Routine GetText();
  // The icon of games entry `index`, from serverPath.
  engine::Routine GetTexture(int32_t index);

 private:
  // Stores the icon; false when it did not come or its game left the list.
  static bool storeIcon(int32_t index, const std::string& appName, const engine::net::HttpResult& result,
                        std::shared_ptr<engine::Texture> icon);
  // The copy kept in the data folder, once a run.
  void readKeptCopy();
  // Downloads the icons of the first maxLoads games that have none (or a stale one).
  void fetchMissingIcons();
  void requestStarted();
  void requestEnded();

  std::string base_;  // the feed base in use
  int pending_ = 0;   // this manager's requests under way
  engine::net::HttpResult feed_;
};
