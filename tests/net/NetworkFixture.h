// A started JVM (the shell records the busy indicator and award calls), a
// fake game server on loopback, a short transfer time-out, and a clean shell
// record and turntable flag for every test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/server/FakeGameServer.h"
#include "host/shell/JvmHost.h"
#include "platform/net/NetworkSettings.h"
#include "platform/requests/CommonReplyHandling.h"
#include "tests/net/NetTestSupport.h"

class NetworkFixture : public ::testing::Test {
 protected:
  // Long enough for any loopback answer, short enough for a stalled one.
  static constexpr long kTestTimeoutMs = 1000;

  static void SetUpTestSuite() {
    ASSERT_NE(shell_host::startJvm(), nullptr);
    dorva_net::setTransferTimeoutMs(kTestTimeoutMs);
  }

  void SetUp() override {
    ASSERT_TRUE(server.start());
    shell_host::clearRecordedCalls();
    isHasZhuanpan = false;
  }

  void TearDown() override { server.stop(); }

  std::string url(const std::string& service, const std::string& method) const {
    return server.baseUrl() + service + "/" + method;
  }

  server_host::FakeGameServer server;
};
