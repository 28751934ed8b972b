// The textures read from files, kept by full path (the file utilities'
// fullPathFromRelativePath), so each file becomes one texture however many
// sprites show it. The cache holds one reference to each texture.
//
// After a lost GL context every texture is uploaded again: reloadAllTextures
// does it at once for the cached ones; any other texture (a label's, one a
// frame still holds) does it when it is next drawn.
//
// Rendering thread only.
#pragma once

#include <map>
#include <string>

namespace engine {

class Image;
class Texture2D;

class TextureCache {
 public:
  static TextureCache* sharedTextureCache();
  // Destroys the shared cache, releasing every texture; the next
  // sharedTextureCache makes a fresh, empty one.
  static void purgeSharedTextureCache();
  static void reloadAllTextures();

  // The texture of the file, read on first use; null (logged) when the file
  // is missing or no picture.
  Texture2D* addImage(const std::string& path);
  // A texture of the image kept under the key; an existing one of the key is returned as it is.
  Texture2D* addUIImage(Image* image, const std::string& key);
  Texture2D* textureForKey(const std::string& path) const;

  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& path);
  void removeAllTextures();
  // Drops the textures that only the cache holds.
  void removeUnusedTextures();
  unsigned count() const { return static_cast<unsigned>(m_textures.size()); }

 private:
  TextureCache() = default;
  ~TextureCache();

  std::map<std::string, Texture2D*> m_textures;  // retained, by full path
};

}  // namespace engine
