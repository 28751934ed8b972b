// DVMapLayer: build mode and move mode, and what a finger does in them.
#include <android/log.h>

#include <climits>

#include "cities/DVBuildingSprite.h"
#include "citymap/DVDecorateText.h"
#include "citymap/DVGridLayer.h"
#include "citymap/DVGridMath.h"
#include "citymap/DVGridOccupancy.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Menu.h"
#include "host/engine/MenuItemImage.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/requests/DVRequestCenter.h"

namespace {

const char* const kTag = "maplayer";

// The picked or placed building is drawn over everything on the map.
constexpr int kSelectedZOrder = INT_MAX;
constexpr uint8_t kSelectedOpacity = 150;
constexpr uint8_t kSetDownOpacity = 255;

// Message codes of the shell: the building does not fit where it stands;
// the confirmation of a new building.
constexpr int kDoesNotFitCode = 60010;
constexpr int kConfirmPlaceCode = 60011;

// The build bar's buttons.
constexpr int kMoveButton = 4;
constexpr int kLeaveButton = 5;
constexpr int kMoveButtonToo = 6;
constexpr int kLastButton = 6;

engine::Rect footprintRect(const DVBuildingSprite* sprite) {
  const engine::Point cell = sprite->getGridPosition();
  const engine::Size size = sprite->getModelSize();
  return engine::Rect(cell.x, cell.y, size.width, size.height);
}

// The z order of a building standing on its cell: those further down and
// wider are drawn over the others.
int rowZOrder(const DVBuildingSprite* sprite) {
  return cellIndex(sprite->getGridPosition().y) + cellIndex(sprite->getModelSize().width) - 1;
}

}  // namespace

void DVMapLayer::enterBuildMode() {
  buildMode_ = true;
  for (engine::Object* object : *buildingSprites_) static_cast<DVBuildingSprite*>(object)->setIsTouchEnabled(false);
  showBuildView();
  gridLayer_->setIsVisible(true);
  if (panelLayer) panelLayer->setIsVisible(false);
}

void DVMapLayer::exitBuildMode() {
  for (engine::Object* object : *buildingSprites_) {
    auto* sprite = static_cast<DVBuildingSprite*>(object);
    if (sprite->needTouch()) sprite->setIsTouchEnabled(true);
  }
  buildMode_ = false;
  gridLayer_->setIsVisible(false);
  if (panelLayer) panelLayer->setIsVisible(true);
  if (delMenu_) {
    detachDelMenu();
    delMenu_->release();
    delMenu_ = nullptr;
  }
  // The server's city replaces whatever the build steps left on the map.
  DVRequestCenter::sharedRequestCenter()->visit(currentUser);
}

void DVMapLayer::enterMoveMode() {
  moveMode_ = true;
  selectedBuilding_ = nullptr;
  if (delMenu_) return;
  engine::MenuItemImage* del = engine::MenuItemImage::create("DelButton.png", "DelButton2.png", this,
                                                             engine::selector(&DVMapLayer::delBuilding));
  delMenu_ = engine::Menu::create(del, nullptr);
  delMenu_->setPosition(engine::Point(0, 0));
  delMenu_->retain();
}

void DVMapLayer::exitMoveMode() {
  moveMode_ = false;
  if (selectedBuilding_) putBackSelected();
}

void DVMapLayer::buildingButtonSelected(int button) {
  if (button < 1 || button > kLastButton) return;
  abandonSelection();
  if (button == kMoveButton || button == kMoveButtonToo) {
    enterMoveMode();
  } else if (button == kLeaveButton) {
    exitBuildMode();
  }
}

void DVMapLayer::abandonSelection() {
  if (moveMode_) {
    exitMoveMode();
  } else {
    buildingCanceled();
  }
}

// --- Touches in build mode ---

void DVMapLayer::beginBuildTouch() {
  // The selected building stays where it is while its request is under way.
  if (!selectedBuilding_ || !selectedBuilding_->isVisible() || isBuildRequestUnderWay()) return;
  if (spriteAtPoint(touchStartPoint_) != selectedBuilding_) return;
  dragging_ = true;
  dragStartGridPos_ = selectedBuilding_->getGridPosition();
}

void DVMapLayer::dragSelectedBuilding(const engine::Point& point) {
  // The whole travel since the touch began, in map units, from the centre
  // of the cell where the drag began.
  const float scale = getScale();
  engine::Point centre = grid2MapPoint(dragStartGridPos_) + engine::Point(griddiagonal / 2, 0);
  if (scale > 0) {
    const engine::Point travel = point - touchStartPoint_;
    centre = centre + engine::Point(travel.x / scale, travel.y / scale);
  }
  selectedBuilding_->setGridPosition(map2GridPoint(centre));
  highlightSelected();
}

void DVMapLayer::buildModeTap(const engine::Point& point) {
  // Nothing is picked, moved or sent again until the last request ends.
  if (isBuildRequestUnderWay()) return;
  DVBuildingSprite* hit = spriteAtPoint(point);
  if (!selectedBuilding_) {
    if (moveMode_ && hit) pickBuilding(hit);
    return;
  }

  if (!moveMode_) {
    // A new building: it shows where the player taps; a tap on it asks.
    if (!selectedBuilding_->isVisible() || hit != selectedBuilding_) {
      moveSelectedTo(point);
      selectedBuilding_->setIsVisible(true);
    } else if (canPutInGrid(selectedBuilding_->getModelSize(), selectedBuilding_->getGridPosition())) {
      showAlertDialogJNI(dialogHandle(), kPlaceDialog, 0, kConfirmPlaceCode);
    } else {
      showDialogByCodeJNI(kDoesNotFitCode);
    }
    return;
  }

  // A picked building: it follows the taps; a tap on it sends the move.
  if (hit != selectedBuilding_) {
    moveSelectedTo(point);
  } else if (!canPutInGrid(selectedBuilding_->getModelSize(), selectedBuilding_->getGridPosition())) {
    showDialogByCodeJNI(kDoesNotFitCode);
  } else {
    sendBuildRequest(kMoveTag);
  }
}

DVBuildingSprite* DVMapLayer::spriteAtPoint(const engine::Point& point) const {
  for (engine::Object* object : *buildingSprites_) {
    auto* sprite = static_cast<DVBuildingSprite*>(object);
    if (sprite->isVisible() && sprite->isTouchInSprite(point)) return sprite;
  }
  return nullptr;
}

void DVMapLayer::moveSelectedTo(const engine::Point& point) {
  selectedBuilding_->setGridPosition(map2GridPoint(convertToNodeSpace(point)));
  highlightSelected();
}

void DVMapLayer::highlightSelected() { gridLayer_->setRect(footprintRect(selectedBuilding_)); }

void DVMapLayer::pickBuilding(DVBuildingSprite* sprite) {
  selectedBuilding_ = sprite;
  pickedGridPos_ = sprite->getGridPosition();
  sprite->setOpacity(kSelectedOpacity);
  putInGrid(sprite->getModelSize(), kFreeCell, pickedGridPos_);
  highlightSelected();
  reorderChild(sprite, kSelectedZOrder);
  if (sprite->getItemXmlId() > 0 && delMenu_) sprite->addChild(delMenu_);
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "picked tag %d id %d", sprite->getTag(), sprite->getItemId());
}

void DVMapLayer::setDownSelected() {
  DVBuildingSprite* sprite = selectedBuilding_;
  sprite->setOpacity(kSetDownOpacity);
  reorderChild(sprite, rowZOrder(sprite));
  putInGrid(sprite->getModelSize(), sprite->getTag(), sprite->getGridPosition());
  detachDelMenu();
  selectedBuilding_ = nullptr;
  gridLayer_->setRect(engine::Rect(0, 0, 0, 0));
}

void DVMapLayer::putBackSelected() {
  selectedBuilding_->setGridPosition(pickedGridPos_);
  setDownSelected();
}

void DVMapLayer::detachDelMenu() {
  if (delMenu_ && delMenu_->getParent()) delMenu_->removeFromParentAndCleanup(false);
}

void DVMapLayer::sendBuildRequest(int tag) {
  if (isBuildRequestUnderWay() || !selectedBuilding_) return;
  pendingSprite_ = selectedBuilding_;
  pendingSprite_->retain();
  pendingTag_ = tag;
  DVRequestCenter* center = DVRequestCenter::sharedRequestCenter();
  if (tag == kRemoveTag) {
    center->sendRemoveItemRequest(this, selectedBuilding_->getItemXmlId(), selectedBuilding_->getItemId(), tag);
    return;
  }
  const std::string text = decorateText(*selectedBuilding_);
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "=res==%s=", text.c_str());
  center->sendSingleDecorateRequest(this, text, tag);
}
