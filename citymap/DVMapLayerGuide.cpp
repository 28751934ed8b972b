// DVMapLayer: the newcomer guide's markers on the map, asked for by the shell.
#include <android/log.h>

#include "cities/DVBuildingSprite.h"
#include "cities/DVMainCitySprite.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"

namespace {

const char* const kTag = "maplayer";

constexpr int kGuideArrowTag = 100001;
constexpr int kSecondGuideArrowTag = 100002;
constexpr int kMainCityKind = -100;
// The item id of the new player's first sub-city plot and of his first building.
constexpr int kGuideItemId = 2;
constexpr int kGuideBuildingKind = 804;

// The guide's steps and what each points at.
enum class GuideTarget { MainCity, Panel, BuildingOfKind, SpriteOfId };
struct GuideStep {
  int step;
  GuideTarget target;
};
constexpr GuideStep kGuideSteps[] = {
    {6, GuideTarget::MainCity},        {7, GuideTarget::Panel},       {8, GuideTarget::Panel},
    {9, GuideTarget::Panel},           {10, GuideTarget::BuildingOfKind}, {11, GuideTarget::MainCity},
    {12, GuideTarget::MainCity},       {13, GuideTarget::SpriteOfId},
};

// Puts up the marker of one step on what it points at, when that is there.
void showGuideStep(const DVMapLayer& map, GuideTarget target, int step) {
  switch (target) {
    case GuideTarget::MainCity:
      if (auto* mainCity = dynamic_cast<DVMainCitySprite*>(map.firstSpriteOfKind(kMainCityKind))) {
        mainCity->newComerGuide(step);
      }
      break;
    case GuideTarget::Panel:
      if (panelLayer) {
        panelLayer->setIsNewGuide(true);
        panelLayer->newComerGuide();
      }
      break;
    case GuideTarget::BuildingOfKind:
    case GuideTarget::SpriteOfId: {
      DVBuildingSprite* sprite = target == GuideTarget::BuildingOfKind
                                     ? map.firstSpriteInDrawingOrder(kGuideItemId, kGuideBuildingKind)
                                     : map.firstSpriteWithId(kGuideItemId);
      // The same arrow on a plot or on any other sprite: the base class's.
      if (sprite) sprite->DVBuildingSprite::newComerGuide();
      break;
    }
  }
}

}  // namespace

DVBuildingSprite* DVMapLayer::firstSpriteWithId(int itemId) const {
  return firstSpriteWhere([itemId](const DVBuildingSprite& sprite) { return sprite.getItemId() == itemId; });
}

DVBuildingSprite* DVMapLayer::firstSpriteOfKind(int kind) const {
  return firstSpriteWhere([kind](const DVBuildingSprite& sprite) { return sprite.getItemXmlId() == kind; });
}

void DVMapLayer::newComerGuide(const int* steps, int count) {
  // The markers of earlier steps go, whatever city is shown.
  if (DVBuildingSprite* sprite = firstSpriteWithId(kGuideItemId)) sprite->removeChildByTag(kGuideArrowTag, true);
  if (DVBuildingSprite* mainCity = firstSpriteOfKind(kMainCityKind)) {
    mainCity->removeChildByTag(kGuideArrowTag, true);
    mainCity->removeChildByTag(kSecondGuideArrowTag, true);
  }
  if (panelLayer && panelLayer->getChildByTag(kGuideArrowTag)) {
    panelLayer->setIsNewGuide(false);
    panelLayer->removeChildByTag(kGuideArrowTag, true);
  }
  if (!isOwnCity() || !steps || count <= 0) return;

  for (int i = 0; i < count; ++i) {
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "newguid==xmlId==%d=", steps[i]);
    for (const GuideStep& entry : kGuideSteps) {
      if (entry.step == steps[i]) showGuideStep(*this, entry.target, steps[i]);
    }
  }
}

