// DVMapLayer: placing, moving and deleting buildings: the count limit and
// price checks of a new building, the shell's confirmation dialogs and the
// server's replies, which update the map, the grid and the own account.
//
// A build request keeps the sprite it was sent for; its reply acts on the map
// only while that sprite is still the selected one (a cancel, a put-back or a
// reload meanwhile leave the map to the next load), and no further request is
// sent until it ends.
#include <android/log.h>

#include <algorithm>
#include <climits>

#include "cities/DVBuildingSprite.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVGridLayer.h"
#include "citymap/DVGridOccupancy.h"
#include "citymap/DVMapLayer.h"
#include "host/engine/Array.h"
#include "model/IntRange.h"
#include "model/ModelGlobals.h"
#include "model/parsers/JsonReaders.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/net/TKHttpRequest.h"

namespace {

const char* const kTag = "maplayer";
namespace json = dorva_model::json;

constexpr int kSuccess = 2;
// The server ends the placement or move under way with this error.
constexpr int kEndBuildError = 10031;

// Message codes of the shell.
constexpr int kGoldShortCode = 1000;
constexpr int kHonourShortCode = 3000;
constexpr int kConfirmDeleteCode = 60012;
constexpr int kHasOfficerCode = 60025;

constexpr int kSelectedZOrder = INT_MAX;
constexpr uint8_t kSelectedOpacity = 150;

// What a kind is paid with, by the kind the shell selected.
enum class Currency { None, Gold, Honour };
struct CurrencyRow {
  int first;
  int last;
  Currency currency;
};
constexpr CurrencyRow kCurrencies[] = {
    {801, 808, Currency::Gold}, {862, 867, Currency::Gold}, {875, 875, Currency::Gold},
    {880, 881, Currency::Gold}, {830, 844, Currency::Honour},
};

Currency currencyOf(int kind) {
  for (const CurrencyRow& row : kCurrencies) {
    if (row.first <= kind && kind <= row.last) return row.currency;
  }
  return Currency::None;
}

// The kinds whose number in the own city the rank limits.
constexpr int kFirstLimitedKind = 801;
constexpr int kLastLimitedKind = 808;

bool isLimitedKind(int kind) { return kFirstLimitedKind <= kind && kind <= kLastLimitedKind; }

int limitedKindCount() {
  int count = 0;
  for (const dorva_model::Building& record : userInfo.buildinglist()) count += isLimitedKind(record.xmlid()) ? 1 : 0;
  return count;
}

int limitedKindLimit() { return heldToInt((userInfo.user().userproperty().rank() + 2LL) * 2); }

dorva_model::User_UserProperty& ownProperties() { return *userInfo.mutable_user()->mutable_userproperty(); }

int recordsOfKind(int kind) {
  int count = 0;
  for (const dorva_model::Building& record : userInfo.buildinglist()) count += record.xmlid() == kind ? 1 : 0;
  return count;
}

}  // namespace

void DVMapLayer::buildingSelected(int xmlId, int itemId) {
  abandonSelection();

  const int count = limitedKindCount();
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "=num=%d====", count);
  if (isLimitedKind(xmlId) && count == limitedKindLimit()) return;

  // The template of the new building.
  if (!newBuildingModel_) newBuildingModel_ = new dorva_model::Building();
  newBuildingModel_->set_xmlid(xmlId);
  newBuildingModel_->set_posx(0);
  newBuildingModel_->set_posy(0);
  newBuildingModel_->set_id(itemId);
  newBuildingModel_->set_officerid(-1);
  newBuildingModel_->set_ungeneratedoutput(0);
  newBuildingModel_->set_unharvestoutput(0);

  auto* sprite = new DVBuildingSprite();
  sprite->initWithModel(newBuildingModel_);
  if (!dataEntry(buildinginfo, sprite->getItemXmlId())) {
    __android_log_print(ANDROID_LOG_WARN, kTag, "kind %d has no building entry: nothing placed", xmlId);
    sprite->release();
    return;
  }

  // The price a sprite of this kind reports, in the selected kind's currency.
  const dorva_model::User_UserProperty& property = userInfo.user().userproperty();
  const Currency currency = currencyOf(xmlId);
  if (currency == Currency::Gold && property.gold() < sprite->getCost()) {
    showDialogByCodeJNI(kGoldShortCode);
    sprite->release();
    return;
  }
  if (currency == Currency::Honour && property.honor() < sprite->getHonorCost()) {
    showDialogByCodeJNI(kHonourShortCode);
    sprite->release();
    return;
  }

  // Hidden until the player taps where it goes; its cells stay free.
  selectedBuilding_ = sprite;
  sprite->setOpacity(kSelectedOpacity);
  sprite->setIsVisible(false);
  addChild(sprite, kSelectedZOrder, nextSpriteTag_++);
  buildingSprites_->addObject(sprite);
  sprite->release();
}

void DVMapLayer::delBuilding(engine::Object*) {
  if (!selectedBuilding_) return;
  showAlertDialogJNI(dialogHandle(), kDeleteDialog, 0, kConfirmDeleteCode);
}

void DVMapLayer::onConFirmOK(int type) {
  if (!selectedBuilding_) return;
  switch (type) {
    case kPlaceDialog: sendBuildRequest(kPlaceTag); break;
    case kDeleteDialog:
      if (selectedBuilding_->getChildByTag(DVBuildingSprite::kOfficerTag)) {
        showDialogByCodeJNI(kHasOfficerCode);
      } else {
        showPassWordDialogJNI(dialogHandle(), kPasswordDialog);
      }
      break;
    case kPasswordDialog: sendBuildRequest(kRemoveTag); break;
    default: break;
  }
}

void DVMapLayer::onCancel(int type) {
  if (!selectedBuilding_) return;
  if (type == kPlaceDialog) {
    buildingCanceled();
  } else if (type == kDeleteDialog) {
    // It stays where it was moved to only where it fits; never over another.
    const DVBuildingSprite* sprite = selectedBuilding_;
    if (canPutInGrid(sprite->getModelSize(), sprite->getGridPosition())) {
      setDownSelected();
    } else {
      putBackSelected();
    }
  }
}

void DVMapLayer::buildingCanceled() {
  DVBuildingSprite* sprite = selectedBuilding_;
  if (!sprite) return;
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "=buildingCanceled===");
  selectedBuilding_ = nullptr;
  detachDelMenu();
  // Only the last tag given goes back, so no two living sprites share one.
  if (sprite->getTag() == nextSpriteTag_ - 1) --nextSpriteTag_;
  gridLayer_->setRect(engine::Rect(0, 0, 0, 0));
  sprite->retain();
  sprite->removeFromParentAndCleanup(true);
  buildingSprites_->removeObject(sprite);
  sprite->release();
}

// --- Replies ---

void DVMapLayer::onHttpRequestResponse(TKHttpRequest* request, json_object* reply) {
  if (!request) return;
  const int tag = request->getTag();
  const json_object* object = json::asObject(reply);
  const int status = json::readInteger(json::member(object, "status"));
  const int error = json::readInteger(json::member(object, "errorcode"));
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "=res=building= tag %d status %d errorcode %d", tag, status, error);

  const bool buildReply = tag == kPlaceTag || tag == kMoveTag || tag == kRemoveTag;
  const int itemId = buildReply && pendingSprite_ ? pendingSprite_->getItemId() : 0;
  const bool onSelection = buildReply ? takeBuildReply(tag) : selectedBuilding_ != nullptr;

  if (status != kSuccess) {
    if (error != kEndBuildError || !onSelection) return;
    // A building that stands in the city goes back where it was picked; a
    // new one leaves the map.
    if (moveMode_) {
      putBackSelected();
    } else {
      buildingCanceled();
    }
    return;
  }

  switch (tag) {
    case kPlaceTag:
      takeTotals(reply);
      if (onSelection) onPlaceAccepted(reply);
      break;
    case kMoveTag:
      if (onSelection) onMoveAccepted();
      break;
    case kRemoveTag:
      takeTotals(reply);
      onRemoveAccepted(itemId, onSelection);
      if (onSelection) buildingCanceled();
      break;
    case kKillAnimalTag:
      onKillAnimalReply(reply);
      break;
    case kHarvestTag:
      onHarvestReply(reply);
      break;
    default: break;
  }
}

void DVMapLayer::onHttpRequestError(TKHttpRequest* request, const char*) {
  if (!request) return;
  const int tag = request->getTag();
  __android_log_print(ANDROID_LOG_WARN, kTag, "build request tag %d failed", tag);
  if (tag == kPlaceTag || tag == kMoveTag || tag == kRemoveTag) forgetBuildRequest();
}

bool DVMapLayer::takeBuildReply(int tag) {
  const bool current = pendingSprite_ && pendingTag_ == tag && pendingSprite_ == selectedBuilding_;
  if (pendingSprite_ && !current) {
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "reply tag %d for tag %d id %d, no longer selected", tag,
                        pendingSprite_->getTag(), pendingSprite_->getItemId());
  }
  forgetBuildRequest();
  return current;
}

void DVMapLayer::forgetBuildRequest() {
  if (pendingSprite_) pendingSprite_->release();
  pendingSprite_ = nullptr;
  pendingTag_ = 0;
}

void DVMapLayer::takeTotals(json_object* reply) {
  const json_object* object = json::asObject(reply);
  if (const json_object* honour = json::member(object, "honor")) ownProperties().set_honor(json::readInteger(honour));
  if (const json_object* gold = json::member(object, "gold")) ownProperties().set_gold(json::readInteger(gold));
}

void DVMapLayer::onPlaceAccepted(json_object* reply) {
  const int itemId = json::readInteger(json::member(json::asObject(reply), "itemId"));
  if (itemId <= 0) {
    __android_log_print(ANDROID_LOG_WARN, kTag, "placement accepted without an item id: dropped");
    buildingCanceled();
    return;
  }
  DVBuildingSprite* sprite = selectedBuilding_;
  sprite->setItemId(itemId);
  setDownSelected();
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "placed tag %d id %d", sprite->getTag(), itemId);

  // Counts for the limit until the next load brings the server's records.
  *userInfo.add_buildinglist() = *newBuildingModel_;
  // The player may go on placing the same kind.
  buildingSelected(sprite->getItemXmlId(), -1);
}

void DVMapLayer::onMoveAccepted() {
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "moved tag %d id %d", selectedBuilding_->getTag(),
                      selectedBuilding_->getItemId());
  setDownSelected();
}

void DVMapLayer::onRemoveAccepted(int itemId, bool onSelection) {
  // The building's own cells only: it may stand over another's.
  if (onSelection) {
    const DVBuildingSprite* sprite = selectedBuilding_;
    releaseInGrid(sprite->getModelSize(), sprite->getTag(), sprite->getGridPosition());
    detachDelMenu();
  }
  auto* list = userInfo.mutable_buildinglist();
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "=%d=%d=11111==", itemId, list->size());
  int kept = 0;
  for (int i = 0; i < list->size(); ++i) {
    if (list->Get(i).id() == itemId) {
      __android_log_print(ANDROID_LOG_DEBUG, kTag, "====99999==%d", list->Get(i).id());
      continue;
    }
    if (kept != i) list->SwapElements(kept, i);
    ++kept;
  }
  while (list->size() > kept) list->RemoveLast();
}

// --- Local price bookkeeping ---

void DVMapLayer::deductCostOrHonerCost() {
  if (!selectedBuilding_ || !newBuildingModel_) return;
  const int kind = newBuildingModel_->xmlid();
  switch (currencyOf(kind)) {
    case Currency::Gold: ownProperties().set_gold(heldDifference(ownProperties().gold(), selectedBuilding_->getCost())); break;
    case Currency::Honour: {
      // Each one beyond the fourth of a kind costs more.
      int price = selectedBuilding_->getHonorCost();
      const int n = recordsOfKind(kind);
      if (n > 4) {
        const int m = std::max(n + 1, 4);
        price = clampToInt(price + price * 0.05 * (m - 4) * (m - 4));
      }
      __android_log_print(ANDROID_LOG_DEBUG, kTag, "=honerCost==%d=", price);
      ownProperties().set_honor(heldDifference(ownProperties().honor(), price));
      break;
    }
    case Currency::None: break;
  }
}

void DVMapLayer::addCostOrHonerCost() {
  if (!selectedBuilding_ || !newBuildingModel_) return;
  if (currencyOf(newBuildingModel_->xmlid()) != Currency::Gold) return;
  ownProperties().set_gold(heldSum(ownProperties().gold(), selectedBuilding_->getCost() / 2));
}
