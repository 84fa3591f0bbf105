// A timed notice: a small card with one line of text, in the persistent
// scene so it stays up across scene changes, shown for a few real seconds
// (a finished level stops game time) and never taking the pointer. The
// save-problem notice and the photo notice are the two kinds; each finds or
// makes its own card with ensureIn:
//
//   auto& notice = TimedNotice::ensureIn<PhotoNotice>(engine, "PhotoNotice", cardY);
//   notice.show("Photo not saved: the disk is full");
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/gfx/ui/text.h"

class TimedNotice : public engine::Component {
 public:
  float showFor = 4.0f;  // real seconds

  // Shows `line` for showFor real seconds from now.
  void show(std::string line);
  bool showing() const { return card_ && card_->activeSelf(); }
  std::string line() const { return text_ ? text_->text() : std::string(); }

  // The `Notice` on the root `name` of `engine`'s persistent scene, its card
  // made hidden (centred at `cardY` reference units, y up) if there is none.
  template <class Notice>
  static Notice& ensureIn(engine::Engine& engine, const char* name, float cardY) {
    for (const auto& root : engine.persistentScene().roots())
      if (root->name() == name)
        if (auto* notice = root->getComponent<Notice>()) return *notice;
    engine::GameObject& holder = makeCard(engine, name, cardY);
    auto& notice = holder.addComponent<Notice>();
    notice.card_ = holder.child(0);
    notice.text_ = notice.card_->child(0)->template getComponent<engine::Text>();
    return notice;
  }

 protected:
  // Counts the shown card down; hides it when its time is up.
  void countDown();

 private:
  static engine::GameObject& makeCard(engine::Engine& engine, const char* name, float cardY);

  engine::Ref<engine::GameObject> card_;
  engine::Ref<engine::Text> text_;
  float left_ = 0;
};
