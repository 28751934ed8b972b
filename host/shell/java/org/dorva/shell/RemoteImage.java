package org.dorva.shell;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import javax.imageio.ImageIO;

// The shell's picture fetch, answered from the generated assets: an address that names a PNG
// file inside the assets folder (the system property "dorva.assets", set when the VM starts) is
// read with javax.imageio. Any other address, or a file that cannot be read, gives no picture,
// as a failed fetch does; the asker then waits for ever.
final class RemoteImage {
  final int width;
  final int height;
  final byte[] pixels;

  private RemoteImage(BufferedImage picture) {
    width = picture.getWidth();
    height = picture.getHeight();
    pixels = Pixels.rgba(Pixels.premultiplied(picture));
  }

  // The picture at the address, or null.
  static RemoteImage fetch(String address) {
    String folder = System.getProperty("dorva.assets");
    if (folder == null || address == null || !address.endsWith(".png")) return null;
    try {
      File root = new File(folder).getCanonicalFile();
      File file = new File(root, address).getCanonicalFile();
      // the address stays inside the assets folder
      if (!file.toPath().startsWith(root.toPath()) || !file.isFile()) return null;
      BufferedImage picture = ImageIO.read(file);
      return picture == null ? null : new RemoteImage(picture);
    } catch (IOException | SecurityException failure) {
      return null;
    }
  }
}
