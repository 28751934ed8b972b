// The comparison of a screen's picture with its golden picture: a pixel
// differs when one of its channels differs by more than kChannelTolerance;
// the pictures match when their sizes agree and at most kDifferingShare of
// the pixels differ.
#pragma once

#include <cstddef>
#include <string>

#include "sim/Screenshot.h"

namespace golden {

constexpr int kChannelTolerance = 8;
constexpr double kDifferingShare = 0.005;

struct Comparison {
  bool sameSize = false;
  size_t pixels = 0;
  size_t differing = 0;
  bool matches() const;
};

Comparison comparePictures(const sim::Picture& actual, const sim::Picture& expected);
// The actual picture dimmed to a third, its differing pixels pure red. Both
// pictures must be of one size.
sim::Picture differencePicture(const sim::Picture& actual, const sim::Picture& expected);

// The picture file against the golden file: on a mismatch writes the
// difference picture to differencePath. `message` says what differed and names
// the files (or why a file could not be read); empty on a match.
struct Verdict {
  bool matches = false;
  std::string message;
};
Verdict checkPicture(const std::string& picturePath, const std::string& goldenPath, const std::string& differencePath);

}  // namespace golden
