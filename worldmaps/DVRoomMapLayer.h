// The map of one contest room, shared by the war room (DVWarMapLayer) and the
// arena (DVArenaMapLayer): eight strongholds on a background, the figure of
// each officer that holds one, a sign with buttons, a one-item menu on a
// tapped stronghold and a tip on a held one. What differs between the rooms
// is the room's table (DVRoomTable.h) and the few members the two classes
// override: their layout, the buttons' events, the requests, the tip.
//
// Figures: at most one per stronghold. An officer whose stronghold index lies
// outside 0 to 7 gets none; a second officer on a stronghold replaces the
// first one's figure.
//
// Leaving: once its scene starts leaving, the layer is left (leaveRoom): it
// closes its menu and tip and ignores every later reply, notification and
// answer of the shell.
//
// Thread: rendering thread only (touches, timers, actions, notifications and
// replies all arrive there).
#pragma once

#include <array>
#include <string>

#include "host/engine/Geometry.h"
#include "host/engine/Layer.h"
#include "model/dorvamodel.pb.h"
#include "platform/net/TKHttpRequestDelegate.h"
#include "platform/services/DVNotificationInterface.h"
#include "worldmaps/DVRoomTable.h"

namespace engine {
class Array;
class LabelTTF;
class Node;
class Sprite;
class SpriteBatchNode;
}  // namespace engine

class DVMenu;
class DVOfficerSprite;

class DVRoomMapLayer : public engine::Layer, public TKHttpRequestDelegate, public DVNotificationInterface {
 public:
  // Request tags.
  static constexpr int kLeaseTag = 1;
  static constexpr int kTheatreTag = 2;
  static constexpr int kRetreatTag = 3;

  explicit DVRoomMapLayer(const DVRoomTable& room);
  ~DVRoomMapLayer() override;

  // Asks for a room (tag 1).
  virtual void sendRequestRoom() = 0;
  // Sign, strongholds and figures from the lease and the theatre.
  virtual void refreshWarThreatreLayer();
  // The own officer holds the current stronghold (or stronghold `index`).
  bool isHasZhanling() const;
  bool isHasZhanling(int index) const;

  // The first visible stronghold, then button, whose box holds the window
  // point; a stronghold becomes the current one. Null when nothing is hit.
  engine::Sprite* getSpriteOnPoint(const engine::Point& point);
  void setHighLight(engine::Sprite* sprite, bool on);
  // A tap: a stronghold opens its menu, the message button the shell's
  // message panel, any other button is the room's own.
  void handelEvent(engine::Sprite* sprite);
  virtual void handleButton(int tag) = 0;
  // The one-item menu at a point of the layer.
  void openMenu(const engine::Point& point);
  void closeMenu();
  void timer(float dt);
  virtual void callZhanLing() = 0;
  void callCheFang();
  // The menu item's actions.
  void onTakeItem(engine::Object* sender);
  void onRetreatItem(engine::Object* sender);
  // Where the tip goes for a touch at p: 100 and 70 points toward the centre.
  engine::Point getLongClickPoint(const engine::Point& p) const;
  void timerLongClick(float dt);
  void closeTipPanl();

  void onNotification(std::string name) override;
  void onHttpRequestResponse(TKHttpRequest* request, json_object* reply) override;
  void onHttpRequestError(TKHttpRequest* request, const char* error) override;

  // The scene is leaving: nothing more reaches the layer.
  void leaveRoom();
  bool isLeft() const { return m_left; }

  // --- State for the screens and tests ---
  const DVRoomTable& room() const { return m_room; }
  int currentStronghold() const { return m_currentStronghold; }
  DVMenu* menu() const { return m_menu; }
  engine::Node* tip() const { return m_tip; }
  engine::Sprite* stronghold(int index) const { return m_strongholds[index]; }
  DVOfficerSprite* figure(int index) const { return m_figures[index]; }
  int figureCount() const;
  engine::Array* buttons() const { return m_buttons; }
  engine::Sprite* buttonByTag(int tag) const;
  engine::Sprite* roomSign() const { return m_roomSign; }
  engine::Sprite* background() const { return m_background; }
  const dorva_model::RoomLease& lease() const { return m_lease; }
  bool tipShown() const { return m_tipShown; }
  const engine::Point& longClickPoint() const { return m_longClickPoint; }
  // The officer id sent with the latest retreat (tag 3); 0 before any.
  int retreatingOfficerId() const { return m_retreatingOfficerId; }

 protected:
  // The sheets, the batch node and the background (with its factor on the
  // background or on the whole layer), then the strongholds at their places.
  bool initRoom(const std::array<engine::Point, 8>& places, float strongholdScale);
  // A sprite of the room's sheet added to the batch node; an empty sprite
  // (and a log line) when the frame is missing.
  engine::Sprite* addBatchSprite(const char* frame, const engine::Point& position, float scale, int z, int tag);
  void addButton(engine::Sprite* button);
  // Touches, after the layout; then the first room request and the notification.
  void startRoom();
  // Scales the background to the window: the factors go to `scaled`.
  void fitBackground(engine::Node* scaled);

  // The touch steps both rooms share.
  bool touchDown(const engine::Point& point);
  void touchMove(const engine::Point& point);
  void touchUp(const engine::Point& point);
  void touchCancel();
  void cancelLongPress();

  // Sets a sprite's picture to a frame of the cache; a missing frame leaves
  // the picture and logs.
  void showFrame(engine::Sprite* sprite, const char* frame) const;
  // The first own officer on the current stronghold, or null.
  const dorva_model::Officer* ownOfficerOnCurrent() const;
  // Seconds until that officer may leave.
  static double timeLeft(const dorva_model::Officer& officer);
  // The figure scale of the room's refresh.
  virtual float figureScale() const = 0;
  // The tip for the current stronghold; null without one.
  virtual engine::Node* makeTip() = 0;
  // The retreat request (tag 3) of the room.
  virtual void sendRetreat(int officerId) = 0;
  // The theatre request (tag 2).
  virtual void sendTheatre() = 0;
  // What follows a theatre refresh (the arena's score request).
  virtual void afterTheatre() {}
  // A reply of another tag than 1 to 3 (the arena's score).
  virtual void onOtherReply(int tag, json_object* reply);
  // Applies a retreat reply to the officer whose id went with tag 3.
  void applyRetreat();
  // Menu scale after the menu was added (the war room's small class).
  virtual void scaleMenu(DVMenu* menu) { (void)menu; }

  const DVRoomTable& m_room;
  engine::Size m_window;
  engine::SpriteBatchNode* m_batch = nullptr;  // a child
  engine::Sprite* m_background = nullptr;      // a child
  std::array<engine::Point, 8> m_places{};

  int m_currentStronghold = 0;
  DVMenu* m_menu = nullptr;                // a child
  engine::Sprite* m_touchedSprite = nullptr;  // a stronghold or button (children of the batch)
  std::array<engine::Sprite*, 8> m_strongholds{};
  std::array<DVOfficerSprite*, 8> m_figures{};  // children
  engine::Sprite* m_roomSign = nullptr;
  engine::Array* m_buttons = nullptr;  // retained
  dorva_model::RoomLease m_lease;
  engine::Point m_longClickPoint;
  bool m_tipShown = false;
  engine::Node* m_tip = nullptr;  // a child
  int m_retreatingOfficerId = 0;
  bool m_left = false;
  bool m_observing = false;
};
