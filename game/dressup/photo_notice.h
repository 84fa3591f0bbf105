// PhotoNotice: a small card along the bottom of the screen, "Photo not saved:
// the disk is full", shown for a few real seconds when a photo could not be
// kept. It lives in the persistent scene, so it stays up while the studio
// hands over to the next scene, and it does not take the pointer.
//
//   PhotoNotice::show(engine::Engine::current(), photoNotSavedText(ENOSPC));
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/text.h"

namespace engine {
class Engine;
}  // namespace engine

class PhotoNotice : public engine::Component {
  ENGINE_COMPONENT(PhotoNotice)

  float showFor = 4.0f;  // real seconds

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, showFor); }
  static void ops(engine::OpTable<PhotoNotice>&) {}

  void update() override;

  // Shows `line` on the notice of `engine`'s persistent scene, made if missing.
  static PhotoNotice& show(engine::Engine& engine, std::string line);

  bool showing() const;
  std::string line() const;

 private:
  static PhotoNotice& ensureIn(engine::Engine& engine);

  engine::Ref<engine::GameObject> card_;
  engine::Ref<engine::Text> text_;
  float left_ = 0;
};
