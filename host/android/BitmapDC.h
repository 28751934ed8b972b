// The engine's Java bitmap class (org/dorva/engine/EngineBitmap) seen from
// native code: texts drawn by the shell and pictures it fetches arrive in one
// shared bitmap buffer of RGBA pixels (width x height x 4 bytes, top row
// first, alpha premultiplied), which the shell fills through the native
// nativeInitBitmapDC and an image then takes whole.
//
// Threads: the rendering thread draws and takes; the shell fills the buffer
// there too, one picture at a time. The buffer is locked all the same, so a
// fill from another thread cannot tear a take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace android_host {

class BitmapDC {
 public:
  // Empties the buffer, then has the shell's createTextBitmap draw the text
  // into it; false when the shell lacks the method. The alignment is 0x31
  // left, 0x32 right or 0x33 centre; flag and value go to the shell as given.
  static bool createTextBitmap(const std::string& text, const std::string& fontName, int fontSize, int alignment,
                               int width, int height, bool flag, int value);
  // Asks the shell's getRemoteImage for the picture; false when the shell
  // lacks the method. The answer comes through invokeNativeCallBack.
  static bool getRemoteImage(const std::string& url, int width, int height, int handle, int ticket);

  // What nativeInitBitmapDC hands over: the first width x height x 4 bytes of
  // `pixels`. A size that is not positive or more pixels than given empty the buffer.
  static void fill(int width, int height, const uint8_t* pixels, size_t length);
  // Moves the pixels out, leaving the buffer empty; false when it holds none.
  static bool take(int& width, int& height, std::vector<uint8_t>& pixels);
};

}  // namespace android_host
