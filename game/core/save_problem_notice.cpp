#include "game/core/save_problem_notice.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "engine/gfx/ui/ui_rect.h"
#include "game/core/save_problem.h"

namespace {

constexpr const char* kObjectName = "SaveProblemNotice";
// Inside the 60 px safe margin at the top of the 1920 x 1080 screen.
constexpr float kCardY = 540 - 60 - 65;

}  // namespace

SaveProblemNotice& SaveProblemNotice::ensureIn(engine::Engine& engine) {
  for (const auto& root : engine.persistentScene().roots())
    if (root->name() == kObjectName)
      if (auto* notice = root->getComponent<SaveProblemNotice>()) return *notice;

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

  auto& notice = holder.addComponent<SaveProblemNotice>();
  notice.card_ = card;
  notice.text_ = text;
  // A problem found before the notice was made (the load itself) still shows.
  notice.seen_ = 0;
  return notice;
}

void SaveProblemNotice::update() {
  if (!card_ || !text_) return;
  const SaveProblemState& problem = saveProblem();
  if (problem.started != seen_) {
    seen_ = problem.started;
    if (problem.kind != SaveProblemKind::None) {
      text_->setText(saveProblemText(problem.kind));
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
