#include "game/screens/scene_link.h"

#include "engine/core/game_object.h"
#include "engine/platform/log.h"

using namespace engine;

void SceneLink::fields(FieldVisitor& v) { ENGINE_FIELDS(v, sceneName, fillBar, uiPanel, loadingPanel, seconds); }

void SceneLink::Open() {
  if (exit_.leaving()) return;
  if (sceneName.empty()) {
    logError("SceneLink on '" + gameObject().path() + "': no scene to open");
    return;
  }
  LoadingPanels panels{uiPanel, loadingPanel};
  // Under the hidden panel the bar would stop half way and never open the
  // scene; the panel stays up instead.
  if (uiPanel) {
    for (GameObject* o = &gameObject(); o; o = o->parent()) {
      if (o == &*uiPanel) {
        logError("SceneLink on '" + gameObject().path() + "' sits inside the panel it hides; the panel stays up");
        panels.hide = nullptr;
        break;
      }
    }
  }
  exit_.leave(*this, sceneName, ExitBar::timed(fillBar, seconds), panels);
}
