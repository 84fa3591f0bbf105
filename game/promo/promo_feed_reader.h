// Applies the cross-promotion feed document onto a GamesInfo, member by
// member: a present member replaces its field (an array the whole list, its
// entries starting empty), an absent one keeps it, unknown members are
// ignored. The feed comes from a server, so it is hostile input: it is
// capped in size and nesting, and a member of the wrong JSON type damages
// the whole document, which is then refused with the record untouched.
//
// A plain function of text and record, so it can be tested without a server.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/promo/games_info.h"

// The feed lists a few games; anything near this is not our feed.
inline constexpr size_t kMaxFeedBytes = 256 * 1024;
// The feed is three levels deep (document, list, entry).
inline constexpr int kMaxFeedDepth = 16;

struct FeedRead {
  bool refused = false;
  std::string refusal;  // why, when refused
};

FeedRead applyFeedText(std::string_view text, GamesInfo& record);
