/*
 * Puts a line of text on a card and hides the card when its time runs out. makeCard builds the
 * objects, show sets the text and starts the time, and each countDown takes one frame's real time
 * off, so it belongs in a once-a-frame update.
 */
#include "game/core/timed_notice.h"

#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/ui_rect.h"

void TimedNotice::show(std::string line) {
  if (!card_ || !text_) return;
  text_->setText(std::move(line));
  card_->setActive(true);
  // Set afresh, not added to: with showFor at 4, a second line shown after 3 seconds gets 4 more,
  // not 5.
  left_ = showFor;
}

void TimedNotice::countDown() {
  if (!card_ || !card_->activeSelf()) return;
  left_ -= engine::Engine::current().time().unscaledDeltaTime;
  if (left_ <= 0) card_->setActive(false);
}

// ensureIn reaches the card as the holder's child(0) and the text as the card's child(0), so each
// must stay the first child.
engine::GameObject& TimedNotice::makeCard(engine::Engine& engine, const char* name, float cardY) {
  engine::GameObject& holder = engine.createObject(name);
  engine.dontDestroyOnLoad(holder);
  engine::GameObject& card = engine.createObject("Card", &holder);
  card.setLocalPosition({0, cardY, 0});
  card.addComponent<engine::UiRect>().size = {1200, 150};
  auto& image = card.addComponent<engine::Image>();
  image.setSprite(engine::Asset<engine::Texture>("art/ui/notice_card.png"));
  image.setRaycastTarget(false);  // taps go to the screen under it
  engine::GameObject& line = engine.createObject("Line", &card);
  line.setLocalPosition({20, 0, 0});
  line.addComponent<engine::UiRect>().size = {1080, 100};
  auto& text = line.addComponent<engine::Text>();
  text.setFontSize(36);
  text.setColor({0x4A / 255.0f, 0x20 / 255.0f, 0x40 / 255.0f, 1});
  text.setAlignment(engine::TextAlignment::MiddleCenter);
  // Hides the card only; the holder, which carries the notice component, stays active.
  card.setActive(false);
  return holder;
}
