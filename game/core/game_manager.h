// GameManager: run-time state of one process, never saved: whether the
// progress file has been loaded, and what the selection screens chose for
// the level screen.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/field_visitor.h"

class GameManager {
 public:
  static GameManager& Instance();

  bool Initialized = false;
  bool bannerCalled = false;
  std::string GameStatus;
  int32_t objectivesAchieved = 0;
  int32_t SessionStatus = 0;
  bool SessionAd = false;
  int32_t selectedPlayer = 0;
  int32_t selectedLevel = 0;
  int32_t totalKills = 0;
  int32_t selectedTexture = 0;
  bool stopPlaying = false;
  bool showStats = false;

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, Initialized, bannerCalled, GameStatus, objectivesAchieved, SessionStatus, SessionAd,
                  selectedPlayer, selectedLevel, totalKills, selectedTexture, stopPlaying, showStats);
  }
};
