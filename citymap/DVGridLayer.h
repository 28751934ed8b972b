// The city grid shown in build mode: every cell as a faint white diamond, the
// cells under the building being placed tinted green where it may stand and
// red where it may not, and the grid lines over them. It draws itself with
// GL ES 1.x calls; the cells and lines it draws are also given as data.
//
// The map layer creates it once as a hidden child at (0, 0), so it works in
// map units; it shows it in build mode and moves the highlight with setRect.
//
// Thread: rendering thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "host/engine/Geometry.h"
#include "host/engine/Layer.h"

struct DVGridColor {
  uint8_t r, g, b, a;
  bool operator==(const DVGridColor& other) const {
    return r == other.r && g == other.g && b == other.b && a == other.a;
  }
};

// One cell's diamond as a triangle strip (left, top, bottom, right corners).
struct DVGridCellQuad {
  engine::Point vertices[4];
  DVGridColor color;
};

struct DVGridLine {
  engine::Point from;
  engine::Point to;
  bool operator==(const DVGridLine& other) const { return from == other.from && to == other.to; }
};

class DVGridLayer : public engine::Layer {
 public:
  static constexpr DVGridColor kFreeColor{255, 255, 255, 70};
  static constexpr DVGridColor kOkColor{0, 255, 0, 100};
  static constexpr DVGridColor kBadColor{255, 0, 0, 100};

  static DVGridLayer* node();
  bool init() override;
  void draw() override;

  // The grid's size or place may have changed.
  void update();
  // The footprint to highlight: origin the grid cell (column, row) where the
  // building stands, size its model size; (0, 0, 0, 0) for none.
  void setRect(const engine::Rect& rect);

  // What draw draws, in map units.
  std::vector<DVGridCellQuad> cells() const;
  // The lines through the cells' corners, clipped to the grid's bounds; none
  // when the grid has more columns than gridheight.
  std::vector<DVGridLine> lines() const;
  const engine::Rect& gridBounds() const { return gridBounds_; }
  const engine::Rect& highlightRect() const { return highlightRect_; }

 private:
  engine::Rect gridBounds_;
  engine::Rect highlightRect_;
};
