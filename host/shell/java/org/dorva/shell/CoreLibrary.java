package org.dorva.shell;

// Loads libdorva.so as the shell does. The library belongs to the class loader of the class that
// calls System.load, so it is called from here, a class of the shell's own loader: the natives
// of every shell class bind to it, and its load hook runs with that loader.
public final class CoreLibrary {
  private CoreLibrary() {}

  public static void load(String path) {
    System.load(path);
  }
}
