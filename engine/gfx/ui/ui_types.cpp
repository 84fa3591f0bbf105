/*
 * Adds the four canvas component types to the engine's registry in one call, with UiRect first.
 */
#include "engine/gfx/ui/ui_types.h"

#include "engine/core/registry.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "engine/gfx/ui/ui_rect.h"

namespace engine {

void registerUiTypes() {
  registry().add<UiRect>();
  registry().add<Image>();
  registry().add<Text>();
  registry().add<Button>();
}

}  // namespace engine
