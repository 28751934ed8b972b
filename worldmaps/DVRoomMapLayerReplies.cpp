// DVRoomMapLayer: the room's replies, its notification and the retreat.
#include <android/log.h>

#include "model/ModelGlobals.h"
#include "model/parsers/JsonReaders.h"
#include "model/parsers/TheatreParsers.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/net/TKHttpRequest.h"
#include "worldmaps/DVRoomMapLayer.h"

namespace {

constexpr int kSuccess = 2;
constexpr int kRetreatedMessage = 60001;

}  // namespace

// Fetches the theatre again on the room's own notification; the figures change only when that
// reply arrives.
void DVRoomMapLayer::onNotification(std::string name) {
  if (m_left || name != m_room.notification) return;
  sendTheatre();
}

void DVRoomMapLayer::onHttpRequestResponse(TKHttpRequest* request, json_object* reply) {
  namespace json = dorva_model::json;
  if (m_left || !request) return;
  const json_object* object = json::asObject(reply);
  // Dropped before the tag is read, so a refused retreat leaves the officers and their figures as
  // they are.
  if (json::readInteger(json::member(object, "status")) != kSuccess) return;
  switch (request->getTag()) {
    case kLeaseTag: {
      const json_object* lease = json::objectMember(object, "roomLease");
      if (!lease) {
        __android_log_print(ANDROID_LOG_WARN, m_room.logTag, "room reply without a lease: the room stays");
        return;
      }
      dorva_model::parseRoomLease(&m_lease, lease);
      // Entering a room is a chain: the lease reply asks for the theatre, whose reply draws the
      // map and then runs afterTheatre.
      sendTheatre();
      return;
    }
    case kTheatreTag:
      m_room.parseTheatre(object);
      refreshWarThreatreLayer();
      afterTheatre();
      return;
    case kRetreatTag:
      applyRetreat();
      return;
    default:
      onOtherReply(request->getTag(), reply);
  }
}

void DVRoomMapLayer::onHttpRequestError(TKHttpRequest*, const char*) {}

void DVRoomMapLayer::onOtherReply(int, json_object*) {}

// Carries out the retreat on the local data, without asking for the theatre again.
void DVRoomMapLayer::applyRetreat() {
  const int id = m_retreatingOfficerId;
  const int own = userInfo.user().id();
  auto* officers = m_room.officers();
  for (int i = 0; i < officers->size(); ++i) {
    const dorva_model::Officer& officer = officers->Get(i);
    if (officer.id() == id && officer.userid() == own) {
      officers->DeleteSubrange(i, 1);
      // The loop must end here: the deletion destroys the officer that the reference names and
      // shifts the later ones down.
      break;
    }
  }
  // The own officer list holds a separate entry for the same officer, which stays but loses its
  // troops.
  for (dorva_model::Officer& officer : *userInfo.mutable_officerlist()) {
    if (officer.id() != id) continue;
    officer.set_station(1);
    officer.set_footmannum(0);
    officer.set_archernum(0);
    officer.set_ridernum(0);
    officer.set_specialnum(0);
    break;
  }
  // Must follow the deletion, since the refresh draws from that list; earlier, it would put the
  // retreated officer's figure back.
  refreshWarThreatreLayer();
  showDialogByCodeJNI(kRetreatedMessage);
}
