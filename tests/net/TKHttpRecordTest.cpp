// The request record's fields and the reply buffer's growth and cap.
#include <gtest/gtest.h>

#include <string>

#include "platform/net/TKHttpRequest.h"
#include "platform/net/TKReplyBuffer.h"

namespace {

TEST(TKHttpRecordTest, StartsWithItsDefaults) {
  TKHttpRequest request;
  EXPECT_EQ(request.getUrl(), nullptr);
  EXPECT_EQ(request.getBody(), nullptr);
  EXPECT_EQ(request.getTag(), 0);
  EXPECT_STREQ(request.getMethod(), "GET");
  EXPECT_EQ(request.getTimeoutInterval(), 30);
  EXPECT_EQ(request.getDelegate(), nullptr);
  EXPECT_STREQ(request.getResponse(), "");
  EXPECT_STREQ(request.getError(), "");
  EXPECT_TRUE(request.getHeaders().empty());
  EXPECT_TRUE(request.getShowHint());
}

TEST(TKHttpRecordTest, KeepsCopiesOfTheLastTexts) {
  TKHttpRequest request;
  std::string url = "http://127.0.0.1/first";
  request.setUrl(url.c_str());
  // Changing the caller's string after the call shows that the record holds its own copy and not
  // the pointer.
  url = "changed";
  EXPECT_STREQ(request.getUrl(), "http://127.0.0.1/first");
  request.setUrl("http://127.0.0.1/second");
  EXPECT_STREQ(request.getUrl(), "http://127.0.0.1/second");
  request.setBody("p0=1");
  // Null clears the body; it does not leave the earlier text in place.
  request.setBody(nullptr);
  EXPECT_EQ(request.getBody(), nullptr);
}

// A line with a carriage return or a line feed anywhere in it is dropped whole, not cut at the
// break, even when the break comes last. Sent as it is, "a:1\r\nb:2" would become two header
// lines. Of the five lines here, two stay.
TEST(TKHttpRecordTest, HeaderLinesKeepTheirOrderAndLineBreaksAreDropped) {
  TKHttpRequest request;
  request.addHeader("authToken:t");
  request.addHeader("a:1\r\nb:2");
  request.addHeader("c:3\n");
  request.addHeader("d:4\r");
  request.addHeader("dorvaversion:1.0");
  EXPECT_EQ(request.getHeaders(), (std::vector<std::string>{"authToken:t", "dorvaversion:1.0"}));
}

TEST(TKReplyBufferTest, PiecesAddUpToOneTerminatedText) {
  TKReplyBuffer buffer;
  EXPECT_STREQ(buffer.text(), "");
  std::string expected;
  // The pieces add up to 13890 characters (20 + 270 + 3600 + 10000 for numbers of one to four
  // digits with their commas), so the buffer has to grow on the way.
  for (int i = 0; i < 3000; ++i) {
    std::string piece = std::to_string(i) + ",";
    expected += piece;
    ASSERT_EQ(TKReplyBuffer::write_data(piece.data(), 1, piece.size(), &buffer), piece.size());
  }
  EXPECT_EQ(std::string(buffer.text()), expected);

  // the next reply starts empty
  buffer.reset();
  EXPECT_STREQ(buffer.text(), "");
  char two[] = {'o', 'k'};
  // The length is size times count, here 2 x 1, as in libcurl's write callback. The array has no
  // terminator, so the buffer must supply one.
  TKReplyBuffer::write_data(two, 2, 1, &buffer);
  EXPECT_STREQ(buffer.text(), "ok");
}

TEST(TKReplyBufferTest, StopsAReplyThatPassesTheCap) {
  TKReplyBuffer buffer;
  std::string chunk(1024 * 1024, 'z');
  // The cap is reached exactly, in whole chunks of 1 MB; a full buffer still counts as acceptable.
  for (size_t written = 0; written < TKReplyBuffer::kMaxReplyBytes; written += chunk.size()) {
    ASSERT_EQ(TKReplyBuffer::write_data(chunk.data(), 1, chunk.size(), &buffer), chunk.size());
  }
  EXPECT_FALSE(buffer.tooLarge());
  EXPECT_EQ(buffer.size(), TKReplyBuffer::kMaxReplyBytes);

  char one = 'z';
  // Returning fewer bytes than were offered makes libcurl abort the transfer, and tooLarge() then
  // tells this abort from other failures.
  EXPECT_EQ(TKReplyBuffer::write_data(&one, 1, 1, &buffer), 0u);
  EXPECT_TRUE(buffer.tooLarge());
  buffer.reset();
  EXPECT_FALSE(buffer.tooLarge());
}

}  // namespace
