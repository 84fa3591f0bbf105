#include "game/promo/promo_feed_reader.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/serial/json_input.h"
#include "engine/serial/json_reader.h"

FeedRead applyFeedText(std::string_view text, GamesInfo& record) {
  FeedRead result;
  std::string error;
  const std::optional<nlohmann::json> doc =
      engine::parseJson(text, "the feed", error, engine::JsonLimits{kMaxFeedBytes, kMaxFeedDepth});
  if (!doc) {
    result.refused = true;
    result.refusal = error;
    return result;
  }
  if (!doc->is_object()) {
    result.refused = true;
    result.refusal = "the feed: expected a JSON object, got " + engine::shownJson(*doc);
    return result;
  }
  // Read into a copy and keep it only when every member agreed with its
  // field: a half-applied feed would pair names with the wrong links.
  GamesInfo scratch = record;
  const std::vector<std::string> errors = engine::readRecord(*doc, scratch, /*ignoreUnknownKeys=*/true);
  if (!errors.empty()) {
    result.refused = true;
    result.refusal = "the feed: " + errors.front();
    if (errors.size() > 1) result.refusal += " (and " + std::to_string(errors.size() - 1) + " more)";
    return result;
  }
  record = std::move(scratch);
  return result;
}
