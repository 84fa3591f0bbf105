#include "engine/platform/share_sheet.h"

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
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

Button& pill(GameObject& card, const char* name, float x, Color fill, Color textColor) {
  GameObject& o = box(card, name, {x, -185}, {320, 100});
  o.addComponent<Image>().setColor(fill);
  Button& b = o.addComponent<Button>();
  GameObject& text = box(o, "Label", {0, 0}, {300, 90});
  label(text, name, 44, true, textColor);
  return b;
}

}  // namespace

bool copyToClipboard(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    logWarning("share: no clipboard in this run, nothing copied");
    return false;
  }
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    logWarning(std::string("share: cannot copy to the clipboard: ") + SDL_GetError());
    return false;
  }
  return true;
}

GameObject& showShareSheet(Engine& engine, const std::string& subject, const std::string& text) {
  if (GameObject* open = engine.activeScene().find(kRootName)) engine.destroy(*open);

  GameObject& root = engine.activeScene().createRoot(kRootName);
  root.addComponent<UiRect>().stretch = true;
  auto close = [&engine, &root] { engine.destroy(root); };

  // Beside the card, not around it: a press on the card must not reach it.
  GameObject& backdrop = root.createChild("Backdrop");
  backdrop.addComponent<UiRect>().stretch = true;
  backdrop.addComponent<Image>().setColor(kBackdrop);
  backdrop.addComponent<Button>().addListener(close);  // a tap beside the card closes it, as a system sheet does

  GameObject& card = box(root, "Card", {0, 0}, {1040, 580});
  card.addComponent<Image>().setColor(kCard);
  label(box(card, "Subject", {0, 190}, {960, 120}), subject, 72, true, kPlum);
  label(box(card, "Text", {0, 25}, {940, 200}), text, 34, false, kPlum);

  // The pills' names are their labels' ids: N_ puts them in the template.
  Button& copy = pill(card, N_("Copy"), -180, kAccent, kWhite);
  Text& copyLabel = *copy.gameObject().find("Label")->getComponent<Text>();
  copy.addListener([text, &copyLabel] {
    if (copyToClipboard(text)) copyLabel.setText(N_("Copied"));
  });
  pill(card, N_("Close"), 180, kQuiet, kPlum).addListener(close);
  return root;
}

void showShareSheet(const std::string& subject, const std::string& text) {
  if (Engine* engine = Engine::currentOrNull()) showShareSheet(*engine, subject, text);
}

}  // namespace engine
