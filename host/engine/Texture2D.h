// A GL texture made from an image.
//
// The pixels are kept, padded to power-of-two sides (GL ES 1.1), so the
// texture can be uploaded whenever a context needs it: the GL name is made at
// first use under a current context, and made again after the context was
// lost (a new context serial, GLState). Without a context the texture has
// its sizes and no name, so sprites lay out headless exactly as they draw.
//
// Rendering thread only.
#pragma once

#include <GLES/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/engine/Geometry.h"
#include "host/engine/Object.h"

namespace engine {

class Image;

class Texture2D : public Object {
 public:
  Texture2D();
  ~Texture2D() override;

  bool initWithImage(const Image* image);

  // The GL name, uploading the pixels first when this context has none; 0
  // without a current context.
  GLuint getName();
  // Drops the name (nothing to drop when its context is gone) and uploads
  // again when a context is current.
  void reload();

  // The padded sides, in pixels.
  unsigned getPixelsWide() const { return m_pixelsWide; }
  unsigned getPixelsHigh() const { return m_pixelsHigh; }
  // The picture's own size, in pixels and in points.
  const Size& getContentSizeInPixels() const { return m_contentSizeInPixels; }
  Size getContentSize() const;
  // The share of the padded sides that the picture covers.
  float getMaxS() const { return m_maxS; }
  float getMaxT() const { return m_maxT; }
  bool hasPremultipliedAlpha() const { return true; }

  // Smooth (the default) or sharp sampling.
  void setAntiAliasTexParameters();
  void setAliasTexParameters();

  // The file the texture was read from, as it was asked for; empty for others.
  const std::string& getFileName() const { return m_fileName; }
  void setFileName(const std::string& name) { m_fileName = name; }

 private:
  void upload();
  void deleteName();
  void applyFilter();

  std::vector<uint8_t> m_pixels;  // m_pixelsWide x m_pixelsHigh RGBA
  unsigned m_pixelsWide = 0;
  unsigned m_pixelsHigh = 0;
  Size m_contentSizeInPixels;
  float m_maxS = 0;
  float m_maxT = 0;
  GLint m_filter = GL_LINEAR;
  GLuint m_name = 0;
  unsigned m_contextSerial = 0;  // of the context that made m_name
  std::string m_fileName;
};

}  // namespace engine
