// The city scene's size and the grid's place on it, in map units. The first
// refresh after a login shrinks them for small-screen assets; the logout puts
// them back, so the shrinking is applied once per login.
//
// Thread: rendering thread only; no lock.
#pragma once

extern int SCENE_WIDTH;    // 3214
extern int SCENE_HEIGHT;   // 1982
extern int GRID_OFFSET_X;  // 432: map x of the grid's left edge
extern int GRID_OFFSET_Y;  // 1536: map y of the grid's top edge

// Back to the start values above (the logout).
void resetSceneValues();

// Each of the four multiplied by factor in double precision and truncated to
// an integer (0.6 for small-screen assets: 3214 -> 1928, 1982 -> 1189,
// 432 -> 259, 1536 -> 921).
void scaleSceneValues(double factor);
