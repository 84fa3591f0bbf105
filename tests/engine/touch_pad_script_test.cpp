// A script's touch and gamepad steps: what is read and what is refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/runner/script.h"

namespace {

// Each row pairs a script with whether it must parse; a refused script must also leave a reason in
// error.
TEST(TouchAndPadSteps, AScriptTakesATouchAtASelectorAndAPadButtonByItsName) {
  const struct {
    std::string script;
    bool ok;
  } cases[] = {
      {R"([{"at": 1, "touch": "Canvas/Play"}, {"at": 2, "touch": [10, 20], "up": false}])", true},
      {R"([{"at": 1, "touch": [10, 20], "up": true}])", true},
      {R"([{"at": 1, "pad": "a"}, {"at": 2, "pad": "dpad_left"}, {"at": 3, "pad": "START"}])", true},
      {R"([{"at": 1, "pad": "rightshoulder"}, {"at": 2, "pad": "dpleft"}])", true},
      {R"([{"at": 1, "touch": ""}])", false},           // no selector
      {R"([{"at": 1, "touch": [10]}])", false},         // half a point
      {R"([{"at": 1, "touch": [10, 20], "up": 0}])", false},
      {R"([{"at": 1, "click": [10, 20], "up": false}])", false},  // "up" goes with touch only
      {R"([{"at": 1, "up": false}])", false},           // no action
      {R"([{"at": 1, "pad": "z"}])", false},            // no pad has it
      {R"([{"at": 1, "pad": 0}])", false},
      {R"([{"at": 1, "pad": "a", "key": "Space"}])", false},
  };
  for (const auto& c : cases) {
    // A fresh string for each row, so a reason left by an earlier refusal can't pass for this
    // row's own.
    std::string error;
    const auto steps = engine::parseScript(c.script, error);
    // Printing error here shows why the parser turned down a script that should have been
    // accepted.
    EXPECT_EQ(steps.has_value(), c.ok) << c.script << ": " << error;
    if (!c.ok) {
      EXPECT_FALSE(error.empty()) << c.script;
    }
  }
}

// Both steps touch the same point and differ only in "up": left out it reads as true, and an
// explicit false is kept.
TEST(TouchAndPadSteps, ATouchIsLiftedUnlessItSaysOtherwise) {
  std::string error;
  const auto steps = engine::parseScript(R"([{"at": 1, "touch": [1, 2]}, {"at": 2, "touch": [1, 2], "up": false}])", error);
  // Fatal, because the lines below dereference steps.
  ASSERT_TRUE(steps) << error;
  EXPECT_TRUE((*steps)[0].up);
  EXPECT_FALSE((*steps)[1].up);
}

}  // namespace
