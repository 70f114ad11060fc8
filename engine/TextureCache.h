#pragma once
// Loads each image once, by bare file name, and hands out the backend's texture for it.
// A missing or unreadable image gives the backend's visible placeholder; it is reported once on
// stderr and never stops the game.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Backend.h"
#include "engine/NameMemo.h"

namespace qe {

class FileLocator;

struct Texture {
  std::string name;  // the name it was asked for ("cardb1.png")
  TextureInfo info;
};

class TextureCache {
 public:
  TextureCache(Backend& backend, const FileLocator& locator);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Never null: a missing image yields a placeholder texture.
  const Texture* addImage(std::string_view name);
  const Texture* getTextureForKey(std::string_view name) const;  // null when not loaded
  std::size_t size() const { return textures_.size(); }

 private:
  Backend& backend_;
  const FileLocator& locator_;
  // Looked up by the names sprites give (a string_view), without building a string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Texture, NameHash, std::equal_to<>> textures_;
  // Every sprite asks here, most of them with a name literal: those skip the hashing.
  NameMemo<Texture> recent_;
};

}  // namespace qe
