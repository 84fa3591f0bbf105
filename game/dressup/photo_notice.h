// PhotoNotice: the timed notice along the bottom of the screen, "Photo not
// saved: the disk is full", shown when a photo could not be kept. It stays up
// while the studio hands over to the next scene.
//
//   PhotoNotice::show(engine::Engine::current(), photoNotSavedText(ENOSPC));
#pragma once

#include <string>

#include "engine/core/registry.h"
#include "game/core/timed_notice.h"

class PhotoNotice : public TimedNotice {
  ENGINE_COMPONENT(PhotoNotice)

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, showFor); }
  static void ops(engine::OpTable<PhotoNotice>&) {}

  void update() override { countDown(); }

  // Shows `line` on the notice of `engine`'s persistent scene, made if missing.
  static PhotoNotice& show(engine::Engine& engine, std::string line);
  using TimedNotice::show;
};
