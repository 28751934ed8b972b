/*
 * Checks the parser of the whole account reply, first against a canned reply read from a file,
 * field by field, and then against short replies compared as whole records. Later tests parse
 * several replies into one record, put other kinds of value where lists belong, and search the
 * captured log for parts of the reply. isFirstPay is a global outside the record and outlives each
 * parse, so a test that checks it sets it first. Log echo and capture are shared too, and the log
 * test switches them back when it is done.
 */
#include "model/parsers/UserInfoParser.h"

#include <gtest/gtest.h>

#include "host/android/LogCapture.h"
#include "model/ModelGlobals.h"
#include "model/parsers/BarrackParsers.h"
#include "model/parsers/CityParsers.h"
#include "model/parsers/UserParsers.h"
#include "tests/parsers/ParserTestSupport.h"

using namespace dorva_model;
using namespace parser_test;

namespace {

// The macro gives the path. The file is read again on each call, so a test may change its copy of
// the text freely.
std::string cannedReply() { return fileText(DORVA_CANNED_USER_INFO); }

TEST(UserInfoParser, CannedReplyFillsTheWholeAccount) {
  // Cleared first, so that the true value checked below must come from this reply.
  isFirstPay = false;
  // The parse is repeated over the same record if the clock moves to the next second meanwhile,
  // and `now` is the second of the run that was kept.
  Parsed<UserInfo> parsed = parse(parseUserInfo, cannedReply());
  const UserInfo& info = parsed.record;
  const double now = parsed.now;

  // The events: four by their parsers, four in place, twelve open flags.
  ASSERT_TRUE(info.has_events());
  // Reading an absent message gives defaults, so without the presence check above, the zeros and
  // falses expected below could pass with no events at all.
  const UserInfo_Events& events = info.events();
  EXPECT_EQ(events.newserveropeninggift().current(), 3);
  EXPECT_TRUE(events.newserveropeninggift().isbetweendate());
  EXPECT_FALSE(events.newserveropeninggift().isdraw());
  EXPECT_TRUE(events.rushlevel().isbetweendate());
  EXPECT_EQ(events.rushlevel().candraw0(), 1);
  EXPECT_EQ(events.rushlevel().candraw1(), 0);
  // Presence is asked for separately, because the getter of an absent field returns its default
  // and would not show the difference.
  EXPECT_TRUE(events.rushlevel().has_candraw2());
  EXPECT_FALSE(events.newserverfirstcharge().isbetweendate());
  EXPECT_EQ(events.newserverfirstcharge().other(), "firstCharge");
  EXPECT_TRUE(events.has_androidcnnewofficer3());
  EXPECT_FALSE(events.androidcnnewofficer3().isbetweendate());
  EXPECT_TRUE(events.has_smashaggs());
  EXPECT_TRUE(events.givebingfugift().has_isbetweendate());
  EXPECT_EQ(events.nationalday().current(), 0);
  EXPECT_TRUE(events.nationalday().has_isdraw());
  EXPECT_TRUE(events.halloween().isbetweendate());
  EXPECT_EQ(events.halloween().propnum(), 4);
  EXPECT_TRUE(events.halloween().candraw());
  EXPECT_EQ(events.halloween().officertimes(), 1);
  EXPECT_FALSE(events.singlesday().isbetweendate());
  EXPECT_EQ(events.singlesday().faction(), 2);
  // Each pair holds whether the flag is present and whether its value is wrong. A flag that must
  // be true is therefore negated: isopencheckin gives false here when it is true, and isopenpvp
  // likewise, while those that must be false stand as they are.
  const std::pair<bool, bool> openFlags[] = {
      {events.has_isopenbiwuzhaoqin(), events.isopenbiwuzhaoqin()},
      {events.has_isopencheckin(), !events.isopencheckin()},
      {events.has_isopensharegivegift(), !events.isopensharegivegift()},
      {events.has_isopenconsumegiveskill(), events.isopenconsumegiveskill()},
      {events.has_isopenpvp(), !events.isopenpvp()},
      {events.has_isopenbuildinggreatwall(), events.isopenbuildinggreatwall()},
      {events.has_isopenchongzhisongjingxi(), !events.isopenchongzhisongjingxi()},
      {events.has_isopendailybuying(), !events.isopendailybuying()},
      {events.has_isopenshuangdan(), events.isopenshuangdan()},
      {events.has_isopenqingrenjie(), events.isopenqingrenjie()},
      {events.has_isopennewyear(), events.isopennewyear()},
  };
  // Expectations do not stop the loop, so one run reports each bad flag by its position in the
  // table, counted from 0.
  for (size_t i = 0; i < std::size(openFlags); ++i) {
    EXPECT_TRUE(openFlags[i].first) << "open flag " << i << " absent";
    EXPECT_FALSE(openFlags[i].second) << "open flag " << i << " wrong";
  }

  // The account's own numbers.
  EXPECT_EQ(info.addedfightingcount(), 2);
  EXPECT_EQ(info.continuousloginawardcount(), 1);
  EXPECT_EQ(info.dayfightcount(), 5);
  EXPECT_TRUE(info.openpayment());
  EXPECT_TRUE(info.hasemail());
  // The expected value is false, which an absent field would return too, so presence is checked
  // first.
  ASSERT_TRUE(info.has_isvalidateemail());
  EXPECT_FALSE(info.isvalidateemail());
  EXPECT_TRUE(info.hasloginaward());
  // The reply's first-pay flag goes to the global, not to a field of the record.
  EXPECT_TRUE(isFirstPay);
  EXPECT_TRUE(info.innoviceprotectionstatus());
  // The account keeps the fraction, while a person's scale of 2.5 is expected as 2 in the
  // PersonParser table.
  EXPECT_DOUBLE_EQ(info.incomeaddscale(), 0.1);
  EXPECT_EQ(info.noviceprotectionlefttime(), 172800);
  EXPECT_EQ(info.speeduptrainingcount(), 3);
  EXPECT_EQ(info.secretkey(), "a81f04c2e9d7");

  // The player.
  const User& user = info.user();
  EXPECT_EQ(user.activedays(), 12);
  EXPECT_EQ(user.country(), 2);
  EXPECT_EQ(user.id(), 1001);
  EXPECT_EQ(user.platformid(), "sim-player-1001");
  EXPECT_EQ(user.image(), "head/head_12.png");
  // The text is compared byte by byte, so the characters must come through the parser as unchanged
  // UTF-8, and this source must be saved as UTF-8 as well.
  EXPECT_EQ(user.name(), "赵云 Zilong");
  EXPECT_EQ(user.userproperty().diamond(), 120);
  EXPECT_EQ(user.userproperty().fame(), 4700);
  EXPECT_EQ(user.userproperty().gold(), 58200);
  EXPECT_EQ(user.userproperty().honor(), 260);
  EXPECT_EQ(user.userproperty().rank(), 6);
  EXPECT_EQ(user.userproperty().credits(), 45);
  // The record says whether there is a security password but does not carry the password.
  EXPECT_TRUE(user.has_hassecuritypassword());
  EXPECT_FALSE(user.has_securitypassword());
  EXPECT_EQ(user.singlesfaction(), 0);
  EXPECT_EQ(user.vip().viplevel(), 1);
  EXPECT_DOUBLE_EQ(user.vip().expiretime(), 1893456000.0);
  EXPECT_TRUE(user.vip().isvip());
  EXPECT_EQ(user.vip().factornum(), 2);

  // Promotions.
  ASSERT_EQ(info.limittimepromotionitems_size(), 2);
  EXPECT_EQ(info.limittimepromotionitems(0).id(), 31);
  EXPECT_EQ(info.limittimepromotionitems(0).price(), 88);
  EXPECT_TRUE(info.limittimepromotionitems(0).goods());
  EXPECT_EQ(info.limittimepromotionitems(1).type(), 2);
  EXPECT_EQ(info.limittimepromotionitems(1).currency(), 2);
  EXPECT_TRUE(info.limittimepromotionitems(1).officer());
  EXPECT_EQ(info.limittimepromotionitems(1).honorprice(), 150);

  // The territory.
  const MainCity& mainCity = info.maincity();
  EXPECT_EQ(mainCity.id(), 5001);
  EXPECT_EQ(mainCity.level(), 6);
  EXPECT_EQ(mainCity.posx(), 8);
  EXPECT_EQ(mainCity.nextgenerateincometime(), 1200);
  EXPECT_EQ(mainCity.officer().name(), "Guan Yu");
  EXPECT_EQ(mainCity.officer().equiplist_size(), 1);
  EXPECT_FALSE(mainCity.has_lord());
  // Exact comparison works here, since a count of whole seconds fits a double without rounding.
  EXPECT_EQ(mainCity.timestamp(), now);
  ASSERT_EQ(info.subcitylist_size(), 2);
  EXPECT_EQ(info.subcitylist(0).id(), 6101);
  // A status that is absent and one that holds the text "NONE" are different results; the two
  // sub-cities show one each.
  EXPECT_FALSE(info.subcitylist(0).robbingitem().has_status());
  EXPECT_EQ(info.subcitylist(1).owner().name(), "Ma Chao");
  EXPECT_EQ(info.subcitylist(1).robbingitem().status(), "NONE");
  ASSERT_EQ(info.auxiliarycitylist_size(), 1);
  EXPECT_EQ(info.auxiliarycitylist(0).id(), 5101);
  EXPECT_EQ(info.auxiliarycitylist(0).officer().id(), 7102);
  // This officer has an id but no name, and the missing name must not turn into present empty
  // text.
  EXPECT_FALSE(info.auxiliarycitylist(0).officer().has_name());

  // Buildings in reply order, then the advanced building.
  ASSERT_EQ(info.buildinglist_size(), 8);
  // Not in ascending order (875 comes before 830 and 804), so a parser that sorted the buildings
  // would fail.
  const int kinds[] = {801, 802, 803, 806, 875, 830, 804};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(info.buildinglist(i).xmlid(), kinds[i]) << i;
  EXPECT_EQ(info.buildinglist(0).output().outputnum(), 120);
  EXPECT_TRUE(info.buildinglist(1).has_output());
  EXPECT_EQ(info.buildinglist(2).officer().name(), "Zhang Fei");
  EXPECT_EQ(info.buildinglist(2).lefttime(), 5400);
  // Index 4 is the building of kind 875, for which no local time is expected.
  EXPECT_FALSE(info.buildinglist(4).has_timestamp());
  const Building& advanced = info.buildinglist(7);
  // An advanced building is wrapped in an ordinary building record. Its id, 901, sits in the inner
  // message, and the outer id stays absent.
  EXPECT_FALSE(advanced.has_id());
  EXPECT_EQ(advanced.gaojibuilding().id(), 901);
  EXPECT_EQ(advanced.gaojibuilding().num(), 1);

  // Goods, equipment, officers and the barrack.
  ASSERT_EQ(info.itemlist_size(), 4);
  EXPECT_EQ(info.itemlist(0).xmlid(), 1);
  EXPECT_EQ(info.itemlist(0).num(), 340);
  ASSERT_EQ(info.equiplist_size(), 2);
  EXPECT_EQ(info.equiplist(1).enchantingcount(), 1);
  EXPECT_EQ(info.equiplist(1).enchantingskills(0), 1301);
  // The count is absent, not 0, for this piece of equipment, while the second one has a count of 1
  // and one skill.
  EXPECT_FALSE(info.equiplist(0).has_enchantingcount());
  ASSERT_EQ(info.officerlist_size(), 3);
  const Officer& guanYu = info.officerlist(0);
  EXPECT_EQ(guanYu.id(), 7101);
  EXPECT_EQ(guanYu.skills_size(), 2);
  EXPECT_EQ(guanYu.officerstar().starattr(), "attack");
  EXPECT_EQ(guanYu.officerstar().starskills(0), 1201);
  // The literal needs its f: the field is a float, and 0.1f does not equal the double 0.1.
  EXPECT_EQ(guanYu.skillenhance().attackenhancerate(), 0.1f);
  EXPECT_EQ(guanYu.timestamp(), now);
  EXPECT_FALSE(info.officerlist(1).has_officerstar());
  EXPECT_EQ(info.barrack().footmannum(), 450);
  EXPECT_EQ(info.barrack().randomsoldiertype(), "footman");
  EXPECT_DOUBLE_EQ(info.barrack().trainingstatemap().rider().lefttrainingtime(), 1800.0);
  // The archers appear only among the finished trainings and the riders among the running ones, so
  // a mix-up of the two maps would show.
  EXPECT_FALSE(info.barrack().trainingstatemap().has_archer());
  EXPECT_EQ(info.barrack().finishedtrainingstatemap().archer().trainingnum(), 40);

  // Friends and promotion ids.
  ASSERT_EQ(info.friendids_size(), 3);
  // The size together with the last element also catches a list that has lost its first entry or
  // gained an extra one.
  EXPECT_EQ(info.friendids(2), 2004);
  ASSERT_EQ(info.promotionids_size(), 2);
  EXPECT_EQ(info.promotionids(1), 32);
  // The three promotion id lists are separate fields with different numbers (32, 41 and 51 among
  // them), so swapped lists would be noticed.
  ASSERT_EQ(info.promotionb1g1ids_size(), 1);
  EXPECT_EQ(info.promotionb1g1ids(0), 41);
  ASSERT_EQ(info.promotionb5g4ids_size(), 1);
  EXPECT_EQ(info.promotionb5g4ids(0), 51);

  // Missions, platform, gifts and awards.
  ASSERT_EQ(info.dailymissionlist_size(), 2);
  EXPECT_TRUE(info.dailymissionlist(1).iscompleted());
  EXPECT_EQ(info.dailymissionlist(0).missionlimitlist(0).description(), "Harvest three times");
  EXPECT_EQ(info.dailymissionlist(1).awards(0).xmlid(), 4);
  EXPECT_EQ(info.dailymissionlefttimes(), 3);
  EXPECT_EQ(info.platformuser().userid(), 1001);
  EXPECT_EQ(info.platformuser().inviteefriendids(0), 2003);
  ASSERT_EQ(info.platformuser().invitawardflagarray_size(), 2);
  EXPECT_TRUE(info.platformuser().invitawardflagarray(0));
  EXPECT_EQ(info.newcomergiftstate().nextpickgiftlefttime(), 600);
  EXPECT_EQ(info.newcomergiftstate().pickedgifttimes(), 2);
  // Stamped with the local second of the parse, as the main city and the officer are.
  EXPECT_EQ(info.newcomergiftstate().timestamp(), now);
  // The number is 0, so the presence of the message text on the next line is what shows that this
  // part was read.
  EXPECT_EQ(info.hascampaignawards().hasawards(), 0);
  EXPECT_TRUE(info.hascampaignawards().has_msg());
  const Registration_Event& registration = info.registrationevents().registrationevent();
  EXPECT_EQ(registration.processstatus(), "PROCESSING");
  EXPECT_EQ(registration.awarditems(0).awardtype(), "ITEM");
  EXPECT_EQ(registration.awardsoldiers(0).soldiertype(), "archer");
  // Both events hold lists of the same shape, so the second is checked through other elements than
  // the first.
  const Email_Activate_Event& activation = info.registrationevents().emailactivateevent();
  EXPECT_EQ(activation.equiplist(0).xmlid(), 2103);
  EXPECT_EQ(activation.officer(0).name(), "Zhou Cang");
  EXPECT_EQ(activation.awardsoldiers(0).num(), 30);

  // The last counters.
  ASSERT_TRUE(info.has_isnewcomerzhenzhantianxia());
  EXPECT_FALSE(info.isnewcomerzhenzhantianxia());
  EXPECT_EQ(info.worldarenafightlimit(), 10);
  EXPECT_EQ(info.generalscommandusedlimit(), 2);
  EXPECT_EQ(info.receivedredrosenum(), 3);
  EXPECT_EQ(info.receivedbluerosenum(), 1);
}

// What a reply without any key gives: the always-filled parts and the stored defaults.
UserInfo accountOfEmptyReply(double now) {
  // Base for the expected records below: each row takes a copy and adds only what its own keys
  // change. A new field that the parser fills without a key belongs here, or the rows that start
  // from it will fail.
  UserInfo info;
  // These three are present as false even without their keys, and the byte comparison would notice
  // if they were left out.
  info.set_openpayment(false);
  info.set_hasemail(false);
  info.set_isvalidateemail(false);
  *info.mutable_user() = parse(parseUser, "{}").record;
  *info.mutable_maincity() = parse(parseMainCity, "{}").record;
  // The city was parsed by a separate call that may have run in a later second, so its time is
  // aligned with the tested parse. The barrack gets the same treatment; the user is taken as it
  // is.
  info.mutable_maincity()->set_timestamp(now);
  *info.mutable_barrack() = parse(parseBarrack, "{}").record;
  info.mutable_barrack()->set_timestamp(now);
  // Without a gift state in the reply, the count is -1, and neither the time left nor a timestamp
  // is set.
  info.mutable_newcomergiftstate()->set_pickedgifttimes(-1);
  return info;
}

TEST(UserInfoParser, ShortRepliesTable) {
  expectCases<UserInfo>(parseUserInfo, {
      {"no keys", "{}", accountOfEmptyReply},
      {"not an object", "[1, 2]", accountOfEmptyReply},
      {"empty events object", R"({"events": {}})",
       [](double now) {
         UserInfo info = accountOfEmptyReply(now);
         // Touching the message marks it present, which is all that an empty events object does.
         info.mutable_events();
         return info;
       }},
      {"events without their keys",
       R"({"events": {"CHECKIN": {}, "NATIONAL_DAY": {}, "PVP_HONOR": 1, "RUSHLEVEL": null,
                      "NEW_SERVER_FIRST_CHARGE": {}}})",
       [](double now) {
         UserInfo info = accountOfEmptyReply(now);
         UserInfo_Events* events = info.mutable_events();
         // An empty "CHECKIN" object is enough to store the flag as false. The number under
         // "PVP_HONOR" and the null under "RUSHLEVEL" leave nothing behind.
         events->set_isopencheckin(false);
         events->mutable_nationalday()->set_current(0);
         events->mutable_nationalday()->set_isbetweendate(false);
         events->mutable_nationalday()->set_isdraw(false);
         events->mutable_newserverfirstcharge()->set_isbetweendate(false);
         // A missing text here becomes the four letters null, neither empty nor absent.
         events->mutable_newserverfirstcharge()->set_other("null");
         return info;
       }},
      {"buildings of unknown kind are skipped",
       R"({"building": [null, {"itemXmlId": 0}, {"itemXmlId": "12", "itemId": 4, "posX": 1, "posY": 2}]})",
       [](double now) {
         // One record from three elements: the null and the id 0 are skipped, and the id given as
         // the text "12" is read as the number 12, which is why the expected building uses the
         // number.
         UserInfo info = accountOfEmptyReply(now);
         *info.add_buildinglist() = parse(parseBuilding, R"({"itemXmlId": 12, "itemId": 4, "posX": 1, "posY": 2})").record;
         return info;
       }},
      {"advanced buildings follow the others",
       R"({"gaoJiBuilding": [{"id": 901, "num": 2}, {"id": 902}],
           "building": [{"itemXmlId": 5, "itemId": 1}, {"itemXmlId": 6, "itemId": 2}]})",
       [](double now) {
         UserInfo info = accountOfEmptyReply(now);
         *info.add_buildinglist() = parse(parseBuilding, R"({"itemXmlId": 5, "itemId": 1})").record;
         *info.add_buildinglist() = parse(parseBuilding, R"({"itemXmlId": 6, "itemId": 2})").record;
         // The advanced buildings come first in this reply yet last in the result: 5, 6, 901, 902.
         GaoJiBuilding* first = info.add_buildinglist()->mutable_gaojibuilding();
         first->set_id(901);
         first->set_num(2);
         GaoJiBuilding* second = info.add_buildinglist()->mutable_gaojibuilding();
         second->set_id(902);
         // The second one has no "num", and the count is stored as 0.
         second->set_num(0);
         return info;
       }},
      {"a promotion element with only an id",
       R"({"limitTimePromotionItems": [{"id": 5}]})",
       [](double now) {
         UserInfo info = accountOfEmptyReply(now);
         LimitTimePromotionItems* item = info.add_limittimepromotionitems();
         item->set_id(5);
         // Everything but the id is missing from the element, and each of these fields must still
         // be present with its default.
         item->set_type(0);
         item->set_currency(0);
         item->set_officer(false);
         item->set_price(0);
         item->set_honorprice(0);
         item->set_goods(false);
         return info;
       }},
      {"a null daily mission gives an empty record",
       R"({"dailyMissionList": [null, {"index": 2}], "officerList": [null]})",
       [](double now) {
         UserInfo info = accountOfEmptyReply(now);
         // The null keeps its place, so the real mission lands at index 1 and positions still
         // match the reply.
         info.add_dailymissionlist();
         info.add_dailymissionlist()->set_index(2);
         // Stored as false although the element has no such key; the empty record before it has no
         // completed flag at all.
         info.mutable_dailymissionlist(1)->set_iscompleted(false);
         // The null officer does not receive the local time that a parsed officer has.
         info.add_officerlist();
         return info;
       }},
      {"the arena limit brings the command limit",
       R"({"worldArenaFightLimit": 10, "receivedBlueRoseNum": null})",
       [](double now) {
         UserInfo info = accountOfEmptyReply(now);
         info.set_worldarenafightlimit(10);
         // The reply has no command limit, yet it is stored as 0 because the arena limit is there.
         // The next row shows the reverse: a command limit without the arena limit is ignored. The
         // null rose count leaves its field absent.
         info.set_generalscommandusedlimit(0);
         return info;
       }},
      {"the command limit alone is not read", R"({"generalsCommandUsedLimit": 3})", accountOfEmptyReply},
      {"the newcomer gift state from the reply",
       R"({"newcomerGiftState": {"pickedGiftTimes": 1}, "hasLoginAward": false, "inNoviceProtectionStatus": false})",
       [](double now) {
         UserInfo info = accountOfEmptyReply(now);
         // A false given by the reply is stored, whereas a missing key leaves this field and the
         // next one absent.
         info.set_hasloginaward(false);
         info.set_innoviceprotectionstatus(false);
         // Once the reply has a gift state, the missing time left becomes 0 and the local second
         // is added. The count 1 replaces the -1 of the base record.
         info.mutable_newcomergiftstate()->set_nextpickgiftlefttime(0);
         info.mutable_newcomergiftstate()->set_pickedgifttimes(1);
         info.mutable_newcomergiftstate()->set_timestamp(now);
         return info;
       }},
  });
}

TEST(UserInfoParser, AReplyReplacesTheWholeAccountButFirstPayKeepsItsValue) {
  // The same record goes through three replies, so leftovers of an earlier one would be visible.
  UserInfo info;
  Json canned(cannedReply());
  isFirstPay = false;
  parseUserInfo(&info, canned.get());
  // The later check that the flag keeps its value means something only if it is true at this
  // point, hence the assertion.
  ASSERT_TRUE(isFirstPay);

  // Has no first-pay key, so the global must stay true while the record is rebuilt.
  Json bare(R"({"user": {"id": 1001}})");
  parseUserInfo(&info, bare.get());
  EXPECT_TRUE(isFirstPay);
  EXPECT_FALSE(info.has_events());
  EXPECT_EQ(info.officerlist_size(), 0);
  EXPECT_EQ(info.promotionids_size(), 0);
  EXPECT_EQ(info.buildinglist_size(), 0);
  EXPECT_FALSE(info.has_registrationevents());
  EXPECT_FALSE(info.has_secretkey());
  // Back to the value for a missing gift state, with the timestamp gone: the new reply replaces
  // the old state and is not merged into it.
  EXPECT_EQ(info.newcomergiftstate().pickedgifttimes(), -1);
  EXPECT_FALSE(info.newcomergiftstate().has_timestamp());

  // Only a reply that has the key changes the global.
  Json notFirst(R"({"isFirstPay": false})");
  parseUserInfo(&info, notFirst.get());
  EXPECT_FALSE(isFirstPay);
}

// Every list of the reply, at every depth, given as something else.
TEST(UserInfoParser, ListsOfAnotherKindGiveEmptyListsWithoutAbort) {
  // A number, a text, an object, a boolean and null, each written as JSON so that the changed
  // reply still parses.
  const char* replacements[] = {"5", "\"x\"", "{}", "true", "null"};
  for (const char* other : replacements) {
    SCOPED_TRACE(other);
    std::string text = cannedReply();
    // Every array in the canned reply is replaced, nested ones included.
    std::string replaced;
    // Counts the open brackets. The outermost one writes the replacement, and everything up to its
    // partner is dropped: with 5 as the replacement, "a":[1,[2]],"b":3 becomes "a":5,"b":3.
    // Brackets inside JSON strings are counted too, so the canned reply must not contain
    // unbalanced ones.
    int depth = 0;
    for (char c : text) {
      if (c == '[') {
        if (depth++ == 0) replaced += other;
        continue;
      }
      if (c == ']') {
        --depth;
        continue;
      }
      if (depth == 0) replaced += c;
    }
    UserInfo info = parse(parseUserInfo, replaced).record;
    EXPECT_EQ(info.officerlist_size(), 0);
    EXPECT_EQ(info.buildinglist_size(), 0);
    EXPECT_EQ(info.subcitylist_size(), 0);
    EXPECT_EQ(info.friendids_size(), 0);
    // The main city and its officer are plain objects and survive the replacement, so these checks
    // reach lists that lie deeper in the tree.
    EXPECT_EQ(info.maincity().officer().skills_size(), 0);
    EXPECT_EQ(info.maincity().officer().equiplist_size(), 0);
    EXPECT_EQ(info.platformuser().invitawardflagarray_size(), 0);
    EXPECT_EQ(info.registrationevents().registrationevent().awarditems_size(), 0);
    // Proves that the changed text was still read as an account. A reply that failed to parse
    // would give empty lists as well and pass the checks above.
    EXPECT_EQ(info.user().id(), 1001);
  }
}

TEST(UserInfoParser, LogsNeitherTheReplyNorItsSecrets) {
  // Keeps the parser's lines out of the test output; the echo is switched on again after the
  // parse.
  android_host::setLogEcho(false);
  android_host::startLogCapture();
  UserInfo info = parse(parseUserInfo, cannedReply()).record;
  // Stopped before the lines are read, so that they belong to this one parse.
  android_host::stopLogCapture();
  android_host::setLogEcho(true);

  std::vector<android_host::LogLine> lines = android_host::capturedLogLines();
  // With no captured lines the loop below would check nothing and the test would pass, so an empty
  // log ends it here.
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(android_host::logContains("modelparser", "userinfo1"));
  EXPECT_TRUE(android_host::logContains("modelparser", "userinfo11"));
  for (const android_host::LogLine& line : lines) {
    EXPECT_EQ(line.tag, "modelparser");
    // The text searched for is the secret key that the canned reply test expects in the record, so
    // the reply is known to contain it.
    EXPECT_EQ(line.text.find("a81f04c2e9d7"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("sim-session"), std::string::npos) << line.text;
    // A brace or a double quote would mean that a piece of the JSON text itself had been logged,
    // whatever its content.
    EXPECT_EQ(line.text.find('{'), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find('"'), std::string::npos) << line.text;
  }
}

}  // namespace
