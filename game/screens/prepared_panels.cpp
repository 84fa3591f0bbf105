/*
 * Hands each panel that is set to the renderer for early picture decoding; without a renderer
 * service it does nothing.
 */
#include "game/screens/prepared_panels.h"

#include "engine/core/engine.h"
#include "engine/gfx/renderer.h"

void preparePanels(std::initializer_list<engine::Ref<engine::GameObject>> panels) {
  engine::Renderer* renderer = engine::Engine::current().findService<engine::Renderer>();
  if (!renderer) return;
  for (const engine::Ref<engine::GameObject>& panel : panels)
    if (panel) renderer->preparePictures(*panel);
}
