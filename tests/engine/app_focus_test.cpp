// The player leaving the window and coming back: listeners hear each change
// once, and a script's "focus" step takes the same path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/app_focus.h"
#include "engine/core/engine.h"
#include "engine/runner/script.h"

using namespace engine;

TEST(AppFocus, ListenersHearEachChangeOnce) {
  Engine e;
  AppFocus& focus = e.service<AppFocus>();
  std::vector<bool> heard;
  const int id = focus.addListener([&](bool focused) { heard.push_back(focused); });
  EXPECT_TRUE(focus.focused()) << "the game starts in front";
  // The game starts focused, so this call changes nothing and must stay silent, as must the second
  // false below: four calls leave only false, true in heard.
  focus.set(true);
  focus.set(false);
  focus.set(false);
  focus.set(true);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  focus.removeListener(id);
  // This is a real change from true to false, so a count still at 2 shows that the removal, not
  // the check for repeats, kept the listener quiet.
  focus.set(false);
  EXPECT_EQ(heard.size(), 2u);
}

TEST(AppFocus, AThrowingListenerDoesNotSilenceTheOthers) {
  Engine e;
  AppFocus& focus = e.service<AppFocus>();
  int told = 0;
  focus.addListener([](bool) { throw std::runtime_error("listener broke"); });
  // The test passes only if set keeps the first listener's exception from escaping and still calls
  // this one.
  focus.addListener([&](bool) { ++told; });
  focus.set(false);
  EXPECT_EQ(told, 1);
}

TEST(AppFocus, AScriptFocusStepTakesOnlyABoolean) {
  const struct {
    std::string script;
    bool ok;
  } cases[] = {
      {R"([{"at": 1, "focus": false}, {"at": 2, "focus": true}])", true},
      {R"([{"at": 1, "focus": "no"}])", false},
      {R"([{"at": 1, "focus": 0}])", false},
  };
  // The number 0 is refused just like the text "no": nothing is converted to a boolean.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(parseScript(c.script, error).has_value(), c.ok) << c.script << ": " << error;
  }
}
