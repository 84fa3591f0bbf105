// GameTutorial: the first level's coaching messages, one per treatment step.
// The first message shows with the screen; each step reports its completion
// through ShowInstruction(its number, from 1), which puts the message away
// and brings the next one three game seconds later. After the last one the
// tutorial is over.
//
// A report counts only for the message on show, and only once: a repeated
// report, one for another message or one out of range is ignored (the out
// of range ones, and a scene without messages, with a log line).
//
//   { "type": "GameTutorial", "fields": {
//       "Instruction": ["Level1/Tutorial/Panel/Msg1", "Level1/Tutorial/Panel/Msg2"],
//       "MsgPanel": "Level1/Tutorial/Panel" } }
//   a step's "onCompleted": [{ "target": "Level1/Tutorial", "op": "ShowInstruction", "arg": 1 }]
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

class GameTutorial : public engine::Component {
  ENGINE_COMPONENT(GameTutorial)

  // Game seconds between a step done and the next message.
  static constexpr float kNextMessageDelay = 3.0f;

  std::vector<engine::Ref<engine::GameObject>> Instruction;  // the messages, in step order
  engine::Ref<engine::GameObject> MsgPanel;                  // the card they show on

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, Instruction, MsgPanel, nextMsg, x); }
  static void ops(engine::OpTable<GameTutorial>& op) { op("ShowInstruction", &GameTutorial::ShowInstruction); }

  void start() override;
  // Step `count` (from 1) is done.
  void ShowInstruction(int32_t count);

  // A message is on show and waits for its step.
  bool waitingForStep() const { return nextMsg; }
  // The number of the message on show (or last shown), from 1; 0 before the start.
  int32_t messageNumber() const { return x; }
  bool over() const { return over_; }

 private:
  engine::Routine ShowNextMsg(int32_t count);
  int32_t messageCount() const { return static_cast<int32_t>(Instruction.size()); }
  void showMessage(int32_t index, bool on);
  void showPanel(bool on);

  bool nextMsg = false;
  int32_t x = 0;
  bool over_ = false;
};
