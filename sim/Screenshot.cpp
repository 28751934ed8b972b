/*
 * Moves RGBA pixels between memory and PNG files through libpng's simplified API, and derives the
 * path a named picture has. Writer and reader share one layout, tightly packed rows of four bytes
 * a pixel, so a picture read here can be written again as it is.
 */
#include "sim/Screenshot.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace sim {

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error) {
  // The sign is tested first, because a negative size cast to size_t would become huge. A 960x540
  // frame must hold 2073600 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    error = "the frame does not match its size";
    return false;
  }
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ignored;
  // A folder that cannot be made is not reported here: the write below then fails and gives the
  // reason.
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
    error = image.message;
    return false;
  }
  return true;
}

bool readPng(const std::string& path, Picture& picture, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = image.message;
    return false;
  }
  // Set between the two read calls, this makes libpng convert whatever the file holds to four
  // 8-bit channels; the buffer size below depends on it.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba = std::move(pixels);
  return true;
}

std::string picturePathFor(const std::string& outPath, const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(outPath).parent_path();
  return (folder / ("dorva-sim-" + name + ".png")).string();
}

}  // namespace sim
