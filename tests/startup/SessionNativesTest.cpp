// The shell's logout and cache purge: what they reset, what they keep, and
// the next login after them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/DVBattleGlobals.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPlayerRank.h"
#include "citymap/DVRootLayer.h"
#include "citymap/DVSceneValues.h"
#include "host/engine/Engine.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/TextureCache.h"
#include "model/ModelGlobals.h"
#include "platform/requests/CommonReplyHandling.h"
#include "platform/requests/DVRequestCenter.h"
#include "platform/services/DVPlistFileCache.h"
#include "tests/startup/StartupTestSupport.h"

namespace {

using startup_test::StartupTest;

// What a logout resets, side by side.
struct CoreState {
  int rank;
  bool firstLoad;
  bool turntable;
  int sceneWidth, sceneHeight, offsetX, offsetY;
  bool battle;
  // A field added to the struct goes unchecked until it is compared here and filled in coreState()
  // as well.
  bool operator==(const CoreState& o) const {
    return rank == o.rank && firstLoad == o.firstLoad && turntable == o.turntable && sceneWidth == o.sceneWidth &&
           sceneHeight == o.sceneHeight && offsetX == o.offsetX && offsetY == o.offsetY && battle == o.battle;
  }
};

CoreState coreState() {
  // The values are matched to the struct by position, so their order must follow its fields. The
  // battle flag is true when at least one of the three battle pointers is set.
  return {level,         isFirstLoad,   isHasZhuanpan, SCENE_WIDTH,
          SCENE_HEIGHT,  GRID_OFFSET_X, GRID_OFFSET_Y, battleLayer || battleFieldLayer || battleInfoLayer};
}

// A dictionary of texts and dictionaries of texts, flattened for comparison.
std::map<std::string, std::string> flatten(const engine::Dictionary* dictionary, const std::string& prefix = "") {
  // Nested keys are joined with a slash: an entry "1" that holds "name" becomes "1/name". Values
  // that are neither texts nor dictionaries leave no trace in the result, nor does an empty inner
  // dictionary.
  std::map<std::string, std::string> entries;
  // A null dictionary looks the same as an empty one, so a caller that compares two results should
  // first check that one of them has entries.
  if (!dictionary) return entries;
  for (const auto& [key, value] : *dictionary) {
    if (const auto* text = dynamic_cast<const engine::String*>(value)) entries[prefix + key] = text->getString();
    if (const auto* inner = dynamic_cast<const engine::Dictionary*>(value)) {
      for (const auto& entry : flatten(inner, prefix + key + "/")) entries.insert(entry);
    }
  }
  return entries;
}

class SessionTest : public StartupTest {
 protected:
  // The shell's answer and the player's values are in place before refreshGame() runs. The global
  // level is set beside the user's rank because coreState() reads the global, not the user data.
  void login(int assetClass) {
    shell_host::setAnswer("getSCKARDPath", std::to_string(assetClass));
    userInfo.mutable_user()->mutable_userproperty()->set_rank(5);
    userInfo.set_continuousloginawardcount(1);
    level = 5;
    DVRootLayer::refreshGame();
    frames(1);
  }
};

TEST_F(SessionTest, LogoutBeforeAnyLoginLeavesAFreshState) {
  nativeInit(1280, 720);
  frames(1);
  // The expected state is recorded from the running core, so the test needs no start values of its
  // own.
  const CoreState fresh = coreState();
  mainActivity("logoutNative");
  frames(1);
  EXPECT_EQ(coreState(), fresh);
  EXPECT_EQ(mapLayer, nullptr);
  EXPECT_EQ(rootLayer->getChildrenCount(), 0u);
  EXPECT_TRUE(android_host::logContains("main", "logout"));
}

TEST_F(SessionTest, LogoutResetsThePlayerAndTheSecondLoginReusesTheScreens) {
  nativeInit(1280, 720);
  frames(1);
  const CoreState fresh = coreState();
  login(32);
  // Kept to show after the second login that the map is the same object and not a new one.
  DVMapLayer* map = mapLayer;
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(isHasZhuanpan);
  // Moves the scale away from 1, or the check after the logout would prove nothing.
  map->setScale(0.5f);
  engine::SpriteFrameCache* frameCache = engine::SpriteFrameCache::sharedSpriteFrameCache();
  frameCache->addSpriteFramesWithFile("battle/battleinfo.plist");
  int replay = 0;
  // Only a non-null address, with no layer behind it. The logout has to clear the pointer without
  // using what it points to.
  battleLayer = reinterpret_cast<DVBattleLayer*>(&replay);
  ASSERT_GT(engine::TextureCache::sharedTextureCache()->count(), 0u);
  // Drops the calls made during the login, so the list compared below holds those of the logout
  // alone.
  shell_host::clearRecordedCalls();

  mainActivity("logoutNative");

  // No frame is stepped in between: the reset must be complete when the native returns.
  EXPECT_EQ(coreState(), fresh);
  EXPECT_FLOAT_EQ(map->getScale(), 1.0f);
  EXPECT_FLOAT_EQ(map->tileLevel(), 1.0f);
  EXPECT_EQ(engine::TextureCache::sharedTextureCache()->count(), 0u);
  EXPECT_FALSE(frameCache->hasSpriteFrame("hptiao1.png"));
  EXPECT_FALSE(frameCache->hasSpriteFrame("skip.png"));
  EXPECT_FALSE(frameCache->hasSpriteFrame("shiqidazhen.png"));
  // The texture cache is emptied as a whole, but the frame cache loses only some of its frames.
  EXPECT_TRUE(frameCache->hasSpriteFrame("GuanDi0001.png"));
  // the panel's fold tells the shell's rose indicator, without asking for the menu
  EXPECT_EQ(bridge_test::recordedLines(), (std::vector<std::string>{"com/talmek/dorva/dorva.showMeiGui(1)",
                                                                    "com/talmek/dorva/dorva.showFriendListStatic(8)"}));

  // The next login: the same screens, the same variant, the turntable offered again.
  login(32);
  EXPECT_EQ(mapLayer, map);
  EXPECT_EQ(rootLayer->getChildrenCount(), 2u);  // the map and the panel
  EXPECT_EQ(intSolu, 4);
  EXPECT_EQ(SCENE_WIDTH, 1928);
  EXPECT_EQ(GRID_OFFSET_Y, 921);
  EXPECT_TRUE(isHasZhuanpan);
  // The tiles of zoom 1 come with the next move.
  map->setPosition(engine::Point(-100, -200));
  EXPECT_GT(map->tiles()->count(), 0u);
}

TEST_F(SessionTest, PurgedCachesGiveTheSameListsAgain) {
  nativeInit(960, 540);
  frames(1);
  DVPlistFileCache* cache = DVPlistFileCache::sharedPlistFileCache();
  // The flattened map owns its strings, so it can still be compared after the purge, whatever
  // becomes of the cached dictionary.
  const std::map<std::string, std::string> before = flatten(cache->dictionaryFromPlistFile("officerdata.plist"));
  ASSERT_FALSE(before.empty());
  setOfficerDictionary(cache->dictionaryFromPlistFile("officerdata.plist"));
  const std::string officerText = DVMapLayer::getOfficerDataByXmlId(1);

  mainActivity("purgeCacheNative");

  // Asks for the shared cache again instead of relying on the pointer taken before the purge.
  EXPECT_EQ(flatten(DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("officerdata.plist")), before);
  // The officer table the screens hold stays usable.
  EXPECT_EQ(DVMapLayer::getOfficerDataByXmlId(1), officerText);
}

}  // namespace
