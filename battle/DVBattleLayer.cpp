/*
 * Runs a battle replay as a pushed scene stepped by a chain of one-shot timers. play() has scene()
 * build the layer, whose init reads the report before the field and the display borrow it. onEnter
 * arms the first timer, and each firing plays a round and arms the next until the rounds run out.
 * A closing pause then leads to replayEnded, and the result screen's answer or a logout gives the
 * city back. The flags m_resultShown and m_left keep these endings from happening twice.
 */
#include "battle/DVBattleLayer.h"

#include <android/log.h>

#include <cstdio>

#include "battle/DVBattleFieldLayer.h"
#include "battle/DVBattleGlobals.h"
#include "battle/DVBattleInfoLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Engine.h"
#include "platform/bridge/DVShellCalls.h"
#include "worldmaps/DVZhengZhanScene.h"

namespace {

const char* const kTag = "battlelayer";

constexpr float kFirstRoundDelay = 0.5f;
constexpr float kResultDelay = 2.0f;

// The windows on which the large-screen assets are stretched to the background.
const engine::Size kStretchedWindows[] = {{1280, 720}, {1280, 800}, {1196, 720}, {960, 540}, {1184, 720}};

bool isWindow(const engine::Size& win, const engine::Size& size) {
  return win.width == size.width && win.height == size.height;
}

}  // namespace

void DVBattleLayer::play(const std::string* text, int value) {
  if (!rootLayer || !DVRootLayer::getMapLayer()) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "a replay before the home screen exists: ignored");
    return;
  }
  if (battleLayer) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "a replay while another runs: ignored");
    return;
  }
  const std::string given = text ? *text : std::string();
  if (engine::Scene* replay = text ? scene(given, value) : nullptr) {
    engine::Director::sharedDirector()->pushScene(replay);
    return;
  }
  // Unplayable: the shell's flow ends as after a replay, with no one to answer.
  __android_log_print(ANDROID_LOG_ERROR, kTag, "unplayable battle report: the result screen opens at once");
  showBattleResultJNI(text ? given.c_str() : nullptr, value, 0);
}

engine::Scene* DVBattleLayer::scene(const std::string& text, int value) {
  DVBattleLayer* layer = new DVBattleLayer(text, value);
  if (!layer->init()) {
    // Drops the only reference, so the destructor also clears battleFieldLayer if init failed
    // after setting it.
    layer->release();
    return nullptr;
  }
  engine::Scene* replay = engine::Scene::node();
  // Set only after init succeeds, so a refused report doesn't block the next play().
  battleLayer = layer;
  layer->m_scene = replay;
  replay->addChild(layer);
  // The scene's child list now holds the layer, so the reference from new is given up.
  layer->release();
  // Paired with closeJunJiYing in onConFirmOK and endAtLogout, of which m_left lets only one run.
  DVRootLayer::openJunJiYing();
  showCollectDrawer(0);
  return replay;
}

DVBattleLayer::DVBattleLayer(const std::string& text, int value) : m_text(text), m_value(value) {}

DVBattleLayer::~DVBattleLayer() { forgetGlobals(); }

// Each global is compared first because this runs at logout and again in the destructor, when a
// newer replay may already own them.
void DVBattleLayer::forgetGlobals() {
  if (battleLayer == this) battleLayer = nullptr;
  if (battleFieldLayer && battleFieldLayer == m_field) battleFieldLayer = nullptr;
  if (battleInfoLayer && battleInfoLayer == m_display) battleInfoLayer = nullptr;
}

bool DVBattleLayer::init() {
  if (!engine::Layer::init()) return false;
  if (!m_report.read(m_text.data(), m_text.size())) return false;
  const engine::Size win = engine::Director::sharedDirector()->getWinSize();
  // The longest int takes 11 characters, making 38 in all plus the terminator, so 48 bytes
  // suffice.
  char file[48];
  std::snprintf(file, sizeof file, "battle/ZhanDouChangJing%d.png",
                m_report.battleType() == "ARENASTRONGHOLD" ? 6 : m_report.backgroundPicture());
  m_background = engine::Sprite::spriteWithFile(file);
  if (m_background) {
    m_background->setPosition(engine::Point(win.width / 2, win.height / 2));
    addChild(m_background);
  } else {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "no background %s", file);
  }
  // Comes after the background is loaded, since the stretch is computed from the picture's size.
  applyScale(win);
  m_field = new DVBattleFieldLayer(&m_report);
  if (!m_field->init()) {
    m_field->release();
    m_field = nullptr;
    return false;
  }
  battleFieldLayer = m_field;
  addChild(m_field);
  m_field->release();
  m_display = new DVBattleInfoLayer(&m_report);
  if (!m_display->init()) {
    m_display->release();
    m_display = nullptr;
    return false;
  }
  battleInfoLayer = m_display;
  addChild(m_display);
  m_display->release();
  setIsTouchEnabled(true);
  return true;
}

void DVBattleLayer::applyScale(const engine::Size& win) {
  if (intVersion == kSmallAssetClass) {
    if (intSolu != 0) setScale(1.6f);
    // Replaces the 1.6 set just above when both conditions hold.
    if (isWindow(win, engine::Size(960, 540))) setScale(1.85f);
  }
  if (intVersion != 48 || !m_background) return;
  const engine::Size picture = m_background->getContentSize();
  // A background without a size keeps scale 1.
  if (picture.width <= 0 || picture.height <= 0) return;
  for (const engine::Size& size : kStretchedWindows) {
    if (!isWindow(win, size)) continue;
    // Scales the whole layer, field and display included, each axis on its own: a 1024 x 768
    // picture in a 1280 x 720 window would give 1.25 and 0.9375.
    setScaleX(win.width / picture.width);
    setScaleY(win.height / picture.height);
    return;
  }
}

void DVBattleLayer::onEnter() {
  engine::Layer::onEnter();
  // A scene can be entered again after another covered it; a second timer chain must not start
  // then.
  if (m_entered) return;
  m_entered = true;
  arm(kFirstRoundDelay);
}

void DVBattleLayer::arm(float seconds) {
  engine::Scheduler::sharedScheduler()->scheduleSelector(engine::selector(&DVBattleLayer::timer), this, seconds,
                                                         !isRunning(), false);
}

// With two rounds, firings one and two play them, the third calls battleEnd and waits 2.0 s, and
// the fourth ends the replay. With none, the first firing goes straight to battleEnd.
void DVBattleLayer::timer(float) {
  if (!m_allRoundsPlayed) {
    playRound();
    return;
  }
  // The flag lives in the display, shared with its skip button, so whichever ends the replay first
  // wins.
  if (m_display && m_display->getIsReplayEnded()) return;
  if (m_display) m_display->setIsReplayEnded(true);
  replayEnded();
}

void DVBattleLayer::playRound() {
  const std::vector<DVBattleReport::Round>& rounds = m_report.rounds();
  if (m_roundIndex >= rounds.size()) {
    m_allRoundsPlayed = true;
    m_field->battleEnd();
    arm(kResultDelay);
    return;
  }
  // The returned length becomes the delay before the next step, so rounds follow one another
  // without overlapping.
  const float length = m_field->playRound(rounds[m_roundIndex]);
  ++m_roundIndex;
  arm(length);
}

void DVBattleLayer::replayEnded() {
  if (m_resultShown || m_left) return;
  m_resultShown = true;
  m_field->clearBattleField();
  // When the replay ends early a round's timer is still armed; left alone, it would play on behind
  // the result screen.
  engine::Scheduler::sharedScheduler()->unscheduleAllSelectorsForTarget(this);
  showBattleResultJNI(m_text.c_str(), m_value, dialogHandle());
  if (isZhengZhanInStack) showCollectDrawer(1);
}

void DVBattleLayer::onConFirmOK(int) {
  // Only the answer to the result screen counts, once, and only while the
  // replay's scene runs: the city scene is never popped by mistake.
  engine::Director* director = engine::Director::sharedDirector();
  if (!m_resultShown || m_left || !m_scene || director->getRunningScene() != m_scene) {
    __android_log_print(ANDROID_LOG_WARN, kTag, "a battle result answer out of turn: ignored");
    return;
  }
  m_left = true;
  director->popScene();
  DVRootLayer::closeJunJiYing();
}

// Changes nothing: the scene stays until onConFirmOK or a logout.
void DVBattleLayer::onCancel(int) {}

// Doesn't pop the scene itself. Clearing the globals at once lets play() accept a new replay even
// while this layer still exists.
void DVBattleLayer::endAtLogout() {
  if (m_left) return;
  m_left = true;
  engine::Scheduler::sharedScheduler()->unscheduleAllSelectorsForTarget(this);
  setIsTouchEnabled(false);
  forgetGlobals();
  DVRootLayer::closeJunJiYing();
}

bool DVBattleLayer::ccTouchBegan(engine::Touch* touch) {
  if (m_display) m_display->ccTouchBegan(touch);
  // Claimed even when the display finds no touchable there, so the later moves and end still
  // arrive; the display ignores them while it has no touched sprite.
  return true;
}

void DVBattleLayer::ccTouchMoved(engine::Touch* touch) {
  if (m_display) m_display->ccTouchMoved(touch);
}

void DVBattleLayer::ccTouchEnded(engine::Touch* touch) {
  if (m_display) m_display->ccTouchEnded(touch);
}

void DVBattleLayer::ccTouchCancelled(engine::Touch* touch) {
  if (m_display) m_display->ccTouchCancelled(touch);
}

void DVBattleLayer::registerWithTouchDispatcher() {
  // The last argument swallows claimed touches, keeping them from delegates further down the
  // order.
  engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, 0, true);
}
