/*
 * Builds a tip from a background picture and a black text label in init, then lets the owner swap
 * the text through setTipInfo as often as needed.
 */
#include "battle/DVBattleInfoTip.h"

#include <climits>

#include "citymap/DVRootLayer.h"
#include "host/engine/LabelTTF.h"

namespace {
constexpr int kTopZOrder = INT_MAX;
}  // namespace

DVBattleInfoTip* DVBattleInfoTip::create() { return engine::createWithInit<DVBattleInfoTip>(); }

bool DVBattleInfoTip::init() {
  if (!engine::Sprite::init()) return false;
  const float m = mulResolution;
  // The background, anchored at its top left.
  m_background = engine::Sprite::spriteWithFile("tipbox/battleInfoTipBg.png");
  m_background->setAnchorPoint(engine::Point(0, 1));
  if (intVersion == 48) m_background->setScale(1.2f);
  m_background->setPosition(engine::Point(200 * m, 150 * m));
  addChild(m_background, kTopZOrder, kBackgroundTag);
  // The text, left-aligned in its box below the background's top.
  m_text = engine::LabelTTF::textLabelWithRenderFlags("", engine::Size(200, 104), engine::TextAlignment::Left,
                                                      "ArialRoundedMTBold", intVersion == kSmallAssetClass ? 10 : 11, false, 0);
  m_text->setColor(engine::Color3B{0, 0, 0});
  m_text->setAnchorPoint(engine::Point(0, 1));
  m_text->setPosition(engine::Point(220 * m, 140 * m));
  // The z-order equals the background's, so being added second keeps the text in front.
  addChild(m_text, kTopZOrder, kTextTag);
  return true;
}

// Needs a successful init first, which creates the label; null shows as empty text.
void DVBattleInfoTip::setTipInfo(const char* text) { m_text->setString(text ? text : ""); }
