// The real protoc, with the schema file, is the independent peer: it reads our
// bytes and writes bytes that we read, as the Java shell does.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "model/ByteForm.h"
#include "tests/model/SampleRecords.h"
#include "tests/model/WireBytes.h"

using namespace dorva_model;

namespace {

class PeerCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/dorva-peer-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    for (const char* name : {"/in", "/out"}) std::remove((dir_ + name).c_str());
    rmdir(dir_.c_str());
  }

  // Runs protoc with one mode argument, the input file fed on stdin; gives its stdout.
  std::string protoc(const std::string& mode, const std::string& input) {
    std::ofstream(dir_ + "/in", std::ios::binary) << input;
    std::string command = std::string("'") + DORVA_PROTOC + "' --proto_path='" + DORVA_SOURCE_DIR + "' " + mode +
                          " '" + DORVA_SOURCE_DIR + "/model/dorvamodel.proto' < '" + dir_ + "/in' > '" + dir_ +
                          "/out'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream out(dir_ + "/out", std::ios::binary);
    std::stringstream text;
    text << out.rdbuf();
    return text.str();
  }

  std::string dir_;
};

}  // namespace

TEST_F(PeerCheck, ProtocDecodesOurBytesToTheSameValues) {
  EXPECT_EQ(protoc("--decode=dorva_model.UserInfo", wire::bytesOf(sampleUserInfo())), kSampleUserInfoText);
}

TEST_F(PeerCheck, BytesEncodedByProtocReadBackIntoTheSameRecord) {
  std::string bytes = protoc("--encode=dorva_model.UserInfo", kSampleUserInfoText);
  ASSERT_FALSE(bytes.empty());

  bool complete = false;
  UserInfo info = wire::recordFrom<UserInfo>(bytes, &complete);
  EXPECT_TRUE(complete);
  EXPECT_EQ(wire::bytesOf(info), wire::bytesOf(sampleUserInfo()));
  EXPECT_EQ(info.user().name(), "张飞");
  EXPECT_EQ(info.officerlist(1).equiplist(0).xmlid(), 4002);
}
