/*
 * Carries a room from holdMap, which sets m_map, to one of two ends, leave or endAtLogout. Both do
 * nothing without a map, and both let the map leave its room before the global is forgotten and
 * the passage takes over. Replies and errors of the lease renewal are ignored.
 */
#include "worldmaps/DVRoomScene.h"

#include "model/ModelGlobals.h"
#include "platform/requests/DVRequestCenter.h"
#include "worldmaps/DVRoomMapLayer.h"

void DVRoomScene::onEnter() {
  engine::Layer::onEnter();
  m_passage.onSceneRunning(this);
}

void DVRoomScene::onHttpRequestResponse(TKHttpRequest*, json_object*) {}
void DVRoomScene::onHttpRequestError(TKHttpRequest*, const char*) {}

void DVRoomScene::continueRoomLease() { schedule(engine::selector(&DVRoomScene::refreshTimer), kLeaseRenewal); }

void DVRoomScene::refreshTimer(float) {
  DVRoomMapLayer* map = liveMap();
  if (!map) return;
  DVRequestCenter::sharedRequestCenter()->sendContinueRoomLeaseForRequest(this, 1, map->lease().roomid(),
                                                                          kLeaseRenewalTag);
}

void DVRoomScene::holdMap(DVRoomMapLayer* map) {
  m_map = map;
  addChild(map);
  DVWorldMapPassage::enterFromCity();
}

void DVRoomScene::leave() {
  if (!m_map || m_passage.isLeaving()) return;
  m_map->leaveRoom();
  forgetGlobal();
  // The last step captures nothing, so it does not need the scene to be alive when it runs.
  m_passage.leave(this, [] { DVRequestCenter::sharedRequestCenter()->visit(currentUser); });
}

void DVRoomScene::endAtLogout() {
  if (!m_map) return;
  m_map->leaveRoom();
  forgetGlobal();
  m_passage.endAtLogout(nullptr);
}
