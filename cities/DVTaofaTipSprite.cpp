/*
 * Builds the box in one pass over a table of label rows: a row's tag fixes where a label stands
 * and, through text, what it says for the name and level. The factory adds the picture, then one
 * black label per row above it, each tagged so that it can be found again. Nothing but the
 * children is kept, so another city or level needs a new box.
 */
#include "cities/DVTaofaTipSprite.h"

#include <cstdio>

#include "citymap/DVMapHelpers.h"
#include "host/engine/LabelTTF.h"

namespace {

const char* const kFont = "ArialRoundedMTBold";
// The largest int, so the texts draw above the picture's 1000 in whatever order they are added.
constexpr int kTextZ = 2147483647;
constexpr int kPictureZ = 1000;

// One text of the box: its tag, font size, box (0 wide: no box) and place.
struct TipText {
  int tag;
  float fontSize;
  float boxWidth;
  engine::Point position;
};

const TipText kTexts[] = {
    {DVTaofaTipSprite::kNameTag, 22, 200, {-60, 78}},
    {DVTaofaTipSprite::kLevelTag, 22, 100, {125, 78}},
    {DVTaofaTipSprite::kProvisionsTag, 22, 0, {-10, 45}},
    {DVTaofaTipSprite::kFirstNumberTag, 22, 0, {35, -5}},
    {DVTaofaTipSprite::kSecondNumberTag, 22, 0, {135, -5}},
    {DVTaofaTipSprite::kRewardCaptionTag, 20, 100, {-105, -68}},
    {DVTaofaTipSprite::kFirstRewardTag, 22, 0, {25, -68}},
    {DVTaofaTipSprite::kSecondRewardTag, 22, 0, {140, -68}},
};

std::string format(const char* pattern, int value) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

}  // namespace

// Worked out in long long, since the cube of a level leaves the int range long before the level
// does. Level 3 gives 12 x 134 = 1608, shown as 1600.
int DVTaofaTipSprite::firstReward(int level) {
  const long long reward = 4LL * level * (static_cast<long long>(level) * level + 125);
  return static_cast<int>(mround(static_cast<float>(reward), 100));
}

std::string DVTaofaTipSprite::text(int tag, const std::string& name, int level) {
  switch (tag) {
    case kNameTag:
      return name;
    case kLevelTag:
      return format("%d 级", level);
    case kProvisionsTag:
      // Any name is shown whole: the text is built as a string.
      return "攻击" + name + " 需要粮饷 " + std::to_string(level + 4);
    // Level 5 shows 13 and 15 here, with 9 provisions above and 14 as the second reward.
    case kFirstNumberTag:
      return format("%d", 3 * level - 2);
    case kSecondNumberTag:
      return format("%d", 3 * level);
    case kRewardCaptionTag:
      return "获胜奖励";
    case kFirstRewardTag:
      return format("%d ", firstReward(level));
    case kSecondRewardTag:
      return format("%d ", 2 * level + 4);
    default:
      return std::string();
  }
}

// A static factory in spite of its name. A caller must retain the box or add it to a parent before
// the autorelease pool drains; a failed init gives null.
DVTaofaTipSprite* DVTaofaTipSprite::initWithTaofaTip(const char* name, int level) {
  auto* tip = new DVTaofaTipSprite();
  if (!tip->init()) {
    delete tip;
    return nullptr;
  }
  tip->autorelease();
  const std::string shownName = name ? name : "";

  engine::Sprite* picture = engine::Sprite::spriteWithFile("HuangJinJunXinXiTip.png");
  picture->setPosition(engine::Point(0, 0));
  tip->addChild(picture, kPictureZ, kPictureTag);

  for (const TipText& t : kTexts) {
    const std::string value = text(t.tag, shownName, level);
    engine::LabelTTF* label =
        t.boxWidth > 0 ? engine::LabelTTF::textLabelWithRenderFlags(value, engine::Size(t.boxWidth, 30),
                                                                    engine::TextAlignment::Left, kFont,
                                                                    t.fontSize, false, 0)
                       : engine::LabelTTF::labelWithString(value, kFont, t.fontSize);
    label->setColor(engine::Color3B{0, 0, 0});
    label->setPosition(t.position);
    tip->addChild(label, kTextZ, t.tag);
  }
  return tip;
}
