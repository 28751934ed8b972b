// The crusade over the logged-in home screen: its entrance through the
// shell's native, the enemies reply of the fake server, the looks of the
// cities, figures, the provisions check, touches through the renderer's
// natives, the tip, leaving, and the shell's other natives over it.
#include <gtest/gtest.h>
#include <json-c/json.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "citymap/DVMapLayer.h"
#include "citymap/DVMenu.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/android/LogCapture.h"
#include "host/android/RendererQueue.h"
#include "host/engine/Director.h"
#include "host/engine/FileAccess.h"
#include "host/engine/FileUtils.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Scene.h"
#include "host/engine/Sprite.h"
#include "host/shell/JvmHost.h"
#include "model/ByteForm.h"
#include "model/ModelGlobals.h"
#include "officers/DVOfficerSprite.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/JniCalls.h"
#include "tests/worldmaps/WorldMapsTestSupport.h"
#include "worldmaps/DVTaofaMapLayer.h"
#include "worldmaps/DVTaofaScene.h"
#include "worldmaps/DVZhengZhanLayer.h"

namespace {

using worldmaps_test::WorldMapTest;

// Exercises the crusade map, reached through the global taoFa, over a logged-in home screen. The
// fixture's open() prepares the enemies reply, calls the shell's entrance and pumps frames until
// the reply has reached the shell; give() hands later replies straight to the layer without the
// network. The shell's natives queue their work for the renderer, so the queue is run before
// results are read, and a scene change shows only after a further frame. Results are read from the
// sprites' frame names, the city records, the recorded shell calls and the server's requests.
constexpr const char* kEnemies = "/dorva/suppressService/loadEnemies";

// Counts the property lists read through the file utilities.
class CountingAccess : public engine::FileAccess {
 public:
  engine::Dictionary* dictionaryWithContentsOfFile(const std::string& path) override {
    ++dictionaries;
    // Passes on to the normal reader, so the map loads as usual while its reads are counted.
    return FileAccess::dictionaryWithContentsOfFile(path);
  }
  int dictionaries = 0;
};

// Builds one entry of the reply's list: enemy(4, 9104) gives
// {"rebelCityId":4,"officer":{"id":9104,"xmlId":105,"level":3}}.
std::string enemy(int city, int officerId) {
  return R"({"rebelCityId":)" + std::to_string(city) + R"(,"officer":{"id":)" + std::to_string(officerId) +
         R"(,"xmlId":105,"level":3}})";
}

std::string reply(int progress, const std::vector<std::string>& enemies, int provision = 30) {
  std::string list;
  // The comma goes before an entry only once the list has one, so an empty vector gives the valid
  // "enemies":[].
  for (const std::string& e : enemies) list += (list.empty() ? "" : ",") + e;
  return R"({"status":2,"maxFightedRebelCityId":)" + std::to_string(progress) + R"(,"enemies":[)" + list +
         R"(],"provision":{"provision":)" + std::to_string(provision) + "}}";
}

// A reply without enemies whose progress is the JSON text given.
std::string progressReply(const std::string& progress) {
  // Progress is spliced in as text because values such as 1e400 or 9223372036854775808 do not fit
  // the int that reply() takes.
  return R"({"status":2,"maxFightedRebelCityId":)" + progress + R"(,"enemies":[],"provision":{"provision":30}})";
}

// Tests may leave a crusade open or change the resource path and mulResolution. TearDown leaves
// the crusade and restores both before the base class takes down the home screen.
class CrusadeTest : public WorldMapTest {
 protected:
  void TearDown() override {
    // The limit of four keeps a crusade that fails to leave from hanging the suite.
    for (int i = 0; i < 4 && taoFa; ++i) {
      DVTaofaScene::back();
      frame(0);
      frame(0);
    }
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    mulResolution = 1.0f;
    WorldMapTest::TearDown();
  }

  static DVTaofaMapLayer* map() { return taoFa; }
  static engine::Scene* running() { return engine::Director::sharedDirector()->getRunningScene(); }
  static engine::Scene* crusadeScene() {
    // The map hangs two levels below its scene, so the scene is the grandparent; null when no
    // crusade is open.
    return taoFa ? static_cast<engine::Scene*>(taoFa->getParent()->getParent()) : nullptr;
  }

  static void showBattlefield() {
    jni_test::callStatic(env(), "com/talmek/dorva/view/MyMilitaryPlanView", "showBattlefield", "(I)V",
                         {jni_test::intArg(0)});
  }
  static void crusadeViewBack() {
    jni_test::callStatic(env(), "com/talmek/dorva/view/CrusadeView", "back", "()V", {});
    // The native only queues the command, so it is run here and callers see its effect on return.
    android_host::RendererQueue::runQueuedEvents();
  }
  static void loadOfficerNative(const char* json) {
    JNIEnv* e = env();
    jstring text = e->NewStringUTF(json);
    jni_test::callStatic(e, "com/talmek/dorva/panel/TreasureDialog", "loadOfficerNative", "(Ljava/lang/String;)V",
                         {jni_test::objectArg(text)});
    e->DeleteLocalRef(text);
    android_host::RendererQueue::runQueuedEvents();
  }

  // Opens the crusade with a reply of the server and waits until it ran.
  void open(const std::string& text) {
    // The reply must be in place before the entrance, which sends the request at once.
    server.setReply("suppressService", "loadEnemies", text);
    showBattlefield();
    android_host::RendererQueue::runQueuedEvents();
    ASSERT_NE(map(), nullptr);
    // The shell's showCrusade call marks the point where the layer has handled the reply. A failed
    // assertion here returns from open() only, and the calling test goes on.
    ASSERT_TRUE(net_test::pumpFramesUntil([] { return !net_test::shellCallsOf({"showCrusade"}).empty(); }));
    frame(0);
  }
  // Hands the layer a reply directly.
  static void give(const std::string& text) {
    json_object* parsed = json_tokener_parse(text.c_str());
    map()->onHttpRequestResponse(nullptr, parsed);
    // The parsed object belongs to this helper and is released right after the call, so the layer
    // may not keep it without a reference of its own.
    json_object_put(parsed);
  }

  // The window point of a city.
  static engine::Point at(int id) {
    engine::Sprite* city = map()->city(id);
    // Converted through the parent at the time of the call, so the result follows a dragged map; a
    // point taken before a drag is stale after it.
    return city->getParent()->convertToWorldSpace(city->getPosition());
  }
  static void press(const engine::Point& p) { touch("Begin", p.x, p.y); }
  static void release(const engine::Point& p) { touch("End", p.x, p.y); }
  static void tap(int id) {
    press(at(id));
    release(at(id));
  }
  static void run(float seconds) {
    // Steps of 0.1 let timers fire in between as in play. The small margin absorbs float rounding:
    // run(0.9f) gives nine frames and not a tenth.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) frame(0.1f);
  }
  // The frame name is the city's stem plus its state: _1 open, _2 pressed, _3 locked.
  static std::string look(int id) { return map()->city(id)->getDisplayFrameName(); }
  static std::string stem(int id) { return map()->cityRecord(id).stem; }
  static unsigned figuresOnLayer() {
    unsigned n = 0;
    // Labels, plates and city sprites are children of the same layer, so only officer sprites are
    // counted.
    for (engine::Node* child : map()->getChildren()) n += dynamic_cast<DVOfficerSprite*>(child) != nullptr;
    return n;
  }
};

TEST_F(CrusadeTest, EntranceHidesTheCityAsksForTheEnemiesAndHandsTheReplyToTheShell) {
  android_host::startLogCapture();
  engine::Scene* city = running();
  open(reply(3, {enemy(4, 9104), enemy(5, 9105)}, 40));
  EXPECT_TRUE(android_host::logContains("MyMilitaryPlanActivity", "showBattlefield......"));
  android_host::stopLogCapture();
  EXPECT_NE(running(), city);
  EXPECT_EQ(running(), crusadeScene());
  EXPECT_FALSE(DVRootLayer::getMapLayer()->isTouchEnabled());
  EXPECT_FALSE(DVRootLayer::getPanelLayer()->isTouchEnabled());
  EXPECT_FALSE(DVRootLayer::getPanelLayer()->isVisible());
  ASSERT_FALSE(server.requests().empty());
  EXPECT_EQ(server.requests().at(0).path, kEnemies);
  const std::vector<std::string> shown = net_test::shellCallsWithArgs({"showCrusade"});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("maxFightedRebelCityId"), std::string::npos);
  // Only the last argument is pinned; the exact JSON text before it is left open.
  EXPECT_EQ(shown[0].substr(shown[0].size() - 5), ", -1)");

  EXPECT_EQ(map()->progress(), 3);
  EXPECT_EQ(map()->provisions(), 40);
  // The 886x672 picture is centred in the window: (960 - 886) / 2 = 37 and (540 - 672) / 2 = -66,
  // so it is narrower than the window but taller.
  EXPECT_EQ(map()->getPosition(), engine::Point((960 - 886) / 2, (540 - 672) / 2));
  EXPECT_EQ(map()->cityName(1), "颍川");
  EXPECT_EQ(map()->city(1)->getTag(), 1);
  EXPECT_EQ(map()->plate(21)->getTag(), 921);
  // The city at "loc" (x, y) stands at (1.6 x, 672 - 1.6 y), its plate 56 above.
  const engine::Point loc = map()->cityRecord(1).loc;
  // "loc" counts y down from the top of the picture. A loc of (100, 50) would give a city at (160,
  // 592) and its plate at y 648.
  EXPECT_FLOAT_EQ(map()->city(1)->getPosition().x, 1.6f * loc.x);
  EXPECT_FLOAT_EQ(map()->city(1)->getPosition().y, 672 - 1.6f * loc.y);
  EXPECT_FLOAT_EQ(map()->plate(1)->getPosition().y, 672 - 1.6f * loc.y + 56);
  std::vector<std::string> labels;
  for (engine::Node* child : map()->getChildren()) {
    // Labels come in the order they were added, which makes labels[0] city 1 and labels[20] city
    // 21.
    if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) labels.push_back(label->getString());
  }
  ASSERT_EQ(labels.size(), 21u);
  EXPECT_EQ(labels[0], "颍川 1级");
  EXPECT_EQ(labels[20], map()->cityName(21) + " 21级");
  EXPECT_NE(map()->figure(4), nullptr);
  EXPECT_NE(map()->figure(5), nullptr);
  EXPECT_EQ(figuresOnLayer(), 2u);
}

TEST_F(CrusadeTest, BeforeTheReplyEveryCityLooksLockedAndCityOneReacts) {
  server_host::Failure drop;
  // With the connection dropped no reply arrives, so the map stays as it was built.
  drop.dropConnection = true;
  server.setFailure("suppressService", "loadEnemies", drop);
  showBattlefield();
  android_host::RendererQueue::runQueuedEvents();
  ASSERT_NE(map(), nullptr);
  frame(0);
  for (int n = 1; n <= kTaofaCities; ++n) {
    EXPECT_EQ(look(n), stem(n) + "_3.png") << n;
    EXPECT_EQ(map()->plate(n)->getDisplayFrameName(), "CityNameHui.png") << n;
  }
  press(at(2));
  EXPECT_EQ(look(2), stem(2) + "_3.png");
  release(at(2));
  EXPECT_EQ(map()->menu(), nullptr);
  press(at(1));
  // City 1 reacts as it does under a progress of 0, although it is still drawn locked until a
  // reply refreshes the looks.
  EXPECT_EQ(look(1), stem(1) + "_2.png");
  release(at(1));
  EXPECT_NE(map()->menu(), nullptr);
  server.clearFailures();
}

TEST_F(CrusadeTest, LooksFollowTheProgress) {
  open(reply(0, {}));
  struct Case {
    int progress, open;
  };
  // The open cities run up to progress + 1, held between 0 and 21: 3 opens four, 20 and 40 open
  // all 21, and -2 opens none.
  for (const Case& c : {Case{0, 1}, Case{3, 4}, Case{20, 21}, Case{21, 21}, Case{40, 21}, Case{-2, 0}}) {
    give(reply(c.progress, {}));
    for (int n = 1; n <= kTaofaCities; ++n) {
      const bool open = n <= c.open;
      EXPECT_EQ(look(n), stem(n) + (open ? "_1.png" : "_3.png")) << c.progress << "/" << n;
      EXPECT_EQ(map()->plate(n)->getDisplayFrameName(), open ? "CityName.png" : "CityNameHui.png");
    }
  }
}

// A progress at either end of int, or beyond it (json-c holds 1e400 and 2^63
// to INT_MAX), is compared without overflow: the top opens every city, the
// bottom none; the looks, the highlight and the tap all agree.
TEST_F(CrusadeTest, ProgressAtTheEndsOfIntOpensEveryCityOrNone) {
  open(progressReply("2147483647"));
  EXPECT_EQ(map()->progress(), INT_MAX);
  struct Case {
    const char* progress;
    int open;
  };
  // Adding 1 to 2147483647 would overflow int, so the first three cases fail if progress + 1 is
  // formed before comparing.
  for (const Case& c : {Case{"2147483647", 21}, Case{"1e400", 21}, Case{"9223372036854775808", 21}, Case{"0", 1},
                        Case{"-1", 0}, Case{"-2147483648", 0}, Case{"-1e400", 0}}) {
    give(progressReply(c.progress));
    for (int n = 1; n <= kTaofaCities; ++n) {
      const bool open = n <= c.open;
      EXPECT_EQ(look(n), stem(n) + (open ? "_1.png" : "_3.png")) << c.progress << "/" << n;
      EXPECT_EQ(map()->plate(n)->getDisplayFrameName(), open ? "CityName.png" : "CityNameHui.png");
    }
    press(at(21));
    // City 21 is the last to open, so it separates the full map from all the other cases.
    EXPECT_EQ(look(21), stem(21) + (c.open == 21 ? "_2.png" : "_3.png")) << c.progress;
    release(at(21));
    EXPECT_EQ(map()->menu() != nullptr, c.open == 21) << c.progress;
    // Closes the menu so the next case's null check sees only its own tap.
    map()->closeMenu();
  }
}

TEST_F(CrusadeTest, ProvisionsDecideTheCrusadeDialog) {
  // Provisions of 5 lie on the border: they are enough for city 1, while city 2 needs 6, the
  // figure named in the message below.
  open(reply(5, {}, 5));
  // The tap selects the city that taofa() works on; the handler itself is given nothing.
  tap(1);
  ASSERT_NE(map()->menu(), nullptr);
  shell_host::clearRecordedCalls();
  map()->taofa(nullptr);
  EXPECT_EQ(net_test::shellCallsOf({"showTaoFaDialog"}).size(), 1u);
  EXPECT_TRUE(net_test::shellCallsOf({"showAlertDialogResponse"}).empty());
  EXPECT_NE(map()->menu(), nullptr);  // the menu stays until its timer

  tap(2);
  shell_host::clearRecordedCalls();
  map()->taofa(nullptr);
  EXPECT_TRUE(net_test::shellCallsOf({"showTaoFaDialog"}).empty());
  EXPECT_EQ(net_test::shellCallsWithArgs({"showAlertDialogResponse"}),
            std::vector<std::string>{R"(showAlertDialogResponse("", "粮饷不足，所需粮饷6"))"});
  // The menu closes by its own timer within this time, without another touch.
  run(3.6f);
  EXPECT_EQ(map()->menu(), nullptr);
}

TEST_F(CrusadeTest, DragsOfNineAndTenPoints) {
  open(reply(3, {}));
  const engine::Point start = map()->getPosition();
  const engine::Point p = at(2);
  // 9 points: no drag, still a tap.
  press(p);
  touch("Move", p.x, p.y - 9);
  EXPECT_EQ(map()->getPosition(), start);
  touch("End", p.x, p.y - 9);
  EXPECT_NE(map()->menu(), nullptr);
  run(0.5f);  // the menu's buttons fly out of the city's way
  // 10 points: the map follows, no menu; the window is wider than the
  // picture, so only y moves.
  const engine::Point q = at(2);
  press(q);
  // The drag starts at a distance of ten, and the whole way from the press is applied, not just
  // the part beyond the limit: y goes from -66 to -76.
  touch("Move", q.x + 10, q.y - 10);
  EXPECT_EQ(map()->getPosition(), engine::Point(start.x, start.y - 10));
  // The drag takes back the highlight that the press had put on the city.
  EXPECT_EQ(look(2), stem(2) + "_1.png");
  touch("End", q.x + 10, q.y - 10);
  EXPECT_EQ(map()->menu(), nullptr);
  // The picture's edges hold the map.
  press(at(2));
  touch("Move", at(2).x, at(2).y - 400);
  // The map's y is held between 540 - 672 = -132, where the picture's top meets the window's top,
  // and 0, where the bottoms meet.
  EXPECT_EQ(map()->getPosition().y, 540 - 672);
  touch("Move", at(2).x, at(2).y + 900);
  EXPECT_EQ(map()->getPosition().y, 0);
  touch("End", at(2).x, at(2).y);
}

TEST_F(CrusadeTest, LockedCityShowsItsTipButOpensNoMenu) {
  open(reply(3, {}));
  // A progress of 3 opens cities 1 to 4, so city 10 is locked.
  tap(10);
  EXPECT_EQ(map()->menu(), nullptr);
  EXPECT_EQ(look(10), stem(10) + "_3.png");
  // kept as it is: a locked city's tip shows on a long press
  press(at(10));
  run(0.9f);
  ASSERT_NE(map()->tip(), nullptr);
  release(at(10));
  EXPECT_EQ(map()->menu(), nullptr);
  // The tip goes by its own timer; no touch closes it here.
  run(2.6f);
  EXPECT_EQ(map()->tip(), nullptr);
}

TEST_F(CrusadeTest, LongPressSurvivesADragAndOpensNoMenu) {
  open(reply(3, {}));
  const engine::Point p = at(3);
  press(p);
  touch("Move", p.x, p.y + 30);  // kept as it is: the press stays armed over a drag
  run(0.9f);
  EXPECT_NE(map()->tip(), nullptr);
  release(engine::Point(p.x, p.y + 30));
  // a long press on an open city, released without a drag, opens no menu
  press(at(2));
  EXPECT_EQ(map()->tip(), nullptr);  // the next touch closes the tip
  run(0.9f);
  ASSERT_NE(map()->tip(), nullptr);
  // The long press has used up this touch, so its release does not count as a tap even though city
  // 2 is open.
  release(at(2));
  EXPECT_EQ(map()->menu(), nullptr);
}

TEST_F(CrusadeTest, CancelledTouchShowsNoTip) {
  open(reply(3, {}));
  press(at(2));
  touch("Cancel", at(2).x, at(2).y);
  // Far longer than the 0.9 seconds that bring up a tip elsewhere, so the cancel must have
  // disarmed the press.
  run(2.0f);
  EXPECT_EQ(map()->tip(), nullptr);
}

TEST_F(CrusadeTest, TipsNearTheCornersAreShiftedByPlainPoints) {
  open(reply(3, {}));
  // If the offsets were scaled, 180 would become 270 and the cases below would fail.
  mulResolution = 1.5f;  // the crusade's offsets are not scaled
  struct Case {
    engine::Point finger, tip;
  };
  // The tip moves 180 across and 100 up or down, with signs chosen toward the middle: from (950,
  // 530) it goes to (770, 430).
  const Case cases[] = {{{10, 10}, {190, 110}},
                        {{950, 10}, {770, 110}},
                        {{10, 530}, {190, 430}},
                        {{950, 530}, {770, 430}}};
  for (const Case& c : cases) {
    EXPECT_EQ(map()->getLongClickPoint(c.finger), c.tip) << c.finger.x << "," << c.finger.y;
  }
  // Held through the renderer's natives near each corner: the tip, scaled
  // 0.8, over the map, pushed toward the middle.
  struct Held {
    int city;
    float dx, dy;
  };
  for (const Held& h : {Held{1, 180, -100}, Held{5, -180, -100}, Held{21, 180, 100}, Held{16, -180, 100}}) {
    const engine::Point p = at(h.city);
    press(p);
    run(0.9f);
    engine::Node* tip = map()->tip();
    ASSERT_NE(tip, nullptr) << h.city;
    // The tip hangs beside the map and not on it, so its position is in window points and does not
    // shift with the map.
    EXPECT_EQ(tip->getParent(), map()->getParent());
    EXPECT_EQ(tip->getTag(), 2147483647);
    EXPECT_FLOAT_EQ(tip->getScale(), 0.8f);
    EXPECT_EQ(tip->getPosition(), engine::Point(p.x + h.dx, p.y + h.dy)) << h.city;
    release(p);
    // Lets this tip run out before the next city is pressed.
    run(2.6f);
  }
}

TEST_F(CrusadeTest, FiguresOnlyForTheMapsCitiesOnePerCity) {
  open(reply(3, {}));
  // Cities 0, 22, -1 and 99 lie outside 1 to 21 and are dropped. City 21 gets one figure and city
  // 2 one for its two entries, which makes two.
  give(reply(3, {enemy(0, 1), enemy(22, 2), enemy(-1, 3), enemy(99, 4), enemy(21, 5), enemy(2, 6), enemy(2, 7)}));
  EXPECT_EQ(figuresOnLayer(), 2u);
  ASSERT_NE(map()->figure(21), nullptr);
  const engine::Point loc = map()->cityRecord(21).loc;
  EXPECT_FLOAT_EQ(map()->figure(21)->getPosition().x, 1.6f * loc.x + 84);
  // The figure stands 84 right of its city and 20 above it, hence 692 in place of 672.
  EXPECT_FLOAT_EQ(map()->figure(21)->getPosition().y, 692 - 1.6f * loc.y);
  EXPECT_FLOAT_EQ(map()->figure(21)->getScale(), 0.7f);
  EXPECT_EQ(map()->cityOfficer(2).id(), 7);  // the second enemy replaced the first
  // A reply replaces the whole set of figures: city 21 is not in this list, so its figure goes.
  give(reply(3, {enemy(2, 8)}));
  EXPECT_EQ(figuresOnLayer(), 1u);
  EXPECT_EQ(map()->figure(21), nullptr);
}

TEST_F(CrusadeTest, StratagemDialogGetsTheSelectedCitysOfficer) {
  open(reply(3, {enemy(1, 7001), enemy(2, 7002)}));
  auto expected = [](int city, int flag, const dorva_model::Officer& officer) {
    std::string hex;
    char byte[3];
    // The dialog gets the officer as serialized bytes, which the recorded call shows in hex, so
    // the expected text is built from the same serializer.
    for (uint8_t b : dorva_model::recordToBytes(officer, "officer")) {
      std::snprintf(byte, sizeof byte, "%02x", b);
      hex += byte;
    }
    return "TreasureDialog(" + std::to_string(city) + ", " + std::to_string(flag) + ", -1, -1, [" + hex + "], \"z\", \"" +
           std::to_string(currentUser) + "\")";
  };
  // Cities 1 and 2 have an enemy and send flag 1 with their officer. City 3 has none and sends
  // flag 0 with an empty record, not the officer of the city selected before.
  for (int city : {1, 2, 3}) {
    tap(city);
    shell_host::clearRecordedCalls();
    map()->jimou(nullptr);
    const dorva_model::Officer none;
    const dorva_model::Officer& officer = city == 3 ? none : map()->cityOfficer(city);
    EXPECT_EQ(net_test::shellCallsWithArgs({"TreasureDialog"}),
              std::vector<std::string>{expected(city, city == 3 ? 0 : 1, officer)});
  }
  EXPECT_EQ(map()->cityOfficer(1).id(), 7001);
  EXPECT_EQ(map()->cityOfficer(3).id(), 0);
}

TEST_F(CrusadeTest, BadRepliesGiveNoFiguresAndNoCrash) {
  open(reply(3, {enemy(2, 1)}));
  const char* const texts[] = {
      R"({"status":2,"maxFightedRebelCityId":4,"enemies":{"rebelCityId":2}})",
      R"({"status":2,"maxFightedRebelCityId":4,"enemies":"none"})",
      R"({"status":2,"maxFightedRebelCityId":4})",
  };
  for (const char* text : texts) {
    give(text);
    // The opening reply put a figure on city 2, so zero also shows that a reply without a usable
    // list clears the old figures.
    EXPECT_EQ(figuresOnLayer(), 0u) << text;
  }
  // Among junk entries the objects count; an enemy without officer stands
  // with an empty record.
  give(R"({"status":2,"maxFightedRebelCityId":4,"enemies":[1,"x",null,[],{"rebelCityId":5},)" + enemy(3, 4) + "]}");
  EXPECT_EQ(map()->progress(), 4);
  EXPECT_EQ(map()->provisions(), 0);  // no "provision"
  // The two objects count, cities 5 and 3; the number, the text, the null and the empty array are
  // passed over.
  EXPECT_EQ(figuresOnLayer(), 2u);
  EXPECT_NE(map()->figure(3), nullptr);
  EXPECT_NE(map()->figure(5), nullptr);
  EXPECT_EQ(map()->cityOfficer(5).id(), 0);
  for (const auto& line : android_host::capturedLogLines()) {
    EXPECT_EQ(line.text.find("maxFightedRebelCityId"), std::string::npos);
  }
}

TEST_F(CrusadeTest, NoticeAsksAgainAndTheCityListIsReadOnce) {
  CountingAccess counting;
  // The counting access is a local object, so the former one must be put back before the test ends
  // or the utilities would keep a dangling pointer.
  engine::FileAccess* saved = engine::FileUtils::getFileAccess();
  engine::FileUtils::setFileAccess(&counting);
  open(reply(3, {}));
  // Opening may read the list; the drag, tap, tip and refresh that follow must work from what is
  // already in memory.
  const int afterOpening = counting.dictionaries;
  press(at(2));
  touch("Move", at(2).x, at(2).y - 20);
  release(at(2));
  tap(3);
  run(0.2f);
  press(at(4));
  run(0.9f);  // the tip
  release(at(4));
  map()->refreshCities(6);
  EXPECT_EQ(counting.dictionaries, afterOpening);
  engine::FileUtils::setFileAccess(saved);
  server.clearRequests();
  // An unrelated name must send nothing; a request from it would have been sent ahead of the one
  // awaited below.
  map()->onNotification("OTHER");
  map()->onNotification("TAOFA_CHANGED_NOTIFY");
  pumpUntilRequests(1);
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests().at(0).path, kEnemies);
}

TEST_F(CrusadeTest, WithoutItsListAndPictureTheMapCanBeLeft) {
  android_host::startLogCapture();
  // The path is broken only while the map is built, which is when the list and picture are read,
  // and is restored before anything else loads.
  engine::FileUtils::setResourcePath("/nonexistent/");
  open(reply(3, {enemy(2, 1)}));
  engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
  EXPECT_TRUE(android_host::logContains("DVTaofaMapLayer", "no city list"));
  EXPECT_TRUE(android_host::logContains("DVTaofaMapLayer", "no map picture"));
  android_host::stopLogCapture();
  EXPECT_EQ(map()->cityName(5), "");
  // The city sprites exist even without the list, so the tap, the long press and the tip must cope
  // with empty records.
  tap(1);
  press(at(2));
  run(0.9f);
  release(at(2));
  crusadeViewBack();
  frame(0);
  EXPECT_EQ(taoFa, nullptr);
  EXPECT_EQ(running(), rootLayer->getParent());
}

TEST_F(CrusadeTest, FailedReplyLeavesOnceAndReloadsTheCity) {
  open(reply(3, {}));
  server.clearRequests();
  give(R"({"status":5,"errorcode":3})");
  // A second pop would take the city's scene off the stack as well.
  give(R"({"status":5,"errorcode":3})");  // twice in one frame: still one pop
  frame(0);
  EXPECT_EQ(taoFa, nullptr);
  EXPECT_EQ(running(), rootLayer->getParent());
  EXPECT_TRUE(DVRootLayer::getMapLayer()->isTouchEnabled());
  EXPECT_TRUE(DVRootLayer::getPanelLayer()->isVisible());
  pumpUntilRequests(1);
  // Leaving after a failed reply loads the user anew, unlike the shell's back command, which sends
  // nothing.
  EXPECT_EQ(server.requests().at(0).path, "/dorva/userService/getUserInfo");
}

TEST_F(CrusadeTest, FailedReplyUnderAnotherScenePopsOnlyTheCrusade) {
  open(reply(3, {}));
  engine::Scene* crusade = crusadeScene();
  engine::Scene* replay = engine::Scene::node();
  engine::Director::sharedDirector()->pushScene(replay);
  frame(0);
  // Popping at once would remove the replay, which is on top. The crusade remembers that it has to
  // leave and does so when it runs again.
  give(R"({"status":5})");
  frame(0);
  EXPECT_EQ(running(), replay);
  engine::Director::sharedDirector()->popScene();
  frame(0);  // the crusade runs again and leaves
  frame(0);
  EXPECT_NE(running(), crusade);
  EXPECT_EQ(running(), rootLayer->getParent());
  EXPECT_EQ(taoFa, nullptr);
}

TEST_F(CrusadeTest, CrusadeViewBackLeavesTheRunningCrusadeWithoutReloading) {
  open(reply(3, {}));
  // The entrance's own request is dropped, so the list can be expected empty below.
  server.clearRequests();
  crusadeViewBack();
  frame(0);
  EXPECT_EQ(taoFa, nullptr);
  EXPECT_EQ(running(), rootLayer->getParent());
  EXPECT_TRUE(DVRootLayer::getPanelLayer()->isTouchEnabled());
  net_test::pumpFramesFor(100);
  EXPECT_TRUE(server.requests().empty());  // kept as it is: the shell's back reloads no city
  // With nothing open it does nothing.
  crusadeViewBack();
  frame(0);
  EXPECT_EQ(running(), rootLayer->getParent());
}

TEST_F(CrusadeTest, CrusadeViewBackUnderAnotherSceneDoesNothing) {
  open(reply(3, {}));
  engine::Scene* replay = engine::Scene::node();
  engine::Director::sharedDirector()->pushScene(replay);
  frame(0);
  crusadeViewBack();
  frame(0);
  EXPECT_EQ(running(), replay);
  ASSERT_NE(taoFa, nullptr);
  // The shell's back command is ignored here and not kept for later, in contrast to a failed reply
  // under another scene.
  EXPECT_FALSE(taoFa->isLeaving());
  engine::Director::sharedDirector()->popScene();
  frame(0);
}

TEST_F(CrusadeTest, LoadOfficerNativeLeavesTheCrusadeAlone) {
  open(reply(3, {enemy(2, 1)}));
  // The native works on the campaign map, a different global, which is unset here; city 2 being
  // selected on the crusade must make no difference.
  ASSERT_EQ(zhengzhan, nullptr);
  tap(2);
  loadOfficerNative(R"({"enemy":{"rebelCityId":2,"officer":{"id":55}}})");
  loadOfficerNative("no json");
  EXPECT_EQ(figuresOnLayer(), 1u);
  EXPECT_EQ(map()->cityOfficer(2).id(), 1);
  crusadeViewBack();
  frame(0);
  ASSERT_EQ(taoFa, nullptr);
  // Now neither map exists, and the call must still return quietly.
  loadOfficerNative(R"({"enemy":{"rebelCityId":2,"officer":{"id":55}}})");
  frame(0);
}

TEST_F(CrusadeTest, ACrusadeOpenedWhileTheOldOneLeavesKeepsTheGlobal) {
  open(reply(3, {}));
  DVTaofaMapLayer* old = map();
  crusadeViewBack();  // popped; the old scene lives until the next frame
  EXPECT_EQ(taoFa, old);
  // The entrance comes between the pop and the frame that destroys the old scene, so for a moment
  // two crusade maps are alive.
  showBattlefield();
  android_host::RendererQueue::runQueuedEvents();
  ASSERT_NE(map(), nullptr);
  DVTaofaMapLayer* second = map();
  EXPECT_NE(second, old);
  frame(0);
  frame(0);
  // The old map may clear the global only while it still names that map; otherwise the new crusade
  // would be open but unreachable.
  EXPECT_EQ(taoFa, second);  // the old map's destructor leaves the new one named
  EXPECT_EQ(running(), crusadeScene());
  DVTaofaScene::back();
  frame(0);
  EXPECT_EQ(taoFa, nullptr);
  DVTaofaScene::back();  // nothing left to leave
  frame(0);
  EXPECT_EQ(running(), rootLayer->getParent());
}

TEST_F(CrusadeTest, SecondEntranceWhileOpenAddsNoScene) {
  open(reply(3, {}));
  DVTaofaMapLayer* first = map();
  showBattlefield();
  android_host::RendererQueue::runQueuedEvents();
  // The same layer is still named, so the second entrance neither built a new map nor replaced the
  // open one.
  EXPECT_EQ(map(), first);
  EXPECT_EQ(running(), crusadeScene());
}

}  // namespace
