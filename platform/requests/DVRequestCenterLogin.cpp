// The logins, visits and the replies of the user-information and visited-
// player requests. Login texts, tokens and replies are never logged.
#include <array>

#include "model/ModelGlobals.h"
#include "model/parsers/JsonReaders.h"
#include "model/parsers/PersonParser.h"
#include "model/parsers/UserInfoParser.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/requests/DVRequestCenter.h"
#include "platform/requests/DVSessionToken.h"
#include "platform/services/DVScreenHooks.h"

// Turns each platform's login into stored texts plus one user-information request, and turns the
// reply into player records and a rebuilt home screen. The did…Login methods each name a constant
// row; login stores the texts by that row, sets the platform code and sends, so the request reads
// values just written. visit picks from the same requests by that code, and refreshModel is a
// visit with a marker set. Replies are split by tag in onHttpRequestResponse; a success updates
// the records, and a set marker ends the work there, before currentUser and the map change.
int g_isByTamsi = 0;
bool isFirstLoad = true;

namespace dorva_requests {

using L = LoginText;
using O = Operation;

// A platform's user-information request and the stored texts that are its
// arguments.
struct PlatformRequest {
  Operation operation;
  // Elements an initialiser leaves out are zero-valued, so None must stay the enumerator with
  // value zero for {L::LoginId} to end after one argument.
  std::array<LoginText, 2> arguments;  // up to the first LoginText::None
};

// Where each of the shell's texts (a, b, c, d) goes, the platform code, and
// the request the login sends.
struct LoginRow {
  // One inner pair per shell text, because a text can have two homes: kPkLogin puts its second
  // text into both Token and PkCopy. Left-out targets are zero-valued too, and storeLoginText
  // drops them as None.
  std::array<std::array<LoginText, 2>, 4> stores;
  int code;  // kCodeUnchanged: the login has none
  PlatformRequest request;
};

// Negative, so it cannot coincide with a row's code (1 to 5) or with the start value 0 of
// g_isByTamsi.
constexpr int kCodeUnchanged = -1;

constexpr PlatformRequest kTamsiRequest{O::GetUserInfoByTamsi, {L::LoginId}};
constexpr PlatformRequest kHKRequest{O::GetUserInfoForHK, {L::LoginId}};
constexpr PlatformRequest kSundraRequest{O::GetUserInfoOfSundra, {L::LoginId, L::Secondary}};
constexpr PlatformRequest kPkRequest{O::GetUserInfoOfPk, {L::LoginId, L::Secondary}};
constexpr PlatformRequest kVekRequest{O::GetUserInfoOfVek, {L::Secondary}};
constexpr PlatformRequest kHarvoRequest{O::HarvoGetUserInfo, {L::LoginId}};

constexpr LoginRow kDidLogin{{{{L::LoginId}, {L::Token}, {L::BaseUrl}}}, kCodeUnchanged,
                             {O::GetUserInfo, {L::LoginId}}};
constexpr LoginRow kTamsiLogin{{{{L::LoginId}, {L::Secondary}, {L::BaseUrl}}}, 1, kTamsiRequest};
constexpr LoginRow kHKLogin{{{{L::LoginId}, {L::Secondary}, {L::BaseUrl}}}, 2, kHKRequest};
constexpr LoginRow kSundraLogin{{{{L::LoginId}, {L::Secondary}, {L::BaseUrl}}}, 3, kSundraRequest};
// The slots must follow the order in which didLoginOfPk lists its texts: uid, token, secondary,
// baseUrl. All are strings, so a swapped pair would still compile and store each text in the wrong
// place.
constexpr LoginRow kPkLogin{{{{L::LoginId}, {L::Token, L::PkCopy}, {L::Secondary}, {L::BaseUrl}}}, 4, kPkRequest};
constexpr LoginRow kVekLogin{{{{L::Token, L::VekCopy}, {L::Secondary}, {L::BaseUrl}}}, 5, kVekRequest};
constexpr LoginRow kHarvoLogin{{{{L::LoginId}, {L::Token, L::HarvoFirst}, {L::HarvoSecond}, {L::BaseUrl}}},
                               kCodeUnchanged, kHarvoRequest};
constexpr LoginRow kYothLogin{{{{L::LoginId}, {L::YothCopy}, {L::BaseUrl}}}, kCodeUnchanged,
                              {O::YothGetUserInfo, {L::LoginId}}};
// The request argument is the token this login has just stored, read back from the session token
// by loginText.
constexpr LoginRow kRiloLogin{{{{L::Token, L::RiloCopy}, {L::BaseUrl}}}, kCodeUnchanged,
                              {O::RiloGetUserInfo, {L::Token}}};

// The request with which visit re-reads the own account, by platform code
// (index); any other code sends the Harvo request.
constexpr std::array<PlatformRequest, 6> kOwnAccountRequests{
    {kHarvoRequest, kTamsiRequest, kHKRequest, kSundraRequest, kPkRequest, kVekRequest}};

}  // namespace dorva_requests

using namespace dorva_requests;
namespace json = dorva_model::json;

namespace {

constexpr int kSuccess = 2;

// Any status other than 2 takes the handlers' failure path, which clears the refresh marker and
// leaves userInfo and m_userEvents as they were.
bool succeeded(const json_object* reply) { return json::readInteger(json::member(reply, "status")) == kSuccess; }

// The rank of the own account, also while another player's city is shown.
int ownRank() { return userInfo.user().userproperty().rank(); }

// Where a login text is kept among the stored ones; null for the token (kept
// in DVSessionToken.h) and for None.
std::string DVLoginTexts::*storedField(LoginText text) {
  // There is no default case: an enumerator not listed ends in the null below, and storeLoginText
  // then drops its text silently. A new login text needs a field and a case here.
  switch (text) {
    case L::LoginId:
      return &DVLoginTexts::loginId;
    case L::BaseUrl:
      return &DVLoginTexts::baseUrl;
    case L::Secondary:
      return &DVLoginTexts::secondary;
    case L::PkCopy:
      return &DVLoginTexts::pkCopy;
    case L::VekCopy:
      return &DVLoginTexts::vekCopy;
    case L::HarvoFirst:
      return &DVLoginTexts::harvoFirst;
    case L::HarvoSecond:
      return &DVLoginTexts::harvoSecond;
    case L::YothCopy:
      return &DVLoginTexts::yothCopy;
    case L::RiloCopy:
      return &DVLoginTexts::riloCopy;
    case L::Token:
    case L::None:
      break;
  }
  return nullptr;
}

}  // namespace

std::string DVRequestCenter::loginText(LoginText text) const {
  if (text == L::Token) return sessionToken();
  std::string DVLoginTexts::*field = storedField(text);
  // None has no field and reads as an empty text.
  return field ? m_texts.*field : std::string();
}

void DVRequestCenter::storeLoginText(LoginText text, const std::string& value) {
  if (text == L::Token) {
    setSessionToken(value);
  } else if (std::string DVLoginTexts::*field = storedField(text)) {
    m_texts.*field = value;
  }
}

void DVRequestCenter::login(const LoginRow& row, const std::vector<std::string>& texts) {
  // Rows have four slots but logins pass two to four texts, so both sizes bound the loop.
  // didRiloLogin passes two: i runs over 0 and 1, and slots 2 and 3 are not read.
  for (size_t i = 0; i < texts.size() && i < row.stores.size(); ++i) {
    for (LoginText target : row.stores[i]) storeLoginText(target, texts[i]);
  }
  if (row.code != kCodeUnchanged) g_isByTamsi = row.code;
  // Has to follow the stores, since the arguments are read back from the stored texts.
  sendPlatformUserInfo(row.request);
}

void DVRequestCenter::sendPlatformUserInfo(const PlatformRequest& request) {
  std::vector<std::string> arguments;
  for (LoginText text : request.arguments) {
    // The first None ends the list; without this stop a one-argument request would gain an empty
    // second argument.
    if (text == L::None) break;
    arguments.push_back(loginText(text));
  }
  send(request.operation, nullptr, 0, arguments);  // the table answers to this centre, tag 0
}

void DVRequestCenter::didLogin(const std::string& uid, const std::string& token, const std::string& baseUrl) {
  login(kDidLogin, {uid, token, baseUrl});
}

void DVRequestCenter::didLoginByTamsi(const std::string& uid, const std::string& secondary,
                                      const std::string& baseUrl) {
  login(kTamsiLogin, {uid, secondary, baseUrl});
}

void DVRequestCenter::didLoginforHK(const std::string& uid, const std::string& secondary, const std::string& baseUrl) {
  login(kHKLogin, {uid, secondary, baseUrl});
}

void DVRequestCenter::didLoginOfSundra(const std::string& uid, const std::string& secondary,
                                       const std::string& baseUrl) {
  login(kSundraLogin, {uid, secondary, baseUrl});
}

void DVRequestCenter::didLoginOfPk(const std::string& uid, const std::string& token, const std::string& secondary,
                                   const std::string& baseUrl) {
  login(kPkLogin, {uid, token, secondary, baseUrl});
}

void DVRequestCenter::didLoginOfVek(const std::string& token, const std::string& secondary,
                                    const std::string& baseUrl) {
  login(kVekLogin, {token, secondary, baseUrl});
}

void DVRequestCenter::didHarvoLogin(const std::string& uid, const std::string& token, const std::string& second,
                                    const std::string& baseUrl) {
  login(kHarvoLogin, {uid, token, second, baseUrl});
}

void DVRequestCenter::didYothLogin(const std::string& uid, const std::string& yoth, const std::string& baseUrl) {
  login(kYothLogin, {uid, yoth, baseUrl});
}

void DVRequestCenter::didRiloLogin(const std::string& token, const std::string& baseUrl) {
  login(kRiloLogin, {token, baseUrl});
}

void DVRequestCenter::visit(int userId) {
  if (userId != userInfo.user().id()) {
    sendGetNetFriendInfoRequest(std::to_string(userId));
    return;
  }
  // The sign is tested before the cast, because a negative code would turn into a huge index. Code
  // 3 picks the Sundra request, while 0, or 6 and above, falls back to index 0.
  const bool known = g_isByTamsi > 0 && static_cast<size_t>(g_isByTamsi) < kOwnAccountRequests.size();
  sendPlatformUserInfo(kOwnAccountRequests[known ? g_isByTamsi : 0]);
}

void DVRequestCenter::refreshModel(int userId) {
  // Set before the request goes out. The marker holds no user id: the next successful reply of
  // either tag uses it up.
  m_refreshMarker = kRefreshing;
  visit(userId);
}

bool DVRequestCenter::endsRefresh() {
  if (m_refreshMarker != kRefreshing) return false;
  m_refreshMarker = 0;
  return true;
}

void DVRequestCenter::replaceUserEvents(json_object* reply) {
  // Drops the centre's own reference, so a pointer taken earlier from getUserEvents must not be
  // used after the next successful reply.
  if (m_userEvents) json_object_put(m_userEvents);
  m_userEvents = nullptr;
  auto* events = const_cast<json_object*>(json::member(reply, "userEvents"));
  // The reply owns the member, so a reference is added to keep it alive once the reply is
  // released. A missing or non-object "userEvents" leaves null.
  if (events && json_object_is_type(events, json_type_object)) m_userEvents = json_object_get(events);
}

void DVRequestCenter::onHttpRequestResponse(TKHttpRequest* request, json_object* reply) {
  // Every tag but 0 is treated as a visited player's reply.
  if (request->getTag() == kUserInfoTag) {
    onOwnInformation(reply);
  } else {
    onVisitedPlayer(reply);
  }
}

void DVRequestCenter::onHttpRequestError(TKHttpRequest*, const char*) {
  // A refresh whose request failed is over: the next reply rebuilds the map again.
  m_refreshMarker = 0;
}

void DVRequestCenter::onOwnInformation(json_object* reply) {
  // Runs before the status check, so even a failed own-account reply forgets the visited player.
  person.Clear();
  if (!succeeded(reply)) {
    m_refreshMarker = 0;
    return;
  }

  // what the account reply carries beside the account
  replaceUserEvents(reply);
  if (g_isByTamsi == 1) {
    std::string platformId;
    const bool present = json::readText(json::member(json::objectMember(reply, "user"), "platformId"), &platformId);
    // Null tells the shell that the reply had no platform id. The text is a local, so the pointer
    // holds only during this call.
    setPlatformIdJNI(present ? platformId.c_str() : nullptr);
  }
  std::string token;
  // A token in the reply replaces the one from the login for later requests; without one the
  // current token stays.
  if (json::readText(json::member(reply, "authToken"), &token)) setSessionToken(token);
  dorva_model::parseUserInfo(&userInfo, reply);
  // The records are up to date by now; a refresh stops here and leaves currentUser, the grid and
  // the map alone.
  if (endsRefresh()) return;

  // the own city, sized by the rank
  currentUser = userInfo.user().id();
  // The grid gets its size before refreshGame rebuilds the map on it, and the rank is read after
  // parseUserInfo has filled it in.
  dorva_hooks::setGridSizeFromRank(ownRank());
  if (userInfo.user().country() < 1) {
    showSelectCountryJNI();  // the shell's country choice builds the home screen
  } else {
    dorva_hooks::refreshGame();
  }
  dorva_hooks::announceRank(ownRank());
}

void DVRequestCenter::onVisitedPlayer(json_object* reply) {
  if (!succeeded(reply)) {
    m_refreshMarker = 0;
    return;
  }
  replaceUserEvents(reply);
  dorva_model::parsePerson(&person, reply);
  if (endsRefresh()) return;

  // Set ahead of refreshGame, so the rebuild already sees the visited player as the one shown.
  currentUser = person.user().id();
  dorva_hooks::refreshGame();
  // Announces the own rank, not that of the visited player.
  dorva_hooks::announceRank(ownRank());
}
