#include "citymap/DVGridMath.h"

#include <algorithm>
#include <cmath>

#include "citymap/DVGridOccupancy.h"
#include "citymap/DVSceneValues.h"
#include "host/engine/Node.h"

float griddiagonal = 112.0f;
int gridwidth = 19;
int gridheight = 20;

namespace {

constexpr int kLowestRank = 1;
constexpr int kHighestRank = 200;
constexpr float kCellIndexLimit = 16777216.0f;  // 2^24

bool isOdd(int row) { return row % 2 != 0; }

engine::Point cellPoint(int column, int row) {
  return engine::Point(static_cast<float>(column), static_cast<float>(row));
}

}  // namespace

void setGridSizeFromRank(int rank) {
  const int r = std::clamp(rank, kLowestRank, kHighestRank);
  // Even rows use columns 0..gridwidth-1, rows run 0..2*gridheight-2: both
  // must stay inside gridmap.
  gridwidth = std::min((r - 1) / 2 + 10, kGridMapColumns);
  gridheight = std::min(r / 2 + 10, (kGridMapRows + 1) / 2);
}

int cellIndex(float value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, -kCellIndexLimit, kCellIndexLimit));
}

engine::Point grid2MapPoint(const engine::Point& cell) {
  const int c = cellIndex(cell.x);
  const int r = cellIndex(cell.y);
  const float d = griddiagonal;
  float x = GRID_OFFSET_X + c * d;
  float y = 0;
  if (isOdd(r)) {
    x += d / 2;
    y = (GRID_OFFSET_Y - d / 2) - ((r - 1) / 2) * d / 2;
  } else {
    y = (GRID_OFFSET_Y - d / 4) - (r / 2) * d / 2;
  }
  return engine::Point(x, y);
}

engine::Point map2GridPoint(const engine::Point& point) {
  const float d = griddiagonal;
  const float h = d / 2;
  const float q = d / 4;

  // The rectangle d wide and h high that holds the diamond of cell (c0, 2k).
  const int c0 = cellIndex((point.x - GRID_OFFSET_X) / d);
  const int k = cellIndex((GRID_OFFSET_Y - point.y) / h);

  // The point's place in it, fy measured downward from its top.
  const float fx = point.x - c0 * d - GRID_OFFSET_X;
  const float fy = (GRID_OFFSET_Y - point.y) - k * h;
  const float u = fx / h;

  // The four corners of the rectangle belong to the odd-row neighbours; the
  // comparisons are strict, so a point on an edge goes to the case tested later.
  if ((q - fy) / q > u) return cellPoint(c0 - 1, 2 * k - 1);
  if (u < (fy - q) / q) return cellPoint(c0 - 1, 2 * k + 1);
  if (fy / q < (fx - h) / h) return cellPoint(c0, 2 * k - 1);
  if ((fx - h) / h > (h - fy) / q) return cellPoint(c0, 2 * k + 1);
  return cellPoint(c0, 2 * k);
}

engine::Point model2GridPoint(const engine::Point& modelCell) {
  const int x = cellIndex(modelCell.x);
  const int y = cellIndex(modelCell.y);
  const int row = x + y;
  return cellPoint(x - (row + 1) / 2, row);
}

engine::Point grid2ModelPoint(const engine::Point& cell) {
  const int c = cellIndex(cell.x);
  const int r = cellIndex(cell.y);
  const int halfRowDown = r >= 0 ? r / 2 : (r - 1) / 2;  // floor(r / 2)
  return cellPoint(c + (r + 1) / 2, halfRowDown - c);
}

engine::Point positionFromGridPoint(const engine::Node& sprite, const engine::Point& cell,
                                    const engine::Point& offset) {
  const engine::Point m = grid2MapPoint(cell);
  const float d = griddiagonal;
  const float s = sprite.getScale();
  const engine::Size& size = sprite.getContentSize();
  return engine::Point(m.x + d / 2 - offset.x + size.width * s / 2,
                       m.y + d / 4 - (size.height * s - offset.y) + size.height * s / 2);
}
