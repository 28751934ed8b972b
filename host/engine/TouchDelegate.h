// What a touch receiver implements. A targeted delegate gets one touch at a
// time and claims it by returning true from ccTouchBegan; it then gets that
// touch's moves and its end or cancel. A standard delegate gets the sets of
// touches of each event. Layers are both kinds; a sprite mixes this in.
// A delegate leaves the dispatcher when it is destroyed.
#pragma once

namespace engine {

class Set;
class Touch;

class TouchDelegate {
 public:
  virtual ~TouchDelegate();

  virtual bool ccTouchBegan(Touch* touch);
  virtual void ccTouchMoved(Touch* touch);
  virtual void ccTouchEnded(Touch* touch);
  virtual void ccTouchCancelled(Touch* touch);

  virtual void ccTouchesBegan(Set* touches);
  virtual void ccTouchesMoved(Set* touches);
  virtual void ccTouchesEnded(Set* touches);
  virtual void ccTouchesCancelled(Set* touches);
};

}  // namespace engine
