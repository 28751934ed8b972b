// The reward pop-ups and the floating notice of DVALLGainSprite, and what
// they credit to the own records.
#include <cstdio>
#include <iterator>

#include "cities/DVALLGainSprite.h"
#include "cities/DVCityViewer.h"
#include "cities/DVFrameAnimation.h"
#include "citymap/DVPlayerRank.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/CallFunc.h"
#include "host/engine/DelayTime.h"
#include "host/engine/Director.h"
#include "host/engine/FadeOut.h"
#include "host/engine/LabelAtlas.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/MoveBy.h"
#include "host/engine/RepeatForever.h"
#include "host/engine/Sequence.h"
#include "host/engine/Spawn.h"
#include "model/IntRange.h"
#include "model/ModelGlobals.h"
#include "platform/services/DVNotificationCenter.h"

namespace {

// Builds short-lived nodes that rise on the map, and books the gain a reward pop-up shows in
// userInfo. A reward creator adds picture and digits, starts the motion and credits at once, so
// the records change when the pop-up is made, not when it is added or has finished. Box and
// soldier pop-ups pass the gain through m_outputKind, m_amount and m_soldierType, which must be
// filled before addProductBox or addBarrackNum reads them. Gold and fame go through static
// functions, which can also post the property notification.
constexpr int kTopZ = 2147483647;
const char* const kPropertyChanged = "USER_PROPERTY_CHANGE_NOTIFY";
const char* const kFont = "ArialRoundedMTBold";

// The jewel boxes' pictures, kinds 760 to 764.
const char* const kBoxPictures[] = {"ZhuTieBaoXiang.png", "QingTongBaoXiang.png", "BaiYinBaoXiang.png",
                                    "HuangJinBaoXiang.png", "BoJinBaoXiang.png"};
// Box kind minus this is the index in kBoxPictures: 762 gives 2, BaiYinBaoXiang.png. A kind added
// to the list must follow 764 without a gap.
constexpr int kFirstBoxKind = 760;
// The soldier pictures and texts, types 1 to 3.
const char* const kSoldierPictures[] = {"GongBing.png", "BuBing.png", "QiBing.png"};
// Runs parallel to kSoldierPictures, by type minus 1: type 2 gives BuBing.png and "footman".
// addBarrackNum compares with these same words, so a spelling changed only here would stop the
// credit without an error.
const char* const kSoldierTexts[] = {"archer", "footman", "rider"};

// The tax animation that the currency pop-ups play.
engine::Sprite* taxAnimation() {
  engine::Sprite* tax = engine::Sprite::spriteWithSpriteFrameName("ShouShui0001.png");
  tax->setScale(1.1f);
  // The two patterns keep the number four digits wide: 7 gives ShouShui0007.png by the first, 12
  // gives ShouShui0012.png by the second. Without an animation the still first frame stays.
  if (engine::Animation* frames = frameAnimation("ShouShui000%d.png", "ShouShui00%d.png", 31)) {
    tax->runAction(engine::RepeatForever::create(playFrames(frames, 1.5f)));
  }
  return tax;
}

void postPropertyChange() { DVNotificationCenter::defaultCenter()->postNotification(kPropertyChanged); }

}  // namespace

void DVALLGainSprite::addPlusAndDigits(int amount, const engine::Point& plus, const engine::Point& digits, int z) {
  const float scale = intVersion == kSmallAssetClass ? 1.1f : 1.5f;
  engine::LabelTTF* sign = engine::LabelTTF::labelWithString("+", kFont, 24);
  sign->setColor(engine::Color3B{255, 255, 0});
  sign->setScale(scale);
  sign->setPosition(plus);
  addChild(sign, z);
  char text[16];
  std::snprintf(text, sizeof text, "%d", amount);
  // The atlas starts at '0', and '+' comes before that character, which is why the plus sign is a
  // label of its own.
  engine::LabelAtlas* number = engine::LabelAtlas::labelWithString(text, "number/yellow.png", 14, 16, '0');
  number->setScale(scale);
  number->setPosition(digits);
  addChild(number, z);
}

DVALLGainSprite* DVALLGainSprite::gainExperience(int fame) {
  DVALLGainSprite* popup = engine::createWithInit<DVALLGainSprite>();
  if (!popup) return nullptr;
  const float m = mulResolution;
  engine::Sprite* badge = engine::Sprite::spriteWithSpriteFrameName("ShuoHuoJingYan0012.png");
  badge->setPosition(engine::Point(-10, 10));
  popup->addChild(badge, 0);
  popup->addPlusAndDigits(fame, engine::Point(50, 15) * m, engine::Point(60, 7) * m, 0);
  popup->fadeChildren(2.5f);
  popup->moveThenEnd(0.8f, 0.8f, engine::Point(0, 100), false);
  addExpAndRefreshPanel(fame);
  return popup;
}

DVALLGainSprite* DVALLGainSprite::gainYuanBao(int amount) {
  DVALLGainSprite* popup = engine::createWithInit<DVALLGainSprite>();
  if (!popup) return nullptr;
  const float m = mulResolution;
  engine::Sprite* tax = taxAnimation();
  tax->setPosition(engine::Point(-10, -50) * m);
  popup->addChild(tax, kTopZ, kPictureTag);
  popup->addPlusAndDigits(amount, engine::Point(50, -15) * m, engine::Point(60, -30) * m, 0);
  // The rise and the fade share one second; only then does callRemoveGain run, with the pop-up as
  // its argument. Without this last step the node would stay in its parent.
  popup->runAction(engine::Sequence::createWithTwoActions(
      engine::Spawn::createWithTwoActions(engine::MoveBy::create(1.0f, engine::Point(0, 150)),
                                          engine::FadeOut::create(1.0f)),
      engine::CallFuncN::create(popup, engine::selector(&DVALLGainSprite::callRemoveGain))));
  if (isOwnCityShown()) addYuanBaoAndRefreshPanel(amount);
  return popup;
}

DVALLGainSprite* DVALLGainSprite::gainJewelBox(int boxKind, int count) {
  DVALLGainSprite* popup = engine::createWithInit<DVALLGainSprite>();
  if (!popup) return nullptr;
  const float m = mulResolution;
  // Widened before the subtraction, because a boxKind near the lowest int would overflow in 32
  // bits. A kind outside 760 to 764 shows only the number, yet is still credited below under its
  // own kind.
  const long long box = static_cast<long long>(boxKind) - kFirstBoxKind;
  if (box >= 0 && box < static_cast<long long>(std::size(kBoxPictures))) {
    engine::Sprite* picture = engine::Sprite::spriteWithFile(kBoxPictures[box]);
    picture->setPosition(engine::Point(-10, 10) * m);
    popup->addChild(picture, 1001, kPictureTag);
  }
  popup->addPlusAndDigits(count, engine::Point(50, 15) * m, engine::Point(60, 7) * m, 100);
  popup->fadeChildren(2.0f);
  popup->moveThenEnd(0.8f, 0.8f, engine::Point(0, 150), true);
  if (isOwnCityShown()) {
    popup->m_outputKind = boxKind;
    popup->m_amount = count;
    popup->addProductBox();
  }
  return popup;
}

DVALLGainSprite* DVALLGainSprite::gainSoldier(int soldierType, int count) {
  DVALLGainSprite* popup = engine::createWithInit<DVALLGainSprite>();
  if (!popup) return nullptr;
  const long long type = static_cast<long long>(soldierType) - 1;
  // A type outside 1 to 3 shows the count without a picture and, unlike an unknown box kind,
  // credits nothing.
  const bool known = type >= 0 && type < static_cast<long long>(std::size(kSoldierPictures));
  if (known) {
    engine::Sprite* picture = engine::Sprite::spriteWithFile(kSoldierPictures[type]);
    picture->setPosition(engine::Point(110, 40) * mulResolution);
    popup->addChild(picture, 1001, kPictureTag);
  }
  // The labels of this pop-up stand unscaled.
  popup->addPlusAndDigits(count, engine::Point(150, 40), engine::Point(160, 30), 100);
  popup->fadeChildren(2.0f);
  popup->moveThenEnd(0.8f, 0.8f, engine::Point(0, 150), true);
  if (isOwnCityShown() && known) {
    popup->m_amount = count;
    popup->m_soldierType = kSoldierTexts[type];
    popup->addBarrackNum();
  }
  return popup;
}

DVALLGainSprite* DVALLGainSprite::alertPrompt(const char* text) {
  DVALLGainSprite* notice = engine::createWithInit<DVALLGainSprite>();
  if (!notice) return nullptr;
  engine::LabelTTF* label = engine::LabelTTF::textLabelWithRenderFlags(
      text ? text : "", engine::Size(1200, 25), engine::TextAlignment::Center, kFont, 22, true, 0);
  label->setColor(engine::Color3B{255, 255, 255});
  const engine::Size window = engine::Director::sharedDirector()->getWinSize();
  label->setPosition(engine::Point(window.width * 0.5f, window.height * 0.5f));
  notice->addChild(label);
  notice->moveThenEnd(1.0f, 0.6f, engine::Point(0, 50), false);
  return notice;
}

// --- Crediting ---

void DVALLGainSprite::addExpAndRefreshPanel(int fame) {
  // A fame of 0 is credited as 2; other values pass unchanged.
  addUserFame(fame == 0 ? 2 : fame);
  if (isOwnCityShown()) postPropertyChange();
}

void DVALLGainSprite::addYuanBaoAndRefreshPanel(int amount) {
  dorva_model::User_UserProperty* property = userInfo.mutable_user()->mutable_userproperty();
  property->set_gold(heldSum(property->gold(), amount));
  // Posted after the gold is set, so a listener that reads the property sees the new sum. The city
  // is not checked here; gainYuanBao does that before it calls.
  postPropertyChange();
}

void DVALLGainSprite::addProductBox() {
  for (dorva_model::Item& item : *userInfo.mutable_itemlist()) {
    if (item.xmlid() != m_outputKind) continue;
    item.set_num(heldSum(item.num(), m_amount));
    // Ends at the first entry of this kind, which takes the whole amount: 3 held and 2 gained make
    // 5. An entry is appended only when the list has none, so a kind is not listed twice.
    return;
  }
  dorva_model::Item* item = userInfo.add_itemlist();
  item->set_xmlid(m_outputKind);
  item->set_num(m_amount);
}

// mutable_barrack creates the message when it is absent, so it is called inside the branches: an
// unknown soldier type leaves userInfo untouched.
void DVALLGainSprite::addBarrackNum() {
  if (m_soldierType == "archer") {
    dorva_model::Barrack* barrack = userInfo.mutable_barrack();
    barrack->set_archernum(heldSum(barrack->archernum(), m_amount));
  } else if (m_soldierType == "footman") {
    dorva_model::Barrack* barrack = userInfo.mutable_barrack();
    barrack->set_footmannum(heldSum(barrack->footmannum(), m_amount));
  } else if (m_soldierType == "rider") {
    dorva_model::Barrack* barrack = userInfo.mutable_barrack();
    barrack->set_ridernum(heldSum(barrack->ridernum(), m_amount));
  }
}
