/*
 * Maps full paths to textures and owns one reference to each. Lookups resolve the given path
 * first, so callers may pass the same relative name they loaded with. Returned pointers carry no
 * reference for the caller: whoever keeps a texture must retain it, which also protects it from
 * removeUnusedTextures.
 */
#include "host/engine/TextureCache.h"

#include <android/log.h>

#include "host/engine/FileUtils.h"
#include "host/engine/Image.h"
#include "host/engine/Texture2D.h"

namespace engine {
namespace {

const char* const kTag = "texturecache";
TextureCache* sharedCache = nullptr;

}  // namespace

TextureCache* TextureCache::sharedTextureCache() {
  if (!sharedCache) sharedCache = new TextureCache();
  return sharedCache;
}

void TextureCache::purgeSharedTextureCache() {
  delete sharedCache;
  sharedCache = nullptr;
}

// Does not create the cache: with none there is nothing to reload.
void TextureCache::reloadAllTextures() {
  if (!sharedCache) return;
  for (auto& entry : sharedCache->m_textures) entry.second->reload();
}

// Gives up the cache's references only; textures retained elsewhere live on.
TextureCache::~TextureCache() { removeAllTextures(); }

Texture2D* TextureCache::addImage(const std::string& path) {
  if (path.empty()) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "addImage: no file name");
    return nullptr;
  }
  const std::string key = FileUtils::fullPathFromRelativePath(path);
  auto found = m_textures.find(key);
  if (found != m_textures.end()) return found->second;

  // read and decode the picture, then make its texture
  Image* image = new Image();
  Texture2D* texture = nullptr;
  // The file is read by the path as given; only the map key is the resolved one.
  if (image->initWithImageFile(path)) {
    texture = new Texture2D();
    if (texture->initWithImage(image)) {
      texture->setFileName(path);
      // The reference from new passes to the map, so there is no extra retain here; the failure
      // branch has to release it instead.
      m_textures[key] = texture;
    } else {
      texture->release();
      texture = nullptr;
    }
  }
  // The texture has its own padded copy of the pixels, so the image can go.
  image->release();
  if (!texture) __android_log_print(ANDROID_LOG_ERROR, kTag, "no texture for %s", path.c_str());
  return texture;
}

// With a key already cached, the image is not looked at, not even for null.
Texture2D* TextureCache::addUIImage(Image* image, const std::string& key) {
  if (!key.empty()) {
    auto found = m_textures.find(FileUtils::fullPathFromRelativePath(key));
    if (found != m_textures.end()) return found->second;
  }
  Texture2D* texture = new Texture2D();
  if (!texture->initWithImage(image)) {
    texture->release();
    return nullptr;
  }
  // Without a key the map holds no reference, so the caller must retain the texture to keep it
  // beyond the autorelease pool.
  if (key.empty()) return static_cast<Texture2D*>(texture->autorelease());
  texture->setFileName(key);
  m_textures[FileUtils::fullPathFromRelativePath(key)] = texture;
  return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
  auto found = m_textures.find(FileUtils::fullPathFromRelativePath(path));
  return found == m_textures.end() ? nullptr : found->second;
}

// Searches by pointer through the whole map, as the texture does not know its key; one that is not
// cached is left alone.
void TextureCache::removeTexture(Texture2D* texture) {
  for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
    if (it->second == texture) {
      it->second->release();
      m_textures.erase(it);
      return;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& path) {
  auto found = m_textures.find(FileUtils::fullPathFromRelativePath(path));
  if (found == m_textures.end()) return;
  found->second->release();
  m_textures.erase(found);
}

void TextureCache::removeAllTextures() {
  for (auto& entry : m_textures) entry.second->release();
  m_textures.clear();
}

void TextureCache::removeUnusedTextures() {
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    // A count of 1 is the cache's own reference, so nobody else has retained the texture.
    if (it->second->retainCount() == 1) {
      __android_log_print(ANDROID_LOG_DEBUG, kTag, "removing unused texture %s", it->first.c_str());
      it->second->release();
      // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
      it = m_textures.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
