#include "game/dressup/photo_notice.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "engine/gfx/ui/ui_rect.h"

namespace {

constexpr const char* kObjectName = "PhotoNotice";
// Under the save-problem card (SaveProblemNotice), so both can show at once.
constexpr float kCardY = 540 - 60 - 65 - 170;

}  // namespace

PhotoNotice& PhotoNotice::ensureIn(engine::Engine& engine) {
  for (const auto& root : engine.persistentScene().roots())
    if (root->name() == kObjectName)
      if (auto* notice = root->getComponent<PhotoNotice>()) return *notice;

  engine::GameObject& holder = engine.createObject(kObjectName);
  engine.dontDestroyOnLoad(holder);
  engine::GameObject& card = engine.createObject("Card", &holder);
  card.setLocalPosition({0, kCardY, 0});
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
  card.setActive(false);

  auto& notice = holder.addComponent<PhotoNotice>();
  notice.card_ = card;
  notice.text_ = text;
  return notice;
}

PhotoNotice& PhotoNotice::show(engine::Engine& engine, std::string line) {
  PhotoNotice& notice = ensureIn(engine);
  notice.text_->setText(std::move(line));
  notice.card_->setActive(true);
  notice.left_ = notice.showFor;
  return notice;
}

void PhotoNotice::update() {
  if (!card_ || !card_->activeSelf()) return;
  left_ -= engine::Engine::current().time().unscaledDeltaTime;
  if (left_ <= 0) card_->setActive(false);
}

bool PhotoNotice::showing() const { return card_ && card_->activeSelf(); }

std::string PhotoNotice::line() const { return text_ ? text_->text() : std::string(); }
