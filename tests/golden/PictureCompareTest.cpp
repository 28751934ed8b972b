// The golden comparison itself: the same picture matches, a copy with 1% of
// its pixels changed does not and its difference picture is written and named,
// small channel differences and a few changed pixels are tolerated.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/golden/PictureCompare.h"

namespace {

sim::Picture golden() {
  sim::Picture picture;
  std::string error;
  EXPECT_TRUE(sim::readPng(DORVA_GOLDEN_DIR "/home.png", picture, error)) << error;
  return picture;
}

// Every n-th pixel's red channel moved by `by` (wrapping within 0..255).
sim::Picture changed(sim::Picture picture, size_t every, int by) {
  for (size_t at = 0; at < picture.rgba.size(); at += 4 * every) {
    picture.rgba[at] = static_cast<uint8_t>((picture.rgba[at] + by) % 256);
  }
  return picture;
}

TEST(PictureCompare, TheSamePictureMatches) {
  const sim::Picture picture = golden();
  const golden::Comparison comparison = golden::comparePictures(picture, picture);
  EXPECT_TRUE(comparison.matches());
  EXPECT_EQ(comparison.differing, 0u);
  EXPECT_EQ(comparison.pixels, static_cast<size_t>(picture.width) * picture.height);
}

TEST(PictureCompare, OnePercentChangedFailsAndTheDifferenceIsWrittenAndNamed) {
  const std::string folder = std::string(DORVA_GOLDEN_OUTPUT_DIR) + "/compare";
  const std::string copyPath = folder + "/home-changed.png";
  const std::string differencePath = folder + "/home-changed-difference.png";
  std::filesystem::remove_all(folder);
  const sim::Picture expected = golden();
  const sim::Picture actual = changed(expected, 100, 128);
  std::string error;
  ASSERT_TRUE(sim::writePng(copyPath, actual.width, actual.height, actual.rgba, error)) << error;

  const golden::Verdict verdict = golden::checkPicture(copyPath, DORVA_GOLDEN_DIR "/home.png", differencePath);
  EXPECT_FALSE(verdict.matches);
  const size_t pixels = static_cast<size_t>(expected.width) * expected.height;
  EXPECT_NE(verdict.message.find(std::to_string((pixels + 99) / 100) + " of " + std::to_string(pixels) + " pixels"),
            std::string::npos)
      << verdict.message;
  EXPECT_NE(verdict.message.find("the difference: " + differencePath), std::string::npos) << verdict.message;

  // a changed pixel is red, an unchanged one the picture dimmed
  sim::Picture difference;
  ASSERT_TRUE(sim::readPng(differencePath, difference, error)) << error;
  EXPECT_EQ(difference.rgba, golden::differencePicture(actual, expected).rgba);
  EXPECT_EQ(difference.rgba[0], 255);
  EXPECT_EQ(difference.rgba[1], 0);
  EXPECT_EQ(difference.rgba[2], 0);
  EXPECT_EQ(difference.rgba[4 + 1], expected.rgba[4 + 1] / 3);

  // the golden against itself: a match, and no difference picture
  std::filesystem::remove(differencePath);
  const golden::Verdict same = golden::checkPicture(DORVA_GOLDEN_DIR "/home.png", DORVA_GOLDEN_DIR "/home.png",
                                                    differencePath);
  EXPECT_TRUE(same.matches) << same.message;
  EXPECT_FALSE(std::filesystem::exists(differencePath));
}

TEST(PictureCompare, ToleratesSmallChangesAndFewPixels) {
  const sim::Picture expected = golden();
  struct Case {
    const char* what;
    size_t every;
    int by;
    bool matches;
  };
  const Case cases[] = {
      {"every pixel off by 8", 1, 8, true},
      {"every pixel off by 9", 1, 9, false},
      {"0.4% of the pixels changed", 250, 128, true},
      {"0.6% of the pixels changed", 160, 128, false},
  };
  for (const Case& c : cases) {
    // move down where a channel would wrap, so that the change stays `by`
    sim::Picture base = expected;
    for (size_t at = 0; at < base.rgba.size(); at += 4) {
      if (base.rgba[at] + c.by > 255) base.rgba[at] = static_cast<uint8_t>(255 - c.by);
    }
    EXPECT_EQ(golden::comparePictures(changed(base, c.every, c.by), base).matches(), c.matches) << c.what;
  }
}

TEST(PictureCompare, PicturesOfAnotherSizeDoNotMatch) {
  const sim::Picture expected = golden();
  sim::Picture smaller = expected;
  smaller.height -= 1;
  smaller.rgba.resize(static_cast<size_t>(smaller.width) * smaller.height * 4);
  EXPECT_FALSE(golden::comparePictures(smaller, expected).sameSize);
  EXPECT_FALSE(golden::comparePictures(smaller, expected).matches());
}

}  // namespace
