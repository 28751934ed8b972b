// The signature salts: defaults of their lengths, replaced only by values of
// the same length in printable ASCII.
#include <gtest/gtest.h>

#include <string>

#include "platform/requests/RequestSettings.h"

namespace {

using namespace dorva_requests;

TEST(RequestSettingsTest, DefaultsHaveTheSaltLengths) {
  EXPECT_EQ(signatureSalt().size(), kSignatureSaltLength);
  EXPECT_EQ(uidTokenFirstSalt().size(), kUidTokenFirstSaltLength);
  EXPECT_EQ(uidTokenSecondSalt().size(), kUidTokenSecondSaltLength);
}

// Each row pairs a getter and setter with the length they must keep, so one loop puts all three
// salts through the same checks.
TEST(RequestSettingsTest, OnlyAPrintableSaltOfTheRightLengthIsTaken) {
  struct Salt {
    std::string (*get)();
    bool (*set)(const std::string&);
    size_t length;
  };
  const Salt salts[] = {
      {signatureSalt, setSignatureSalt, kSignatureSaltLength},
      {uidTokenFirstSalt, setUidTokenFirstSalt, kUidTokenFirstSaltLength},
      {uidTokenSecondSalt, setUidTokenSecondSalt, kUidTokenSecondSaltLength},
  };
  for (const Salt& salt : salts) {
    SCOPED_TRACE(salt.length);
    const std::string original = salt.get();
    EXPECT_FALSE(salt.set(std::string(salt.length - 1, 'x')));
    EXPECT_FALSE(salt.set(std::string(salt.length + 1, 'x')));
    // This value and the next have the right length, so only their last character can get them
    // refused: a newline lies below printable ASCII, 0x80 above it.
    EXPECT_FALSE(salt.set(std::string(salt.length - 1, 'x') + "\n"));
    EXPECT_FALSE(salt.set(std::string(salt.length - 1, 'x') + "\x80"));
    EXPECT_EQ(salt.get(), original);

    // Space (0x20) and tilde (0x7E) are the two ends of printable ASCII, so both limits must be
    // accepted.
    const std::string replacement = " ~" + std::string(salt.length - 2, 'k');
    EXPECT_TRUE(salt.set(replacement));
    EXPECT_EQ(salt.get(), replacement);
    // The setter changes state that outlives the test, so the original goes back for whichever
    // test runs next.
    EXPECT_TRUE(salt.set(original));
  }
}

}  // namespace
