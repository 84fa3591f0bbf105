// VELMORA_LevelSelection: the level selection screen. The salon levels are a
// carousel of panels that the arrows turn endlessly both ways: the middle
// panel slides out to one side while the next comes in from the other. A
// level's button opens its salon scene behind a 4-second bar; Menu and Back
// return to the main menu.
//
// The component sits outside `uiPanel`: hiding the panel while loading would
// otherwise stop the loading routine with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/image.h"
#include "game/screens/carousel_panels.h"
#include "game/screens/screen_exit.h"

class VELMORA_LevelSelection : public engine::Component {
  ENGINE_COMPONENT(VELMORA_LevelSelection)

 public:
  // Each name is the scene its level button opens: button 0 opens SalonMode3.
  enum class LoadLevel { SalonMode3 = 0, SalonMode2 = 1, SalonMode1 = 2 };

  engine::Ref<engine::GameObject> uiPanel;       // hidden while loading
  engine::Ref<engine::GameObject> loadingPanel;  // shown while loading
  engine::Ref<engine::Image> fillBar;
  CarouselPanels modesInfo;                      // the level panels, in carousel order
  engine::Ref<engine::AudioSource> selectionSFX;  // optional
  int32_t selectedIndex = 0;                     // the panel in the middle
  float timeInterval = 0.2f;                     // seconds of one slide
  CarouselPanels mRS_Managers;                   // the set panels, built at start
  LoadLevel loadLevel = LoadLevel::SalonMode3;   // the level last chosen

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<VELMORA_LevelSelection>& op);

  void start() override;

  void RightSeletionBtn();
  void LeftSelectionBtn();
  void SelectItem(int32_t levelButton);  // 0, 1 or 2
  void Menu();
  void BackFun();

  // The timed bar over `delay`, then `sceneName`; false when the press was
  // ignored or the scene cannot be opened.
  bool Loading(std::string sceneName, float delay);

  // On the way to another scene: the level cards' buttons hand nothing over
  // then, so the choice that is loading stays the one the salon gets.
  bool leaving() const { return exit_.leaving(); }

 private:
  // Slides the middle panel out to outX and panel `index` in from inX.
  void turnTo(int32_t index, float outX, float inX);
  // The first way out taken is the one followed: a second press while a bar
  // fills would fill it twice as fast, or race a second scene load.
  ScreenExit exit_;
};

ENGINE_ENUM(VELMORA_LevelSelection::LoadLevel, {{"SalonMode3", 0}, {"SalonMode2", 1}, {"SalonMode1", 2}})
