package org.dorva.shell;

import java.util.ArrayList;
import java.util.List;

// Every call the core makes into the shell, in order: class, method, arguments as text.
// Any thread may record; the list is guarded by the class lock.
public final class ShellRecord {
  private static final List<String> entries = new ArrayList<>();  // flat (class, method, arguments) triples

  private ShellRecord() {}

  public static void record(String className, String method, Object... args) {
    recordText(className, method, text(args));
  }

  // For calls whose arguments are better summed up than spelled out (a pixel buffer).
  static synchronized void recordText(String className, String method, String args) {
    entries.add(className);
    entries.add(method);
    entries.add(args);
  }

  // The record as (class, method, arguments) triples, one after another.
  public static synchronized String[] calls() {
    return entries.toArray(new String[0]);
  }

  public static synchronized void clear() {
    entries.clear();
  }

  // Arguments joined by ", ": numbers and booleans as Java prints them, texts quoted with
  // backslash escapes, byte arrays as lowercase hex in brackets, null as null.
  static String text(Object... args) {
    StringBuilder out = new StringBuilder();
    for (Object arg : args) {
      if (out.length() > 0) out.append(", ");
      if (arg instanceof String) {
        appendQuoted(out, (String) arg);
      } else if (arg instanceof byte[]) {
        out.append('[');
        for (byte b : (byte[]) arg) out.append(String.format("%02x", b & 0xff));
        out.append(']');
      } else {
        out.append(arg);
      }
    }
    return out.toString();
  }

  private static void appendQuoted(StringBuilder out, String text) {
    out.append('"');
    for (int i = 0; i < text.length(); i++) {
      char c = text.charAt(i);
      if (c == '"' || c == '\\') out.append('\\');
      out.append(c);
    }
    out.append('"');
  }
}
