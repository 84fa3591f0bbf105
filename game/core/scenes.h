// The game's scene identifiers: each name is a scene's name, each value its
// position in the build's scene list.
#pragma once

#include "engine/core/enum_info.h"

enum class Scenes {
  // The prompt before the game: a start with no --scene opens it.
  Consent = 0,
  MyMainMenu = 1,
  ModeSelection = 2,
  MyPlayerSelection = 3,
  MyLevelSelection = 4,
  MyGamePlay = 5,
  FashionStyle = 6,
  IndianStyle = 7,
  RedCarpetStyle = 8,
  // The salon's level screens, so a screen's next scene can be itself.
  SalonMode1 = 9,
  SalonMode2 = 10,
  SalonMode3 = 11,
  UnicornContest = 12,
  // Opened by name from the prompt, so it need not be first.
  MySplashScreen = 13,
};

ENGINE_ENUM(Scenes, {{"Consent", 0},
                     {"MyMainMenu", 1},
                     {"ModeSelection", 2},
                     {"MyPlayerSelection", 3},
                     {"MyLevelSelection", 4},
                     {"MyGamePlay", 5},
                     {"FashionStyle", 6},
                     {"IndianStyle", 7},
                     {"RedCarpetStyle", 8},
                     {"SalonMode1", 9},
                     {"SalonMode2", 10},
                     {"SalonMode3", 11},
                     {"UnicornContest", 12},
                     {"MySplashScreen", 13}})
