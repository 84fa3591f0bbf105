#include "engine/gfx/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/gfx/draw_context.h"
#include "engine/platform/log.h"

namespace engine {

void MeshRenderer::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, size);
  v("sortingOrder", order);
  ENGINE_FIELDS(v, color);
  v("sharedMaterials", materialDefinitions);
}

// Joins the library as soon as the scene is live, so the shared materials
// can be found by name before anything is drawn.
void MeshRenderer::awake() { sharedMaterials(); }

const std::vector<std::shared_ptr<Material>>& MeshRenderer::sharedMaterials() {
  if (!sharedResolved_) {
    sharedResolved_ = true;
    const std::string user = gameObject().path();
    for (const Material& definition : materialDefinitions)
      shared_.push_back(MaterialLibrary::share(definition, user));
  }
  return shared_;
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  if (!instancesTaken_) {
    instancesTaken_ = true;
    for (const auto& material : sharedMaterials()) instances_.push_back(std::make_shared<Material>(*material));
  }
  return instances_;
}

Material* MeshRenderer::material() {
  const auto& own = materials();
  if (own.empty()) {
    logWarning(std::string(typeName()) + " on '" + gameObject().path() + "' has no material");
    return nullptr;
  }
  return own.front().get();
}

std::shared_ptr<Texture> MeshRenderer::drawnTexture() {
  // Drawing must not take copies of its own accord: it reads whichever list
  // is in force.
  const auto& list = instancesTaken_ ? instances_ : sharedMaterials();
  if (list.empty()) return nullptr;
  return list.front()->getTexture(kMainTexture);
}

void MeshRenderer::draw(DrawContext& context) {
  const std::shared_ptr<Texture> texture = drawnTexture();
  const Quad quad = Quad::of(gameObject().worldMatrix(), -size.x / 2, -size.y / 2, size.x / 2, size.y / 2);
  context.drawQuad(texture.get(), quad, QuadUv{}, color);
}

void registerMaterialTypes() {
  registry().add<MeshRenderer>();
  registry().add<SkinnedMeshRenderer>();
}

}  // namespace engine
