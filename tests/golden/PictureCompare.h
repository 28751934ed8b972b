// The comparison of a screen's picture with its golden picture: a pixel
// differs when one of its channels differs by more than kChannelTolerance;
// the pictures match when their sizes agree and at most kDifferingShare of
// the pixels differ.
#pragma once

#include <cstddef>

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

}  // namespace golden
