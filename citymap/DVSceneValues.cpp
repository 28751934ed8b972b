/*
 * Keeps the scene's four measures as globals that scaling changes in place and a reset copies back
 * from the constants, so scalings without a reset between them compound: with 0.6, 3214 becomes
 * 1928, then 1156.
 */
#include "citymap/DVSceneValues.h"

namespace {

constexpr int kSceneWidth = 3214;
constexpr int kSceneHeight = 1982;
constexpr int kGridOffsetX = 432;
constexpr int kGridOffsetY = 1536;

int scaled(int value, double factor) { return static_cast<int>(value * factor); }

}  // namespace

int SCENE_WIDTH = kSceneWidth;
int SCENE_HEIGHT = kSceneHeight;
int GRID_OFFSET_X = kGridOffsetX;
int GRID_OFFSET_Y = kGridOffsetY;

void resetSceneValues() {
  SCENE_WIDTH = kSceneWidth;
  SCENE_HEIGHT = kSceneHeight;
  GRID_OFFSET_X = kGridOffsetX;
  GRID_OFFSET_Y = kGridOffsetY;
}

void scaleSceneValues(double factor) {
  SCENE_WIDTH = scaled(SCENE_WIDTH, factor);
  SCENE_HEIGHT = scaled(SCENE_HEIGHT, factor);
  GRID_OFFSET_X = scaled(GRID_OFFSET_X, factor);
  GRID_OFFSET_Y = scaled(GRID_OFFSET_Y, factor);
}
