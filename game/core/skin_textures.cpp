// Skin textures on a character (Helper::SetTextures).
#include "game/core/skin_textures.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/gfx/mesh_renderer.h"

namespace {

constexpr std::string_view kBodyMaterial = "_Body";

void dressBody(engine::MeshRenderer& renderer, const std::shared_ptr<engine::Texture>& skin) {
  for (const auto& material : renderer.materials())
    if (material->name.find(kBodyMaterial) != std::string::npos) material->setTexture(engine::kMainTexture, skin);
}

}  // namespace

void Helper::SetTextures(engine::GameObject& refObject, std::shared_ptr<engine::Texture> refTextures) {
  for (engine::SkinnedMeshRenderer* renderer : refObject.getComponentsInChildren<engine::SkinnedMeshRenderer>())
    dressBody(*renderer, refTextures);
  // A skinned renderer is a mesh renderer too; it has been dressed above.
  for (engine::MeshRenderer* renderer : refObject.getComponentsInChildren<engine::MeshRenderer>())
    if (!dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) dressBody(*renderer, refTextures);
}
