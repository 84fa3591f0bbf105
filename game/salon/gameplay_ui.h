// The level screen's panels, texts and loading bar.
#pragma once

#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"

// Gathers the scene references through which the level screen shows its state: objects to switch
// on and off, texts to write and an image for the loading bar. The struct has no behaviour of its
// own. Its visitor method hands over each reference under a key spelled like the member, which
// ties scene data to these members.
struct Gameplay_UI {
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::GameObject> levelCompletePanel;
  engine::Ref<engine::GameObject> gameCompletePanel;  // after the last level
  engine::Ref<engine::GameObject> levelFailPanel;
  engine::Ref<engine::GameObject> loadingPanel;
  engine::Ref<engine::GameObject> instructionPanel;
  engine::Ref<engine::GameObject> pauseBtn;
  engine::Ref<engine::Text> gameLevel;
  engine::Ref<engine::Text> levelTime;  // its parent is the clock box
  engine::Ref<engine::Text> totalCoins;
  engine::Ref<engine::Text> totalKills;  // kept for the scene; not written
  engine::Ref<engine::Text> startInstruction;
  engine::Ref<engine::Text> loadProgressText;
  engine::Ref<engine::Text> levelCompleteCoins;
  engine::Ref<engine::Text> levelFailedCoins;  // kept for the scene; not written
  engine::Ref<engine::Text> gameCompleteCoins;
  engine::Ref<engine::Image> loadingBarFill;

  // The keys are plain strings, separate from the C++ names, so renaming a member does not change
  // its key. A new member needs its own line here, or the visitor never sees it.
  void fields(engine::FieldVisitor& v) {
    v("pausePanel", pausePanel);
    v("levelCompletePanel", levelCompletePanel);
    v("gameCompletePanel", gameCompletePanel);
    v("levelFailPanel", levelFailPanel);
    v("loadingPanel", loadingPanel);
    v("instructionPanel", instructionPanel);
    v("pauseBtn", pauseBtn);
    v("gameLevel", gameLevel);
    v("levelTime", levelTime);
    v("totalCoins", totalCoins);
    v("totalKills", totalKills);
    v("startInstruction", startInstruction);
    v("loadProgressText", loadProgressText);
    v("levelCompleteCoins", levelCompleteCoins);
    v("levelFailedCoins", levelFailedCoins);
    v("gameCompleteCoins", gameCompleteCoins);
    v("loadingBarFill", loadingBarFill);
  }
};
