// Which sprite stands on each grid cell, and the footprints of buildings.
//
// A footprint is a building's model size (width model cells along the model x
// axis, height along y) placed at a grid cell: it covers the model cells
// (mx + i, my + j), 0 <= i < width, 0 <= j < height, with (mx, my) the cell's
// model cell. Both functions walk its cells in the same order: for each i a
// line starting at column c + (r mod 2 + i) / 2, row r + i, then height cells
// each one row lower and, on an odd row, one column to the left. Sizes and
// cells are truncated toward zero first.
//
// Thread: rendering thread only; gridmap has no lock.
#pragma once

#include "host/engine/Geometry.h"

constexpr int kGridMapColumns = 20;
constexpr int kGridMapRows = 39;
constexpr int kFreeCell = -1;

// gridmap[column][row]: kFreeCell, or the tag of the city or building sprite
// standing there. Every cell is free at load.
extern int gridmap[kGridMapColumns][kGridMapRows];

// Frees every cell.
void clearGridMap();

// Writes value into the footprint's cells (a sprite's tag to occupy them,
// kFreeCell to free them). The whole walk ends at the first cell outside
// gridmap.
void putInGrid(const engine::Size& size, int value, const engine::Point& cell);

// Frees the footprint's cells that hold tag; cells of other sprites stay.
// The walk ends at the first cell outside gridmap, as putInGrid's does.
void releaseInGrid(const engine::Size& size, int tag, const engine::Point& cell);

// True when every cell of the footprint lies in the grid (0 <= column <
// gridwidth - row mod 2, 0 <= row < 2 * gridheight - 1, and inside gridmap)
// and is free; also true for a width or height of 0 or less. A building being
// moved must have its own cells freed first.
bool canPutInGrid(const engine::Size& size, const engine::Point& cell);
