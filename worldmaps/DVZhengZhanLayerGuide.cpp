// DVZhengZhanLayer: the newcomer guide (the arrow over the next city and the
// adviser) and the long press's tip.
#include "host/engine/Array.h"
#include "host/engine/CallFunc.h"
#include "host/engine/DelayTime.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/MoveBy.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Sequence.h"
#include "host/engine/Sprite.h"
#include "citymap/DVRootLayer.h"
#include "platform/bridge/DVShellCalls.h"
#include "worldmaps/CityInfo.h"
#include "worldmaps/DVRebelMap.h"
#include "worldmaps/DVZhengZhanLayer.h"
#include "worldmaps/DVZhengZhanTipSprite.h"

// Each line break is written into the string by hand, so a changed text has to be broken again to
// suit the adviser's picture.
const char* const DVZhengZhanLayer::PVE_TIP_FULL_CAPTION = "黄巾军的实力也不可小瞧，请主公\n派满兵出击。";
const char* const DVZhengZhanLayer::PVE_TIP_ENIEMY = "主公前方守关敌将实力较强，我们需\n要在派遣的时候给将领换上装备。";
const char* const DVZhengZhanLayer::PVE_TIP_ENIEMY2 =
    "主公，我们已经攻打到敌方城下，敌方\n守城大将实力非凡，我们需要在派遣\n的时候让将领学习技能增强实力.";
const char* const DVZhengZhanLayer::PVE_TIP_ENIEMY_MASTER =
    "主公，敌方守城大将实力非凡。我们需要\n给将领学习技能，并派兵出击才行。";
const char* const DVZhengZhanLayer::PVE_TIP_NEED_REST =
    "恭喜主公拿下城池，我们长时间远征\n，现在需要回家养精蓄锐，招兵买马，之\n后再讨伐其他黄巾军。";

namespace {

// The highest value an int can hold, used as the z order so that the arrow, the adviser and the
// text are drawn above their siblings.
constexpr int kTop = 2147483647;
constexpr int kGuideEndProgress = 3;
constexpr float kAdviserShown = 5;
constexpr const char* kFont = "ArialRoundedMTBold";

// The adviser's advice for the last fight: guided progress, progress range.
struct Advice {
  int guided;
  int minProgress;
  int maxProgress;
  const char* const* text;
};

// Guided progress is the progress stored by the previous call, so a row is picked by where the
// player was and where he is now. Calls at progress 0, 0, 1, 2, 2 first make only the arrow, then
// show the first, second, third and fourth text in turn.
const Advice kAdvice[] = {
    {0, 0, 0, &DVZhengZhanLayer::PVE_TIP_FULL_CAPTION},
    {0, 1, kTop, &DVZhengZhanLayer::PVE_TIP_ENIEMY},
    {1, 1, kTop, &DVZhengZhanLayer::PVE_TIP_ENIEMY2},
    {2, 2, 2, &DVZhengZhanLayer::PVE_TIP_ENIEMY_MASTER},
};

bool smallScreen() { return !isHighScreen && intVersion == kSmallAssetClass; }

// Rises 20 units in 0.3 seconds and takes the same way back, so each round ends where it began and
// the arrow does not drift.
engine::Action* bobbing() {
  engine::MoveBy* up = engine::MoveBy::create(0.3f, engine::Point(0, 20));
  return engine::RepeatForever::create(engine::Sequence::createWithTwoActions(up, up->reverse()));
}

}  // namespace

void DVZhengZhanLayer::newComerGuide() {
  const int m = progress();
  auto* adviser = static_cast<engine::Sprite*>(getChildByTag(kZhengZhanGuideTag));
  auto* text = adviser ? static_cast<engine::LabelTTF*>(adviser->getChildByTag(kZhengZhanGuideTextTag)) : nullptr;
  // Congratulates only through an adviser made by an earlier call. Five seconds later visibleFalse
  // removes it, because the progress is above 2, and later calls then skip this branch.
  if (adviser && text && m == kGuideEndProgress) {
    adviser->setIsVisible(true);
    text->setIsVisible(true);
    text->setString(PVE_TIP_NEED_REST);
    // The delay runs on the adviser, so closeMenu, which stops the layer's own actions, does not
    // cancel it.
    adviser->runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(kAdviserShown),
        engine::CallFunc::create(this, engine::selector(&DVZhengZhanLayer::visibleFalse))));
    trackZhengZhanProJNI(kGuideEndProgress);
  }
  if (m >= kGuideEndProgress) {
    removeChildByTag(kZhengZhanArrowTag, true);
    return;
  }
  // The next city to attack; outside the list there is no arrow.
  const CityInfo* next =
      m >= 0 && static_cast<unsigned>(m) < m_cities->count() ? static_cast<CityInfo*>(m_cities->objectAtIndex(m)) : nullptr;
  engine::Node* arrow = getChildByTag(kZhengZhanArrowTag);
  // Progress doubles as an index into the list: at progress 1 the target is the element at index
  // 1, the second city. If it has no town, the arrow is taken away.
  if (next && next->town) {
    const engine::Point at(next->town->getPosition().x,
                           next->town->getPosition().y + next->town->getContentSize().height / 2);
    if (!arrow) {
      arrow = engine::Sprite::spriteWithFile("tishijiantou.png");
      arrow->setPosition(at);
      arrow->setScale(0.9f);
      addChild(arrow, kTop, kZhengZhanArrowTag);
      arrow->runAction(bobbing());
      // With -1 no adviser is made in this call. The last line of the method then stores the
      // progress, so the next call can make one.
      m_guidedProgress = -1;
    } else if (m_guidedProgress < m) {
      // The old bobbing must end first, or two endless moves would act on the same arrow.
      arrow->stopAllActions();
      arrow->setPosition(at);
      arrow->runAction(bobbing());
    }
  } else if (arrow) {
    removeChildByTag(kZhengZhanArrowTag, true);
  }

  if (!adviser && m_guidedProgress != -1) {
    adviser = engine::Sprite::spriteWithFile("newguidemeinv.png");
    const engine::Point middle(m_windowSize.width / 2, m_windowSize.height / 2);
    if (intSolu == 1 || intSolu == 2 || intSolu == 3 || intSolu == 104) {
      adviser->setScale(intSolu == 104 ? 1.2f : 0.6f);
      adviser->setPosition(engine::Point(middle.x - 200, middle.y - 100));
    } else {
      adviser->setScale(0.8f);
      adviser->setPosition(middle);
    }
    adviser->setIsVisible(false);
    addChild(adviser, kTop, kZhengZhanGuideTag);
    const bool classed = intSolu == 1 || intSolu == 2 || intSolu == 3 || intSolu == 104;
    // The small screen is tested first, so it gets size 16 even in one of the listed classes; the
    // later scale of 0.77 brings that to about 12.3.
    text = engine::LabelTTF::labelWithString("", kFont, smallScreen() ? 16 : classed ? 13 : 20);
    text->setColor(engine::Color3B{0, 0, 0});
    text->setPosition(engine::Point(285 * mulResolution, 150 * mulResolution));
    text->setIsVisible(false);
    adviser->addChild(text, kTop, kZhengZhanGuideTextTag);
  }
  if (adviser && text) {
    adviser->setIsVisible(true);
    text->setIsVisible(true);
    adviser->runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(kAdviserShown),
        engine::CallFunc::create(this, engine::selector(&DVZhengZhanLayer::visibleFalse))));
    // When no row matches, for example after progress fell from 2 to 1, the label keeps the text
    // it had.
    for (const Advice& advice : kAdvice) {
      if (advice.guided == m_guidedProgress && m >= advice.minProgress && m <= advice.maxProgress) {
        text->setString(*advice.text);
        break;
      }
    }
    if (smallScreen()) text->setScale(0.77f);
  }
  m_guidedProgress = m;
}

void DVZhengZhanLayer::visibleFalse() {
  engine::Node* adviser = getChildByTag(kZhengZhanGuideTag);
  if (!adviser) return;
  adviser->setIsVisible(false);
  if (engine::Node* text = adviser->getChildByTag(kZhengZhanGuideTextTag)) text->setIsVisible(false);
  // Up to progress 2 the hidden adviser stays a child, so newComerGuide finds it by its tag and
  // shows it again.
  if (progress() > 2) removeChildByTag(kZhengZhanGuideTag, true);
}

void DVZhengZhanLayer::timerLongClick(float) {
  if (m_longPressFired || !m_touchedCity) return;
  m_longPressFired = true;
  DVZhengZhanTipSprite* tip = DVZhengZhanTipSprite::initWithZhengZhanTip(m_touchedCity);
  // The timer has done its work for this touch; ccTouchesEnded does not stop it again once
  // m_longPressFired is set.
  stopLongPress();
  // When no tip could be shown, m_tipShown stays false, and lifting the finger over the city still
  // opens the menu.
  if (!DVRebelMap::showTip(this, tip, smallScreen() ? 0.9f : 0.8f, m_tipPosition, this,
                           engine::selector(&DVZhengZhanLayer::closeTipPanl))) {
    return;
  }
  m_tip = tip;
  m_tipShown = true;
}
