#include "cities/DVBuildingSprite.h"

#include <android/log.h>

#include <cstdio>

#include "cities/DVALLGainSprite.h"
#include "cities/DVStarSprite.h"
#include "cities/DVTipBoxSprite.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVGridMath.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVPointInPoly.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Dictionary.h"
#include "host/engine/Director.h"
#include "host/engine/MoveBy.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Scheduler.h"
#include "host/engine/Sequence.h"
#include "host/engine/SpriteFrame.h"
#include "host/engine/String.h"
#include "host/engine/Touch.h"
#include "model/dorvamodel.pb.h"
#include "officers/DVOfficerSprite.h"
#include "platform/services/DVNotificationCenter.h"

namespace {

const char* const kTag = "buildingsprite";

// The dictionary's offsets are stored for the smaller pictures: every class
// shows them 1.6 times larger, and the small-screen assets 0.6 times that.
constexpr float kOffsetScale = 1.6f;
constexpr float kSmallOffsetScale = 0.6f;
// Height of a cell's half diamond in the image's own points (never scaled).
constexpr float kCellRise = 17.5f;

// Kinds shown with the picture and the data of one kind.
constexpr int kSharedLook = 875;
bool showsAsSharedLook(int kind) { return kind == 860 || kind == 861 || (kind >= 868 && kind <= 879); }

const engine::String* textOf(const engine::Dictionary* entry, const char* key) {
  return entry ? dynamic_cast<const engine::String*>(entry->objectForKey(key)) : nullptr;
}

int numberOf(const engine::Dictionary* entry, const char* key) {
  const engine::String* text = textOf(entry, key);
  return text ? text->intValue() : 0;
}

engine::Scheduler* scheduler() { return engine::Scheduler::sharedScheduler(); }

}  // namespace

DVBuildingSprite::~DVBuildingSprite() {
  scheduler()->unscheduleAllSelectorsForTarget(this);
  if (m_observesPlatform) DVNotificationCenter::defaultCenter()->removeObserver(kPlatformChangedNotification, this);
  // A tip still on the panel goes with its sprite.
  if (m_tipBox) {
    m_tipBox->removeFromParentAndCleanup(true);
    m_tipBox->release();
  }
  if (m_starSprite) m_starSprite->release();
  if (m_gainSprite) m_gainSprite->release();
  delete m_output;
  delete m_model;
  if (m_normalFrame) m_normalFrame->release();
  if (m_pressedFrame) m_pressedFrame->release();
}

// initWithModel: the record's copy, the kind, the building table's entry,
// then the output marks of output buildings and the platform.
void DVBuildingSprite::initWithModel(const dorva_model::Building* model) {
  if (!model) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "initWithModel without a record");
    return;
  }
  // The copy, the ids and the shared look of the remapped kinds.
  delete m_model;
  m_model = new dorva_model::Building(*model);
  m_itemId = m_model->id();
  if (showsAsSharedLook(m_model->xmlid())) m_model->set_xmlid(kSharedLook);
  m_itemXmlId = m_model->xmlid();
  m_needTouch = false;
  m_longPressed = false;

  readBuildingInfo();
  m_needTouch = true;
  setUpOutputMarks();
}

void DVBuildingSprite::readBuildingInfo() {
  const engine::Dictionary* entry = dataEntry(buildinginfo, m_itemXmlId);
  if (!entry) __android_log_print(ANDROID_LOG_ERROR, kTag, "no building entry for kind %d", m_itemXmlId);

  // Where the picture stands on its cell.
  const engine::String* offset = textOf(entry, "offset");
  m_offset = offset ? engine::pointFromString(offset->getString()) : engine::Point(0, 0);
  const float offsetScale = intVersion == kSmallAssetClass ? kOffsetScale * kSmallOffsetScale : kOffsetScale;
  m_offset = engine::Point(m_offset.x * offsetScale, m_offset.y * offsetScale);

  // The footprint: one cell when the entry has none.
  const engine::String* size = textOf(entry, "size");
  m_modelSize = size ? engine::sizeFromString(size->getString()) : engine::Size(1, 1);
  if (entry && !size) __android_log_print(ANDROID_LOG_ERROR, kTag, "no footprint for kind %d", m_itemXmlId);

  // The picture: none without a frame name, so the sprite is never touched.
  const engine::String* image = textOf(entry, "img");
  if (image) {
    initWithSpriteFrameName(image->getString());
  } else {
    engine::Sprite::init();
    if (entry) __android_log_print(ANDROID_LOG_ERROR, kTag, "no picture for kind %d", m_itemXmlId);
  }

  // The prices.
  m_cost = numberOf(entry, "cost");
  m_honorCost = numberOf(entry, "honorCost");
}

void DVBuildingSprite::refreshModel(const dorva_model::Building* model) {
  if (!model) return;
  if (!m_model) m_model = new dorva_model::Building();
  m_model->CopyFrom(*model);
  // The platform's figure follows the record.
  if (m_model->xmlid() != kTrainingPlatform) return;
  if (engine::Node* figure = getChildByTag(kOfficerTag)) removeChild(figure, true);
  if (m_model->officerid() >= 1) addOfficerFigure();
}

void DVBuildingSprite::showOfficerFigure(const dorva_model::Officer& officer, float scale, const engine::Point& at) {
  auto* figure = dynamic_cast<DVOfficerSprite*>(getChildByTag(kOfficerTag));
  if (!figure || !figure->isBuiltFrom(officer, false)) {
    removeOfficerFigure();
    figure = DVOfficerSprite::create(officer, false);
    if (!figure) return;
    addChild(figure, 4, kOfficerTag);
  }
  figure->setScale(scale);
  figure->setPosition(at);
}

void DVBuildingSprite::removeOfficerFigure() {
  if (engine::Node* figure = getChildByTag(kOfficerTag)) figure->removeFromParentAndCleanup(true);
}

void DVBuildingSprite::setIsTouchEnabled(bool enabled) {
  m_touchEnabled = enabled;
  m_touchesHeldByEffect = false;
}

void DVBuildingSprite::setGridPosition(const engine::Point& grid) {
  m_gridPosition = grid;
  m_modelPosition = grid2ModelPoint(grid);
  placeOnGrid();
}

void DVBuildingSprite::setModelPosition(const engine::Point& model) {
  m_modelPosition = model;
  m_gridPosition = model2GridPoint(model);
  placeOnGrid();
}

void DVBuildingSprite::placeOnGrid() { setPosition(positionFromGridPoint(*this, m_gridPosition, m_offset)); }

// The hit test: inside the picture's rectangle, then inside the footprint's
// diamond drawn from the picture's top and bottom centres and the two side
// corners that the offset and the footprint place.
bool DVBuildingSprite::isTouchInSprite(const engine::Point& point) {
  const engine::Point q = convertToNodeSpace(point);
  const engine::Size& size = getContentSize();
  const float w = size.width;
  const float h = size.height;
  if (q.x < 0 || q.y < 0 || q.x > w || q.y > h) return false;
  const engine::Point corners[] = {
      engine::Point(w / 2, h),
      engine::Point(0, h - m_offset.y - kCellRise * m_modelSize.height),
      engine::Point(w / 2, 0),
      engine::Point(w, h - m_offset.y - kCellRise * m_modelSize.width),
  };
  return pointInPoly(q, corners, 4);
}

bool DVBuildingSprite::ccTouchBegan(engine::Touch* touch) {
  m_moved = false;
  if (!m_touchEnabled) return false;
  m_longPressed = false;
  DVPanelLayer* panel = DVRootLayer::getPanelLayer();
  if (panel && panel->getChildByTag(kPlatformTipTag)) closeTipPanl();
  const engine::Point p = engine::Director::sharedDirector()->convertToGL(touch->locationInView());
  if (!isTouchInSprite(p)) return false;

  // The gesture starts: pressed look, start point, the tip's place.
  if (m_pressedFrame) setDisplayFrame(m_pressedFrame);
  m_touchStart = p;
  m_longClickPoint = getLongClickPoint(p);
  const engine::FloatSelector longPress = engine::selector(&DVBuildingSprite::timerLongClick);
  scheduler()->unscheduleSelector(longPress, this);
  if (m_model && m_model->xmlid() == kTrainingPlatform) {
    scheduler()->scheduleSelector(longPress, this, kLongPressDelay, !isRunning(), false);
  }
  return true;
}

void DVBuildingSprite::ccTouchMoved(engine::Touch* touch) {
  if (!m_touchEnabled) return;
  const engine::Point p = engine::Director::sharedDirector()->convertToGL(touch->locationInView());
  if (distanceBetweenPoints(m_touchStart, p) <= kTapSlop) return;
  m_moved = true;
  if (m_pressedFrame) setDisplayFrame(m_normalFrame);
}

void DVBuildingSprite::ccTouchEnded(engine::Touch* touch) {
  scheduler()->unscheduleSelector(engine::selector(&DVBuildingSprite::timerLongClick), this);
  if (!m_touchEnabled) return;
  if (m_pressedFrame) setDisplayFrame(m_normalFrame);
  const engine::Point p = engine::Director::sharedDirector()->convertToGL(touch->locationInView());
  if (!m_moved && isTouchInSprite(p) && !m_longPressed) handleTapEvent();
}

void DVBuildingSprite::ccTouchCancelled(engine::Touch* touch) {
  (void)touch;
  if (m_touchEnabled && m_pressedFrame) setDisplayFrame(m_normalFrame);
}

void DVBuildingSprite::onHttpRequestError(TKHttpRequest* request, const char* error) {
  (void)request;
  (void)error;
}

void DVBuildingSprite::onCancel(int type) { (void)type; }

engine::Point DVBuildingSprite::getLongClickPoint(const engine::Point& point) const {
  const engine::Size window = engine::Director::sharedDirector()->getWinSize();
  const float m = mulResolution;
  const float dx = point.x < window.width - point.x ? -180.0f : -580.0f;
  const float dy = point.y < window.height - point.y ? -130.0f : -320.0f;
  return engine::Point(point.x + m * dx, point.y + m * dy);
}

// The building tips stand on the control panel; until the panel hosts them
// there is none to take off.
void DVBuildingSprite::openMenuAbove(std::vector<engine::MenuItem*> items) {
  DVMapLayer* map = DVRootLayer::getMapLayer();
  if (items.empty() || !map) return;
  const engine::Point& at = getPosition();
  const engine::Point point(at.x + 5, at.y + getContentSize().height * getScale() * 0.5f + 10);
  // The map's menu takes up to four items, ended by a null one.
  items.resize(4, nullptr);
  map->openMenu(point, items[0], items[1], items[2], items[3], static_cast<engine::MenuItem*>(nullptr));
}

void DVBuildingSprite::closeTipPanl() {
  if (DVPanelLayer* panel = DVRootLayer::getPanelLayer()) panel->removeChildByTag(kPlatformTipTag, true);
}

void DVBuildingSprite::newComerGuide() {
  if (getChildByTag(kGuideArrowTag)) return;
  engine::Sprite* arrow = engine::Sprite::spriteWithFile("tishijiantou.png");
  arrow->setPosition(engine::Point(90 * mulResolution, 100 * mulResolution));
  arrow->setScale(0.9f);
  engine::MoveBy* up = engine::MoveBy::create(0.3f, engine::Point(0, 20));
  arrow->runAction(engine::RepeatForever::create(
      engine::Sequence::createWithTwoActions(up, up->reverse())));
  addChild(arrow, 2147483647, kGuideArrowTag);
}

void DVBuildingSprite::setPressedFrames(engine::SpriteFrame* normal, engine::SpriteFrame* pressed) {
  if (normal) normal->retain();
  if (pressed) pressed->retain();
  if (m_normalFrame) m_normalFrame->release();
  if (m_pressedFrame) m_pressedFrame->release();
  m_normalFrame = normal;
  m_pressedFrame = pressed;
}
