#include "game/dressup/photo_notice.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/text.h"
#include "game/core/notice_card.h"

namespace {

constexpr const char* kObjectName = "PhotoNotice";
// Along the bottom of the screen, below the photo panel (whose title is
// where a card near the top would be) and clear of the save-problem card
// at the top (SaveProblemNotice), so both can show at once.
constexpr float kCardY = -(540 - 115);

}  // namespace

PhotoNotice& PhotoNotice::ensureIn(engine::Engine& engine) {
  for (const auto& root : engine.persistentScene().roots())
    if (root->name() == kObjectName)
      if (auto* notice = root->getComponent<PhotoNotice>()) return *notice;

  NoticeCard made = makeNoticeCard(engine, kObjectName, kCardY);

  auto& notice = made.holder->addComponent<PhotoNotice>();
  notice.card_ = made.card;
  notice.text_ = made.text;
  return notice;
}

PhotoNotice& PhotoNotice::show(engine::Engine& engine, std::string line) {
  PhotoNotice& notice = ensureIn(engine);
  notice.text_->setText(std::move(line));
  notice.card_->setActive(true);
  // Set afresh, not added to: with showFor at 4, a second show() 3 s after the first hides the
  // card at about 7 s, not 8.
  notice.left_ = notice.showFor;
  return notice;
}

void PhotoNotice::update() {
  if (!card_ || !card_->activeSelf()) return;
  // Unscaled time keeps the countdown running while game time is slowed or paused.
  left_ -= engine::Engine::current().time().unscaledDeltaTime;
  if (left_ <= 0) card_->setActive(false);
}

bool PhotoNotice::showing() const { return card_ && card_->activeSelf(); }

std::string PhotoNotice::line() const { return text_ ? text_->text() : std::string(); }
