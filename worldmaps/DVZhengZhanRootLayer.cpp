/*
 * Frames the campaign map with its buttons and titles for the previous and next chapter, and keeps
 * map, shell and server data in step. Map data passes through the global worldCampaign: a reply is
 * parsed into it, enterChapter has the map layer rebuild itself from it, and initButton then
 * derives the buttons from the chapter shown. Moving to another chapter first clears the map's
 * chosen flag, since the map otherwise keeps its chapter. A notification triggers a new request,
 * and a reply without the success status leaves the scene.
 */
#include "worldmaps/DVZhengZhanRootLayer.h"

#include <android/log.h>
#include <json-c/json.h>

#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Menu.h"
#include "host/engine/MenuItemSprite.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteFrameCache.h"
#include "model/ModelGlobals.h"
#include "model/parsers/JsonReaders.h"
#include "model/parsers/TheatreParsers.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/requests/DVRequestCenter.h"
#include "platform/services/DVNotificationCenter.h"
#include "platform/services/DVPlistFileCache.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanScene.h"
#include "worldmaps/DVZhengZhanTables.h"

// Indexed by chapter minus one, so the order of the titles is the order of the chapters.
const char* const DVZhengZhanRootLayer::campaigns[13] = {
    "张角篇", "董卓篇", "袁绍上篇", "袁绍下篇", "吴国上篇", "吴国中篇", "吴国下篇",
    "蜀国上篇", "蜀国中篇", "蜀国下篇", "魏国上篇", "魏国中篇", "魏国下篇",
};

namespace {

constexpr const char* kTag = "DVZhengZhanRootLayer";
constexpr const char* kNotice = "TAOFA_CHANGED_NOTIFY";
constexpr const char* kCityTableFile = "taofa/pve.plist";
constexpr int kSuccess = 2;
constexpr int kButtonZ = 100;
constexpr int kButtonTag = 100;
constexpr int kTitleZ = 101;

// Set by initRootLayer and cleared by the destructor; the layer is not retained through it.
DVZhengZhanRootLayer* g_live = nullptr;

// The last step of leaving: the scene is off the stack, the drawer closes.
void afterLeaving() {
  isZhengZhanInStack = false;
  showCollectDrawer(0);
}

// Where one button element stands: x = (W when fromRight) - (sign width when
// bySign) + x (times M when timesM), y = (sign height when bySign) + y; or,
// nearSign, (sign x + x, sign y + y). Scale 0: the title keeps its own.
struct Spot {
  float scale;
  bool fromRight;
  bool bySign;
  bool nearSign;
  bool timesM;
  float x;
  float y;
};

struct ButtonLayout {
  int solu;  // 0: every other class
  Spot nextMenu, nextTitleByMenu, nextSign, nextTitleBySign, upMenu, upTitle;
};

// Offsets made by this helper and by nearSign are plain units, not multiplied by mulResolution,
// unlike those in the last row of the table.
constexpr Spot at(float scale, bool fromRight, float x, float y) { return {scale, fromRight, false, false, false, x, y}; }
constexpr Spot nearSign(float scale, float x, float y) { return {scale, false, false, true, false, x, y}; }

// The row for class 0 must stay last, because layoutFor falls back to the last element. Its up
// side mirrors its next side: with W 800 and mulResolution 1, the next menu stands at (748, 61)
// and the up menu at (52, 61).
const ButtonLayout kLayouts[] = {
    {1, at(1.8f, true, 340, 270), at(1.05f, true, -50, 30), at(1.8f, true, -50, 55), nearSign(0.9f, -5, -20),
     at(1.8f, false, 430, 270), at(1.05f, false, 40, 30)},
    {2, at(1.5f, true, 170, 170), at(0.9f, true, -50, 30), at(1.5f, true, -40, 50), nearSign(0.9f, -5, -20),
     at(1.5f, false, 250, 170), at(0.9f, false, 40, 30)},
    {3, at(1.5f, true, 160, 170), at(0.9f, true, -40, 30), at(1.5f, true, -40, 50), nearSign(0.9f, -5, -20),
     at(1.5f, false, 240, 170), at(0.9f, false, 50, 30)},
    {0, {1, true, false, false, true, -72 + 20, 81 - 20}, {0, true, false, false, true, -72 + 17, 81 - 39},
     {1, true, true, false, true, 20, -20}, {0, true, true, false, true, 17, -39},
     {1, false, false, false, true, 72 - 20, 81 - 20}, {0, false, false, false, true, 72 - 17, 81 - 39}},
};

const ButtonLayout& layoutFor(int solu) {
  for (const ButtonLayout& layout : kLayouts) {
    if (layout.solu == solu) return layout;
  }
  return kLayouts[sizeof kLayouts / sizeof kLayouts[0] - 1];
}

// A sign can be placed by its own size, so node and sign may be the same. With bySign, W 800,
// mulResolution 1 and a sign of 60 by 50, the offsets (20, -20) give (760, 30). For nearSign the
// sign must already have its position.
void place(engine::Node* node, const Spot& spot, float W, const engine::Sprite* sign) {
  const float M = spot.timesM ? mulResolution : 1;
  const engine::Size signSize = sign ? sign->getContentSize() : engine::Size(0, 0);
  engine::Point p((spot.fromRight ? W : 0) - (spot.bySign ? signSize.width : 0) + spot.x * M,
                  (spot.bySign ? signSize.height : 0) + spot.y * M);
  if (spot.nearSign && sign) p = engine::Point(sign->getPosition().x + spot.x, sign->getPosition().y + spot.y);
  node->setPosition(p);
  // Replaces any scale set before, so the 0.7 that makeTitle gives on a small screen lasts only
  // where the spot has scale 0.
  if (spot.scale > 0) node->setScale(spot.scale);
}

bool smallScreen() { return !isHighScreen && intVersion == kSmallAssetClass; }

// Copies the text into a string, because the buffer json-c returns belongs to the reply object. A
// null reply gives an empty text.
std::string replyText(json_object* reply) {
  return reply ? json_object_to_json_string_ext(reply, JSON_C_TO_STRING_PLAIN) : "";
}

engine::Menu* buttonMenu(const char* normal, const char* pressed, engine::Object* target, engine::ObjectSelector selector) {
  engine::MenuItem* item = engine::MenuItemSprite::create(engine::Sprite::spriteWithSpriteFrameName(normal),
                                                          engine::Sprite::spriteWithSpriteFrameName(pressed), target,
                                                          selector);
  engine::Menu* menu = engine::Menu::create(item, nullptr);
  // With the item at the menu's origin, placing and scaling the menu places and scales the button.
  item->setPosition(engine::Point(0, 0));
  return menu;
}

}  // namespace

const char* DVZhengZhanRootLayer::titleOf(int chapter) { return campaigns[clampChapter(chapter) - 1]; }

DVZhengZhanRootLayer* DVZhengZhanRootLayer::live() { return g_live; }

DVZhengZhanRootLayer::~DVZhengZhanRootLayer() {
  // Without this the center would go on notifying a destroyed layer. The flag skips it when the
  // initialisation never got as far as registering.
  if (m_observing) DVNotificationCenter::defaultCenter()->removeObserver(kNotice, this);
  // A newer layer may have registered itself already, and its entry must survive the end of this
  // one.
  if (g_live == this) g_live = nullptr;
}

bool DVZhengZhanRootLayer::initRootLayer(json_object* reply) {
  if (!Layer::init()) return false;
  g_live = this;
  m_cityIndex = -1;
  m_windowSize = engine::Director::sharedDirector()->getWinSize();
  // Has to come before initButton, whose sprites are looked up by frame name.
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("taofa/zhengzhantubiao.plist");
  // With -1 the map derives the chapter from the campaign's progress. The reply is not parsed
  // here; the cities come from worldCampaign as it stands.
  enterChapter(-1);
  if (zhengzhan) showCrusadeJNI(replyText(reply).c_str(), zhengzhan->getChater() - 1);
  initButton();
  tellShellTheChapter();
  showMainGuideJNI();
  // Registered last, so a notification finds the map and the buttons already set up.
  DVNotificationCenter::defaultCenter()->addObserver(kNotice, this);
  m_observing = true;
  return true;
}

engine::Array* DVZhengZhanRootLayer::readCityTable() {
  engine::Array* table = DVPlistFileCache::sharedPlistFileCache()->arrayFromPlistFile(kCityTableFile);
  if (!table) __android_log_print(ANDROID_LOG_WARN, kTag, "no city table %s", kCityTableFile);
  return table;
}

// Serves both moving and reloading: enterNextPian changes the chapter only when the chosen flag is
// clear, while refreshWordMap rebuilds the cities in either case.
void DVZhengZhanRootLayer::enterChapter(int cityIndex) {
  if (!zhengzhan) return;
  zhengzhan->enterNextPian(&worldCampaign, readCityTable(), cityIndex);
  zhengzhan->refreshWordMap();
}

void DVZhengZhanRootLayer::tellShellTheChapter() {
  if (!zhengzhan) return;
  editCrusadeTitleJNI(titleOf(zhengzhan->getChater()));
  setChapterJNI(zhengzhan->getChater());
}

// The next side holds either a menu or a grey sign, plus a title, so each is checked. The fields
// are cleared because initButton runs again after every move and reload.
void DVZhengZhanRootLayer::removeNextSide() {
  for (engine::Node* node : {static_cast<engine::Node*>(m_nextMenu), static_cast<engine::Node*>(m_nextSign),
                             static_cast<engine::Node*>(m_nextTitle)}) {
    if (node) node->removeFromParentAndCleanup(true);
  }
  m_nextMenu = nullptr;
  m_nextSign = nullptr;
  m_nextTitle = nullptr;
}

void DVZhengZhanRootLayer::removeUpSide() {
  if (m_upMenu) m_upMenu->removeFromParentAndCleanup(true);
  if (m_upTitle) m_upTitle->removeFromParentAndCleanup(true);
  m_upMenu = nullptr;
  m_upTitle = nullptr;
}

engine::LabelTTF* DVZhengZhanRootLayer::makeTitle(int chapter) {
  engine::LabelTTF* title = engine::LabelTTF::textLabelWithRenderFlags(
      titleOf(chapter), engine::Size(120, 30), engine::TextAlignment::Center, "ArialRoundedMTBold", 14, false, 0);
  title->setColor(engine::Color3B{0, 0, 0});
  if (smallScreen()) title->setScale(0.7f);
  // One level above the buttons' z order, so the title is drawn over its button.
  addChild(title, kTitleZ);
  return title;
}

void DVZhengZhanRootLayer::initButton() {
  if (!zhengzhan) return;
  const int c = zhengzhan->getChater();
  const int last = zhengzhan->getLastCityId();
  const ButtonLayout& layout = layoutFor(intSolu);
  const float W = m_windowSize.width;

  removeNextSide();
  if (c < kLastChapter) {
    // The next chapter opens once the last city of this one is beaten. If that city has id 10,
    // progress 10 gives the button and progress 9 the grey sign.
    if (last <= worldCampaign.maxfightedrebelcityid()) {
      m_nextMenu = buttonMenu("zhengzhannext.png", "zhengzhannexthigh.png", this,
                              engine::selector(&DVZhengZhanRootLayer::goNextCampaigns));
      place(m_nextMenu, layout.nextMenu, W, nullptr);
      addChild(m_nextMenu, kButtonZ, kButtonTag);
      m_nextTitle = makeTitle(c + 1);
      place(m_nextTitle, layout.nextTitleByMenu, W, nullptr);
      // A city id used as a table index points one entry further: last id 10 becomes index 10,
      // which is city 11 when ids count from 1 in table order.
      m_cityIndex = last;
    } else {
      m_nextSign = engine::Sprite::spriteWithSpriteFrameName("zhengzhannexthui.png");
      // The sign must be placed before its title, because in classes 1 to 3 the title's spot is
      // measured from the sign's position.
      place(m_nextSign, layout.nextSign, W, m_nextSign);
      addChild(m_nextSign, kButtonZ);
      m_nextTitle = makeTitle(c + 1);
      place(m_nextTitle, layout.nextTitleBySign, W, m_nextSign);
      m_cityIndex = -1;
    }
  }

  removeUpSide();
  if (c > kFirstChapter) {
    m_upMenu = buttonMenu("zhengzhanup.png", "zhengzhanuphigh.png", this,
                          engine::selector(&DVZhengZhanRootLayer::goUpCampaigns));
    place(m_upMenu, layout.upMenu, W, nullptr);
    addChild(m_upMenu, kButtonZ, kButtonTag);
    m_upTitle = makeTitle(c - 1);
    place(m_upTitle, layout.upTitle, W, nullptr);
  }
}

void DVZhengZhanRootLayer::goUpCampaigns(engine::Object*) {
  if (!zhengzhan) return;
  zhengzhan->closeMenu();
  // Must precede enterChapter, or the map would keep the chapter it shows.
  zhengzhan->setIsFirst(false);
  // Minus 2 leads to the last city of the previous chapter: first id 11 gives index 9, which is
  // city 10 when ids count from 1 in table order. The id is read before the map changes its
  // chapter.
  enterChapter(zhengzhan->getFirstCityId() - 2);
  tellShellTheChapter();
  hideCollectDrawerJni();
  initButton();
}

void DVZhengZhanRootLayer::goNextCampaigns(engine::Object*) {
  if (!zhengzhan) return;
  zhengzhan->closeMenu();
  zhengzhan->setIsFirst(false);
  // Relies on the index initButton stored when it made this button. The initButton call below then
  // sets it anew for the chapter entered.
  enterChapter(m_cityIndex);
  tellShellTheChapter();
  hideCollectDrawerJni();
  initButton();
}

void DVZhengZhanRootLayer::onNotification(std::string name) {
  // Once the layer is leaving, a notification starts no further request.
  if (name == kNotice && !m_passage.isLeaving()) sendRequestAndLoadEnemies();
}

void DVZhengZhanRootLayer::sendRequestAndLoadEnemies() {
  DVRequestCenter::sharedRequestCenter()->sendLoadEnemiesRequest(this, kLoadEnemiesTag);
}

void DVZhengZhanRootLayer::onHttpRequestResponse(TKHttpRequest*, json_object* reply) {
  // A reply can arrive after leaving has begun; it is dropped before it touches the campaign or
  // the map.
  if (m_passage.isLeaving()) return;
  if (dorva_model::json::readInteger(dorva_model::json::member(reply, "status")) != kSuccess) {
    leave();
    return;
  }
  // Parsed before the map is rebuilt, so the cities show the new progress. The chosen flag is
  // still set, so the player stays in the same chapter.
  dorva_model::parseWorldCampaign(&worldCampaign, reply);
  enterChapter(m_cityIndex);
  if (!zhengzhan) return;
  showCrusadeJNI(replyText(reply).c_str(), zhengzhan->getChater() - 1);
  // Needed after each reload, because a newly beaten last city turns the grey sign into a button.
  initButton();
  editCrusadeTitleJNI(titleOf(zhengzhan->getChater()));
}

// A failed transfer leaves the map as it is, unlike a reply with a bad status, which leaves the
// scene.
void DVZhengZhanRootLayer::onHttpRequestError(TKHttpRequest*, const char*) {}

void DVZhengZhanRootLayer::onEnter() {
  Layer::onEnter();
  m_passage.onSceneRunning(getParent());
}

// The closing step is handed over as a callback, so m_passage decides when isZhengZhanInStack is
// cleared and the drawer closed.
void DVZhengZhanRootLayer::leave() { m_passage.leave(getParent(), afterLeaving); }

void DVZhengZhanRootLayer::endAtLogout() { m_passage.endAtLogout(afterLeaving); }
