/*
 * Shows one chapter of the campaign: a background fitted to the window and, over it, towns with
 * plates, labels, enemy figures and joining lines. enterNextPian stores the campaign and city
 * table and, on its first call, chooses the chapter and lays out the picture. refreshWordMap
 * builds the cities after that, as it needs the chapter and the picture's height. The records in
 * m_cities are shared by the line drawer, the lookups and the figures, and the campaign's progress
 * decides which of them are locked.
 */
#include "worldmaps/DVZhengZhanLayer.h"

#include <android/log.h>
#include <json-c/json.h>

#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/Director.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/String.h"
#include "host/engine/Texture2D.h"
#include "host/engine/TextureCache.h"
#include "model/parsers/TheatreParsers.h"
#include "officers/DVOfficerSprite.h"
#include "worldmaps/CityInfo.h"
#include "worldmaps/DVRebelMap.h"
#include "worldmaps/DVZhengZhanDrawLine.h"
#include "worldmaps/DVZhengZhanTables.h"

DVZhengZhanLayer* zhengzhan = nullptr;

namespace {

constexpr const char* kTag = "DVZhengZhanLayer";
constexpr int kTownZ = 10;
constexpr int kPlateZ = 20;
constexpr int kLabelZ = 21;
constexpr float kTownScale = 0.8f;
constexpr float kTallWindowShare = 0.95f;

bool smallScreen() { return !isHighScreen && intVersion == kSmallAssetClass; }

}  // namespace

DVZhengZhanLayer* DVZhengZhanLayer::node() { return engine::createWithInit<DVZhengZhanLayer>(); }

bool DVZhengZhanLayer::init() {
  if (!Layer::init()) return false;
  m_cities = engine::Array::create();
  // The layer holds this reference until its destructor; the line drawer only borrows the pointer.
  m_cities->retain();
  // The town and plate frames must be in the cache before addCity asks for them by name.
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kRebelTownSheet);
  setIsTouchEnabled(true);
  return true;
}

DVZhengZhanLayer::~DVZhengZhanLayer() {
  // Another layer may be the registered one by now, so the global is cleared only when it still
  // points here.
  if (zhengzhan == this) zhengzhan = nullptr;
  // The array is made only after Layer::init succeeds, so a layer whose init failed arrives here
  // without one.
  if (m_cities) {
    for (engine::Object* object : *m_cities) {
      auto* city = static_cast<CityInfo*>(object);
      if (city->town) city->town->removeFromParentAndCleanup(true);
      if (city->plate) city->plate->removeFromParentAndCleanup(true);
      if (city->label) city->label->removeFromParentAndCleanup(true);
    }
    m_cities->removeAllObjects();
    m_cities->release();
  }
  if (m_cityTable) m_cityTable->release();
}

int DVZhengZhanLayer::progress() const { return m_campaign ? m_campaign->maxfightedrebelcityid() : 0; }

void DVZhengZhanLayer::enterNextPian(dorva_model::WorldCampaign* campaign, engine::Array* cityTable, int cityIndex) {
  m_campaign = campaign;
  // The new table is retained before the old one is released, because both may be the same object
  // and releasing first could free it.
  if (cityTable) cityTable->retain();
  if (m_cityTable) m_cityTable->release();
  m_cityTable = cityTable;
  // -1 stands for the player's progress: with a highest fought city id of 12 the index becomes 12.
  m_cityIndex = cityIndex == -1 ? progress() : cityIndex;
  // Later calls still replace the campaign, table and index, but keep the chapter and its picture.
  if (m_chapterChosen) return;
  m_chapterChosen = true;
  // Any index shows a chapter: it is held to the table, the chapter to 1-13.
  const engine::Dictionary* entry = decidingEntry(m_cityTable, m_cityIndex);
  m_chapter = clampChapter(static_cast<int>(entryNumber(entry, "chater")));
  layOutChapter();
}

void DVZhengZhanLayer::layOutChapter() {
  if (m_background) m_background->removeFromParentAndCleanup(true);
  m_background = nullptr;
  // Stays zero when the picture cannot be loaded, which is what stops the scaling below from
  // dividing by zero.
  m_pictureSize = engine::Size(0, 0);
  m_windowSize = engine::Director::sharedDirector()->getWinSize();

  char file[32];
  std::snprintf(file, sizeof file, "taofa/chater_%d.png", m_chapter);
  engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(file);
  if (texture) {
    m_background = engine::Sprite::spriteWithTexture(texture);
    m_background->setAnchorPoint(engine::Point(0, 0));
    m_background->setPosition(engine::Point(0, 0));
    addChild(m_background, -1);
    m_pictureSize = m_background->getContentSize();
  } else {
    __android_log_print(ANDROID_LOG_WARN, kTag, "no picture for chapter %d", m_chapter);
  }

  const float width = m_pictureSize.width;
  const float height = m_pictureSize.height;
  const engine::Point centred((m_windowSize.width - width) / 2, (m_windowSize.height - height) / 2);
  // Set before the early return, so that screen classes without chapter offsets still get a
  // centred picture.
  setPosition(centred);
  // Without a picture there is no size to scale by.
  if (width <= 0 || height <= 0 || !hasChapterOffsets(intSolu)) return;
  // Class 104 fits both axes in every case and so can shrink a large picture; other classes scale
  // an axis only where the window is larger. A 1024 x 600 picture in a 1280 x 720 window gets 1.25
  // across and 0.95 x 720 / 600 = 1.14 down.
  const bool always = intSolu == 104;
  if (always || m_windowSize.width > width) setScaleX(m_windowSize.width / width);
  if (always || m_windowSize.height > height) setScaleY(kTallWindowShare * m_windowSize.height / height);
  const engine::Point offset = chapterOffset(intSolu, m_chapter);
  setPosition(engine::Point(centred.x + offset.x, centred.y + offset.y));
}

void DVZhengZhanLayer::refreshWordMap() {
  // Nothing may keep using the records about to be freed.
  closeMenu();
  stopLongPress();
  m_touchedCity = nullptr;
  for (engine::Object* object : *m_cities) {
    auto* city = static_cast<CityInfo*>(object);
    for (engine::Node* sprite : {static_cast<engine::Node*>(city->town), static_cast<engine::Node*>(city->plate),
                                 static_cast<engine::Node*>(city->label), static_cast<engine::Node*>(city->figure)}) {
      if (sprite) sprite->removeFromParentAndCleanup(true);
    }
    city->town = city->plate = nullptr;
    city->label = nullptr;
    city->figure = nullptr;
  }
  // A new drawer is added under the same tag below; without this step each refresh would leave one
  // more behind.
  removeChildByTag(kZhengZhanLineTag, true);
  m_cities->removeAllObjects();

  if (m_cityTable) {
    int index = 0;
    for (engine::Object* object : *m_cityTable) {
      const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
      const long long chapter = entryNumber(entry, "chater");
      // Relies on the table being in rising chapter order. With chapters 1, 1, 2, 2, 3 and chapter
      // 2 shown, the entries at 2 and 3 become cities and the loop ends at 4. The index counts
      // skipped entries too, because the town tags are based on the place in the whole table.
      if (chapter > m_chapter) break;
      if (entry && chapter == m_chapter) addCity(entry, index);
      ++index;
    }
  }
  // Has to follow the loop above, since enemies are matched against the records it has just added.
  loadOfficers();
  // At z 0 the lines lie above the background (-1) and below the towns (10).
  addChild(DVZhengZhanDrawLine::create(m_cities), 0, kZhengZhanLineTag);
  newComerGuide();
}

void DVZhengZhanLayer::addCity(const engine::Dictionary* entry, int tableIndex) {
  const float M = mulResolution;
  CityInfo* city = CityInfo::create();
  city->officerLevel = static_cast<int>(entryNumber(entry, "officerLevel"));
  city->awardEquipment = entryNumber(entry, "awardEquipXmlId");
  city->name = entryText(entry, "cityName");
  city->id = static_cast<int>(entryNumber(entry, "id"));
  const bool locked = !DVRebelMap::isOpen(city->id, progress());
  city->state = locked ? kCityLocked : kCityNormal;

  // The state must be set by now, because the frame name is chosen from type, level and state.
  const std::string townFrame = initTownName(city, entry);
  city->town = engine::Sprite::spriteWithSpriteFrameName(townFrame);
  city->town->setScale(kTownScale);
  const engine::Point at = cityPosition(city->id, static_cast<float>(entryDecimal(entry, "posX")),
                                        static_cast<float>(entryDecimal(entry, "posY")), m_pictureSize.height, M,
                                        intVersion);
  city->town->setPosition(at);
  addChild(city->town, kTownZ, kZhengZhanTownTagBase + tableIndex);

  city->plate = engine::Sprite::spriteWithSpriteFrameName(locked ? kRebelLockedPlate : kRebelOpenPlate);
  city->plate->setScale(smallScreen() ? 1.29f : 1.25f);
  // Plate and label are placed from the town's position in units of M: with M at 1.5 both sit 60
  // higher, and the label 9 further left.
  city->plate->setPosition(engine::Point(at.x, at.y + 40 * M));
  addChild(city->plate, kPlateZ);

  city->label = DVRebelMap::cityLabel(city->name, entryNumber(entry, "cityLevel"), 150);
  city->label->setScale(smallScreen() ? 0.7f : 0.8f);
  city->label->setPosition(engine::Point(at.x - 6 * M, at.y + 40 * M));
  addChild(city->label, kLabelZ);

  // Appended in table order, which decides what lines are drawn and which ids count as first and
  // last.
  m_cities->addObject(city);
}

std::string DVZhengZhanLayer::initTownName(CityInfo* city, const engine::Dictionary* entry) {
  city->type = static_cast<int>(entryNumber(entry, "cityType"));
  // Only type 3 takes its level from the table; for other types the record keeps the level it was
  // created with.
  if (city->type == 3) city->level = static_cast<int>(entryNumber(entry, "cityLevel"));
  return getHighOrNomalTownName(city);
}

std::string DVZhengZhanLayer::getHighOrNomalTownName(const CityInfo* city) const {
  return townFrameName(city->type, city->level, city->state);
}

void DVZhengZhanLayer::setHighLight(CityInfo* city, bool on) {
  if (!city) return;
  // The former state is overwritten either way, even a locked one, so a caller has to check the
  // lock beforehand. The line drawer reads this state as well.
  city->state = on ? kCityHighlighted : kCityNormal;
  if (!city->town) return;
  engine::SpriteFrame* frame =
      engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(getHighOrNomalTownName(city));
  // When the cache has no such frame the town keeps its present picture, though its state has
  // changed.
  if (frame) city->town->setDisplayFrame(frame);
}

// Gives 0 when no city is shown, as getLastCityId does.
int DVZhengZhanLayer::getFirstCityId() const {
  return m_cities->count() ? static_cast<CityInfo*>(m_cities->objectAtIndex(0))->id : 0;
}

int DVZhengZhanLayer::getLastCityId() const {
  return m_cities->count() ? static_cast<CityInfo*>(m_cities->lastObject())->id : 0;
}

CityInfo* DVZhengZhanLayer::cityWithId(int id) const {
  for (engine::Object* object : *m_cities) {
    auto* city = static_cast<CityInfo*>(object);
    if (city->id == id) return city;
  }
  return nullptr;
}

void DVZhengZhanLayer::loadOfficers() {
  if (!m_campaign) return;
  for (const dorva_model::Enemies& enemy : m_campaign->enemieslist()) {
    // The campaign may list enemies of cities outside the shown chapter; cityWithId gives null for
    // those and they are skipped.
    if (CityInfo* city = cityWithId(enemy.rebelcityid())) placeEnemy(city, enemy);
  }
}

void DVZhengZhanLayer::placeEnemy(CityInfo* city, const dorva_model::Enemies& enemy) {
  city->officer = enemy.officer();
  const engine::Size size = city->town ? city->town->getContentSize() : engine::Size(0, 0);
  const engine::Point at = city->town ? city->town->getPosition() : engine::Point(0, 0);
  // The figure stands a third of the town's width to the right and a fifth of its height down: a
  // 90 x 50 town at (300, 200) puts it at (330, 190). The size is the unscaled one, without
  // kTownScale.
  DVRebelMap::replaceFigure(this, &city->figure, city->officer,
                            engine::Point(at.x + size.width / 3, at.y - size.height / 5), smallScreen() ? 0.4f : 0.6f);
}

void DVZhengZhanLayer::loadOfficerByJson(const char* json) {
  if (!json) return;
  json_object* root = json_tokener_parse(json);
  json_object* enemyJson = nullptr;
  if (root && json_object_is_type(root, json_type_object) && json_object_object_get_ex(root, "enemy", &enemyJson) &&
      json_object_is_type(enemyJson, json_type_object)) {
    dorva_model::Enemies enemy;
    dorva_model::parseEnemies(&enemy, enemyJson);
    // The enemy goes to the selected city, whatever rebelcityid the text carries; if that city is
    // not shown, nothing is placed.
    if (CityInfo* city = cityWithId(m_selectedCity)) placeEnemy(city, enemy);
  } else {
    __android_log_print(ANDROID_LOG_WARN, kTag, "officer text without an enemy");
  }
  // enemyJson is borrowed from root, so this one release covers both and must come after the
  // parsing.
  if (root) json_object_put(root);
}
