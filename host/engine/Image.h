// A picture in memory: 8-bit RGBA pixels, top row first, alpha premultiplied.
//
// An image comes from a PNG file or its bytes (libpng; straight alpha is
// premultiplied on reading), from pixels handed over, from a text the shell
// draws (initWithString), or from the shared bitmap buffer that the shell
// fills (initWithDC). Textures are made from images.
//
// getRemoteImage, invokeNativeCallBack and initWithDC are the core's addition
// for pictures the shell fetches from a URL: a request is kept under a ticket
// until the shell answers it (in any order), and the target travels to the
// shell as a handle of DVHandleRegistry, never as a pointer. A request holds
// its target by that handle only, so a target may go while its fetch waits
// (a shell may never answer); the answer then reaches nobody.
//
// Rendering thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/engine/Geometry.h"
#include "host/engine/Object.h"
#include "host/engine/Selector.h"

namespace engine {

// The text alignments of the shell's text renderer.
enum class ImageAlign : int { Left = 0x31, Right = 0x32, Center = 0x33 };

class Image : public Object {
 public:
  // Sides above this are refused: no texture could hold them.
  static constexpr int kMaxSide = 8192;

  Image();

  // The file through the file utilities; false (logged) when it is missing or no PNG.
  bool initWithImageFile(const std::string& path);
  bool initWithImageData(const unsigned char* data, size_t size);
  // width x height x 4 bytes of RGBA.
  bool initWithRawData(const uint8_t* pixels, int width, int height, bool premultiplied);
  // The shell draws the text into the shared bitmap buffer, which the image
  // takes (width and height 0: the text's own extent). False when the shell
  // lacks the method or drew nothing.
  bool initWithString(const std::string& text, int width, int height, ImageAlign align, const std::string& fontName,
                      int fontSize, bool flag, int value);
  // Takes the shared bitmap buffer; false, and an empty image, when it holds no pixels.
  bool initWithDC();

  // Asks the shell for the picture at the URL. The target is named by its
  // handle, registered as Object for as long as the target lives (a DVHandle
  // member); when the answer comes, the callback is called on the target, if
  // it still lives, with a new Image (the callback's to release). Nothing
  // happens when the shell lacks the method.
  static void getRemoteImage(const std::string& url, const Size& size, int target, PointerSelector selector);
  // The shell's answer to the ticket; an unknown ticket, or a handle that is
  // not the ticket's, is ignored. The answer of a gone target is dropped.
  static void invokeNativeCallBack(int handle, int ticket);
  // Requests not answered yet.
  static size_t pendingRemoteImageCount();

  int getWidth() const { return m_width; }
  int getHeight() const { return m_height; }
  const std::vector<uint8_t>& getData() const { return m_data; }
  bool hasAlpha() const { return m_hasAlpha; }
  bool isPremultipliedAlpha() const { return m_isPremultipliedAlpha; }
  int getBitsPerComponent() const { return m_bitsPerComponent; }

 private:
  void clear();

  int m_width = 0;
  int m_height = 0;
  std::vector<uint8_t> m_data;
  bool m_hasAlpha = false;
  bool m_isPremultipliedAlpha = false;
  int m_bitsPerComponent = 0;
};

}  // namespace engine
