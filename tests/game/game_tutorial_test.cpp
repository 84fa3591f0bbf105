// The first level's tutorial: one message at a time, moved on only by the
// step of the message on show, the next one three game seconds later, the
// end after the last, and the reports it ignores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_types.h"
#include "game/side/game_tutorial.h"
#include "tests/support/all_log_lines.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::AllLogLines;
using testing_support::TestHost;

// Plays the tutorial by reporting finished steps through ShowInstruction and looking at which
// messages are on show. A report for the message on show hides it and its panel, and three seconds
// of game time later the next one appears, until the last ends the tutorial. Other reports leave
// that course as it was. Most waits last 3.1 s, just long enough for a next message to appear if
// one is due.
const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/tutorial";
// In message order, so entry 0 is the message that step 1 puts away.
const char* const kMessages[] = {"Tutorial/Panel/One", "Tutorial/Panel/Two", "Tutorial/Panel/Three"};

// The fixture's tutorial has three messages on one panel.
struct TutorialScreen : TestHost {
  explicit TutorialScreen(const std::string& scene = "Tutorial") : TestHost(kContent, registerGameTypes) {
    // Throws so that a test never goes on with a scene that failed to load.
    if (!load(scene)) throw std::runtime_error(scene + " did not load");
    // The first message appears in this frame, so a test finds it on show as soon as the screen is
    // built.
    step();
  }
  GameTutorial& tutorial() { return component<GameTutorial>("Tutorial"); }
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
  // The message numbers (from 1) on show.
  std::vector<int> onShow() {
    // Goes by activeInHierarchy, so a message that is active itself under a hidden panel does not
    // count as on show.
    std::vector<int> out;
    for (int i = 0; i < 3; ++i)
      if (shown(kMessages[i])) out.push_back(i + 1);
    return out;
  }
};

TEST(GameTutorial, TheFirstMessageShowsWithTheScreen) {
  TutorialScreen s;
  EXPECT_TRUE(s.shown("Tutorial/Panel"));
  EXPECT_EQ(s.onShow(), std::vector<int>{1});
  EXPECT_TRUE(s.tutorial().waitingForStep());
  EXPECT_EQ(s.tutorial().messageNumber(), 1);
}

TEST(GameTutorial, EachStepPutsItsMessageAwayAndTheNextComesThreeSecondsLater) {
  TutorialScreen s;
  // An odd speed makes the reset visible; at 1 the check below would pass even if the report left
  // the time scale alone.
  s.engine().time().timeScale = 0.5f;  // a report sets play speed again
  s.tutorial().ShowInstruction(1);
  EXPECT_EQ(s.engine().time().timeScale, 1);
  EXPECT_FALSE(s.shown("Tutorial/Panel"));
  EXPECT_TRUE(s.onShow().empty());
  EXPECT_FALSE(s.tutorial().waitingForStep());

  s.stepSeconds(2.9);
  EXPECT_FALSE(s.shown("Tutorial/Panel")) << "the next message waits three seconds";
  // Falls into the wait, 0.1 s before message 2 is due. It must neither be remembered nor skip
  // that message, which still appears on time and waits for its step.
  s.tutorial().ShowInstruction(2);  // its step cannot count before its message shows
  s.stepSeconds(0.2);
  EXPECT_TRUE(s.shown("Tutorial/Panel"));
  EXPECT_EQ(s.onShow(), std::vector<int>{2});
  EXPECT_TRUE(s.tutorial().waitingForStep());
  EXPECT_EQ(s.tutorial().messageNumber(), 2);
}

TEST(GameTutorial, TheWaitIsGameTime) {
  TutorialScreen s;
  s.tutorial().ShowInstruction(1);
  s.engine().time().timeScale = 0;  // a panel over the level stops game time
  // Five seconds of frames are longer than the wait, yet none of it passes while game time stands.
  s.stepSeconds(5);
  EXPECT_TRUE(s.onShow().empty());
  s.engine().time().timeScale = 1;
  // The full three seconds are still to come, as nothing was used up during the stop.
  s.stepSeconds(3.1);
  EXPECT_EQ(s.onShow(), std::vector<int>{2});
}

TEST(GameTutorial, TheThirdOfThreeEndsTheTutorial) {
  TutorialScreen s;
  for (int n = 1; n <= 3; ++n) {
    ASSERT_EQ(s.onShow(), std::vector<int>{n});
    s.tutorial().ShowInstruction(n);
    // Waits after the third report too, so a message wrongly brought back at the end would be
    // seen.
    s.stepSeconds(3.1);
  }
  EXPECT_TRUE(s.tutorial().over());
  EXPECT_FALSE(s.shown("Tutorial/Panel"));
  EXPECT_TRUE(s.onShow().empty());
  EXPECT_FALSE(s.tutorial().waitingForStep());
  s.tutorial().ShowInstruction(3);  // a late report brings nothing back
  s.stepSeconds(3.1);
  EXPECT_TRUE(s.onShow().empty());
}

TEST(GameTutorial, ReportsOfAnotherOrTheSameStepAgainChangeNothing) {
  // A list of reports replayed in order, where a negative number is a wait in seconds and not a
  // step.
  struct Case { const char* what; std::vector<int> reports; std::vector<int> onShowAfter; bool waiting; };
  const Case cases[] = {
      {"the second step while the first message shows", {2}, {1}, true},
      {"the first step twice", {1, 1}, {}, false},
      {"the first step again once the second message shows", {1, -3, 1}, {2}, true},  // -3: wait it out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TutorialScreen s;
    for (int report : c.reports) {
      // -3 turns into 3.1 s, just past the moment the second message appears.
      if (report < 0) s.stepSeconds(-report + 0.1);
      else s.tutorial().ShowInstruction(report);
    }
    EXPECT_EQ(s.onShow(), c.onShowAfter);
    EXPECT_EQ(s.tutorial().waitingForStep(), c.waiting);
  }
}

TEST(GameTutorial, OutOfRangeReportsAndAnEmptyListAreIgnoredWithALogLine) {
  struct Case { const char* scene; int report; const char* logged; };
  const Case cases[] = {
      {"Tutorial", 0, "step 0 is not among the 3 messages"},
      {"Tutorial", -2, "step -2 is not among the 3 messages"},
      {"Tutorial", 4, "step 4 is not among the 3 messages"},
      {"TutorialEmpty", 1, "step 1 reported to a tutorial without messages"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + ", step " + std::to_string(c.report));
    // Made before the screen, so lines from its start are caught as well.
    AllLogLines log;
    TutorialScreen s(c.scene);
    // The panel is up with messages and down without, so each case is compared with its own start.
    const bool panelBefore = s.shown("Tutorial/Panel");
    s.tutorial().ShowInstruction(c.report);
    s.stepSeconds(3.1);
    EXPECT_TRUE(log.contains(c.logged));
    EXPECT_EQ(s.shown("Tutorial/Panel"), panelBefore);
    // The number stays at 1 while the first message waits, and is 0 when there are no messages.
    EXPECT_EQ(s.tutorial().messageNumber(), std::string(c.scene) == "Tutorial" ? 1 : 0);
  }
  // A fresh log, so the line found below can only come from this start and not from the loop
  // above.
  AllLogLines log;
  TutorialScreen empty("TutorialEmpty");
  EXPECT_TRUE(log.contains("no messages to show")) << "an empty list says so when the screen starts";
  EXPECT_FALSE(empty.shown("Tutorial/Panel"));
}

}  // namespace
