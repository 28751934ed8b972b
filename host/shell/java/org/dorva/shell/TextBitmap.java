package org.dorva.shell;

import java.awt.Color;
import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics2D;
import java.awt.GraphicsEnvironment;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;

// A text drawn with java.awt into RGBA pixels, alpha premultiplied, rows top to bottom, as the
// engine's bitmap buffer takes them. White text; with the outline flag, a one-pixel outline in
// the given RGB colour. A zero width or height takes the text's own extent. The font is the
// named family when this machine has it and it can show every character of the text; otherwise
// the default family, WenQuanYi Micro Hei (fonts-wqy-microhei), which draws Chinese and Latin
// text alike, so a name like "曹操" is as legible as "Zhao Yun".
public final class TextBitmap {
  static final String DEFAULT_FAMILY = "WenQuanYi Micro Hei";
  private static final int ALIGN_LEFT = 0x31;
  private static final int ALIGN_RIGHT = 0x32;

  public final int width;
  public final int height;
  public final byte[] pixels;

  private TextBitmap(int width, int height, byte[] pixels) {
    this.width = width;
    this.height = height;
    this.pixels = pixels;
  }

  // The named family if installed and able to draw the whole text, else the default family.
  static Font fontFor(String fontName, String text, int size) {
    if (fontName != null && !fontName.isEmpty() && installed(fontName)) {
      Font named = new Font(fontName, Font.PLAIN, size);
      if (named.canDisplayUpTo(text) == -1) return named;
    }
    return new Font(DEFAULT_FAMILY, Font.PLAIN, size);
  }

  private static boolean installed(String family) {
    for (String name : GraphicsEnvironment.getLocalGraphicsEnvironment().getAvailableFontFamilyNames()) {
      if (name.equalsIgnoreCase(family)) return true;
    }
    return false;
  }

  public static TextBitmap render(String text, String fontName, int fontSize, int alignment, int width,
      int height, boolean outline, int outlineColor) {
    String[] lines = (text == null ? "" : text).split("\n", -1);
    Font font = fontFor(fontName, text == null ? "" : text, Math.max(1, fontSize));

    // measure the text on a scratch image
    BufferedImage scratch = new BufferedImage(1, 1, BufferedImage.TYPE_INT_ARGB_PRE);
    Graphics2D measure = scratch.createGraphics();
    FontMetrics metrics = measure.getFontMetrics(font);
    measure.dispose();
    int textWidth = 0;
    for (String line : lines) textWidth = Math.max(textWidth, metrics.stringWidth(line));
    int textHeight = lines.length * metrics.getHeight();
    int w = width > 0 ? width : textWidth;
    int h = height > 0 ? height : textHeight;
    if (w <= 0 || h <= 0) return new TextBitmap(0, 0, new byte[0]);

    // draw each line, placed by the alignment, the block centred vertically
    BufferedImage image = new BufferedImage(w, h, BufferedImage.TYPE_INT_ARGB_PRE);
    Graphics2D g = image.createGraphics();
    g.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
    g.setFont(font);
    int top = (h - textHeight) / 2 + metrics.getAscent();
    Color outlineInk = new Color(outlineColor & 0xFFFFFF);
    for (int i = 0; i < lines.length; i++) {
      int lineWidth = metrics.stringWidth(lines[i]);
      int x = alignment == ALIGN_LEFT ? 0 : alignment == ALIGN_RIGHT ? w - lineWidth : (w - lineWidth) / 2;
      int y = top + i * metrics.getHeight();
      if (outline) {
        g.setColor(outlineInk);
        for (int dx = -1; dx <= 1; dx++) {
          for (int dy = -1; dy <= 1; dy++) {
            if (dx != 0 || dy != 0) g.drawString(lines[i], x + dx, y + dy);
          }
        }
      }
      g.setColor(Color.WHITE);
      g.drawString(lines[i], x, y);
    }
    g.dispose();
    return new TextBitmap(w, h, Pixels.rgba(image));
  }
}
