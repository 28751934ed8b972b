// The MD5 object against the test suite of RFC 1321, fed at once and in
// pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/requests/MD5.h"

namespace {

// One input text and the 32 hex digits its digest must print as.
struct Vector {
  std::string message;
  std::string digest;
};

// The lengths matter as much as the texts. The 62-character message leaves no room in its 64-byte
// block for the padding byte and the 8-byte length, and the 80-digit one is longer than a block,
// so both need a second block.
const std::vector<Vector> kRfc1321 = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(MD5Test, GivesTheDigestsOfRfc1321) {
  for (const Vector& v : kRfc1321) {
    SCOPED_TRACE(v.message);
    EXPECT_EQ(MD5(v.message).toString(), v.digest);
  }
}

TEST(MD5Test, PiecesDigestLikeTheWholeText) {
  for (const Vector& v : kRfc1321) {
    SCOPED_TRACE(v.message);
    MD5 md5;
    // One byte per call makes the object carry a part-filled block from call to call. For the
    // empty message the loop does not run, so final() alone has to give the digest.
    for (char c : v.message) md5.update(&c, 1);
    md5.final();
    EXPECT_EQ(md5.toString(), v.digest);
  }
}

TEST(MD5Test, DigestBytesMatchTheirHexForm) {
  MD5 md5("abc");
  const MD5::Digest& bytes = md5.digest();
  EXPECT_EQ(bytes[0], 0x90);
  // The first and last bytes pin the byte order against the hex text, 90...72.
  EXPECT_EQ(bytes[15], 0x72);
  EXPECT_EQ(bytesToHexString(bytes.data(), bytes.size()), md5.toString());
}

TEST(MD5Test, NothingChangesAfterFinal) {
  MD5 md5;
  md5.update(std::string("abc"));
  md5.final();
  // The digest expected below is still that of "abc", so this update and the second final() must
  // have no effect.
  md5.update(std::string("more"));
  md5.final();
  EXPECT_EQ(md5.toString(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5Test, HexFormIsLowercase) {
  // 0x00 and 0x0f show that leading zeros are kept, 0xab and 0xff that letters come out small.
  const uint8_t bytes[] = {0x00, 0x0f, 0xab, 0xff};
  EXPECT_EQ(bytesToHexString(bytes, sizeof(bytes)), "000fabff");
  EXPECT_EQ(bytesToHexString(bytes, 0), "");
}

}  // namespace
