// What kind of screen is open, as the ads see it. A menu screen shows the
// banner; a play screen hides it and keeps the app-open ad away, so the
// player is never thrown out of a level by an ad.
//
//   void ZEM_GameController::start() { adsForScreen(AdScreen::Play); ... }
#pragma once

enum class AdScreen { Menu, Play };

// Tells the ad manager, if there is one, which kind of screen just opened.
void adsForScreen(AdScreen screen);
