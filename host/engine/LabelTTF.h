// A text label: a sprite whose texture is the text as the shell's text
// renderer draws it (Image::initWithString), drawn again on every change of
// the text.
//
// A label has a box (its dimensions; zero: the text's own extent), an
// alignment in that box, a font name and a font size, in points; the shell
// gets them in device pixels, cut to integers. The flag and the value are
// the core's addition, handed to the shell's renderer as given (an outline
// and its colour, for instance); labels made without them pass false and 0.
// Without the shell's method the label has no texture and keeps its text.
//
// Rendering thread only.
#pragma once

#include <string>

#include "host/engine/Sprite.h"

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class LabelTTF : public Sprite {
 public:
  // The text's own extent, centred.
  static LabelTTF* labelWithString(const std::string& text, const std::string& fontName, float fontSize);
  static LabelTTF* labelWithString(const std::string& text, const Size& dimensions, TextAlignment alignment,
                                   const std::string& fontName, float fontSize);
  static LabelTTF* textLabelWithRenderFlags(const std::string& text, const Size& dimensions, TextAlignment alignment,
                                            const std::string& fontName, float fontSize, bool flag, int value);

  bool initWithString(const std::string& text, const Size& dimensions, TextAlignment alignment,
                      const std::string& fontName, float fontSize, bool flag, int value);

  // Draws the text again (even when it is unchanged).
  void setString(const std::string& text);
  const std::string& getString() const { return m_text; }
  const Size& getDimensions() const { return m_dimensions; }
  TextAlignment getAlignment() const { return m_alignment; }
  const std::string& getFontName() const { return m_fontName; }
  float getFontSize() const { return m_fontSize; }
  bool getRenderFlag() const { return m_renderFlag; }
  int getRenderValue() const { return m_renderValue; }

 private:
  void render();

  std::string m_text;
  Size m_dimensions;
  TextAlignment m_alignment = TextAlignment::Center;
  std::string m_fontName;
  float m_fontSize = 0;
  bool m_renderFlag = false;
  int m_renderValue = 0;
};

}  // namespace engine
