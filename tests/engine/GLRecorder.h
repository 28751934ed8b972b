// A small recording layer between the library and GL: this test executable
// defines glDrawArrays itself (and exports it), so the library's calls land
// here first; each call is recorded with the vertex and colour arrays it
// draws and the texture state at that moment, then passed on to Mesa.
#pragma once

#include <GLES/gl.h>

#include <cstdint>
#include <vector>

struct RecordedDraw {
  GLenum mode = 0;
  GLsizei count = 0;
  std::vector<float> vertices;  // x, y pairs, when the array is of two floats
  std::vector<uint8_t> colors;  // RGBA, when the colour array is on and of four bytes
  bool texturing = false;       // GL_TEXTURE_2D
  bool texCoordArray = false;   // GL_TEXTURE_COORD_ARRAY
};

// Starts recording afresh.
void startRecordingDraws();
std::vector<RecordedDraw> recordedDraws();
