// Where a tool's hint points is where the tool works: for every tool of
// every level, a pass of the held tool across each ring of its hint
// advances the step on what that ring marks. And a colour bottle colours
// only the locks its step names: crossing another lock on the way colours
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/screen_space.h"
#include "engine/gfx/ui/image.h"
#include "engine/physics/box_collider_2d.h"
#include "game/core/game_manager.h"
#include "game/game_types.h"
#include "tests/play/salon_player.h"
#include "tests/support/test_host.h"

namespace {

using salon_play::SalonPlayer;
using testing_support::TestHost;

// hint_arrow.svg: the ring's centre stands 49 px above the picture's centre.
constexpr float kRingAbove = 49;
// Far enough either side of a ring to start and end a pass outside what it marks.
constexpr float kPassReach = 240;

struct Salon : TestHost {
  Salon(const std::string& scene, int level) : TestHost({}, registerGameTypes) {
    GameManager::Instance().selectedLevel = level;
    if (!load(scene)) throw std::runtime_error(scene + " did not load");
    step();
    player.startPlaying();
  }
  SalonPlayer player{*this};
};

std::vector<engine::Vec2> ringCentres(const engine::GameObject& indicator) {
  std::vector<engine::Vec2> out;
  for (const engine::Image* image : indicator.getComponentsInChildren<engine::Image>(true))
    out.push_back(image->gameObject().worldMatrix().apply({0, kRingAbove}));
  return out;
}

std::vector<engine::GameObject*> targetsOf(SalonPlayer& p, const TreatmentStep& s) {
  if (s.goal == TreatmentGoal::HairParameters) return {&s.hair->gameObject()};
  return p.stepTargets(s);
}

// How far the step has got on one target, as a number that only grows.
float progressOn(const TreatmentStep& s, engine::GameObject& target, engine::Color startColour) {
  switch (s.goal) {
    case TreatmentGoal::ImagesShown:
      return target.getComponent<engine::Image>()->enabled() ? 1 : 0;
    case TreatmentGoal::TargetsConsumed:
      return target.getComponent<engine::BoxCollider2D>()->enabled() ? 0 : 1;
    case TreatmentGoal::HairParameters: {
      float sum = 0;
      for (const std::string& p : s.parameters) sum += s.hair->getFloat(p);
      return sum;
    }
    case TreatmentGoal::ObjectShown:
      return s.shown->activeInHierarchy() ? 1 : 0;
    case TreatmentGoal::ImagesTinted:
      return target.getComponent<engine::Image>()->color() == startColour ? 0 : 1;
  }
  return 0;
}

// A salon level played up to step `index`, its tool offered.
void playUpTo(Salon& host, int index) {
  SalonPlayer& p = host.player;
  ASSERT_TRUE(host.stepUntil([&] { return p.steps().currentStep >= 0; }, 10));
  while (p.steps().currentStep < index && !::testing::Test::HasFailure()) p.playStep();
  ASSERT_TRUE(host.stepUntil([&] { return p.steps().currentStep == index && p.tool().activeInHierarchy(); }, 3 * 60));
}

// Each ring is tried on a level of its own, played up to the ring's step, so
// what it marks is untouched before the pass.
TEST(HintArea, APassAcrossEachRingOfEveryToolsHintAdvancesItsStep) {
  for (const char* scene : {"SalonMode1", "SalonMode2", "SalonMode3"}) {
    for (int level = 0; level < 3; ++level) {
      size_t stepCount = 0;
      {
        Salon first(scene, level);
        stepCount = first.player.steps().steps.size();
      }
      for (size_t index = 0; index < stepCount; ++index) {
        for (size_t ringIndex = 0;; ++ringIndex) {
          Salon host(scene, level);
          SalonPlayer& p = host.player;
          playUpTo(host, static_cast<int>(index));
          ASSERT_FALSE(::testing::Test::HasFailure());
          const TreatmentStep& s = p.step();
          const std::string what = std::string(scene) + " level " + std::to_string(level + 1) + ", " + s.tool->name();
          const Drag* drag = s.tool->getComponent<Drag>();
          ASSERT_TRUE(drag && drag->MouseDownIndicator) << what;
          const std::vector<engine::Vec2> rings = ringCentres(*drag->MouseDownIndicator);
          ASSERT_FALSE(rings.empty()) << what << ": no hint";
          if (ringIndex >= rings.size()) break;
          const engine::Vec2 ring = rings[ringIndex];
          const std::vector<engine::GameObject*> targets = targetsOf(p, s);
          auto marked = std::find_if(targets.begin(), targets.end(), [&](engine::GameObject* t) {
            return t->getComponent<engine::BoxCollider2D>()->containsPoint(ring);
          });
          ASSERT_NE(marked, targets.end()) << what << ": the ring at (" << ring.x << ", " << ring.y
                                           << ") marks nothing the tool works on";
          engine::GameObject& target = **marked;
          const auto* image = target.getComponent<engine::Image>();
          const engine::Color startColour = image ? image->color() : engine::Color{};
          const float before = progressOn(s, target, startColour);
          p.pickUp();
          const engine::Vec2 at = engine::worldToReference(ring);
          p.moveTo(at + engine::Vec2{kPassReach, 0}, 8);
          const float onTheWay = progressOn(s, target, startColour);
          p.moveTo(at - engine::Vec2{kPassReach, 0}, 12);
          EXPECT_EQ(onTheWay, before) << what << ": " << target.path() << " was worked before the pass reached it";
          EXPECT_GT(progressOn(s, target, startColour), onTheWay)
              << what << ": a pass across the ring at (" << ring.x << ", " << ring.y << ") did nothing to "
              << target.path();
          host.release();
        }
      }
    }
  }
}

// The locks of the hair, by name: Hair (the whole hairdo) and Hair1..Hair3.
std::vector<engine::GameObject*> locksOf(SalonPlayer& p) {
  std::vector<engine::GameObject*> locks;
  for (const char* name : {"Hair", "Hair1", "Hair2", "Hair3"})
    for (engine::GameObject* o : p.targetsNamed(name))
      if (o->getComponent<engine::Image>()) locks.push_back(o);
  return locks;
}

TEST(ColourBottles, CrossingAnotherLockOnTheWayColoursNothing) {
  struct Case { int level; const char* bottle; };
  const std::vector<Case> cases = {
      {0, "PinkBottle"}, {1, "GreenBottle"}, {1, "OrangeBottle"}, {1, "yellowBottle"},
      {2, "PurpleBottle"}, {2, "PinkBottle"}, {2, "yellowBottle"}, {2, "OrangeBottle"}};
  for (const Case& c : cases) {
    const std::string what = "level " + std::to_string(c.level + 1) + ", " + c.bottle;
    Salon host("SalonMode3", c.level);
    SalonPlayer& p = host.player;
    int index = -1;
    for (size_t i = 0; i < p.steps().steps.size(); ++i)
      if (p.steps().steps[i].tool->name() == c.bottle) index = static_cast<int>(i);
    ASSERT_GE(index, 0) << what;
    playUpTo(host, index);
    ASSERT_FALSE(::testing::Test::HasFailure()) << what;
    const TreatmentStep& s = p.step();
    std::vector<engine::GameObject*> named, others;
    for (engine::GameObject* lock : locksOf(p)) {
      const bool isNamed = std::any_of(s.images.begin(), s.images.end(),
                                       [&](const auto& image) { return &image->gameObject() == lock; });
      (isNamed ? named : others).push_back(lock);
    }
    ASSERT_FALSE(named.empty()) << what;
    std::vector<engine::Color> before;
    for (engine::GameObject* lock : others) before.push_back(lock->getComponent<engine::Image>()->color());
    p.pickUp();
    // Across every other lock, in and out again, before any named one.
    for (engine::GameObject* lock : others) {
      p.moveTo(salon_play::kRestPoint, 6);
      p.visit(*lock);
    }
    p.moveTo(salon_play::kRestPoint, 6);
    for (size_t i = 0; i < others.size(); ++i)
      EXPECT_EQ(others[i]->getComponent<engine::Image>()->color(), before[i])
          << what << ": " << others[i]->path() << " was coloured on the way";
    const int stepBefore = p.steps().currentStep;
    for (engine::GameObject* lock : named) p.visit(*lock);
    host.release();
    EXPECT_TRUE(host.stepUntil([&] { return p.steps().currentStep != stepBefore; }, 120))
        << what << ": the named locks took the colour";
  }
}

}  // namespace
