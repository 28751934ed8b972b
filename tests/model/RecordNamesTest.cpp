#include <gtest/gtest.h>

#include "model/dorvamodel.pb.h"

using namespace dorva_model;

TEST(RecordNames, TypeNamesAreTheDottedSchemaNames) {
  struct Case {
    const google::protobuf::MessageLite& record;
    const char* name;
  };
  const Case cases[] = {
      {User::default_instance(), "dorva_model.User"},
      {User_UserProperty::default_instance(), "dorva_model.User.UserProperty"},
      {UserInfo_Events_SinglesDay::default_instance(), "dorva_model.UserInfo.Events.SinglesDay"},
      {Registration_Event_AwardItems::default_instance(), "dorva_model.Registration_Event.AwardItems"},
      {Email_Activate_Event_AwardSoldiers::default_instance(), "dorva_model.Email_Activate_Event.AwardSoldiers"},
      {Barrack_TrainingStateMap_Soldier::default_instance(), "dorva_model.Barrack.TrainingStateMap.Soldier"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.record.GetTypeName(), c.name);
}

TEST(RecordNames, FieldNumberConstants) {
  struct Case {
    int constant;
    int number;
  };
  const Case cases[] = {
      {User::kUserPropertyFieldNumber, 6},
      {UserInfo_Events::kIsOpenShareGiveGiftFieldNumber, 11},
      {UserInfo_Events::kSinglesdayFieldNumber, 15},
      {UserInfo::kReceivedBlueRoseNumFieldNumber, 38},
      {Officer::kOfficerStarFieldNumber, 36},
      {RobbingItem::kRobbeduseridFieldNumber, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(c.constant, c.number);
}
