/*
 * Supplies the war room's own parts to the shared room map: places that depend on the window, the
 * buttons and sign, the requests, the tip and the occupy panel. init lays everything out and calls
 * startRoom last, so the sign's label exists before a refresh writes to it. Touch sets are reduced
 * to one point and passed on to touchDown, touchMove and touchUp, while handleButton picks an
 * action by tag. Two room levels are in play: warLevel is what a new lease asks for, m_lease is
 * the room the other requests and the sign's text refer to.
 */
#include "worldmaps/DVWarMapLayer.h"

#include <cstdio>

#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMenu.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Director.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Set.h"
#include "host/engine/Sprite.h"
#include "host/engine/Touch.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/requests/DVRequestCenter.h"
#include "worldmaps/DVWarScene.h"
#include "worldmaps/DVWarTipSprite.h"

namespace {

constexpr float kSmallScale = 0.64f;
constexpr int kButtonZ = 100;
constexpr int kSignZ = 10;

// Both tables use the same window fractions and the same index row; only the pixel offsets differ,
// so a change to the layout's structure has to be made in both.
const DVStrongholdPlaces kNormalPlaces = {
    {0.5f, -30, 0.5f, 50},
    {0.5f, 100, 0.5f, -120},
    {0, 0, 0, 2, 3, 0, 5, 6},
    {{{0, 0}, {0, 0}, {-180, 30}, {60, -120}, {-40, -130}, {200, 80}, {40, -140}, {70, -140}}}};
const DVStrongholdPlaces kSmallPlaces = {
    {0.5f, -20, 0.5f, 30},
    {0.5f, 80, 0.5f, -90},
    {0, 0, 0, 2, 3, 0, 5, 6},
    {{{0, 0}, {0, 0}, {-140, 10}, {60, -60}, {-10, -100}, {140, 40}, {0, -100}, {50, -90}}}};

// The buttons' and sign's places: on high asset classes (above 68), else.
const DVSignPlaces kHighPlaces = {{0.5f, -30, 1 / 6.0f, 40}, {0.2f, 50, 1 / 6.0f, 50}, {0.25f, 40, 5 / 7.0f, 40}};
const DVSignPlaces kOtherPlaces = {{0.5f, -30, 0.1f, 0}, {1 / 9.0f, 0, 0.1f, 0}, {1 / 6.0f, 0, 0.9f, 0}};

engine::Point plus(const engine::Point& p, float dx, float dy) { return engine::Point(p.x + dx, p.y + dy); }

// Needs a set with at least one touch, because the touch is used without a null check; the
// handlers ask hasTouch first.
engine::Point pointOf(engine::Set* touches) {
  auto* touch = static_cast<engine::Touch*>(touches->anyObject());
  return engine::Director::sharedDirector()->convertToGL(touch->locationInView());
}

bool hasTouch(const engine::Set* touches) { return touches && touches->count() > 0; }

}  // namespace

DVWarMapLayer* DVWarMapLayer::node() { return engine::createWithInit<DVWarMapLayer>(&DVWarMapLayer::init); }

DVWarMapLayer::DVWarMapLayer() : DVRoomMapLayer(warRoomTable()) {}

DVWarMapLayer::~DVWarMapLayer() = default;

// Picks the place table, the button scale and the figure scale. scaleMenu tests the same two
// values itself, so a change to the rule here has to be matched there.
bool DVWarMapLayer::isSmallClass() { return intVersion == kSmallAssetClass && intSolu < 1; }

std::array<engine::Point, 8> DVWarMapLayer::strongholdPlaces(const engine::Size& window, bool small) {
  return (small ? kSmallPlaces : kNormalPlaces).compute(window);
}

bool DVWarMapLayer::init() {
  if (!engine::Layer::init()) return false;
  const bool small = isSmallClass();
  const engine::Size window = engine::Director::sharedDirector()->getWinSize();
  // The base's room set-up comes before fitBackground and layOutButtons, which read its
  // m_background and m_window.
  initRoom(strongholdPlaces(window, small), small ? 0.6f : 1.0f);
  // The picture's factor: on the whole layer for screen classes 4 and 1 (not
  // in the small asset class), else on the background.
  const bool wholeLayer = intVersion != kSmallAssetClass && (intSolu == 4 || intSolu == 1);
  // A factor on the layer also scales its children, the room label for one; a factor on the
  // background leaves them at their own size.
  fitBackground(wholeLayer ? static_cast<engine::Node*>(this) : m_background);
  layOutButtons(small);
  startRoom();
  return true;
}

// The change-room button, label and refresh button hang on the sign's place, so moving the sign
// moves them all. In the normal class the button is at sign + (-15, -10), the label at sign + (5,
// 20) and refresh at sign + (70, -10); in the small class the label is at sign + (-5, 10) and
// refresh at sign + (48, -10).
void DVWarMapLayer::layOutButtons(bool small) {
  const DVSignPlaces& places = intVersion > 68 ? kHighPlaces : kOtherPlaces;
  const float scale = small ? kSmallScale : 1.0f;
  engine::Sprite* message =
      addBatchSprite("xiaoxi.png", places.message.at(m_window), scale, kButtonZ, kMessageButtonTag);
  engine::Sprite* back =
      addBatchSprite("huichengbutton.png", places.back.at(m_window), small ? kSmallScale : 0.8f, kButtonZ,
                     kBackButtonTag);
  const engine::Point sign = places.sign.at(m_window);
  // The sign is kept by pointer instead of a tag of its own and, unlike the four button sprites,
  // is not given to addButton.
  m_roomSign = addBatchSprite("zhanchangpai.png", sign, scale, kSignZ, -1);
  const engine::Point change = plus(sign, -15, -10);
  engine::Sprite* changeRoom =
      addBatchSprite("genghuanzhanchangbutton.png", change, scale, kButtonZ, kChangeRoomButtonTag);
  m_roomLabel = engine::LabelTTF::labelWithString("", "ArialRoundedMTBold", 15);
  m_roomLabel->setPosition(small ? plus(change, 10, 20) : plus(change, 20, 30));
  if (small) m_roomLabel->setScale(kSmallScale);
  addChild(m_roomLabel, kButtonZ, kRoomLabelTag);
  // 0.576 is the normal 0.9 times kSmallScale (0.9 x 0.64), so a change to either factor means
  // working it out again.
  engine::Sprite* refresh = addBatchSprite("shuaxinbutton.png", small ? plus(change, 63, 0) : plus(change, 85, 0),
                                           small ? 0.576f : 0.9f, kButtonZ, kRefreshButtonTag);
  addButton(message);
  addButton(back);
  addButton(changeRoom);
  addButton(refresh);
}

// --- Touches: one of the set ---

void DVWarMapLayer::ccTouchesBegan(engine::Set* touches) {
  if (hasTouch(touches)) touchDown(pointOf(touches));
}

void DVWarMapLayer::ccTouchesMoved(engine::Set* touches) {
  if (hasTouch(touches)) touchMove(pointOf(touches));
}

void DVWarMapLayer::ccTouchesEnded(engine::Set* touches) {
  if (hasTouch(touches)) touchUp(pointOf(touches));
}

// Cancelling needs no point, so the set is not looked at and an empty one still cancels.
void DVWarMapLayer::ccTouchesCancelled(engine::Set*) { touchCancel(); }

// --- Room ---

void DVWarMapLayer::sendRequestRoom() {
  // Once the room has been left no new lease is asked for. The level comes from warLevel, not from
  // the present lease, so a newly chosen level takes effect with the next request.
  if (isLeft()) return;
  DVRequestCenter::sharedRequestCenter()->sendDispatchRoomLeaseForRequest(this, warLevel, "0", kLeaseTag);
}

// Asks by the lease's level and room number, so the refresh button reads the same room again and
// does not lease another.
void DVWarMapLayer::sendTheatre() {
  DVRequestCenter::sharedRequestCenter()->sendFindStrongholdsRequest(this, m_lease.level(), m_lease.roomid(),
                                                                     kTheatreTag);
}

void DVWarMapLayer::sendRetreat(int officerId) {
  DVRequestCenter::sharedRequestCenter()->sendRetreatStrongholdRequest(this, officerId, kRetreatTag);
}

void DVWarMapLayer::refreshWarThreatreLayer() {
  char text[200] = {};
  // For a lease of level 3 and room 12 the sign reads "3级别割据战场-房间**12". snprintf cuts a longer
  // text to the buffer.
  std::snprintf(text, sizeof text, "%d级别割据战场-房间**%d", m_lease.level(), m_lease.roomid());
  m_roomLabel->setString(text);
  DVRoomMapLayer::refreshWarThreatreLayer();
}

float DVWarMapLayer::figureScale() const { return isSmallClass() ? 0.48f : 0.6f; }

void DVWarMapLayer::scaleMenu(DVMenu* menu) {
  // Asset class 32 on the larger screen classes keeps the menu's own scale.
  if (intVersion != kSmallAssetClass) {
    menu->setScale(1.0f);
  } else if (intSolu < 1) {
    menu->setScale(0.6f);
  }
}

void DVWarMapLayer::handleButton(int tag) {
  switch (tag) {
    case kBackButtonTag:
      isFirstLoadWar = false;
      DVWarScene::back();
      break;
    case kChangeRoomButtonTag:
      showChangeZhanChangJNI();
      break;
    case kRefreshButtonTag:
      sendTheatre();
      break;
    default:
      break;
  }
}

void DVWarMapLayer::callZhanLing() {
  showGeneralPanelJNI(m_room.generalPanelKind, m_currentStronghold, "w", m_lease.roomid(), m_lease.level(),
                      itemDictionaryHandle(), officerDictionaryHandle());
}

// Joins two lists by the current stronghold's id: the first officer posted there gives the name
// and the time left, the stronghold itself gives the streak. When neither list has a match the tip
// gets an empty name, a streak of 0 and no time, and so no running countdown.
engine::Node* DVWarMapLayer::makeTip() {
  std::string name;
  double left = 0;
  for (const dorva_model::Officer& officer : *m_room.officers()) {
    if (officer.battleroomstrongholdid() != m_currentStronghold) continue;
    name = officer.name();
    left = timeLeft(officer);
    break;
  }
  int streak = 0;
  for (const dorva_model::Stronghold& stronghold : *m_room.strongholds()) {
    if (stronghold.id() != m_currentStronghold) continue;
    streak = stronghold.winnum();
    break;
  }
  return DVWarTipSprite::initWarTip(name.c_str(), streak, left);
}
