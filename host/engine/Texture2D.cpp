/*
 * Pads an image to power-of-two sides in m_pixels and uploads those pixels to GL. initWithImage
 * uploads through reload, which does nothing in GL without a current context; getName then catches
 * up later. m_name counts as valid only while m_contextSerial matches the current serial, so a
 * lost context is noticed on the next getName.
 */
#include "host/engine/Texture2D.h"

#include <android/log.h>

#include <cstring>

#include "host/engine/Director.h"
#include "host/engine/GLState.h"
#include "host/engine/Image.h"

namespace engine {
namespace {

// The smallest power of two not below value: 100 gives 128, 128 stays 128, and 0 gives 1.
unsigned nextPowerOfTwo(unsigned value) {
  unsigned power = 1;
  while (power < value) power <<= 1;
  return power;
}

}  // namespace

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() { deleteName(); }

void Texture2D::deleteName() {
  // a name of a lost context is gone with it
  if (m_name != 0 && m_contextSerial == GLState::contextSerial() && GLState::hasCurrentContext()) {
    glDeleteTextures(1, &m_name);
  }
  // Cleared even when nothing was deleted, so a stale name is not used again.
  m_name = 0;
}

bool Texture2D::initWithImage(const Image* image) {
  // Refused before any member changes, so an earlier picture stays intact.
  if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) {
    __android_log_print(ANDROID_LOG_ERROR, "texture", "a texture needs a picture");
    return false;
  }
  const unsigned width = static_cast<unsigned>(image->getWidth());
  const unsigned height = static_cast<unsigned>(image->getHeight());
  m_pixelsWide = nextPowerOfTwo(width);
  m_pixelsHigh = nextPowerOfTwo(height);

  // the picture in the top-left corner of the padded pixels
  m_pixels.assign(static_cast<size_t>(m_pixelsWide) * m_pixelsHigh * 4, 0);
  const uint8_t* source = image->getData().data();
  // Copied row by row because padded rows are longer: with a width of 100, row 1 starts at byte
  // 400 of the source but at byte 512 of m_pixels.
  for (unsigned row = 0; row < height; ++row) {
    std::memcpy(&m_pixels[static_cast<size_t>(row) * m_pixelsWide * 4], source + static_cast<size_t>(row) * width * 4,
                static_cast<size_t>(width) * 4);
  }
  m_contentSizeInPixels = Size(static_cast<float>(width), static_cast<float>(height));
  // A width of 100 in 128 gives 0.78125; quads must stop there or they would show the padding.
  m_maxS = static_cast<float>(width) / static_cast<float>(m_pixelsWide);
  m_maxT = static_cast<float>(height) / static_cast<float>(m_pixelsHigh);
  reload();
  return true;
}

Size Texture2D::getContentSize() const {
  float scale = Director::sharedDirector()->getContentScaleFactor();
  return Size(m_contentSizeInPixels.width / scale, m_contentSizeInPixels.height / scale);
}

GLuint Texture2D::getName() {
  // A name from another context is overwritten without a delete, since that number may belong to a
  // different texture in the new context.
  if (m_name == 0 || m_contextSerial != GLState::contextSerial()) upload();
  return m_name;
}

void Texture2D::reload() {
  deleteName();
  upload();
}

void Texture2D::upload() {
  // Reset before the early return, so getName gives 0 when nothing can be uploaded.
  m_name = 0;
  if (m_pixels.empty() || !GLState::hasCurrentContext()) return;
  glGenTextures(1, &m_name);
  m_contextSerial = GLState::contextSerial();
  glBindTexture(GL_TEXTURE_2D, m_name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(m_pixelsWide), static_cast<GLsizei>(m_pixelsHigh), 0,
               GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  applyFilter();
}

// Acts on whichever texture is bound, so callers bind theirs first.
void Texture2D::applyFilter() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_filter);
}

void Texture2D::setAntiAliasTexParameters() {
  m_filter = GL_LINEAR;
  // Without a name the choice is just stored in m_filter, and the next upload applies it.
  if (m_name != 0 && GLState::hasCurrentContext()) {
    glBindTexture(GL_TEXTURE_2D, getName());
    applyFilter();
  }
}

void Texture2D::setAliasTexParameters() {
  m_filter = GL_NEAREST;
  if (m_name != 0 && GLState::hasCurrentContext()) {
    glBindTexture(GL_TEXTURE_2D, getName());
    applyFilter();
  }
}

}  // namespace engine
