// The control panel's tool bar: the mission, setting and treasure pavilion
// buttons up the left edge and the six tool buttons on their bar along the
// bottom slide out in 0.3 s and back; the mission badge and the guide arrow.
// The places are per asset class (32, 48, L for 72 or more) and screen class.
#include <climits>

#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "citymap/DVScreenClassTable.h"
#include "host/engine/Array.h"
#include "host/engine/CallFunc.h"
#include "host/engine/DelayTime.h"
#include "host/engine/Menu.h"
#include "host/engine/MenuItemImage.h"
#include "host/engine/MoveBy.h"
#include "host/engine/MoveTo.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/RotateBy.h"
#include "host/engine/Sequence.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteBatchNode.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVShellCalls.h"

namespace {

using engine::Point;

// Also the delay before hideTools runs after a fold, so that the buttons vanish when their slide
// ends. The two must stay equal.
constexpr float kMoveTime = 0.3f;
constexpr int kTopZOrder = INT_MAX;
constexpr int kLargeAssetClass = 72;
// The bottom bar has the same z in the batch node; both lie below the elements at 0.
constexpr int kToolZOrder = -1;
constexpr int kBadgeZOrder = 1000;
constexpr int kMissionTag = 7;
constexpr int kSettingTag = 8;
constexpr int kTallClass = 104;

bool large() { return intVersion >= kLargeAssetClass; }
bool smallHigh() { return isHighScreen && intVersion == kSmallAssetClass; }

// The buttons of the bar, made on first use: frame "<tag>_1.png", anchor, and
// the scale of L (72 alone, or 72 and more).
struct ToolButton {
  int tag;
  Point anchor;
  float scaleL;
  // True limits scaleL to class 72; otherwise it applies to 72 and above. The setting button is
  // the one entry that uses it.
  bool onlyExactly72;
};
constexpr ToolButton kToolButtons[] = {
    {1, {1, 0}, 1.3f, false}, {2, {1, 0}, 1.3f, false}, {3, {1, 0}, 1.3f, false},
    {4, {1, 0}, 1.3f, false}, {5, {1, 0}, 1.3f, false}, {6, {1, 0}, 1.3f, false},
    {kMissionTag, {0, 1}, 1.3f, false}, {kSettingTag, {0, 1}, 1.3f, true},
};

// A value per screen class, with the one for the classes not listed.
struct ClassValue {
  int screenClass;
  float value;
};
template <std::size_t N>
float byClass(const ClassValue (&table)[N], float otherwise) {
  // The lookup yields null for a class that isn't listed, which selects the fallback.
  const ClassValue* entry = screenClassEntry(table, intSolu);
  return entry ? entry->value : otherwise;
}
// The mission button's height over A when out, and its badge's.
constexpr ClassValue kMissionRise[] = {{3, 300}, {1, 310}, {2, 305}};
// Each value lies a little under the mission button's rise for the same class: 303 against 310 in
// class 1, and 280 in class 104 against the button's fallback of 290.
constexpr ClassValue kBadgeRise[] = {{3, 293}, {1, 303}, {2, 300}, {104, 280}};

// The treasure pavilion's place when out, for classes 32 and 48.
struct PavilionPlace {
  int screenClass;
  float x;
  float rise;
};
constexpr PavilionPlace kPavilionPlaces[] = {{1, 25, 218}, {2, 25, 215}, {3, 25, 212}};

engine::Action* moveTo(const Point& target) { return engine::MoveTo::create(kMoveTime, target); }

}  // namespace

// Returns the button of a tag from 1 to 8 and makes it on first use, parked at its folded place.
// Other tags must not be passed, because the rest index _toolBtns with tag - 1.
engine::Sprite* DVPanelLayer::toolBarButton(int tag) {
  engine::Sprite** slot = tag == kMissionTag ? &_missionBtn : tag == kSettingTag ? &_settingBtn : &_toolBtns[tag - 1];
  if (*slot) return *slot;
  const float A = static_cast<float>(_addHigh);
  for (const ToolButton& button : kToolButtons) {
    if (button.tag != tag) continue;
    engine::Sprite* sprite = engine::Sprite::spriteWithSpriteFrameName(std::to_string(tag) + "_1.png");
    // The slot stays empty, so the next call tries again; expandPanel skips a null button.
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(button.anchor);
    // Tools 1 to 6 are anchored at their right edge, so x = 0 puts them wholly outside the left of
    // the window. fold sends the buttons back to these same points.
    sprite->setPosition(tag <= 6 ? Point(0, A + 1) : Point(3, A));
    const bool scaled = button.onlyExactly72 ? intVersion == kLargeAssetClass : large();
    if (scaled) sprite->setScale(button.scaleL);
    // The tag is what pressedFrameName and handleTapEvent later use to tell the buttons apart.
    _batchNode->addChild(sprite, kToolZOrder, tag);
    appendTouchSprite(sprite);
    *slot = sprite;
  }
  return *slot;
}

// Shows each button and slides it from wherever it stands to its place, which also covers an
// expand in the middle of a fold.
void DVPanelLayer::expandPanel() {
  const float A = static_cast<float>(_addHigh);
  const float m = mulResolution;
  const float W = _winSize.width;
  showMeiGuiJNI(0);
  // Without this, hideTools would still fire and hide the buttons that are now sliding out.
  stopAllActions();  // a pending hide of a fold
  playEffectJNI();
  _isToolExpand = true;
  _expandBtn->setIsVisible(false);
  _foldBtn->setIsVisible(true);
  showMainGuideJNI();

  if (engine::Sprite* mission = toolBarButton(kMissionTag)) {
    mission->setIsVisible(true);
    // Drops a slide back that is still running, so two moves don't pull on the button at once.
    mission->stopAllActions();
    const float rise = large() ? 400 : byClass(kMissionRise, 290);
    // The badge comes after the move because in L dailyMissionTiShi reads the button's position,
    // which is right only once the button has arrived.
    mission->runAction(engine::Sequence::createWithTwoActions(
        engine::MoveTo::create(kMoveTime, Point(3, A + rise * m)),
        engine::CallFunc::create(this, engine::selector(&DVPanelLayer::dailyMissionTiShi))));
  }

  if (engine::Sprite* setting = toolBarButton(kSettingTag)) {
    setting->setIsVisible(true);
    setting->stopAllActions();
    // This default and the tall class measure from the bottom edge; the other two cases start from
    // A.
    Point target(3, 175 * m);
    if (large()) {
      target = Point(3, A + 260 * m);
    } else if (smallHigh()) {
      target = Point(3, A + 185 * m);
    } else if (intSolu == kTallClass) {
      target = Point(3, 350 * m);
    }
    setting->runAction(moveTo(target));
  }

  loadZhenBaoGe();

  const float bw = _bottomBar->getContentSize().width;
  int start = static_cast<int>((W - bw) / 2 + 15);
  if (smallHigh()) {
    start = static_cast<int>(W / 2 - bw + 20);
  } else if (intSolu == kTallClass) {
    start = static_cast<int>((W - bw) / 2 - 130);
  }
  // Half of one sixth of the bar, less 30 for its ends, truncated to whole units. With W = 800 and
  // bw = 510, start is 160 and half is 40.
  const int half = static_cast<int>((bw - 30) / 6) / 2;
  for (int tag = 1; tag <= 6; ++tag) {
    engine::Sprite* button = toolBarButton(tag);
    // start isn't advanced here, so the next button moves up into the free slot.
    if (!button) continue;
    button->setIsVisible(true);
    button->stopAllActions();
    const float wi = button->getContentSize().width;
    const float hi = button->getContentSize().height;
    // x is the button's right edge. With start 160, half 40 and a width of 60 it is 230, so the
    // button is centred on 200; start then becomes 240, one step of 80 on.
    int x = static_cast<int>(start + (half + wi / 2));
    if (large()) {
      // The 30 stays in x and so in the next start: each step in L is 30 wider, 110 instead of 80
      // in the example. The 20 taken off below affects the target alone.
      x += 30;
      button->runAction(moveTo(Point(x - 20, A + 1)));
    } else {
      button->runAction(moveTo(Point(x, A + 1)));
    }
    if (tag == 1) {
      // Taken from the target and not from the button, which has only begun to move. x - wi / 2 is
      // the button's middle, and 0.65 is half of the 1.3 scale in L.
      _guidePoint = large() ? Point(x - 0.65f * wi - 50, A + 1.3f * hi + 20) : Point(x - wi / 2, A + hi + 10);
      if (_isNewGuide) newComerGuide();
    }
    start = static_cast<int>(x + (half - wi / 2));
  }

  _bottomBar->setIsVisible(true);
  // From here on the bar's x is its right edge: W / 2 + bw / 2 centres it, and x = 0 in fold puts
  // it outside the left of the window.
  _bottomBar->setAnchorPoint(Point(1, 0));
  Point barTarget(W / 2 + bw / 2, -1);
  if (large()) {
    barTarget = Point(W / 2 + 2 * bw / 3, A - 1);
  } else if (smallHigh()) {
    barTarget = Point(W / 2, A - 1);
  } else if (intSolu == kTallClass) {
    barTarget = Point(W / 2 + bw / 2 - 150, A - 1);
  }
  _bottomBar->runAction(moveTo(barTarget));
}

void DVPanelLayer::foldPanel() { fold(true); }

void DVPanelLayer::foldPanelAtLogout() { fold(false); }

// Sends the parts back and leaves the hiding to a delayed hideTools. The state flag changes only
// after both early returns, so a refused fold leaves the panel expanded.
void DVPanelLayer::fold(bool askShell) {
  showMeiGuiJNI(1);
  if (!_isToolExpand) return;
  // Asked only while the panel is expanded; at logout the shell has no say.
  if (askShell && isClosedMenuJNI()) return;
  _isToolExpand = false;
  // The badge is a child of the panel, not of the mission button, and wouldn't travel with it.
  if (_missionTiShi) _missionTiShi->setIsVisible(false);

  const float A = static_cast<float>(_addHigh);
  // Accepts null because the buttons are made on demand and may not exist.
  auto moveBack = [](engine::Node* node, const Point& target) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(moveTo(target));
  };
  moveBack(_missionBtn, Point(3, A));
  moveBack(_settingBtn, Point(3, A));
  if (_zhenBaoGeMenu && !_zhenBaoGeMenu->getChildren().empty()) {
    // The item moves, not the menu, which stays on the origin.
    moveBack(_zhenBaoGeMenu->getChildren()[0], isHighScreen ? Point(3, A) : Point(-20, A));
  }
  for (engine::Sprite* button : _toolBtns) moveBack(button, Point(0, A + 1));
  // the bar's running move is left to run
  _bottomBar->runAction(moveTo(Point(0, A - 1)));

  _expandBtn->setIsVisible(true);
  _foldBtn->setIsVisible(false);
  // (0, 0) tells newComerGuide to work out a place above the expand button, so it must be set
  // before the call.
  _guidePoint = Point(0, 0);
  if (_isNewGuide) newComerGuide();
  // Run on the panel itself, which is why expandPanel can cancel it with its own stopAllActions.
  runAction(engine::Sequence::createWithTwoActions(
      engine::DelayTime::create(kMoveTime),
      engine::CallFunc::create(this, engine::selector(&DVPanelLayer::hideTools))));
}

void DVPanelLayer::hideTools() {
  if (_missionBtn) _missionBtn->setIsVisible(false);
  if (_settingBtn) _settingBtn->setIsVisible(false);
  if (_zhenBaoGeMenu) _zhenBaoGeMenu->setIsVisible(false);
  for (engine::Sprite* button : _toolBtns) {
    if (button) button->setIsVisible(false);
  }
}

void DVPanelLayer::loadZhenBaoGe() {
  const float A = static_cast<float>(_addHigh);
  const float m = mulResolution;
  // Made once and then found by its tag; later calls just show it and start the slide.
  if (!getChildByTag(kZhenBaoGeTag)) {
    engine::MenuItemImage* item = engine::MenuItemImage::create("baozangge1.png", "baozangge2.png", this,
                                                                engine::selector(&DVPanelLayer::callZhenBaoGe));
    _zhenBaoGeMenu = engine::Menu::create(item, nullptr);
    _zhenBaoGeMenu->setPosition(Point(0, 0));
    item->setAnchorPoint(Point(0, 1));
    item->setPosition(Point(40, A));
    if (intVersion == kLargeAssetClass) item->setScale(1.3f);
    addChild(_zhenBaoGeMenu, kTopZOrder, kZhenBaoGeTag);
  }
  _zhenBaoGeMenu->setIsVisible(true);
  if (_zhenBaoGeMenu->getChildren().empty()) return;
  engine::Node* item = _zhenBaoGeMenu->getChildren()[0];
  item->stopAllActions();
  Point target(40, A + 205 * m);
  // Tested from the widest case down: L, then a low class 32 screen, then the table. Screen class
  // 1 at m = 1 has A = 185 and ends at (25, 403); an unlisted class keeps (40, A + 205).
  if (large()) {
    target = Point(40, A + 285 * m);
  } else if (intVersion == kSmallAssetClass && !isHighScreen) {
    target = Point(25, A + 206 * m);
  } else if (const PavilionPlace* place = screenClassEntry(kPavilionPlaces, intSolu)) {
    target = Point(place->x, A + place->rise * m);
  }
  item->runAction(moveTo(target));
}

void DVPanelLayer::dailyMissionTiShi() {
  if (userInfo.dailymissionlefttimes() <= 0 || !_missionBtn) return;
  // The position is worked out once, when the badge is made, and kept for later expands.
  if (!_missionTiShi) {
    _missionTiShi = engine::Sprite::spriteWithFile("tishi.png");
    if (!_missionTiShi) return;
    const float A = static_cast<float>(_addHigh);
    const float mw = _missionBtn->getContentSize().width;
    _missionTiShi->setAnchorPoint(Point(0, 0));
    if (large()) {
      _missionTiShi->setScale(1.3f);
      _missionTiShi->setPosition(Point(mw / 2 + 30, _missionBtn->getPosition().y - 22));
    } else {
      _missionTiShi->setPosition(Point(mw / 2 + 15, A + byClass(kBadgeRise, 283) * mulResolution));
    }
    addChild(_missionTiShi, kBadgeZOrder, kMissionTiShiTag);
  }
  _missionTiShi->setIsVisible(true);
  _missionTiShi->stopAllActions();
  // Turns back and forth by 10 degrees, so each round of 0.4 s ends at the angle it began with.
  _missionTiShi->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
      engine::RotateBy::create(0.2f, -10), engine::RotateBy::create(0.2f, 10))));
}

void DVPanelLayer::removeDailyMissionTiShi() {
  if (!_missionTiShi) return;
  removeChild(_missionTiShi, true);
  // Cleared so that dailyMissionTiShi makes a new badge instead of using the removed one.
  _missionTiShi = nullptr;
}

void DVPanelLayer::newComerGuide() {
  auto* arrow = static_cast<engine::Sprite*>(getChildByTag(kGuideArrowTag));
  if (!arrow) {
    arrow = engine::Sprite::spriteWithFile("tishijiantou.png");
    if (!arrow) return;
    arrow->setScale(0.9f);
    addChild(arrow, kTopZOrder, kGuideArrowTag);
  }
  // (0, 0) stands for no place set, either before the first expand or after a fold.
  if (_guidePoint == Point(0, 0)) {
    const float m = mulResolution;
    const Point& e = _expandBtn->getPosition();
    const engine::Size& size = _expandBtn->getContentSize();
    _guidePoint = large() ? Point(e.x + size.width / 2 * m, e.y + 1.3f * size.height + 25 * m)
                          : Point(e.x + size.width / 2 * m, e.y + size.height + 10 * m);
  }
  // Set on every call, because stopping a MoveBy halfway would leave the arrow up to 20 too high
  // and the new loop would start from there.
  arrow->setPosition(_guidePoint);
  arrow->stopAllActions();
  arrow->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
      engine::MoveBy::create(kMoveTime, Point(0, 20)), engine::MoveBy::create(kMoveTime, Point(0, -20)))));
}
