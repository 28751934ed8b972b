// The arena's map: the war room's map (DVRoomMapLayer) on `arenaTheatre`,
// with a room for the own rank, platforms in place of strongholds, the
// week's score and the fights left, and a fifth button for the troop order.
// It takes touches as a targeted delegate at priority 0 and swallows those
// it claims: a touch on nothing is left to the layers below.
//
// Requests: 1 the room lease (kind "1"), 2 the platforms, 3 the retreat, 4
// the week's score after every platform reply. The shell's troop-order
// dialog answers through setFightLimit, naming the layer by its handle.
//
// Thread: rendering thread only.
#pragma once

#include "platform/bridge/DVHandleRegistry.h"
#include "worldmaps/DVRoomMapLayer.h"

namespace engine {
class LabelTTF;
class Touch;
}  // namespace engine

class DVArenaMapLayer : public DVRoomMapLayer {
 public:
  static constexpr int kScoreTag = 4;

  static DVArenaMapLayer* node();
  DVArenaMapLayer();
  ~DVArenaMapLayer() override;

  bool ccTouchBegan(engine::Touch* touch) override;
  void registerWithTouchDispatcher() override;
  bool init() override;
  void ccTouchMoved(engine::Touch* touch) override;
  void ccTouchEnded(engine::Touch* touch) override;
  void ccTouchCancelled(engine::Touch* touch) override;

  void sendRequestRoom() override;
  void refreshWarThreatreLayer() override;
  void handleButton(int tag) override;
  // Challenge: the shell's officer selection panel for the current platform.
  void callZhanLing() override;
  // The fights left, from the shell's troop-order dialog.
  void setFightLimit(int fights);

  // Where message button, back button and sign stand in a window for the
  // current screen class.
  struct SignPlaces {
    engine::Point message;
    engine::Point back;
    engine::Point sign;
  };
  static SignPlaces signPlaces(const engine::Size& window);
  static std::array<engine::Point, 8> platformPlaces(const engine::Size& window);

  // The handle the shell's troop-order dialog carries (registered as DVArenaMapLayer).
  int arenaHandle() const { return m_arenaHandle.id(); }
  engine::LabelTTF* scoreLabel() const { return m_scoreLabel; }
  engine::LabelTTF* fightsLabel() const { return m_fightsLabel; }
  const engine::Point& touchDownPoint() const { return m_touchDownPoint; }

 protected:
  float figureScale() const override { return 0.6f; }
  engine::Node* makeTip() override;
  void sendRetreat(int officerId) override;
  void sendTheatre() override;
  void afterTheatre() override;
  void onOtherReply(int tag, json_object* reply) override;
  void scaleMenu(DVMenu* menu) override;

 private:
  void layOut();
  void showFights(int fights);
  static engine::Point touchPoint(const engine::Touch* touch);

  engine::LabelTTF* m_scoreLabel = nullptr;   // a child
  engine::LabelTTF* m_fightsLabel = nullptr;  // a child
  engine::Point m_touchDownPoint;
  DVHandle m_arenaHandle{this};
};
