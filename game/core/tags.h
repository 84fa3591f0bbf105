// Shared constants of the game.
#pragma once

struct Tags {
  static constexpr const char* playerTag = "Player";
};

// An empty holder the game keeps for its text constants.
struct Strings {};
