package org.dorva.shell;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.util.Arrays;
import java.util.HashSet;
import java.util.Set;

// A shell class as a shell without some of its methods would have it: the class file from the
// class path with those methods (every overload of each name) cut out. Defined in place of the
// real class before anything loads it, it makes the core's method lookups fail for real.
public final class ClassVariant {
  private ClassVariant() {}

  // The class file of `className` (slashes) without the named methods; null when the class is
  // not on the class path, the file cannot be read, or it has none of the methods.
  public static byte[] without(String className, String[] methods) {
    try (InputStream in = ClassLoader.getSystemResourceAsStream(className + ".class")) {
      if (in == null) return null;
      return cut(in.readAllBytes(), new HashSet<>(Arrays.asList(methods)));
    } catch (IOException | RuntimeException unreadable) {
      return null;
    }
  }

  private static byte[] cut(byte[] classFile, Set<String> names) throws IOException {
    ByteBuffer in = ByteBuffer.wrap(classFile);
    in.position(8);  // magic, minor and major version
    String[] utf8 = readConstantPool(in, classFile);
    in.position(in.position() + 6);  // access flags, this class, super class
    skip(in, 2 * u2(in));  // interfaces
    int fields = u2(in);
    for (int i = 0; i < fields; i++) skipMember(in);

    int methodsCount = in.position();
    int methods = u2(in);
    ByteArrayOutputStream kept = new ByteArrayOutputStream();
    int keptCount = 0;
    for (int i = 0; i < methods; i++) {
      int start = in.position();
      String name = utf8[in.getShort(start + 2) & 0xffff];
      skipMember(in);
      if (names.contains(name)) continue;
      kept.write(classFile, start, in.position() - start);
      keptCount++;
    }
    if (keptCount == methods) return null;

    ByteArrayOutputStream out = new ByteArrayOutputStream(classFile.length);
    out.write(classFile, 0, methodsCount);
    out.write(keptCount >> 8);
    out.write(keptCount);
    kept.writeTo(out);
    out.write(classFile, in.position(), classFile.length - in.position());  // class attributes
    return out.toByteArray();
  }

  // Walks the constant pool and keeps its UTF-8 entries by index.
  private static String[] readConstantPool(ByteBuffer in, byte[] classFile) throws IOException {
    int count = u2(in);
    String[] utf8 = new String[count];
    for (int i = 1; i < count; i++) {
      int tag = in.get() & 0xff;
      switch (tag) {
        case 1: {  // Utf8: the length and modified UTF-8, which readUTF reads as it stands
          int start = in.position();
          int length = u2(in);
          utf8[i] = new DataInputStream(new ByteArrayInputStream(classFile, start, length + 2)).readUTF();
          skip(in, length);
          break;
        }
        case 3: case 4: case 9: case 10: case 11: case 12: case 17: case 18:
          skip(in, 4);
          break;
        case 5: case 6:  // Long and Double take two entries
          skip(in, 8);
          i++;
          break;
        case 7: case 8: case 16: case 19: case 20:
          skip(in, 2);
          break;
        case 15:
          skip(in, 3);
          break;
        default:
          throw new IOException("unknown constant pool tag " + tag);
      }
    }
    return utf8;
  }

  // A field or method: access flags, name, descriptor, then its attributes.
  private static void skipMember(ByteBuffer in) {
    skip(in, 6);
    int attributes = u2(in);
    for (int i = 0; i < attributes; i++) {
      skip(in, 2);
      skip(in, in.getInt());
    }
  }

  private static int u2(ByteBuffer in) {
    return in.getShort() & 0xffff;
  }

  private static void skip(ByteBuffer in, int bytes) {
    in.position(in.position() + bytes);
  }
}
