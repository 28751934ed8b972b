// The single builder of game-server requests: one send operation per game
// action (their services, methods and body values are the table of
// RequestOperations.h), the per-platform logins, visits, and the handler of
// the user-information (tag 0) and visited-player (tag 1) replies.
//
// Every send operation takes the delegate that hears the reply first, then
// the operation's own arguments in their documented order; integers go into
// the body in decimal, texts percent-encoded (FormBody.h). p0 is the own
// player's id unless the table says otherwise; "shown" is currentUser.
//
// Threads: rendering thread only: the send operations, the logins (the
// shell's natives hand them over), visit and the reply handlers. The session
// token lives in DVSessionToken.h behind its mutex, since the shell's
// synchronous POST reads it on its own threads.
#pragma once

#include <json-c/json.h>

#include <string>
#include <vector>

#include "platform/net/TKHttpRequestDelegate.h"
#include "platform/requests/FormBody.h"
#include "platform/requests/RequestOperations.h"

class TKHttpRequest;

namespace dorva_requests {
struct LoginRow;
struct PlatformRequest;
}  // namespace dorva_requests

// The platform code of the last login: 1 Tamsi, 2 the other-platform login,
// 3 Sundra, 4 Pk, 5 Vek; 0 at start. Logins without a code leave it.
// Rendering thread.
extern int g_isByTamsi;

// True from start-up and after each logout until the next build of the home
// screen ends (the root layer clears and sets it); while it is set, requests
// carry the shell's device header lines. Rendering thread.
extern bool isFirstLoad;

// What the logins stored for later requests; empty at start, kept over a
// logout, overwritten by the next login's texts. Never logged.
struct DVLoginTexts {
  std::string loginId;
  std::string baseUrl;
  std::string secondary;
  std::string pkCopy;
  std::string vekCopy;
  std::string harvoFirst;
  std::string harvoSecond;
  std::string yothCopy;
  std::string riloCopy;
};

class DVRequestCenter : public TKHttpRequestDelegate {
 public:
  // The tags of the centre's own requests.
  static constexpr int kUserInfoTag = 0;
  static constexpr int kFriendInfoTag = 1;

  // Created on first use, never destroyed.
  static DVRequestCenter* sharedRequestCenter();

  // A POST to <base URL><service>/<method> with the body p0..pN of the given
  // values (no values: an empty body) and the session header lines; while
  // isFirstLoad is set also the shell's device lines. Autoreleased, not
  // queued.
  TKHttpRequest* makeRequest(const std::string& service, const std::string& method,
                             const std::vector<std::string>& params);

  // The signature of the output and harvest requests: the lowercase MD5 of
  // the signature salt followed by the own account's secret key.
  std::string getSecKey() const;
  // A copy of the session token.
  std::string getAuthToken() const;
  // A token for a user id that holds for the current hour: 16 characters of
  // an MD5, "_" and the hour number.
  std::string getAuthTokenByUID(int uid) const;

  // The logins, with the shell's texts in the order its natives pass them.
  // Each stores its texts, sets its platform code and sends its platform's
  // user-information request.
  void didLogin(const std::string& uid, const std::string& token, const std::string& baseUrl);
  void didLoginByTamsi(const std::string& uid, const std::string& secondary, const std::string& baseUrl);
  void didLoginforHK(const std::string& uid, const std::string& secondary, const std::string& baseUrl);
  void didLoginOfSundra(const std::string& uid, const std::string& secondary, const std::string& baseUrl);
  void didLoginOfPk(const std::string& uid, const std::string& token, const std::string& secondary,
                    const std::string& baseUrl);
  void didLoginOfVek(const std::string& token, const std::string& secondary, const std::string& baseUrl);
  void didHarvoLogin(const std::string& uid, const std::string& token, const std::string& second,
                     const std::string& baseUrl);
  void didYothLogin(const std::string& uid, const std::string& yoth, const std::string& baseUrl);
  void didRiloLogin(const std::string& token, const std::string& baseUrl);

  // Shows that player's city: another player's information (tag 1), or the
  // own account again through the last login's platform request (tag 0).
  void visit(int userId);
  // visit whose reply updates the records only, without rebuilding the map.
  void refreshModel(int userId);

  void onHttpRequestResponse(TKHttpRequest* request, json_object* reply) override;
  // Ends a refreshModel under way; nothing else.
  void onHttpRequestError(TKHttpRequest* request, const char* error) override;

  // The "userEvents" object of the latest successful user-information or
  // visit reply (the map's animals read it), or null. Owned by the centre.
  json_object* getUserEvents() const { return m_userEvents; }
  const DVLoginTexts& loginTexts() const { return m_texts; }

  // City, building and item actions.
  void sendRemoveItemRequest(TKHttpRequestDelegate* delegate, int kind, int itemId, int tag);
  void sendSingleDecorateRequest(TKHttpRequestDelegate* delegate, const std::string& placement, int tag);
  void sendHarvestRequest(TKHttpRequestDelegate* delegate, int tag, int buildingId);
  void sendGenerateOutputRequest(TKHttpRequestDelegate* delegate, int tag, int buildingId);
  void sendHarvestRequestOnKey(TKHttpRequestDelegate* delegate, int tag, const std::string& ids);
  void sendCollectMainCityGoldRequest(TKHttpRequestDelegate* delegate, int tag);
  void sendCollectAuxiliaryCityGoldRequest(TKHttpRequestDelegate* delegate, int tag, int cityId);
  void sendCollectSubCityGoldRequest(TKHttpRequestDelegate* delegate, int tag, int cityId);
  void sendDoConscriptToFriendCityRequest(TKHttpRequestDelegate* delegate, const std::string& text, int n, int tag);
  void sendDoLevyToFriendCityRequest(TKHttpRequestDelegate* delegate, const std::string& text, int n, int tag);
  void sendDoHelpToFriendCityRequest(TKHttpRequestDelegate* delegate, const std::string& text, int n, int tag);
  void sendWithdrawRequest(TKHttpRequestDelegate* delegate, const std::string& text, int n, int tag);
  void sendCleanNegativeStateRequest(TKHttpRequestDelegate* delegate, int n, int tag);
  void sendGiveUpRequest(TKHttpRequestDelegate* delegate, int n, int tag);
  void sendCleanBuildingFireRequest(TKHttpRequestDelegate* delegate, int tag, const std::string& text);
  void sendFinishTrainingRequest(TKHttpRequestDelegate* delegate, int tag, int n);
  void sendBreakTrainingRequest(TKHttpRequestDelegate* delegate, int tag, int n);
  void sendIncorporateSoldierRequest(TKHttpRequestDelegate* delegate, int tag);
  void sendKillAnimalRequest(TKHttpRequestDelegate* delegate, int tag, int animalType);
  void sendHaveCollectByChapterRequest(TKHttpRequestDelegate* delegate, int tag, int a, int b);
  void sendClickBubbleRequest(TKHttpRequestDelegate* delegate, int tag, const std::string& text1,
                              const std::string& text2);

  // Player and friends.
  void sendGiveNovicePackageRequest(TKHttpRequestDelegate* delegate, int tag);
  void sendPickContinuityAwardsRequest(TKHttpRequestDelegate* delegate, int tag);
  void sendAddAttentionRequest(TKHttpRequestDelegate* delegate, int tag);
  void sendDeleteAttentionRequest(TKHttpRequestDelegate* delegate, int tag);
  void sendApplyNewFriendRequest(TKHttpRequestDelegate* delegate, int tag);
  // Tag 1, answered to the request centre.
  void sendGetNetFriendInfoRequest(const std::string& visitedId);
  // No delegate, no tag.
  void sendNewGuideTrackServiceStep(const std::string& step);

  // War rooms, arena and campaign.
  void sendDispatchRoomLeaseForRequest(TKHttpRequestDelegate* delegate, int level, const std::string& text, int tag);
  void sendContinueRoomLeaseForRequest(TKHttpRequestDelegate* delegate, int a, int b, const std::string& text,
                                       int tag);
  // The renewal without the text: p0, p1 = a and p2 = b only.
  void sendContinueRoomLeaseForRequest(TKHttpRequestDelegate* delegate, int a, int b, int tag);
  void sendFindStrongholdsRequest(TKHttpRequestDelegate* delegate, int a, int b, int tag);
  void sendGetStongholdRequest(TKHttpRequestDelegate* delegate, int a, int b, int tag);
  // b and d are not sent.
  void sendOccupyStrongholdRequest(TKHttpRequestDelegate* delegate, int a, const std::string& text, int b, int c,
                                   int d, int tag);
  void sendRetreatStrongholdRequest(TKHttpRequestDelegate* delegate, int a, int tag);
  void sendGetMaxWinNumRequest(TKHttpRequestDelegate* delegate, int tag);
  void sendFindArenaholdsRequest(TKHttpRequestDelegate* delegate, int a, int b, int tag);
  void sendRetreatArenaHoldRequest(TKHttpRequestDelegate* delegate, int a, int tag);
  void sendGetCurrentPointRequest(TKHttpRequestDelegate* delegate, int tag);
  void sendLoadEnemiesRequest(TKHttpRequestDelegate* delegate, int tag);

  // User information: tag 0, answered to the request centre; the stored
  // login texts fill the values the arguments do not.
  void sendGetUserInfoRequest(const std::string& id);
  void sendHarvoGetUserInfoRequest(const std::string& id);
  void sendYothGetUserInfoRequest(const std::string& id);
  void sendRiloGetUserInfoRequest(const std::string& token);
  void sendGetUserInfoRequestByTamsi(const std::string& id);
  void sendGetUserInfoRequestforHK(const std::string& id);
  void sendGetUserInfoRequestOfSundra(const std::string& id, const std::string& text);
  void sendGetUserInfoRequestOfPk(const std::string& id, const std::string& text);
  void sendGetUserInfoRequestOfVek(const std::string& text);

 private:
  DVRequestCenter() = default;

  // The one reader of the operation table: body values from their sources,
  // delegate, tag and busy indicator, then the network queue.
  void send(dorva_requests::Operation operation, TKHttpRequestDelegate* delegate, int tag,
            const std::vector<std::string>& arguments);
  dorva_requests::FormValue valueOf(const dorva_requests::ParamSource& source,
                                    const std::vector<std::string>& arguments) const;
  TKHttpRequest* makeFormRequest(const std::string& service, const std::string& method,
                                 const std::vector<dorva_requests::FormValue>& values);

  // A stored login text (the token is read from DVSessionToken.h).
  std::string loginText(dorva_requests::LoginText text) const;
  void storeLoginText(dorva_requests::LoginText text, const std::string& value);
  // Stores the texts as the login's row says, sets its platform code and
  // sends its request.
  void login(const dorva_requests::LoginRow& row, const std::vector<std::string>& texts);
  // A platform's user-information request, its arguments from the stored
  // login texts.
  void sendPlatformUserInfo(const dorva_requests::PlatformRequest& request);

  void replaceUserEvents(json_object* reply);
  void onOwnInformation(json_object* reply);
  void onVisitedPlayer(json_object* reply);
  // True (and the marker cleared) when the reply ends a refreshModel.
  bool endsRefresh();

  static constexpr int kRefreshing = 1000;

  int m_refreshMarker = 0;  // kRefreshing while a refreshModel visit is under way
  DVLoginTexts m_texts;
  json_object* m_userEvents = nullptr;  // one reference of its own
};
