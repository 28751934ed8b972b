/*
 * Builds the crusade map, fills it from the server's replies and answers questions about its
 * cities. init reads the city list, places the cities as locked and asks for the enemies; a change
 * notice asks again. A successful reply is handed to the shell and then redraws looks, figures and
 * officer records, while another status leaves the scene. Cities count from 1 and the arrays from
 * 0, so lookups by id check the range and then use id - 1. Once the map is leaving, notices and
 * replies are dropped.
 */
#include "worldmaps/DVTaofaMapLayer.h"

#include <android/log.h>
#include <json-c/json.h>

#include "citymap/DVMenu.h"
#include "host/engine/Dictionary.h"
#include "host/engine/Director.h"
#include "host/engine/FileUtils.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Scene.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteBatchNode.h"
#include "host/engine/SpriteFrameCache.h"
#include "model/ModelGlobals.h"
#include "model/parsers/JsonReaders.h"
#include "model/parsers/OfficerParsers.h"
#include "officers/DVOfficerSprite.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/requests/DVRequestCenter.h"
#include "platform/services/DVNotificationCenter.h"
#include "worldmaps/DVRebelMap.h"
#include "worldmaps/DVZhengZhanTables.h"

DVTaofaMapLayer* taoFa = nullptr;

namespace {

namespace json = dorva_model::json;

constexpr const char* kTag = "DVTaofaMapLayer";
constexpr const char* kNotice = "TAOFA_CHANGED_NOTIFY";
constexpr const char* kCityList = "taofa/taofa.plist";
constexpr const char* kPicture = "taofa/HuangJinDiTu.png";
constexpr const char* kSheetPicture = "taofa/taofachengchi.png";
constexpr int kLoadEnemiesTag = 999;
constexpr int kSuccess = 2;
constexpr int kOpenLook = 1;
constexpr int kHighlightedLook = 2;
constexpr int kLockedLook = 3;
// Design space to map: x 1.6 x, y 672 - 1.6 y; plates 56 above, figures
// 84 right and 20 above.
constexpr float kLocScale = 1.6f;
constexpr float kPlateRise = 56;
constexpr float kFigureShift = 84;
constexpr float kFigureRise = 20;
constexpr float kFigureScale = 0.7f;
constexpr float kLabelWidth = 120;

// The list's y runs down and the layer's runs up, hence the flip. A loc of (0, 0) lands at the
// picture's top left, (0, 672), and (100, 100) becomes (160, 512).
engine::Point mapPoint(const engine::Point& loc) {
  return engine::Point(kLocScale * loc.x, kTaofaMapHeight - kLocScale * loc.y);
}

// cityName returns a reference, so its fallback has to be a string that outlives the call.
const std::string& noName() {
  static const std::string empty;
  return empty;
}

}  // namespace

DVTaofaMapLayer* DVTaofaMapLayer::node() { return engine::createWithInit<DVTaofaMapLayer>(); }

bool DVTaofaMapLayer::init() {
  if (!Layer::init()) return false;
  m_selectedCity = 0;
  m_provisions = 0;
  m_longPressFired = false;
  // Must come before buildCities, which makes its sprites from frame names.
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kRebelTownSheet);
  m_windowSize = engine::Director::sharedDirector()->getWinSize();

  // The picture, centred in the window.
  m_background = engine::Sprite::spriteWithFile(kPicture);
  if (m_background->getContentSize().width <= 0) __android_log_print(ANDROID_LOG_WARN, kTag, "no map picture %s", kPicture);
  // With the anchor in the corner, the picture's lower left is the layer's origin, so mapPoint's
  // results are places on the picture.
  m_background->setAnchorPoint(engine::Point(0, 0));
  m_background->setPosition(engine::Point(0, 0));
  addChild(m_background);
  setIsTouchEnabled(true);
  // The layer is moved, not the picture, so cities, labels and figures shift with it. An 800 x 480
  // window gives (-43, -96), which hides an equal strip on opposite sides.
  setPosition(engine::Point((m_windowSize.width - kTaofaMapWidth) / 2, (m_windowSize.height - kTaofaMapHeight) / 2));

  // The cities, locked until the first reply; then ask for the enemies.
  if (!readCities()) __android_log_print(ANDROID_LOG_WARN, kTag, "no city list %s", kCityList);
  buildCities();
  sendEnemiesRequest();
  DVNotificationCenter::defaultCenter()->addObserver(kNotice, this);
  // Tells the destructor that there is an observer to remove. A layer whose init failed early was
  // not registered.
  m_observing = true;
  return true;
}

DVTaofaMapLayer::~DVTaofaMapLayer() {
  if (m_observing) DVNotificationCenter::defaultCenter()->removeObserver(kNotice, this);
  // Another layer may already be named here, and its pointer must survive this one's end.
  if (taoFa == this) taoFa = nullptr;
}

bool DVTaofaMapLayer::readCities() {
  // Sized before the file is read, so the names exist, though empty, even when the list cannot be
  // loaded.
  m_cityNames.assign(kTaofaCities, std::string());
  engine::Dictionary* list = engine::FileUtils::dictionaryWithContentsOfFile(kCityList);
  if (!list) return false;
  for (int n = 1; n <= kTaofaCities; ++n) {
    // The keys run from "level1" to "level21", and city n goes to index n - 1. The cast yields
    // null for an entry that is not a dictionary.
    const auto* entry = dynamic_cast<const engine::Dictionary*>(list->objectForKey("level" + std::to_string(n)));
    m_table[n - 1].stem = entryText(entry, "img");
    m_table[n - 1].loc = engine::pointFromString(entryText(entry, "loc"));
    m_cityNames[n - 1] = entryText(entry, "name");
  }
  return true;
}

void DVTaofaMapLayer::buildCities() {
  engine::SpriteBatchNode* batch = engine::SpriteBatchNode::batchNodeWithFile(kSheetPicture);
  addChild(batch);
  for (int n = 1; n <= kTaofaCities; ++n) {
    const engine::Point at = mapPoint(m_table[n - 1].loc);
    engine::Sprite* city = engine::Sprite::spriteWithSpriteFrameName(frameOf(n, kLockedLook));
    city->setPosition(at);
    // The tag is the city's id. setNormal, setHighlight and handleTapEvent get the id back from
    // it, so it must stay in step with the index.
    batch->addChild(city, 0, n);
    m_cities[n - 1] = city;

    engine::Sprite* plate = engine::Sprite::spriteWithSpriteFrameName(kRebelLockedPlate);
    plate->setPosition(engine::Point(at.x, at.y + kPlateRise));
    batch->addChild(plate, 0, kTaofaPlateTagBase + n);
    m_plates[n - 1] = plate;

    engine::LabelTTF* label = DVRebelMap::cityLabel(m_cityNames[n - 1], n, kLabelWidth);
    label->setPosition(plate->getPosition());
    // The label goes on the layer, because a batch node draws sprites of one texture. It is added
    // after the batch and so lies over the plate.
    addChild(label);
  }
}

// A stem "x" with look 3 gives "x_3.png". An id outside 1-21 gives an empty name instead of
// reading outside m_table.
std::string DVTaofaMapLayer::frameOf(int id, int look) const {
  return validId(id) ? m_table[id - 1].stem + "_" + std::to_string(look) + ".png" : std::string();
}

void DVTaofaMapLayer::sendEnemiesRequest() {
  DVRequestCenter::sharedRequestCenter()->sendLoadEnemiesRequest(this, kLoadEnemiesTag);
}

void DVTaofaMapLayer::onNotification(std::string name) {
  if (name == kNotice && !isLeaving()) sendEnemiesRequest();
}

void DVTaofaMapLayer::onHttpRequestResponse(TKHttpRequest*, json_object* reply) {
  // A reply can arrive after the map has begun to leave. It must neither redraw the map nor start
  // a second leave.
  if (isLeaving()) return;
  // Another status leaves the crusade (DVTaofaScene::back for this map).
  if (json::readInteger(json::member(reply, "status")) != kSuccess) {
    leave(true);
    return;
  }
  // The text belongs to the reply object and lasts no longer than it does.
  showCrusadeJNI(json_object_to_json_string_ext(reply, JSON_C_TO_STRING_PLAIN), -1);
  loadOfficers(reply);
  // The number sits in an object of the same name. The attack item compares it with the city's
  // cost.
  m_provisions = json::readInteger(json::member(json::objectMember(reply, "provision"), "provision"));
}

// A failed request leaves the cities, figures and provisions as the last good reply set them.
void DVTaofaMapLayer::onHttpRequestError(TKHttpRequest*, const char*) {}

void DVTaofaMapLayer::loadOfficers(json_object* reply) {
  // Stored before the repaint, so that isOpen and the looks on screen agree. A progress of 5 opens
  // cities 1 to 6.
  m_progress = json::readInteger(json::member(reply, "maxFightedRebelCityId"));
  refreshCities(m_progress);
  // Every slot emptied, then a figure per enemy of the map's cities.
  for (int n = 1; n <= kTaofaCities; ++n) {
    DVRebelMap::removeFigure(&m_figures[n - 1]);
    m_cityOfficers[n - 1].Clear();
  }
  const json_object* enemies = json::arrayMember(reply, "enemies");
  // Anything but an array counts as no enemies. The slots are already empty by then, so the map
  // shows no figures.
  if (enemies && !json_object_is_type(enemies, json_type_array)) enemies = nullptr;
  for (size_t i = 0; i < json::arrayLength(enemies); ++i) {
    const json_object* enemy = json::asObject(json::arrayElement(enemies, i));
    if (!enemy) continue;
    const int id = json::readInteger(json::member(enemy, "rebelCityId"));
    // Only the map's cities have a slot.
    if (!validId(id)) {
      __android_log_print(ANDROID_LOG_WARN, kTag, "an enemy for city %d, which the map has not", id);
      continue;
    }
    // m_officer is reused for each enemy. Without the clearing, fields absent from this reply
    // would keep the previous enemy's values.
    m_officer.Clear();
    dorva_model::parseOfficer(&m_officer, json::objectMember(enemy, "officer"));
    // A copy, so parsing the next enemy does not alter it. If a city is listed twice, the later
    // enemy takes both the record and the figure.
    m_cityOfficers[id - 1] = m_officer;
    const engine::Point loc = m_table[id - 1].loc;
    DVRebelMap::replaceFigure(this, &m_figures[id - 1], m_officer,
                              engine::Point(kLocScale * loc.x + kFigureShift,
                                            kTaofaMapHeight + kFigureRise - kLocScale * loc.y),
                              kFigureScale);
  }
}

void DVTaofaMapLayer::refreshCities(int progress) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
  for (int n = 1; n <= kTaofaCities; ++n) {
    const bool open = DVRebelMap::isOpen(n, progress);
    // A frame missing from the cache leaves the sprite with its present look.
    if (engine::SpriteFrame* frame = frames->spriteFrameByName(frameOf(n, open ? kOpenLook : kLockedLook))) {
      m_cities[n - 1]->setDisplayFrame(frame);
    }
    if (engine::SpriteFrame* frame = frames->spriteFrameByName(open ? kRebelOpenPlate : kRebelLockedPlate)) {
      m_plates[n - 1]->setDisplayFrame(frame);
    }
  }
}

void DVTaofaMapLayer::setNormal(engine::Sprite* city) {
  if (!city) return;
  const int id = city->getTag();
  // Normal depends on progress, so a locked city goes back to its locked look and not to the open
  // one.
  engine::SpriteFrame* frame =
      engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameOf(id, isOpen(id) ? kOpenLook : kLockedLook));
  if (frame) city->setDisplayFrame(frame);
}

void DVTaofaMapLayer::setHighlight(engine::Sprite* city) {
  // A locked city gets no highlight, although it can be pressed and can show its tip.
  if (!city || !isOpen(city->getTag())) return;
  engine::SpriteFrame* frame =
      engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameOf(city->getTag(), kHighlightedLook));
  if (frame) city->setDisplayFrame(frame);
}

engine::Sprite* DVTaofaMapLayer::city(int id) const { return validId(id) ? m_cities[id - 1] : nullptr; }
engine::Sprite* DVTaofaMapLayer::plate(int id) const { return validId(id) ? m_plates[id - 1] : nullptr; }
DVOfficerSprite* DVTaofaMapLayer::figure(int id) const { return validId(id) ? m_figures[id - 1] : nullptr; }

// Returns a reference into the layer, whose content changes with the next successful reply. An id
// outside the map gives protobuf's shared empty officer.
const dorva_model::Officer& DVTaofaMapLayer::cityOfficer(int id) const {
  return validId(id) ? m_cityOfficers[id - 1] : dorva_model::Officer::default_instance();
}

const std::string& DVTaofaMapLayer::cityName(int id) const {
  // The size is checked as well, because the name list is empty until readCities has run.
  return validId(id) && static_cast<size_t>(id) <= m_cityNames.size() ? m_cityNames[id - 1] : noName();
}

const DVTaofaMapLayer::City& DVTaofaMapLayer::cityRecord(int id) const {
  static const City none;
  return validId(id) ? m_table[id - 1] : none;
}

void DVTaofaMapLayer::onEnter() {
  Layer::onEnter();
  // The passage works with the node that holds this layer, not with the layer itself.
  m_passage.onSceneRunning(getParent());
}

bool DVTaofaMapLayer::isInRunningScene() const {
  const engine::Node* holder = getParent();
  // The layer sits two levels below its scene, so it is the holder's parent that is compared.
  return holder && holder->getParent() &&
         holder->getParent() == engine::Director::sharedDirector()->getRunningScene();
}

bool DVTaofaMapLayer::leave(bool reload) {
  // Stays empty without a reload, and the passage then has no city to ask for. The lambda captures
  // nothing, so it does not depend on this layer still existing.
  std::function<void()> lastStep;
  if (reload) lastStep = [] { DVRequestCenter::sharedRequestCenter()->visit(currentUser); };
  return m_passage.leave(getParent(), std::move(lastStep));
}

void DVTaofaMapLayer::endAtLogout() { m_passage.endAtLogout(nullptr); }
