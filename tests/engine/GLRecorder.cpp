/*
 * Captures glDrawArrays calls in one process-wide list before forwarding them. A call copies the
 * current arrays and texture switches into a record, appends it, then runs the real function.
 * Reading the list gives a copy, so a result taken earlier does not change with later draws.
 */
#include "tests/engine/GLRecorder.h"

#include <dlfcn.h>

namespace {

std::vector<RecordedDraw> draws;

using DrawArrays = void (*)(GLenum, GLint, GLsizei);

DrawArrays realDrawArrays() {
  // RTLD_NEXT skips the definition below and finds the next one in search order; a plain call
  // would recurse into this file. The lookup runs once.
  static DrawArrays real = reinterpret_cast<DrawArrays>(dlsym(RTLD_NEXT, "glDrawArrays"));
  return real;
}

// The array's elements first..first+count of `size` components, stride in bytes (0: packed).
template <class T>
std::vector<T> copyArray(GLenum pointerName, GLenum sizeName, GLenum strideName, GLint wantedSize, GLint first,
                         GLsizei count) {
  GLint size = 0;
  GLint stride = 0;
  void* pointer = nullptr;
  glGetIntegerv(sizeName, &size);
  glGetIntegerv(strideName, &stride);
  glGetPointerv(pointerName, &pointer);
  std::vector<T> values;
  if (size != wantedSize || !pointer) return values;
  // A stride of 0 means packed: two floats give a step of 8 bytes, so element 3 starts at byte 24.
  const size_t step = stride ? static_cast<size_t>(stride) : sizeof(T) * static_cast<size_t>(size);
  for (GLsizei i = first; i < first + count; ++i) {
    const T* element = reinterpret_cast<const T*>(static_cast<const uint8_t*>(pointer) + step * static_cast<size_t>(i));
    values.insert(values.end(), element, element + size);
  }
  return values;
}

}  // namespace

void startRecordingDraws() { draws.clear(); }

std::vector<RecordedDraw> recordedDraws() { return draws; }

extern "C" GL_API void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  RecordedDraw draw;
  draw.mode = mode;
  draw.count = count;
  draw.vertices = copyArray<float>(GL_VERTEX_ARRAY_POINTER, GL_VERTEX_ARRAY_SIZE, GL_VERTEX_ARRAY_STRIDE, 2, first,
                                   count);
  if (glIsEnabled(GL_COLOR_ARRAY)) {
    draw.colors = copyArray<uint8_t>(GL_COLOR_ARRAY_POINTER, GL_COLOR_ARRAY_SIZE, GL_COLOR_ARRAY_STRIDE, 4, first,
                                     count);
  }
  draw.texturing = glIsEnabled(GL_TEXTURE_2D);
  draw.texCoordArray = glIsEnabled(GL_TEXTURE_COORD_ARRAY);
  draws.push_back(draw);
  realDrawArrays()(mode, first, count);
}
