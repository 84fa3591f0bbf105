// LevelCardButton: a button of a level card, either one of its level badges
// (1, 2, 3) or the card's Play. A press hands the salon the level and the
// chosen guest (GameManager.selectedLevel, selectedPlayer and
// selectedTexture), then opens the card's salon through the screen's
// SelectItem(levelButton). It sits on the object of the Button that calls it.
//
//   { "type": "LevelCardButton", "fields": { "levelSelection": "LevelSelection",
//     "levelButton": 2, "level": 1,
//     "lockBadge": "Canvas/UI/Carousel/Panel0/Levels/Level2/Lock",
//     "label": "Canvas/UI/Carousel/Panel0/Levels/Level2/Number",
//     "stars": "Canvas/UI/Carousel/Panel0/Levels/Level2/Stars",
//     "lockedNote": "Canvas/UI/Carousel/Panel0/LockedNote" } }
//   ... "onClick": [ { "target": "Canvas/UI/Carousel/Panel0/Levels/Level2", "op": "Play" } ]
//
// Each salon keeps its own progress (SaveData.SalonProgress): level 1 is
// always open, the next once the one before is completed. A badge of a level
// not yet open shows its padlock and is dimmed; pressed, it shakes and the
// note says what opens it. A badge shows the best stars earned. With
// `highestOpen` the button is the card's Play: it plays the salon's first
// level without three stars, or its last.
//
// The guest is the one picked on character selection (SaveData.SelectedGuest)
// while she is open; otherwise the first guest, who always is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/text.h"
#include "game/salon/star_rating.h"
#include "game/screens/level_selection_screen.h"

// A guest as a card shows her: her name and her figure, the card's copy of
// her picture on character selection.
struct CardGuest {
  std::string name;
  engine::Ref<engine::GameObject> figure;

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, name, figure); }
};

class LevelCardButton : public engine::Component {
  ENGINE_COMPONENT(LevelCardButton)

 public:
  engine::Ref<VELMORA_LevelSelection> levelSelection;
  int32_t levelButton = 0;   // SelectItem's argument: which salon the card opens
  int32_t level = 0;         // the level played, 0-based
  bool highestOpen = false;  // the card's Play: the level to play next instead
  int32_t levelCount = 3;    // the levels the card's salon has
  engine::Ref<engine::GameObject> lockBadge;  // optional: shown while the level is locked
  engine::Ref<engine::Text> label;            // optional: dimmed with the button while locked
  engine::Ref<StarRating> stars;              // optional: the best stars earned on the level
  engine::Ref<engine::GameObject> lockedNote;  // optional: a note whose text says what opens a locked level
  float noteSeconds = 2.5f;                   // how long the note stays
  // The card's Play only, each optional: the tools of the level it opens
  // (toolLines by level, shown in toolsLine) and the guest it seats
  // (guests in character selection's order: her name in guestName, her
  // figure the only one shown).
  engine::Ref<engine::Text> toolsLine;
  std::vector<std::string> toolLines;
  engine::Ref<engine::Text> guestName;
  std::vector<CardGuest> guests;

  void fields(engine::FieldVisitor& v) override {
    ENGINE_FIELDS(v, levelSelection, levelButton, level, highestOpen, levelCount, lockBadge, label, stars, lockedNote,
                  noteSeconds, toolsLine, toolLines, guestName, guests);
  }
  static void ops(engine::OpTable<LevelCardButton>& op) { op("Play", &LevelCardButton::Play); }

  void start() override;

  void Play();

  // The level a press plays, 0-based; -1 when there is none to play (a
  // locked badge, or a badge of a level the salon does not have).
  int32_t levelToPlay() const;
  // The salon scene the card opens ("" when levelButton names none).
  std::string salon() const;

 private:
  std::string who() const;
  void refuse();
  void showCard();
  engine::Routine hideNoteLater(uint64_t shownAs);

  float restX_ = 0;
  bool shaking_ = false;
  uint64_t noteShown_ = 0;  // which showing of the note a later hide belongs to
};
