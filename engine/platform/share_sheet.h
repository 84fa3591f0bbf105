// The share sheet of a desktop run: phones hand shared text to the system's
// sheet, a desktop has none, so a window shows our own panel instead: the
// subject, the text, and a Copy button that puts the text on the clipboard.
//
//   void SdlOsServices::share(const std::string& subject, const std::string& text) {
//     OsServices::share(subject, text);  // recorded for the trace
//     if (window_) showShareSheet(subject, text);
//   }
#pragma once

#include <string>

namespace engine {

class Engine;
class GameObject;

// The pictures the panel is drawn with (content paths of the game's own
// panel card, pills and field); an empty one, or one that cannot be
// loaded, draws as a plain rounded-off colour. Set once by the game.
struct ShareSheetArt {
  std::string card;    // a card with a title band across its top
  std::string field;   // the box the shared text sits in
  std::string accent;  // Copy, the main action
  std::string quiet;   // Close
};
void setShareSheetArt(ShareSheetArt art);

// Puts `text` on the system clipboard. False, with a warning, when there is
// no clipboard (no video subsystem, as in headless runs).
bool copyToClipboard(const std::string& text);

// Builds the panel over the active scene of `engine`, replacing one already
// open, and returns its root ("ShareSheet"). Copy copies the text and says
// "Copied"; Close, or a tap on the dimmed backdrop, takes the panel away.
GameObject& showShareSheet(Engine& engine, const std::string& subject, const std::string& text);
// The same on the engine that is running now; nothing when there is none.
void showShareSheet(const std::string& subject, const std::string& text);

}  // namespace engine
