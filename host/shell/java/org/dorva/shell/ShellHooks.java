package org.dorva.shell;

import com.talmek.util.DVNotificationCenter;
import org.dorva.engine.EngineBitmap;

// What the shell does after recording a call, where the core depends on it: the calls that
// come straight back into the core's natives.
public final class ShellHooks {
  private ShellHooks() {}

  // The shell posts every notification back through the core's native.
  public static void postNotification(String name) {
    callNative("com/talmek/util/DVNotificationCenter", "postNotificationNative", ShellRecord.text(name),
        () -> DVNotificationCenter.postNotificationNative(name));
  }

  // Renders the text and hands the pixels to the engine's shared bitmap buffer.
  public static void createTextBitmap(String text, String fontName, int fontSize, int alignment, int width,
      int height, boolean outline, int outlineColor) {
    TextBitmap bitmap =
        TextBitmap.render(text, fontName, fontSize, alignment, width, height, outline, outlineColor);
    callNative("org/dorva/engine/EngineBitmap", "nativeInitBitmapDC",
        bitmap.width + ", " + bitmap.height + ", byte[" + bitmap.pixels.length + "]",
        () -> EngineBitmap.nativeInitBitmapDC(bitmap.width, bitmap.height, bitmap.pixels));
  }

  // Answers a fetch of a generated asset's picture at once: the pixels into the engine's bitmap
  // buffer, then the answer to the asker's ticket. Other addresses stay unanswered.
  public static void getRemoteImage(String address, int width, int height, int handle, int ticket) {
    RemoteImage picture = RemoteImage.fetch(address);
    if (picture == null) return;
    callNative("org/dorva/engine/EngineBitmap", "nativeInitBitmapDC",
        picture.width + ", " + picture.height + ", byte[" + picture.pixels.length + "]",
        () -> EngineBitmap.nativeInitBitmapDC(picture.width, picture.height, picture.pixels));
    callNative("org/dorva/engine/EngineBitmap", "invokeNativeCallBack", ShellRecord.text(handle, ticket),
        () -> EngineBitmap.invokeNativeCallBack(handle, ticket));
  }

  // Records the call into the core and makes it. Nothing it throws reaches the core that called
  // the shell (a native the library does not export yet throws UnsatisfiedLinkError); the
  // failure is recorded as "<method> failed" with the exception.
  private static void callNative(String className, String method, String args, Runnable call) {
    ShellRecord.recordText(className, method, args);
    try {
      call.run();
    } catch (Throwable failure) {
      ShellRecord.record(className, method + " failed", failure.toString());
    }
  }
}
