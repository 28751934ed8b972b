// The battle display's elements and hit points.
#include "battle/DVBattleInfoLayer.h"

#include <android/log.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

#include "battle/DVBattleInfoTip.h"
#include "battle/DVBattleLayer.h"
#include "battle/DVBattleReport.h"
#include "cities/DVRemoteImageSprite.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Animate.h"
#include "host/engine/Animation.h"
#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/Director.h"
#include "host/engine/LabelAtlas.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Menu.h"
#include "host/engine/MenuItemSprite.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteBatchNode.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/String.h"
#include "model/IntRange.h"
#include "officers/DVEquipmentBonus.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/services/DVPlistFileCache.h"

using engine::Point;

namespace {

const char* const kTag = "battleinfo";
constexpr int kTopZOrder = INT_MAX;
constexpr int kCommonOfficerLimit = 7;  // kinds up to this take their name from the shell

const char* const kSheet = "battle/battleinfo.plist";
const char* const kSheetTexture = "battle/battleinfo.png";
const char* const kBannerSheet = "battle/yinxiongqizhi.plist";
constexpr int kBannerFrames = 9;
constexpr float kBannerSeconds = 0.8f;

// A frame of the sheet at an offset from the centre (design units); the
// defender's x is mirrored around the centre, and its sprite too when flipped.
struct FrameRow {
  const char* frame;
  // Indexed by side, like the alignments below. Mirrored anchors make mirrored edges: at
  // mulResolution 1, kBarFrame has its right edge at cx - 90 for the attacker and its left edge at
  // cx + 90 for the defender.
  Point anchor[2];
  float dx, dy;
  bool flipDefender;
};
const FrameRow kBarFrame{"hptiao1.png", {Point(1, 0), Point(0, 0)}, -90, 180, true};
const FrameRow kBarEnd{"huo.png", {Point(1, 0), Point(0, 0)}, -30, 180, true};
const FrameRow kAvatarFrame{"touxiangqu.png", {Point(1, 0), Point(0, 0)}, -320, 150, false};
const FrameRow kFriendLabel{"haoyougongfangjiacheng.png", {Point(0, 0), Point(1, 0)}, -395, 115, false};
const FrameRow kMoreFriendsLabel{"haoyouyueduo.png", {Point(0, 0), Point(1, 0)}, -395, 90, false};
// Anchored at the outer end, so a shortened bar keeps that end in place and draws back from the
// centre.
const FrameRow kBarFill{"hptiao2.png", {Point(0, 0), Point(1, 0)}, -318, 182, true};
const FrameRow kMoraleSign{"shiqidazhen.png", {Point(0, 0), Point(1, 0)}, -395, 65, false};

// The label kinds: box, alignment per side, font size, render flag, black.
struct TextRow {
  engine::Size box;
  engine::TextAlignment alignment[2];
  Point anchor[2];
  float size;
  bool flag;
  float dx, dy;
};
const TextRow kOfficerName{{100, 22}, {engine::TextAlignment::Right, engine::TextAlignment::Left},
                           {Point(1, 0.5f), Point(0, 0.5f)}, 20, true, -120, 213};
const TextRow kUserName{{200, 22}, {engine::TextAlignment::Center, engine::TextAlignment::Center},
                        {Point(0.5f, 0.5f), Point(0.5f, 0.5f)}, 18, false, -355, 225};
const TextRow kHitPoints{{200, 20}, {engine::TextAlignment::Center, engine::TextAlignment::Center},
                         {Point(0.5f, 0.5f), Point(0.5f, 0.5f)}, 15, true, -205, 190};

float smallScale() { return intVersion == kSmallAssetClass ? 0.7f : 1.0f; }

// A missing entry, a missing key and a value of another type all come back as null, so callers
// need one test.
const engine::String* textOfEntry(const engine::Dictionary* entry, const char* key) {
  return entry ? dynamic_cast<const engine::String*>(entry->objectForKey(key)) : nullptr;
}

}  // namespace

// The sum is made in double and brought into int range at the end. A base of 1000 with a rate of
// 0.25 and a bonus of 50 gives 1300.
int realHp(dorva_model::Officer officer) {
  // The base raised by the enhancement rate, plus the first hit-point equipment's bonus.
  double hp = static_cast<double>(officer.hp()) * (1.0 + static_cast<double>(officer.skillenhance().hpenhancerate()));
  engine::Dictionary* items = DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("Itemdata.plist");
  return clampToInt(hp + equipmentBonus(officer, items, "hp", BonusValue::Integer));
}

DVBattleInfoLayer::DVBattleInfoLayer(const DVBattleReport* report) : m_report(report) {}

// Both pointers may still be null: the array is made in init, which can fail before that point.
DVBattleInfoLayer::~DVBattleInfoLayer() {
  if (m_touchables) m_touchables->release();
  if (m_tipBox) m_tipBox->release();
}

std::string DVBattleInfoLayer::friendBonusText(double friends) {
  // A negative or unreadable count is no friends (the logarithm would be undefined).
  if (!(friends > 0)) friends = 0;
  // With 70 friends, log(100) * 0.11 - 0.3777 is about 0.1289, so percent is 12.89 and the half
  // shown is "6:44/". With no friends the result is slightly below zero and is held at 0, giving
  // "0:00/".
  double percent = (std::log(friends + 30) * 0.11 - 0.3777) * 100;
  if (!(percent > 0)) percent = 0;
  // two decimals in the C locale, the point shown as ':'
  char text[400];  // the fixed form of the largest double fits
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, percent * 0.5, std::chars_format::fixed, 2);
  std::string shown(text, written.ptr);
  std::string::size_type point = shown.find('.');
  // The digits are drawn from an atlas that starts at '/'. In ASCII '/' , '0' to '9' and ':'
  // follow one another, while '.' comes before '/' and would have no cell.
  if (point != std::string::npos) shown[point] = ':';
  return shown + "/";
}

bool DVBattleInfoLayer::init() {
  if (!engine::Layer::init()) return false;
  // Made before buildSide, which adds the badges to it through addTouchable; the extra reference
  // keeps it until the destructor.
  m_touchables = engine::Array::create();
  m_touchables->retain();
  m_longPressDone = false;

  // Both officers' records; the hit points start at their maximum.
  for (int side = 0; side < 2; ++side) {
    // The display works on its own copies. Without a report the records stay at their defaults,
    // and buildSide uses empty names and no friends.
    if (m_report) m_records[side].CopyFrom(m_report->side(side).officer);
    m_hp[side] = m_maxHp[side] = realHp(m_records[side]);
  }

  // The sheet and its batch; then every element, side by side.
  engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kSheet);
  engine::SpriteBatchNode* batch = engine::SpriteBatchNode::batchNodeWithFile(kSheetTexture);
  if (batch) addChild(batch);
  // A batch node draws sprites of its one texture, so sheet frames go into it while labels, icons
  // and the avatar become children of the layer. Without a batch the layer takes the frames too.
  engine::Node* frameParent = batch ? static_cast<engine::Node*>(batch) : this;
  for (int side = 0; side < 2; ++side) buildSide(side, frameParent);

  // The star-skill texts, only when a badge can show them.
  if (m_records[0].officerstar().starlevel() >= 2 || m_records[1].officerstar().starlevel() >= 2) {
    m_starSkillTexts = DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("starofficerskills.plist");
    if (!m_starSkillTexts) __android_log_print(ANDROID_LOG_WARN, kTag, "no starofficerskills.plist: no star tips");
  }

  // The skip button.
  const engine::Size win = engine::Director::sharedDirector()->getWinSize();
  const float m = mulResolution;
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
  // Both button states are tested before either sprite is made; if one is missing, the replay runs
  // without the button.
  if (frames->hasSpriteFrame("skip.png") && frames->hasSpriteFrame("skip2.png")) {
    engine::Sprite* pressed = engine::Sprite::spriteWithSpriteFrameName("skip2.png");
    pressed->setScale(1.1f);
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(
        engine::Sprite::spriteWithSpriteFrameName("skip.png"), pressed, this,
        engine::selector(&DVBattleInfoLayer::skip));
    engine::Menu* menu = engine::Menu::create(item, nullptr);
    menu->setPosition(Point(win.width / 2 - 328 * m, win.height / 2 - 180 * m));
    addChild(menu);
  } else {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "no skip frames in %s: no skip button", kSheet);
  }
  setIsTouchEnabled(true);
  // Comes after both buildSide calls, which create the hit-point labels and bars it fills.
  updateHp();
  return true;
}

// Builds one side's elements, with the attacker as side 0 and the defender as side 1. Side 0 has
// to come first, as it records the bar rectangle that both sides share. The frames come from the
// sheet, so init loads that before calling this.
void DVBattleInfoLayer::buildSide(int side, engine::Node* batch) {
  const engine::Size win = engine::Director::sharedDirector()->getWinSize();
  const float cx = win.width / 2;
  const float cy = win.height / 2;
  const float m = mulResolution;
  // Row offsets are written for the attacker, on the left: -320 gives cx - 320 for side 0 and cx +
  // 320 for side 1 at mulResolution 1. Elements placed without a row use a positive distance and
  // subtract it.
  const float mirror = side == 0 ? 1.0f : -1.0f;
  const dorva_model::Officer& officer = m_records[side];
  const DVBattleReport::Side* report = m_report ? &m_report->side(side) : nullptr;
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();

  // A frame of the sheet, or null (logged) when the sheet lacks it.
  auto frameSprite = [&](const FrameRow& row, int z = 0, int tag = engine::kNodeTagInvalid) -> engine::Sprite* {
    if (!frames->hasSpriteFrame(row.frame)) {
      __android_log_print(ANDROID_LOG_ERROR, kTag, "no frame %s: left out", row.frame);
      return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::spriteWithSpriteFrameName(row.frame);
    sprite->setAnchorPoint(row.anchor[side]);
    sprite->setPosition(Point(cx + mirror * row.dx * m, cy + row.dy * m));
    if (side == 1 && row.flipDefender) sprite->setFlipX(true);
    batch->addChild(sprite, z, tag);
    return sprite;
  };
  auto text = [&](const TextRow& row, const std::string& shown, bool black) {
    engine::LabelTTF* label = engine::LabelTTF::textLabelWithRenderFlags(shown, row.box, row.alignment[side], "Arial",
                                                                         row.size, row.flag, 0);
    if (black) label->setColor(engine::Color3B{0, 0, 0});
    label->setAnchorPoint(row.anchor[side]);
    label->setPosition(Point(cx + mirror * row.dx * m, cy + row.dy * m));
    label->setScale(smallScale());
    addChild(label);
    return label;
  };

  frameSprite(kBarFrame);
  frameSprite(kBarEnd);
  // The mark stands on the centre line and belongs to neither side, so the first pass alone makes
  // it.
  if (side == 0 && frames->hasSpriteFrame("dao.png")) {
    engine::Sprite* mark = engine::Sprite::spriteWithSpriteFrameName("dao.png");
    mark->setPosition(Point(cx, cy + 200 * m));
    batch->addChild(mark);
  }
  frameSprite(kAvatarFrame);

  // The player's avatar, fetched by the shell; no address asks for none.
  if (report && !report->user.image.empty()) {
    DVRemoteImageSprite* avatar =
        DVRemoteImageSprite::spriteWithImageUrl(report->user.image.c_str(), engine::Size(56, 56));
    if (avatar) {
      avatar->setPosition(Point(cx - mirror * 355 * m, cy + 185 * m));
      if (intVersion == kSmallAssetClass) avatar->setScale(0.6f);
      addChild(avatar);
    }
  }
  frameSprite(kFriendLabel);
  frameSprite(kMoreFriendsLabel);
  // Null when the frame is missing; updateHp then leaves the bar out and still writes the numbers.
  m_barFills[side] = frameSprite(kBarFill);
  // The full, unshortened rectangle. updateHp works out each new width from it, so repeated hits
  // do not shrink an already shortened bar again.
  if (side == 0 && m_barFills[0]) m_barRect = m_barFills[0]->getTextureRect();

  // The officer's name: common kinds from the shell, the others from the officer table.
  std::string name;
  // An officer missing from the table, or without a name there, leaves the name empty and the
  // label blank.
  if (officer.xmlid() <= kCommonOfficerLimit) {
    name = getCommonOfficerNameJNI(officer.xmlid(), officer.nameposition());
  } else if (const engine::String* tableName = textOfEntry(dataEntry(m_officerDic, officer.xmlid()), "name")) {
    name = tableName->getString();
  }
  text(kOfficerName, name, false);
  text(kUserName, report ? report->user.name : std::string(), true);
  // Left blank here; updateHp writes the text once both sides exist.
  m_hpTexts[side] = text(kHitPoints, "", false);

  // The level sign and level digits, placed per side.
  if (frames->hasSpriteFrame("lv.png")) {
    engine::Sprite* sign = engine::Sprite::spriteWithSpriteFrameName("lv.png");
    sign->setAnchorPoint(Point(1, 0.5f));
    // Sign and number are not mirrored, because they read from left to right on both sides. The
    // digits start 5 units left of the sign's right edge: -55 against -50, and 60 against 65.
    sign->setPosition(Point(cx + (side == 0 ? -50 : 65) * m, cy + 190 * m));
    batch->addChild(sign);
  }
  engine::LabelAtlas* level =
      engine::LabelAtlas::labelWithString(std::to_string(officer.level()), "number/yellow.png", 14, 16, '0');
  level->setAnchorPoint(Point(0, 0.5f));
  level->setPosition(Point(cx + (side == 0 ? -55 : 60) * m, cy + 192 * m));
  level->setScale(smallScale());
  addChild(level);

  // The atlas's first character is '/', matching the text friendBonusText builds; a change to one
  // needs the other changed.
  engine::LabelAtlas* bonus = engine::LabelAtlas::labelWithString(
      friendBonusText(report ? report->friendsCount : 0), "number/pink.png", 18, 20, '/');
  bonus->setAnchorPoint(side == 0 ? Point(0, 0.5f) : Point(1, 0.5f));
  bonus->setPosition(Point(cx - mirror * 225 * m, cy + 140 * m));
  bonus->setScale(smallScale());
  addChild(bonus);

  // The enchantment icon, once, when some equipment is enchanted.
  bool enchanted = false;
  // One enchanted piece of equipment is enough, and several still give a single icon.
  for (const dorva_model::Equip& equip : officer.equiplist()) enchanted = enchanted || equip.enchantingskills_size() > 0;
  if (enchanted) {
    engine::Sprite* icon = engine::Sprite::spriteWithFile("battle/fumo.png");
    // Without a texture the image could not be loaded, so the icon is neither shown nor made
    // touchable.
    if (icon->getTexture()) {
      icon->setPosition(Point(cx - mirror * 70 * m, cy + 120 * m));
      if (intVersion == 48) icon->setScale(1.2f);
      addChild(icon, kTopZOrder, kEnchantmentTags[side]);
      addTouchable(icon);
    }
  }
  // The star badge of levels 1 to 3.
  int star = officer.officerstar().starlevel();
  // Levels outside 1 to 3 show no badge, and so name no picture file.
  if (star > 0 && star <= 3) {
    engine::Sprite* badge = engine::Sprite::spriteWithFile("battle/star" + std::to_string(star) + ".png");
    if (badge->getTexture()) {
      badge->setPosition(Point(cx - mirror * 100 * m, cy + 160 * m));
      if (intVersion == kSmallAssetClass) badge->setScale(0.5f);
      if (intVersion == 48) badge->setScale(0.8f);
      addChild(badge, kTopZOrder, kStarTags[side]);
      addTouchable(badge);
    }
  }
  m_moraleSigns[side] = frameSprite(kMoraleSign, 0, kMoraleTags[side]);
  // Hidden from the start; tiShengShiQi shows it when this side's officer kills the other.
  if (m_moraleSigns[side]) m_moraleSigns[side]->setIsVisible(false);

  // Item icons of the ids the item table knows; an unknown id leaves its place empty.
  for (int i = 0; i < officer.skills_size(); ++i) {
    const engine::String* icon = textOfEntry(dataEntry(m_ItemDic, officer.skills(i)), "icon");
    if (!icon) continue;
    engine::Sprite* sprite = engine::Sprite::spriteWithFile("itemicon/" + icon->getString());
    if (!sprite->getTexture()) continue;
    // The place follows from the index in the skill list, not from the number drawn: index 0
    // stands 300 units from the centre and index 2 stands 252, even if index 1 was left out.
    sprite->setPosition(Point(cx - mirror * (300 - 24.0f * static_cast<float>(i)) * m, cy + 166 * m));
    sprite->setScale(0.28f);
    addChild(sprite);
  }

  // The hero banner, waving for ever.
  if (report && report->heroFlag) {
    frames->addSpriteFramesWithFile(kBannerSheet);
    if (!frames->hasSpriteFrame("qizi001.png")) {
      __android_log_print(ANDROID_LOG_ERROR, kTag, "no frame qizi001.png: no hero banner");
      // Leaves the whole method, which costs nothing while the banner is the last element built.
      // Anything added after it would be skipped here as well.
      return;
    }
    engine::Sprite* banner = engine::Sprite::spriteWithSpriteFrameName("qizi001.png");
    banner->setAnchorPoint(side == 0 ? Point(1, 0) : Point(0, 0));
    banner->setPosition(Point(cx - mirror * 320 * m, cy - 130 * m));
    banner->setScale(0.5f * m);
    // The reverse of the other frames: here the attacker's picture is the flipped one.
    if (side == 0) banner->setFlipX(true);
    engine::Animation* waving = engine::Animation::animation();
    char name[32];
    for (int n = 1; n <= kBannerFrames; ++n) {
      std::snprintf(name, sizeof name, "qizi%03d.png", n);
      // Frames the sheet lacks are passed over; the wave's length is given separately as
      // kBannerSeconds.
      if (engine::SpriteFrame* frame = frames->spriteFrameByName(name)) waving->addFrame(frame);
    }
    banner->runAction(engine::RepeatForever::create(engine::Animate::create(kBannerSeconds, waving, false)));
    addChild(banner);
  }
}

// Needs the array made in init, so it cannot be called earlier.
void DVBattleInfoLayer::addTouchable(engine::Sprite* sprite) { m_touchables->addObject(sprite); }

// Changes the stored number alone; label and bar follow at the next updateHp. With 500 left, a
// damage of 700 gives 0, and a negative damage of -200 raises the value to 700, as the maximum is
// not applied here.
void DVBattleInfoLayer::setDeltaHp(int damage, int side) {
  if (side != 0 && side != 1) return;
  // In 64 bits, then held to 0 and the int maximum.
  m_hp[side] = std::max(0, heldDifference(m_hp[side], damage));
}

void DVBattleInfoLayer::updateHp() {
  for (int side = 0; side < 2; ++side) {
    char text[32];
    // The longest text is two 11-character numbers, the slash and the closing zero, 24 bytes in
    // all, so it fits.
    std::snprintf(text, sizeof text, "%d/%d", m_hp[side], m_maxHp[side]);
    if (m_hpTexts[side]) m_hpTexts[side]->setString(text);
    if (!m_barFills[side]) continue;
    // The share left, held to 0-1: a wider rectangle would show the sheet's neighbours.
    double share = m_maxHp[side] > 0 ? static_cast<double>(m_hp[side]) / m_maxHp[side] : 0;
    share = std::fmin(1.0, std::fmax(0.0, share));
    engine::Rect rect = m_barRect;
    rect.size.width = static_cast<float>(rect.size.width * share);
    m_barFills[side]->setTextureRect(rect);
  }
}

// Called by a timer of the battlefield when an officer falls. The text names the side that made
// the kill, "0" for the attacker and "1" for the defender; other text or another object type is
// ignored.
void DVBattleInfoLayer::tiShengShiQi(engine::Object* side) {
  const auto* text = dynamic_cast<const engine::String*>(side);
  if (!text || (text->getString() != "0" && text->getString() != "1")) return;
  engine::Sprite* sign = m_moraleSigns[text->getString() == "1" ? 1 : 0];
  // The sign is null when its frame was missing from the sheet.
  if (sign) sign->setIsVisible(true);
}

void DVBattleInfoLayer::skip(engine::Object*) {
  if (m_replayEnded) return;
  // Set before the call below, so a second press, or one arriving during that call, does nothing.
  m_replayEnded = true;
  // The replay this display belongs to ends: its scene layer is the parent,
  // whatever the globals name.
  if (DVBattleLayer* replay = dynamic_cast<DVBattleLayer*>(getParent())) replay->replayEnded();
}
