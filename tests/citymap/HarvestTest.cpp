// Harvest-all on the map: which buildings of the shown city are asked for,
// the request at the fake server, and the reply's yields on the buildings.
#include <gtest/gtest.h>
#include <jni.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "tests/citymap/BuildModeSupport.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/JniCalls.h"

namespace {

using build_test::BuildModeTest;
using request_test::indicatorCloses;
using request_test::kCannedFriendId;
using request_test::kCannedId;

// A child with this tag on a building's sprite is what hasGain() takes as a shown yield.
constexpr int kGainTag = 103;

struct Record {
  int id;
  int kind;
};

// Replaces the whole list, keeping the order of the records. Each building starts with an
// ungenerated output of 1, the mark that later checks see fall to 0 once the building has been
// asked for.
void fillList(google::protobuf::RepeatedPtrField<dorva_model::Building>* list, const std::vector<Record>& records) {
  list->Clear();
  int x = 2;
  for (const Record& r : records) {
    dorva_model::Building* b = list->Add();
    b->set_id(r.id);
    b->set_xmlid(r.kind);
    b->set_posx(x);
    b->set_posy(2);
    b->set_ungeneratedoutput(1);
    b->set_unharvestoutput(0);
    // The column runs 2, 4 and so on to 20, then 20 % 20 + 2 gives 2 again, so an eleventh record
    // gets the same position as the first.
    x = x % 20 + 2;
  }
}

class HarvestTest : public BuildModeTest {
 protected:
  // fastFind on the rendering thread and its reply handled; gives the body.
  std::string harvest() {
    // Both counts are taken before the call, so that the wait and the check below measure this
    // harvest alone, even in a test that harvests several times.
    const size_t sent = bodiesOf("generateOutputAndHarvest").size();
    const size_t closes = indicatorCloses();
    map()->fastFind();
    waitForReplies(closes);
    const std::vector<std::string> bodies = bodiesOf("generateOutputAndHarvest");
    EXPECT_EQ(bodies.size(), sent + 1);
    // EXPECT_EQ lets the function go on after a mismatch, and back() on an empty vector is
    // undefined, so that case gives an empty string.
    return bodies.empty() ? std::string() : bodies.back();
  }
  static bool hasGain(int itemId) {
    // A missing sprite also gives false, so a false result does not by itself show that the
    // building is on the map.
    DVBuildingSprite* sprite = spriteWithId(itemId);
    return sprite && sprite->getChildByTag(kGainTag) != nullptr;
  }
};

TEST_F(HarvestTest, TheShellsNativeAsksForTheCannedOutputBuildingsAndShowsTheirYield) {
  const size_t closes = indicatorCloses();
  // A native thread needs to attach to the JVM to get a JNIEnv and must detach before it ends. A
  // failed ASSERT_EQ in here leaves only the lambda, not the test.
  std::thread shell([] {
    JNIEnv* env = nullptr;
    ASSERT_EQ(shell_host::jvm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
    jni_test::callStatic(env, "com/talmek/dorva/dorva", "fastFind", "()V", {});
    shell_host::jvm()->DetachCurrentThread();
  });
  // After the join the native has returned, while this thread has pumped no frame yet, so the
  // check that follows shows that the call itself sends nothing.
  shell.join();
  EXPECT_TRUE(bodiesOf("generateOutputAndHarvest").empty());  // not before the next frame
  waitForReplies(closes);
  const std::vector<std::string> bodies = bodiesOf("generateOutputAndHarvest");
  ASSERT_EQ(bodies.size(), 1u);
  // The own id, the shown id, 801, 802, 806 and the first building's 804 (not
  // the platform 803, the decoration 875 or 830), and the signature.
  const std::string head = "p0=1001&p1=1001&p2=8001,8002,8004,2,&p3=";
  ASSERT_EQ(bodies[0].compare(0, head.size(), head), 0) << bodies[0];
  // Only the signature's length is checked, not its value: exactly 32 characters must follow the
  // last equals sign.
  EXPECT_EQ(bodies[0].size(), head.size() + 32);
  for (int id : {8001, 8002, 8004, 2}) EXPECT_TRUE(hasGain(id)) << id;
  for (int id : {8003, 8005, 8006}) EXPECT_FALSE(hasGain(id)) << id;
}

TEST_F(HarvestTest, TheListNamesTheShownCitysOutputBuildings) {
  struct Case {
    const char* name;
    bool visited;
    std::vector<Record> records;
    std::string list;
  };
  const std::vector<Case> cases = {
      {"no output buildings: an empty list, still sent", false, {{11, 875}, {12, 830}}, ""},
      {"the platform and kinds outside 801 to 829", false, {{11, 800}, {12, 801}, {13, 803}, {14, 829}, {15, 830}},
       "12,14,"},
      {"a doubled record names its building twice", false, {{11, 802}, {11, 802}}, "11,11,"},
      {"records not confirmed (id 0 or less) take no part", false, {{0, 801}, {-1, 802}, {16, 806}}, "16,"},
      {"a visited city's list", true, {{21, 802}, {22, 803}, {23, 806}}, "21,23,"},
  };
  // The shown city's records and currentUser are both set before loadMapInfo(), so that the
  // sprites harvested are those of this case: person holds a visited city, userInfo the own one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.visited) {
      person.mutable_user()->set_id(kCannedFriendId);
      fillList(person.mutable_buildinglist(), c.records);
      currentUser = kCannedFriendId;
    } else {
      fillList(userInfo.mutable_buildinglist(), c.records);
      currentUser = kCannedId;
    }
    map()->loadMapInfo();
    const std::string body = harvest();
    EXPECT_EQ(map()->harvestList(), c.list);
    // The neighbouring parameter names pin the list at both ends, so an extra id would fail; the
    // case with no output buildings must give "&p2=&p3=".
    EXPECT_NE(body.find("&p2=" + c.list + "&p3="), std::string::npos) << body;
  }
  // The last case leaves the friend's id in this global, which outlives the test.
  currentUser = kCannedId;
}

TEST_F(HarvestTest, AFullListLeavesTheRestOutAndTheirMarksStay) {
  std::vector<Record> records;
  for (int i = 0; i < 60; ++i) records.push_back({10001 + i, 801});
  fillList(userInfo.mutable_buildinglist(), records);
  map()->loadMapInfo();
  // The reply names no building, so the marks checked below can only have changed through the
  // request.
  server.setReply("itemService", "generateOutputAndHarvest", R"({"status": 2, "buildings": []})");
  harvest();
  // Each entry, such as "10001,", takes 6 characters, so 294 is 49 whole entries out of the 60
  // records. The last one starts at 48 * 6 = 288 and is building 10049; a fiftieth would bring the
  // list to 300.
  EXPECT_EQ(map()->harvestList().size(), 294u);
  EXPECT_EQ(map()->harvestList().substr(288), "10049,");
  EXPECT_EQ(spriteWithId(10049)->getUngeneratedoutput(), 0);  // its marks taken down
  EXPECT_EQ(spriteWithId(10050)->getUngeneratedoutput(), 1);  // left for the next harvest
}

TEST_F(HarvestTest, TheReplyShowsYieldsOnlyOnMatchingOutputBuildings) {
  fillList(userInfo.mutable_buildinglist(), {{11, 801}, {12, 802}, {13, 803}, {14, 806}, {15, 806}});
  map()->loadMapInfo();
  // Besides the matching element 11, the reply holds a wrong kind, the platform, an id with no
  // building (99), two elements that are not objects and one without output. Building 15 is asked
  // for but not answered.
  server.setReply("itemService", "generateOutputAndHarvest", R"({"status": 2, "buildings": [
      {"itemId": 11, "itemXmlId": 801, "output": {"outputNum": 120, "outputXmlId": 901, "soldierType": ""}},
      {"itemId": 12, "itemXmlId": 806, "output": {"outputNum": 5, "outputXmlId": -1}},
      {"itemId": 13, "itemXmlId": 803, "output": {"outputNum": 5, "outputXmlId": -1}},
      {"itemId": 99, "itemXmlId": 801, "output": {"outputNum": 5, "outputXmlId": -1}},
      7, null,
      {"itemId": 14, "itemXmlId": 806}]})");
  harvest();
  EXPECT_TRUE(hasGain(11));
  EXPECT_FALSE(hasGain(12));  // a kind that differs from the building's
  EXPECT_FALSE(hasGain(13));  // the platform
  // Element 14 has no output: read as zeros, handled without harm.
  EXPECT_NE(spriteWithId(14), nullptr);
  EXPECT_FALSE(hasGain(15));
}

// Yields at the ends of int credited to counts at the same ends: the item's
// number, the gold and the soldiers are held to the int range.
TEST_F(HarvestTest, YieldsAtTheEndsOfIntAreHeld) {
  fillList(userInfo.mutable_buildinglist(), {{11, 801}, {12, 802}, {14, 806}});
  struct Case {
    int value;
    int total;
  };
  // Each total is the starting count plus an equal yield: -1 and -1 give -2, while INT_MAX and
  // INT_MAX would overflow and must stay at INT_MAX.
  for (const Case& c : {Case{INT_MIN, INT_MIN}, Case{-1, -2}, Case{0, 0}, Case{INT_MAX, INT_MAX}}) {
    SCOPED_TRACE(c.value);
    // A fresh load each round, because the previous harvest took the buildings' marks down.
    map()->loadMapInfo();
    userInfo.clear_itemlist();
    // The item has the id that building 11 yields, 901. The other two yields go elsewhere: output
    // id -1 to the gold, and -4 with soldier type "rider" to the riders.
    userInfo.add_itemlist()->set_xmlid(901);
    userInfo.mutable_itemlist(0)->set_num(c.value);
    userInfo.mutable_user()->mutable_userproperty()->set_gold(c.value);
    userInfo.mutable_barrack()->set_ridernum(c.value);
    const std::string v = std::to_string(c.value);
    server.setReply("itemService", "generateOutputAndHarvest",
                    R"({"status": 2, "buildings": [
        {"itemId": 11, "itemXmlId": 801, "output": {"outputNum": )" + v + R"(, "outputXmlId": 901}},
        {"itemId": 12, "itemXmlId": 802, "output": {"outputNum": )" + v + R"(, "outputXmlId": -1}},
        {"itemId": 14, "itemXmlId": 806, "output": {"outputNum": )" + v +
                        R"(, "outputXmlId": -4, "soldierType": "rider"}}]})");
    harvest();
    EXPECT_EQ(userInfo.itemlist(0).num(), c.total);
    EXPECT_EQ(userInfo.user().userproperty().gold(), c.total);
    EXPECT_EQ(userInfo.barrack().ridernum(), c.total);
  }
}

TEST_F(HarvestTest, BadOrFailedRepliesChangeNothing) {
  fillList(userInfo.mutable_buildinglist(), {{11, 801}});
  map()->loadMapInfo();
  // In order: no building list, an object where the array belongs, a failure status that still
  // carries a building, and text that does not parse.
  for (const char* reply : {R"({"status": 2})", R"({"status": 2, "buildings": {"itemId": 11}})",
                            R"({"status": 3, "errorcode": 10031, "buildings": [{"itemId": 11, "itemXmlId": 801}]})",
                            "not json"}) {
    SCOPED_TRACE(reply);
    server.setReply("itemService", "generateOutputAndHarvest", reply);
    harvest();
    EXPECT_FALSE(hasGain(11));
    // The failure rule: the first step stays done until the next load.
    EXPECT_EQ(spriteWithId(11)->getUngeneratedoutput(), 0);
    // Puts the mark back to 1; without this the check for 0 would pass on what the previous
    // reply's round left behind.
    map()->loadMapInfo();
  }
}

TEST_F(HarvestTest, TheNativeDoesNothingBeforeTheHomeScreen) {
  DVMapLayer* home = mapLayer;
  mapLayer = nullptr;
  std::thread shell([] {
    JNIEnv* env = nullptr;
    ASSERT_EQ(shell_host::jvm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
    jni_test::callStatic(env, "com/talmek/dorva/dorva", "fastFind", "()V", {});
    shell_host::jvm()->DetachCurrentThread();
  });
  shell.join();
  // The map goes back only after these frames. Restored earlier, it could be found by work that
  // the native had left for the next frame, and the test would no longer cover the null map.
  net_test::pumpFramesFor(50);
  mapLayer = home;
  EXPECT_TRUE(bodiesOf("generateOutputAndHarvest").empty());
}

}  // namespace
