/*
 * Shows a text as a sprite whose texture is a picture drawn by the shell. The factory methods lead
 * to initWithString, which stores the settings and calls setString, and that renders the text at
 * once. Each render makes an image, turns it into a texture and gives that to the sprite, so every
 * change of text costs a full drawing by the shell, even if the text is the same.
 */
#include "host/engine/LabelTTF.h"

#include <android/log.h>

#include "host/engine/Director.h"
#include "host/engine/Image.h"
#include "host/engine/Texture2D.h"

namespace engine {
namespace {

// The shell's alignment of each of ours.
ImageAlign imageAlign(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left:
      return ImageAlign::Left;
    case TextAlignment::Right:
      return ImageAlign::Right;
    case TextAlignment::Center:
      break;
  }
  // Also reached by a value outside the enumeration, which is thus centred.
  return ImageAlign::Center;
}

LabelTTF* createLabel(const std::string& text, const Size& dimensions, TextAlignment alignment,
                      const std::string& fontName, float fontSize, bool flag, int value) {
  LabelTTF* label = new LabelTTF();
  label->initWithString(text, dimensions, alignment, fontName, fontSize, flag, value);
  // The label comes back autoreleased: a caller that keeps it must retain it or add it to a
  // parent.
  label->autorelease();
  return label;
}

}  // namespace

LabelTTF* LabelTTF::labelWithString(const std::string& text, const std::string& fontName, float fontSize) {
  // The empty size asks the shell for the text's own extent instead of a fixed box.
  return createLabel(text, Size(), TextAlignment::Center, fontName, fontSize, false, 0);
}

LabelTTF* LabelTTF::labelWithString(const std::string& text, const Size& dimensions, TextAlignment alignment,
                                    const std::string& fontName, float fontSize) {
  return createLabel(text, dimensions, alignment, fontName, fontSize, false, 0);
}

LabelTTF* LabelTTF::textLabelWithRenderFlags(const std::string& text, const Size& dimensions,
                                             TextAlignment alignment, const std::string& fontName, float fontSize,
                                             bool flag, int value) {
  return createLabel(text, dimensions, alignment, fontName, fontSize, flag, value);
}

bool LabelTTF::initWithString(const std::string& text, const Size& dimensions, TextAlignment alignment,
                              const std::string& fontName, float fontSize, bool flag, int value) {
  // The sprite is set up first, since setString below already gives it a texture.
  Sprite::init();
  m_dimensions = dimensions;
  m_alignment = alignment;
  m_fontName = fontName;
  m_fontSize = fontSize;
  m_renderFlag = flag;
  m_renderValue = value;
  // Must follow the settings above, because the rendering reads them all.
  setString(text);
  return true;
}

void LabelTTF::setString(const std::string& text) {
  m_text = text;
  render();
}

void LabelTTF::render() {
  // Sizes are in points and the shell draws in pixels: a font size of 20 at scale 2 is drawn at
  // 40. The casts drop fractions, so 15 at scale 1.5 becomes 22.
  const float scale = Director::sharedDirector()->getContentScaleFactor();
  Image* image = new Image();
  Texture2D* texture = nullptr;
  if (image->initWithString(m_text, static_cast<int>(m_dimensions.width * scale),
                            static_cast<int>(m_dimensions.height * scale), imageAlign(m_alignment), m_fontName,
                            static_cast<int>(m_fontSize * scale), m_renderFlag, m_renderValue)) {
    texture = new Texture2D();
    if (!texture->initWithImage(image)) {
      // A texture that could not be filled is given up, and the label goes on as if there were no
      // picture.
      texture->release();
      texture = nullptr;
    }
  } else {
    __android_log_print(ANDROID_LOG_DEBUG, "label", "no picture for a text of %zu bytes", m_text.size());
  }
  // Released on success and failure alike; the texture has been made by now and the label keeps no
  // image.
  image->release();

  // On failure null and an empty rectangle are set, so the label does not go on with the texture
  // of its former text.
  setTexture(texture);
  // getContentSize is in points, which brings the scaled picture back to the label's own units.
  setTextureRect(texture ? Rect(Point(), texture->getContentSize()) : Rect());
  // Gives up the reference from new, and only here, as the line above still reads the texture's
  // size.
  if (texture) texture->release();
}

}  // namespace engine
