// The battle replay's scene layer. The shell's play-battle native hands the
// report text to play(); the layer reads the report once (DVBattleReport),
// draws the background, creates the field (DVBattleFieldLayer) and the
// display (DVBattleInfoLayer) and drives the replay: one round per one-shot
// timer, each armed with the length the field gives for the round just
// started; after the last round the end of battle, and 2.0 s later the
// shell's battle-result screen with the unchanged text and value. The
// shell's answer pops the scene and gives the city map and the control
// panel back their touches.
//
// A report the reader refuses is never played: the result screen opens at
// once with handle 0, so its answer reaches nothing and the city is left as
// it was. Only one replay runs at a time.
//
// A logout ends the replay as the answer does, but no round, end or result
// screen follows, and an answer to a result screen already shown reaches
// nothing.
//
// Thread: rendering thread only (the native copies the text on its own
// thread and hands over).
#pragma once

#include <string>

#include "battle/DVBattleReport.h"
#include "citymap/DVPushedScreen.h"
#include "host/engine/Layer.h"
#include "platform/bridge/DVAlertDialogDelegate.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class DVBattleFieldLayer;
class DVBattleInfoLayer;

class DVBattleLayer : public engine::Layer, public DVAlertDialogDelegate, public DVPushedScreen {
 public:
  // What the play-battle native does on the rendering thread: refused
  // (logged) before the home screen exists or while a replay runs; an
  // unplayable report opens the result screen at once; otherwise the scene
  // is built and pushed. A null text is `text` absent.
  static void play(const std::string* text, int value);
  // Builds the scene of a checked report and turns the city's touches off;
  // null (nothing changed) when the report is refused.
  static engine::Scene* scene(const std::string& text, int value);

  DVBattleLayer(const std::string& text, int value);
  ~DVBattleLayer() override;
  // The report read (false when refused), scaling, background, field and display.
  bool init() override;
  // The first entry arms the first round's timer.
  void onEnter() override;

  // One step of the replay; always run as a one-shot timer.
  void timer(float dt);
  void playRound();
  // Stops the replay and opens the result screen (once).
  void replayEnded();
  // The result screen's answer: leaves the replay, once, while it runs.
  void onConFirmOK(int type) override;
  void onCancel(int type) override;
  void endAtLogout() override;

  // Every touch is claimed and passed to the display.
  bool ccTouchBegan(engine::Touch* touch) override;
  void ccTouchMoved(engine::Touch* touch) override;
  void ccTouchEnded(engine::Touch* touch) override;
  void ccTouchCancelled(engine::Touch* touch) override;
  void registerWithTouchDispatcher() override;

  // --- State, read by the tests ---
  const DVBattleReport& report() const { return m_report; }
  DVBattleFieldLayer* field() const { return m_field; }
  DVBattleInfoLayer* display() const { return m_display; }
  engine::Sprite* background() const { return m_background; }
  size_t roundIndex() const { return m_roundIndex; }
  bool allRoundsPlayed() const { return m_allRoundsPlayed; }
  bool resultShown() const { return m_resultShown; }

 private:
  void arm(float seconds);
  void applyScale(const engine::Size& win);
  // The globals that still name this replay are cleared.
  void forgetGlobals();

  std::string m_text;
  DVBattleReport m_report;
  size_t m_roundIndex = 0;
  int m_value;
  bool m_allRoundsPlayed = false;
  bool m_entered = false;
  bool m_resultShown = false;
  bool m_left = false;
  engine::Scene* m_scene = nullptr;            // not retained: the scene holds the layer
  DVBattleFieldLayer* m_field = nullptr;       // a child
  DVBattleInfoLayer* m_display = nullptr;      // a child
  engine::Sprite* m_background = nullptr;      // a child
};
