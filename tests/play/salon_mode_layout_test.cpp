// What a player sees in every salon before she touches anything: the
// customer she chose with her own skin and the level's hair on her head, the
// tools waiting on the tray, a hint ring over every target of a step (and
// only over what the tool works on), the hidden foam spots marked, the title
// of the level card, and the result panels standing beside her, not over her.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "engine/gfx/ui/ui_rect.h"
#include "engine/physics/box_collider_2d.h"
#include "game/core/game_manager.h"
#include "game/game_types.h"
#include "game/salon/star_rating.h"
#include "tests/play/salon_player.h"
#include "tests/support/log_capture.h"

namespace {

using salon_play::kPanels;
using salon_play::SalonPlayer;
using testing_support::LogCapture;
using testing_support::TestHost;

const char* const kScenes[] = {"SalonMode1", "SalonMode2", "SalonMode3"};
const std::string kLight = "art/salon/character1_body_light.png";
const std::string kTan = "art/salon/character1_body_tan.png";
const std::string kMedium = "art/salon/character2_body_medium.png";

// hint_arrow.svg: the ring's centre stands 49 px above the picture's centre.
constexpr float kRingAbove = 49;
// tool_tray.svg: three wells of 292 × 248, centred 272 px apart.
constexpr float kWellHalfWidth = 146, kWellHalfHeight = 124, kWellStep = 272;

struct Salon : TestHost {
  Salon(const std::string& scene, int level, int player = 0, int texture = 0) : TestHost({}, registerGameTypes) {
    GameManager& gm = GameManager::Instance();
    gm.selectedLevel = level;
    gm.selectedPlayer = player;
    gm.selectedTexture = texture;
    if (!load(scene)) throw std::runtime_error(scene + " did not load");
    step();
  }
  SalonPlayer player{*this};
  bool exists(const std::string& path) { return engine().activeScene().find(path) != nullptr; }
  std::shared_ptr<engine::Texture> skin(const std::string& customer) {
    return component<engine::SkinnedMeshRenderer>(customer).materials().at(0)->getTexture(engine::kMainTexture);
  }
};

std::shared_ptr<engine::Texture> picture(const std::string& path) { return engine::Asset<engine::Texture>(path).get(); }

// What a step's tool works on, as the level holds it: where it is taken,
// or the hair it rubs.
std::vector<engine::GameObject*> targetsOf(SalonPlayer& p, const TreatmentStep& s) {
  if (s.goal == TreatmentGoal::HairParameters) return {&s.hair->gameObject()};
  return p.stepTargets(s);
}

bool inBox(const engine::GameObject& target, engine::Vec2 world) {
  const auto* box = target.getComponent<engine::BoxCollider2D>();
  return box && box->containsPoint(world);
}

// The rings of a tool's hint: the centre of each ring picture under it.
std::vector<engine::Vec2> ringCentres(const engine::GameObject& indicator) {
  std::vector<engine::Vec2> out;
  for (const engine::Image* image : indicator.getComponentsInChildren<engine::Image>(true))
    out.push_back(image->gameObject().worldMatrix().apply({0, kRingAbove}));
  return out;
}

// A picture's rectangle in the world (axis-aligned: tools are not turned).
engine::UiBounds pictureBounds(engine::SpriteRenderer& s) {
  const engine::Vec2 size = s.drawnSize();
  const engine::Affine2D m = s.gameObject().worldMatrix();
  const engine::Vec2 a = m.apply({-s.pivot.x * size.x, -s.pivot.y * size.y});
  const engine::Vec2 b = m.apply({(1 - s.pivot.x) * size.x, (1 - s.pivot.y) * size.y});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

engine::UiBounds rectBounds(const engine::UiRect& r) {
  const engine::Quad q = r.worldQuad();
  engine::UiBounds b{q.corner[0].x, q.corner[0].y, q.corner[0].x, q.corner[0].y};
  for (const engine::Vec2& c : q.corner) {
    b.x0 = std::min(b.x0, c.x), b.y0 = std::min(b.y0, c.y);
    b.x1 = std::max(b.x1, c.x), b.y1 = std::max(b.y1, c.y);
  }
  return b;
}

bool overlaps(const engine::UiBounds& a, const engine::UiBounds& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// ---------------------------------------------------------------- customers

// Character selection's three guests, in its order, in every salon: the
// character and skin of the chosen one, whichever level; the hair of the
// level sits on her (same frame as her body).
TEST(SalonLayout, EveryGuestOfCharacterSelectionSitsInTheChairWithHerOwnSkin) {
  struct Guest { const char* name; std::string skin; };
  const Guest guests[] = {{"Mia", kLight}, {"Zara", kMedium}, {"Lily", kTan}};
  for (const char* scene : kScenes) {
    for (int g = 0; g < 3; ++g) {
      SCOPED_TRACE(std::string(scene) + ", guest " + std::to_string(g));
      LogCapture log;
      Salon s(scene, g, g, g);  // each guest in another level
      EXPECT_TRUE(s.object(guests[g].name).activeInHierarchy());
      for (int other = 0; other < 3; ++other) {
        if (other == g) continue;
        EXPECT_FALSE(s.exists(guests[other].name)) << guests[other].name << " left";
      }
      EXPECT_EQ(s.skin(guests[g].name), picture(guests[g].skin));
      const engine::GameObject& rig = s.object("Level" + std::to_string(g + 1) + "/HairRig");
      EXPECT_EQ(s.object(guests[g].name).worldPosition(), rig.worldPosition()) << "her hair sits on her head";
      EXPECT_EQ(s.object(guests[g].name).localScale(), rig.localScale());
      EXPECT_TRUE(log.lines.empty()) << "first problem logged: " << log.lines.front();
    }
  }
}

// A character and a skin index that do not belong together (a debug setting,
// a future screen) still show that character with one of her own skins.
TEST(SalonLayout, NoPairOfCharacterAndSkinShowsAWrongSkin) {
  struct Pair { int player; const char* name; std::vector<std::string> skins; };
  const Pair pairs[] = {{0, "Mia", {kLight, kTan}}, {1, "Zara", {kMedium}}, {2, "Lily", {kLight, kTan}}};
  for (const char* scene : kScenes) {
    for (const Pair& p : pairs) {
      for (int texture = 0; texture < 3; ++texture) {
        SCOPED_TRACE(std::string(scene) + ", character " + std::to_string(p.player) + ", skin " +
                     std::to_string(texture));
        LogCapture log;
        Salon s(scene, 0, p.player, texture);
        const auto shown = s.skin(p.name);
        EXPECT_TRUE(std::any_of(p.skins.begin(), p.skins.end(), [&](const std::string& k) { return shown == picture(k); }));
        EXPECT_TRUE(log.lines.empty()) << "first problem logged: " << log.lines.front();
      }
    }
  }
}

// ---------------------------------------------------------------- hints and tools

// While a tool is held off its targets, its hint rings mark every target
// of the step, each ring inside the trigger box of what the tool works on.
// Foam spots the shampoo has not found yet show their outline.
TEST(SalonLayout, EveryHintRingStandsOnWhatItsToolWorksOn) {
  for (const char* scene : kScenes) {
    for (int level = 0; level < 3; ++level) {
      Salon s(scene, level);
      TreatmentSteps& steps = s.player.steps();
      for (size_t i = 0; i < steps.steps.size(); ++i) {
        const TreatmentStep& step = steps.steps[i];
        SCOPED_TRACE(std::string(scene) + " level " + std::to_string(level + 1) + ", step " + std::to_string(i) +
                     " (" + step.tool->name() + ")");
        const Drag* drag = step.tool->getComponent<Drag>();
        ASSERT_TRUE(drag && drag->MouseDownIndicator);
        const std::vector<engine::GameObject*> targets = targetsOf(s.player, step);
        const std::vector<engine::Vec2> rings = ringCentres(*drag->MouseDownIndicator);
        ASSERT_FALSE(targets.empty());
        for (const engine::Vec2& ring : rings)
          EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [&](auto* t) { return inBox(*t, ring); }))
              << "a ring at (" << ring.x << ", " << ring.y << ") marks nothing the tool works on";
        for (const engine::GameObject* t : targets)
          EXPECT_TRUE(std::any_of(rings.begin(), rings.end(), [&](engine::Vec2 r) { return inBox(*t, r); }))
              << t->path() << " has no ring";
      }
      for (engine::GameObject* spot : s.player.targetsNamed("Soap")) {
        EXPECT_FALSE(spot->getComponent<engine::Image>()->enabled()) << spot->path() << " starts without foam";
        const engine::GameObject* outline = spot->find("Outline");
        ASSERT_NE(outline, nullptr) << spot->path();
        EXPECT_TRUE(outline->activeInHierarchy() && outline->getComponent<engine::Image>()->enabled())
            << spot->path() << " shows where it is";
      }
    }
  }
}

// Every level shows what its stars take: its clock and the seconds to keep,
// or its play time counting up and the par to beat.
TEST(SalonLayout, EveryLevelShowsItsClockOrItsPar) {
  for (const char* scene : kScenes) {
    for (int level = 0; level < 3; ++level) {
      SCOPED_TRACE(std::string(scene) + " level " + std::to_string(level + 1));
      Salon s(scene, level);
      const Gameplay_Level_Props& l = s.player.controller().gameplay_Level_Props[level];
      EXPECT_TRUE(s.object(kPanels + "TopBar/ClockBox").activeInHierarchy());
      EXPECT_TRUE(s.object(kPanels + "TopBar/ClockBox/Goal").activeInHierarchy());
      const std::string goal = s.component<engine::Text>(kPanels + "TopBar/ClockBox/Goal/Text").text();
      const std::string clock = s.component<engine::Text>(kPanels + "TopBar/ClockBox/Time").text();
      if (l.isTimeBased) {
        EXPECT_EQ(goal, "3 stars with " + std::to_string(StarRating::secondsLeftForThreeStars(l.timeInSeconds)) +
                            " seconds left");
        EXPECT_NE(clock, "00 : 00");
      } else {
        EXPECT_EQ(goal, "3 stars under " + std::to_string(StarRating::secondsTakenForThreeStars(l.timeInSeconds)) +
                            " seconds");
        EXPECT_EQ(clock, "00 : 00") << "the play time, from nothing";
      }
    }
  }
}

// Every tool of every level waits in a well of the tray beside the chair,
// clear of every target and of the panels, with its "tap me" hand on it.
TEST(SalonLayout, EveryToolRestsInAWellOfTheTray) {
  for (const char* scene : kScenes) {
    for (int level = 0; level < 3; ++level) {
      Salon s(scene, level);
      const engine::Vec3 trayAt = s.object("Tray").worldPosition();
      const engine::Vec2 tray{trayAt.x, trayAt.y};
      const engine::UiBounds card = rectBounds(s.component<engine::UiRect>(kPanels + "LevelCompletePanel/Card"));
      const engine::UiBounds hint = rectBounds(s.component<engine::UiRect>(kPanels + "Hint"));
      std::vector<const engine::BoxCollider2D*> targetBoxes;
      for (auto* box : s.player.level().getComponentsInChildren<engine::BoxCollider2D>(true))
        if (!box->gameObject().getComponent<Drag>()) targetBoxes.push_back(box);
      for (const TreatmentStep& step : s.player.steps().steps) {
        engine::GameObject& tool = *step.tool;
        SCOPED_TRACE(std::string(scene) + " level " + std::to_string(level + 1) + ": " + tool.name());
        const engine::UiBounds shown = pictureBounds(*tool.getComponent<engine::SpriteRenderer>());
        const engine::Vec2 middle = shown.centre();
        const float row = std::round((middle.y - tray.y) / kWellStep);
        EXPECT_LE(std::abs(row), 1) << "on one of the three wells";
        EXPECT_NEAR(middle.x, tray.x, kWellHalfWidth / 2);
        EXPECT_NEAR(middle.y, tray.y + row * kWellStep, kWellHalfHeight / 2);
        EXPECT_FALSE(overlaps(shown, card)) << "clear of the result card";
        EXPECT_FALSE(overlaps(shown, hint)) << "clear of the hint";
        const engine::WorldBox own = tool.getComponent<engine::BoxCollider2D>()->worldBox();
        for (const engine::BoxCollider2D* t : targetBoxes)
          EXPECT_FALSE(own.overlaps(t->worldBox())) << "touches " << t->gameObject().path() << " at rest";
        const engine::GameObject& hand = *tool.getComponent<Drag>()->MouseUpIndicator;
        const engine::UiBounds handRect = rectBounds(*hand.getComponent<engine::UiRect>());
        EXPECT_TRUE(shown.contains({handRect.centre().x, handRect.y1})) << "the hand's fingertip is on the tool";
      }
    }
  }
}

// ---------------------------------------------------------------- titles and panels

TEST(SalonLayout, TheTitleIsTheLevelCardsOwnWords) {
  struct Case { const char* scene; const char* title; };
  for (const Case& c : {Case{"SalonMode1", "Wash & Dry · Level"}, Case{"SalonMode2", "Comb & Cut · Level"},
                        Case{"SalonMode3", "Straighten & Colour · Level"}}) {
    Salon s(c.scene, 1);
    EXPECT_EQ(s.component<engine::Text>(kPanels + "TopBar/Title").text(), c.title);
    EXPECT_EQ(s.component<engine::Text>(kPanels + "TopBar/Level").text(), "2");
  }
}

// The complete, game-complete and fail panels leave the hair in view: their
// cards and everything on them stand left of every part of the hair.
TEST(SalonLayout, ResultPanelsStandBesideTheHair) {
  for (const char* scene : kScenes) {
    for (int level = 0; level < 3; ++level) {
      Salon s(scene, level);
      float hairLeft = 0;
      for (auto* box : s.player.level().getComponentsInChildren<engine::BoxCollider2D>(true))
        if (!box->gameObject().getComponent<Drag>())
          for (const engine::Vec2& c : box->worldBox().corner) hairLeft = std::min(hairLeft, c.x);
      for (const char* panel : {"LevelCompletePanel", "GameCompletePanel", "LevelFailPanel"}) {
        SCOPED_TRACE(std::string(scene) + " level " + std::to_string(level + 1) + ": " + panel);
        engine::GameObject& root = s.object(kPanels + panel);
        for (const engine::UiRect* r : root.getComponentsInChildren<engine::UiRect>(true)) {
          if (&r->gameObject() == &root) continue;  // the light backdrop over the whole screen
          EXPECT_LT(rectBounds(*r).x1, hairLeft) << r->gameObject().path();
        }
      }
    }
  }
}

// Each row of buttons on a panel stands centred on the panel's card.
TEST(SalonLayout, EveryRowOfButtonsOnAPanelIsCentredOnItsCard) {
  Salon s("SalonMode1", 0);
  for (const char* panel :
       {"InstructionPanel", "PausePanel", "LevelCompletePanel", "GameCompletePanel", "LevelFailPanel", "NoVideoNotice"}) {
    SCOPED_TRACE(panel);
    engine::GameObject& root = s.object(kPanels + panel);
    const engine::UiBounds card = rectBounds(s.component<engine::UiRect>(kPanels + panel + "/Card"));
    std::map<int, std::pair<float, float>> rows;  // by height: the row's left and right
    for (engine::Button* b : root.getComponentsInChildren<engine::Button>(true)) {
      if (&b->gameObject() == &root) continue;  // a backdrop that closes the panel
      const engine::UiBounds r = rectBounds(*b->gameObject().getComponent<engine::UiRect>());
      auto [at, added] = rows.try_emplace(static_cast<int>(std::lround((r.y0 + r.y1) / 2)), r.x0, r.x1);
      at->second = {std::min(at->second.first, r.x0), std::max(at->second.second, r.x1)};
    }
    ASSERT_FALSE(rows.empty());
    for (const auto& [y, span] : rows)
      EXPECT_NEAR((span.first + span.second) / 2, (card.x0 + card.x1) / 2, 1) << "the row at " << y;
  }
}

}  // namespace
