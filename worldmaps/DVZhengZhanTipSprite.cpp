/*
 * Builds the tip as one sprite with tagged children: a background, seven texts and, when one is
 * found, an equipment icon. Whether the city awards equipment decides the background frame, the
 * shift of the texts and the icon lookup. The layout is written for M 1 and scaled by
 * mulResolution when placed, while small screens also use their own text positions and a text
 * scale. The reward formulas feed the texts directly.
 */
#include "worldmaps/DVZhengZhanTipSprite.h"

#include <string>

#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Dictionary.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/String.h"
#include "worldmaps/CityInfo.h"

namespace {

constexpr const char* kSheet = "taofa/zhengzhantubiao.plist";
constexpr const char* kFont = "ArialRoundedMTBold";
// The largest int, so the texts draw above the background and the icon. Those two share one z, and
// the icon, added later, draws over the background.
constexpr int kTextZ = 2147483647;
constexpr int kBackgroundZ = 1000;
constexpr float kSmallTextScale = 0.7f;
constexpr float kIconScale = 0.65f;

// One text of the tip: its tag, font size, box (0 x 0: a plain label), anchor
// and its place at M 1 (and on a small screen).
struct TipText {
  int tag;
  float fontSize;
  engine::Size box;
  bool topLeftAnchor;
  engine::Point at;
  engine::Point smallAt;
};

// The order must match the texts array in initWithZhengZhanTip, since both are read with the same
// index.
const TipText kTexts[] = {
    {kTipNameTag, 30, {200, 30}, true, {-160, 98}, {-160, 99}},
    {kTipLevelTag, 30, {100, 30}, false, {125, 78}, {135, 78}},
    {kTipCostTag, 22, {0, 0}, false, {-10, 43}, {-10, 43}},
    {kTipOfficerLevelTag, 25, {0, 0}, false, {65, -5}, {65, -5}},
    {kTipRewardCaptionTag, 20, {100, 30}, false, {-105, -68}, {-105, -68}},
    {kTipFirstRewardTag, 22, {0, 0}, false, {0, -68}, {0, -68}},
    {kTipSecondRewardTag, 22, {0, 0}, false, {115, -68}, {115, -68}},
};

// The item table is keyed by the id written in decimal. An empty result stands for a failed lookup
// at any step.
std::string iconOf(int64_t award) {
  const engine::Dictionary* entry = m_ItemDic ? dynamic_cast<const engine::Dictionary*>(
                                                    m_ItemDic->objectForKey(std::to_string(award)))
                                              : nullptr;
  const auto* icon = entry ? dynamic_cast<const engine::String*>(entry->objectForKey("icon")) : nullptr;
  return icon ? icon->getString() : std::string();
}

}  // namespace

int DVZhengZhanTipSprite::firstReward(int level) {
  // Level 10 gives 4 * 10 * (100 + 250) + 1000 = 15000 before mround. The sum fits an int up to
  // level 812.
  const int raw = 4 * level * (level * level + 250) + 1000;
  return static_cast<int>(mround(static_cast<float>(raw), 100));
}

DVZhengZhanTipSprite::~DVZhengZhanTipSprite() = default;

DVZhengZhanTipSprite* DVZhengZhanTipSprite::initWithZhengZhanTip(CityInfo* city) {
  if (!city) return nullptr;
  auto* tip = new DVZhengZhanTipSprite();
  tip->init();
  tip->autorelease();
  // The frames must be in the cache before the background is fetched by frame name below.
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kSheet);

  const float M = mulResolution;
  const bool small = intVersion == kSmallAssetClass;
  const bool award = city->awardEquipment > 0;
  const int L = city->level;

  engine::Sprite* background = engine::Sprite::spriteWithSpriteFrameName(award ? "tip1.png" : "tip2.png");
  background->setPosition(engine::Point(0, 0));
  tip->addChild(background, kBackgroundZ, kTipBackgroundTag);

  const std::string texts[] = {
      city->name,
      std::to_string(L) + " 级",
      "攻击" + city->name + " 需要粮饷 " + std::to_string(provisionsNeeded(L)),
      std::to_string(city->officerLevel),
      "获胜奖励",
      std::to_string(firstReward(L)) + " ",
      std::to_string(secondReward(L)) + " ",
  };
  // Moves the texts but not the background or icon. With M 2 and an award, the cost text at (-10,
  // 43) lands at (-20 + 10, 86 + 50) = (-10, 136).
  const engine::Point shift = award ? engine::Point(5 * M, 25 * M) : engine::Point(0, 0);
  for (unsigned i = 0; i < sizeof kTexts / sizeof kTexts[0]; ++i) {
    const TipText& t = kTexts[i];
    engine::LabelTTF* label =
        t.box.width > 0 ? engine::LabelTTF::textLabelWithRenderFlags(texts[i], t.box, engine::TextAlignment::Left, kFont,
                                                                     t.fontSize, false, 0)
                        : engine::LabelTTF::labelWithString(texts[i], kFont, t.fontSize);
    // The name hangs from its top left corner; the other labels keep their default anchor.
    if (t.topLeftAnchor) label->setAnchorPoint(engine::Point(0, 1));
    label->setColor(engine::Color3B{0, 0, 0});
    const engine::Point at = small ? t.smallAt : t.at;
    label->setPosition(engine::Point(at.x * M + shift.x, at.y * M + shift.y));
    // The font sizes are not multiplied by M; on a small screen this scale alone shrinks them, so
    // size 30 shows as 21.
    if (small) label->setScale(kSmallTextScale);
    tip->addChild(label, kTextZ, t.tag);
  }

  // No item table, no entry or no icon: no icon.
  const std::string icon = award ? iconOf(city->awardEquipment) : std::string();
  if (!icon.empty()) {
    engine::Sprite* picture = engine::Sprite::spriteWithFile("itemicon/" + icon);
    picture->setScale(kIconScale);
    picture->setPosition(engine::Point(78 * M, -88 * M));
    tip->addChild(picture, kBackgroundZ, kTipIconTag);
  }
  return tip;
}
