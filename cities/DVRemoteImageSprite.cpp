#include "cities/DVRemoteImageSprite.h"

#include <android/log.h>

#include "host/engine/Image.h"
#include "host/engine/SpriteFrame.h"
#include "host/engine/Texture2D.h"

namespace {

const char* const kTag = "remoteimage";

}  // namespace

DVRemoteImageSprite* DVRemoteImageSprite::spriteWithImageUrl(const char* address, const engine::Size& size) {
  return engine::createWithInit<DVRemoteImageSprite>(&DVRemoteImageSprite::initWithImageUrl, address, size);
}

bool DVRemoteImageSprite::initWithImageUrl(const char* address, const engine::Size& size) {
  if (!engine::Sprite::init()) return false;
  // The request holds only the handle: the sprite may go before the answer.
  engine::Image::getRemoteImage(address ? address : "", size, m_handle.id(),
                                engine::selector(&DVRemoteImageSprite::imageCallback));
  return true;
}

void DVRemoteImageSprite::imageCallback(void* answer) {
  auto* image = static_cast<engine::Image*>(answer);
  if (!image) return;

  // the picture as a texture of its own, shown whole through one frame
  auto* texture = new engine::Texture2D();
  if (texture->initWithImage(image)) {
    const engine::Size& size = texture->getContentSize();
    setDisplayFrame(engine::SpriteFrame::frameWithTexture(texture, engine::Rect(0, 0, size.width, size.height)));
  } else {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "the fetched picture is empty: the sprite stays empty");
  }
  // the frame keeps the texture
  texture->release();
  image->release();
}
