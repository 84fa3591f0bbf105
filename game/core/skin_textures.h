// Skin textures (Helper): dresses a character's body in a skin picture.
#pragma once

#include <memory>

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

class Helper {
 public:
  // Dresses a character in a skin: every material whose name contains
  // "_Body" (case-sensitive) on the active skinned and plain mesh renderers
  // of refObject and its active descendants shows refTextures as "_MainTex".
  // Hair, clothes and eyes keep their pictures. Only each renderer's own
  // material copies change, so characters sharing a body material keep
  // theirs. A null texture gives the body its scene picture back.
  static void SetTextures(engine::GameObject& refObject, std::shared_ptr<engine::Texture> refTextures);
};
