#include "tests/model/SampleRecords.h"

using namespace dorva_model;

UserInfo sampleUserInfo() {
  UserInfo info;
  info.set_addedfightingcount(3);

  User* user = info.mutable_user();
  user->set_id(1001);
  user->set_name("张飞");
  user->set_image("http://img/1001.png");
  user->set_country(-1);
  User_UserProperty* property = user->mutable_userproperty();
  property->set_gold(25000);
  property->set_rank(12);
  user->mutable_vip()->set_isvip(true);
  user->mutable_vip()->set_expiretime(1356998400.5);

  MainCity* city = info.mutable_maincity();
  city->set_level(5);
  city->set_lordid(-200);
  city->set_hasdefendedtime(12.25);
  city->mutable_lord()->set_id(77);

  for (int i = 0; i < 2; ++i) {
    Officer* officer = info.add_officerlist();
    officer->set_id(500 + i);
    officer->set_name(i == 0 ? "关羽" : "刘备");
    officer->add_skills(30 - i);
    officer->add_skills(10 + i);
    officer->mutable_skillenhance()->set_attackenhancerate(0.5f);
    Equip* equip = officer->add_equiplist();
    equip->set_xmlid(4001 + i);
    equip->add_enchantingskills(7);
    equip->add_enchantingskills(3);
  }

  info.add_friendids(42);
  info.add_friendids(-7);
  info.add_friendids(9);
  info.set_incomeaddscale(0.15);
  info.set_secretkey("k3y");

  Item* item = info.add_itemlist();
  item->set_xmlid(2101);
  item->set_num(4);

  info.mutable_newcomergiftstate()->set_pickedgifttimes(-1);
  info.mutable_events()->set_isopensharegivegift(true);
  info.mutable_events()->mutable_singlesday()->set_faction(2);
  Registration_Event_AwardItems* award =
      info.mutable_registrationevents()->mutable_registrationevent()->add_awarditems();
  award->set_awardtype("item");
  award->set_starlevel(1.5);
  info.set_worldarenafightlimit(6);
  return info;
}

const char kSampleUserInfoText[] = R"(addedFightingCount: 3
friendIds: 42
friendIds: -7
friendIds: 9
incomeAddScale: 0.15
itemList {
  xmlId: 2101
  num: 4
}
mainCity {
  hasDefendedTime: 12.25
  level: 5
  lordId: -200
  lord {
    id: 77
  }
}
officerList {
  id: 500
  name: "\345\205\263\347\276\275"
  skills: 30
  skills: 10
  equipList {
    xmlId: 4001
    enchantingSkills: 7
    enchantingSkills: 3
  }
  skillEnhance {
    attackEnhanceRate: 0.5
  }
}
officerList {
  id: 501
  name: "\345\210\230\345\244\207"
  skills: 29
  skills: 11
  equipList {
    xmlId: 4002
    enchantingSkills: 7
    enchantingSkills: 3
  }
  skillEnhance {
    attackEnhanceRate: 0.5
  }
}
secretKey: "k3y"
user {
  id: 1001
  country: -1
  name: "\345\274\240\351\243\236"
  image: "http://img/1001.png"
  userProperty {
    gold: 25000
    rank: 12
  }
  vip {
    isVip: true
    expireTime: 1356998400.5
  }
}
newcomerGiftState {
  pickedGiftTimes: -1
}
events {
  isOpenShareGiveGift: true
  singlesday {
    faction: 2
  }
}
registrationEvents {
  registrationEvent {
    awardItems {
      awardType: "item"
      starLevel: 1.5
    }
  }
}
worldArenaFightLimit: 6
)";
