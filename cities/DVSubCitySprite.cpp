// The sub-city lot: set-up, drawing from its record, income, bubble, touches and tip.
#include "cities/DVSubCitySprite.h"

#include <android/log.h>

#include <cstdio>
#include <cstdlib>

#include "cities/DVCityReplies.h"
#include "cities/DVTipBoxSprite.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Animate.h"
#include "host/engine/Animation.h"
#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/Director.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Scheduler.h"
#include "host/engine/SpriteFrame.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/String.h"
#include "host/engine/Touch.h"
#include "model/ModelGlobals.h"
#include "platform/services/DVNotificationCenter.h"
#include "platform/services/DVPlistFileCache.h"

namespace {

const char* const kTag = "subcity";
// Below zero, so the tip is drawn behind the panel's ordinary children.
constexpr int kTipZ = -1;
constexpr int kBanditFrames = 73;
// Seconds for one turn of the 73 frames, about 0.083 each.
constexpr float kBanditLoop = 6.08f;

// The lot pictures of the rank table.
struct LotLook {
  const char* frame;
  engine::Point offset;  // design units
};
const LotLook kSmallEmptyLot = {"YiJiKongDi.png", {95.44f, -5.12f}};
const LotLook kLargeEmptyLot = {"ErJiKongDi.png", {97.04f, 8.32f}};
const LotLook kRuinsLot = {"FeiXu.png", {99.2f, -5.44f}};
// The first rank with the large picture: rank 6 still shows the small empty lot, rank 7 the large
// one.
constexpr int kLargeLotRank = 7;

engine::Scheduler* scheduler() { return engine::Scheduler::sharedScheduler(); }
bool isSmall() { return intVersion == kSmallAssetClass; }

// The rank belongs to the player whose city is on screen: the viewer at home, the visited player
// elsewhere.
int shownRank() {
  return isOwnCity() ? userInfo.user().userproperty().rank() : person.user().userproperty().rank();
}

const LotLook& emptyLotLook() { return shownRank() < kLargeLotRank ? kSmallEmptyLot : kLargeEmptyLot; }

}  // namespace

// Undoes what outlives the lot's own children: the observer entry and the tip, which hangs in the
// panel layer and not under this sprite.
DVSubCitySprite::~DVSubCitySprite() {
  if (m_observing) DVNotificationCenter::defaultCenter()->removeObserver(kChangedNotification, this);
  if (m_cityTip) {
    DVPanelLayer* panel = DVRootLayer::getPanelLayer();
    // All lots put their tip under the same tag, so the panel may be showing another lot's; it is
    // removed only if it is this one. The release then balances the retain in timerLongClick().
    if (panel && panel->getChildByTag(kTipTag) == m_cityTip) panel->removeChild(m_cityTip, true);
    m_cityTip->release();
  }
  setTouchedChild(nullptr);
}

bool DVSubCitySprite::init() {
  if (!engine::Sprite::init()) return false;
  m_itemXmlId = kItemXmlId;
  m_record = nullptr;
  // Both are borrowed pointers to children. The child list owns the sprites, so every removal has
  // to clear the pointer too.
  m_ingot = m_bandits = nullptr;
  m_collectedIncome = m_collectedFame = m_collectChapter = 0;
  m_bubbleFullHeight = m_bubbleSeconds = 0;
  m_longPressed = false;
  setTouchedChild(nullptr);
  // A repeated init must not register a second time, since the destructor removes the observer
  // once.
  if (!m_observing) {
    DVNotificationCenter::defaultCenter()->addObserver(kChangedNotification, this);
    m_observing = true;
  }
  return true;
}

void DVSubCitySprite::setTouchedChild(engine::Node* child) {
  // Retaining the new node before releasing the old one keeps it alive when both are the same node
  // and this holds its last reference.
  if (child) child->retain();
  if (m_touchedChild) m_touchedChild->release();
  m_touchedChild = child;
}

// --- Drawing ---

void DVSubCitySprite::refreshWithSubCity(dorva_model::SubCity* record) {
  if (!record) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "refresh without a record");
    return;
  }
  // Nothing of the last drawing stays reachable, and no income timer stays pending.
  if (m_ingot) m_ingot->removeFromParentAndCleanup(true);
  if (m_bandits) m_bandits->removeFromParentAndCleanup(true);
  m_ingot = m_bandits = nullptr;
  setTouchedChild(nullptr);
  scheduler()->unscheduleSelector(engine::selector(&DVSubCitySprite::timer), this);
  m_modelSize = engine::Size(2, 2);
  m_record = record;
  // The id is kept apart from the record so that onNotification() can find the lot after the
  // records were replaced.
  m_itemId = record->id();
  // Only an owned lot with its pictures sets these again, so an empty lot, ruins or bandits cannot
  // flash the last owner's pressed look.
  setPressedFrames(nullptr, nullptr);

  drawLot();
  m_needTouch = true;
  // The figure stays while the record shows the same officer.
  if (record->officerid() > 0 && record->ownerid() > 0) {
    showOfficerFigure(record->officer(), isSmall() ? 0.5f : 0.8f,
                      engine::Point(80.6f * 1.6f * mulResolution, 33.92f * mulResolution));
  } else {
    removeOfficerFigure();
  }
  setModelPosition(engine::Point(static_cast<float>(record->posx()), static_cast<float>(record->posy())));
  // Income needs the viewer's own city, an owner and a stationed officer; without any one of them
  // no ingot is planned.
  if (isOwnCity() && record->ownerid() > 0 && record->officerid() > 0) scheduleIncome();
  m_touchEnabled = true;
  showBubble();
}

void DVSubCitySprite::drawLot() {
  switch (m_record->ownerid()) {
    case kEmptyLot:
      showEmptyLot();
      break;
    case kRuins:
      initWithSpriteFrameName(kRuinsLot.frame);
      m_offset = kRuinsLot.offset * mulResolution;
      break;
    case kBandits:
      // The bandits stand on the empty lot's picture, so this has to set the picture and offset
      // first.
      showEmptyLot();
      showBandits();
      break;
    default:
      showOwnedLot();
      break;
  }
}

void DVSubCitySprite::showEmptyLot() {
  const LotLook& look = emptyLotLook();
  initWithSpriteFrameName(look.frame);
  m_offset = look.offset * mulResolution;
}

// Follows the plist from "level3", say, to "guandi" and its "img" and "loc2" entries. A
// dynamic_cast of null gives null, so a gap at any step simply runs on to the one test below.
void DVSubCitySprite::showOwnedLot() {
  // The level's "guandi" entry: its frames and offset.
  engine::Dictionary* data = DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("zhucheng.plist");
  char key[32];
  std::snprintf(key, sizeof key, "level%d", m_record->level());
  auto* level = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey(key)) : nullptr;
  auto* guandi = level ? dynamic_cast<engine::Dictionary*>(level->objectForKey("guandi")) : nullptr;
  auto* image = guandi ? dynamic_cast<engine::String*>(guandi->objectForKey("img")) : nullptr;
  auto* loc = guandi ? dynamic_cast<engine::String*>(guandi->objectForKey("loc2")) : nullptr;
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
  engine::SpriteFrame* normal = image ? cache->spriteFrameByName(image->getString() + "_1.png") : nullptr;
  engine::SpriteFrame* pressed = image ? cache->spriteFrameByName(image->getString() + "_2.png") : nullptr;
  if (!normal || !pressed || !loc) {
    // Without its pictures the owned lot looks like an empty one, without a pressed look.
    __android_log_print(ANDROID_LOG_WARN, kTag, "no owned-lot picture for level %d", m_record->level());
    showEmptyLot();
    return;
  }
  setPressedFrames(normal, pressed);
  initWithSpriteFrame(normal);
  const engine::Point point = engine::pointFromString(loc->getString());
  // The plist's offset is scaled up by 1.6 before the resolution factor: "{10,20}" at a factor of
  // 1 becomes (16, 32).
  m_offset = point * (1.6f * mulResolution);
}

void DVSubCitySprite::showBandits() {
  // The loop starts at a random frame and runs through all 73 once per turn.
  m_banditFirstFrame = 1 + static_cast<int>(lrand48() % kBanditFrames);
  m_bandits = engine::Sprite::spriteWithSpriteFrameName("LiuKou0001.png");
  m_bandits->setPosition(engine::Point(128, 72) * mulResolution);
  addChild(m_bandits, 11);
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
  engine::Array* frames = engine::Array::create();
  for (int i = 0; i < kBanditFrames; ++i) {
    char name[32];
    // Wraps past the last frame: starting at 72, the turn runs 72, 73, 1, 2 and so on, because (71
    // + 2) % 73 + 1 is 1.
    std::snprintf(name, sizeof name, "LiuKou%04d.png", (m_banditFirstFrame - 1 + i) % kBanditFrames + 1);
    if (engine::SpriteFrame* frame = cache->spriteFrameByName(name)) frames->addObject(frame);
  }
  // Without frames the bandits stay a still picture.
  if (frames->count() == 0) return;
  engine::Animation* loop = engine::Animation::animationWithFrames(frames);
  m_bandits->runAction(engine::RepeatForever::create(engine::Animate::create(kBanditLoop, loop, false)));
}

// Plans the ingot for the moment the income is due, or shows it at once when that moment has
// passed, including while the game was away.
void DVSubCitySprite::scheduleIncome() {
  const double left = timeLeft(m_record->nextcollectlefttime(), m_record->timestamp());
  if (left > 0) {
    scheduler()->scheduleSelector(engine::selector(&DVSubCitySprite::timer), this, static_cast<float>(left),
                                  !isRunning(), false);
  } else {
    buildYuanBao();
  }
}

void DVSubCitySprite::timer(float elapsed) {
  (void)elapsed;
  buildYuanBao();
}

void DVSubCitySprite::buildYuanBao() {
  // The timer has done its work, whether the refresh or a collection had set it.
  scheduler()->unscheduleSelector(engine::selector(&DVSubCitySprite::timer), this);
  stopAllActions();
  // One ingot per lot.
  if (m_ingot) return;
  m_ingot = engine::Sprite::spriteWithFile("ShuangYuanBao.png");
  m_ingot->setScale(1.3f);
  m_ingot->setPosition(engine::Point(100, 105) * mulResolution);
  addChild(m_ingot, 10, kIngotTag);
}

// --- Bubble ---

bool DVSubCitySprite::hasBubbleItem() const {
  // A bubble needs an item with an id above 0 and a lot with an owner; the special lot states
  // carry none.
  dorva_model::RobbingItem* item = m_record->mutable_robbingitem();
  return item->has_id() && item->id() > 0 && m_record->ownerid() > 0;
}

void DVSubCitySprite::showBubble() {
  if (!hasBubbleItem()) {
    removeBubble();
    return;
  }
  addBubbleParts();
  // Milliseconds become whole seconds. With a quarter of kBubbleSeconds left, the count starts at
  // three quarters and the share is 0.75. A negative rest gives a share above 1, which is cut to
  // 1; a rest longer than the full time starts the count at 0.
  const int left = m_record->robbingitem().lefttime() / 1000;
  double share = 0;
  if (left <= kBubbleSeconds) {
    m_bubbleSeconds = kBubbleSeconds - left;
    share = m_bubbleSeconds / static_cast<double>(kBubbleSeconds);
    if (share > 1) share = 1;
  } else {
    m_bubbleSeconds = 0;
  }
  fillBubble(share);
  const engine::FloatSelector tick = engine::selector(&DVSubCitySprite::updateCollectPro);
  // Refreshes call this repeatedly, and the old tick has to go first so that m_bubbleSeconds rises
  // by one a second.
  scheduler()->unscheduleSelector(tick, this);
  scheduler()->scheduleSelector(tick, this, 1.0f, !isRunning(), true);
}

void DVSubCitySprite::addBubbleParts() {
  const bool large = intVersion >= 72;
  const float scale = large ? 1.3f : 0.7f;
  const engine::Point at = (large ? engine::Point(182, 299) : engine::Point(98, 161)) * mulResolution;
  // Each part is made only if it is absent, so a refresh keeps the existing bubble and its
  // measured height.
  if (!getChildByTag(kBubbleFillingTag)) {
    engine::Sprite* filling = engine::Sprite::spriteWithFile("tipbox/qipao1.png");
    // Measured while the picture is still whole; fillBubble() crops it later and needs the full
    // height to work from.
    m_bubbleFullHeight = static_cast<int>(filling->getContentSize().height);
    // Anchored at its top left corner, as the frame is, so the cropped picture stays fixed at the
    // top and its lower edge moves.
    filling->setAnchorPoint(engine::Point(0, 1));
    filling->setScale(scale);
    filling->setPosition(at);
    addChild(filling, 9, kBubbleFillingTag);
  }
  if (!getChildByTag(kBubbleFrameTag)) {
    engine::Sprite* frame = engine::Sprite::spriteWithFile("tipbox/qipao2.png");
    frame->setAnchorPoint(engine::Point(0, 1));
    frame->setScale(scale);
    frame->setPosition(at);
    addChild(frame, 8, kBubbleFrameTag);
  }
}

void DVSubCitySprite::restoreRipeBubble() {
  // Only the claim's reply resets the seconds, so the bubble is still ripe;
  // a refresh since the tap has shown what the record holds now.
  if (!m_record || !hasBubbleItem() || getChildByTag(kBubbleFrameTag)) return;
  addBubbleParts();
  // Shown ripe right away, so no tick is needed.
  fillBubble(1);
}

// Takes both parts away and ends the tick, and does no harm when there is no bubble. The count of
// seconds stays, as restoreRipeBubble() relies on it.
void DVSubCitySprite::removeBubble() {
  for (int tag : {kBubbleFillingTag, kBubbleFrameTag}) {
    if (engine::Node* part = getChildByTag(tag)) part->removeFromParentAndCleanup(true);
  }
  scheduler()->unscheduleSelector(engine::selector(&DVSubCitySprite::updateCollectPro), this);
}

// The filling lies over the frame and shrinks as the share grows: with a full height of 80, a
// share of 0.25 leaves 60, and a share of 1 leaves nothing, so the frame picture is fully
// uncovered.
void DVSubCitySprite::fillBubble(double share) {
  auto* filling = dynamic_cast<engine::Sprite*>(getChildByTag(kBubbleFillingTag));
  if (!filling) return;
  engine::Rect rect = filling->getTextureRect();
  rect.size.height = static_cast<float>((1 - share) * m_bubbleFullHeight);
  filling->setTextureRect(rect);
}

void DVSubCitySprite::updateCollectPro(float elapsed) {
  (void)elapsed;
  ++m_bubbleSeconds;
  const double share = m_bubbleSeconds / static_cast<double>(kBubbleSeconds);
  fillBubble(share > 1 ? 1 : share);
  // The ripe bubble stays on screen to be tapped; only the counting stops.
  if (share >= 1) scheduler()->unscheduleSelector(engine::selector(&DVSubCitySprite::updateCollectPro), this);
}

// Five ids make a chapter, rounded up: 10 gives 2, 11 gives 3 and 65 gives 13, which is also the
// cap for higher ids. Ids from -4 to 9 all give 1, and lower ones give -1.
int DVSubCitySprite::collectChapterOf(int n) {
  if (n >= -4 && n <= 9) return 1;
  if (n < -4) return -1;
  const int chapter = n % 5 == 0 ? n / 5 : n / 5 + 1;
  return chapter > 13 ? 13 : chapter;
}

// --- Touches ---

bool DVSubCitySprite::isTouchInSprite(const engine::Point& point) {
  const engine::Point q = convertToNodeSpace(point);
  if (m_ingot) {
    const engine::Point& at = m_ingot->getPosition();
    const float w = m_ingot->getContentSize().width * m_ingot->getScale();
    const float h = m_ingot->getContentSize().height * m_ingot->getScale();
    // The position is the ingot's centre, so half the scaled size counts on each side: 40 wide at
    // scale 1.3 reaches 26 either way.
    if (q.x >= at.x - w / 2 && q.x <= at.x + w / 2 && q.y >= at.y - h / 2 && q.y <= at.y + h / 2) {
      setTouchedChild(m_ingot);
      return true;
    }
  }
  if (engine::Node* frame = getChildByTag(kBubbleFrameTag)) {
    const engine::Point& at = frame->getPosition();
    const float w = frame->getContentSize().width * frame->getScale();
    const float h = frame->getContentSize().height * frame->getScale();
    // The frame hangs from its top left corner, so its area runs right and down from the position.
    if (q.x >= at.x && q.x <= at.x + w && q.y >= at.y - h && q.y <= at.y) {
      setTouchedChild(frame);
      return true;
    }
  }
  return DVBuildingSprite::isTouchInSprite(point);
}

bool DVSubCitySprite::ccTouchBegan(engine::Touch* touch) {
  m_moved = false;
  m_longPressed = false;
  // A touch starts with no part touched: a drag from the ingot never collects later.
  setTouchedChild(nullptr);
  DVPanelLayer* panel = DVRootLayer::getPanelLayer();
  // Comes before the tests below, so an open tip closes even when the touch misses this lot.
  if (panel && panel->getChildByTag(kTipTag)) closeTipPanl();
  if (!m_touchEnabled || !m_record) return false;
  const engine::Point p = engine::Director::sharedDirector()->convertToGL(touch->locationInView());
  if (!isTouchInSprite(p)) return false;
  if (m_pressedFrame) setDisplayFrame(m_pressedFrame);
  m_touchStart = p;
  // Worked out now because the long-press timer gets no touch to read a place from.
  m_longClickPoint = getLongClickPoint(p);
  if (m_record->ownerid() > 0) {
    scheduler()->scheduleSelector(engine::selector(&DVSubCitySprite::timerLongClick), this, kLongPressDelay,
                                  !isRunning(), false);
  }
  return true;
}

void DVSubCitySprite::ccTouchMoved(engine::Touch* touch) {
  if (m_pressedFrame) setDisplayFrame(m_normalFrame);
  if (!m_touchEnabled || m_longPressed) return;
  // Any movement ends the long press.
  scheduler()->unscheduleSelector(engine::selector(&DVSubCitySprite::timerLongClick), this);
  const engine::Point p = engine::Director::sharedDirector()->convertToGL(touch->locationInView());
  // A tap tolerates a small drift, while the long press above does not. Once set, the flag stays
  // for the whole touch, even if the finger comes back.
  if (distanceBetweenPoints(m_touchStart, p) > kTapSlop) m_moved = true;
}

void DVSubCitySprite::ccTouchEnded(engine::Touch* touch) {
  if (!m_longPressed && m_normalFrame) setDisplayFrame(m_normalFrame);
  if (!m_touchEnabled) return;
  // Otherwise the long press could still fire after the finger has left.
  if (!m_longPressed) scheduler()->unscheduleSelector(engine::selector(&DVSubCitySprite::timerLongClick), this);
  const engine::Point p = engine::Director::sharedDirector()->convertToGL(touch->locationInView());
  // The hit test runs first on purpose: it sets the touched part that handleTapEvent() reads.
  if (isTouchInSprite(p) && !m_longPressed && !m_moved) handleTapEvent();
}

void DVSubCitySprite::timerLongClick(float elapsed) {
  (void)elapsed;
  if (m_longPressed || !m_record) return;
  if (m_normalFrame) setDisplayFrame(m_normalFrame);
  // Keeps the coming end of this touch from counting as a tap as well.
  m_longPressed = true;
  if (!m_cityTip) {
    m_cityTip = DVTipBoxSprite::create(DVTipBoxSprite::kSubCityMode);
    // The lot's own reference lets the tip be taken off the panel and shown again later without
    // being rebuilt.
    if (m_cityTip) m_cityTip->retain();
  }
  DVPanelLayer* panel = DVRootLayer::getPanelLayer();
  if (m_cityTip && panel) {
    // Clears whichever lot's tip is showing. It also detaches this lot's own, which must have no
    // parent when it is added again.
    panel->removeChildByTag(kTipTag, true);
    m_cityTip->setSubCityModel(m_record);
    m_cityTip->setCityData();
    m_cityTip->setScale(0.8f);
    m_cityTip->setPosition(m_longClickPoint);
    panel->addChild(m_cityTip, kTipZ, kTipTag);
  }
  scheduler()->unscheduleSelector(engine::selector(&DVSubCitySprite::timerLongClick), this);
  scheduler()->scheduleSelector(engine::selector(&DVSubCitySprite::closeTipTimer), this, kTipCloseDelay,
                                !isRunning(), false);
}

void DVSubCitySprite::closeTipPanl() {
  if (DVPanelLayer* panel = DVRootLayer::getPanelLayer()) panel->removeChildByTag(kTipTag, true);
}

engine::Point DVSubCitySprite::getLongClickPoint(const engine::Point& p) const {
  const engine::Size window = engine::Director::sharedDirector()->getWinSize();
  // True in the left half of the window: with a width of 800, x = 300 is less than 500. On the
  // small assets the tip then goes to x = 190, while x = 600 gives 240, so it leans towards the
  // middle from either side.
  const bool left = p.x < window.width - p.x;
  const bool low = p.y < window.height - p.y;
  if (isSmall()) return engine::Point(p.x - (left ? 110.0f : 360.0f), p.y - (low ? 80.0f : 200.0f));
  return engine::Point(p.x - (left ? 180.0f : 580.0f), p.y - (low ? 130.0f : 320.0f));
}

// --- Notification ---

void DVSubCitySprite::onNotification(std::string name) {
  if (name != kChangedNotification) return;
  // The shell may have replaced the records: the lot is found by its id.
  auto* list = isOwnCity() ? userInfo.mutable_subcitylist() : person.mutable_subcitylist();
  for (dorva_model::SubCity& lot : *list) {
    if (lot.id() != m_itemId) continue;
    // The pointer leads into the list itself, so it holds until the records are replaced again,
    // which is when the next notification is due to renew it.
    refreshWithSubCity(&lot);
    return;
  }
}
