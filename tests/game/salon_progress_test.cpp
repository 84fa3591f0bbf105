// Each salon's own progress: levels open one after another within a salon,
// a replay keeps the best stars, and an older file's one shared number is
// turned into the same open levels once.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/salon_progress.h"
#include "tests/support/log_capture.h"

namespace {

// Checks which levels salon_progress holds open and which stars it keeps, working on plain
// SalonProgress records with no scene or progress file. Levels are counted from 0 and a salon is
// chosen by its name. The first test replays lists of results in order, the second passes input
// that must be refused, and the third turns one levelsUnlocked number into open levels.
struct Result { int level; int stars; };

TEST(SalonProgress, ResultsOpenTheNextLevelOfTheirSalonAndKeepTheBestStars) {
  struct Case { const char* what; std::vector<Result> results; std::vector<bool> open; std::vector<int> stars; };
  const std::vector<Case> cases = {
      {"nothing played", {}, {true, false, false}, {0, 0, 0}},
      {"level 1 done", {{0, 2}}, {true, true, false}, {2, 0, 0}},
      {"a worse replay keeps the best", {{0, 3}, {0, 1}}, {true, true, false}, {3, 0, 0}},
      {"a better replay raises it", {{0, 1}, {0, 3}}, {true, true, false}, {3, 0, 0}},
      {"stars out of range", {{0, 7}, {1, -2}}, {true, true, true}, {3, 0, 0}},
      {"the last level opens nothing more", {{0, 1}, {1, 1}, {2, 2}}, {true, true, true}, {1, 1, 2}},
  };
  for (const Case& c : cases) {
    SalonProgress p;
    // Stars out of range are limited, not refused: 7 is kept as 3 and -2 as 0. Index 1 finished
    // with -2 still opens index 2, because finishing is what opens a level.
    for (const Result& r : c.results) EXPECT_TRUE(salon_progress::recordCompleted(p, "SalonMode2", r.level, r.stars));
    for (int level = 0; level < 3; ++level) {
      EXPECT_EQ(salon_progress::isOpen(p, "SalonMode2", level), c.open[level]) << c.what << ", level " << level + 1;
      EXPECT_EQ(salon_progress::bestStars(p, "SalonMode2", level), c.stars[level]) << c.what << ", level " << level + 1;
      EXPECT_EQ(salon_progress::isOpen(p, "SalonMode1", level), level == 0) << c.what << ": another salon";
    }
    // Finishing index 2 must not add a fourth entry for a level that does not exist.
    EXPECT_LE(p.SalonMode2.size(), 3u) << c.what;
  }
}

TEST(SalonProgress, NoSalonAndLevelsOutOfRangeKeepNothing) {
  testing_support::LogCapture log;
  SalonProgress p;
  EXPECT_FALSE(salon_progress::recordCompleted(p, "FashionStyle", 0, 3));
  EXPECT_FALSE(salon_progress::recordCompleted(p, "SalonMode1", -1, 3));
  // The range check has to come before the list grows to the index, here about a billion entries.
  EXPECT_FALSE(salon_progress::recordCompleted(p, "SalonMode1", 1 << 30, 3));
  EXPECT_TRUE(p.SalonMode1.empty()) << "a hostile index grows nothing";
  EXPECT_TRUE(log.contains("is no salon"));
  EXPECT_TRUE(log.contains("out of range"));
}

TEST(SalonProgress, AnOlderFilesNumberOpensTheSameLevelsInEverySalonOnce) {
  struct Case { int levelsUnlocked; std::vector<bool> open; };
  const std::vector<Case> cases = {
      {1, {true, false, false}}, {2, {true, true, false}}, {3, {true, true, true}},
      {500, {true, true, true}}, {0, {true, false, false}}, {-9, {true, false, false}}};
  for (const Case& c : cases) {
    SalonProgress p;
    EXPECT_TRUE(salon_progress::deriveFromLevelsUnlocked(p, c.levelsUnlocked));
    for (const char* salon : {"SalonMode1", "SalonMode2", "SalonMode3"})
      for (int level = 0; level < 3; ++level)
        EXPECT_EQ(salon_progress::isOpen(p, salon, level), c.open[level]) << c.levelsUnlocked << " " << salon;
    // The second call returns false and changes nothing: after 1, passing 3 must leave index 2
    // closed.
    EXPECT_FALSE(salon_progress::deriveFromLevelsUnlocked(p, 3)) << "once only";
    if (c.levelsUnlocked < 3) EXPECT_FALSE(salon_progress::isOpen(p, "SalonMode1", 2)) << c.levelsUnlocked;
  }
}

}  // namespace
