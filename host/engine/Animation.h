// A sequence of sprite frames shown one after another, each for `delay`
// seconds (Animate may spread them over another total duration instead).
#pragma once

#include <string>

#include "host/engine/Geometry.h"
#include "host/engine/Object.h"

namespace engine {

class Array;
class SpriteFrame;
class Texture2D;

class Animation : public Object {
 public:
  static Animation* animation();
  // The array's sprite frames, in order; anything else in it is skipped.
  static Animation* animationWithFrames(Array* frames, float delay = 0);
  Animation();
  ~Animation() override;

  void addFrame(SpriteFrame* frame);
  // A frame of the whole picture file; a missing file adds nothing (logged).
  void addFrameWithFileName(const std::string& file);
  void addFrameWithTexture(Texture2D* texture, const Rect& rect);

  // The frames, in order (SpriteFrame objects).
  Array* getFrames() const { return m_frames; }
  float getDelay() const { return m_delay; }
  void setDelay(float delay) { m_delay = delay; }
  const std::string& getName() const { return m_name; }
  void setName(const std::string& name) { m_name = name; }

 private:
  Array* m_frames;  // retained
  float m_delay = 0;
  std::string m_name;
};

}  // namespace engine
