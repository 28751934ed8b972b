// The auxiliary city: set-up, drawing from its record, income, touches and tips.
#include "cities/DVAuxiliaryCitySprite.h"

#include <android/log.h>

#include <cstdio>

#include "cities/DVALLGainSprite.h"
#include "cities/DVCityReplies.h"
#include "cities/DVFrameAnimation.h"
#include "cities/DVMianZhanTimeTip.h"
#include "cities/DVRemoteImageSprite.h"
#include "cities/DVTipBoxSprite.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Animate.h"
#include "host/engine/Dictionary.h"
#include "host/engine/Director.h"
#include "host/engine/FileUtils.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Scheduler.h"
#include "host/engine/String.h"
#include "host/engine/Touch.h"
#include "model/IntRange.h"
#include "model/ModelGlobals.h"
#include "platform/requests/DVRequestCenter.h"
#include "platform/services/DVNotificationCenter.h"

namespace {

// Draws one auxiliary city from its record and turns presses on it into requests, a menu or tips.
// refreshWithAuxiliaryCity stores the record pointer first, and the drawing helpers, timers and
// touch handlers then work from that shared record, some of them writing back to it. A change
// notification looks the record up again by id and runs the same refresh. Touches go through
// isTouchInSprite, which notes the ingot or avatar hit in m_touchedPart, and handleTapEvent uses
// that note up. Income runs in a circle: scheduleIncome waits, buildYuanBao shows the ingot, and
// yuanbaoDoAnim removes it and starts the next wait.
const char* const kTag = "auxiliarycity";
// The largest 32-bit int, so no sibling can be given a higher z. Flag and avatar share it, which
// leaves the order of adding to decide which of the two is in front.
constexpr int kTopZ = 2147483647;
constexpr int kTipZ = -2;

// The dictionary's offsets are stored for the smaller pictures.
constexpr float kOffsetScale = 1.6f;
constexpr float kSmallOffsetScale = 0.6f;

engine::Scheduler* scheduler() { return engine::Scheduler::sharedScheduler(); }
bool isSmall() { return intVersion == kSmallAssetClass; }

}  // namespace

// Pending timers need no care here: the base destructor unschedules every selector of this target.
DVAuxiliaryCitySprite::~DVAuxiliaryCitySprite() {
  if (m_observing) DVNotificationCenter::defaultCenter()->removeObserver(kChangedNotification, this);
  // Its own tips leave the panel with the city.
  if (DVPanelLayer* panel = DVRootLayer::getPanelLayer()) {
    // The tag alone does not prove ownership, as another city's tip may stand under it, so the
    // pointer is compared too. The city's own retain keeps that pointer valid until the releases
    // below.
    if (m_cityTip && panel->getChildByTag(kTipTag) == m_cityTip) panel->removeChild(m_cityTip, true);
    if (m_truceTip && panel->getChildByTag(kTruceTipTag) == m_truceTip) panel->removeChild(m_truceTip, true);
  }
  if (m_cityTip) m_cityTip->release();
  if (m_truceTip) m_truceTip->release();
}

bool DVAuxiliaryCitySprite::init() {
  if (!engine::Sprite::init()) return false;
  m_modelSize = engine::Size(3, 3);
  m_itemXmlId = kItemXmlId;
  m_ingotReady = false;
  m_levyGold = m_helpExperience = m_soldiers = 0;
  m_ingot = m_flag = m_bandits = m_trucePlate = nullptr;
  m_touchedPart = nullptr;
  m_occupied = m_garrisoned = false;
  // The flag keeps a second init from registering the observer twice; the destructor removes it
  // once.
  if (!m_observing) {
    DVNotificationCenter::defaultCenter()->addObserver(kChangedNotification, this);
    m_observing = true;
  }
  return true;
}

// Takes the address of the field so that the pointer is cleared together with the child and cannot
// dangle.
void DVAuxiliaryCitySprite::removePart(engine::Sprite** part) {
  if (*part) (*part)->removeFromParentAndCleanup(true);
  *part = nullptr;
}

// --- Drawing ---

void DVAuxiliaryCitySprite::refreshWithAuxiliaryCity(dorva_model::AuxiliaryCity* record) {
  // Without a record nothing is touched: the city goes on showing the last one.
  if (!record) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "refresh without a record");
    return;
  }
  // The holders of the last record go; no touch may reach them. The figure
  // and the avatar stay while the new record shows the same (showHolders).
  removePart(&m_flag);
  removePart(&m_bandits);
  m_touchedPart = nullptr;

  // Must be set before the helpers below, which all read m_record. The pointer is kept, not a
  // copy, so the list element has to outlive its use here.
  m_record = record;
  m_itemId = record->id();
  showTrucePlate();
  // Comes before setModelPosition, because placing the city on the grid uses the m_offset read
  // here.
  readLevelData();
  setModelPosition(engine::Point(static_cast<float>(record->posx()), static_cast<float>(record->posy())));
  m_needTouch = true;
  showHolders();
  if (isOwnCity()) scheduleIncome();
}

void DVAuxiliaryCitySprite::showTrucePlate() {
  const int prop = m_record->propid();
  if (prop != 2 && prop != 7) {
    if (m_trucePlate) m_trucePlate->removeFromParentAndCleanup(true);
    m_trucePlate = nullptr;
    return;
  }
  if (!getChildByTag(kTrucePlateTag)) {
    m_trucePlate = engine::Sprite::spriteWithFile(prop == 2 ? "itemicon/mianZhanPai01.png"
                                                            : "itemicon/aibingzhinu01.png");
    addChild(m_trucePlate, 10, kTrucePlateTag);
  }
  // High cities carry the plate lower; the place is the same on every class.
  if (m_record->level() > 14) {
    m_trucePlate->setPosition(engine::Point(150, 90));
  } else {
    m_trucePlate->setPosition(intVersion == 48 ? engine::Point(150, 130) : engine::Point(100, 80));
  }
  // The plate goes ten hours after this refresh, whatever the prop's own time.
  const engine::FloatSelector remove = engine::selector(&DVAuxiliaryCitySprite::removeMianZhanPaiTimer);
  // The pending run is cancelled first so that the full time counts again from now: 36000 s / 3600
  // = 10 hours.
  scheduler()->unscheduleSelector(remove, this);
  scheduler()->scheduleSelector(remove, this, kTrucePlateLife, !isRunning(), false);
}

// Looks up the entry by a key built from the level, so level 7 reads "level7". A missing file,
// level or field, or a value of another type, ends as a null pointer, and the one check below
// catches them all before any member is changed.
void DVAuxiliaryCitySprite::readLevelData() {
  // The list is read again at every refresh.
  const std::string path = engine::FileUtils::fullPathFromRelativePath("fuchengdata.plist");
  engine::Dictionary* data = engine::FileUtils::dictionaryWithContentsOfFile(path);
  char key[32];
  std::snprintf(key, sizeof key, "level%d", m_record->level());
  auto* entry = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey(key)) : nullptr;
  auto* offset = entry ? dynamic_cast<engine::String*>(entry->objectForKey("offset")) : nullptr;
  auto* image = entry ? dynamic_cast<engine::String*>(entry->objectForKey("img")) : nullptr;
  if (!offset || !image) {
    // The city keeps the picture and offset it has.
    __android_log_print(ANDROID_LOG_WARN, kTag, "no city data for level %d", m_record->level());
    return;
  }
  const engine::Point point = engine::pointFromString(offset->getString());
  // A stored offset of 100 becomes 100 * 1.6 = 160, or 100 * 1.6 * 0.6 = 96 with the small assets.
  const float scale = isSmall() ? kOffsetScale * kSmallOffsetScale : kOffsetScale;
  m_offset = engine::Point(point.x * scale, point.y * scale);
  m_imageBase = image->getString();
  setHighORNormal(false);
}

// Decides who holds the city and rebuilds the flag, figure and avatar to match. It relies on
// refreshWithAuxiliaryCity having removed the old flag and bandits, since it overwrites both
// pointers.
void DVAuxiliaryCitySprite::showHolders() {
  const int lord = m_record->lordid();
  const int officer = m_record->officerid();
  // Lord -200 is occupied whatever the officer; lord 12 with officer 5 is occupied, but with
  // officer -1 it is not. Lord 0 with officer 5 is not occupied, and the next line makes it
  // garrisoned. The two flags are never both true.
  m_occupied = lord <= 0 ? lord == kBanditLord : officer >= 0;
  m_garrisoned = !m_occupied && officer >= 0;

  if (m_occupied) {
    // The occupation flag waves for ever.
    m_flag = engine::Sprite::spriteWithSpriteFrameName("ZhanChengQi0001.png");
    m_flag->setPosition(isSmall() ? engine::Point(125.76f, 109.12f) : engine::Point(208.96f, 184.32f));
    addChild(m_flag, kTopZ);
    if (engine::Animation* wave = frameAnimation("ZhanChengQi000%d.png", "ZhanChengQi00%d.png", 8)) {
      m_flag->runAction(engine::RepeatForever::create(engine::Animate::create(0.8f, wave, false)));
    }
    if (lord == kBanditLord) {
      // The bandits play once and show their first frame again.
      m_bandits = engine::Sprite::spriteWithSpriteFrameName("LiuKou0001.png");
      m_bandits->setScale(isSmall() ? 1.8f : 2.4f);
      m_bandits->setPosition(isSmall() ? engine::Point(117.68f, 29.68f) : engine::Point(210.14f, 53.0f));
      addChild(m_bandits, 11);
      if (engine::Animation* raid = frameAnimation("LiuKou%04d.png", "LiuKou%04d.png", 73)) {
        // 73 frames in 6.08 s is about 12 frames a second.
        m_bandits->runAction(engine::Animate::create(6.08f, raid, true));
      }
      removeOfficerFigure();
    } else {
      addOfficerFigure();
    }
    // Needs the flag made above, because the avatar is placed relative to it.
    showAvatar(lord == kBanditLord ? "robber.png" : m_record->lord().image());
  } else {
    removeAvatar();
    if (m_garrisoned) {
      addOfficerFigure();
    } else {
      removeOfficerFigure();
    }
  }
}

void DVAuxiliaryCitySprite::addOfficerFigure() {
  // Creates an empty officer inside the record itself, so has_officer() is true from here on.
  if (!m_record->has_officer()) m_record->mutable_officer();
  showOfficerFigure(m_record->officer(), isSmall() ? 0.5f : 0.8f,
                    isSmall() ? engine::Point(110.6f, 33.92f) : engine::Point(176.96f, 33.92f));
}

// Reuses the avatar when address and size both match, otherwise replaces it. Precondition: m_flag
// is not null, as its position is read at the end.
void DVAuxiliaryCitySprite::showAvatar(const std::string& address) {
  const engine::Size size = isSmall() ? engine::Size(21, 21) : engine::Size(32, 32);
  auto* avatar = dynamic_cast<DVRemoteImageSprite*>(getChildByTag(kAvatarTag));
  if (avatar && address == m_avatarAddress && size == m_avatarSize) {
    // The picture asked for already: it moves above the new flag, as a new one would stand.
    avatar->retain();
    removeChild(avatar, false);
    addChild(avatar, kTopZ, kAvatarTag);
    avatar->release();
  } else {
    removeAvatar();
    avatar = DVRemoteImageSprite::spriteWithImageUrl(address.c_str(), size);
    // removeAvatar has already cleared the stored address and size, so after a failure the next
    // refresh asks for the picture again.
    if (!avatar) return;
    m_avatarAddress = address;
    m_avatarSize = size;
    addChild(avatar, kTopZ, kAvatarTag);
  }
  // The lord's avatar above the flag.
  const engine::Point at = m_flag->getPosition();
  avatar->setPosition(isSmall() ? at + engine::Point(0, 15) : at + engine::Point(-3, 25));
}

void DVAuxiliaryCitySprite::removeAvatar() {
  if (engine::Node* avatar = getChildByTag(kAvatarTag)) avatar->removeFromParentAndCleanup(true);
  m_avatarAddress.clear();
  m_avatarSize = engine::Size();
}

// Income that is already due, zero seconds left included, shows the ingot at once instead of going
// through a timer.
void DVAuxiliaryCitySprite::scheduleIncome() {
  const double left = timeLeft(m_record->generateincomelefttime(), m_record->timestamp());
  if (left <= 0) {
    buildYuanBao();
    return;
  }
  scheduler()->scheduleSelector(engine::selector(&DVAuxiliaryCitySprite::timer), this, static_cast<float>(left),
                                !isRunning(), false);
}

void DVAuxiliaryCitySprite::timer(float elapsed) {
  (void)elapsed;
  buildYuanBao();
}

// Reached from the timer or straight from scheduleIncome. Unscheduling the timer here makes each
// wait fire once, and m_ingotReady is set even when the ingot is already on show.
void DVAuxiliaryCitySprite::buildYuanBao() {
  m_ingotReady = true;
  scheduler()->unscheduleSelector(engine::selector(&DVAuxiliaryCitySprite::timer), this);
  stopAllActions();
  // One ingot per city: a refresh with the income due keeps the one shown.
  if (m_ingot) return;
  m_ingot = engine::Sprite::spriteWithFile("ShuangYuanBao.png");
  m_ingot->setScale(1.3f);
  m_ingot->setPosition(engine::Point(135, 125) * mulResolution);
  addChild(m_ingot, 3, kIngotTag);
}

void DVAuxiliaryCitySprite::yuanbaoDoAnim() {
  if (m_ingot) m_ingot->setIsVisible(false);
  m_ingotReady = false;
  if (DVALLGainSprite* gold = DVALLGainSprite::gainYuanBao(m_levyGold)) {
    gold->setPosition(engine::Point(130, 120) * mulResolution);
    addChild(gold, 200);
  }
  // Has to come before removePart, which clears m_ingot; afterwards the comparison would miss and
  // m_touchedPart would point at a removed child.
  if (m_touchedPart == m_ingot) m_touchedPart = nullptr;
  removePart(&m_ingot);
  if (m_record) {
    // The next income is six hours from now, in a record whose clock runs from its parse.
    const double since = nowSeconds() - m_record->timestamp();
    m_record->set_generateincomelefttime(static_cast<int>(waitFromNow(kIncomeWait, m_record->timestamp())));
    // For a record stamped 100 seconds ago this stores -100, which together with the 100 seconds
    // since the stamp gives zero now.
    m_record->set_hasdefendedtime(static_cast<int>(-since));
    m_record->set_hasgeneratedincome(0);
  }
  scheduler()->scheduleSelector(engine::selector(&DVAuxiliaryCitySprite::timer), this,
                                static_cast<float>(kIncomeWait), !isRunning(), false);
}

void DVAuxiliaryCitySprite::removeMianZhanPai() {
  removeChildByTag(kTrucePlateTag, true);
  m_trucePlate = nullptr;
  // Written to the record so that a later refresh from it does not bring the plate back and a long
  // press shows no countdown.
  if (m_record) m_record->set_propid(-1);
}

void DVAuxiliaryCitySprite::setHighORNormal(bool high) {
  // Until readLevelData has found an entry there is no base name, and the present picture stays.
  if (m_imageBase.empty()) return;
  initWithFile("fucheng/" + m_imageBase + (high ? "_2.png" : "_1.png"));
}

// --- Touches ---

bool DVAuxiliaryCitySprite::isTouchInSprite(const engine::Point& point) {
  const engine::Point q = convertToNodeSpace(point);
  for (engine::Node* part : {getChildByTag(kAvatarTag), static_cast<engine::Node*>(m_ingot)}) {
    if (!part) continue;
    const engine::Point& at = part->getPosition();
    const engine::Size& size = part->getContentSize();
    const float s = part->getScale();
    // The box is centred on the part's position and uses its scale: an ingot 40 wide at scale 1.3
    // is 52, so 26 to either side.
    const float w = size.width * s;
    const float h = size.height * s;
    if (q.x >= at.x - w / 2 && q.x <= at.x + w / 2 && q.y >= at.y - h / 2 && q.y <= at.y + h / 2) {
      m_touchedPart = part;
      return true;
    }
  }
  return DVBuildingSprite::isTouchInSprite(point);
}

bool DVAuxiliaryCitySprite::ccTouchBegan(engine::Touch* touch) {
  m_moved = false;
  m_longPressed = false;
  m_touchedPart = nullptr;
  DVPanelLayer* panel = DVRootLayer::getPanelLayer();
  // Done before the hit test, so a press that misses this city still closes an open tip, whichever
  // city put it there.
  if (panel && panel->getChildByTag(kTipTag)) closeTipPanl();
  const engine::Point p = engine::Director::sharedDirector()->convertToGL(touch->locationInView());
  if (!m_touchEnabled || !isTouchInSprite(p)) return false;
  setHighORNormal(true);
  m_touchStart = p;
  // Worked out now, since the long-press timer fires later without a touch to read.
  m_longClickPoint = getLongClickPoint(p);
  const engine::FloatSelector longPress = engine::selector(&DVAuxiliaryCitySprite::timerLongClick);
  scheduler()->unscheduleSelector(longPress, this);
  scheduler()->scheduleSelector(longPress, this, kLongPressDelay, !isRunning(), false);
  return true;
}

void DVAuxiliaryCitySprite::ccTouchMoved(engine::Touch* touch) {
  setHighORNormal(false);
  if (!m_touchEnabled) return;
  const engine::Point p = engine::Director::sharedDirector()->convertToGL(touch->locationInView());
  // Once set, m_moved stays set for the gesture: a finger that returns to its start no longer
  // makes a tap. A distance of exactly kTapSlop is not yet a move.
  if (distanceBetweenPoints(m_touchStart, p) > kTapSlop) m_moved = true;
}

void DVAuxiliaryCitySprite::ccTouchEnded(engine::Touch* touch) {
  setHighORNormal(false);
  // Stands before the enabled check so that the timer is cancelled even when touches were switched
  // off during the press.
  scheduler()->unscheduleSelector(engine::selector(&DVAuxiliaryCitySprite::timerLongClick), this);
  if (!m_touchEnabled) return;
  const engine::Point p = engine::Director::sharedDirector()->convertToGL(touch->locationInView());
  if (isTouchInSprite(p) && !m_longPressed && !m_moved) handleTapEvent();
}

void DVAuxiliaryCitySprite::handleTapEvent() {
  if (!m_record) return;
  engine::Node* touched = m_touchedPart;
  // Cleared before acting, so one hit serves one tap.
  m_touchedPart = nullptr;
  if (touched && touched == m_ingot) {
    DVRequestCenter::sharedRequestCenter()->sendCollectAuxiliaryCityGoldRequest(this, kCollectTag, m_itemId);
  } else if (touched && touched->getTag() == kAvatarTag) {
    // Bandits have lord -200, so a tap on their avatar sends nothing and does not open the menu
    // either.
    if (m_record->lordid() >= 0) DVRequestCenter::sharedRequestCenter()->visit(m_record->lordid());
  } else {
    openMenu();
  }
}

// The tip stands beside the press; classes other than 48 add the layout scale
// itself to y when the press is low on class-0 screens (kept as it is).
engine::Point DVAuxiliaryCitySprite::getLongClickPoint(const engine::Point& p) const {
  const engine::Size window = engine::Director::sharedDirector()->getWinSize();
  const float m = mulResolution;
  // True in the left half: at width 960, x = 400 gives 400 < 560. The exact middle, 480 < 480, is
  // false and counts as right; the height works alike.
  const bool left = p.x < window.width - p.x;
  const bool low = p.y < window.height - p.y;
  if (intVersion == 48) {
    return engine::Point(p.x + m * (left ? -180.0f : -580.0f), p.y + m * (low ? -130.0f : -320.0f));
  }
  if (intSolu == 0) return engine::Point(p.x + m * (left ? -280.0f : -500.0f), low ? p.y + m : p.y + m * -260.0f);
  return engine::Point(p.x + m * (left ? -350.0f : -800.0f), p.y + m * (low ? 120.0f : -220.0f));
}

void DVAuxiliaryCitySprite::timerLongClick(float elapsed) {
  (void)elapsed;
  // A further tick during the same press does nothing. m_longPressed also keeps ccTouchEnded from
  // treating the release as a tap.
  if (m_longPressed || !m_record) return;
  m_longPressed = true;
  DVPanelLayer* panel = DVRootLayer::getPanelLayer();

  // The city's tip box, filled afresh.
  if (!m_cityTip) {
    m_cityTip = DVTipBoxSprite::create(DVTipBoxSprite::kAuxiliaryCityMode);
    // The retain lets the box outlive its removal from the panel, so later presses fill the same
    // one again.
    if (m_cityTip) m_cityTip->retain();
  }
  if (m_cityTip && panel) {
    // Off the panel first, so the removal does not stop the tick of the new fill.
    panel->removeChildByTag(kTipTag, true);
    m_cityTip->setFuchengModel(m_record);
    m_cityTip->setCityData();
    m_cityTip->setScale(0.8f);
    m_cityTip->setPosition(m_longClickPoint);
    panel->addChild(m_cityTip, kTipZ, kTipTag);
  }
  // Taken off before the prop is looked at, so a city without a running prop does not show an
  // older countdown.
  if (panel) panel->removeChildByTag(kTruceTipTag, true);

  // The truce or protection countdown beside it.
  const int prop = m_record->propid();
  if ((prop == 2 || prop == 7) && m_record->proplefttime() >= 0 && panel) {
    if (!m_truceTip) {
      m_truceTip = DVMianZhanTimeTip::create(prop != 2);
      if (m_truceTip) m_truceTip->retain();
    }
    if (m_truceTip) {
      m_truceTip->setScale(0.8f);
      m_truceTip->setTime(clampToInt(timeLeft(m_record->proplefttime(), m_record->timestamp())));
      m_truceTip->setPosition(m_longClickPoint +
                              (intVersion == 48 ? engine::Point(110, 35) : engine::Point(67, 23)));
      panel->addChild(m_truceTip, kTipZ, kTruceTipTag);
    }
  }
  scheduler()->scheduleSelector(engine::selector(&DVAuxiliaryCitySprite::closeTipTimer), this, kTipCloseDelay,
                                !isRunning(), false);
}

void DVAuxiliaryCitySprite::closeTipPanl() {
  DVPanelLayer* panel = DVRootLayer::getPanelLayer();
  if (!panel) return;
  // Only the panel lets go here; a city's retained tips remain for its next long press.
  panel->removeChildByTag(kTipTag, true);
  panel->removeChildByTag(kTruceTipTag, true);
}

// --- Notification ---

void DVAuxiliaryCitySprite::onNotification(std::string name) {
  if (name != kChangedNotification) return;
  // The shell may have replaced the records: the city is found by its id.
  auto* list = isOwnCity() ? userInfo.mutable_auxiliarycitylist() : person.mutable_auxiliarycitylist();
  // Bound by reference because refreshWithAuxiliaryCity keeps the address; a loop copy would leave
  // m_record dangling.
  for (dorva_model::AuxiliaryCity& city : *list) {
    if (city.id() != m_itemId) continue;
    refreshWithAuxiliaryCity(&city);
    return;
  }
}
