// DVMapLayer: the newcomer guide's markers on the map, asked for by the shell.
#include <android/log.h>

#include "cities/DVBuildingSprite.h"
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

// The guide's steps that point at a sprite of the map.
enum class GuideTarget { BuildingOfKind, SpriteOfId };
struct GuideStep {
  int step;
  GuideTarget target;
};
constexpr GuideStep kGuideSteps[] = {
    {10, GuideTarget::BuildingOfKind},
    {13, GuideTarget::SpriteOfId},
};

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
      if (entry.step != steps[i]) continue;
      DVBuildingSprite* sprite = entry.target == GuideTarget::BuildingOfKind
                                     ? firstSpriteInDrawingOrder(kGuideItemId, kGuideBuildingKind)
                                     : firstSpriteWithId(kGuideItemId);
      // The same arrow on a plot or on any other sprite: the base class's.
      if (sprite) sprite->DVBuildingSprite::newComerGuide();
    }
  }
}
