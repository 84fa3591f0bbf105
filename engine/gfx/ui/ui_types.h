// Registers the canvas component types: UiRect, Image, Text, Button.
#pragma once

namespace engine {
void registerUiTypes();
}
