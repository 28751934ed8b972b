// The war room's map: a room of the level chosen in the shell, its eight
// strongholds and their holders' figures, the sign with the room's level and
// number, and the message, back, change-room and refresh buttons. It takes
// touches as a standard (multi-touch) delegate and uses one touch of a set.
//
// Requests: 1 the room lease of `warLevel`, 2 the room's strongholds, 3 the
// retreat. The shell's officer selection panel does the occupation and posts
// "ZHANCHANG_CHANGED_NOTIFY", which reads the room again.
//
// Thread: rendering thread only.
#pragma once

#include "worldmaps/DVRoomMapLayer.h"

namespace engine {
class LabelTTF;
class Set;
}  // namespace engine

class DVWarMapLayer : public DVRoomMapLayer {
 public:
  static DVWarMapLayer* node();
  DVWarMapLayer();
  ~DVWarMapLayer() override;

  void ccTouchesBegan(engine::Set* touches) override;
  void ccTouchesMoved(engine::Set* touches) override;
  void ccTouchesEnded(engine::Set* touches) override;
  void ccTouchesCancelled(engine::Set* touches) override;
  bool init() override;

  void sendRequestRoom() override;
  void refreshWarThreatreLayer() override;
  void handleButton(int tag) override;
  // Occupy: the shell's officer selection panel for the current stronghold.
  void callZhanLing() override;

  // The small class: asset class 32 on a screen class below 1.
  static bool isSmallClass();
  // Where the strongholds stand in a window of that class.
  static std::array<engine::Point, 8> strongholdPlaces(const engine::Size& window, bool small);

  engine::LabelTTF* roomLabel() const { return m_roomLabel; }

 protected:
  float figureScale() const override;
  engine::Node* makeTip() override;
  void sendRetreat(int officerId) override;
  void sendTheatre() override;
  void scaleMenu(DVMenu* menu) override;

 private:
  void layOutButtons(bool small);

  engine::LabelTTF* m_roomLabel = nullptr;  // a child
};
