/*
 * Checks text labels by what reaches the Java shell and what comes back as a texture. Creating a
 * label or changing its text calls createTextBitmap in the shell, which answers through
 * nativeInitBitmapDC with the pixels; the tests compare the recorded calls as text, then look at
 * the label's texture, size and string. The last test removes the Java method before the JVM
 * starts, to see the label survive without it.
 */
#include <string>
#include <vector>

#include "tests/engine/JvmFixture.h"

using namespace engine;

namespace {

using LabelTest = JvmTest;

TEST_F(LabelTest, TextLabelReachesTheShellWithItsExactArguments) {
  // The expected call shows the conversions: size 18.5 is cut to 18, right alignment becomes 50
  // (0x32), and the colour 0xFF0000 prints as 16711680. The answer carries 120 * 30 * 4 = 14400
  // bytes.
  LabelTTF* label =
      LabelTTF::textLabelWithRenderFlags("三国 9", Size(120, 30), TextAlignment::Right, "DejaVu Sans", 18.5f, true,
                                         0xFF0000);
  EXPECT_EQ(callsOf(kBitmapClass),
            (std::vector<std::string>{
                "createTextBitmap(\"三国 9\", \"DejaVu Sans\", 18, 50, 120, 30, true, 16711680)",
                "nativeInitBitmapDC(120, 30, byte[14400])"}));
  ASSERT_NE(label->getTexture(), nullptr);
  EXPECT_EQ(label->getTexture()->getContentSizeInPixels(), Size(120, 30));
  EXPECT_EQ(label->getContentSize(), Size(120, 30));
  EXPECT_EQ(label->getString(), "三国 9");

  // every change of the text draws it again, with the same values
  shell_host::clearRecordedCalls();
  // The record was cleared just before, so entry 0 below can only come from this change of text.
  label->setString("10");
  ASSERT_FALSE(callsOf(kBitmapClass).empty());
  EXPECT_EQ(callsOf(kBitmapClass)[0], "createTextBitmap(\"10\", \"DejaVu Sans\", 18, 50, 120, 30, true, 16711680)");
  EXPECT_EQ(label->getString(), "10");
}

TEST_F(LabelTest, AlignmentsAndTheLabelWithoutABox) {
  struct Case {
    TextAlignment alignment;
    int shellValue;
  };
  // The shell's codes appear in decimal in the recorded call: 0x31 is 49, 0x33 is 51 and 0x32 is
  // 50.
  for (const Case& c : {Case{TextAlignment::Left, 0x31}, Case{TextAlignment::Center, 0x33},
                        Case{TextAlignment::Right, 0x32}}) {
    shell_host::clearRecordedCalls();
    LabelTTF::labelWithString("a", Size(40, 20), c.alignment, "DejaVu Sans", 12);
    ASSERT_FALSE(callsOf(kBitmapClass).empty());
    EXPECT_EQ(callsOf(kBitmapClass)[0],
              "createTextBitmap(\"a\", \"DejaVu Sans\", 12, " + std::to_string(c.shellValue) + ", 40, 20, false, 0)");
  }

  // no box: the text's own extent, centred, false and 0; the texture takes the size the shell drew
  shell_host::clearRecordedCalls();
  LabelTTF* label = LabelTTF::labelWithString("Lv 12", "DejaVu Sans", 14);
  const std::vector<std::string> calls = callsOf(kBitmapClass);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "createTextBitmap(\"Lv 12\", \"DejaVu Sans\", 14, 51, 0, 0, false, 0)");
  // The second call is the shell's answer, whose first two arguments are the drawn width and
  // height. They depend on the font, so they are read from the record instead of being fixed here.
  const std::vector<std::string> drawn = splitArgs(calls[1].substr(calls[1].find('(') + 1));
  const float width = std::stof(drawn[0]);
  const float height = std::stof(drawn[1]);
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  ASSERT_NE(label->getTexture(), nullptr);
  EXPECT_EQ(label->getContentSize(), Size(width, height));
}

TEST_F(LabelTest, DevicePixelsGoToTheShell) {
  // With a factor of 2 the font size is scaled before it is cut: 9.75 * 2 = 19.5 gives 19, while
  // cutting first would give 18. The box of 50 x 10 becomes 100 x 20 pixels.
  director()->setContentScaleFactor(2);
  LabelTTF* label = LabelTTF::labelWithString("x", Size(50, 10), TextAlignment::Left, "DejaVu Sans", 9.75f);
  // Put back before the assertions, because a failing ASSERT leaves the test at once and the
  // factor would stay at 2.
  director()->setContentScaleFactor(1);
  ASSERT_FALSE(callsOf(kBitmapClass).empty());
  EXPECT_EQ(callsOf(kBitmapClass)[0], "createTextBitmap(\"x\", \"DejaVu Sans\", 19, 49, 100, 20, false, 0)");
  ASSERT_NE(label->getTexture(), nullptr);
  EXPECT_EQ(label->getTexture()->getContentSizeInPixels(), Size(100, 20));
}

// Characters outside the basic plane reach the shell whole and are drawn; the
// JDK shapes them with its text shaper, whose own allocations stay until exit.
TEST_F(LabelTest, TextOutsideTheBasicPlaneIsDrawn) {
  // Both characters take four bytes in UTF-8 but a surrogate pair in a Java string, so a
  // conversion that handles only three-byte sequences would damage them.
  const std::string text = "\xF0\xA0\x80\x80 城 \xF0\x9F\x8F\xAF";  // U+20000, U+1F3EF
  LabelTTF* label = LabelTTF::labelWithString(text, "DejaVu Sans", 14);
  const std::vector<std::string> calls = callsOf(kBitmapClass);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "createTextBitmap(\"" + text + "\", \"DejaVu Sans\", 14, 51, 0, 0, false, 0)");
  ASSERT_NE(label->getTexture(), nullptr);
  EXPECT_GT(label->getContentSize().width, 0);
  EXPECT_EQ(label->getString(), text);
}

TEST_F(LabelTest, EmptyTextLeavesTheLabelWithoutTexture) {
  LabelTTF* label = LabelTTF::labelWithString("", "DejaVu Sans", 14);
  EXPECT_EQ(label->getTexture(), nullptr);
  EXPECT_EQ(label->getContentSize(), Size());
  // A label that began empty must still be able to gain a texture later.
  label->setString("ok");
  EXPECT_NE(label->getTexture(), nullptr);
}

// The shell's bitmap class without createTextBitmap: needs a process of its own.
class LabelWithoutShellMethodTest : public JvmTest {
 protected:
  void SetUp() override {
    // The method has to be removed before the JVM starts, so the test is skipped when an earlier
    // one has already started it in this process.
    if (shell_host::jvm() != nullptr) GTEST_SKIP() << "needs a process of its own (ctest runs it in one)";
    ASSERT_TRUE(shell_host::removeMethods(kBitmapClass, {"createTextBitmap"}));
    JvmTest::SetUp();
  }
};

TEST_F(LabelWithoutShellMethodTest, LabelKeepsItsTextAndHasNoTexture) {
  LabelTTF* label = LabelTTF::textLabelWithRenderFlags("9", Size(20, 20), TextAlignment::Center, "DejaVu Sans", 12,
                                                       true, 0);
  EXPECT_EQ(label->getTexture(), nullptr);
  EXPECT_EQ(label->getString(), "9");
  EXPECT_EQ(label->getContentSize(), Size());
  // The failed method lookup must not leave a Java exception pending, which would upset the JNI
  // calls that follow.
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_TRUE(android_host::logContains("JniHelper", "createTextBitmap"));
  label->setString("10");
  EXPECT_EQ(label->getString(), "10");
}

}  // namespace
