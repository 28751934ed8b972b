// DVMainCitySprite: set-up, composition from the level's parts, the state
// overlays of a refresh, and destruction.
#include "cities/DVMainCitySprite.h"

#include <android/log.h>

#include <climits>
#include <cstdio>

#include "cities/DVCityIncome.h"
#include "cities/DVCityViewer.h"
#include "cities/DVFrameAnimation.h"
#include "cities/DVMianZhanTimeTip.h"
#include "cities/DVRemoteImageSprite.h"
#include "cities/DVTipSprite.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Animate.h"
#include "host/engine/Dictionary.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Scheduler.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/String.h"
#include "model/ModelGlobals.h"
#include "model/dorvamodel.pb.h"
#include "officers/DVOfficerSprite.h"
#include "platform/requests/DVRequestCenter.h"
#include "platform/services/DVNotificationCenter.h"
#include "platform/services/DVPlistFileCache.h"

DVMainCitySprite* g_DVMainCityTarget = nullptr;

namespace {

const char* const kTag = "maincity";
constexpr int kTop = INT_MAX;
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 21;
// From this level on the flag, the officer and the bandits stand lower down.
constexpr int kUpperBandLevel = 15;
// Negative lord ids are markers, not players. These two count as an occupation; another negative
// id, such as -1, means nobody holds the city.
constexpr int kBandits = -200;
constexpr int kSpecialLord = -100;
constexpr int kTrucePropId = 2;
constexpr int kProtectionPropId = 7;
const char* const kSoldiersSheet = "animation/SanBing.plist";
const char* const kFireSheet = "ZhaoHuo.plist";

// The parts: key in the level's entry, frame suffix, z and tag.
struct PartEntry {
  const char* key;
  const char* suffix;
  int z;
  int tag;
};
// Indexed by Part, so the rows must follow the enum's order. The z values rise with it, which puts
// the front wall over the rest. The walls carry -1 because partOfTag has no tag for them.
const PartEntry kParts[DVMainCitySprite::kPartCount] = {
    {"houqiang", ".png", 0, -1},
    {"guandi", "_1.png", 1, DVMainCitySprite::kResidenceTag},
    {"bingying", "_1.png", 2, DVMainCitySprite::kBarracksTag},
    {"kezhan", "_1.png", 3, DVMainCitySprite::kInnTag},
    {"junjiying", "_1.png", 4, DVMainCitySprite::kArmyCampTag},
    {"tiejiangpu", "_1.png", 5, DVMainCitySprite::kBlacksmithTag},
    {"qianqiang", ".png", kTop, -1},
};

// The three fires: the event's name, the part it burns, in the order they are lit.
struct FireEntry {
  const char* event;
  DVMainCitySprite::Part part;
  int slot;
};
// The rows are not in slot order, so the fire arrays must be indexed by slot, not by the position
// in this table.
const FireEntry kFires[] = {
    {"innOnFire", DVMainCitySprite::kInn, DVMainCitySprite::kInnFire},
    {"cityOnFire", DVMainCitySprite::kResidence, DVMainCitySprite::kResidenceFire},
    {"barrackOnFire", DVMainCitySprite::kBarracks, DVMainCitySprite::kBarracksFire},
};

engine::Scheduler* scheduler() { return engine::Scheduler::sharedScheduler(); }
engine::SpriteFrameCache* frameCache() { return engine::SpriteFrameCache::sharedSpriteFrameCache(); }

bool smallClass() { return intVersion == kSmallAssetClass; }

std::string sheetName(const char* format, int band) {
  char name[48];
  std::snprintf(name, sizeof name, format, band);
  return name;
}
// Levels 1 to 7 give band 1, 8 to 14 band 2 and 15 to 21 band 3.
int wallBand(int level) { return (level - 1) / 7 + 1; }
// Levels 1 and 2 give band 1, then a new band starts at 3, 7, 11, 15 and 19; level 21 gives 22 / 4
// + 1 = 6.
int cityBand(int level) { return (level + 1) / 4 + 1; }

const engine::String* textOf(const engine::Dictionary* entry, const char* key) {
  // The cast turns a value of another type into null, so callers treat it like a missing key.
  return entry ? dynamic_cast<const engine::String*>(entry->objectForKey(key)) : nullptr;
}

// The "state" of one member of the stored user events; 0 when absent.
int eventState(json_object* events, const char* name) {
  // json-c returns borrowed members here, so neither of them is put back.
  json_object* member = events ? json_object_object_get(events, name) : nullptr;
  json_object* state = member ? json_object_object_get(member, "state") : nullptr;
  return state ? json_object_get_int(state) : 0;
}

engine::Point plus(const engine::Point& a, float x, float y) { return engine::Point(a.x + x, a.y + y); }

}  // namespace

DVMainCitySprite::~DVMainCitySprite() {
  // m_observing is set by init alone, so a sprite that was never initialised has nothing to
  // unregister.
  if (m_observing) DVNotificationCenter::defaultCenter()->removeObserver(kChangedNotification, this);
  // The countdown tip hangs on the root layer and would not go with this sprite's children, so it
  // is taken down before the reference is given up.
  if (m_truceTip) {
    m_truceTip->removeFromParentAndCleanup(true);
    m_truceTip->release();
  }
  // From here on only references taken by this class are dropped. The parts, flag, avatar and
  // plate are plain children with no reference of ours on them.
  if (m_tip) m_tip->release();
  if (m_touched) m_touched->release();
  if (m_figure) m_figure->release();
  if (m_bandits) m_bandits->release();
  for (engine::Sprite*& fire : m_bucketFires) {
    if (fire) fire->release();
    fire = nullptr;
  }
  if (m_putOutEvents) json_object_put(m_putOutEvents);
  // A newer main city may have put itself here in its own init; its pointer must then stay.
  if (g_DVMainCityTarget == this) g_DVMainCityTarget = nullptr;
}

bool DVMainCitySprite::init() {
  // A failed base leaves before the global pointer and the observer are set, so there is nothing
  // to undo.
  if (!engine::Sprite::init()) return false;
  m_modelSize = engine::Size(7, 7);
  m_level = 0;
  g_DVMainCityTarget = this;
  setContentSize(engine::Size(760, 448));
  m_itemXmlId = kCityId;
  setNeedTouch(true);
  DVNotificationCenter::defaultCenter()->addObserver(kChangedNotification, this);
  m_observing = true;
  return true;
}

// which must be a real part; kPartCount is only the size of the table.
const char* DVMainCitySprite::partKey(Part which) const { return kParts[which].key; }

// --- Composition ---

void DVMainCitySprite::refreshWithLevel(int level) {
  // A record's level is not trusted to be in range: 0 is drawn as 1 and 40 as 21. The clamp keeps
  // the bands within 1..3 and 1..6 and the key within "level1".."level21".
  if (level < kLowestLevel) level = kLowestLevel;
  if (level > kHighestLevel) level = kHighestLevel;

  // One wall band and one city band in the frame cache at a time.
  if (m_level > 0) {
    // m_level still names the previous composition here, and is 0 before the first one. The old
    // sheets must go before the new ones are added: when the band has not changed both names are
    // equal, and the reverse order would throw out the frames just loaded.
    frameCache()->removeSpriteFramesFromFile(sheetName("ChengQiang%d.plist", wallBand(m_level)));
    frameCache()->removeSpriteFramesFromFile(sheetName("ZhuCheng%d.plist", cityBand(m_level)));
  }
  m_level = level;
  frameCache()->addSpriteFramesWithFile(sheetName("ChengQiang%d.plist", wallBand(level)));
  frameCache()->addSpriteFramesWithFile(sheetName("ZhuCheng%d.plist", cityBand(level)));

  char levelKey[16];
  std::snprintf(levelKey, sizeof levelKey, "level%d", level);
  engine::Dictionary* table = DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("zhucheng.plist");
  auto* entry = table ? dynamic_cast<engine::Dictionary*>(table->objectForKey(levelKey)) : nullptr;
  if (!entry) __android_log_print(ANDROID_LOG_ERROR, kTag, "zhucheng.plist has no %s", levelKey);

  // A listed offset of (10, 20) becomes (16, 32), or (9.6, 19.2) in the small class, where the
  // factor is 0.96.
  const float listScale = smallClass() ? 1.6f * 0.6f : 1.6f;
  const engine::String* offsetText = textOf(entry, "offset");
  const engine::Point listOffset = offsetText ? engine::pointFromString(offsetText->getString()) : engine::Point();
  const engine::Point offset(listOffset.x * listScale, listOffset.y * listScale);
  setOffset(offset);

  const float f = smallClass() ? 0.6f : 1.0f;
  const float height = getContentSize().height;
  for (int i = 0; i < kPartCount; ++i) {
    const PartEntry& p = kParts[i];
    auto* partEntry = entry ? dynamic_cast<engine::Dictionary*>(entry->objectForKey(p.key)) : nullptr;
    const engine::String* image = textOf(partEntry, "img");
    const engine::String* loc = textOf(partEntry, "loc");
    // Silent when the whole entry is missing, since that was logged above.
    if (entry && (!image || !loc)) __android_log_print(ANDROID_LOG_ERROR, kTag, "%s lacks %s", levelKey, p.key);

    // The earlier sprite of the part goes, whatever the load.
    if (m_parts[i]) m_parts[i]->removeFromParentAndCleanup(true);
    const std::string frame = image ? image->getString() + p.suffix : std::string();
    // A part without an image still gets an empty sprite, so its slot in m_parts is filled for the
    // code that reads positions from it.
    engine::Sprite* sprite = frame.empty() ? engine::Sprite::sprite() : engine::Sprite::spriteWithSpriteFrameName(frame);
    const engine::Point at = loc ? engine::pointFromString(loc->getString()) : engine::Point();
    // The list measures y down from the top while the engine measures it up from the bottom, hence
    // the subtraction. With a height of 448, an offset of 32 and a listed y of 100, the part
    // stands at 448 - 32 - 160 = 256.
    sprite->setPosition(engine::Point(offset.x + at.x * 1.6f * f, height - offset.y - at.y * 1.6f * f));
    addChild(sprite, p.z, p.tag);
    m_parts[i] = sprite;
  }
}

// --- Refresh ---

void DVMainCitySprite::refreshWithMainCity(dorva_model::MainCity* city) {
  // Returning here leaves the former drawing, record and timers as they were.
  if (!city) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "refresh without a record");
    return;
  }
  const float m = mulResolution;
  // refreshWithLevel measures the parts down from the content height, so the size has to be set
  // before it runs.
  if (smallClass()) setContentSize(engine::Size(760 * m, 448 * m));

  // The parts are new: a touch on an old one is forgotten.
  forgetTouched();
  // addFigure and removeMianZhanPai reach the record through this pointer, so it is set before
  // either can run for the new city.
  m_city = city;
  // The parts come before the overlays: fires, ingot and plate take their places from them. The
  // call also sets m_level, which decides the band tested below.
  refreshWithLevel(city->level());
  removeOverlays();

  const int lord = city->lordid();
  // Lord 0 or 57 is a player and occupies the city, as do -100 and -200; -1 leaves it free.
  m_occupied = lord >= 0 || lord == kSpecialLord || lord == kBandits;
  // An occupied city never shows its own officer, so at most one of the two addFigure calls below
  // is reached.
  m_garrison = city->officerid() >= 0 && !m_occupied;
  // Has to run before new pointers are stored, or the references held on the old figure and
  // bandits would be lost.
  removeFigure();

  const bool upper = m_level >= kUpperBandLevel;
  const engine::Point figurePlace =
      upper ? engine::Point(432.96f * m, 241.92f * m) : engine::Point(448.96f * m, 257.92f * m);
  if (m_occupied) {
    // The waving flag.
    m_flag = engine::Sprite::spriteWithSpriteFrameName("ZhanChengQi0001.png");
    m_flag->setPosition(upper ? engine::Point(336 * m, 352 * m) : engine::Point(344 * m, 368 * m));
    addChild(m_flag, kTop);
    m_flag->runAction(
        engine::RepeatForever::create(playFrames(frameAnimation("ZhanChengQi000%d.png", "ZhanChengQi00%d.png", 8), 0.8f)));

    if (lord == kBandits) {
      m_bandits = engine::Sprite::spriteWithSpriteFrameName("LiuKou0001.png");
      if (smallClass()) {
        m_bandits->setScale(1.8f);
        // These are finished positions and are not multiplied by m; they are the larger ones times
        // 0.56, as in 514.14 × 0.56 = 287.9184.
        m_bandits->setPosition(upper ? engine::Point(287.9184f, 160.8768f) : engine::Point(298.5584f, 171.5168f));
      } else {
        m_bandits->setScale(2.4f);
        m_bandits->setPosition(upper ? engine::Point(514.14f * m, 287.28f * m) : engine::Point(533.14f * m, 306.28f * m));
      }
      addChild(m_bandits, 4);
      // Balanced by the release in removeFigure or in the destructor.
      m_bandits->retain();
      // Runs once instead of repeating, and passes true where playFrames passes false to keep the
      // last frame. Without frames the bandits simply stand still.
      if (engine::Animation* frames = frameAnimation("LiuKou%04d.png", "LiuKou%04d.png", 73)) {
        m_bandits->runAction(engine::Animate::create(6.08f, frames, true));
      }
    } else {
      addFigure(figurePlace);
    }

    // image() returns a reference to the string inside the record, so the character pointer stays
    // valid for the call below.
    const char* address = lord == kBandits ? "robber.png" : city->lord().image().c_str();
    const engine::Size avatarSize = smallClass() ? engine::Size(21, 21) : engine::Size(32, 32);
    m_avatar = DVRemoteImageSprite::spriteWithImageUrl(address, avatarSize);
    if (m_avatar) {
      m_avatar->setPosition(smallClass() ? plus(m_flag->getPosition(), 0, 15) : plus(m_flag->getPosition(), -3, 25));
      addChild(m_avatar, kTop, kAvatarTag);
    }
  }
  if (m_garrison) addFigure(figurePlace);

  readFires();

  // The income, in the own city only.
  scheduler()->unscheduleSelector(engine::selector(&DVMainCitySprite::timer), this);
  if (isOwnCityShown()) {
    // With 21600 seconds stored and 21000 elapsed the timer gets 600; with 22000 elapsed the
    // result is -400 and the ingot appears at once.
    const double left = city->generateincomelefttime() - elapsedSince(city->timestamp());
    if (left > 0) {
      scheduler()->scheduleSelector(engine::selector(&DVMainCitySprite::timer), this, static_cast<float>(left),
                                    !isRunning(), false);
    } else {
      buildYuanBao();
    }
  }

  // The scattered soldiers, once.
  json_object* events = DVRequestCenter::sharedRequestCenter()->getUserEvents();
  // m_soldiers outlives a refresh, so the group is built only while none is held. Its sheet must
  // be in the frame cache before buildONSanBing asks for the frames.
  if (currentUser != kSpecialLord && (isOwnCityShown() || isFriendIds()) && eventState(events, "hasSoldiers") == 1 &&
      !m_soldiers) {
    frameCache()->addSpriteFramesWithFile(kSoldiersSheet);
    buildONSanBing();
  }

  // The truce or protection plate.
  const int prop = city->propid();
  const engine::FloatSelector plateTimer = engine::selector(&DVMainCitySprite::removeMianZhanPai);
  if (prop == kTrucePropId || prop == kProtectionPropId) {
    if (!m_plate) {
      m_plate = engine::Sprite::spriteWithFile(prop == kTrucePropId ? "itemicon/mianZhanPai01.png"
                                                                      : "itemicon/aibingzhinu01.png");
      if (smallClass()) m_plate->setScale(0.7f);
      addChild(m_plate, 10, kPlateTag);
    }
    // Placed anew even when the plate is kept, because the residence sprite it stands over has
    // just been replaced and may be elsewhere.
    m_plate->setPosition(plus(m_parts[kResidence]->getPosition(), -5 * m, 55 * m));
    // Unscheduling first makes the plate's lifetime count from this refresh instead of from the
    // one that first showed it.
    scheduler()->unscheduleSelector(plateTimer, this);
    scheduler()->scheduleSelector(plateTimer, this, kPlateLifetime, !isRunning(), true);
  } else if (m_plate) {
    m_plate->removeFromParentAndCleanup(true);
    m_plate = nullptr;
  }

  setModelPosition(engine::Point(static_cast<float>(city->posx()), static_cast<float>(city->posy())));
}

// Takes down what each refresh builds again. Clearing the fire pointers matters, since readFires
// skips a slot whose pointer is still set. The plate and the soldiers are left out because the
// refresh carries them over.
void DVMainCitySprite::removeOverlays() {
  auto drop = [](engine::Sprite*& sprite) {
    if (!sprite) return;
    sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
  };
  drop(m_avatar);
  drop(m_flag);
  for (engine::Sprite*& fire : m_fires) drop(fire);
  drop(m_ingot);
}

// The figure and the bandits are held by reference: someone else may have
// taken them off already.
void DVMainCitySprite::removeFigure() {
  // Even when this takes the figure off, the reference in m_figure keeps the object alive, so its
  // parent can still be asked for below and the release happens in either case.
  if (engine::Node* tagged = getChildByTag(kOfficerTag)) tagged->removeFromParentAndCleanup(true);
  if (m_figure) {
    if (m_figure->getParent()) m_figure->removeFromParentAndCleanup(true);
    m_figure->release();
    m_figure = nullptr;
  }
  if (m_bandits) {
    if (m_bandits->getParent()) m_bandits->removeFromParentAndCleanup(true);
    m_bandits->release();
    m_bandits = nullptr;
  }
}

void DVMainCitySprite::addFigure(const engine::Point& place) {
  // mutable_officer() creates an empty officer in the record when it has none, so there is an
  // object to pass.
  DVOfficerSprite* figure = DVOfficerSprite::create(*m_city->mutable_officer(), false);
  if (!figure) return;
  figure->setScale(smallClass() ? 0.5f : 0.8f);
  figure->setPosition(place);
  addChild(figure, 4, kOfficerTag);
  m_figure = figure;
  m_figure->retain();
}

// The fires of the stored events, in the own city and a friend's; a fire put
// out here stays out until the request centre holds newer events.
void DVMainCitySprite::readFires() {
  json_object* events = DVRequestCenter::sharedRequestCenter()->getUserEvents();
  // Identity is enough to spot newer events: the reference held keeps the old object alive, so its
  // address cannot be reused for another one.
  if (m_putOutEvents && m_putOutEvents != events) {
    json_object_put(m_putOutEvents);
    m_putOutEvents = nullptr;
    for (bool& out : m_putOut) out = false;
  }
  if (currentUser == kSpecialLord || !(isOwnCityShown() || isFriendIds())) return;
  bool burning = false;
  for (const FireEntry& f : kFires) {
    m_fireStates[f.slot] = m_putOut[f.slot] ? 0 : eventState(events, f.event);
    burning = burning || m_fireStates[f.slot] == 1;
  }
  // Loaded only when something burns, and before buildONFire looks up its first frame by name.
  if (burning) frameCache()->addSpriteFramesWithFile(kFireSheet);
  for (const FireEntry& f : kFires) {
    if (m_fireStates[f.slot] != 1 || m_fires[f.slot]) continue;
    buildONFire(plus(m_parts[f.part]->getPosition(), 10, 50), f.slot);
  }
}

// --- Overlays ---

void DVMainCitySprite::timer(float) { buildYuanBao(); }

void DVMainCitySprite::buildYuanBao() {
  // Ends the income timer, whether it has just fired or the ingot was built directly.
  scheduler()->unscheduleSelector(engine::selector(&DVMainCitySprite::timer), this);
  // Stops the actions of the city sprite itself; the flag and the fires are children and keep
  // running theirs.
  stopAllActions();
  if (m_ingot) m_ingot->removeFromParentAndCleanup(true);
  m_ingot = engine::Sprite::spriteWithFile("ShuangYuanBao.png");
  m_ingot->setScale(1.3f);
  // The same spot as the plate; z 100 against the plate's 10 keeps the ingot in front.
  m_ingot->setPosition(plus(m_parts[kResidence]->getPosition(), -5 * mulResolution, 55 * mulResolution));
  addChild(m_ingot, 100, kIngotTag);
}

void DVMainCitySprite::buildONFire(const engine::Point& point, int index) {
  // index is a FireSlot, 0 to 2; -1 or 3 draws nothing instead of reaching outside m_fires.
  if (index < 0 || index >= kFireSlots) return;
  if (m_fires[index]) m_fires[index]->removeFromParentAndCleanup(true);
  engine::Sprite* fire = engine::Sprite::spriteWithSpriteFrameName("ZhaoHuo0001.png");
  fire->setPosition(point);
  addChild(fire, 10);
  fire->runAction(engine::RepeatForever::create(playFrames(frameAnimation("ZhaoHuo000%d.png", "ZhaoHuo00%d.png", 12), 0.8f)));
  m_fires[index] = fire;
}

void DVMainCitySprite::buildONSanBing() {
  if (m_soldiers) m_soldiers->removeFromParentAndCleanup(true);
  m_soldiers = engine::Sprite::spriteWithSpriteFrameName("SanBing0001.png");
  // Only the small class ties the place to the residence; otherwise it is a fixed point that does
  // not follow the level's offset.
  m_soldiers->setPosition(smallClass() ? plus(m_parts[kResidence]->getPosition(), 50, 25) : engine::Point(378, 370.5f));
  m_soldiers->setScale(1.5f);
  addChild(m_soldiers, 0, kSoldiersTag);
  m_soldiers->runAction(engine::RepeatForever::create(playFrames(frameAnimation("SanBing%04d.png", "SanBing%04d.png", 11), 1.0f)));
}

void DVMainCitySprite::removeMianZhanPai(float) {
  if (m_plate) m_plate->removeFromParentAndCleanup(true);
  m_plate = nullptr;
  // -1 matches neither prop id, so the next refresh from this record does not put the plate back.
  if (m_city) m_city->set_propid(-1);
}

void DVMainCitySprite::setOpacity(uint8_t opacity) {
  for (engine::Node* child : getChildren()) child->setOpacity(opacity);
}

void DVMainCitySprite::onNotification(std::string name) {
  if (name != kChangedNotification) return;
  // The record is chosen anew at each notification, following a change of the shown player.
  // mutable_maincity() does not return null, and both records belong to globals, as the pointer
  // kept in m_city requires.
  refreshWithMainCity(isOwnCityShown() ? userInfo.mutable_maincity() : person.mutable_maincity());
}

engine::Sprite* DVMainCitySprite::partOfTag(int tag) const {
  if (tag < kResidenceTag || tag > kBlacksmithTag) return nullptr;
  // Relies on the tags and the Part values running in the same order: tag 113 gives 1 + 3 = 4, the
  // army camp.
  return m_parts[kResidence + (tag - kResidenceTag)];
}

void DVMainCitySprite::forgetTouched() {
  if (m_touched) m_touched->release();
  // Cleared so that a second call or the destructor does not release the sprite again.
  m_touched = nullptr;
}

engine::Node* DVMainCitySprite::tipHost() const {
  engine::Node* parent = getParent();
  // Two levels up, so a tip is not a child of the city. The result is null while the sprite has no
  // parent or that parent has none; test it before use.
  return parent ? parent->getParent() : nullptr;
}
