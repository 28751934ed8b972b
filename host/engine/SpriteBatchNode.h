// The parent of sprites that all show frames of one texture (a sprite
// sheet's picture). Its children are drawn as any children are, in z order
// through their transforms; the batch names the texture they share. A
// missing picture leaves the batch without a texture (logged); its children
// still show what they have.
#pragma once

#include <string>

#include "host/engine/Node.h"

namespace engine {

class Texture2D;

class SpriteBatchNode : public Node {
 public:
  // The capacity is a hint of the number of children and changes nothing.
  static SpriteBatchNode* batchNodeWithFile(const std::string& file, unsigned capacity = 0);
  static SpriteBatchNode* batchNodeWithTexture(Texture2D* texture, unsigned capacity = 0);
  ~SpriteBatchNode() override;

  bool initWithTexture(Texture2D* texture);

  Texture2D* getTexture() const { return m_texture; }

 private:
  Texture2D* m_texture = nullptr;  // retained
};

}  // namespace engine
