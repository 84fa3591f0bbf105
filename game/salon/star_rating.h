// StarRating: how many stars (1..3) a finished salon level is worth, and the
// row of stars on a result panel that shows them.
//
// A level is rated by the share of its par still left when the job was done.
// The par is the level's clock (Gameplay_Level_Props::timeInSeconds); a level
// without a clock keeps the same kind of par there, rated against the play
// time taken. The clocks are set to about 1.5 × a steady player's time, so a
// steady player leaves a third of the par and earns all three stars; a slow
// one earns fewer. The thresholds live here and nowhere else.
//
// The panel shows the stars as the gold picture cut to the stars earned over
// a faint copy of all three:
//
//   { "name": "Stars", "components": [ { "type": "StarRating", "fields": { "litStars": "Stars/Lit" } } ] }
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"  // lets the Ref bind
#include "engine/gfx/ui/image.h"

class StarRating : public engine::Component {
  ENGINE_COMPONENT(StarRating)

 public:
  static constexpr int32_t kMaxStars = 3;
  // Share of the par left, at least, for three and for two stars; any
  // complete job is worth one.
  static constexpr float kThreeStarsLeft = 0.25f;
  static constexpr float kTwoStarsLeft = 0.10f;

  // `secondsLeft` of `parSeconds` (negative when the par was overrun). A
  // level without a par (0 or less) rates every complete job three stars.
  static int32_t Rate(float secondsLeft, float parSeconds);
  // The goals a level shows, in whole seconds, each exactly as Rate counts:
  // on a clock of `clockSeconds`, three stars for at least this many left
  // (the clock shows whole seconds left); against a par, three stars for a
  // play time under this many (a clock counting up shows whole seconds taken).
  static int32_t secondsLeftForThreeStars(int32_t clockSeconds);
  static int32_t secondsTakenForThreeStars(int32_t parSeconds);

  engine::Ref<engine::Image> litStars;  // the three gold stars, cut horizontally to the stars shown
  int32_t stars = 0;                    // run-time: the stars last shown

  void fields(engine::FieldVisitor& v) override;
  // Shows `count` stars (clamped to 0..3).
  void Show(int32_t count);
};
