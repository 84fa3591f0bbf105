/*
 * Finds a material's textures by property name and shares one material per name among its users.
 * The library holds weak references, so a material lives only as long as someone uses it, and a
 * later request for that name makes a new one.
 */
#include "engine/gfx/material.h"

#include "engine/platform/log.h"

namespace engine {

std::shared_ptr<Texture> Material::getTexture(std::string_view property) const {
  // A texture set at run time hides the defined one; setting null removes it, and the defined one
  // shows again.
  if (auto it = runtimeTextures_.find(property); it != runtimeTextures_.end()) return it->second;
  for (const MaterialTexture& t : textures)
    if (t.property == property) return t.texture.get();
  return nullptr;
}

void Material::setTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  if (property.empty()) {
    logWarning("material '" + name + "': setTexture without a property name ignored");
    return;
  }
  if (texture) runtimeTextures_.insert_or_assign(std::string(property), std::move(texture));
  else if (auto it = runtimeTextures_.find(property); it != runtimeTextures_.end()) runtimeTextures_.erase(it);
}

// Order matters: the same textures listed differently count as a different definition. Run-time
// textures are not compared.
bool Material::sameDefinition(const Material& other) const {
  if (name != other.name || textures.size() != other.textures.size()) return false;
  for (size_t i = 0; i < textures.size(); ++i)
    if (textures[i].property != other.textures[i].property ||
        textures[i].texture.path() != other.textures[i].texture.path())
      return false;
  return true;
}

namespace {

std::map<std::string, std::weak_ptr<Material>, std::less<>>& sharedByName() {
  static std::map<std::string, std::weak_ptr<Material>, std::less<>> entries;
  return entries;
}

}  // namespace

std::shared_ptr<Material> MaterialLibrary::share(const Material& definition, std::string_view user) {
  // Nameless materials are never shared; each caller gets its own copy.
  if (definition.name.empty()) return std::make_shared<Material>(definition);
  auto& entries = sharedByName();
  if (auto it = entries.find(definition.name); it != entries.end()) {
    if (auto existing = it->second.lock()) {
      if (!existing->sameDefinition(definition))
        logWarning("material '" + definition.name + "' on '" + std::string(user) +
                   "' differs from the one already in use; using the first");
      return existing;
    }
  }
  auto made = std::make_shared<Material>(definition);
  // Overwrites, because an expired entry may still sit under this name and a plain insert would
  // keep it.
  entries.insert_or_assign(definition.name, made);
  return made;
}

std::shared_ptr<Material> MaterialLibrary::find(std::string_view name) {
  auto& entries = sharedByName();
  auto it = entries.find(name);
  // Null for an unknown name and also for a material whose last user has gone.
  return it == entries.end() ? nullptr : it->second.lock();
}

}  // namespace engine
