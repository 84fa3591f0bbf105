/*
 * Turns time left into one to three stars, derives whole-second goals from the same three-star
 * threshold, and shows a result by cutting one wide picture.
 */
#include "game/salon/star_rating.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"

// Twenty seconds left of 60 is 0.33, three stars; 10 is 0.17, two; 5 is 0.08, one, as is any
// overrun.
int32_t StarRating::Rate(float secondsLeft, float parSeconds) {
  if (!(parSeconds > 0)) return kMaxStars;
  const float left = secondsLeft / parSeconds;
  if (left >= kThreeStarsLeft) return 3;
  if (left >= kTwoStarsLeft) return 2;
  return 1;
}

int32_t StarRating::secondsLeftForThreeStars(int32_t clockSeconds) {
  return static_cast<int32_t>(std::ceil(static_cast<float>(std::max(0, clockSeconds)) * kThreeStarsLeft));
}

int32_t StarRating::secondsTakenForThreeStars(int32_t parSeconds) {
  return static_cast<int32_t>(std::floor(static_cast<float>(std::max(0, parSeconds)) * (1 - kThreeStarsLeft)));
}

void StarRating::fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, litStars, stars); }

void StarRating::Show(int32_t count) {
  stars = std::clamp(count, 0, kMaxStars);
  if (!litStars) {
    engine::logError("StarRating on '" + gameObject().path() + "': no lit stars to show " + std::to_string(stars));
    return;
  }
  // The three stars stand evenly in the picture, so a third of its width is one star.
  litStars->setFillMethod(engine::ImageFillMethod::Horizontal);
  // The cast keeps the division fractional: two stars fill 0.667 of the width.
  litStars->setFillOrigin(0);
  litStars->setFillAmount(static_cast<float>(stars) / kMaxStars);
}
