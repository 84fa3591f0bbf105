/*
 * Steps through the messages with two values: x, the number of the step awaited, and nextMsg, true
 * while its message is on show. start shows the first message; ShowInstruction hides it and starts
 * ShowNextMsg, which after the delay shows the next one or sets over_. While that delay runs
 * nextMsg is false, so reports are dropped.
 */
#include "game/side/game_tutorial.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/platform/log.h"

using namespace engine;

void GameTutorial::start() {
  if (Instruction.empty()) {
    logError("GameTutorial: no messages to show; the tutorial is off");
    return;
  }
  showPanel(true);
  showMessage(0, true);
  nextMsg = true;
  x = 1;
}

void GameTutorial::ShowInstruction(int32_t count) {
  if (Instruction.empty()) {
    logError("GameTutorial: step " + std::to_string(count) + " reported to a tutorial without messages");
    return;
  }
  if (count < 1 || count > messageCount()) {
    logError("GameTutorial: step " + std::to_string(count) + " is not among the " +
             std::to_string(messageCount()) + " messages; ignored");
    return;
  }
  // Only the step of the message on show moves the tutorial on, once.
  if (!nextMsg || x != count) return;
  x = count + 1;
  // The message is for play: time runs under it.
  Engine::current().time().timeScale = 1;
  showPanel(false);
  // Steps count from 1 and indexes from 0: step 2 hides index 1, and ShowNextMsg(2) then shows
  // index 2.
  showMessage(count - 1, false);
  nextMsg = false;
  startRoutine(ShowNextMsg(count));
}

Routine GameTutorial::ShowNextMsg(int32_t count) {
  co_await seconds(kNextMessageDelay);
  // After the last step index `count` would be past the end of the list, so the routine stops
  // here.
  if (count == messageCount()) {
    over_ = true;
    logDebug("GameTutorial: the tutorial is over");
    co_return;
  }
  showPanel(true);
  showMessage(count, true);
  nextMsg = true;
}

void GameTutorial::showMessage(int32_t index, bool on) {
  const Ref<GameObject>& message = Instruction[index];
  if (message) message->setActive(on);
  else logError("GameTutorial: message " + std::to_string(index + 1) + " is missing from the scene");
}

void GameTutorial::showPanel(bool on) {
  if (MsgPanel) MsgPanel->setActive(on);
}
