// The grid as a fresh process has it: d = 112, 19 x 20 cells, scene values at
// their start, every cell free.
#pragma once

#include <gtest/gtest.h>

#include "citymap/DVGridMath.h"
#include "citymap/DVGridOccupancy.h"
#include "citymap/DVSceneValues.h"

namespace citymap_test {

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    griddiagonal = 112.0f;
    gridwidth = 19;
    gridheight = 20;
    resetSceneValues();
    clearGridMap();
  }
};

inline engine::Point cell(int column, int row) {
  return engine::Point(static_cast<float>(column), static_cast<float>(row));
}

}  // namespace citymap_test
