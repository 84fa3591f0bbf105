// LevelCardButton: a button of a level card, either one of its level badges
// (1, 2, 3) or the card's Play. A press hands the salon what the card shows,
// the level and the guest (GameManager.selectedLevel, selectedPlayer and
// selectedTexture), then opens the card's salon through the screen's
// SelectItem(levelButton). It sits on the object of the Button that calls it.
//
//   { "type": "LevelCardButton", "fields": { "levelSelection": "LevelSelection",
//     "levelButton": 2, "level": 1, "customer": 0,
//     "lockBadge": "Canvas/UI/Carousel/Panel0/Levels/Level2/Lock",
//     "label": "Canvas/UI/Carousel/Panel0/Levels/Level2/Number" } }
//   ... "onClick": [ { "target": "Canvas/UI/Carousel/Panel0/Levels/Level2", "op": "Play" } ]
//
// Level i (0-based) is open while i < SaveData.LevelsUnlocked; level 1 is
// always open. A badge of a level not yet open shows its padlock, is dimmed
// and does nothing. With `highestOpen` the button plays the highest open
// level instead of `level` (the card's Play).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/text.h"
#include "game/screens/velmora_level_selection.h"

class LevelCardButton : public engine::Component {
  ENGINE_COMPONENT(LevelCardButton)

 public:
  engine::Ref<VELMORA_LevelSelection> levelSelection;
  int32_t levelButton = 0;   // SelectItem's argument: which salon the card opens
  int32_t level = 0;         // the level played, 0-based
  bool highestOpen = false;  // play the highest open level instead
  int32_t levelCount = 3;    // the levels the card's salon has
  int32_t customer = 0;      // the guest on the card: the salon's character and skin
  engine::Ref<engine::GameObject> lockBadge;  // optional: shown while the level is locked
  engine::Ref<engine::Text> label;            // optional: dimmed with the button while locked

  void fields(engine::FieldVisitor& v) override {
    ENGINE_FIELDS(v, levelSelection, levelButton, level, highestOpen, levelCount, customer, lockBadge, label);
  }
  static void ops(engine::OpTable<LevelCardButton>& op) { op("Play", &LevelCardButton::Play); }

  void start() override;

  void Play();

  // The level a press plays, 0-based; -1 when there is none to play (a
  // locked badge, or a badge of a level the salon does not have).
  int32_t levelToPlay() const;

 private:
  std::string who() const;
};
