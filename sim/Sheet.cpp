/*
 * Builds one large picture from the screens' PNG files: it sizes a grid for the names, fills it
 * with the background, then scales each picture into its cell and blends its name below. The files
 * must have been written before, under the paths that the same outPath gives. Both drawing helpers
 * write straight into the sheet's pixels without checking bounds, so the size worked out from the
 * cell constants has to match the positions used in the loop.
 */
#include "sim/Sheet.h"

#include <algorithm>
#include <cstdint>

#include "host/engine/Image.h"
#include "host/shell/JvmHost.h"
#include "sim/Screenshot.h"

namespace sim {

namespace {

// One cell: the picture scaled to kCellWidth x kCellHeight, its name below.
constexpr int kCellWidth = 320;
// Pictures are stretched to this 16:9 cell whatever their own shape; a 960x540 frame keeps its
// proportions.
constexpr int kCellHeight = 180;
constexpr int kLabelHeight = 28;
constexpr int kMargin = 8;
constexpr int kColumns = 4;
constexpr int kFontSize = 18;
constexpr uint8_t kBackground[4] = {40, 40, 48, 255};

// The picture scaled into the sheet at (left, top), each cell pixel the
// average of the source pixels it covers.
void drawScaled(const Picture& picture, Picture& sheet, int left, int top) {
  if (picture.width <= 0 || picture.height <= 0) return;
  for (int y = 0; y < kCellHeight; ++y) {
    const int y0 = y * picture.height / kCellHeight;
    // A cell row takes at least one source row. At height 540, row 0 averages source rows 0 to 2;
    // at height 90, rows 0 and 1 both take source row 0, where the plain division would leave row
    // 0 empty and the count below zero.
    const int y1 = std::max(y0 + 1, (y + 1) * picture.height / kCellHeight);
    for (int x = 0; x < kCellWidth; ++x) {
      const int x0 = x * picture.width / kCellWidth;
      const int x1 = std::max(x0 + 1, (x + 1) * picture.width / kCellWidth);
      unsigned sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          const uint8_t* p = &picture.rgba[(static_cast<size_t>(sy) * picture.width + sx) * 4];
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
        }
      }
      const unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
      uint8_t* out = &sheet.rgba[(static_cast<size_t>(top + y) * sheet.width + left + x) * 4];
      for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(sum[c] / count);
      // The sheet stays opaque even where a picture has transparent pixels.
      out[3] = 255;
    }
  }
}

// The name in the shell's white text, centred in the label row; premultiplied
// text over the background.
void drawName(const std::string& name, Picture& sheet, int left, int top) {
  auto* text = new engine::Image();
  if (text->initWithString(name, kCellWidth, kLabelHeight, engine::ImageAlign::Center, "", kFontSize, false, 0)) {
    // Text larger than its row is cut, so it cannot run into the next cell. The row offset below
    // still uses the text's full width, as its pixels are stored that way.
    const int width = std::min(text->getWidth(), kCellWidth);
    const int height = std::min(text->getHeight(), kLabelHeight);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const uint8_t* ink = &text->getData()[(static_cast<size_t>(y) * text->getWidth() + x) * 4];
        uint8_t* out = &sheet.rgba[(static_cast<size_t>(top + y) * sheet.width + left + x) * 4];
        // The ink already carries its alpha, so only the background is weighted: white at alpha
        // 128 is stored as 128, and over 40 gives 128 + 19 = 147.
        for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(ink[c] + out[c] * (255 - ink[3]) / 255);
      }
    }
  }
  text->release();
}

}  // namespace

bool writeSheet(const std::vector<std::string>& names, const std::string& outPath, std::string& sheetPath,
                std::string& error) {
  if (names.empty()) {
    error = "no screens";
    return false;
  }
  if (!shell_host::startJvm()) {
    error = "the JVM with the stand-in shell did not start";
    return false;
  }
  // Fewer than four names make a narrower sheet. Fifteen names give 4 columns and, rounded up, 4
  // rows: 1320x872 pixels with the margins.
  const int columns = std::min<int>(kColumns, static_cast<int>(names.size()));
  const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
  Picture sheet;
  sheet.width = kMargin + columns * (kCellWidth + kMargin);
  sheet.height = kMargin + rows * (kCellHeight + kLabelHeight + kMargin);
  sheet.rgba.resize(static_cast<size_t>(sheet.width) * sheet.height * 4);
  for (size_t i = 0; i < sheet.rgba.size(); ++i) sheet.rgba[i] = kBackground[i % 4];

  for (size_t i = 0; i < names.size(); ++i) {
    // Cells fill row by row: index 5 in four columns is column 1, row 1, so left is 336 and top is
    // 224.
    const int left = kMargin + static_cast<int>(i) % columns * (kCellWidth + kMargin);
    const int top = kMargin + static_cast<int>(i) / columns * (kCellHeight + kLabelHeight + kMargin);
    Picture picture;
    std::string ignored;
    // The reason for an unreadable picture is dropped, and one missing screen does not cost the
    // whole sheet.
    if (readPng(picturePathFor(outPath, names[i]), picture, ignored)) drawScaled(picture, sheet, left, top);
    drawName(names[i], sheet, left, top + kCellHeight);
  }
  sheetPath = picturePathFor(outPath, "sheet");
  return writePng(sheetPath, sheet.width, sheet.height, sheet.rgba, error);
}

}  // namespace sim
