/*
 * Runs parseUser on JSON texts and compares the User it fills with one built by hand through the
 * setters. The table goes from a complete object to an empty one and one with wrongly typed
 * values. A second test parses twice into the same message to see what is left of the first reply.
 * Expected messages set some fields even to 0 or "", because a field that was set and one that was
 * left out are different states here.
 */
#include "model/parsers/UserParsers.h"

#include <gtest/gtest.h>

#include "tests/parsers/ParserTestSupport.h"

using namespace dorva_model;
using namespace parser_test;

namespace {

// Calls all six setters even for 0, so a property built from zeros still has its fields set,
// unlike a fresh message.
User_UserProperty property(int diamond, int fame, int gold, int honor, int rank, int credits) {
  User_UserProperty p;
  p.set_diamond(diamond);
  p.set_fame(fame);
  p.set_gold(gold);
  p.set_honor(honor);
  p.set_rank(rank);
  p.set_credits(credits);
  return p;
}

TEST(UserParsers, Table) {
  expectCases<User>(parseUser, {
      {"every key",
       R"({"activeDays": 12, "country": 2, "id": 1001, "platformId": "p-1001", "image": "head/12.png",
           "name": "赵云", "hasSecurityPassword": false, "securityPassword": "x", "singlesFaction": 1,
           "userProperty": {"diamond": 1, "fame": 2, "gold": 3, "honor": 4, "rank": 5, "credits": 6},
           "vip": {"vipLevel": 3, "expireTime": 1893456000.5, "userId": 1001, "expiry": true,
                   "isYearVip": true, "isVip": true, "factorNum": 2}})",
       [](double) {
         User u;
         u.set_activedays(12);
         u.set_country(2);
         u.set_id(1001);
         u.set_platformid("p-1001");
         u.set_image("head/12.png");
         u.set_name("赵云");
         *u.mutable_userproperty() = property(1, 2, 3, 4, 5, 6);
         u.set_hassecuritypassword(false);
         u.set_securitypassword("x");
         u.set_singlesfaction(1);
         User_Vip* vip = u.mutable_vip();
         vip->set_viplevel(3);
         vip->set_expiretime(1893456000.5);
         vip->set_userid(1001);
         vip->set_expiry(true);
         vip->set_isyearvip(true);
         vip->set_isvip(true);
         vip->set_factornum(2);
         return u;
       }},
      {"a city lord: only id, name and resources",
       R"({"id": 7, "name": "Ma Chao", "userProperty": {}})",
       [](double) {
         // Missing keys such as country stay unset, while the empty userProperty object still
         // yields six zeros.
         User u;
         u.set_id(7);
         u.set_name("Ma Chao");
         *u.mutable_userproperty() = property(0, 0, 0, 0, 0, 0);
         // With no setter after it, this call only marks the VIP part as present; its own fields
         // stay unset.
         u.mutable_vip();
         return u;
       }},
      {"nothing at all: empty name, zero resources, empty VIP",
       R"({})",
       [](double) {
         User u;
         u.set_name("");
         *u.mutable_userproperty() = property(0, 0, 0, 0, 0, 0);
         u.mutable_vip();
         return u;
       }},
      {"nulls and other kinds",
       R"({"activeDays": null, "country": "3", "id": 7.9, "platformId": 42, "image": null, "name": null,
           "userProperty": [1, 2], "hasSecurityPassword": 1, "securityPassword": null, "singlesFaction": true,
           "vip": "gold"})",
       [](double) {
         User u;
         // The text "3" is read as 3, 7.9 is cut to 7 and the number 42 becomes "42". The null
         // activeDays, image and securityPassword stay unset, but a null name becomes "".
         u.set_country(3);
         u.set_id(7);
         u.set_platformid("42");
         u.set_name("");
         *u.mutable_userproperty() = property(0, 0, 0, 0, 0, 0);
         u.set_hassecuritypassword(true);
         u.set_singlesfaction(1);
         u.mutable_vip();
         return u;
       }},
      {"a VIP object with some keys: the others read 0 or false",
       R"({"name": "n", "userProperty": {"gold": "250", "rank": 2.7}, "vip": {"vipLevel": 2, "isVip": null}})",
       [](double) {
         User u;
         u.set_name("n");
         *u.mutable_userproperty() = property(0, 0, 250, 0, 2, 0);
         // As soon as vip is an object, its seven fields are all set, so the null isVip reads
         // false here.
         User_Vip* vip = u.mutable_vip();
         vip->set_viplevel(2);
         vip->set_expiretime(0);
         vip->set_userid(0);
         vip->set_expiry(false);
         vip->set_isyearvip(false);
         vip->set_isvip(false);
         vip->set_factornum(0);
         return u;
       }},
  });
}

TEST(UserParsers, ParsingAgainReplacesWhatAnEarlierReplyGave) {
  User user;
  Json rich(R"({"id": 1, "country": 3, "image": "a.png", "name": "a", "userProperty": {"gold": 9}, "vip": {"isVip": true}})");
  parseUser(&user, rich.get());
  Json poor(R"({"id": 2, "userProperty": {}})");
  parseUser(&user, poor.get());
  EXPECT_EQ(user.id(), 2);
  EXPECT_FALSE(user.has_country());
  EXPECT_FALSE(user.has_image());
  EXPECT_EQ(user.userproperty().gold(), 0);
  EXPECT_TRUE(user.has_vip());
  // The first reply set isVip to true, so merging the second into it would fail here.
  EXPECT_FALSE(user.vip().has_isvip());
}

}  // namespace
