// MeshRenderer: a textured quad in the world, centred on its object, that
// draws the first material's "_MainTex" (white fill when it has none).
// SkinnedMeshRenderer is the same drawn thing under the name character
// bodies use.
//
// Materials come in two kinds, as in most engines:
//   sharedMaterials()  the process-wide objects of the MaterialLibrary,
//                      shared with every renderer that names them
//   materials()        this renderer's own copies, made from the shared ones
//                      on the first call; changing them touches no one else
// Once copies are taken they are what is drawn.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/material.h"

namespace engine {

class MeshRenderer : public Component, public Drawable {
  ENGINE_COMPONENT(MeshRenderer)
 public:
  Vec2 size{100, 100};
  int32_t order = 0;  // "sortingOrder" in scene files
  Color color;        // multiplies the picture
  // As the scene file writes them; read once, on the first use.
  std::vector<Material> materialDefinitions;  // "sharedMaterials" in scene files

  void fields(FieldVisitor& v) override;
  void awake() override;
  void draw(DrawContext& context) override;
  int sortingOrder() const override { return order; }

  const std::vector<std::shared_ptr<Material>>& sharedMaterials();
  const std::vector<std::shared_ptr<Material>>& materials();
  // The first of materials(); null (and a log line) when there is none.
  Material* material();
  // The picture the renderer draws now; null for a plain fill.
  std::shared_ptr<Texture> drawnTexture();

 private:
  std::vector<std::shared_ptr<Material>> shared_;
  std::vector<std::shared_ptr<Material>> instances_;
  bool sharedResolved_ = false;
  bool instancesTaken_ = false;
};

class SkinnedMeshRenderer : public MeshRenderer {
  ENGINE_COMPONENT(SkinnedMeshRenderer)
};

void registerMaterialTypes();

}  // namespace engine
