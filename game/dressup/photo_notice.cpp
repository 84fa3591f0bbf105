#include "game/dressup/photo_notice.h"

namespace {

// Along the bottom of the screen, below the photo panel (whose title is
// where a card near the top would be) and clear of the save-problem card
// at the top (SaveProblemNotice), so both can show at once.
constexpr float kCardY = -(540 - 115);

}  // namespace

PhotoNotice& PhotoNotice::show(engine::Engine& engine, std::string line) {
  PhotoNotice& notice = TimedNotice::ensureIn<PhotoNotice>(engine, "PhotoNotice", kCardY);
  notice.show(std::move(line));
  return notice;
}
