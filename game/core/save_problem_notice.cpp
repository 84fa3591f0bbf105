/*
 * Shows the newest save problem or restore on a card for `showFor` seconds. ensureIn finds the
 * notice in the persistent scene or makes it; from then on update watches saveProblem().started,
 * puts the card up when the count has moved and otherwise counts the shown card down.
 */
#include "game/core/save_problem_notice.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/text.h"
#include "game/core/notice_card.h"
#include "game/core/save_problem.h"

namespace {

// ensureIn both searches for and creates the root under this name, which is how a later call finds
// the first notice.
constexpr const char* kObjectName = "SaveProblemNotice";
// Inside the 60 px safe margin at the top of the 1920 x 1080 screen.
constexpr float kCardY = 540 - 60 - 65;

}  // namespace

SaveProblemNotice& SaveProblemNotice::ensureIn(engine::Engine& engine) {
  for (const auto& root : engine.persistentScene().roots())
    if (root->name() == kObjectName)
      if (auto* notice = root->getComponent<SaveProblemNotice>()) return *notice;

  NoticeCard made = makeNoticeCard(engine, kObjectName, kCardY);

  auto& notice = made.holder->addComponent<SaveProblemNotice>();
  notice.card_ = made.card;
  notice.text_ = made.text;
  // A problem found before the notice was made (the load itself) still shows.
  notice.seen_ = 0;
  return notice;
}

void SaveProblemNotice::update() {
  if (!card_ || !text_) return;
  const SaveProblemState& problem = saveProblem();
  if (problem.started != seen_) {
    // Noted before the line is known: a problem already cleared gives an empty line and is not
    // looked at again. Two reports between updates show once.
    seen_ = problem.started;
    if (const std::string line = saveNoticeLine(problem); !line.empty()) {
      text_->setText(line);
      card_->setActive(true);
      left_ = showFor;
      return;
    }
  }
  if (card_->activeSelf()) {
    left_ -= engine::Engine::current().time().unscaledDeltaTime;
    if (left_ <= 0) card_->setActive(false);
  }
}

bool SaveProblemNotice::showing() const { return card_ && card_->activeSelf(); }

std::string SaveProblemNotice::line() const { return text_ ? text_->text() : std::string(); }
