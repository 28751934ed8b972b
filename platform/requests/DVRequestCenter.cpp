/*
 * Builds game requests from a table of operations and queues them. send() looks up the operation's
 * row, valueOf() resolves each listed source to a value, makeFormRequest() puts URL, body and
 * header lines together, and TKNetwork takes the result. The row also decides who hears the
 * outcome: the caller, this object under one of its own tags, or nobody. Account data is read
 * while the request is built, so a queued request keeps the id and token of that moment.
 */
#include "platform/requests/DVRequestCenter.h"

#include "host/android/WallClock.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/net/TKNetwork.h"
#include "platform/requests/DVSessionToken.h"
#include "platform/requests/HeaderLines.h"
#include "platform/requests/MD5.h"
#include "platform/requests/RequestSettings.h"

using namespace dorva_requests;

namespace {

constexpr int kSecondsPerHour = 3600;

int ownUserId() { return userInfo.user().id(); }

}  // namespace

DVRequestCenter* DVRequestCenter::sharedRequestCenter() {
  static DVRequestCenter* const center = new DVRequestCenter();
  return center;
}

// Wraps each text with FormValue's remaining members at their defaults, unlike the GuideTrack
// value below, which sets the second one.
TKHttpRequest* DVRequestCenter::makeRequest(const std::string& service, const std::string& method,
                                            const std::vector<std::string>& params) {
  std::vector<FormValue> values;
  values.reserve(params.size());
  for (const std::string& param : params) values.push_back({param});
  return makeFormRequest(service, method, values);
}

TKHttpRequest* DVRequestCenter::makeFormRequest(const std::string& service, const std::string& method,
                                                const std::vector<FormValue>& values) {
  auto* request = new TKHttpRequest();
  // The record keeps this pointer, so the text has to outlive the request, as a literal does; URL,
  // body and header lines are copied and may come from temporaries.
  request->setMethod("POST");
  request->setUrl((m_texts.baseUrl + service + "/" + method).c_str());
  request->setBody(formBody(values).c_str());

  // the session lines, then the shell's device lines until the home screen is first built
  request->addHeader(("authToken:" + sessionToken()).c_str());
  request->addHeader("dorvaversion:1.0");
  if (isFirstLoad) {
    for (const std::string& line : headerPieces(getMobileParamJNI())) request->addHeader(line.c_str());
  }

  // The caller gets no ownership: to keep the request past the pool's next drain it has to retain
  // it, as addRequest() does.
  request->autorelease();
  return request;
}

// Computed anew on each call, so a changed secretkey counts from the next request built.
std::string DVRequestCenter::getSecKey() const { return MD5(signatureSalt() + userInfo.secretkey()).toString(); }

std::string DVRequestCenter::getAuthToken() const { return sessionToken(); }

std::string DVRequestCenter::getAuthTokenByUID(int uid) const {
  // One clock reading serves both the digest and the suffix, so they cannot name different hours.
  // For uid 7 at 7200 seconds the hour is 2: "7_2" is hashed between the two salts and the token
  // ends in "_2".
  const std::string hour = std::to_string(android_host::wallClockSeconds() / kSecondsPerHour);
  const std::string digest = MD5(uidTokenFirstSalt() + std::to_string(uid) + "_" + hour + uidTokenSecondSalt()).toString();
  return digest.substr(8, 16) + "_" + hour;
}

FormValue DVRequestCenter::valueOf(const ParamSource& source, const std::vector<std::string>& arguments) const {
  switch (source.source) {
    case Source::OwnId:
      return {std::to_string(ownUserId())};
    case Source::ShownId:
      return {std::to_string(currentUser)};
    case Source::Argument:
      // A missing argument becomes an empty value instead of being left out, so the values after
      // it keep their position.
      return {source.index < arguments.size() ? arguments[source.index] : std::string()};
    case Source::Signature:
      return {getSecKey()};
    case Source::Literal:
      return {source.text};
    case Source::Login:
      return {loginText(source.login)};
    case Source::GuideTrack: {
      // The server reads this one value as a query text of its own, so its
      // separators stay as they are; only the step text is encoded.
      const std::string step = arguments.empty() ? std::string() : arguments[0];
      // Id 42, rank 7 and step "5" give "?p0=42&p1=7&p2=5".
      return {"?p0=" + std::to_string(ownUserId()) + "&p1=" + std::to_string(userInfo.user().userproperty().rank()) +
                  "&p2=" + percentEncodeFormValue(step),
              true};
    }
    case Source::None:
      break;
  }
  return {};
}

void DVRequestCenter::send(Operation operation, TKHttpRequestDelegate* delegate, int tag,
                           const std::vector<std::string>& arguments) {
  const RequestOperation& row = requestOperation(operation);
  std::vector<FormValue> values;
  for (const ParamSource& source : row.params) {
    // None ends the row's list: OwnId, Argument, None gives two values.
    if (source.source == Source::None) break;
    values.push_back(valueOf(source, arguments));
  }
  TKHttpRequest* request = makeFormRequest(row.service, row.method, values);

  switch (row.replier) {
    case Replier::Caller:
      // The delegate and tag parameters count in this case only; other rows ignore what the caller
      // passed.
      request->setDelegate(delegate);
      request->setTag(tag);
      break;
    case Replier::UserInfo:
      request->setDelegate(this);
      request->setTag(kUserInfoTag);
      break;
    case Replier::FriendInfo:
      request->setDelegate(this);
      request->setTag(kFriendInfoTag);
      break;
    // With no delegate set, a 200 reply is neither parsed nor passed to the common reply handling.
    case Replier::Nobody:
      break;
  }
  if (row.quiet) request->setShowHint(false);
  // Comes last, because the worker may take the request as soon as it is queued, and its fields
  // are not locked.
  TKNetwork::sharedNetwork()->addRequest(request);
}
