// The control panel's user display: the shown player's box, the own-city and
// visiting forms, the hearts, the follow eyes and the activity entry.
#include <android/log.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include "cities/DVALLGainSprite.h"
#include "cities/DVRemoteImageSprite.h"
#include "citymap/DVLabelText.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVPlayerRank.h"
#include "citymap/DVRootLayer.h"
#include "citymap/DVScreenClassTable.h"
#include "host/engine/Array.h"
#include "host/engine/LabelAtlas.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Menu.h"
#include "host/engine/MenuItemImage.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteFrame.h"
#include "model/ModelGlobals.h"

namespace {

constexpr int kTopZOrder = INT_MAX;
constexpr int kLargeAssetClass = 72;
constexpr int kSoldierNoticeZOrder = 201;
const char* const kPropertyChange = "USER_PROPERTY_CHANGE_NOTIFY";
// What a visited player's diamonds show: three blanks of the atlas.
const char* const kHiddenDiamonds = ":::";

// Asset classes from 72 up share one layout. Callers test this ahead of the screen-class branches,
// so a large class never reaches those.
bool largeAssets() { return intVersion >= kLargeAssetClass; }

// The soldier names of the visited player's offer.
struct SoldierName {
  const char* type;
  const char* name;
};
// The type is matched exactly, case included, so "Rider" or an empty type falls through to the
// general word below.
constexpr SoldierName kSoldierNames[] = {
    {"footman", "步兵"}, {"rider", "骑兵"}, {"archer", "弓箭兵"}, {"special", "特种兵"}};
const char* const kAnySoldier = "士兵";

// The activity entry by screen class, for the classes 32 and 48.
constexpr DVCornerPlace kActivityPlaces[] = {{1, 480, 55}, {3, 425, 55}, {2, 450, 55}, {104, 500, 80}};

std::string decimal(int value) { return std::to_string(value); }

// Occupied sub cities of the list, and the number the rank allows (2 rank + 1, in 64 bits).
template <class SubCities>
std::string subCityCounter(const SubCities& cities, int rank) {
  // An entry counts as occupied when its owner id is above 0. With two such entries and rank 3 the
  // counter reads "2/7", as 2 * 3 + 1 = 7.
  const long long occupied = std::count_if(cities.begin(), cities.end(), [](const auto& c) { return c.ownerid() > 0; });
  const long long allowed = 2LL * rank + 1;
  return std::to_string(occupied) + "/" + std::to_string(allowed);
}

// Compares the two globals afresh on each call, so the answer follows currentUser as soon as the
// shown city changes.
bool ownCityShown() { return currentUser == userInfo.user().id(); }

}  // namespace

// Only the own account keeps its faction under the singles-day event. For a visited player
// loadUserInfo reads it from the user record instead.
int DVPanelLayer::ownFaction() { return userInfo.events().singlesday().faction(); }

// 5 and "rider" give "5个骑兵对您一脸崇拜,特地前来投靠". The general word is set first and replaced only on a
// match, so an unknown type still yields a full sentence.
std::string DVPanelLayer::soldierNoticeText(int soldierNum, const std::string& soldierType) {
  const char* name = kAnySoldier;
  for (const SoldierName& soldier : kSoldierNames) {
    if (soldierType == soldier.type) name = soldier.name;
  }
  // The fixed text, the longest name and an int of up to 11 characters stay well below this size;
  // snprintf would cut a longer text short rather than write past the end.
  char text[160];
  std::snprintf(text, sizeof text, "%d个%s对您一脸崇拜,特地前来投靠", soldierNum, name);
  return text;
}

// Whatever both forms share is settled first; then the own form fills from userInfo and returns
// early, while the visiting form fills from person. A new element has to be set in both branches,
// or it keeps the last player's value when the city changes.
void DVPanelLayer::loadUserInfo() {
  const bool own = ownCityShown();
  refreshMeiGuiJNI();
  // Has to run before refreshGiftState below, which does nothing while the gift has no sprite.
  if (own) loadNewLife();

  // the eyes wait for the visiting form; the feedback button belongs to the own city
  for (int tag : {kNotFollowedEyeTag, kFollowedEyeTag}) {
    if (engine::Node* eye = getChildByTag(tag)) eye->setIsVisible(false);
  }
  // The button is hidden rather than removed, so returning to the own city brings back the same
  // one.
  if (engine::Node* feedback = getChildByTag(kFeedbackTag)) feedback->setIsVisible(own);
  loadLiBao();
  refreshGiftState();
  setLabelText(_idLabel, "ID:" + decimal(currentUser));

  // the soldiers a visited player offers, in a floating notice over the home screen
  _soldierNotice.clear();
  // The special city is left out even if person still holds an offer, and an offer of 0 soldiers
  // shows no notice.
  if (!own && currentUser != kSpecialCityId && person.soldiernum() > 0) {
    _soldierNotice = soldierNoticeText(person.soldiernum(), person.soldiertype());
    engine::Node* screen = getParent();
    // Without a parent there is no screen to add the notice to, so none is created.
    DVALLGainSprite* notice = screen ? DVALLGainSprite::alertPrompt(_soldierNotice.c_str()) : nullptr;
    if (notice) screen->addChild(notice, kSoldierNoticeZOrder);
  }

  if (own) {
    const dorva_model::User& user = userInfo.user();
    const dorva_model::User_UserProperty& properties = user.userproperty();
    showFame(properties.rank(), properties.fame());
    showPhoto(user.image(), true);
    showVipBadge(user.vip().isvip());
    setSinglesDayFaction(ownFaction());
    setLabelText(_nameLabel, user.name());
    setLabelText(_levelLabel, decimal(properties.rank()));
    setLabelText(_honorLabel, decimal(properties.honor()));
    setLabelText(_goldLabel, decimal(properties.gold()));
    setLabelText(_diamondLabel, decimal(properties.diamond()));
    setLabelText(_subCityLabel, subCityCounter(userInfo.subcitylist(), properties.rank()));
    // the tool bar keeps its folded or expanded form
    if (!_expandBtn->isVisible() && !_foldBtn->isVisible()) _expandBtn->setIsVisible(true);
    // Going home and leaving a message make sense only in another player's city; the visiting
    // branch shows both again.
    _homeBtn->setIsVisible(false);
    _leaveMsgBtn->setIsVisible(false);
    showCountry(user.country());
    return;
  }

  const dorva_model::User& user = person.user();
  const dorva_model::User_UserProperty& properties = user.userproperty();
  // Both eyes were hidden above, so skipping this for the special city leaves neither visible.
  // Otherwise exactly one is shown, by whether the player is followed.
  if (currentUser != kSpecialCityId) {
    if (person.attention()) {
      showBlueEye();
    } else {
      showBlackEye();
    }
  }
  showFame(properties.rank(), properties.fame());
  showPhoto(user.image(), false);
  showVipBadge(user.vip().isvip());
  setSinglesDayFaction(user.singlesfaction());
  setLabelText(_nameLabel, strTrim(user.name()));
  setLabelText(_levelLabel, decimal(properties.rank()));
  setLabelText(_honorLabel, decimal(properties.honor()));
  setLabelText(_goldLabel, decimal(properties.gold()));
  // The own branch writes the real number into this same label, so it has to be overwritten here;
  // otherwise the own diamonds would stay on show in a visited city.
  setLabelText(_diamondLabel, kHiddenDiamonds);
  setLabelText(_subCityLabel, subCityCounter(person.subcitylist(), properties.rank()));
  // The expand button is hidden after the fold, so it ends hidden whatever folding does to it. The
  // own branch shows it again once neither the expand nor the fold button is visible.
  foldPanel();
  _expandBtn->setIsVisible(false);
  _homeBtn->setIsVisible(true);
  _leaveMsgBtn->setIsVisible(true);
  showCountry(user.country());
}

void DVPanelLayer::onNotification(std::string name) {
  // While another city is shown the labels belong to that player, so a change of the own account
  // must not reach them. The next loadUserInfo of the own city picks it up.
  if (name != kPropertyChange || !ownCityShown()) return;
  const dorva_model::User_UserProperty& properties = userInfo.user().userproperty();
  showFame(properties.rank(), properties.fame());
  setLabelText(_levelLabel, decimal(properties.rank()));
  setLabelText(_honorLabel, decimal(properties.honor()));
  setLabelText(_goldLabel, decimal(properties.gold()));
  setLabelText(_diamondLabel, decimal(properties.diamond()));
  setSinglesDayFaction(ownFaction());
}

// Both numbers are relative to the rank: the span is what the rank needs in total, the progress
// what has been gained within it.
void DVPanelLayer::showFame(int rank, int fame) {
  const int span = getUserNeedExpr(rank);
  const int progress = getUserCurrExpr(rank, fame);
  // the share of the rank's span, held to 0..1; a rank without a span shows a full bar
  const float share = span > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(span), 0.0f, 1.0f) : 1.0f;
  // The extra 1 keeps a sliver visible at zero progress, and the minimum keeps a full bar from
  // growing past its picture. With a bar 100 wide, 50 of 200 gives 0.25 * 100 + 1 = 26, and 200 of
  // 200 gives 100 instead of 101.
  const float width = std::min(share * _fameBarWidth + 1, _fameBarWidth);
  // Only the width of the texture rectangle changes, so the bar is cropped at its right end and
  // not squeezed. An unchanged width is not set again.
  engine::Rect rect = _fameBar->getTextureRect();
  if (rect.size.width != width) {
    rect.size.width = width;
    _fameBar->setTextureRect(rect);
  }
  // The label shows the numbers as they are, not held to the span: 250 of 200 reads "250/200"
  // beside a full bar.
  setLabelText(_fameLabel, decimal(progress) + "/" + decimal(span));
}

void DVPanelLayer::showPhoto(const std::string& address, bool own) {
  // The old photo goes before the new one is made, so if none can be made the frame stays empty
  // instead of showing the previous player's face.
  if (_photo) removeChild(_photo, true);
  const bool large = largeAssets();
  const float side = large ? 73 : 56;
  _photo = DVRemoteImageSprite::spriteWithImageUrl(address.c_str(), engine::Size(side, side));
  if (!_photo) return;
  // The small class takes 0.6 for own and visited photos alike; only the classes in between tell
  // them apart. The large classes override all of this with 1.0.
  float scale = intVersion == kSmallAssetClass ? 0.6f : own ? 0.8f : 1.0f;
  if (large) scale = 1.0f;
  _photo->setScale(scale);
  // The frame's position is used as its top left corner, hence plus half the width and minus half
  // the height. A 60 by 60 frame at (10, 470) has its centre at (40, 440), and a photo below the
  // large classes lands at (41, 442).
  const engine::Point& frame = _photoFrame->getPosition();
  const engine::Size& frameSize = _photoFrame->getContentSize();
  const float centreX = frame.x + frameSize.width / 2;
  const float centreY = frame.y - frameSize.height / 2;
  _photo->setPosition(large ? engine::Point(centreX + 10, centreY - 8) : engine::Point(centreX + 1, centreY + 2));
  // only the own photo carries the tag that the panel's touches look for
  if (own) {
    addChild(_photo, kPhotoTag, kPhotoTag);
  } else {
    addChild(_photo, kPhotoTag);
  }
}

void DVPanelLayer::showVipBadge(bool isVip) {
  if (!isVip) {
    removeChildByTag(kVipBadgeTag, true);
    return;
  }
  // An existing badge is kept, so repeated refreshes do not stack a second one on it.
  if (getChildByTag(kVipBadgeTag)) return;
  engine::Sprite* badge = engine::Sprite::spriteWithFile("vip.png");
  if (largeAssets()) badge->setScale(1.3f);
  const engine::Point& frame = _photoFrame->getPosition();
  badge->setPosition(engine::Point(frame.x + 25, frame.y - 20));
  addChild(badge, kTopZOrder, kVipBadgeTag);
}

void DVPanelLayer::showCountry(int country) {
  // another country, or one whose frame is missing, leaves the flag as it is
  engine::SpriteFrame* frame = countryFrame(country);
  // Without this test a country with no frame would pass null to the sprite.
  if (frame) _countryFlag->setDisplayFrame(frame);
}

void DVPanelLayer::placeHeart(engine::Sprite* heart, int zOrder, int tag) {
  const engine::Point& frame = _photoFrame->getPosition();
  const engine::Size& frameSize = _photoFrame->getContentSize();
  const engine::Size& size = heart->getContentSize();
  // The position below is that of the heart's top left corner, so the anchor has to match it.
  heart->setAnchorPoint(engine::Point(0, 1));
  // Centres the heart across the frame and lets it hang 6 below the frame's bottom edge. For a 60
  // by 60 frame at (10, 470) and a 20 by 18 heart this is (30, 422): the heart reaches down to
  // 404, the frame to 410.
  heart->setPosition(engine::Point(frame.x + (frameSize.width - size.width) / 2,
                                   frame.y - frameSize.height + size.height - 6));
  addChild(heart, zOrder, tag);
  // Runs once for each heart, when it is made, so the touch list holds it once. Hiding a heart
  // does not take it off the list.
  appendTouchSprite(heart);
}

void DVPanelLayer::setSinglesDayFaction(int faction) {
  // Later calls find the hearts made and only switch their visibility.
  if (!_redHeart) {
    _redHeart = engine::Sprite::spriteWithFile("redheart.png");
    if (_redHeart) placeHeart(_redHeart, kRedHeartTag, kRedHeartTag);
  }
  if (!_blueHeart) {
    _blueHeart = engine::Sprite::spriteWithFile("blueheart.png");
    if (!_redHeart || !_blueHeart) return;
    // The home button has the same tag but is a child of the batch node, so a lookup by tag among
    // the panel's own children does not confuse the two.
    placeHeart(_blueHeart, kBlueHeartTag, kBlueHeartTag);
  }
  if (!_redHeart || !_blueHeart) return;
  // Each heart is set on every call, so moving from a faction 1 player to one with faction 0 also
  // hides the red one.
  _redHeart->setIsVisible(faction == 1);
  _blueHeart->setIsVisible(faction == 2);
}

// Sets both eyes, so the two never show together. An eye that does not exist is skipped.
void DVPanelLayer::showBlueEye() {
  if (engine::Node* followed = getChildByTag(kFollowedEyeTag)) followed->setIsVisible(true);
  if (engine::Node* notFollowed = getChildByTag(kNotFollowedEyeTag)) notFollowed->setIsVisible(false);
}

void DVPanelLayer::showBlackEye() {
  if (engine::Node* notFollowed = getChildByTag(kNotFollowedEyeTag)) notFollowed->setIsVisible(true);
  if (engine::Node* followed = getChildByTag(kFollowedEyeTag)) followed->setIsVisible(false);
}

void DVPanelLayer::loadLiBao() {
  // The menu carries the tag, so this finds it on later refreshes and no second entry is added.
  if (getChildByTag(kActivityTag)) return;
  engine::MenuItemImage* item = engine::MenuItemImage::create("act_entry.png", "act_entry_1.png", this,
                                                              engine::selector(&DVPanelLayer::callLiBao));
  engine::Menu* menu = engine::Menu::create(item, nullptr);
  // With the menu at the origin, the item's position below can be given in the panel's own
  // coordinates.
  menu->setPosition(engine::Point(0, 0));
  addChild(menu, kTopZOrder, kActivityTag);

  // placed by the asset and screen class, some beside the honour counter
  const float W = _winSize.width;
  const float H = _winSize.height;
  const engine::Point& honour = _honorLabel->getPosition();
  const engine::Size& honourSize = _honorLabel->getContentSize();
  // The fallback for a screen class that matches no branch below. The branches run from asset
  // class to screen class, so the table is consulted only for what the first two leave over.
  engine::Point position(W - 235, honour.y + honourSize.height - 24);
  float scale = 1.2f;
  if (largeAssets()) {
    position = engine::Point(W - 40, honour.y + 120);
    scale = 1.6f;
  } else if (!isHighScreen && intVersion == kSmallAssetClass) {
    position = engine::Point(W - 240, honour.y - 70);
    scale = 0.8f;
  } else if (const DVCornerPlace* place = screenClassEntry(kActivityPlaces, intSolu)) {
    // The table holds distances from the right and top edges. On an 800 by 480 window class 2
    // comes to (350, 425).
    position = engine::Point(W - place->fromRight, H - place->fromTop);
    scale = 1.0f;
  }
  item->setPosition(position);
  item->setScale(scale);
}
