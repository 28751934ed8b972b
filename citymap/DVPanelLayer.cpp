/*
 * Sets up the panel layer and passes its button presses on to the shell. init loads the sprite
 * sheet and the item table first, then builds the elements under one batch node, and last turns on
 * touches and listens for property changes. The item table is shared: the map layer's item look-up
 * reads it too. The click handlers keep no state and only call the shell. The destructor gives
 * back the references held and ends the listening.
 */
#include "citymap/DVPanelLayer.h"

#include <android/log.h>

#include "citymap/DVDataDictionaries.h"
#include "host/engine/Array.h"
#include "host/engine/Director.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteBatchNode.h"
#include "host/engine/SpriteFrame.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/TouchDispatcher.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/services/DVNotificationCenter.h"
#include "platform/services/DVPlistFileCache.h"

namespace {

const char* const kTag = "panellayer";
// init and the destructor must use the same name, or the observer would stay registered.
const char* const kPropertyChange = "USER_PROPERTY_CHANGE_NOTIFY";

// The flag frames of countries 1 to 3.
const char* const kCountryFrameNames[] = {"WeiGuo.png", "ShuGuo.png", "WuGuo.png"};

// The shell's dialog types and texts of the follow eyes.
constexpr int kFollowDialog = 2;
constexpr int kUnfollowDialog = 3;
constexpr int kFollowText = 60028;
constexpr int kUnfollowText = 60029;
constexpr int kNewServiceActivities = 1;
constexpr int kRoseIndicator = 1;

}  // namespace

DVPanelLayer* DVPanelLayer::node() { return engine::createWithInit<DVPanelLayer>(); }

DVPanelLayer::~DVPanelLayer() {
  if (_touchedSprite) _touchedSprite->release();
  if (_touchSprites) _touchSprites->release();
  for (engine::SpriteFrame* frame : _countryFrames) {
    if (frame) frame->release();
  }
  // Without this the centre could still notify a layer that is gone.
  DVNotificationCenter::defaultCenter()->removeObserver(kPropertyChange, this);
}

bool DVPanelLayer::init() {
  if (!engine::Layer::init()) return false;
  _addHigh = 0;
  _newGiftLeftTime = 0;
  _isNewGuide = false;
  _photo = nullptr;
  _guidePoint = engine::Point(0, 0);
  _winSize = engine::Director::sharedDirector()->getWinSize();

  // the touch list
  _touchSprites = engine::Array::create();
  // Keeps the autoreleased array alive; the destructor's release is the counterpart. The list has
  // to exist before appendTouchSprite is called.
  _touchSprites->retain();

  // the sheet and the item table for the whole core
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("ui_main.plist");
  setItemDictionary(DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("Itemdata.plist"));
  // A missing table is only logged; the panel is still built.
  if (!m_ItemDic) __android_log_print(ANDROID_LOG_ERROR, kTag, "no item table in Itemdata.plist");

  // every sprite of the sheet under one batch node
  _batchNode = engine::SpriteBatchNode::batchNodeWithFile("ui_main.png");
  // The frames are loaded and the batch node is in place before buildElements runs, since the
  // elements draw on both.
  addChild(_batchNode, 0);
  buildElements();

  setIsTouchEnabled(true);
  DVNotificationCenter::defaultCenter()->addObserver(kPropertyChange, this);
  return true;
}

// May be called again: each slot then swaps its old frame for the new one. A name the cache
// doesn't know leaves its slot null.
void DVPanelLayer::keepCountryFrames() {
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
  for (int i = 0; i < 3; ++i) {
    engine::SpriteFrame* frame = cache->spriteFrameByName(kCountryFrameNames[i]);
    // held, so that a sheet dropped from the cache leaves them usable
    if (frame) frame->retain();
    // The new frame is retained before the old one is released. If both are the same object, the
    // reverse order could destroy it in between.
    if (_countryFrames[i]) _countryFrames[i]->release();
    _countryFrames[i] = frame;
  }
}

// Countries count from 1 and slots from 0, so country 3 reads slot 2, while 0 or 4 gives null. A
// valid country can also give null if its frame was not found. The layer keeps ownership of the
// result.
engine::SpriteFrame* DVPanelLayer::countryFrame(int country) const {
  return country >= 1 && country <= 3 ? _countryFrames[country - 1] : nullptr;
}

void DVPanelLayer::appendTouchSprite(engine::Sprite* sprite) { _touchSprites->addObject(sprite); }

// The friend list needs its own call to appear and disappear together with the layer.
void DVPanelLayer::setIsVisible(bool visible) {
  engine::Layer::setIsVisible(visible);
  showFriendList(visible);
}

// Registers for single touches; the final true swallows a touch this layer claims, so delegates
// behind it don't get it.
void DVPanelLayer::registerWithTouchDispatcher() {
  engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, engine::kLayerTouchPriority, true);
}

void DVPanelLayer::refreshMeiGuiJNI() { showMeiGuiJNI(kRoseIndicator); }

// Only opens the shell's dialog; nothing is followed at this point. The dialog type and the text
// id belong together, 2 with 60028 here and 3 with 60029 in delAttention.
void DVPanelLayer::addAttention(engine::Object*) {
  showAlertDialogJNI(dialogHandle(), kFollowDialog, 0, kFollowText);
}

void DVPanelLayer::delAttention(engine::Object*) {
  showAlertDialogJNI(dialogHandle(), kUnfollowDialog, 0, kUnfollowText);
}

void DVPanelLayer::fankuiBtnClicked(engine::Object*) { showWenTiFankuiJNI(); }

void DVPanelLayer::paymentClick(engine::Object*) { showChinaPaymentDialogJNI(); }

void DVPanelLayer::callLiBao(engine::Object*) { openNewServiceActivitiesJNI(kNewServiceActivities); }
