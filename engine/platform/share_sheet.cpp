/*
 * Shows shared text in a panel built as a tree of game objects under one root, and copies text to
 * the clipboard through SDL. Small helpers each make one box, picture, label or button, and the
 * panel is put together from them. Both ways of closing it destroy the root, which takes the whole
 * tree along. The pictures sit in one shared record that is read while a panel is built, so a
 * change shows from the next panel on.
 */
#include "engine/platform/share_sheet.h"

#include <SDL.h>

#include "engine/core/asset.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/ui/text.h"
#include "engine/gfx/ui/ui_rect.h"
#include "engine/platform/log.h"
#include "engine/i18n/translate.h"

namespace engine {

namespace {

constexpr const char* kRootName = "ShareSheet";

// The palette of the game's panels.
constexpr Color kBackdrop{0x4A / 255.0f, 0x20 / 255.0f, 0x40 / 255.0f, 0.55f};
constexpr Color kCard{0xFF / 255.0f, 0xF4 / 255.0f, 0xE6 / 255.0f, 1};
constexpr Color kAccent{0xFF / 255.0f, 0x5C / 255.0f, 0x8A / 255.0f, 1};
constexpr Color kQuiet{0xD9 / 255.0f, 0xC8 / 255.0f, 0xF5 / 255.0f, 1};
constexpr Color kPlum{0x4A / 255.0f, 0x20 / 255.0f, 0x40 / 255.0f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// A function-local static is made on first use, so setting the pictures does not depend on the
// order in which globals are set up.
ShareSheetArt& art() {
  static ShareSheetArt shared;
  return shared;
}

// The picture when there is one, else the plain colour.
Image& paint(GameObject& o, const std::string& picture, Color plain) {
  Image& image = o.addComponent<Image>();
  // The empty path is ruled out first, so no texture is asked for when the game gave none.
  if (!picture.empty() && Asset<Texture>(picture).get()) image.setSprite(Asset<Texture>(picture));
  else image.setColor(plain);
  return image;
}

GameObject& box(GameObject& parent, const char* name, Vec2 at, Vec2 size) {
  GameObject& o = parent.createChild(name);
  o.setLocalPosition({at.x, at.y, 0});
  o.addComponent<UiRect>().size = size;
  return o;
}

Text& label(GameObject& o, const std::string& words, int32_t size, bool bold, Color color) {
  Text& t = o.addComponent<Text>();
  t.setText(words);
  t.setFontSize(size);
  t.setBold(bold);
  t.setColor(color);
  t.setWrap(true);
  return t;
}

// The name serves both as the object's name and as the words on the button. The inner child must
// stay named "Label", since showShareSheet looks it up to change the words.
Button& pill(GameObject& card, const char* name, float x, const std::string& picture, Color fill, Color textColor) {
  GameObject& o = box(card, name, {x, -190}, {340, 104});
  paint(o, picture, fill).setRaycastTarget(true);
  Button& b = o.addComponent<Button>();
  GameObject& text = box(o, "Label", {0, 0}, {300, 90});
  label(text, name, 44, true, textColor);
  return b;
}

}  // namespace

void setShareSheetArt(ShareSheetArt pictures) { art() = std::move(pictures); }

bool copyToClipboard(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    logWarning("share: no clipboard in this run, nothing copied");
    return false;
  }
  // SDL returns 0 on success here and a negative number on failure.
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    logWarning(std::string("share: cannot copy to the clipboard: ") + SDL_GetError());
    return false;
  }
  return true;
}

GameObject& showShareSheet(Engine& engine, const std::string& subject, const std::string& text) {
  // Looked up before the new root is made: both carry the same name, so a later search could find
  // the new panel instead.
  if (GameObject* open = engine.activeScene().find(kRootName)) engine.destroy(*open);

  GameObject& root = engine.activeScene().createRoot(kRootName);
  root.addComponent<UiRect>().stretch = true;
  auto close = [&engine, &root] { engine.destroy(root); };

  // Beside the card, not around it: a press on the card must not reach it.
  GameObject& backdrop = root.createChild("Backdrop");
  backdrop.addComponent<UiRect>().stretch = true;
  backdrop.addComponent<Image>().setColor(kBackdrop);
  backdrop.addComponent<Button>().addListener(close);  // a tap beside the card closes it, as a system sheet does

  // The game's panel: the subject on the card's title band, the text in a
  // field of its own, the two buttons on pills.
  GameObject& card = box(root, "Card", {0, 0}, {1000, 600});
  paint(card, art().card, kCard).setRaycastTarget(true);
  label(box(card, "Subject", {0, 222}, {900, 90}), subject, 60, true, kPlum).setAlignment(TextAlignment::MiddleCenter);
  GameObject& field = box(card, "Field", {0, 30}, {820, 150});
  paint(field, art().field, kWhite);
  label(box(card, "Text", {0, 30}, {760, 130}), text, 38, false, kPlum).setAlignment(TextAlignment::MiddleCenter);

  // Two pills 340 wide with positions 380 apart leave a gap of 40 between them.
  Button& copy = pill(card, N_("Copy"), -190, art().accent, kAccent, kWhite);
  Text& copyLabel = *copy.gameObject().find("Label")->getComponent<Text>();
  // The text is captured by value because the press comes after this call has returned, when the
  // caller's string may be gone. The words change only when the copy worked.
  copy.addListener([text, &copyLabel] {
    if (copyToClipboard(text)) copyLabel.setText(N_("Copied"));
  });
  pill(card, N_("Close"), 190, art().quiet, kQuiet, kPlum).addListener(close);
  return root;
}

void showShareSheet(const std::string& subject, const std::string& text) {
  if (Engine* engine = Engine::currentOrNull()) showShareSheet(*engine, subject, text);
}

}  // namespace engine
