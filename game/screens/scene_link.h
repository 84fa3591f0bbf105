// SceneLink: a button's way to another screen. Its Open operation fills a
// timed loading bar over `seconds` of game time, hiding `uiPanel` and showing
// `loadingPanel` (both optional), then opens `sceneName`.
//
//   { "name": "ToModes", "components": [ { "type": "SceneLink", "fields": {
//       "sceneName": "ModeSelection", "fillBar": "Canvas/Loading/Fill",
//       "uiPanel": "Canvas/Menu", "loadingPanel": "Canvas/Loading", "seconds": 3 } } ] }
//   ... "onClick": [ { "target": "Links/ToModes", "op": "Open" } ]
//
// Put it on an object outside `uiPanel`: the bar is a routine of this
// component, and hiding the panel would stop it with its object.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/image.h"
#include "game/screens/screen_exit.h"

class SceneLink : public engine::Component {
  ENGINE_COMPONENT(SceneLink)

 public:
  std::string sceneName;
  engine::Ref<engine::Image> fillBar;
  engine::Ref<engine::GameObject> uiPanel;       // optional: hidden while loading
  engine::Ref<engine::GameObject> loadingPanel;  // optional: shown while loading
  float seconds = 4;

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<SceneLink>& op) { op("Open", &SceneLink::Open); }

  void Open();

 private:
  ScreenExit exit_;  // one bar at a time: a second would fill it twice as fast
};
