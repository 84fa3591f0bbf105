// Material: a named set of pictures a renderer draws with, each under a
// property name ("_MainTex" is the one drawn). Scene files write materials
// out in full; at run time renderers that name the same material share one
// object from the MaterialLibrary, so a change to it shows on all of them.
//
//   "sharedMaterials": [ { "name": "Body", "textures": [
//       { "property": "_MainTex", "texture": "art/body.png" } ] } ]
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/gfx/texture.h"

namespace engine {

inline constexpr std::string_view kMainTexture = "_MainTex";

struct MaterialTexture {
  ENGINE_RECORD(MaterialTexture)
  std::string property;
  Asset<Texture> texture;

  void fields(FieldVisitor& v) { ENGINE_FIELDS(v, property, texture); }
};

class Material {
  ENGINE_RECORD(Material)
  std::string name;
  std::vector<MaterialTexture> textures;

  void fields(FieldVisitor& v) { ENGINE_FIELDS(v, name, textures); }

  // The texture set at run time for this property, else the file's; null
  // when the material has neither.
  std::shared_ptr<Texture> getTexture(std::string_view property) const;
  // A run-time picture (a character's skin) that wins over the file's.
  // Null takes it away again.
  void setTexture(std::string_view property, std::shared_ptr<Texture> texture);

  // Same name and same files; run-time textures are not compared.
  bool sameDefinition(const Material& other) const;

 private:
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> runtimeTextures_;
};

// The process-wide shared materials, by name. An entry lives while some
// renderer holds it, so a new scene starts from its files again.
class MaterialLibrary {
 public:
  // The shared material of this name, made from `definition` when there is
  // none yet. A different definition under a taken name is logged (naming
  // `user`) and the first one kept. Unnamed materials are never shared.
  static std::shared_ptr<Material> share(const Material& definition, std::string_view user);
  // Null when no renderer holds a material of this name.
  static std::shared_ptr<Material> find(std::string_view name);
};

}  // namespace engine
