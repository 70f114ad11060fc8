#include "engine/TextureCache.h"

#include <cstdio>

#include "engine/FileLocator.h"

namespace qe {

TextureCache::TextureCache(Backend& backend, const FileLocator& locator)
    : backend_(backend), locator_(locator) {}

// Sprites point at the cache's entries, so textures are released only with the cache.
TextureCache::~TextureCache() {
  for (auto& [name, texture] : textures_) {
    if (texture.info.id != kNoTexture) backend_.releaseTexture(texture.info.id);
  }
}

const Texture* TextureCache::addImage(std::string_view name) {
  if (const Texture* known = recent_.find(name)) return known;
  if (auto it = textures_.find(name); it != textures_.end()) {
    recent_.remember(name, it->first, &it->second);
    return &it->second;
  }
  const auto& path = locator_.locate(name);
  Texture texture;
  texture.name = std::string(name);
  // An unresolved name still goes to the backend, which answers with its placeholder.
  texture.info = backend_.loadTexture(path ? *path : locator_.pathForBackend(name));
  if (!path || texture.info.placeholder) {
    std::fprintf(stderr, "qarnel: image \"%s\" %s; drawing a placeholder\n", texture.name.c_str(),
                 path ? "could not be read" : "was not found");
    texture.info.placeholder = true;
  }
  const auto it = textures_.emplace(texture.name, std::move(texture)).first;
  recent_.remember(name, it->first, &it->second);
  return &it->second;
}

const Texture* TextureCache::getTextureForKey(std::string_view name) const {
  const auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : &it->second;
}

}  // namespace qe
