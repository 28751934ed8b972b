// The timed action that steps an officer figure through a pose list, and,
// in battle, shows the numbered effect frames of its two effect layers in
// step with the poses: pose i shows the effect frame i + first frame,
// "TeXiaoXia%04d.png" on the lower layer and "TeXiaoShang%04d.png" on the
// upper one, from the sprite-frame cache (the caller loads the sheet).
//
// The action holds its pose list (retained) until it is destroyed. Its
// duration is the caller's (pose count over the rate); a list without poses
// lays nothing out. When it stops with its restore flag set, the figure
// shows its rest pose again. It acts only on a DVOfficerSprite.
//
// Rendering thread only.
#pragma once

#include "host/engine/IntervalAction.h"

namespace engine {
class Array;
}

class DVOfficerSprite;

class OfficerAnimate : public engine::IntervalAction {
 public:
  // Initialised with initWithDuration (autoreleased).
  static OfficerAnimate* create(float duration, int firstFrame, bool showEffect, engine::Array* poses,
                                bool restoreOnStop);
  ~OfficerAnimate() override;

  bool initWithDuration(float duration, int firstFrame, bool showEffect, engine::Array* poses, bool restoreOnStop);

  void startWithTarget(engine::Node* target) override;
  // With restore on stop, the figure's restoreOriginalFrame; then the ordinary stop.
  void stop() override;
  // Lays pose trunc(n t) out (the last one from t = (n - 1) / n on) and shows its effect frames.
  void update(float t) override;
  // The same action (it plays forward too).
  OfficerAnimate* reverse() const override;
  OfficerAnimate* copy() const override;

  engine::Array* getPoses() const { return m_poses; }
  int getFirstFrame() const { return m_firstFrame; }
  bool getShowEffect() const { return m_showEffect; }
  bool getRestoreOnStop() const { return m_restoreOnStop; }

 private:
  void showEffectFrames(int frameNumber);

  engine::Array* m_poses = nullptr;        // retained
  DVOfficerSprite* m_figure = nullptr;     // the target while started
  int m_firstFrame = 0;
  bool m_restoreOnStop = false;
  bool m_showEffect = false;
};
