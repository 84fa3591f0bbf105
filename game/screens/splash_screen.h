// The splash screen (VELMORA_SplashScreen).
// The first scene: puts the engine into the state every screen expects,
// loads the progress file once, fills its bar over `waitTime` and opens
// `nextScene`.
#pragma once

#include "engine/core/component.h"
#include "engine/gfx/ui/image.h"
#include "game/core/scenes.h"
#include "game/screens/screen_exit.h"

struct SplashProperties {
  engine::Ref<engine::Image> splashImage;  // shown by the scene, not touched here
  engine::Ref<engine::Image> fillBar;      // required
  float waitTime = 0;
  Scenes nextScene = Scenes::MySplashScreen;

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, splashImage, fillBar, waitTime, nextScene); }
};

class VELMORA_SplashScreen : public engine::Component {
  ENGINE_COMPONENT(VELMORA_SplashScreen)

  SplashProperties splashProps;

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, splashProps); }
  void start() override;
  // The timed bar over waitTime, then nextScene.
  void LoadNextScene();

 private:
  ScreenExit exit_;
};
