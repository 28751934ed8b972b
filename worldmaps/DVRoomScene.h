// The root layer of a contest room's scene (DVWarScene, DVArenaScene): it
// holds the room's map layer, enters from the city and leaves back to it
// through DVWorldMapPassage, and owns the room-lease renewal, which nothing
// starts.
//
// The live map is named by the room's global (warMapLayer, arenaMapLayer):
// set when the scene builds its map, cleared when the scene starts leaving,
// and by the destructor only while it still names the scene's own map.
//
// At logout the room ends as it leaves, but reloads no city.
//
// Thread: rendering thread only.
#pragma once

#include <functional>

#include "citymap/DVPushedScreen.h"
#include "host/engine/Layer.h"
#include "platform/net/TKHttpRequestDelegate.h"
#include "worldmaps/DVWorldMapPassage.h"

class DVRoomMapLayer;

class DVRoomScene : public engine::Layer, public TKHttpRequestDelegate, public DVPushedScreen {
 public:
  // The renewal's interval and its request tag.
  static constexpr float kLeaseRenewal = 900;
  static constexpr int kLeaseRenewalTag = 1;

  void onEnter() override;
  // Nothing visible.
  void onHttpRequestResponse(TKHttpRequest* request, json_object* reply) override;
  void onHttpRequestError(TKHttpRequest* request, const char* error) override;

  // Renews the live map's lease every 900 s (not started anywhere).
  void continueRoomLease();
  // Sends the renewal: p1 = 1, p2 = the live map's room id.
  void refreshTimer(float dt);

  // Leaves the room back to the city, once.
  void leave();
  void endAtLogout() override;

  DVRoomMapLayer* map() const { return m_map; }
  const DVWorldMapPassage& passage() const { return m_passage; }

 protected:
  // Adds the map as the scene's child and hides the city.
  void holdMap(DVRoomMapLayer* map);
  // The room's global names no map any more when it named this one.
  virtual void forgetGlobal() = 0;
  // The live map of the room, or null.
  virtual DVRoomMapLayer* liveMap() const = 0;

  DVRoomMapLayer* m_map = nullptr;  // a child
  DVWorldMapPassage m_passage;
};
