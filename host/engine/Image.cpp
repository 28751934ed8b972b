/*
 * Fills an image from PNG bytes, raw pixels or the shell's shared bitmap buffer, and matches the
 * shell's remote pictures to the requests that wait for them. Each init empties the image first
 * and sets its fields only after all checks, so a failed one leaves it empty. A remote request is
 * stored under a ticket, sent to the shell, and later answered through invokeNativeCallBack, which
 * takes the picture from the shared buffer. The waiting requests and the ticket counter are shared
 * by all images, without a lock.
 */
#include "host/engine/Image.h"

#include <android/log.h>
#include <png.h>

#include <map>
#include <memory>

#include "host/android/BitmapDC.h"
#include "host/engine/FileUtils.h"
#include "platform/bridge/DVHandleRegistry.h"

namespace engine {
namespace {

const char* const kTag = "image";

// callbackfuns: the remote-image requests waiting for the shell, by ticket.
struct PendingRemoteImage {
  int target;  // the target's handle: the request does not keep it alive
  PointerSelector selector;
};
std::map<int, PendingRemoteImage> callbackfuns;
// Raised before use, so the first ticket is 1.
int lastTicket = 0;

void premultiply(std::vector<uint8_t>& rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned alpha = rgba[i + 3];
    // Opaque pixels would come out unchanged, so they are skipped.
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    // The alpha byte itself is kept.
    for (size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * alpha + 127) / 255);
  }
}

}  // namespace

Image::Image() = default;

void Image::clear() {
  m_width = 0;
  m_height = 0;
  m_data.clear();
  m_hasAlpha = false;
  m_isPremultipliedAlpha = false;
  m_bitsPerComponent = 0;
}

bool Image::initWithImageFile(const std::string& path) {
  unsigned long size = 0;
  // The bytes are owned here and freed with delete[] on every return.
  std::unique_ptr<unsigned char[]> data(FileUtils::getFileData(path.c_str(), "rb", &size));
  if (!data) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "no image file %s", path.c_str());
    // initWithImageData, which empties the image otherwise, is not reached on this path.
    clear();
    return false;
  }
  if (!initWithImageData(data.get(), size)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "%s is no PNG picture", path.c_str());
    return false;
  }
  return true;
}

bool Image::initWithImageData(const unsigned char* data, size_t size) {
  clear();
  if (!data || size == 0) return false;

  // the header: the size of the picture
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data, size)) return false;
  // Checked before the pixel buffer is allocated, so a header cannot ask for more than 8192 x 8192
  // x 4 bytes, which is 256 MiB.
  if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "a picture of %ux%u is refused", png.width, png.height);
    // A read that has begun but is not finished holds libpng memory, which must be freed by hand;
    // png_image_finish_read frees it itself, even when it fails.
    png_image_free(&png);
    return false;
  }

  // the pixels as RGBA, then premultiplied
  png.format = PNG_FORMAT_RGBA;
  // The size macro depends on the format, so the format must be set first; RGBA takes 4 bytes a
  // pixel.
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "cannot decode the picture: %s", png.message);
    return false;
  }
  premultiply(pixels);
  m_width = static_cast<int>(png.width);
  m_height = static_cast<int>(png.height);
  m_data = std::move(pixels);
  m_hasAlpha = true;
  m_isPremultipliedAlpha = true;
  m_bitsPerComponent = 8;
  return true;
}

bool Image::initWithRawData(const uint8_t* pixels, int width, int height, bool premultiplied) {
  clear();
  if (!pixels || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
  // The pixels are copied, so the caller keeps its own buffer, which must hold width x height x 4
  // bytes.
  m_data.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  if (!premultiplied) premultiply(m_data);
  m_width = width;
  m_height = height;
  m_hasAlpha = true;
  m_isPremultipliedAlpha = true;
  m_bitsPerComponent = 8;
  return true;
}

bool Image::initWithString(const std::string& text, int width, int height, ImageAlign align,
                           const std::string& fontName, int fontSize, bool flag, int value) {
  clear();
  // The shell draws into the shared buffer, and initWithDC must take the result before another
  // drawing replaces it.
  if (!android_host::BitmapDC::createTextBitmap(text, fontName, fontSize, static_cast<int>(align), width, height,
                                                flag, value)) {
    return false;
  }
  return initWithDC();
}

bool Image::initWithDC() {
  clear();
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  if (!android_host::BitmapDC::take(width, height, pixels)) return false;
  // The buffer has already been taken here, so an oversized picture is dropped and not left for
  // the next caller.
  if (width > kMaxSide || height > kMaxSide) return false;
  m_width = width;
  m_height = height;
  m_data = std::move(pixels);
  m_hasAlpha = true;
  // The pixels are kept as the shell gave them: they must arrive premultiplied, since no
  // conversion is done here.
  m_isPremultipliedAlpha = true;
  m_bitsPerComponent = 8;
  return true;
}

// --- Remote images ---

void Image::getRemoteImage(const std::string& url, const Size& size, int target, PointerSelector selector) {
  if (!DVHandleRegistry::find<Object>(target) || !selector) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "getRemoteImage: no target or callback");
    return;
  }
  // kept before the shell is asked, so that even an answer within the call finds it
  const int ticket = ++lastTicket;
  callbackfuns[ticket] = PendingRemoteImage{target, selector};
  if (!android_host::BitmapDC::getRemoteImage(url, static_cast<int>(size.width), static_cast<int>(size.height),
                                              target, ticket)) {
    // The shell did not accept the request, so no answer will come to remove it. If the entry is
    // already gone, erasing by key does nothing.
    callbackfuns.erase(ticket);
  }
}

void Image::invokeNativeCallBack(int handle, int ticket) {
  auto pending = callbackfuns.find(ticket);
  // A known ticket with the wrong handle leaves the request waiting for its proper answer.
  if (pending == callbackfuns.end() || pending->second.target != handle) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "no remote image waits for ticket %d of handle %d", ticket, handle);
    return;
  }
  // Copied out because the erase ends the entry's life. The entry goes before the callback runs,
  // so the callback may start new requests and a repeated answer finds nothing.
  const PointerSelector selector = pending->second.selector;
  callbackfuns.erase(pending);
  Object* target = DVHandleRegistry::find<Object>(handle);
  if (!target) {
    // the shell's picture is freed for nobody
    __android_log_print(ANDROID_LOG_WARN, kTag, "the target of ticket %d is gone: its picture is dropped", ticket);
    // A temporary image takes the shared buffer and frees the pixels, so they cannot be mistaken
    // for a later picture.
    Image().initWithDC();
    return;
  }

  Image* image = new Image();
  // The result is not passed on: if the buffer was empty, the callback still gets an image, with
  // width and height 0.
  image->initWithDC();
  // held through the call, in which it may be taken from its parent
  target->retain();
  (target->*selector)(image);
  target->release();
}

size_t Image::pendingRemoteImageCount() { return callbackfuns.size(); }

}  // namespace engine
