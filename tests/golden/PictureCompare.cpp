/*
 * Compares two RGBA pictures byte by byte and turns the outcome into a verdict with a readable
 * message. checkPicture loads both files, has comparePictures count the differing pixels, and
 * builds and writes a difference picture when the sizes agree but too many pixels differ. The
 * count and the red marks rest on the same pixel test, so the picture shows exactly the pixels
 * that were counted.
 */
#include "tests/golden/PictureCompare.h"

#include <cstdlib>

namespace golden {

namespace {

bool pixelDiffers(const uint8_t* a, const uint8_t* b) {
  // Alpha is compared like the colours. A channel at 100 against 108 still passes, 100 against 109
  // does not.
  for (int c = 0; c < 4; ++c) {
    if (std::abs(int(a[c]) - int(b[c])) > kChannelTolerance) return true;
  }
  return false;
}

}  // namespace

// The limit is inclusive: of 10000 pixels, 50 may differ and 51 may not.
bool Comparison::matches() const {
  return sameSize && static_cast<double>(differing) <= kDifferingShare * static_cast<double>(pixels);
}

Comparison comparePictures(const sim::Picture& actual, const sim::Picture& expected) {
  Comparison result;
  // The buffer sizes must agree as well, because the loop below uses one offset for both buffers.
  result.sameSize = actual.width == expected.width && actual.height == expected.height &&
                    actual.rgba.size() == expected.rgba.size();
  result.pixels = static_cast<size_t>(expected.width) * expected.height;
  if (!result.sameSize) return result;
  for (size_t at = 0; at < actual.rgba.size(); at += 4) {
    if (pixelDiffers(&actual.rgba[at], &expected.rgba[at])) ++result.differing;
  }
  return result;
}

sim::Picture differencePicture(const sim::Picture& actual, const sim::Picture& expected) {
  sim::Picture picture = actual;
  // Testing the fourth byte of a pixel against both buffers keeps the loop inside the shorter one.
  for (size_t at = 0; at + 3 < picture.rgba.size() && at + 3 < expected.rgba.size(); at += 4) {
    if (pixelDiffers(&actual.rgba[at], &expected.rgba[at])) {
      picture.rgba[at] = 255;
      picture.rgba[at + 1] = 0;
      picture.rgba[at + 2] = 0;
    } else {
      // Integer division, so a channel of 200 becomes 66.
      for (int c = 0; c < 3; ++c) picture.rgba[at + c] = static_cast<uint8_t>(actual.rgba[at + c] / 3);
    }
    // The result is opaque throughout, so a pixel that differs in alpha alone still shows as red.
    picture.rgba[at + 3] = 255;
  }
  return picture;
}

Verdict checkPicture(const std::string& picturePath, const std::string& goldenPath, const std::string& differencePath) {
  sim::Picture actual;
  sim::Picture expected;
  std::string error;
  if (!sim::readPng(picturePath, actual, error)) return {false, "cannot read " + picturePath + ": " + error};
  if (!sim::readPng(goldenPath, expected, error)) return {false, "cannot read the golden " + goldenPath + ": " + error};

  const Comparison comparison = comparePictures(actual, expected);
  if (!comparison.sameSize) {
    return {false, picturePath + " is " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
                       ", the golden " + goldenPath + " " + std::to_string(expected.width) + "x" +
                       std::to_string(expected.height)};
  }
  if (comparison.matches()) return {true, ""};
  const sim::Picture difference = differencePicture(actual, expected);
  std::string written = differencePath;
  // A failed write does not change the verdict; the reason takes the place of the path in the
  // message.
  if (!sim::writePng(differencePath, difference.width, difference.height, difference.rgba, error)) {
    written = "(not written: " + error + ")";
  }
  return {false, std::to_string(comparison.differing) + " of " + std::to_string(comparison.pixels) +
                     " pixels of " + picturePath + " differ from " + goldenPath + " by more than " +
                     std::to_string(kChannelTolerance) + "; the difference: " + written};
}

}  // namespace golden
