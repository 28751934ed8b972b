package org.dorva.shell;

import java.util.HashMap;
import java.util.Map;

// The answers of the shell's query methods, set by a test by method name. A query without
// an answer gives its default. Any thread may ask; the map is guarded by the class lock.
public final class ShellAnswers {
  private static final Map<String, String> answers = new HashMap<>();

  private ShellAnswers() {}

  // Refuses a method that is no query and a text that its result type cannot hold.
  public static synchronized void set(String method, String value) {
    char result = ShellQueries.resultOf(method);
    if (result == 0) throw new IllegalArgumentException(method + " is not a query of the shell");
    if (result == 'Z' && !value.equals("true") && !value.equals("false")) {
      throw new IllegalArgumentException(method + " answers true or false, not " + value);
    }
    if (result == 'I') Integer.parseInt(value);  // NumberFormatException is an IllegalArgumentException
    answers.put(method, value);
  }

  public static synchronized void clear() {
    answers.clear();
  }

  public static synchronized boolean answerBoolean(String method, boolean fallback) {
    String value = answers.get(method);
    return value == null ? fallback : value.equals("true");
  }

  public static synchronized int answerInt(String method, int fallback) {
    String value = answers.get(method);
    return value == null ? fallback : Integer.parseInt(value);
  }

  public static synchronized String answerText(String method, String fallback) {
    String value = answers.get(method);
    return value == null ? fallback : value;
  }
}
