// Request building: the address, the body, the header lines in their order
// (with the shell's device lines only while the home screen has not been
// built), the bytes on the wire, the signature and the time-bound token.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "host/android/WallClock.h"
#include "host/server/RawHttpCapture.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/net/TKNetwork.h"
#include "platform/requests/DVSessionToken.h"
#include "platform/requests/RequestSettings.h"
#include "tests/net/NetTestSupport.h"
#include "tests/requests/RequestCenterFixture.h"

namespace {

using request_test::RequestCenterTest;
using Lines = std::vector<std::string>;

// Sets the token after the base SetUp, which empties it. In the other order the expected authToken
// lines would have no value.
class RequestBuildingTest : public RequestCenterTest {
 protected:
  void SetUp() override {
    RequestCenterTest::SetUp();
    dorva_requests::setSessionToken("tok-9");
  }
};

TEST_F(RequestBuildingTest, AddressesTheMethodOfTheServiceAndNumbersTheParameters) {
  TKHttpRequest* request = center()->makeRequest("cityService", "collectAuxiliaryCityGold", {"1001", "7"});

  EXPECT_STREQ(request->getMethod(), "POST");
  EXPECT_EQ(std::string(request->getUrl()), server.baseUrl() + "cityService/collectAuxiliaryCityGold");
  // Parameters are numbered from p0 in the order of the list, so "1001" becomes p0 and "7" becomes
  // p1.
  EXPECT_STREQ(request->getBody(), "p0=1001&p1=7");
  EXPECT_EQ(request->getHeaders(), (Lines{"authToken:tok-9", "dorvaversion:1.0"}));
  // Without parameters the body is an empty string; a null pointer would fail this comparison.
  EXPECT_STREQ(center()->makeRequest("userService", "giveNovicePackage", {})->getBody(), "");
}

TEST_F(RequestBuildingTest, DeviceLinesOnlyWhileTheHomeScreenWasNotBuilt) {
  struct Case {
    bool firstLoad;
    const char* deviceText;  // null: the shell gives none
    Lines deviceLines;
  };
  // The device text is split at semicolons and empty pieces are dropped: "imei:3550;;model:X1"
  // gives two lines and ";;" gives none. The last row has device text but no first load, so the
  // flag alone keeps the lines out.
  const std::vector<Case> cases = {
      {true, "imei:3550;;model:X1", {"imei:3550", "model:X1"}},
      {true, "imei:3550", {"imei:3550"}},
      {true, "imei:3550;", {"imei:3550"}},
      {true, ";;", {}},
      {true, nullptr, {}},
      {false, "imei:3550;model:X1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.deviceText ? c.deviceText : "(none)") + (c.firstLoad ? " first load" : ""));
    // Answers stay set until cleared, so without this the row with no device text would get the
    // text of the row before it.
    shell_host::clearAnswers();
    if (c.deviceText) shell_host::setAnswer("getheader", c.deviceText);
    isFirstLoad = c.firstLoad;

    // The two fixed lines come first in every row; device lines are appended after them, and the
    // comparison is sensitive to order.
    Lines expected = {"authToken:tok-9", "dorvaversion:1.0"};
    expected.insert(expected.end(), c.deviceLines.begin(), c.deviceLines.end());
    EXPECT_EQ(center()->makeRequest("userService", "getUserInfo", {"1"})->getHeaders(), expected);
  }
  isFirstLoad = false;
}

TEST_F(RequestBuildingTest, TheWireCarriesTheLinesInOrderAndTheBodyByteForByte) {
  server_host::RawHttpCapture capture;
  ASSERT_TRUE(capture.start());
  shell_host::setAnswer("getheader", "imei:3550;;model:X1");
  isFirstLoad = true;
  TKHttpRequest* request = center()->makeRequest("cityService", "collectAuxiliaryCityGold", {"1001", "7"});
  // The flag is already down when the request is sent, yet the device lines are expected on the
  // wire: they are fixed when makeRequest builds the request.
  isFirstLoad = false;

  // Only the address is replaced, to send the request to the capture instead of the fake server.
  // Headers and body stay as makeRequest built them.
  request->setUrl(capture.url("/dorva/cityService/collectAuxiliaryCityGold").c_str());
  TKNetwork::sharedNetwork()->addRequest(request);
  ASSERT_TRUE(capture.waitForRequest(5000));

  EXPECT_EQ(capture.requestLine(), "POST /dorva/cityService/collectAuxiliaryCityGold HTTP/1.1");
  EXPECT_EQ(net_test::addedHeaderLines(capture.headerLines()),
            (Lines{"authToken:tok-9", "dorvaversion:1.0", "imei:3550", "model:X1"}));
  EXPECT_EQ(capture.body(), "p0=1001&p1=7");
  net_test::pumpFramesFor(50);
}

TEST_F(RequestBuildingTest, SignatureIsTheLowercaseMD5OfTheSaltAndTheSecretKey) {
  userInfo.set_secretkey(request_test::kCannedSecretKey);
  EXPECT_EQ(center()->getSecKey(), "b0ea4b9942e405f742535a0027423eaf");

  userInfo.set_secretkey("");
  EXPECT_EQ(center()->getSecKey(), "6f2735bdd20e9d8e1d0b11de3ba3a5f6");  // the salt alone

  // The salt is a setting outside the fixture, and SetUp does not reset it. It is kept here and
  // put back at the end, or later signatures in this process would use the 18 x's.
  const std::string salt = dorva_requests::signatureSalt();
  // The setter reports whether it took the salt. Stopping here on a refusal avoids comparing a
  // digest made with another salt.
  ASSERT_TRUE(dorva_requests::setSignatureSalt(std::string(18, 'x')));
  userInfo.set_secretkey("k3y");
  EXPECT_EQ(center()->getSecKey(), "ee4f5694b10454b68ffde911ad0becb6");
  dorva_requests::setSignatureSalt(salt);
}

TEST_F(RequestBuildingTest, UidTokenHoldsForTheHour) {
  // 1,700,000,000 s lies 800 s into hour 472222
  android_host::setWallClockOffset(1700000000L - static_cast<long>(std::time(nullptr)));
  // The token is 16 hex digits, an underscore and the hour number: 1,700,000,000 / 3600 = 472222,
  // remainder 800. With 2,800 s left in that hour, the seconds the test itself takes do not change
  // the result.
  EXPECT_EQ(center()->getAuthTokenByUID(1001), "68e5a69467fd5e60_472222");

  // The offset is added to the real time, so the current time is subtracted again to land on a
  // fixed moment, here the same point one hour later.
  android_host::setWallClockOffset(1700000000L + 3600 - static_cast<long>(std::time(nullptr)));
  const std::string nextHour = center()->getAuthTokenByUID(1001);
  EXPECT_EQ(nextHour.substr(16), "_472223");
  // The hex part must change as well, which shows that the hour goes into it and is not just
  // appended.
  EXPECT_NE(nextHour.substr(0, 16), "68e5a69467fd5e60");
  // Back to the real time, since the offset would otherwise stay in force for the tests that
  // follow.
  android_host::setWallClockOffset(0);
}

TEST_F(RequestBuildingTest, AuthTokenIsTheSessionToken) {
  EXPECT_EQ(center()->getAuthToken(), "tok-9");
  // The token is changed between two calls to show that getAuthToken() reads the current one each
  // time.
  dorva_requests::setSessionToken("tok-10");
  EXPECT_EQ(center()->getAuthToken(), "tok-10");
}

}  // namespace
