package org.dorva.shell;

import java.awt.Graphics2D;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;

// Pictures as the engine's bitmap buffer takes them: RGBA bytes, alpha premultiplied, rows top
// to bottom.
final class Pixels {
  private Pixels() {}

  // A premultiplied ARGB picture's pixels.
  static byte[] rgba(BufferedImage premultiplied) {
    int[] argb = ((DataBufferInt) premultiplied.getRaster().getDataBuffer()).getData();
    byte[] rgba = new byte[argb.length * 4];
    for (int i = 0; i < argb.length; i++) {
      int p = argb[i];
      rgba[i * 4] = (byte) (p >> 16);
      rgba[i * 4 + 1] = (byte) (p >> 8);
      rgba[i * 4 + 2] = (byte) p;
      rgba[i * 4 + 3] = (byte) (p >>> 24);
    }
    return rgba;
  }

  // Any picture drawn into a premultiplied ARGB one of its size.
  static BufferedImage premultiplied(BufferedImage picture) {
    BufferedImage copy =
        new BufferedImage(picture.getWidth(), picture.getHeight(), BufferedImage.TYPE_INT_ARGB_PRE);
    Graphics2D g = copy.createGraphics();
    g.drawImage(picture, 0, 0, null);
    g.dispose();
    return copy;
  }
}
