// DVRoomMapLayer: building the room's map and showing the theatre on it.
#include "worldmaps/DVRoomMapLayer.h"

#include <android/log.h>

#include <climits>
#include <cstdio>

#include "citymap/DVMenu.h"
#include "citymap/DVRootLayer.h"
#include "host/android/WallClock.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteBatchNode.h"
#include "host/engine/SpriteFrameCache.h"
#include "model/ModelGlobals.h"
#include "officers/DVOfficerSprite.h"
#include "platform/services/DVNotificationCenter.h"

namespace {

// Z orders count among siblings only. The background, the batch and the figures are children of
// the layer, so figures at 999 cover the whole batch at 1; the strongholds' 100 ranks them just
// within the batch.
constexpr int kBatchZ = 1;
constexpr int kBackgroundZ = -10;
constexpr int kBackgroundTag = 10;
constexpr int kStrongholdZ = 100;
constexpr int kFigureZ = 999;

}  // namespace

// The table is held by reference, so it must outlive the layer.
DVRoomMapLayer::DVRoomMapLayer(const DVRoomTable& room) : m_room(room) {}

// Both steps are conditional because a layer can end before initRoom made the array or before
// startRoom registered the observer. Without the removal the notification center would keep a
// pointer to a deleted layer.
DVRoomMapLayer::~DVRoomMapLayer() {
  if (m_buttons) {
    m_buttons->removeAllObjects();
    m_buttons->release();
  }
  if (m_observing) DVNotificationCenter::defaultCenter()->removeObserver(m_room.notification, this);
}

// Order matters: the sheets must be in the frame cache and the batch node must exist before
// addBatchSprite looks up a frame and adds the sprite. The room sign and the buttons are not made
// here.
bool DVRoomMapLayer::initRoom(const std::array<engine::Point, 8>& places, float strongholdScale) {
  m_window = engine::Director::sharedDirector()->getWinSize();
  m_places = places;
  m_buttons = engine::Array::create();
  // Keeps the array beyond this call; the destructor's release is the counterpart.
  m_buttons->retain();

  auto* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
  frames->addSpriteFramesWithFile(m_room.sheet);
  if (m_room.menuSheet) frames->addSpriteFramesWithFile(m_room.menuSheet);
  m_batch = engine::SpriteBatchNode::batchNodeWithFile(m_room.texture);
  addChild(m_batch, kBatchZ);

  m_background = engine::Sprite::spriteWithFile(m_room.background);
  m_background->setPosition(engine::Point(m_window.width / 2, m_window.height / 2));
  addChild(m_background, kBackgroundZ, kBackgroundTag);

  // The tag carries the index, so setHighLight can get k back by subtracting kFirstStrongholdTag.
  for (int k = 0; k < kStrongholdCount; ++k) {
    m_strongholds[k] = addBatchSprite(m_room.stronghold, places[k], strongholdScale, kStrongholdZ,
                                      kFirstStrongholdTag + k);
  }
  return true;
}

void DVRoomMapLayer::fitBackground(engine::Node* scaled) {
  const engine::Size size = m_background->getContentSize();
  // A missing picture has no size, and so no factor.
  if (size.width <= 0 || size.height <= 0) {
    __android_log_print(ANDROID_LOG_WARN, m_room.logTag, "background %s has no size: not scaled", m_room.background);
    return;
  }
  // Each axis gets its own factor, so the picture fills the window even if its proportions change:
  // a window 960 wide over a picture of 800 gives 1.2. An axis that already fits keeps its scale.
  if (m_window.width != size.width) scaled->setScaleX(m_window.width / size.width);
  if (m_window.height != size.height) scaled->setScaleY(m_window.height / size.height);
}

engine::Sprite* DVRoomMapLayer::addBatchSprite(const char* frame, const engine::Point& position, float scale, int z,
                                               int tag) {
  engine::SpriteFrame* picture = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
  engine::Sprite* sprite = nullptr;
  if (picture) {
    sprite = engine::Sprite::spriteWithSpriteFrame(picture);
  } else {
    __android_log_print(ANDROID_LOG_WARN, m_room.logTag, "no frame %s: the sprite is empty", frame);
    // An empty sprite instead of null lets callers place, tag and store the result without a
    // check.
    sprite = engine::Sprite::sprite();
  }
  sprite->setPosition(position);
  if (scale != 1.0f) sprite->setScale(scale);
  m_batch->addChild(sprite, z, tag);
  return sprite;
}

void DVRoomMapLayer::addButton(engine::Sprite* button) { m_buttons->addObject(button); }

engine::Sprite* DVRoomMapLayer::buttonByTag(int tag) const {
  for (unsigned i = 0; i < m_buttons->count(); ++i) {
    auto* button = static_cast<engine::Sprite*>(m_buttons->objectAtIndex(i));
    if (button->getTag() == tag) return button;
  }
  return nullptr;
}

void DVRoomMapLayer::startRoom() {
  setIsTouchEnabled(true);
  sendRequestRoom();
  // m_observing records the registration so that the destructor undoes it only when it took place.
  DVNotificationCenter::defaultCenter()->addObserver(m_room.notification, this);
  m_observing = true;
}

void DVRoomMapLayer::showFrame(engine::Sprite* sprite, const char* frame) const {
  engine::SpriteFrame* picture = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
  if (!picture) {
    __android_log_print(ANDROID_LOG_WARN, m_room.logTag, "no frame %s", frame);
    return;
  }
  sprite->setDisplayFrame(picture);
}

int DVRoomMapLayer::figureCount() const {
  int count = 0;
  // The comparison adds 1 for a filled slot and 0 for an empty one.
  for (DVOfficerSprite* figure : m_figures) count += figure != nullptr;
  return count;
}

bool DVRoomMapLayer::isHasZhanling() const { return isHasZhanling(m_currentStronghold); }

bool DVRoomMapLayer::isHasZhanling(int index) const {
  const int own = userInfo.user().id();
  for (const dorva_model::Officer& officer : *m_room.officers()) {
    if (officer.userid() == own && officer.battleroomstrongholdid() == index) return true;
  }
  return false;
}

// The pointer leads into the room's officer list. Don't keep it across a theatre reply or a
// retreat, which change that list.
const dorva_model::Officer* DVRoomMapLayer::ownOfficerOnCurrent() const {
  const int own = userInfo.user().id();
  for (const dorva_model::Officer& officer : *m_room.officers()) {
    if (officer.userid() == own && officer.battleroomstrongholdid() == m_currentStronghold) return &officer;
  }
  return nullptr;
}

double DVRoomMapLayer::timeLeft(const dorva_model::Officer& officer) {
  const double now = static_cast<double>(android_host::wallClockSeconds());
  // The stored time left was true at the officer's timestamp, so the time since then comes off:
  // 600 left at 1000, read at 1150, gives 450. The result turns negative once the time has passed.
  return officer.tofreelefttime() - (now - officer.timestamp());
}

// Rebuilds everything from the officer list: the first loop removes all figures and unlights all
// strongholds, the second places the figures anew. Only this full reset makes officers who left
// disappear.
void DVRoomMapLayer::refreshWarThreatreLayer() {
  const int own = userInfo.user().id();
  for (int k = 0; k < kStrongholdCount; ++k) {
    if (m_figures[k]) {
      m_figures[k]->removeFromParentAndCleanup(true);
      m_figures[k] = nullptr;
    }
    showFrame(m_strongholds[k], m_room.stronghold);
  }
  for (const dorva_model::Officer& officer : *m_room.officers()) {
    const int k = officer.battleroomstrongholdid();
    // The index comes from the theatre data and is used on three arrays of eight, so it must be
    // checked first.
    if (k < 0 || k >= kStrongholdCount) continue;
    // One figure per stronghold: a later officer there replaces the earlier one's.
    if (m_figures[k]) m_figures[k]->removeFromParentAndCleanup(true);
    DVOfficerSprite* figure = DVOfficerSprite::create(officer, false);
    figure->setScale(figureScale());
    addChild(figure, kFigureZ, INT_MAX);
    const engine::Sprite* stronghold = m_strongholds[k];
    // Lowers the figure by a quarter of the picture's height: a place at y 200 with a picture 80
    // high gives 180. The content size ignores the stronghold's scale.
    figure->setPosition(engine::Point(m_places[k].x, m_places[k].y - 0.25f * stronghold->getContentSize().height));
    m_figures[k] = figure;
    // A stronghold lit for an own officer stays lit even if a later officer's figure takes the
    // place.
    if (officer.userid() == own) showFrame(m_strongholds[k], m_room.litStronghold);
  }
}

engine::Sprite* DVRoomMapLayer::getSpriteOnPoint(const engine::Point& point) {
  // Undoes the layer's own position and scale, so the point can be compared with the sprites'
  // positions even when the whole layer is scaled to the window.
  const engine::Point local = convertToNodeSpace(point);
  auto holds = [&](engine::Sprite* sprite) {
    if (!sprite || !sprite->isVisible()) return false;
    const engine::Size size = sprite->getContentSize();
    const float w = size.width * sprite->getScaleX();
    const float h = size.height * sprite->getScaleY();
    const engine::Point& at = sprite->getPosition();
    // The box is centred on the position, edges included: a sprite at x 100, 60 wide at scale 0.5,
    // spans 85 to 115.
    return local.x >= at.x - w / 2 && local.x <= at.x + w / 2 && local.y >= at.y - h / 2 && local.y <= at.y + h / 2;
  };
  // Where boxes overlap, the lowest stronghold index wins, and strongholds win over buttons. A hit
  // on a button or on nothing leaves the current stronghold unchanged.
  for (int k = 0; k < kStrongholdCount; ++k) {
    if (holds(m_strongholds[k])) {
      m_currentStronghold = k;
      return m_strongholds[k];
    }
  }
  for (unsigned i = 0; i < m_buttons->count(); ++i) {
    auto* button = static_cast<engine::Sprite*>(m_buttons->objectAtIndex(i));
    if (holds(button)) return button;
  }
  return nullptr;
}

void DVRoomMapLayer::setHighLight(engine::Sprite* sprite, bool on) {
  if (!sprite) return;
  const int tag = sprite->getTag();
  if (tag >= kFirstStrongholdTag && tag < kFirstStrongholdTag + kStrongholdCount) {
    // The own officer's stronghold stays lit whichever stronghold the finger is on.
    const bool lit = on || isHasZhanling(tag - kFirstStrongholdTag);
    showFrame(sprite, lit ? m_room.litStronghold : m_room.stronghold);
    return;
  }
  // A tag that is not in the room's button table changes nothing.
  for (int i = 0; i < m_room.buttonCount; ++i) {
    const DVButtonLook& look = m_room.buttons[i];
    if (look.tag == tag) showFrame(sprite, on ? look.lit : look.normal);
  }
}

// Only the first call acts. The observer stays registered until the destructor, so onNotification
// has to test m_left itself.
void DVRoomMapLayer::leaveRoom() {
  if (m_left) return;
  m_left = true;
  closeMenu();
  closeTipPanl();
  cancelLongPress();
  setIsTouchEnabled(false);
}
