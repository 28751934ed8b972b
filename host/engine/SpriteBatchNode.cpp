/*
 * Creates a node that holds a reference to one texture. The file variant asks the shared texture
 * cache and passes on even a null result, so a batch comes back either way.
 */
#include "host/engine/SpriteBatchNode.h"

#include <android/log.h>

#include "host/engine/Texture2D.h"
#include "host/engine/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::batchNodeWithFile(const std::string& file, unsigned capacity) {
  Texture2D* texture = TextureCache::sharedTextureCache()->addImage(file);
  if (!texture) __android_log_print(ANDROID_LOG_ERROR, "spritebatch", "no picture %s for the batch", file.c_str());
  return batchNodeWithTexture(texture, capacity);
}

SpriteBatchNode* SpriteBatchNode::batchNodeWithTexture(Texture2D* texture, unsigned) {
  SpriteBatchNode* batch = new SpriteBatchNode();
  batch->initWithTexture(texture);
  batch->autorelease();
  return batch;
}

SpriteBatchNode::~SpriteBatchNode() {
  if (m_texture) m_texture->release();
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture) {
  // Retaining first keeps the texture alive when it is the one already held and this was its last
  // reference.
  if (texture) texture->retain();
  if (m_texture) m_texture->release();
  m_texture = texture;
  return true;
}

}  // namespace engine
