/*
 * Fills a player's identity record and the property record nested in it. parseUser clears the
 * record, reads its flat fields in two groups and hands the properties to parseUserProperty, which
 * also works alone. VIP data is read in place from its own table.
 */
#include "model/parsers/UserParsers.h"

#include <android/log.h>

#include "model/parsers/JsonFields.h"

namespace dorva_model {
namespace {

using json::Field;
using json::When;

// IfPresent entries stay unset when the key is missing, so has_platformid reflects the reply; the
// name is set either way.
const Field<User> kUserFields[] = {
    {"activeDays", &User::set_activedays, When::IfPresent},
    {"country", &User::set_country, When::IfPresent},
    {"id", &User::set_id, When::IfPresent},
    {"platformId", &User::mutable_platformid, When::IfPresent},
    {"image", &User::mutable_image, When::IfPresent},
    {"name", &User::mutable_name},  // empty text when absent
};

const Field<User> kUserSecurityFields[] = {
    {"hasSecurityPassword", &User::set_hassecuritypassword, When::IfPresent},
    {"securityPassword", &User::mutable_securitypassword, When::IfPresent},
    {"singlesFaction", &User::set_singlesfaction, When::IfPresent},
};

const Field<User_Vip> kVipFields[] = {
    {"vipLevel", &User_Vip::set_viplevel}, {"expireTime", &User_Vip::set_expiretime},
    {"userId", &User_Vip::set_userid},     {"expiry", &User_Vip::set_expiry},
    {"isYearVip", &User_Vip::set_isyearvip}, {"isVip", &User_Vip::set_isvip},
    {"factorNum", &User_Vip::set_factornum},
};

const Field<User_UserProperty> kUserPropertyFields[] = {
    {"diamond", &User_UserProperty::set_diamond}, {"fame", &User_UserProperty::set_fame},
    {"gold", &User_UserProperty::set_gold},       {"honor", &User_UserProperty::set_honor},
    {"rank", &User_UserProperty::set_rank},       {"credits", &User_UserProperty::set_credits},
};

}  // namespace

void parseUser(User* user, const void* json) {
  const json_object* object = json::asObject(json);
  user->Clear();
  json::readFields(*user, object, kUserFields);
  // Like the VIP record, the properties are created whether or not the reply has them, so both are
  // present after a parse.
  parseUserProperty(user->mutable_userproperty(), json::objectMember(object, "userProperty"));
  json::readFields(*user, object, kUserSecurityFields);
  // The VIP record exists after every parse, empty when the reply has none.
  User_Vip* vip = user->mutable_vip();
  // The table rows are not IfPresent, so the test keeps them from setting fields when no VIP
  // object came.
  if (const json_object* vipObject = json::objectMember(object, "vip")) json::readFields(*vip, vipObject, kVipFields);
  // Logs whether a platform id is there, not its text.
  __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "parseUser id=%d hasPlatformId=%d", user->id(),
                      user->has_platformid());
}

void parseUserProperty(User_UserProperty* property, const void* json) {
  property->Clear();
  json::readFields(*property, json::asObject(json), kUserPropertyFields);
  __android_log_print(ANDROID_LOG_DEBUG, json::kLogTag, "parseUserProperty credits=%d", property->credits());
}

}  // namespace dorva_model
