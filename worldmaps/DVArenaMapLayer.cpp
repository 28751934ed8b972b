/*
 * Puts the arena's signs, buttons and labels over the shared room map and supplies the arena's own
 * server requests and panels. Touches are converted to GL points and handed to the base class's
 * touch methods, and a button's tag is turned into an action by handleButton. Requests build on
 * one another: the lease names the room, the theatre request needs that room id, and the score is
 * asked for separately and comes back through onOtherReply. The current stronghold links the tip
 * and the general panel to the same place on the map.
 */
#include "worldmaps/DVArenaMapLayer.h"

#include <android/log.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMenu.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Dictionary.h"
#include "host/engine/Director.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Sprite.h"
#include "host/engine/String.h"
#include "host/engine/Touch.h"
#include "host/engine/TouchDispatcher.h"
#include "model/ModelGlobals.h"
#include "model/parsers/JsonReaders.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/requests/DVRequestCenter.h"
#include "worldmaps/DVArenaScene.h"
#include "worldmaps/DVArenaTipSprite.h"

namespace {

// Buttons and labels lie above the sign at 10, because several of them are placed right on top of
// it.
constexpr int kButtonZ = 100;
constexpr int kSignZ = 10;
constexpr int kNoOrdersMessage = 60033;
constexpr float kMoveSlack = 10;
const char* const kFont = "ArialRoundedMTBold";
constexpr float kFontSize = 20;

const DVStrongholdPlaces kPlatformPlaces = {
    {0.5f, 15, 0.5f, 70},
    {0.5f, 100, 0.5f, -120},
    {0, 0, 0, 2, 3, 0, 5, 6},
    {{{0, 0}, {0, 0}, {-180, 30}, {60, -120}, {-40, -130}, {200, 80}, {80, -140}, {70, -140}}}};

// Screen classes A (asset class 80), B (above 68), C (32) by screen class
// below 1, 1 and other, D (the rest) on 1280-wide windows, 1196 x 720, other.
const DVSignPlaces kClassA = {{0.5f, -30, 1 / 6.0f, 70}, {0.2f, 50, 1 / 6.0f, 80}, {0.25f, 40, 5 / 7.0f, 10}};
// The divisors are written as floats on purpose: 1 / 6 in integers would be 0 and drop that share
// of the window.
const DVSignPlaces kClassB = {{0.5f, -30, 1 / 6.0f, 40}, {0.2f, 50, 1 / 6.0f, 50}, {0.25f, 40, 5 / 7.0f, 40}};
const DVSignPlaces kClassCBelowOne = {{0.5f, -30, 0, -20}, {0, -35, 0, -20}, {0, -30, 1, 30}};
const DVSignPlaces kClassCOne = {{0.5f, -30, 0.1f, 20}, {1 / 9.0f, 20, 0.1f, 20}, {1 / 6.0f, 10, 0.9f, -30}};
// Serves as the fallback twice: for the small asset class when intSolu is above 1, and for larger
// classes whose screen matches none of the listed sizes.
const DVSignPlaces kPlain = {{0.5f, -30, 0.1f, 0}, {1 / 9.0f, 0, 0.1f, 0}, {1 / 6.0f, 0, 0.9f, 0}};
const DVSignPlaces kClassDWide = {{0.5f, -30, 0.1f, 80}, {1 / 9.0f, 180, 0.1f, 120}, {1 / 6.0f, 140, 0.9f, -100}};
const DVSignPlaces kClassD1196 = {{0.5f, -30, 0.1f, 0}, {1 / 9.0f, 0, 0.1f, 0}, {1 / 6.0f, 0, 0.9f, 25}};

// Compares for exact equality, so a screen that is one unit off counts as a different one and
// falls through to the plain places.
bool isScreen(float width, float height) { return screenSize.width == width && screenSize.height == height; }

// The order of the tests matters: 80 also satisfies the check for above 68, so it has to be caught
// first. For example, 72 gets class B, 32 goes on to intSolu, and 48 is decided by the screen
// size. The returned reference points to a constant of static lifetime and may be kept.
const DVSignPlaces& classPlaces() {
  if (intVersion == 80) return kClassA;
  if (intVersion > 68) return kClassB;
  if (intVersion == kSmallAssetClass) {
    if (intSolu < 1) return kClassCBelowOne;
    return intSolu == 1 ? kClassCOne : kPlain;
  }
  if (isScreen(1280, 720) || isScreen(1280, 800)) return kClassDWide;
  if (isScreen(1196, 720)) return kClassD1196;
  return kPlain;
}

engine::Point plus(const engine::Point& p, float dx, float dy) { return engine::Point(p.x + dx, p.y + dy); }

engine::LabelTTF* addLabel(engine::Node* layer, const char* text, const engine::Point& at, const engine::Color3B& colour,
                           int tag) {
  engine::LabelTTF* label = engine::LabelTTF::labelWithString(text, kFont, kFontSize);
  label->setColor(colour);
  label->setPosition(at);
  layer->addChild(label, kButtonZ, tag);
  return label;
}

}  // namespace

DVArenaMapLayer* DVArenaMapLayer::node() { return engine::createWithInit<DVArenaMapLayer>(&DVArenaMapLayer::init); }

DVArenaMapLayer::DVArenaMapLayer() : DVRoomMapLayer(arenaRoomTable()) {}

DVArenaMapLayer::~DVArenaMapLayer() = default;

// The window argument just scales the chosen places; which set is used depends on the globals
// intVersion, intSolu and screenSize.
DVArenaMapLayer::SignPlaces DVArenaMapLayer::signPlaces(const engine::Size& window) {
  const DVSignPlaces& places = classPlaces();
  return {places.message.at(window), places.back.at(window), places.sign.at(window)};
}

std::array<engine::Point, 8> DVArenaMapLayer::platformPlaces(const engine::Size& window) {
  return kPlatformPlaces.compute(window);
}

// If the base layer fails, nothing of the room is built. initRoom comes before the steps that read
// m_background and m_window.
bool DVArenaMapLayer::init() {
  if (!engine::Layer::init()) return false;
  const engine::Size window = engine::Director::sharedDirector()->getWinSize();
  initRoom(platformPlaces(window), 1.0f);
  // On a 480 x 320 screen the factor goes to the whole layer.
  fitBackground(isScreen(480, 320) ? static_cast<engine::Node*>(this) : m_background);
  layOut();
  // The room starts last, because showFights and onOtherReply write straight to the labels that
  // layOut creates.
  startRoom();
  return true;
}

// Everything but the message and back buttons hangs off the sign's point, so moving the sign moves
// the whole group. The change button is at sign + (-15, -15), and the score label at change + (85,
// 35), which is sign + (70, 20).
void DVArenaMapLayer::layOut() {
  const SignPlaces places = signPlaces(m_window);
  engine::Sprite* message = addBatchSprite("arenaxiaoxi.png", places.message, 1.0f, kButtonZ, kMessageButtonTag);
  engine::Sprite* back = addBatchSprite("huichengbtn.png", places.back, 0.8f, kButtonZ, kBackButtonTag);
  m_roomSign = addBatchSprite("arenapai.png", places.sign, 1.0f, kSignZ, -1);
  const engine::Point change = plus(places.sign, -15, -15);
  engine::Sprite* changeRoom = addBatchSprite("arenagenghuan.png", change, 1.0f, kButtonZ, kChangeRoomButtonTag);
  addBatchSprite("currentPointWord.png", plus(places.sign, -10, 20), 1.0f, kButtonZ, kScoreCaptionTag);
  // The dashes stay until a score reply with a usable value arrives.
  m_scoreLabel = addLabel(this, "---", plus(change, 85, 35), engine::Color3B{255, 255, 0}, kScoreLabelTag);
  m_fightsLabel = addLabel(this, "", plus(change, 10, -60), engine::Color3B{0, 0, 0}, kFightsLabelTag);
  engine::Sprite* refresh =
      addBatchSprite("arenashuaxinbutton.png", plus(change, 85, -5), 0.9f, kButtonZ, kRefreshButtonTag);
  engine::Sprite* troopOrder =
      addBatchSprite("junlingbtn.png", plus(change, 0, -100), 1.0f, kButtonZ, kTroopOrderButtonTag);
  addButton(message);
  addButton(back);
  addButton(changeRoom);
  addButton(refresh);
  addButton(troopOrder);
}

// --- Touches: targeted, one at a time ---

void DVArenaMapLayer::registerWithTouchDispatcher() {
  // Priority 0 with swallowing on: a touch that ccTouchBegan claims is not passed on to the
  // delegates behind this one.
  engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, 0, true);
}

// Turns the view's top-down coordinates into GL ones. Began, moved and ended go through here, so
// their points can be compared with each other and with node positions.
engine::Point DVArenaMapLayer::touchPoint(const engine::Touch* touch) {
  return engine::Director::sharedDirector()->convertToGL(touch->locationInView());
}

// An open menu or tip closes before the checks, so even a touch that this layer then refuses
// dismisses it. The point is stored before touchDown because later moves are measured from it.
// Returning false means that the dispatcher sends no further events of this touch.
bool DVArenaMapLayer::ccTouchBegan(engine::Touch* touch) {
  closeMenu();
  closeTipPanl();
  if (!isVisible() || isLeft()) return false;
  m_touchDownPoint = touchPoint(touch);
  return touchDown(m_touchDownPoint);
}

// Distance is measured from where the finger came down, not from the last event, so slow dragging
// still adds up. An offset of (6, 8) is exactly 10 and is ignored; (8, 8) is about 11.3 and goes
// on to touchMove.
void DVArenaMapLayer::ccTouchMoved(engine::Touch* touch) {
  const engine::Point point = touchPoint(touch);
  const float dx = point.x - m_touchDownPoint.x;
  const float dy = point.y - m_touchDownPoint.y;
  if (std::sqrt(dx * dx + dy * dy) <= kMoveSlack) return;
  touchMove(point);
}

void DVArenaMapLayer::ccTouchEnded(engine::Touch* touch) { touchUp(touchPoint(touch)); }

void DVArenaMapLayer::ccTouchCancelled(engine::Touch*) { touchCancel(); }

// --- Room ---

namespace {
int ownRank() { return userInfo.user().userproperty().rank(); }
}  // namespace

void DVArenaMapLayer::sendRequestRoom() {
  if (isLeft()) return;
  DVRequestCenter::sharedRequestCenter()->sendDispatchRoomLeaseForRequest(this, ownRank(), "1", kLeaseTag);
}

// Uses the room id of the current lease, so a lease has to be there before the theatre can be
// asked for.
void DVArenaMapLayer::sendTheatre() {
  DVRequestCenter::sharedRequestCenter()->sendFindArenaholdsRequest(this, ownRank(), m_lease.roomid(), kTheatreTag);
}

void DVArenaMapLayer::sendRetreat(int officerId) {
  DVRequestCenter::sharedRequestCenter()->sendRetreatArenaHoldRequest(this, officerId, kRetreatTag);
}

// The score is not read from the theatre's data but fetched by this further request, whose reply
// onOtherReply recognises by kScoreTag.
void DVArenaMapLayer::afterTheatre() {
  DVRequestCenter::sharedRequestCenter()->sendGetCurrentPointRequest(this, kScoreTag);
}

// Looks up scoresInfo.scoresOfWeek and leaves the label as it is when the tag is another one, the
// value is missing or it has an unexpected type.
void DVArenaMapLayer::onOtherReply(int tag, json_object* reply) {
  namespace json = dorva_model::json;
  if (tag != kScoreTag) return;
  const json_object* scores = json::objectMember(json::asObject(reply), "scoresInfo");
  const json_object* week = scores ? json::member(scores, "scoresOfWeek") : nullptr;
  if (!week) return;
  // The value may come as text or as a number: text is shown without quotes, while a number is
  // shown as its plain JSON form, 120 as "120". The casts are there because json-c takes non-const
  // pointers, even for reading.
  if (json_object_is_type(const_cast<json_object*>(week), json_type_string)) {
    m_scoreLabel->setString(json_object_get_string(const_cast<json_object*>(week)));
  } else if (json_object_is_type(const_cast<json_object*>(week), json_type_int) ||
             json_object_is_type(const_cast<json_object*>(week), json_type_double)) {
    m_scoreLabel->setString(json_object_to_json_string_ext(const_cast<json_object*>(week), JSON_C_TO_STRING_PLAIN));
  }
}

void DVArenaMapLayer::showFights(int fights) {
  // The caption and the longest possible int fit into 200 bytes with plenty of room.
  char text[200] = {};
  std::snprintf(text, sizeof text, "剩余战斗次数: %d", fights);
  m_fightsLabel->setString(text);
}

// The count comes from userInfo, where setFightLimit also stores it, so a refresh repeats the
// latest number and does not bring back an older one.
void DVArenaMapLayer::refreshWarThreatreLayer() {
  showFights(userInfo.worldarenafightlimit());
  DVRoomMapLayer::refreshWarThreatreLayer();
  showFriendList(false);
}

// Updates the label and the stored limit together; changing just one would let the next refresh
// show a different count.
void DVArenaMapLayer::setFightLimit(int fights) {
  if (isLeft()) return;
  showFights(fights);
  userInfo.set_worldarenafightlimit(fights);
}

void DVArenaMapLayer::scaleMenu(DVMenu* menu) { menu->setScale(1.0f); }

void DVArenaMapLayer::handleButton(int tag) {
  switch (tag) {
    case kBackButtonTag:
      DVArenaScene::back();
      break;
    case kChangeRoomButtonTag:
      // Changing rooms is simply a new lease request, whereas refresh below keeps the lease and
      // loads the same room again.
      sendRequestRoom();
      break;
    case kRefreshButtonTag:
      sendTheatre();
      break;
    case kTroopOrderButtonTag:
      // With no order left, the player gets a message and the panel stays closed; from 1 upwards
      // the panel opens for the player's own id.
      if (userInfo.generalscommandusedlimit() < 1) {
        showDialogByCodeJNI(kNoOrdersMessage);
      } else {
        const std::string own = std::to_string(userInfo.user().id());
        showDiaoJunLingJNI("diaojunling", own.c_str(), arenaHandle());
      }
      break;
    default:
      break;
  }
}

// Opens for m_currentStronghold, so the stronghold has to be chosen before this runs.
void DVArenaMapLayer::callZhanLing() {
  showGeneralPanelJNI(m_room.generalPanelKind, m_currentStronghold, "w", m_lease.roomid(), ownRank(),
                      itemDictionaryHandle(), officerDictionaryHandle());
}

// Collects the tip's values in two searches by m_currentStronghold, one through the officers and
// one through the strongholds. Where a search finds nothing, the empty name or the zeros remain
// and a tip is still made.
engine::Node* DVArenaMapLayer::makeTip() {
  std::string name;
  for (const dorva_model::Officer& officer : *m_room.officers()) {
    if (officer.battleroomstrongholdid() != m_currentStronghold) continue;
    if (const engine::Dictionary* entry = dataEntry(m_officerDic, officer.xmlid())) {
      if (const auto* text = dynamic_cast<const engine::String*>(entry->objectForKey("name"))) name = text->getString();
    }
    // The first officer on the stronghold ends the search, even if the dictionary gave no name for
    // it.
    break;
  }
  int streak = 0;
  int points = 0;
  for (const dorva_model::Stronghold& stronghold : *m_room.strongholds()) {
    if (stronghold.id() != m_currentStronghold) continue;
    streak = stronghold.winnum();
    points = stronghold.scoresofweek();
    break;
  }
  // The name's characters belong to the local string and are valid only until this method returns.
  return DVArenaTipSprite::initWarTip(name.c_str(), streak, 0, points);
}
