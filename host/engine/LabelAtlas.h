// A label of characters cut from one picture of equal cells (a digit atlas
// such as "number/white.png"): the cells run left to right, then row by
// row, the first cell showing `startChar` and each next cell the next
// character code. A character outside the cells leaves its place blank.
// The content size is the text's length in cells by one cell (in points).
//
// Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "host/engine/Node.h"
#include "host/engine/TexturedQuad.h"

namespace engine {

class Texture2D;

class LabelAtlas : public Node {
 public:
  // A missing atlas gives a label that keeps its text and draws nothing (logged).
  static LabelAtlas* labelWithString(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                     unsigned itemHeight, char startChar);
  ~LabelAtlas() override;

  bool initWithString(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                      unsigned itemHeight, char startChar);

  void setString(const std::string& text);
  const std::string& getString() const { return m_text; }
  Texture2D* getTexture() const { return m_texture; }
  // The quads drawn, one per character.
  const std::vector<TexturedQuad>& getQuads() const { return m_quads; }

  void setOpacity(uint8_t opacity) override;
  void setColor(const Color3B& color) override;
  void draw() override;

 private:
  void updateAtlasValues();

  std::string m_text;
  Texture2D* m_texture = nullptr;  // retained
  unsigned m_itemWidth = 0;        // points
  unsigned m_itemHeight = 0;
  unsigned char m_startChar = 0;
  std::vector<TexturedQuad> m_quads;
};

}  // namespace engine
